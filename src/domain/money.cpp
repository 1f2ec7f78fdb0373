// Money rounding and texts. Amounts are doubles; rounding works on the scaled value with a
// tolerance of a few binary steps, so a tie that the decimal text shows (33.575) rounds away from
// zero even where the nearest double lies just below it.
#include "domain/money.h"

#include "domain/minor_units.h"

#include "domain/number_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace money {

int placesOf(const QVariant& decimalPlaces) {
    if (!decimalPlaces.isValid() || decimalPlaces.isNull())
        return kDefaultPlaces;
    bool ok = false;
    const int places = decimalPlaces.toInt(&ok);
    if (!ok || places < 0 || places > 6)
        return kDefaultPlaces;
    return places;
}

int placesOf(const std::optional<QVariantMap>& profile) {
    return profile ? placesOf(profile->value(QStringLiteral("decimal_places"))) : kDefaultPlaces;
}

qint64 scaleOf(int places) {
    qint64 scale = 1;
    for (int i = 0; i < std::clamp(places, 0, 6); ++i)
        scale *= 10;
    return scale;
}

qint64 largestMinor(int places) {
    const int p = std::clamp(places, 0, 6);
    return (p <= 2 ? qint64(10'000'000'000'000) * scaleOf(p) : qint64(1'000'000'000'000'000)) - 1;
}

namespace {

// How far the scaled value may sit from a tie or a whole unit and still count as on it: a few
// binary steps at its size, at least a millionth and at most a thousandth of a minor unit (near
// 10^15 minor units one binary step is already an eighth of a unit).
double toleranceAt(double scaled) {
    const double a = std::fabs(scaled);
    return std::clamp(8.0 * (std::nextafter(a, INFINITY) - a), 1e-6, 1e-3);
}

} // namespace

namespace {

// The significant digits a double carries through a decimal text and back: every decimal of at
// most this many digits is the one text its nearest double reads as.
constexpr int kTextDigits = 15;

// |value| in minor units as its decimal text of kTextDigits significant digits reads, a tie and
// above going up: the digits themselves, as readMoney reads a typed text.
qint64 minorOfText(double magnitude, int places) {
    char text[40];
    const auto written = std::to_chars(std::begin(text), std::end(text), magnitude,
                                       std::chars_format::scientific, kTextDigits - 1);
    // "d.dddddddddddddde+XX": the digits, and where the point stands among them.
    char digits[kTextDigits];
    digits[0] = text[0];
    std::copy(text + 2, text + 1 + kTextDigits, digits + 1);
    int exponent = 0;
    const char* e = std::find(text, written.ptr, 'e');
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exponent);
    const int kept = exponent + 1 + std::clamp(places, 0, 6); // digits above the minor unit
    qint64 minor = 0;
    for (int i = 0; i < kept; ++i)
        minor = minor * 10 + (i < kTextDigits ? digits[i] - '0' : 0);
    if (kept >= 0 && kept < kTextDigits && digits[kept] >= '5')
        ++minor;
    return minor;
}

// True when |value| is the double nearest the tie `below` + one half minor unit.
bool isTieAbove(double magnitude, qint64 below, int places) {
    char text[40];
    auto end = std::to_chars(std::begin(text), std::end(text), below).ptr;
    *end++ = '5';
    *end++ = 'e';
    *end++ = '-';
    end = std::to_chars(end, std::end(text), std::clamp(places, 0, 6) + 1).ptr;
    double tie = 0.0;
    std::from_chars(text, end, tie);
    return tie == magnitude;
}

} // namespace

// The double is read as the decimal text it stands for: that of its first 15 significant digits,
// which is the text itself for any text of up to 15 digits (as an amount typed within the bound
// is) and rounds away the binary residue of a computed figure; and the double nearest a tie is
// the tie, whose text may need more digits than that far up the bound. Far from a tie the scaled
// value decides alone: a fraction at least a small margin off the half cannot cross it in the
// text.
qint64 toMinor(double value, int places) {
    if (!std::isfinite(value))
        return 0;
    const double scaled = value * double(scaleOf(places));
    // Beyond what a count of minor units holds: no amount the program accepts comes near it.
    if (std::fabs(scaled) >= 9.0e18)
        return scaled < 0 ? -qint64(9'000'000'000'000'000'000) : qint64(9'000'000'000'000'000'000);
    const double magnitude = std::fabs(scaled);
    const double whole = std::trunc(magnitude);
    const double fraction = magnitude - whole;
    const double margin = 1e-13 * magnitude + 1e-9;
    qint64 minor = 0;
    if (std::fabs(fraction - 0.5) > margin) {
        minor = qint64(whole) + (fraction > 0.5 ? 1 : 0);
    } else {
        const double unscaled = std::fabs(value);
        minor = minorOfText(unscaled, places);
        // A tie of more digits than the text keeps (scaled values from 10^14 on): the text may
        // have rounded it down.
        if (magnitude >= 1e14 && isTieAbove(unscaled, minor, places))
            ++minor;
    }
    return value < 0 ? -minor : minor;
}

Money Money::of(double value, int places) {
    return Money(toMinor(value, places));
}

double Money::toDouble(int places) const {
    return fromMinor(m_minor, places);
}

bool Money::fits(int places) const {
    const qint64 largest = largestMinor(places);
    return m_minor <= largest && m_minor >= -largest;
}

TypedMoney readMoney(const QString& typed, int places) {
    static const QRegularExpression plain(
        QStringLiteral("^[+-]?(?:([0-9]+)\\.?([0-9]*)|\\.([0-9]+))(?:[eE]([+-]?[0-9]+))?$"));
    const QString text = typed.trimmed();
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch())
        return {std::nullopt, TypedMoney::Refusal::NotANumber};
    const QString whole = m.captured(1);
    const QString fraction = whole.isEmpty() ? m.captured(3) : m.captured(2);
    bool ok = true;
    const QString exponentText = m.captured(4);
    // An exponent past a few hundred places leaves only zero or something far too large.
    const qint64 exponent =
        exponentText.isEmpty() ? 0 : std::clamp(exponentText.toLongLong(&ok), -400LL, 400LL);
    if (!ok)
        return {std::nullopt, TypedMoney::Refusal::NotANumber};
    // The digits as one run, with how many of them stand above the minor unit.
    QString digits = whole + fraction;
    qint64 kept = qint64(whole.size()) + exponent + std::clamp(places, 0, 6);
    while (digits.startsWith(QLatin1Char('0')) && kept > 0) {
        digits.remove(0, 1);
        --kept;
    }
    if (digits.isEmpty())
        return {Money(), TypedMoney::Refusal::None};
    const QString above = kept > 0 ? digits.left(kept).leftJustified(kept, QLatin1Char('0')) : QString();
    if (above.size() > 18)
        return {std::nullopt, TypedMoney::Refusal::TooLarge};
    qint64 minor = above.isEmpty() ? 0 : above.toLongLong();
    // The tie and above go away from zero: only the first digit below the unit decides.
    const qint64 next = kept;
    if (next >= 0 && next < digits.size() && digits.at(next) >= QLatin1Char('5'))
        ++minor;
    const Money amount = Money::ofMinor(text.startsWith(QLatin1Char('-')) ? -minor : minor);
    if (!amount.fits(places))
        return {std::nullopt, TypedMoney::Refusal::TooLarge};
    return {amount, TypedMoney::Refusal::None};
}

