// The texts of the lookup and report statements. Variants of one statement are put together here
// from shared pieces, so that each variant is still one constant the queries and the tests name.
#include "data/shared/query_sql.h"

namespace query_sql {

namespace {
// Bounds given as texts include both ends; whole days run up to the midnight after the last one.
const QString kBetween = QStringLiteral("v.voucher_date >= ? AND v.voucher_date <= ?");
const QString kUntil = QStringLiteral("v.voucher_date >= ? AND v.voucher_date < ?");

const QString kSalesRegisterHead = QStringLiteral(
    "SELECT v.id, v.voucher_number, v.voucher_date, v.total_amount, v.payment_mode, v.party_code, "
    "a.name AS party_name "
    "FROM inventory_vouchers v LEFT JOIN chart_of_accounts a ON v.party_code = a.code "
    "WHERE v.voucher_direction = ? AND ");
const QString kSalesRegisterOrder = QStringLiteral(" ORDER BY v.voucher_date DESC, v.id DESC");

const QString kGstr1Head = QStringLiteral(
    "SELECT v.voucher_number AS invoice_no, v.voucher_date AS invoice_date, "
    "v.total_amount AS invoice_value, v.cgst_total, v.sgst_total, v.igst_total, v.vat_total, v.party_code, "
    "a.name AS party_name, a.gstin AS party_gstin, a.state_region AS place_of_supply "
    "FROM inventory_vouchers v LEFT JOIN chart_of_accounts a ON v.party_code = a.code "
    "WHERE v.voucher_direction = ? AND ");
const QString kGstr1Order = QStringLiteral(" ORDER BY v.voucher_date ASC, v.id ASC");

// SUM (not TOTAL): a month without documents of a direction reads NULL, not 0.
const QString kGstr3bSalesHead =
    QStringLiteral("SELECT SUM(total_amount) AS gross_turnover, SUM(cgst_total) AS out_cgst, "
                   "SUM(sgst_total) AS out_sgst, SUM(igst_total) AS out_igst, SUM(vat_total) AS out_vat "
                   "FROM inventory_vouchers v WHERE v.voucher_direction = ? AND ");
const QString kGstr3bCreditHead = QStringLiteral(
    "SELECT SUM(cgst_total) AS itc_cgst, SUM(sgst_total) AS itc_sgst, SUM(igst_total) AS itc_igst, "
    "SUM(vat_total) AS itc_vat "
    "FROM inventory_vouchers v WHERE v.voucher_direction = ? AND ");

} // namespace

const QString kChartOfAccounts =
    QStringLiteral("SELECT * FROM chart_of_accounts ORDER BY parent_header ASC, name ASC");
const QString kCashAndBankAccounts =
    QStringLiteral("SELECT * FROM chart_of_accounts WHERE account_type IN (?, ?) ORDER BY name ASC");
const QString kProducts = QStringLiteral("SELECT * FROM products ORDER BY name ASC");
// A return refers to an original document, never to another return (those carry a parent).
const QString kDocumentsOpenToReturn =
    QStringLiteral("SELECT * FROM inventory_vouchers WHERE voucher_direction = ? AND "
                   "parent_voucher_id IS NULL ORDER BY voucher_date DESC, id DESC");
const QString kDocumentLines =
    QStringLiteral("SELECT * FROM inventory_voucher_items WHERE voucher_id = ? ORDER BY id ASC");
// The product's current name, not the one stored on the line; the inner join drops lines whose
// product has gone.
const QString kPurchaseFormLines =
    QStringLiteral("SELECT i.product_id, p.name AS item_name, i.quantity, i.rate, i.tax_rate "
                   "FROM inventory_voucher_items i INNER JOIN products p ON i.product_id = p.id "
                   "WHERE i.voucher_id = ? ORDER BY i.id ASC");

// TOTAL, unlike SUM, is 0.0 over no lines.
const QString kStockAtMoment =
    QStringLiteral("SELECT TOTAL(i.quantity * i.stock_multiplier) AS stock_balance "
                   "FROM inventory_voucher_items i INNER JOIN inventory_vouchers v ON i.voucher_id = v.id "
                   "WHERE i.product_id = ? AND v.voucher_date <= ?");
const QString kMovementLedgerLines =
    QStringLiteral("SELECT i.product_id, i.item_name, i.quantity * i.stock_multiplier AS stock, i.rate, "
                   "i.cost_rate, v.voucher_number, v.voucher_date "
                   "FROM inventory_voucher_items i INNER JOIN inventory_vouchers v ON i.voucher_id = v.id "
                   "WHERE i.product_id = ? OR (i.item_name = ? AND (i.product_id IS NULL OR NOT EXISTS "
                   "(SELECT 1 FROM products p WHERE p.id = i.product_id))) "
                   "ORDER BY v.voucher_date ASC, i.id ASC");
const QString kSalesRegisterBetween = kSalesRegisterHead + kBetween + kSalesRegisterOrder;
const QString kSalesRegisterWholeDays = kSalesRegisterHead + kUntil + kSalesRegisterOrder;
// A register's page carries only what a row shows; the rest of a document is read when it is
// opened. Its own index holds those columns in id order, so a page reads on from where the last
// one ended. The day test is the register's own reading of a date (the first ten characters as
// YYYY-MM-DD, a day the calendar has, as a round trip through the day number tells, year 0000 not among
// them): a date that does not read as a day is listed in every period, one that does only within the period's
// bounds. The bounds are compared first, so that a date within them (most of a year's) is never put
// through the day test.
namespace {
const QString kRegisterWhere = QStringLiteral(
    "WHERE iv.voucher_direction = ?1 AND iv.id < ?2 AND iv.voucher_date IS NOT NULL AND ("
    "substr(iv.voucher_date, 1, 10) BETWEEN ?3 AND ?4 "
    "OR NOT (substr(iv.voucher_date, 1, 10) GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' "
    "AND substr(iv.voucher_date, 1, 4) <> '0000' "
    "AND COALESCE(date(julianday(substr(iv.voucher_date, 1, 10))) = substr(iv.voucher_date, 1, 10), 0))) ");
} // namespace
const QString kRegisterPage =
    QStringLiteral("SELECT iv.id, iv.voucher_number, iv.voucher_date, iv.payment_mode, iv.total_amount, "
                   "coa.name AS party_name FROM inventory_vouchers iv "
                   "LEFT JOIN chart_of_accounts coa ON iv.party_code = coa.code ") +
    kRegisterWhere + QStringLiteral("ORDER BY iv.id DESC LIMIT ?5");
const QString kRegisterKeys = QStringLiteral("SELECT iv.id FROM inventory_vouchers iv ") + kRegisterWhere +
                              QStringLiteral("ORDER BY iv.id DESC");
// One statement, so the re-price is all or nothing on its own; the price kept at the books' places.
const QString kReprice =
    QStringLiteral("UPDATE products SET selling_price = ROUND(purchase_price * (1 + (? / 100.0)), ?) "
                   "WHERE purchase_price IS NOT NULL AND purchase_price > 0");

const QString kGstr1Between = kGstr1Head + kBetween + kGstr1Order;
const QString kGstr1WholeDays = kGstr1Head + kUntil + kGstr1Order;
const QString kGstr3bSalesBetween = kGstr3bSalesHead + kBetween;
const QString kGstr3bSalesWholeDays = kGstr3bSalesHead + kUntil;
const QString kGstr3bCreditBetween = kGstr3bCreditHead + kBetween;
const QString kGstr3bCreditWholeDays = kGstr3bCreditHead + kUntil;

const QString kLedgerAccount =
    QStringLiteral("SELECT opening_balance, name, account_type FROM chart_of_accounts WHERE code = ?");
const QString kAccountLinesUpTo =
    QStringLiteral("SELECT COUNT(*) AS n FROM (SELECT 1 FROM voucher_lines WHERE account_code = ? LIMIT ?)");
const QString kHeadersInRange =
    QStringLiteral("SELECT COUNT(*) AS headers, MIN(id) AS first_id, MAX(id) AS last_id FROM voucher_headers "
                   "WHERE voucher_date >= ? AND voucher_date < ?");
const QString kAccountLinesInIdsUpTo =
    QStringLiteral("SELECT COUNT(*) AS n FROM (SELECT 1 FROM voucher_lines WHERE account_code = ? AND "
                   "header_id BETWEEN ? AND ? LIMIT ?)");
const QString kEarlierMovementOfFewLines = QStringLiteral(
    "SELECT COALESCE(SUM(CAST(ROUND(l.amount * ?1) AS INTEGER) * l.account_sign), 0) AS movement "
    "FROM voucher_lines l INNER JOIN voucher_headers h ON l.header_id = h.id "
    "WHERE l.account_code = ? AND h.voucher_date < ?");
const QString kFirstHeaderFrom = QStringLiteral(
    "SELECT id FROM voucher_headers WHERE voucher_date >= ? ORDER BY voucher_date, id LIMIT 1");
const QString kHeaderAfterLast = QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 AS n FROM voucher_headers");
const QString kMovementBelowHeader = QStringLiteral("SELECT COALESCE(SUM(CAST(ROUND(amount * account_sign * "
                                                    "?1) AS INTEGER)), 0) AS movement FROM voucher_lines "
                                                    "WHERE account_code = ? AND header_id < ?");
// The id bound is written +h.id so that SQLite does not carry it over to the lines as a range on
// header_id, which would turn the join into a scan of the account per header.
const QString kMovementBelowHeaderFrom = QStringLiteral(
    "SELECT COALESCE(SUM(CAST(ROUND(l.amount * ?1) AS INTEGER) * l.account_sign), 0) AS movement "
    "FROM voucher_headers h CROSS JOIN voucher_lines l "
    "ON l.header_id = h.id AND l.account_code = ? "
    "WHERE h.voucher_date >= ? AND +h.id < ?");
const QString kMovementFromHeaderBefore = QStringLiteral(
    "SELECT COALESCE(SUM(CAST(ROUND(l.amount * ?1) AS INTEGER) * l.account_sign), 0) AS movement "
    "FROM voucher_headers h CROSS JOIN voucher_lines l "
    "ON l.header_id = h.id AND l.account_code = ? "
    "WHERE h.voucher_date < ? AND +h.id >= ?");
// The same two sums walking the headers by id instead, each one's date tested. Here the join is
// written +h.id, for the same reason as above.
const QString kMovementBelowHeaderFromByIds = QStringLiteral(
    "SELECT COALESCE(SUM(CAST(ROUND(l.amount * ?1) AS INTEGER) * l.account_sign), 0) AS movement "
    "FROM voucher_headers h CROSS JOIN voucher_lines l "
    "ON l.header_id = +h.id AND l.account_code = ? "
    "WHERE h.id < ? AND +h.voucher_date >= ?");
const QString kMovementFromHeaderBeforeByIds = QStringLiteral(
    "SELECT COALESCE(SUM(CAST(ROUND(l.amount * ?1) AS INTEGER) * l.account_sign), 0) AS movement "
    "FROM voucher_headers h CROSS JOIN voucher_lines l "
    "ON l.header_id = +h.id AND l.account_code = ? "
    "WHERE h.id >= ? AND +h.voucher_date < ?");
// Every header's date in id order, with whether it is held as text.
const QString kHeaderDates = QStringLiteral(
    "SELECT id, voucher_date, typeof(voucher_date) = 'text' AS is_text FROM voucher_headers ORDER BY id");
// An account's signed total under each header it has lines in, in header order, from its index.
// A sign of 1 is a debit, any other a credit, as the statement's footer counts them.
const QString kAccountMovementByHeader = QStringLiteral(
    "SELECT header_id, COALESCE(SUM(CAST(ROUND(amount * ?1) AS INTEGER) * account_sign), 0) AS movement, "
    "COALESCE(SUM(CASE WHEN account_sign = 1 THEN CAST(ROUND(amount * ?1) AS INTEGER) END), 0) AS debits, "
    "COALESCE(SUM(CASE WHEN account_sign = 1 THEN 0 ELSE CAST(ROUND(amount * ?1) AS INTEGER) END), 0) AS "
    "credits FROM voucher_lines "
    "WHERE account_code = ? GROUP BY header_id ORDER BY header_id");
const QString kRunTotals =
    QStringLiteral("SELECT COALESCE(SUM(CASE WHEN account_sign = 1 THEN CAST(ROUND(amount * ?1) AS INTEGER) "
                   "END), 0) AS debits, "
                   "COALESCE(SUM(CASE WHEN account_sign = 1 THEN 0 ELSE CAST(ROUND(amount * ?1) AS INTEGER) "
                   "END), 0) AS credits "
                   "FROM voucher_lines WHERE account_code = ? AND header_id BETWEEN ? AND ?");
// The account's lines under the headers of an id run dated before a range or from its end on
// (voucher_date is NOT NULL), each from the headers' date index; the id bounds are written +h.id so that
// SQLite keeps to the dates.
const QString kRunTotalsHead = QStringLiteral(
    "SELECT COALESCE(SUM(CASE WHEN l.account_sign = 1 THEN CAST(ROUND(l.amount * ?1) AS INTEGER) END), 0) AS "
    "debits, "
    "COALESCE(SUM(CASE WHEN l.account_sign = 1 THEN 0 ELSE CAST(ROUND(l.amount * ?1) AS INTEGER) END), 0) AS "
    "credits "
    "FROM voucher_headers h CROSS JOIN voucher_lines l ON l.header_id = h.id AND l.account_code = ? WHERE ");
const QString kRunTotalsDatedBefore =
    kRunTotalsHead + QStringLiteral("h.voucher_date < ? AND +h.id BETWEEN ? AND ?");
const QString kRunTotalsDatedFrom =
    kRunTotalsHead + QStringLiteral("h.voucher_date >= ? AND +h.id BETWEEN ? AND ?");
const QString kRangeTotals =
    QStringLiteral("SELECT COALESCE(SUM(CASE WHEN l.account_sign = 1 THEN CAST(ROUND(l.amount * ?1) AS "
                   "INTEGER) END), 0) AS debits, "
                   "COALESCE(SUM(CASE WHEN l.account_sign = 1 THEN 0 ELSE CAST(ROUND(l.amount * ?1) AS "
                   "INTEGER) END), 0) AS credits "
                   "FROM voucher_lines l INNER JOIN voucher_headers h ON l.header_id = h.id "
                   "WHERE l.account_code = ? AND l.header_id BETWEEN ? AND ? AND h.voucher_date >= ? AND "
                   "h.voucher_date < ?");
const QString kLedgerLines = QStringLiteral(
    "SELECT h.voucher_number, h.voucher_date, h.voucher_type, h.narration, l.amount, l.account_sign "
    "FROM voucher_lines l INNER JOIN voucher_headers h ON l.header_id = h.id "
    "WHERE l.account_code = ? AND l.header_id BETWEEN ? AND ? AND h.voucher_date >= ? AND h.voucher_date < ? "
    "ORDER BY h.voucher_date ASC, h.id ASC, l.id ASC");
// The headers come in date and id order from their date index, and each one's lines of the account
// in id order from the account's index, which holds what is read of them: nothing is sorted.
const QString kLedgerLinesOfHeaders =
    QStringLiteral("SELECT h.voucher_number, h.voucher_date, h.voucher_type, h.narration, l.amount, "
                   "l.account_sign "
                   "FROM voucher_headers h CROSS JOIN voucher_lines l "
                   "ON l.header_id = h.id AND l.account_code = ? "
                   "WHERE h.voucher_date >= ? AND h.voucher_date < ? "
                   "ORDER BY h.voucher_date ASC, h.id ASC, l.id ASC");

} // namespace query_sql
