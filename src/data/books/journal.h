// The journal writer: a voucher is built line by line and posted whole, with every account's
// running balance moved by its lines (B1, B2 of books.h).
#pragma once

#include "data/sqlite/database.h"
#include "domain/tax_accounting_engine.h"

#include <QList>
#include <QString>

#include <optional>

namespace books {

// Money agrees when it differs by at most half a minor unit. NaN never agrees.
constexpr double kMoneyTolerance = 0.005;
bool sameMoney(double a, double b);

// One journal line: a positive amount with its side in the sign (+1 debit, -1 credit). Quantity
// and the party link take the columns' defaults unless a posting sets them.
struct JournalLine {
    qint64 account = 0;
    double amount = 0.0;
    int sign = +1;
    double quantity = 0.0;
    std::optional<qint64> partyLink;
};

class Voucher {
public:
    Voucher(QString number, QString date, QString type, QString narration);

    Voucher& debit(qint64 account, double amount);
    Voucher& credit(qint64 account, double amount);
    Voucher& add(const JournalLine& line);
    Voucher& add(const QList<JournalLine>& lines);

    const QString& number() const { return m_number; }
    const QList<JournalLine>& lines() const { return m_lines; }
    // The sum of amount x sign over the lines: zero for a voucher that balances.
    double net() const;

    // Writes the header and the lines in the order given, moving each account's balance, on the
    // caller's transaction (as a savepoint) or in one of its own. Refuses, before writing
    // anything, a line whose amount is not a finite number, is 10^13 or more ("Amount is too
    // large.") or whose sign is not +1 or -1, a line whose account does not exist, and then a
    // voucher that does not balance. Yields the header id.
    qint64 post(sqlite::Database& db) const;

private:
    QString m_number;
    QString m_date;
    QString m_type;
    QString m_narration;
    QList<JournalLine> m_lines;
};

// The refusal of a voucher amount that comes to nothing at the company's places.
inline const QString kAmountNotAboveZeroText =
    QStringLiteral("The amount must be above 0; nothing was posted.");

// The amount the operator typed for a whole voucher (a journal entry, an expense) as the books
// keep it, checked before a number is drawn: refuses one that is not a number, one of 10^13 or
// more ("Amount is too large.") and one that comes to zero or less at the company's places.
double voucherAmount(sqlite::Database& db, double typed);

// Writes `lines` under a header that is already written, each moving its account (B2), together
// or not at all. The voucher's balance (B1) is the caller's: the rest of it is written around them.
void appendLines(sqlite::Database& db, qint64 headerId, const QList<JournalLine>& lines);

// The lines of a tax split on the four tax accounts: one per part above zero, on `sign`'s side;
// none when the tax total is zero or less (NaN parts are left out).
QList<JournalLine> taxLines(int sign, const TaxBreakdownResult& split, double taxTotal);

} // namespace books
