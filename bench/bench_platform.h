// The platform services the benchmarks run under: the data folder they name, a clock they move
// (returns are dated "now"), and a console that swallows the postings' diagnostic lines.
#pragma once

#include "platform/platform.h"

#include <QDateTime>

namespace bench {

// Points the data store at `folder` (its next open uses <folder>/quenlo_erp.db).
void useDataFolder(const QString& folder);
// The moment the bench clock shows; the real time until set.
void setNow(const QDateTime& now);
void useRealClock();
void silenceConsole();

} // namespace bench
