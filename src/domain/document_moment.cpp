// The moment rule every screen that dates a document by a shown day follows.
#include "domain/document_moment.h"

#include <algorithm>

namespace moments {

QDate documentDay(const QDate& shownDay, bool dayPicked, const QDateTime& now) {
    // An invalid shown day counts as not picked.
    return dayPicked && shownDay.isValid() ? shownDay : now.date();
}

QDateTime documentMoment(const QDate& day, const QDateTime& now, const QDateTime& lastOnDay) {
    if (day == now.date())
        return now;
    QDateTime moment(day, now.time());
    // Example: last posting at 15:30:00.000 and clock at 10:00 gives 15:30:00.001.
    if (lastOnDay.isValid() && lastOnDay.date() == day && lastOnDay >= moment)
        moment = lastOnDay.addMSecs(1);
    // The cap keeps a moment after a posting at 23:59:59.999 on its own day, at that same
    // millisecond.
    return std::min(moment, QDateTime(day, QTime(23, 59, 59, 999)));
}

QDateTime storedMoment(const QString& text) {
    const QString trimmed = text.trimmed();
    const QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (moment.isValid())
        return moment;
    // Otherwise the first ten characters are read as a bare ISO day.
    const QDate day = QDate::fromString(trimmed.left(10), Qt::ISODate);
    return day.isValid() ? day.startOfDay() : QDateTime();
}

QString storedText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

} // namespace moments
