// The party statement: one pass for the running balance, a second for the first-in-first-out
// settlement of the charges, then the ageing of what each charge still has open.
#include "domain/outstanding_statement.h"

#include "domain/minor_units.h"
#include "domain/money.h"
#include "domain/number_text.h"
#include "domain/stored_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace outstanding {

using money::Money;

namespace {

// Ages are counted in fixed spans of this many milliseconds, so each whole day is exactly 24 hours
// of the span between the two date-times.
constexpr qint64 kMsPerDay = 86'400'000;

using stored::textOr;

// The line's move of the balance in the party's sense.
double partyMove(double amount, int sign, bool supplier) {
    // A customer's balance is debit-positive and a supplier's credit-positive: a debit line (sign
    // 1) of 500 moves a customer by +500 and a supplier by -500.
    return supplier ? -double(sign) * amount : double(sign) * amount;
}

// A customer shows "Dr" above zero and "Cr" below; a supplier the reverse. At zero a customer
// would read "Cr" and a supplier "Dr", which is why closingText passes 1 for zero.
QString sideMark(qint64 minor, bool supplier) {
    const bool own = minor > 0;
    return (own != supplier) ? QStringLiteral("Dr") : QStringLiteral("Cr");
}

} // namespace

// Numeric variants convert directly; anything else, such as a stored text " 12.5 ", is read as
// trimmed text, and a text that does not read gives 0.0 rather than a refusal.
double forceToDouble(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return 0.0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        break;
    }
    bool ok = false;
    const double parsed = value.toString().trimmed().toDouble(&ok);
    return ok ? parsed : 0.0;
}

LineAge ageOf(const QString& billDate, const QDateTime& now) {
    // The millisecond form is tried first and the plain ISO form second; a text neither reads
    // gives an unreadable age of 0 days.
    QDateTime when = QDateTime::fromString(billDate, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(billDate, Qt::ISODate);
    if (!when.isValid())
        return {};
    // Integer division truncates toward zero, as the whole days of the age do.
    return LineAge{.readable = true, .days = when.msecsTo(now) / kMsPerDay};
}

void addToBand(AgingBucket& bucket, const LineAge& age, double amount) {
    // The bounds are inclusive at the top: 30 days goes to the first band, 31 and 60 to the
    // second, 90 to the third, and 91 or an unreadable date past 90. A future date's negative age
    // lands in the first band.
    if (!age.readable || age.days > 90)
        bucket.daysOver90 += amount;
    else if (age.days > 60)
        bucket.days61To90 += amount;
    else if (age.days > 30)
        bucket.days31To60 += amount;
    else
        bucket.days0To30 += amount;
}

PartyStatement buildStatement(const QList<StatementEntry>& entries, bool supplier, int decimals,
                              const QDateTime& now) {
    PartyStatement out;
    out.rows.reserve(entries.size());
    double running = 0.0;
    // In minor units, each line rounded: what lowered the balance, and what each charge has open.
    Money settling;
    QList<Money> open;
    QList<qsizetype> charges;
    for (const StatementEntry& e : entries) {
        const double amount = forceToDouble(e.amount);
        // A missing sign counts as a debit. Only 1 fills the debit cell and only -1 the credit
        // cell.
        const int sign = e.accountSign.isNull() || !e.accountSign.isValid() ? 1 : e.accountSign.toInt();
        PartyStatementRow row;
        if (sign == 1)
            row.dr = amount;
        else if (sign == -1)
            row.cr = amount;
        const double move = partyMove(amount, sign, supplier);
        // The running balance and the closing balance are summed from unrounded doubles; rounding
        // applies only to the settlement below.
        running += move;
        row.balance = running;
        row.billDate = textOr(e.billDate, QStringLiteral("N/A"));
        const QString voucher = textOr(e.voucherNumber, QString());
        // The bill number falls back to the voucher number, and to "N/A" when textOr gave the
        // voucher its null fallback.
        row.billNo = textOr(e.billNo, voucher.isNull() ? QStringLiteral("N/A") : voucher);
        row.voucherNumber = voucher.isNull() ? row.billNo : voucher;
        // The sign test is made after rounding: at 2 places a move of 0.004 rounds to zero and is
        // neither a charge nor a settlement.
        const Money roundedMove = Money::of(move, decimals);
        if (roundedMove > Money()) {
            open.append(roundedMove);
            // `open` and `charges` grow together, so charges[k] is the row index of the charge
            // whose remainder is open[k].
            charges.append(out.rows.size());
        } else if (roundedMove < Money()) {
            // Subtracting a negative move adds its size, so `settling` is the total that lowered
            // the balance.
            settling -= roundedMove;
        }
        out.rows.append(row);
    }
    out.closingBalance = running;

    // The oldest charges are settled first; the rows are already in date, header and line order.
    for (Money& left : open) {
        if (settling <= Money())
            break;
        const Money taken = std::min(settling, left);
        left -= taken;
        settling -= taken;
    }
    for (qsizetype c = 0; c < charges.size(); ++c)
        out.rows[charges.at(c)].openAmount = open.at(c).toDouble(decimals);
    for (qsizetype i : charges) {
        const PartyStatementRow& row = out.rows.at(i);
        // Only charges with something left are aged; a "N/A" date does not parse and ages past 90
        // days.
        if (row.openAmount > 0.0)
            addToBand(out.aging, ageOf(row.billDate, now), row.openAmount);
    }
    return out;
}

namespace {

// An amount open in the party's sense, in minor units, with the date it is aged by.
struct OpenItem {
    QString date;
    Money amount;
};

// The charges (items above zero) less every credit, the oldest charges settled first, each rest
// aged by its date. A date that does not read counts as the oldest, as it ages past 90 days.
AgingBucket ageItems(const QList<OpenItem>& items, int decimals, const QDateTime& now) {
    struct Charge {
        LineAge age;
        Money open;
    };
    QList<Charge> charges;
    Money credits;
    // A zero item adds nothing to the credits; a negative one adds its size.
    for (const OpenItem& item : items) {
        if (item.amount > Money())
            charges.append({ageOf(item.date, now), item.amount});
        else
            credits -= item.amount;
    }
    // Sorted oldest first; an unreadable date sorts as the greatest age, and equal ages keep their
    // input order.
    std::stable_sort(charges.begin(), charges.end(), [](const Charge& a, const Charge& b) {
        const qint64 ageA = a.age.readable ? a.age.days : std::numeric_limits<qint64>::max();
        const qint64 ageB = b.age.readable ? b.age.days : std::numeric_limits<qint64>::max();
        return ageA > ageB;
    });
    AgingBucket bucket;
    for (Charge& charge : charges) {
        const Money taken = std::min(credits, charge.open);
        charge.open -= taken;
        credits -= taken;
        if (charge.open > Money())
            addToBand(bucket, charge.age, charge.open.toDouble(decimals));
    }
    return bucket;
}

} // namespace

PartyStatement buildStatement(const QList<StatementEntry>& entries, const QList<OpenBillEntry>& openBills,
                              bool supplier, int decimals, const QDateTime& now) {
    PartyStatement out = buildStatement(entries, supplier, decimals, now);
    // The register's balances are debit-positive, so a supplier's bill netting to -300 becomes 300
    // open in the supplier's sense.
    const int sense = supplier ? -1 : 1;
    QList<OpenItem> items;
    Money itemised;
    for (const OpenBillEntry& bill : openBills) {
        const Money open = Money::of(sense * forceToDouble(bill.balance), decimals);
        items.append({textOr(bill.billDate, QString()), open});
        itemised += open;
    }
    QString firstDate;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i == 0)
            firstDate = out.rows.at(0).billDate;
        if (entries.at(i).filed)
            continue;
        const PartyStatementRow& row = out.rows.at(i);
        const Money move = Money::of(sense * (row.dr - row.cr), decimals);
        items.append({row.billDate, move});
        itemised += move;
    }
    // Example: a closing 1000 with 700 in open bills and 100 in unfiled lines leaves 200 aged by
    // the first line's date.
    const Money unitemised = Money::of(out.closingBalance, decimals) - itemised;
    if (unitemised != Money())
        items.append({firstDate, unitemised});
    out.aging = ageItems(items, decimals, now);
    return out;
}

