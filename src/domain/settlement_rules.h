// The arithmetic of receipts and payments, in whole minor units of the company's currency: what an
// amount or an allocation typed on the settlement screens comes to, the pool that is left to
// allocate, the outstanding check of a bill, and the side a fetched bill starts on.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace settlement {

enum class Kind { Receipt, Payment };

// The decimals the arithmetic works in: the company's, kept within 0..6.
int usableDecimals(int decimals);
// The typed text in minor units, read from its digits by money::readMoney; 0 when it does not read
// as a number or is beyond what the books keep.
qint64 typedMinor(const QString& text, int decimals);
// Minor units as text with the company's decimals ("1234" at 2 -> "12.34").
QString minorText(qint64 minor, int decimals);
// Half a minor unit: a bill whose rows net to less is settled.
double halfMinorUnit(int decimals);
// What an amount or allocation field accepts while it is typed: digits with at most `decimals`
// digits after one point; no sign, no exponent.
QString typedAmountPattern(int decimals);

// One row's allocation and its side: +1 or -1, -1 being the side of the party's own line, which
// uses up the amount.
struct Allocation {
    qint64 minor = 0;
    int side = -1;
};
// The amount plus every allocation times its side: zero when the split accounts for the amount.
qint64 remainingPool(qint64 amountMinor, const QList<Allocation>& allocations);
// What a split that does not come to the amount still lacks, as the screen says it beside its
// disabled SAVE: "₹100.00 remains to allocate before saving." for a pool above zero, "₹50.00 is
// allocated beyond the amount; reduce the split before saving." below it, empty text at zero.
QString splitShortfallText(qint64 poolMinor, int decimals, const QString& symbol);

// The allocation that "Allocate Full Amount" writes: the smaller of the outstanding amount and the
// pool, or nothing when the pool is zero or below.
std::optional<qint64> fullAllocation(qint64 poolMinor, double outstanding, int decimals);
// Whether the typed allocation is above the bill's outstanding amount (an equal one passes).
bool exceedsOutstanding(const QString& typed, double outstanding, int decimals);
// The same for allocations already counted in minor units.
bool exceedsOutstanding(qint64 allocatedMinor, double outstanding, int decimals);

// The key a bill reference is matched on: a reference names the party's bill of the same number
// ignoring case and surrounding blanks ("inv/26-27/0002 " is INV/26-27/0002).
QString billKey(const QString& reference);
// The bill of `billNumbers` a reference typed by hand names: the one of exactly its trimmed text,
// else the first in text order of those it matches by billKey; empty text when none matches.
QString namedBill(const QString& reference, const QStringList& billNumbers);

// The side value a fetched bill starts on, from its signed balance: the side that clears it.
int fetchedSide(Kind kind, double balance);
// The side value of a row added by hand: the side that uses up the amount, an advance's ("Cr" on a
// receipt, "Dr" on a payment).
int manualSide(Kind kind);
// The side stored on a knock-off row: the side shown in the TYPE column ("Dr" +1, "Cr" -1).
int knockOffSign(Kind kind, int side);
// The TYPE column's text of a side value.
QString sideText(Kind kind, int side);

} // namespace settlement
