// Settlement arithmetic. Money is compared in whole minor units, so a split of 0.30 into 0.10 and
// 0.20 comes to exactly zero whatever the doubles make of it.
#include "domain/settlement_rules.h"

#include "domain/money.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"

#include <cmath>

namespace settlement {

int usableDecimals(int decimals) {
    return qBound(0, decimals, 6);
}

qint64 minorScale(int decimals) {
    qint64 scale = 1;
    for (int i = 0; i < usableDecimals(decimals); ++i)
        scale *= 10;
    return scale;
}

qint64 toMinor(double value, int decimals) {
    if (!std::isfinite(value))
        return 0;
    // Rounded on the decimal text first, as every amount is shown, so 1.005 is 101 paise as it reads.
    return std::llround(numtext::round(value, usableDecimals(decimals)) * double(minorScale(decimals)));
}

qint64 typedMinor(const QString& text, int decimals) {
    return toMinor(numread::readDecimal(text).value.value_or(0.0), decimals);
}

QString minorText(qint64 minor, int decimals) {
    const int places = usableDecimals(decimals);
    return money::figure(money::fromMinor(minor, places), places);
}

double halfMinorUnit(int decimals) {
    return 0.5 / double(minorScale(decimals));
}

QString typedAmountPattern(int decimals) {
    const int places = usableDecimals(decimals);
    if (places == 0)
        return QStringLiteral("[0-9]*");
    return QStringLiteral("[0-9]*(\\.[0-9]{0,%1})?").arg(places);
}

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
    const QString amount = money::magnitude(money::fromMinor(poolMinor, places), {symbol, places});
    return poolMinor > 0
               ? QStringLiteral("%1 remains to allocate before saving.").arg(amount)
               : QStringLiteral("%1 is allocated beyond the amount; reduce the split before saving.")
                     .arg(amount);
}

std::optional<qint64> fullAllocation(qint64 poolMinor, double outstanding, int decimals) {
    if (poolMinor <= 0)
        return std::nullopt;
    return std::min(toMinor(outstanding, decimals), poolMinor);
}

bool exceedsOutstanding(const QString& typed, double outstanding, int decimals) {
    return typedMinor(typed, decimals) > toMinor(outstanding, decimals);
}

int fetchedSide(Kind kind, double balance) {
    const int clearing = balance >= 0 ? -1 : +1;
    return kind == Kind::Receipt ? clearing : -clearing;
}

int manualSide(Kind kind) {
    return kind == Kind::Receipt ? -1 : +1;
}

int knockOffSign(Kind kind, int side) {
    return kind == Kind::Receipt ? side : -side;
}

QString sideText(Kind kind, int side) {
    return knockOffSign(kind, side) > 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
}

} // namespace settlement
