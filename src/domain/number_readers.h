// The strict readers of numbers typed by the operator: every screen reads its amounts and counts
// through these, so that one rule decides what counts as a number.
#pragma once

#include <QString>

#include <optional>

namespace numread {

// Why a text did not read.
enum class Refusal {
    None,
    // Not a plain number: words, grouping commas, "nan", "inf", or a numeral a double cannot hold.
    NotANumber,
    // A number, but at or beyond kLargestMagnitude in size.
    TooLarge,
};

// Amounts are kept as doubles; below 10^13 a double still holds every minor unit of a value
// typed with two decimals, so nothing is stored other than what was typed.
inline constexpr double kLargestMagnitude = 1e13;
inline const QString kTooLargeText = QStringLiteral("Amount is too large.");

template <class T> struct Reading {
    std::optional<T> value;
    Refusal refusal = Refusal::None;

    explicit operator bool() const { return value.has_value(); }
    // The refusal in the operator's words; `notANumber` is the screen's own line for that case.
    QString message(const QString& notANumber) const {
        switch (refusal) {
        case Refusal::None:
            return QString();
        case Refusal::TooLarge:
            return kTooLargeText;
        case Refusal::NotANumber:
            break;
        }
        return notANumber;
    }
};

// A decimal as typed: optional sign, ASCII digits with an optional point and exponent, blanks
// around it ignored.
Reading<double> readDecimal(const QString& text);

// A signed whole number: optional sign and ASCII digits only, blanks around it ignored.
Reading<qint64> readWholeNumber(const QString& text);

// What a field shows under a text that is not blank and does not read: a field never takes its
// fallback for a typo, only for what was left blank.
inline const QString kEnterNumberText = QStringLiteral("Enter a number.");
inline const QString kEnterWholeNumberText = QStringLiteral("Enter a whole number.");

// True when nothing but blanks was typed.
bool isBlank(const QString& text);
// The message under an amount, rate or percent field: empty text when the field is blank or reads,
// "Enter a number." when it does not read, "Amount is too large." past what the books keep.
QString decimalFieldError(const QString& text);
// The same for a quantity or a stock, with "Enter a whole number.".
QString wholeFieldError(const QString& text);

} // namespace numread
