// The arithmetic of a party's statement of account: the running balance in the party's own sense,
// the ageing of what is still open (first in, first out over the party's own lines), and the texts
// the screen and the printed statement show. Plain data in and out, shared by the screen, the
// tests and the benchmarks.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace outstanding {

// One journal line of the party as the statement query yields it, oldest first.
struct StatementEntry {
    QVariant billDate; // the voucher date as stored
    QVariant voucherNumber;
    QVariant billNo; // the first register row's bill number under the voucher number
    QVariant amount;
    QVariant accountSign;
    // The line's voucher files rows of the party in the open-bill register: what it moved is in
    // the party's bills, and the ageing reads it there.
    bool filed = false;
};

// One open bill of the party as the register holds it: the date its first row was filed under
// (a sale's or a purchase's date, an opening's bill by its typed date) and what its rows net to,
// debit-positive.
struct OpenBillEntry {
    QVariant billDate;
    QVariant balance;
};

struct PartyStatementRow {
    QString billDate;
    QString billNo;
    QString voucherNumber;
    double dr = 0.0;
    double cr = 0.0;
    double balance = 0.0;    // the running balance after this line, in the party's sense
    double openAmount = 0.0; // what is left of this line's charge, 0.0 for a settling line
};

struct AgingBucket {
    double days0To30 = 0.0;
    double days31To60 = 0.0;
    double days61To90 = 0.0;
    double daysOver90 = 0.0;

    double total() const { return days0To30 + days31To60 + days61To90 + daysOver90; }
};

struct PartyStatement {
    QList<PartyStatementRow> rows;
    double closingBalance = 0.0;
    AgingBucket aging;
};

// None gives 0.0, a number its value, anything else its text read as a real, 0.0 when that fails.
double forceToDouble(const QVariant& value);

// Whole days from `billDate` (a local date-time text) to `now`, truncated toward zero (negative
// for a future date); `readable` says whether the text parsed as a date.
struct LineAge {
    bool readable = false;
    qint64 days = 0;
};
LineAge ageOf(const QString& billDate, const QDateTime& now);
// Adds `amount` to the band of `age`: 30 days or fewer (the future too), 31 to 60, 61 to 90, more
// than 90; an unreadable date ages the amount past 90 days.
void addToBand(AgingBucket& bucket, const LineAge& age, double amount);

// The statement of the entries. A customer's balance is debit-positive, a supplier's
// credit-positive. A line that raises the balance is a charge; everything that lowers it settles
// the oldest charges first, and what is left of each charge is aged by its date. Amounts are
// rounded to `decimals` before every sign test, so the bands add up to the closing position when
// it is above zero and to zero otherwise.
PartyStatement buildStatement(const QList<StatementEntry>& entries, bool supplier, int decimals,
                              const QDateTime& now);

// The same rows and closing position, with the ageing filled from the party's open amounts: each
// open bill aged by its own date, each line not filed in the register (a journal to the party) by
// its voucher date, and what the register and the balance disagree by (a book written before they
// were kept together) by the party's first line. What lowers the position settles the oldest of
// the rest first, so the bands add up to the closing position when it is above zero and to zero
// otherwise.
PartyStatement buildStatement(const QList<StatementEntry>& entries, const QList<OpenBillEntry>& openBills,
                              bool supplier, int decimals, const QDateTime& now);

// A line's running balance: symbol, |balance|, a blank and "Dr"/"Cr" by the party's sense above
// zero, the other mark below, and nothing after the blank at zero.
QString lineBalanceText(const QString& symbol, double balance, int decimals, bool supplier);
// The closing position: as above, but zero carries the party's own mark.
QString closingText(const QString& symbol, double balance, int decimals, bool supplier);
// A debit or credit cell: the amount with its sign fixed to `decimals` (after `prefix`), "-" for zero.
QString amountCell(double amount, int decimals, const QString& prefix = {});
// The amount of an ageing box: symbol and amount fixed to `decimals`.
QString bandText(const QString& symbol, double amount, int decimals);

// The rows of the printed statement (keys date, bill_no, particulars, debit, credit, balance).
QList<QVariantMap> printRows(const QList<PartyStatementRow>& rows, const QString& symbol, int decimals,
                             bool supplier);
// "<TYPE> STATEMENT OF ACCOUNT".
QString printTitle(const QString& partyType);

} // namespace outstanding
