// The GST returns: the GSTR-1 invoice listing and the GSTR-3B sums. Both select stock documents
// by direction alone, so a purchase return counts as outward supply and a sales return or an
// opening-stock document as inward.
#include "data/database_helper/gst_returns.h"

#include "data/shared/query_sql.h"

namespace {

const QString kInward = QStringLiteral("INWARD");
const QString kOutward = QStringLiteral("OUTWARD");

Gstr3bSummary sumsOf(sqlite::Database& db, const QString& salesSql, const QString& creditSql,
                     const QString& from, const QString& to) {
    return {{QStringLiteral("sales"), db.rawQueryFirst(salesSql, {kOutward, from, to})},
            {QStringLiteral("itc"), db.rawQueryFirst(creditSql, {kInward, from, to})}};
}

} // namespace

sqlite::RowSet GstReturns::gstr1(const QString& from, const QString& to) {
    return m_db.rawQuery(query_sql::kGstr1Between, {kOutward, from, to});
}

sqlite::RowSet GstReturns::gstr1(const QDate& firstDay, const QDate& lastDay) {
    const DayRange days = DayRange::ofDays(firstDay, lastDay);
    return m_db.rawQuery(query_sql::kGstr1WholeDays, {kOutward, days.from, days.until});
}

Gstr3bSummary GstReturns::gstr3b(const QString& from, const QString& to) {
    return sumsOf(m_db, query_sql::kGstr3bSalesBetween, query_sql::kGstr3bCreditBetween, from, to);
}

Gstr3bSummary GstReturns::gstr3b(const QDate& firstDay, const QDate& lastDay) {
    const DayRange days = DayRange::ofDays(firstDay, lastDay);
    return sumsOf(m_db, query_sql::kGstr3bSalesWholeDays, query_sql::kGstr3bCreditWholeDays, days.from,
                  days.until);
}
