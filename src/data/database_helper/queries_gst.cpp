// The GST returns: the GSTR-1 invoice listing and the GSTR-3B sums. Both select stock documents
// by direction alone, so a purchase return counts as outward supply and a sales return or an
// opening-stock document as inward.
#include "data/database_helper.h"

namespace {

// Bounds given as texts include both ends; whole days run up to the midnight after the last one.
const QString kInclusive = QStringLiteral("v.voucher_date >= ? AND v.voucher_date <= ?");
const QString kUntilExclusive = QStringLiteral("v.voucher_date >= ? AND v.voucher_date < ?");

sqlite::RowSet gstr1(sqlite::Database& db, const QString& dateFilter, const QString& from,
                     const QString& to) {
    return db.rawQuery(
        QStringLiteral(
            "SELECT v.voucher_number AS invoice_no, v.voucher_date AS invoice_date, "
            "v.total_amount AS invoice_value, v.cgst_total, v.sgst_total, v.igst_total, v.party_code, "
            "a.name AS party_name, a.gstin AS party_gstin, a.state_region AS place_of_supply "
            "FROM inventory_vouchers v LEFT JOIN chart_of_accounts a ON v.party_code = a.code "
            "WHERE v.voucher_direction = ? AND ") +
            dateFilter + QStringLiteral(" ORDER BY v.voucher_date ASC, v.id ASC"),
        {QStringLiteral("OUTWARD"), from, to});
}

Gstr3bSummary gstr3b(sqlite::Database& db, const QString& dateFilter, const QString& from,
                     const QString& to) {
    // SUM (not TOTAL): a month without documents of a direction reads NULL, not 0.
    const sqlite::Row sales = db.rawQueryFirst(
        QStringLiteral("SELECT SUM(total_amount) AS gross_turnover, SUM(cgst_total) AS out_cgst, "
                       "SUM(sgst_total) AS out_sgst, SUM(igst_total) AS out_igst "
                       "FROM inventory_vouchers v WHERE v.voucher_direction = ? AND ") +
            dateFilter,
        {QStringLiteral("OUTWARD"), from, to});
    const sqlite::Row itc = db.rawQueryFirst(
        QStringLiteral(
            "SELECT SUM(cgst_total) AS itc_cgst, SUM(sgst_total) AS itc_sgst, SUM(igst_total) AS itc_igst "
            "FROM inventory_vouchers v WHERE v.voucher_direction = ? AND ") +
            dateFilter,
        {QStringLiteral("INWARD"), from, to});
    return {{QStringLiteral("sales"), sales}, {QStringLiteral("itc"), itc}};
}

} // namespace

sqlite::RowSet DatabaseHelper::getGstr1Report(const QString& from, const QString& to) {
    return gstr1(database(), kInclusive, from, to);
}

sqlite::RowSet DatabaseHelper::getGstr1Report(const QDate& firstDay, const QDate& lastDay) {
    const DayRange days = DayRange::ofDays(firstDay, lastDay);
    return gstr1(database(), kUntilExclusive, days.from, days.until);
}

Gstr3bSummary DatabaseHelper::getGstr3bSummary(const QString& from, const QString& to) {
    return gstr3b(database(), kInclusive, from, to);
}

Gstr3bSummary DatabaseHelper::getGstr3bSummary(const QDate& firstDay, const QDate& lastDay) {
    const DayRange days = DayRange::ofDays(firstDay, lastDay);
    return gstr3b(database(), kUntilExclusive, days.from, days.until);
}
