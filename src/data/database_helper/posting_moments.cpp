// The day's latest posting, read over the journal and both directions of the stock documents, each
// through its date index.
#include "data/database_helper/posting_moments.h"

#include "data/books/codes.h"
#include "domain/document_moment.h"
#include "platform/platform.h"

QDateTime PostingMoments::lastPostingOn(const QDate& day) {
    // An invalid day returns an invalid moment without running the query.
    if (!day.isValid())
        return {};
    // The day's range is the day up to, but not including, the next day, compared as ISO text.
    // Each branch takes its own MAX over one table so that it can use its date index, and the
    // outer MAX keeps the latest of the three. MAX over no rows is NULL, so a day with no postings
    // anywhere gives NULL.
    const sqlite::Row row = m_db.rawQueryFirst(
        QStringLiteral("SELECT MAX(latest) AS latest FROM ("
                       "SELECT MAX(voucher_date) AS latest FROM voucher_headers "
                       "WHERE voucher_date >= ?1 AND voucher_date < ?2 "
                       "UNION ALL SELECT MAX(voucher_date) FROM inventory_vouchers "
                       "WHERE voucher_direction = ?3 AND voucher_date >= ?1 AND voucher_date < ?2 "
                       "UNION ALL SELECT MAX(voucher_date) FROM inventory_vouchers "
                       "WHERE voucher_direction = ?4 AND voucher_date >= ?1 AND voucher_date < ?2)"),
        {day.toString(Qt::ISODate), day.addDays(1).toString(Qt::ISODate), books::directions::kInward,
         books::directions::kOutward});
    const QVariant latest = row.value(QStringLiteral("latest"));
    // NULL becomes an invalid QDateTime, which is the header's "invalid when the day has none".
    return latest.isNull() ? QDateTime() : moments::storedMoment(latest.toString());
}

QDateTime PostingMoments::momentFor(const QDate& shownDay, bool dayPicked, const QDateTime& now) {
    // The day is settled first from the shown day, the picked flag and now. Only that settled day
    // is then searched for its latest posting.
    const QDate day = moments::documentDay(shownDay, dayPicked, now);
    return moments::documentMoment(day, now, lastPostingOn(day));
}

QDateTime PostingMoments::momentNow(const QDate& shownDay, bool dayPicked) {
    // The clock is read once, so the same now settles both the document's day and its moment.
    return momentFor(shownDay, dayPicked, platform::clock().now());
}
