// The journal writer. Every check runs before the first write, so a refusal leaves the file as it
// was even when the caller catches it and carries on inside its own transaction.
#include "data/books/journal.h"

#include "base/errors.h"
#include "data/books/codes.h"
#include "data/books/money_places.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"

#include <QHash>

#include <cmath>

using money::Money;
using sqlite::Database;

namespace books {

namespace {

const QString kInsertHeaderSql =
    QStringLiteral("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, narration) "
                   "VALUES (?, ?, ?, ?)");
const QString kInsertLineSql = QStringLiteral(
    "INSERT INTO voucher_lines (header_id, account_code, amount, account_sign, quantity, party_link_code) "
    "VALUES (?, ?, ?, ?, ?, ?)");
const QString kBalanceSql = QStringLiteral("SELECT current_balance FROM chart_of_accounts WHERE code = ?");
const QString kSetBalanceSql =
    QStringLiteral("UPDATE chart_of_accounts SET current_balance = ? WHERE code = ?");

Refusal missingAccount(qint64 code) {
    return Refusal(
        QStringLiteral("No account has the code %1; nothing was posted.").arg(QString::number(code)));
}

// B2, B7: every account a line names must be there, and no amount or balance may pass the bound,
// before anything is written. Each account's balance is followed through the lines in order.
void requireLinesSound(Database& db, int places, const QString& number, const QList<JournalLine>& lines) {
    QHash<qint64, Money> balances;
    for (const JournalLine& line : lines) {
        if (!std::isfinite(line.quantity))
            throw Refusal(
                QStringLiteral("Voucher %1 has a line on account %2 whose quantity is not a number; "
                               "nothing was posted.")
                    .arg(number, QString::number(line.account)));
        requireFits(line.amount, places);
        if (line.sign != 1 && line.sign != -1)
            throw Refusal(
                QStringLiteral("Voucher %1 has a line on account %2 with the sign %3 (only +1 or -1); "
                               "nothing was posted.")
                    .arg(number, QString::number(line.account), QString::number(line.sign)));
        auto balance = balances.find(line.account);
        if (balance == balances.end()) {
            const sqlite::Row account = db.rawQueryFirst(kBalanceSql, {line.account});
            if (account.isEmpty())
                throw missingAccount(line.account);
            balance = balances.insert(
                line.account, Money::of(account.value(QStringLiteral("current_balance")).toDouble(), places));
        }
        *balance += line.amount * line.sign;
        requireFits(*balance, places);
    }
}

// B7: the balance is moved in minor units, so that it stays whole however many lines move it; a
// running sum of doubles drifts off the minor unit on a busy account. A balance left between
// minor units by books written before this is brought onto one by its next move.
void writeLine(Database& db, int places, qint64 headerId, const JournalLine& line) {
    db.execute(kInsertLineSql, {headerId, line.account, line.amount.toDouble(places), line.sign,
                                line.quantity, line.partyLink ? QVariant(*line.partyLink) : QVariant()});
    const sqlite::Row account = db.rawQueryFirst(kBalanceSql, {line.account});
    // Checked above; a row that still went missing must not leave a line without its balance.
    if (account.isEmpty())
        throw missingAccount(line.account);
    const Money before = Money::of(account.value(QStringLiteral("current_balance")).toDouble(), places);
    db.rawUpdate(kSetBalanceSql, {(before + line.amount * line.sign).toDouble(places), line.account});
}

} // namespace

Voucher::Voucher(QString number, QString date, QString type, QString narration)
    : m_number(std::move(number)), m_date(std::move(date)), m_type(std::move(type)),
      m_narration(std::move(narration)) {}

Voucher& Voucher::debit(qint64 account, Money amount) {
    return add(JournalLine{account, amount, +1});
}

Voucher& Voucher::credit(qint64 account, Money amount) {
    return add(JournalLine{account, amount, -1});
}

Voucher& Voucher::add(const JournalLine& line) {
    m_lines << line;
    return *this;
}

Voucher& Voucher::add(const QList<JournalLine>& lines) {
    m_lines << lines;
    return *this;
}

Money Voucher::net() const {
    Money net;
    for (const JournalLine& line : m_lines)
        net += line.amount * line.sign;
    return net;
}

qint64 Voucher::post(Database& db, int places) const {
    requireLinesSound(db, places, m_number, m_lines);
    // B1, exactly: the lines are whole minor units (B7).
    if (!net().isZero()) {
        Money debits;
        Money credits;
        for (const JournalLine& line : m_lines)
            (line.sign > 0 ? debits : credits) += line.amount;
        throw Refusal(
            QStringLiteral("Voucher %1 does not balance: debits %2, credits %3; nothing was posted.")
                .arg(m_number, numtext::real(debits.toDouble(places)),
                     numtext::real(credits.toDouble(places))));
    }
    sqlite::Transaction tx(db);
    db.execute(kInsertHeaderSql, {m_number, m_date, m_type, m_narration});
    const qint64 headerId = db.lastInsertRowId();
    for (const JournalLine& line : m_lines)
        writeLine(db, places, headerId, line);
    tx.commit();
    return headerId;
}

Money voucherAmount(double typed, int places) {
    if (!std::isfinite(typed))
        throw Refusal(kAmountNotAboveZeroText);
    const Money kept = keptAmount(typed, places);
    if (kept <= Money())
        throw Refusal(kAmountNotAboveZeroText);
    return kept;
}

void appendLines(Database& db, int places, qint64 headerId, const QList<JournalLine>& lines) {
    requireLinesSound(db, places, QStringLiteral("#") + QString::number(headerId), lines);
    sqlite::Transaction tx(db);
    for (const JournalLine& line : lines)
        writeLine(db, places, headerId, line);
    tx.commit();
}

QList<JournalLine> taxLines(int sign, const TaxHeads& heads) {
    QList<JournalLine> lines;
    const std::pair<qint64, Money> parts[] = {
        {accounts::kCgstOutput, heads.cgst},
        {accounts::kSgstOutput, heads.sgst},
        {accounts::kIgstOutput, heads.igst},
        {accounts::kVatOutput, heads.vat},
    };
    for (const auto& [account, part] : parts) {
        if (part > Money())
            lines << JournalLine{account, part, sign};
    }
    return lines;
}

} // namespace books
