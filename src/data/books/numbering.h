// Voucher numbers from voucher_sequences: prefix, the year pair of the day of numbering and the
// counter, drawn and advanced only inside the posting's transaction (B4 of books.h).
#pragma once

#include "data/sqlite/database.h"

#include <optional>

namespace books {

// Draws the next number of `sequence` and advances its counter. Refused outside a transaction.
// A sequence without a row yields "DOC-" and the millisecond clock, and advances nothing.
QString drawNumber(sqlite::Database& db, const QString& sequence);

// The year pair of the day of numbering ("26-27" for any day of 2026).
QString yearPair();

// The number the next draw would yield, or nothing when the sequence has no row; writes nothing.
std::optional<QString> peekNumber(sqlite::Database& db, const QString& sequence);

} // namespace books
