// Money as the books keep it: a whole count of minor units at the company's decimal places in
// 64 bits, made from a figure or a typed text by one rounding rule, and the bound within which
// every count is exact in the REAL columns that hold it.
#pragma once

#include "domain/money.h"

#include <QString>

#include <compare>
#include <optional>

namespace money {

// The largest count of minor units an amount or a balance of the books may hold at `places`:
// 10^(13 + places) - 1, so no more than the 9,999,999,999,999 whole units an amount field takes,
// and never more than 10^15 - 1, below which a REAL column holds every count exactly (a double
// carries 53 bits, 2^53 being about 9.007 x 10^15; the bound leaves each count several binary
// steps from its neighbours' halves, so reading one back never lands on the next).
//   places 0: 9,999,999,999,999        places 4: 99,999,999,999.9999
//   places 1: 9,999,999,999,999.9      places 5: 9,999,999,999.99999
//   places 2: 9,999,999,999,999.99     places 6: 999,999,999.999999
//   places 3: 999,999,999,999.999
qint64 largestMinor(int places);

// An amount of money: a whole count of minor units at the company's places, in 64 bits. It is
// made from a double or a typed text by one rule (ties away from zero as the decimal text reads)
// and written back to a REAL column as the double nearest the decimal it stands for.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money ofMinor(qint64 minor) { return Money(minor); }
    // The double in minor units (toMinor's rule below); a value beyond what a count holds comes
    // out beyond largestMinor, so the books refuse it rather than keep a clamped figure.
    static Money of(double value, int places);

    constexpr qint64 minor() const { return m_minor; }
    double toDouble(int places) const;
    // Within largestMinor(places) either side of zero.
    bool fits(int places) const;

    constexpr bool isZero() const { return m_minor == 0; }
    constexpr Money operator-() const { return Money(-m_minor); }
    constexpr Money operator+(Money o) const { return Money(m_minor + o.m_minor); }
    constexpr Money operator-(Money o) const { return Money(m_minor - o.m_minor); }
    constexpr Money operator*(int sign) const { return Money(m_minor * sign); }
    constexpr Money& operator+=(Money o) {
        m_minor += o.m_minor;
        return *this;
    }
    constexpr Money& operator-=(Money o) {
        m_minor -= o.m_minor;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 minor) : m_minor(minor) {}
    qint64 m_minor = 0;
};

// How a typed amount read.
struct TypedMoney {
    enum class Refusal { None, NotANumber, TooLarge };
    std::optional<Money> value;
    Refusal refusal = Refusal::None;
    explicit operator bool() const { return value.has_value(); }
};
// A typed amount read exactly from its digits (no double in between), rounded to `places` with a
// tie away from zero: "1.0005" at 3 places is 1.001, "-1.005" at 2 is -1.01. Takes what the
// decimal reader takes (sign, digits, one point, exponent, blanks around); refuses an amount
// beyond largestMinor.
TypedMoney readMoney(const QString& typed, int places);

} // namespace money
