// Settlement arithmetic. Money is compared in whole minor units, so a split of 0.30 into 0.10 and
// 0.20 comes to exactly zero whatever the doubles make of it.
#include "domain/settlement_rules.h"

#include "domain/minor_units.h"
#include "domain/money.h"

namespace settlement {

// Clamps the company's decimals, so 8 works as 6 and -1 as 0; every helper below goes through this
// before scaling.
int usableDecimals(int decimals) {
    return qBound(0, decimals, 6);
}

namespace {

// Rounds a stored double to whole minor units at the clamped places, so it compares exactly with
// typed or pooled minor amounts.
qint64 minorOf(double amount, int decimals) {
    return money::Money::of(amount, usableDecimals(decimals)).minor();
}

} // namespace

// Text that money::readMoney cannot read yields no value and falls back to a default Money.
qint64 typedMinor(const QString& text, int decimals) {
    return money::readMoney(text, usableDecimals(decimals)).value.value_or(money::Money()).minor();
}

QString minorText(qint64 minor, int decimals) {
    const int places = usableDecimals(decimals);
    return money::figure(money::fromMinor(minor, places), places);
}

// At 2 decimals the scale is 100, so half a minor unit is 0.005.
double halfMinorUnit(int decimals) {
    return 0.5 / double(money::scaleOf(usableDecimals(decimals)));
}

// At 2 decimals the pattern is "[0-9]*(\.[0-9]{0,2})?", which allows a bare trailing point while
// typing; at 0 decimals no point is accepted at all.
QString typedAmountPattern(int decimals) {
    const int places = usableDecimals(decimals);
    if (places == 0)
        return QStringLiteral("[0-9]*");
    return QStringLiteral("[0-9]*(\\.[0-9]{0,%1})?").arg(places);
}

// Each allocation adds with its side, so the party's own side (-1) uses the amount up: 10000 with
// 6000 and 4000 both on -1 leaves 0, and an extra row on +1 gives back to the pool.
qint64 remainingPool(qint64 amountMinor, const QList<Allocation>& allocations) {
    qint64 pool = amountMinor;
    for (const Allocation& a : allocations)
        pool += a.minor * a.side;
    return pool;
}

QString splitShortfallText(qint64 poolMinor, int decimals, const QString& symbol) {
    if (poolMinor == 0)
        return QString();
    const int places = usableDecimals(decimals);
    // The magnitude is printed without sign; the pool's sign alone picks the wording below.
    const QString amount = money::magnitude(money::fromMinor(poolMinor, places), {symbol, places});
    return poolMinor > 0
               ? QStringLiteral("%1 remains to allocate before saving.").arg(amount)
               : QStringLiteral("%1 is allocated beyond the amount; reduce the split before saving.")
                     .arg(amount);
}

// The outstanding amount is rounded to minor units, then capped by the pool: a pool of 5000
// against an outstanding 80.00 at 2 decimals gives min(8000, 5000) = 5000.
std::optional<qint64> fullAllocation(qint64 poolMinor, double outstanding, int decimals) {
    if (poolMinor <= 0)
        return std::nullopt;
    return std::min(minorOf(outstanding, decimals), poolMinor);
}

bool exceedsOutstanding(const QString& typed, double outstanding, int decimals) {
    return exceedsOutstanding(typedMinor(typed, decimals), outstanding, decimals);
}

// The comparison is strict, so an allocation equal to the rounded outstanding amount is allowed.
bool exceedsOutstanding(qint64 allocatedMinor, double outstanding, int decimals) {
    return allocatedMinor > minorOf(outstanding, decimals);
}

QString billKey(const QString& reference) {
    return reference.trimmed().toCaseFolded();
}

// An exact match wins outright; otherwise the loop keeps the smallest matching bill in QString
// order, the null start taking the first candidate: "inv/1" against "Inv/1" and "INV/1" names
// "INV/1", since "N" sorts before "n".
QString namedBill(const QString& reference, const QStringList& billNumbers) {
    const QString typed = reference.trimmed();
    if (typed.isEmpty())
        return {};
    if (billNumbers.contains(typed))
        return typed;
    const QString key = billKey(typed);
    QString named;
    for (const QString& billNo : billNumbers)
        if (billKey(billNo) == key && (named.isNull() || billNo < named))
            named = billNo;
    return named;
}

// A balance of 0 or more clears on -1 for a receipt and +1 for a payment; a negative balance flips
// both.
int fetchedSide(Kind kind, double balance) {
    const int clearing = balance >= 0 ? -1 : +1;
    return kind == Kind::Receipt ? clearing : -clearing;
}

int manualSide(Kind) {
    return -1;
}

// A receipt stores its side as it is and a payment stores it negated, so side -1 reads "Cr" on a
// receipt and "Dr" on a payment.
int knockOffSign(Kind kind, int side) {
    return kind == Kind::Receipt ? side : -side;
}

QString sideText(Kind kind, int side) {
    return knockOffSign(kind, side) > 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
}

} // namespace settlement
