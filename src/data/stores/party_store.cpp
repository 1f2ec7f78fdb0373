// The customer and supplier master's statements. A party's opening is journalled whatever its
// sign, so its balance always equals its lines (B2 of books.h) and the books still net to zero.
#include "data/stores/party_store.h"

#include "base/errors.h"
#include "data/books/books.h"

#include <cmath>

using parties::PartyKind;
using parties::PartyValues;

namespace {

QVariant orNull(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

qint64 nextCode(sqlite::Database& db, const PartyKind& kind) {
    const QVariant max =
        db.rawQueryFirst(QStringLiteral("SELECT MAX(code) as max_code FROM chart_of_accounts "
                                        "WHERE code >= ? AND code < ?"),
                         {kind.blockStart, kind.blockStart + 100000})
            .value(QStringLiteral("max_code"));
    const qint64 code = max.isNull() ? kind.blockStart + 1 : max.toLongLong() + 1;
    if (code >= kind.blockStart + 100000)
        throw Refusal(QStringLiteral("No free %1 code left (%2 to %3).")
                          .arg(kind.type, QString::number(kind.blockStart + 1),
                               QString::number(kind.blockStart + 99999)));
    return code;
}

void ensureCapitalAccount(sqlite::Database& db) {
    if (!db.rawQueryFirst(QStringLiteral("SELECT code FROM chart_of_accounts WHERE code = ?"),
                          {books::accounts::kOwnersCapital})
             .isEmpty())
        return;
    db.execute(QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                              "opening_balance, current_balance) VALUES (?, ?, ?, ?, 0.0, 0.0)"),
               {books::accounts::kOwnersCapital, QStringLiteral("Owner's Capital Contribution / Equity"),
                books::parent_headers::kEquity, books::account_types::kEquity});
}

// Whoever hands the store a party, its name is never one that reads other than it shows.
void requireKeepableName(const QString& name) {
    if (const QString why = parties::nameCharacterRefusal(name); !why.isEmpty())
        throw Refusal(why);
}

} // namespace

sqlite::RowSet PartyStore::allParties() {
    return m_db.rawQuery(
        QStringLiteral("SELECT * FROM chart_of_accounts WHERE account_type = ? OR account_type = ? "
                       "ORDER BY name ASC"),
        {books::account_types::kCustomer, books::account_types::kSupplier});
}

qint64 PartyStore::createParty(const PartyKind& kind, const PartyValues& v, double opening,
                               const QList<parties::OpeningBill>& bills, const QString& voucherDate) {
    requireKeepableName(v.name);
    const int places = books::moneyPlaces(m_db);
    // The bills an opening is spread over are the opening: in minor units at the company's places,
    // to the last one, or the register would not agree with the party's balance.
    if (opening > 0 && !bills.isEmpty() && !parties::billsAddUpTo(bills, opening, places)) {
        double spread = 0.0;
        for (const parties::OpeningBill& bill : bills)
            spread += money::round(bill.amount, places);
        throw Refusal(QStringLiteral("The bills add up to %1, not the opening balance of %2. Map the bills "
                                     "again; nothing was saved.")
                          .arg(money::figure(spread, places), money::figure(opening, places)));
    }
    return sqlite::inTransaction(m_db, [&] {
        const qint64 code = nextCode(m_db, kind);
        // The account starts at nothing; the opening voucher moves it to opening x sign.
        m_db.execute(
            QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                           "opening_balance, current_balance, phone, address, gstin, email, credit_limit, "
                           "state_region) VALUES (?, ?, ?, ?, 0.0, 0.0, ?, ?, ?, ?, ?, ?)"),
            {code, v.name, kind.parentHeader, kind.type, orNull(v.phone), orNull(v.address), orNull(v.gstin),
             orNull(v.email), v.creditLimit, v.state});
        if (opening == 0.0)
            return code;

        const QString number = QStringLiteral("JV/OP/") + QString::number(code);
        ensureCapitalAccount(m_db);
        // The party's side is its kind's for an opening above zero and the other for one below;
        // the debit line comes first either way.
        const int partySign = opening > 0 ? kind.sign : -kind.sign;
        const money::Money amount = books::keptAmount(std::fabs(opening), places);
        books::Voucher voucher(number, voucherDate, books::voucher_types::kJournal,
                               QStringLiteral("Opening Balance assigned for %1: %2").arg(kind.type, v.name));
        if (partySign > 0)
            voucher.debit(code, amount).credit(books::accounts::kOwnersCapital, amount);
        else
            voucher.debit(books::accounts::kOwnersCapital, amount).credit(code, amount);
        voucher.post(m_db, places);

        if (opening > 0) {
            for (const parties::OpeningBill& bill : bills)
                books::fileOpenBill(m_db, places,
                                    {number, code, bill.billNo, bill.billDate,
                                     books::keptAmount(bill.amount, places), kind.sign, money::Money()});
        }
        return code;
    });
}

void PartyStore::updateParty(qint64 code, const PartyValues& v) {
    requireKeepableName(v.name);
    m_db.execute(
        QStringLiteral("UPDATE chart_of_accounts SET name = ?, phone = ?, address = ?, gstin = ?, email = ?, "
                       "credit_limit = ?, state_region = ? WHERE code = ?"),
        {v.name, orNull(v.phone), orNull(v.address), orNull(v.gstin), orNull(v.email), v.creditLimit, v.state,
         code});
}

double PartyStore::openingOf(qint64 code, const PartyKind& kind) {
    const sqlite::Row line = m_db.rawQueryFirst(
        QStringLiteral(
            "SELECT l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h ON h.id = "
            "l.header_id WHERE h.voucher_number = ? AND l.account_code = ? ORDER BY l.id LIMIT 1"),
        {QStringLiteral("JV/OP/") + QString::number(code), code});
    if (line.isEmpty())
        return 0.0;
    return line.value(QStringLiteral("amount")).toDouble() *
           double(line.value(QStringLiteral("account_sign")).toLongLong()) * kind.sign;
}