// The side is read from the minor units the figure shows, so a figure and its mark always agree.
QString lineBalanceText(const QString& symbol, double balance, int decimals, bool supplier) {
    // At 2 places a balance of 0.004 has minor 0 and shows the zero figure and a trailing blank
    // with no mark.
    const qint64 minor = money::toMinor(balance, decimals);
    const QString base = money::magnitude(balance, {symbol, decimals}) + QStringLiteral(" ");
    return minor == 0 ? base : base + sideMark(minor, supplier);
}

QString closingText(const QString& symbol, double balance, int decimals, bool supplier) {
    const qint64 minor = money::toMinor(balance, decimals);
    const QString base = money::magnitude(balance, {symbol, decimals}) + QStringLiteral(" ");
    // Zero carries the party's own side.
    return base + sideMark(minor == 0 ? 1 : minor, supplier);
}

QString amountCell(double amount, int decimals, const QString& prefix) {
    // The test uses rounded minor units, so 0.004 at 2 places shows "-" rather than a zero figure.
    if (money::toMinor(amount, decimals) == 0)
        return QStringLiteral("-");
    return money::text(amount, {prefix, decimals});
}

QString bandText(const QString& symbol, double amount, int decimals) {
    return money::text(amount, {symbol, decimals});
}

QList<QVariantMap> printRows(const QList<PartyStatementRow>& rows, const QString& symbol, int decimals,
                             bool supplier) {
    QList<QVariantMap> out;
    out.reserve(rows.size());
    for (const PartyStatementRow& r : rows) {
        // Any row without a debit that rounds above zero, a credit line included, gets the credit
        // particulars.
        const bool debit = money::toMinor(r.dr, decimals) > 0;
        QString particulars;
        if (debit)
            particulars = supplier ? QStringLiteral("Settlement Clearance / Dr")
                                   : QStringLiteral("Outward Sales Checkout / Dr");
        else
            particulars = supplier ? QStringLiteral("Inward Inventory Invoice / Cr")
                                   : QStringLiteral("Receipt Settlement / Cr");
        out.append(QVariantMap{
            {QStringLiteral("date"), r.billDate.isEmpty() ? QStringLiteral("N/A") : r.billDate},
            {QStringLiteral("bill_no"), r.billNo.isEmpty() ? QStringLiteral("N/A") : r.billNo},
            {QStringLiteral("particulars"), particulars},
            {QStringLiteral("debit"), amountCell(r.dr, decimals, symbol)},
            {QStringLiteral("credit"), amountCell(r.cr, decimals, symbol)},
            {QStringLiteral("balance"), lineBalanceText(symbol, r.balance, decimals, supplier)},
        });
    }
    return out;
}

QString printTitle(const QString& partyType) {
    // "customer" gives "CUSTOMER STATEMENT OF ACCOUNT".
    return partyType.toUpper() + QStringLiteral(" STATEMENT OF ACCOUNT");
}

} // namespace outstanding
