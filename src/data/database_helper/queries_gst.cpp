// The GST returns: the GSTR-1 invoice listing and the GSTR-3B sums. Both select stock documents
// by direction alone, so a purchase return counts as outward supply and a sales return or an
// opening-stock document as inward.
#include "data/database_helper.h"
#include "data/database_helper/query_sql.h"

namespace {

const QString kInward = QStringLiteral("INWARD");
const QString kOutward = QStringLiteral("OUTWARD");

Gstr3bSummary gstr3b(sqlite::Database& db, const QString& salesSql, const QString& creditSql,
                     const QString& from, const QString& to) {
    return {{QStringLiteral("sales"), db.rawQueryFirst(salesSql, {kOutward, from, to})},
            {QStringLiteral("itc"), db.rawQueryFirst(creditSql, {kInward, from, to})}};
}

} // namespace

sqlite::RowSet DatabaseHelper::getGstr1Report(const QString& from, const QString& to) {
    return database().rawQuery(query_sql::kGstr1Between, {kOutward, from, to});
}

sqlite::RowSet DatabaseHelper::getGstr1Report(const QDate& firstDay, const QDate& lastDay) {
    const DayRange days = DayRange::ofDays(firstDay, lastDay);
    return database().rawQuery(query_sql::kGstr1WholeDays, {kOutward, days.from, days.until});
}

Gstr3bSummary DatabaseHelper::getGstr3bSummary(const QString& from, const QString& to) {
    return gstr3b(database(), query_sql::kGstr3bSalesBetween, query_sql::kGstr3bCreditBetween, from, to);
}

Gstr3bSummary DatabaseHelper::getGstr3bSummary(const QDate& firstDay, const QDate& lastDay) {
    const DayRange days = DayRange::ofDays(firstDay, lastDay);
    return gstr3b(database(), query_sql::kGstr3bSalesWholeDays, query_sql::kGstr3bCreditWholeDays, days.from,
                  days.until);
}
