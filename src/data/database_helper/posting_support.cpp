// The shared posting steps. A step that finds nothing to change throws instead of carrying on: a
// balance or stock update that misses its row would otherwise leave a voucher whose lines point at
// nothing while the books believe it was booked.
#include "data/database_helper/posting_support.h"

#include "domain/number_text.h"
#include "platform/platform.h"

#include <cmath>

using sqlite::Database;
using sqlite::DatabaseError;

namespace posting {

bool sameMoney(double a, double b) {
    // The tolerance is inclusive: two amounts that differ by exactly kMoneyTolerance still count
    // as the same money.
    return std::fabs(a - b) <= kMoneyTolerance;
}

QString nowText() {
    // The fields run from year down to milliseconds with fixed widths, so these stamps sort in
    // time order when compared as text.
    return platform::clock().now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

namespace {

bool isMissing(const QVariant& v) {
    // An absent key, which gives an invalid QVariant, and a stored NULL are both treated as
    // missing.
    return !v.isValid() || v.isNull();
}

// Only whole-number storage types pass. A Double holding 3.0 or the text "3" fails, so integerOf
// throws on them instead of truncating or parsing.
bool isIntegerType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isNumberType(int typeId) {
    return isIntegerType(typeId) || typeId == QMetaType::Double || typeId == QMetaType::Float;
}

} // namespace

qint64 integerOf(const QVariantMap& line, const QString& key) {
    const QVariant v = line.value(key);
    // A missing value, a floating value or a number held as text all throw, and the message quotes
    // what was found.
    if (isMissing(v) || !isIntegerType(v.typeId()))
        throw DatabaseError(QStringLiteral("A line's %1 is not an integer: \"%2\"").arg(key, v.toString()));
    return v.toLongLong();
}

double numberOf(const QVariantMap& line, const QString& key, std::optional<double> fallback) {
    const QVariant v = line.value(key);
    // The fallback applies only to a missing value. A present value that is text, a boolean, NaN
    // or infinite throws even when a fallback is given.
    if (isMissing(v)) {
        if (fallback)
            return *fallback;
        throw DatabaseError(QStringLiteral("A line has no %1").arg(key));
    }
    if (!isNumberType(v.typeId()) || !std::isfinite(v.toDouble()))
        throw DatabaseError(QStringLiteral("A line's %1 is not a number: \"%2\"").arg(key, v.toString()));
    return v.toDouble();
}

QString textOf(const QVariantMap& line, const QString& key, const QString& fallback) {
    const QVariant v = line.value(key);
    // Any present value, numbers included, is taken through toString. Only a missing value takes
    // the fallback.
    return isMissing(v) ? fallback : v.toString();
}

CompanyTaxSettings companyTaxSettings(Database& db) {
    // Only the first profile row is read. No row, or a NULL column, gives the defaults. The state
    // is upper-cased and trimmed the same way partyState does it, so the two compare exactly.
    const sqlite::Row row =
        db.rawQueryFirst(QStringLiteral("SELECT tax_regime, state_region FROM company_profile LIMIT 1"));
    const QVariant regime = row.value(QStringLiteral("tax_regime"));
    const QVariant state = row.value(QStringLiteral("state_region"));
    return {isMissing(regime) ? QStringLiteral("INDIAN_GST") : regime.toString(),
            (isMissing(state) ? QStringLiteral("TAMIL NADU") : state.toString()).toUpper().trimmed()};
}

QString partyState(Database& db, std::optional<qint64> partyCode, const QString& fallback) {
    // With no party the fallback is returned. The purchase posting passes the company's own state
    // as the fallback, so a purchase without a party counts as intra-state.
    if (!partyCode)
        return fallback;
    const sqlite::Row row = db.rawQueryFirst(
        QStringLiteral("SELECT state_region FROM chart_of_accounts WHERE code = ?"), {*partyCode});
    const QVariant state = row.value(QStringLiteral("state_region"));
    // An unknown code or a NULL state_region also gives the fallback. A found state is normalised
    // like the company's, so "tamil nadu " matches "TAMIL NADU".
    return isMissing(state) ? fallback : state.toString().toUpper().trimmed();
}

bool isInterState(const CompanyTaxSettings& company, const QString& partyState) {
    // Only the regime text INDIAN_GST can make a party inter-state. Under any other regime this
    // always returns false, whatever the states are.
    return company.regime == QStringLiteral("INDIAN_GST") && company.companyState != partyState;
}

qint64 insertHeader(Database& db, const QString& number, const QString& date, const QString& type,
                    const QString& narration) {
    db.execute(
        QStringLiteral("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, narration) "
                       "VALUES (?, ?, ?, ?)"),
        {number, date, type, narration});
    // The id is read straight after the insert on the same connection, before any other insert can
    // replace it.
    return db.lastInsertRowId();
}

void insertLineAndMoveBalance(Database& db, qint64 headerId, qint64 accountCode, double amount,
                              int accountSign) {
    // Every journal line is stored with quantity 0. The amount is stored as given, and its
    // direction is kept in account_sign.
    db.execute(
        QStringLiteral("INSERT INTO voucher_lines (header_id, account_code, amount, account_sign, quantity) "
                       "VALUES (?, ?, ?, ?, 0.0)"),
        {headerId, accountCode, amount, accountSign});
    // The balance moves by amount times sign, so 500 with sign -1 lowers current_balance by 500.
    moveBalance(db, accountCode, amount * accountSign);
}

void moveBalance(Database& db, qint64 accountCode, double delta) {
    const int changed = db.rawUpdate(
        QStringLiteral("UPDATE chart_of_accounts SET current_balance = current_balance + ? WHERE code = ?"),
        {delta, accountCode});
    // An unknown account code throws here, after the line was inserted. Any enclosing transaction
    // then rolls back that line together with the rest.
    if (changed == 0)
        throw DatabaseError(
            QStringLiteral("No account has the code %1; nothing was posted.").arg(accountCode));
}

void requireProductUpdated(int changedRows, qint64 productId) {
    // rawUpdate's changed-row count is zero only when no product matched the id, so a missing
    // product stops the posting.
    if (changedRows == 0)
        throw DatabaseError(QStringLiteral("No product has the id %1; nothing was posted.").arg(productId));
}

double sumOf(const TaxBreakdownResult& split) {
    // This is the plain sum of the four parts, negatives included, and it is checked against the
    // note's tax total.
    return split.cgst + split.sgst + split.igst + split.vat;
}

double bookedTaxOf(const TaxBreakdownResult& split, double taxTotal) {
    // A tax total that is zero, negative or NaN books no tax at all. Otherwise only the positive
    // parts count, so cgst 9, sgst 9, igst 0 and vat -1 give 18.
    if (!(taxTotal > 0))
        return 0.0;
    double booked = 0.0;
    for (const double part : {split.cgst, split.sgst, split.igst, split.vat}) {
        if (part > 0)
            booked += part;
    }
    return booked;
}

QString textOf(const TaxBreakdownResult& split) {
    return QStringLiteral("TaxBreakdownResult(cgst: %1, sgst: %2, igst: %3, vat: %4)")
        .arg(numtext::real(split.cgst), numtext::real(split.sgst), numtext::real(split.igst),
             numtext::real(split.vat));
}

void requireReturnTotalsAgree(const QString& noteName, double lineValue, double bookedValue,
                              double grandTotal, double taxTotal, const TaxBreakdownResult& split) {
    using numtext::real;
    // Three checks run in order, each throwing before anything is posted: the split must add up to
    // the tax total, the lines plus tax must make the grand total, and what would be booked must
    // match the grand total.
    if (!sameMoney(sumOf(split), taxTotal))
        throw DatabaseError(QStringLiteral("%1 tax split (%2) does not add up to its tax total (%3); nothing "
                                           "was posted.")
                                .arg(noteName, real(sumOf(split)), real(taxTotal)));
    if (!sameMoney(lineValue + taxTotal, grandTotal))
        throw DatabaseError(QStringLiteral("%1 total (%2) is not its lines (%3) plus tax (%4); nothing was "
                                           "posted.")
                                .arg(noteName, real(grandTotal), real(lineValue), real(taxTotal)));
    const double booked = bookedValue + bookedTaxOf(split, taxTotal);
    if (!sameMoney(booked, grandTotal))
        throw DatabaseError(
            QStringLiteral("%1 lines (%2) would not balance its total (%3); nothing was posted.")
                .arg(noteName, real(booked), real(grandTotal)));
}

double returnableQuantity(Database& db, qint64 referenceId, qint64 productId) {
    // TOTAL gives 0.0 rather than NULL over no rows, so a product that is not on the document
    // reads as 0 bought. ABS is applied to each line, so every line adds its size whatever its
    // stored sign.
    const double onDocument =
        db.rawQueryFirst(
              QStringLiteral("SELECT TOTAL(ABS(quantity)) AS total_bought FROM inventory_voucher_items "
                             "WHERE voucher_id = ? AND product_id = ?"),
              {referenceId, productId})
            .value(QStringLiteral("total_bought"))
            .toDouble();
    // Here ABS is applied after summing across every return whose parent is the referenced
    // document, so return lines of opposite signs cancel before the size is taken.
    const double returnedBefore =
        db.rawQueryFirst(QStringLiteral("SELECT ABS(TOTAL(vi.quantity)) AS total_returned "
                                        "FROM inventory_voucher_items vi "
                                        "JOIN inventory_vouchers v ON vi.voucher_id = v.id "
                                        "WHERE v.parent_voucher_id = ? AND vi.product_id = ?"),
                         {referenceId, productId})
            .value(QStringLiteral("total_returned"))
            .toDouble();
    // Bought 10 and returned 4 before leaves 6. The result is zero or negative once earlier
    // returns reach or pass the quantity on the document.
    return onDocument - returnedBefore;
}

ReturnLine readReturnLine(const QVariantMap& row, const QString& rateKey) {
    ReturnLine line;
    // The product id must be a true integer or this throws. A missing name, quantity, rate or tax
    // percent takes the default shown, and the rate is read under the caller's key.
    line.productId = integerOf(row, QStringLiteral("id"));
    line.name = textOf(row, QStringLiteral("name"), QStringLiteral("Returned Item"));
    line.qty = numberOf(row, QStringLiteral("qty"), 0.0);
    line.rate = numberOf(row, rateKey, 0.0);
    line.taxRate = numberOf(row, QStringLiteral("tax_percent"), 18.0);
    return line;
}

} // namespace posting
