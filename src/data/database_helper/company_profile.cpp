// The company profile row: read, first saved with the opening cash and bank balances, updated.
#include "data/database_helper/company_profile.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "domain/company_settings.h"
#include "platform/platform.h"

#include <QSet>

#include <cmath>

namespace {

using namespace books::accounts;

// Keys of a profile map become column names, so only columns the table really has may pass;
// anything else would fail half way through a write or, worse, name something else.
void requireProfileColumns(sqlite::Database& db, const QVariantMap& values) {
    QSet<QString> columns;
    for (const sqlite::Row& column : db.rawQuery(QStringLiteral("PRAGMA table_info(company_profile)")))
        columns.insert(column.value(QStringLiteral("name")).toString());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!columns.contains(it.key()))
            throw Refusal(QStringLiteral("company_profile has no column \"%1\"").arg(it.key()));
    }
}

void requireFinite(double amount, const char* what) {
    if (!std::isfinite(amount))
        throw Refusal(QStringLiteral("the %1 opening is not a number").arg(QLatin1String(what)));
}

// The accounts start at nothing; the opening journal moves them to their openings.
void insertAccount(sqlite::Database& db, qint64 code, const QString& name, const QString& header,
                   const QString& type, const QString& state) {
    db.execute(
        QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                       "current_balance, credit_limit, state_region) VALUES (?, ?, ?, ?, 0.0, 0.0, ?)"),
        {code, name, header, type, state});
}

// An opening below zero sits on the other side of the journal, so every line keeps a positive
// amount; a zero opening writes no line.
void addOpeningLine(books::Voucher& voucher, qint64 account, money::Money debitPositive) {
    if (debitPositive.isZero())
        return;
    const bool debit = debitPositive > money::Money();
    voucher.add(books::JournalLine{account, debit ? debitPositive : -debitPositive, debit ? 1 : -1});
}

} // namespace

std::optional<QVariantMap> CompanyProfile::read() {
    const sqlite::RowSet rows = m_db.rawQuery(QStringLiteral("SELECT * FROM company_profile"));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

void CompanyProfile::save(const QString& bankName, const QVariantMap& profile, double bankOpening,
                          double cashOpening) {
    requireProfileColumns(m_db, profile);
    requireFinite(cashOpening, "cash");
    requireFinite(bankOpening, "bank");

    const QVariant stateValue = profile.value(QStringLiteral("state_region"));
    const QString state = stateValue.isNull() ? company::defaultState() : stateValue.toString();
    const QString voucherDate = platform::clock().now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const QString trimmedBank = bankName.trimmed().toUpper();
    const QString bankAccountName =
        trimmedBank.isEmpty() ? QStringLiteral("DEFAULT BANK ACCOUNT") : trimmedBank;
    sqlite::inTransaction(m_db, [&] {
        m_db.insert(QStringLiteral("company_profile"), profile, sqlite::Conflict::Replace);
        // The places of the profile just written; capital takes whatever balances the two
        // openings, on whichever side that is.
        const int places = books::moneyPlaces(m_db);
        const money::Money cash = books::keptAmount(cashOpening, places);
        const money::Money bank = books::keptAmount(bankOpening, places);
        const money::Money capital = -(cash + bank);
        m_db.execute(QStringLiteral("DELETE FROM chart_of_accounts WHERE code IN (?, ?, ?)"),
                     {kCashInHand, kBank, kOwnersCapital});
        using namespace books;
        insertAccount(m_db, kCashInHand, QStringLiteral("Cash-in-Hand"), parent_headers::kAssets,
                      account_types::kCash, state);
        insertAccount(m_db, kBank, bankAccountName, parent_headers::kAssets, account_types::kBank, state);
        insertAccount(m_db, kOwnersCapital, QStringLiteral("OWNER'S CAPITAL EQUITY"), parent_headers::kEquity,
                      account_types::kCapital, state);
        // The tax account keeps its balances and takes the name of the company's own tax.
        m_db.execute(QStringLiteral("UPDATE chart_of_accounts SET name = ? WHERE code = ?"),
                     {company::settingsOf(profile).taxAccountName(), kVatOutput});

        Voucher voucher(
            QStringLiteral("JV/OP-BAL/0001"), voucherDate, voucher_types::kJournal,
            QStringLiteral("Opening balances injected via System Initialization Wizard configuration."));
        addOpeningLine(voucher, kCashInHand, cash);
        addOpeningLine(voucher, kBank, bank);
        addOpeningLine(voucher, kOwnersCapital, capital);
        voucher.post(m_db, places);
    });
}

int CompanyProfile::updateFields(const QVariantMap& fields) {
    requireProfileColumns(m_db, fields);
    return m_db.update(QStringLiteral("company_profile"), fields, "id = ?", {1});
}
