// When a document stands in the books. A screen shows a day; the clock gives the moment of saving;
// the books give the last posting already on the day. A document of today is stamped with the
// moment it is saved, so that a sale keyed before midnight and saved after it stands after the
// stock it sold. A document of another day stands after every posting already on that day, so
// that its stock check sees the day's closing stock and nothing it follows is left after it.
#pragma once

#include <QDateTime>

namespace moments {

// The day a document is dated by at saving: the day the operator picked, else the clock's own
// day, so that a screen left open across midnight dates its next document by the new day.
QDate documentDay(const QDate& shownDay, bool dayPicked, const QDateTime& now);

// The moment a document dated `day` stands at: `now` when the day is the clock's; for any other
// day, that day at the clock's time of day, moved to a millisecond after `lastOnDay` (the latest
// posting already on the day; invalid when there is none) when that stands as late or later, and
// never past the day's last millisecond.
QDateTime documentMoment(const QDate& day, const QDateTime& now, const QDateTime& lastOnDay);

// A stored date-time as the books keep it ("2026-12-16T18:05:00.000", or a bare day, which
// stands at its start); invalid when it reads as neither.
QDateTime storedMoment(const QString& text);

// The moment as the books store it: local ISO-8601 with milliseconds.
QString storedText(const QDateTime& moment);

} // namespace moments
