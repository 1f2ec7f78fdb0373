// The journal writer. Every check runs before the first write, so a refusal leaves the file as it
// was even when the caller catches it and carries on inside its own transaction.
#include "data/books/journal.h"

#include "base/errors.h"
#include "data/books/codes.h"
#include "data/books/money_places.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"

#include <QSet>

#include <cmath>

using sqlite::Database;

namespace books {

bool sameMoney(double a, double b) {
    return std::fabs(a - b) <= kMoneyTolerance;
}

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
const QString kAccountExistsSql = QStringLiteral("SELECT 1 AS found FROM chart_of_accounts WHERE code = ?");

Refusal missingAccount(qint64 code) {
    return Refusal(
        QStringLiteral("No account has the code %1; nothing was posted.").arg(QString::number(code)));
}

// B2: every account a line names must be there before anything is written.
void requireLinesSound(Database& db, const QString& number, const QList<JournalLine>& lines) {
    QSet<qint64> checked;
    for (const JournalLine& line : lines) {
        if (!std::isfinite(line.amount) || !std::isfinite(line.quantity))
            throw Refusal(QStringLiteral("Voucher %1 has a line on account %2 whose amount is not a number; "
                                         "nothing was posted.")
                              .arg(number, QString::number(line.account)));
        if (!(std::fabs(line.amount) < numread::kLargestMagnitude))
            throw Refusal(numread::kTooLargeText);
        if (line.sign != 1 && line.sign != -1)
            throw Refusal(
                QStringLiteral("Voucher %1 has a line on account %2 with the sign %3 (only +1 or -1); "
                               "nothing was posted.")
                    .arg(number, QString::number(line.account), QString::number(line.sign)));
        if (checked.contains(line.account))
            continue;
        if (db.rawQueryFirst(kAccountExistsSql, {line.account}).isEmpty())
            throw missingAccount(line.account);
        checked.insert(line.account);
    }
}

// B7: the amounts as the books keep them, in whole minor units.
QList<JournalLine> inMinorUnits(QList<JournalLine> lines, int places) {
    for (JournalLine& line : lines)
        line.amount = money::round(line.amount, places);
    return lines;
}

// B7: the balance is moved in minor units, so that it stays whole however many lines move it; a
// running sum of doubles drifts off the minor unit on a busy account. A balance left between
// minor units by books written before this is brought onto one by its next move.
void writeLine(Database& db, qint64 headerId, const JournalLine& line, int places) {
    db.execute(kInsertLineSql, {headerId, line.account, line.amount, line.sign, line.quantity,
                                line.partyLink ? QVariant(*line.partyLink) : QVariant()});
    const sqlite::Row account = db.rawQueryFirst(kBalanceSql, {line.account});
    // Checked above; a row that still went missing must not leave a line without its balance.
    if (account.isEmpty())
        throw missingAccount(line.account);
    const qint64 before = money::toMinor(account.value(QStringLiteral("current_balance")).toDouble(), places);
    const qint64 moved = money::toMinor(line.amount, places) * line.sign;
    db.rawUpdate(kSetBalanceSql, {money::fromMinor(before + moved, places), line.account});
}

} // namespace

Voucher::Voucher(QString number, QString date, QString type, QString narration)
    : m_number(std::move(number)), m_date(std::move(date)), m_type(std::move(type)),
      m_narration(std::move(narration)) {}

Voucher& Voucher::debit(qint64 account, double amount) {
    return add(JournalLine{account, amount, +1});
}

Voucher& Voucher::credit(qint64 account, double amount) {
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

double Voucher::net() const {
    double net = 0.0;
    for (const JournalLine& line : m_lines)
        net += line.amount * line.sign;
    return net;
}

qint64 Voucher::post(Database& db) const {
    requireLinesSound(db, m_number, m_lines);
    const int places = moneyPlaces(db);
    const QList<JournalLine> lines = inMinorUnits(m_lines, places);
    // B1, exactly: the rounded lines are counted in minor units (B7).
    qint64 net = 0;
    for (const JournalLine& line : lines)
        net += money::toMinor(line.amount, places) * line.sign;
    if (net != 0) {
        double debits = 0.0;
        double credits = 0.0;
        for (const JournalLine& line : lines)
            (line.sign > 0 ? debits : credits) += line.amount;
        throw Refusal(
            QStringLiteral("Voucher %1 does not balance: debits %2, credits %3; nothing was posted.")
                .arg(m_number, numtext::real(money::round(debits, places)),
                     numtext::real(money::round(credits, places))));
    }
    sqlite::Transaction tx(db);
    db.execute(kInsertHeaderSql, {m_number, m_date, m_type, m_narration});
    const qint64 headerId = db.lastInsertRowId();
    for (const JournalLine& line : lines)
        writeLine(db, headerId, line, places);
    tx.commit();
    return headerId;
}

double voucherAmount(Database& db, double typed) {
    if (!std::isfinite(typed))
        throw Refusal(kAmountNotAboveZeroText);
    const double kept = keptAmount(typed, moneyPlaces(db));
    if (!(kept > 0.0))
        throw Refusal(kAmountNotAboveZeroText);
    return kept;
}

void appendLines(Database& db, qint64 headerId, const QList<JournalLine>& lines) {
    requireLinesSound(db, QStringLiteral("#") + QString::number(headerId), lines);
    const int places = moneyPlaces(db);
    const QList<JournalLine> rounded = inMinorUnits(lines, places);
    sqlite::Transaction tx(db);
    for (const JournalLine& line : rounded)
        writeLine(db, headerId, line, places);
    tx.commit();
}

QList<JournalLine> taxLines(int sign, const TaxBreakdownResult& split, double taxTotal) {
    QList<JournalLine> lines;
    if (taxTotal <= 0.0) // a NaN total goes on, so that a bad total stays visible in the balance check
        return lines;
    const std::pair<qint64, double> parts[] = {
        {accounts::kCgstOutput, split.cgst},
        {accounts::kSgstOutput, split.sgst},
        {accounts::kIgstOutput, split.igst},
        {accounts::kVatOutput, split.vat},
    };
    for (const auto& [account, part] : parts) {
        if (part > 0.0)
            lines << JournalLine{account, part, sign};
    }
    return lines;
}

} // namespace books
