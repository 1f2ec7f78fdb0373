// The strict number readers.
#include "domain/number_readers.h"

#include <QRegularExpression>

#include <cmath>

namespace numread {

namespace {

// [0-9] rather than \d: the latter also takes other scripts' digits, which toDouble refuses.
const QRegularExpression& decimalPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    return pattern;
}

const QRegularExpression& wholePattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?[0-9]+$)"));
    return pattern;
}

template <class T> Reading<T> refused(Refusal why) {
    Reading<T> r;
    r.refusal = why;
    return r;
}

} // namespace

Reading<double> readDecimal(const QString& text) {
    // The pattern alone keeps out "nan", "inf" and "infinity", which toDouble would take.
    const QString trimmed = text.trimmed();
    if (!decimalPattern().match(trimmed).hasMatch())
        return refused<double>(Refusal::NotANumber);
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // "1e999" is a numeral no double holds: it is no number rather than a huge one.
    if (!ok || !std::isfinite(value))
        return refused<double>(Refusal::NotANumber);
    if (std::abs(value) >= kLargestMagnitude)
        return refused<double>(Refusal::TooLarge);
    return {value, Refusal::None};
}

Reading<qint64> readWholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!wholePattern().match(trimmed).hasMatch())
        return refused<qint64>(Refusal::NotANumber);
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    // Digits alone that do not fit 64 bits are a number, only far too large a one.
    if (!ok || value >= qint64(kLargestMagnitude) || value <= -qint64(kLargestMagnitude))
        return refused<qint64>(Refusal::TooLarge);
    return {value, Refusal::None};
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

QString decimalFieldError(const QString& text) {
    return isBlank(text) ? QString() : readDecimal(text).message(kEnterNumberText);
}

QString wholeFieldError(const QString& text) {
    return isBlank(text) ? QString() : readWholeNumber(text).message(kEnterWholeNumberText);
}

} // namespace numread