double fromMinor(qint64 minor, int places) {
    // The division (not a multiplication by 0.01) gives the double nearest the decimal text.
    return double(minor) / double(scaleOf(places));
}

double round(double value, int places) {
    if (!std::isfinite(value))
        return value;
    return fromMinor(toMinor(value, places), places);
}

bool isWhole(double value, int places) {
    if (!std::isfinite(value))
        return false;
    const double scaled = value * double(scaleOf(places));
    return std::fabs(scaled - std::round(scaled)) <= toleranceAt(scaled);
}

bool fitsPlaces(const QString& typed, int places) {
    static const QRegularExpression plain(
        QStringLiteral("^\\s*[+-]?([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?\\s*$"));
    const QRegularExpressionMatch m = plain.match(typed);
    if (!m.hasMatch())
        return false;
    bool ok = true;
    const qint64 exponent = m.captured(3).isEmpty() ? 0 : m.captured(3).toLongLong(&ok);
    if (!ok)
        return false;
    // The digits as one run with the point's position in it; trailing zeros stand for nothing.
    QString digits = m.captured(1) + m.captured(2);
    const qint64 point = qint64(m.captured(1).size()) + exponent;
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return qint64(digits.size()) - point <= qint64(places);
}

QString tooManyPlacesText(int places) {
    if (places <= 0)
        return QStringLiteral("Enter the amount in whole units.");
    return QStringLiteral("Enter at most %1 decimal places.").arg(places);
}

namespace {

// `prefix` and then the figure of `amount`, made as one text.
QString figureAfter(const QString& prefix, double amount, int places) {
    if (!std::isfinite(amount))
        return prefix + (std::isnan(amount)
                             ? QStringLiteral("NaN")
                             : (amount > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity")));
    const int p = std::clamp(places, 0, 6);
    if (std::fabs(amount) * double(scaleOf(p)) >= 9.0e18) // an old book's absurd figure still shows
        return prefix + QString::number(amount, 'f', p);
    const qint64 minor = toMinor(amount, p);
    // Written from the right into one buffer: the places (with their leading zeros), the point,
    // the whole units and the sign. Lists of thousands of rows make a figure for each cell.
    char16_t digits[32];
    char16_t* const end = digits + 32;
    char16_t* at = end;
    quint64 mag = minor < 0 ? quint64(-minor) : quint64(minor);
    for (int i = 0; i < p; ++i, mag /= 10)
        *--at = char16_t(u'0' + mag % 10);
    if (p > 0)
        *--at = u'.';
    do
        *--at = char16_t(u'0' + mag % 10);
    while (mag /= 10);
    if (minor < 0)
        *--at = u'-';
    QString text;
    text.reserve(prefix.size() + (end - at));
    text += prefix;
    text.append(reinterpret_cast<const QChar*>(at), end - at);
    return text;
}

} // namespace

QString figure(double amount, int places) {
    return figureAfter(QString(), amount, places);
}

QString text(double amount, const Format& format) {
    return figureAfter(format.symbol, amount, format.places);
}

QString magnitude(double amount, const Format& format) {
    return figureAfter(format.symbol, std::fabs(amount), format.places);
}

QString drCr(double amount, const Format& format) {
    const bool credit = toMinor(amount, format.places) < 0;
    return magnitude(amount, format) + (credit ? QStringLiteral(" Cr.") : QStringLiteral(" Dr."));
}

QString bracketed(double amount, const Format& format) {
    return QLatin1Char('(') + magnitude(amount, format) + QLatin1Char(')');
}

QString real(double amount, int places) {
    const int p = std::clamp(places, 0, 6);
    if (!std::isfinite(amount) || std::fabs(amount) * double(scaleOf(p)) >= 9.0e18)
        return numtext::real(amount);
    // The sum with zero keeps a negative amount that rounds to nothing from reading "-0.0".
    return numtext::real(round(amount, p) + 0.0);
}

QString real(double amount, const Format& format) {
    return format.fixedPlaces ? figure(amount, format.places) : real(amount, format.places);
}

QString zeroText(int places) {
    return figure(0.0, places);
}

} // namespace money
