// The journal writer: a voucher is built line by line and posted whole, with every account's
// running balance moved by its lines (B1, B2 of books.h).
#pragma once

#include "data/sqlite/database.h"
#include "domain/book_figures.h"
#include "domain/minor_units.h"

#include <QList>
#include <QString>

#include <optional>

namespace books {

// One journal line: a positive amount with its side in the sign (+1 debit, -1 credit). Quantity
// and the party link take the columns' defaults unless a posting sets them.
struct JournalLine {
    qint64 account = 0;
    money::Money amount;
    int sign = +1;
    double quantity = 0.0;
    std::optional<qint64> partyLink;
};

class Voucher {
public:
    Voucher(QString number, QString date, QString type, QString narration);

    Voucher& debit(qint64 account, money::Money amount);
    Voucher& credit(qint64 account, money::Money amount);
    Voucher& add(const JournalLine& line);
    Voucher& add(const QList<JournalLine>& lines);

    const QString& number() const { return m_number; }
    const QList<JournalLine>& lines() const { return m_lines; }
    // The sum of amount x sign over the lines: zero for a voucher that balances.
    money::Money net() const;

    // Writes the header and the lines in the order given, moving each account's balance, on the
    // caller's transaction (as a savepoint) or in one of its own; `places` are the posting's money
    // places (money_places.h). Refuses, before writing anything, a line whose quantity is not a
    // finite number, whose sign is not +1 or -1 or whose account does not exist, an amount or a
    // balance it would leave beyond money::largestMinor ("Amount is too large."), and then a
    // voucher that does not balance. Yields the header id.
    qint64 post(sqlite::Database& db, int places) const;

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
// keep it at `places`, checked before a number is drawn: refuses one that is not a number, one
// beyond money::largestMinor ("Amount is too large.") and one that comes to zero or less.
money::Money voucherAmount(double typed, int places);

// Writes `lines` under a header that is already written, each moving its account (B2), together
// or not at all, with the checks of Voucher::post but the balance (B1): the rest of the voucher
// is the caller's.
void appendLines(sqlite::Database& db, int places, qint64 headerId, const QList<JournalLine>& lines);

// The lines of a tax split on the four tax accounts: one per head above zero, on `sign`'s side.
QList<JournalLine> taxLines(int sign, const TaxHeads& heads);

} // namespace books
