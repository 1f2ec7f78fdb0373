// The set-up company fixture.
#include "support/company_fixture.h"

#include "data/database_helper.h"
#include "platform/platform.h"

#include <QVariantMap>

namespace testing_support {

namespace {

// The helper's singleton database; each maker below writes through it, the same one setUpCompany
// hands its profile to through saveCompanyProfile.
sqlite::Database& helperDb() {
    return DatabaseHelper::instance().database();
}

// "UAE_VAT" gives AED and "US_SALES_TAX" gives USD; any other text, an unknown regime included,
// falls to INR.
QString currencyOf(const QString& regime) {
    if (regime == QLatin1String("UAE_VAT"))
        return QStringLiteral("AED");
    if (regime == QLatin1String("US_SALES_TAX"))
        return QStringLiteral("USD");
    return QStringLiteral("INR");
}

// Gives the new account the next code in its block of 100000 codes starting at blockStart, so
// customers run 100001, 100002, ... and suppliers 200001, 200002, ...
qint64 addParty(const QString& name, const QString& state, qint64 blockStart, const QString& header,
                const QString& type) {
    sqlite::Database& d = helperDb();
    const sqlite::Row top = d.rawQueryFirst(
        QStringLiteral("SELECT MAX(code) AS top FROM chart_of_accounts WHERE code >= ? AND code < ?"),
        {blockStart, blockStart + 100000});
    const QVariant highest = top.value(QStringLiteral("top"));
    // MAX over no rows is NULL, not 0, so an empty block starts at blockStart + 1; with 100003 the
    // highest customer, the next is 100004.
    const qint64 code = highest.isNull() ? blockStart + 1 : highest.toLongLong() + 1;
    d.execute(QStringLiteral(
                  "INSERT INTO chart_of_accounts (code, name, parent_header, account_type, state_region) "
                  "VALUES (?, ?, ?, ?, ?)"),
              {code, name, header, type, state});
    return code;
}

} // namespace

void setUpCompany(const CompanyOptions& o) {
    sqlite::Database& d = helperDb();
    // A currency set in the options wins; otherwise the regime's own code is used.
    const QString currencyCode = o.currency.isEmpty() ? currencyOf(o.regime) : o.currency;
    // When the code is not in currency_master, the defaults given to value below stand in: the
    // rupee sign and 2 places.
    const sqlite::Row currency = d.rawQueryFirst(
        QStringLiteral("SELECT symbol, decimal_places FROM currency_master WHERE currency_code = ?"),
        {currencyCode});
    const sqlite::Row region = d.rawQueryFirst(
        QStringLiteral("SELECT id FROM region_master WHERE tax_regime = ? ORDER BY id"), {o.regime});
    // The financial year runs from 1 April of the clock's year to 31 March of the next; at
    // FreshDatabaseTest's 15 Dec 2026 that is 2026-04-01 to 2027-03-31.
    const int year = platform::clock().now().date().year();

    QVariantMap profile;
    profile["company_name"] = o.name;
    profile["phone"] = "9876543210";
    profile["address"] = "12 MARKET ROAD";
    profile["email"] = "accounts@example.com";
    profile["currency_code"] = currencyCode;
    profile["currency_symbol"] = currency.value("symbol", QStringLiteral("₹"));
    // decimals -1 means unset, so the currency's own places (or 2) are used; 0, 2 or 3 override
    // them.
    profile["decimal_places"] = o.decimals >= 0 ? QVariant(o.decimals) : currency.value("decimal_places", 2);
    profile["fy_start_date"] = QStringLiteral("%1-04-01T00:00:00.000").arg(year);
    profile["fy_end_date"] = QStringLiteral("%1-03-31T23:59:59.000").arg(year + 1);
    profile["region_id"] = region.value("id");
    profile["state_region"] = o.state;
    profile["tax_enabled"] = o.taxEnabled ? 1 : 0;
    // With tax off, gstin is stored as null and tax_rate below as 0.0, whatever taxRate holds.
    profile["gstin"] = o.taxEnabled ? QVariant(QStringLiteral("33AAAAA0000A1Z0")) : QVariant();
    profile["tax_regime"] = o.regime;
    profile["tax_rate"] = o.taxEnabled ? o.taxRate : 0.0;
    profile["default_markup_percent"] = o.markup;
    profile["auto_backup_on_close"] = 1;
    profile["backup_path"] = QStringLiteral("C:\\Velquor_Backups");
    DatabaseHelper::instance().saveCompanyProfile(o.bankName, profile, o.bank, o.cash);
}

qint64 addCustomer(const QString& name, const QString& state) {
    return addParty(name, state, 100000, QStringLiteral("ASSETS"), QStringLiteral("CUSTOMER"));
}

qint64 addSupplier(const QString& name, const QString& state) {
    return addParty(name, state, 200000, QStringLiteral("LIABILITIES"), QStringLiteral("SUPPLIER"));
}

qint64 addProduct(const QString& name, double cost, double price, double stock, double taxPercent) {
    sqlite::Database& d = helperDb();
    // n only numbers the codes: an empty table gives 1, and n = 7 gives barcode "890000000007" and
    // item code "ITEM-0007".
    const qint64 n = d.rawQueryFirst(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 AS n FROM products"))
                         .value("n")
                         .toLongLong();
    d.execute(QStringLiteral("INSERT INTO products (barcode, item_code, name, purchase_price, selling_price, "
                             "stock_quantity, tax_percent) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("89%1").arg(n, 10, 10, QLatin1Char('0')),
               QStringLiteral("ITEM-%1").arg(n, 4, 10, QLatin1Char('0')), name, cost, price, stock,
               taxPercent});
    // The id returned is the one SQLite assigned to the row, not n.
    return d.lastInsertRowId();
}

} // namespace testing_support
