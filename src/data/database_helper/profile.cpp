// The company profile: the one row of settings the whole program reads, its first save together
// with the opening cash and bank balances, its field updates, and the localisation masters.
#include "data/database_helper.h"

#include "platform/platform.h"

#include <QSet>

#include <cmath>

namespace {

constexpr qint64 kCashAccount = 1001;
constexpr qint64 kBankAccount = 1002;
constexpr qint64 kCapitalAccount = 3001;

// Keys of a profile map become column names, so only columns the table really has may pass;
// anything else would fail half way through a write or, worse, name something else.
void requireProfileColumns(sqlite::Database& db, const QVariantMap& values) {
    QSet<QString> columns;
    for (const sqlite::Row& column : db.rawQuery(QStringLiteral("PRAGMA table_info(company_profile)")))
        columns.insert(column.value(QStringLiteral("name")).toString());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!columns.contains(it.key()))
            throw sqlite::DatabaseError(QStringLiteral("company_profile has no column \"%1\"").arg(it.key()));
    }
}

void requireFinite(double amount, const char* what) {
    if (!std::isfinite(amount))
        throw sqlite::DatabaseError(
            QStringLiteral("the %1 opening is not a number").arg(QLatin1String(what)));
}

void insertAccount(sqlite::Database& db, qint64 code, const QString& name, const QString& header,
                   const QString& type, double balance, const QString& state) {
    db.execute(QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                              "current_balance, credit_limit, state_region) VALUES (?, ?, ?, ?, ?, 0.0, ?)"),
               {code, name, header, type, balance, state});
}

// An opening below zero sits on the other side of the journal, so every line keeps a positive
// amount; a zero opening writes no line.
void insertOpeningLine(sqlite::Database& db, qint64 headerId, qint64 account, double debitPositive) {
    if (debitPositive == 0.0)
        return;
    db.execute(QStringLiteral("INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) "
                              "VALUES (?, ?, ?, ?)"),
               {headerId, account, std::abs(debitPositive), debitPositive > 0 ? 1 : -1});
}

} // namespace

std::optional<QVariantMap> DatabaseHelper::getCompanyProfile() {
    const sqlite::RowSet rows = database().rawQuery(QStringLiteral("SELECT * FROM company_profile"));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

void DatabaseHelper::saveCompanyProfile(const QString& bankName, const QVariantMap& profile,
                                        double bankOpening, double cashOpening) {
    sqlite::Database& db = database();
    requireProfileColumns(db, profile);
    requireFinite(cashOpening, "cash");
    requireFinite(bankOpening, "bank");

    const QVariant stateValue = profile.value(QStringLiteral("state_region"));
    const QString state = stateValue.isNull() ? QStringLiteral("TAMIL NADU") : stateValue.toString();
    const QString voucherDate = platform::clock().now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const QString trimmedBank = bankName.trimmed().toUpper();
    const QString bankAccountName =
        trimmedBank.isEmpty() ? QStringLiteral("DEFAULT BANK ACCOUNT") : trimmedBank;
    // Capital takes whatever balances the two openings, on whichever side that is (written as
    // 0.0 minus the sum so that a zero net stays +0.0).
    const double capital = 0.0 - (cashOpening + bankOpening);

    sqlite::inTransaction(db, [&] {
        db.insert(QStringLiteral("company_profile"), profile, sqlite::Conflict::Replace);
        db.execute(QStringLiteral("DELETE FROM chart_of_accounts WHERE code IN (?, ?, ?)"),
                   {kCashAccount, kBankAccount, kCapitalAccount});
        insertAccount(db, kCashAccount, QStringLiteral("Cash-in-Hand"), QStringLiteral("ASSETS"),
                      QStringLiteral("CASH"), cashOpening, state);
        insertAccount(db, kBankAccount, bankAccountName, QStringLiteral("ASSETS"), QStringLiteral("BANK"),
                      bankOpening, state);
        insertAccount(db, kCapitalAccount, QStringLiteral("OWNER'S CAPITAL EQUITY"), QStringLiteral("EQUITY"),
                      QStringLiteral("CAPITAL"), capital, state);

        db.execute(
            QStringLiteral("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, "
                           "narration) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("JV/OP-BAL/0001"), voucherDate, QStringLiteral("JOURNAL"),
             QStringLiteral("Opening balances injected via System Initialization Wizard configuration.")});
        const qint64 headerId = db.lastInsertRowId();
        insertOpeningLine(db, headerId, kCashAccount, cashOpening);
        insertOpeningLine(db, headerId, kBankAccount, bankOpening);
        insertOpeningLine(db, headerId, kCapitalAccount, capital);
    });
}

int DatabaseHelper::updateCompanyProfileFields(const QVariantMap& fields) {
    sqlite::Database& db = database();
    requireProfileColumns(db, fields);
    return db.update(QStringLiteral("company_profile"), fields, "id = ?", {1});
}

sqlite::RowSet DatabaseHelper::getRegionMasterList() {
    return database().rawQuery(QStringLiteral("SELECT * FROM region_master ORDER BY country_name ASC"));
}

sqlite::RowSet DatabaseHelper::getCurrencyMasterList() {
    return database().rawQuery(QStringLiteral("SELECT * FROM currency_master ORDER BY name ASC"));
}

sqlite::RowSet DatabaseHelper::getTaxComponentsByRegion(qint64 regionId) {
    return database().rawQuery(
        QStringLiteral("SELECT * FROM tax_component_master WHERE region_id = ? ORDER BY id"), {regionId});
}
