// Number texts. QString::number writes the double's exact binary value rounded, so a tie that only
// the decimal text shows (1.005, stored just below it) rounds down; money goes through money.h.
#include "domain/number_text.h"

#include <QLocale>

#include <cmath>

namespace numtext {

QString real(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN")
                                 : (value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    if (value == 0.0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    QString s = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')))
        s += QStringLiteral(".0");
    return s;
}

QString fixed(double value, int decimals) {
    QString s = QString::number(value, 'f', decimals);
    // A value that rounds to zero shows no sign.
    if (s.startsWith(QLatin1Char('-')) && s.toDouble() == 0.0)
        s.remove(0, 1);
    return s;
}

double round(double value, int decimals) {
    return fixed(value, decimals).toDouble();
}

QString percent(double rate) {
    QString text = fixed(rate, 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text + QLatin1Char('%');
}

} // namespace numtext
