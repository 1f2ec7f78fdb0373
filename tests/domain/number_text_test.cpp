// Number texts: the real-number form and rounding half away from zero.
#include "domain/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RealCase {
    double value;
    const char* text;
};

// real() writes the shortest text that reads back to the same double and appends ".0" to whole
// values; 0.1 + 0.2 needs all seventeen digits because any shorter text reads back as a different
// double.
TEST(NumberTextTest, RealFormIsShortestRoundTripWithPointZeroOnWholeValues) {
    const RealCase cases[] = {
        {20.0, "20.0"},
        {12.5, "12.5"},
        {-3.0, "-3.0"},
        {0.0, "0.0"},
        {9.0, "9.0"},
        {0.18, "0.18"},
        {100000.0, "100000.0"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1234.5678, "1234.5678"},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(numtext::real(c.value), QString::fromUtf8(c.text)) << c.value;
        // The form reads back as the very same number.
        EXPECT_EQ(numtext::real(c.value).toDouble(), c.value) << c.text;
    }
}

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

// Exact binary ties show the rule: 0.125 becomes 0.13 and 2.5 becomes 3 (round-half-to-even would
// give 0.12 and 2), and negatives mirror positives, -2.5 becoming -3. Values already at the given
// places, like 0.005 at three places, are written unchanged with trailing zeros kept.
TEST(NumberTextTest, FixedRoundsTiesAwayFromZero) {
    const FixedCase cases[] = {
        {2.345, 2, "2.35"},   {0.125, 2, "0.13"}, {-0.125, 2, "-0.13"},
        {-2.345, 2, "-2.35"}, {0.5, 0, "1"},      {2.5, 0, "3"},
        {-2.5, 0, "-3"},      {1.5, 0, "2"},      {1234.5678, 2, "1234.57"},
        {7.0, 2, "7.00"},     {0.0, 3, "0.000"},  {12.3456, 3, "12.346"},
        {0.005, 3, "0.005"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(numtext::fixed(c.value, c.decimals), QString::fromUtf8(c.text))
            << c.value << " to " << c.decimals;
}

// A negative value that rounds to zero loses its sign, so the screen never shows "-0.00"; only a
// value that rounds to a nonzero negative keeps the minus.
TEST(NumberTextTest, FixedShowsNoSignOnAValueThatRoundsToZero) {
    EXPECT_EQ(numtext::fixed(-0.004, 2), "0.00");
    EXPECT_EQ(numtext::fixed(-0.4, 0), "0");
    EXPECT_EQ(numtext::fixed(-0.005, 2), "-0.01"); // a tie goes away from zero, so the sign stays
}

// round() must agree with the text fixed() writes, and must return plain zero rather than negative
// zero; 99.999 at two places carries up to 100.
TEST(NumberTextTest, RoundYieldsTheNumberThatFixedWrites) {
    const FixedCase cases[] = {
        {2.345, 2, "2.35"}, {0.125, 2, "0.13"}, {-2.5, 0, "-3"}, {-0.004, 2, "0"}, {99.999, 2, "100"},
    };
    for (const FixedCase& c : cases) {
        const double rounded = numtext::round(c.value, c.decimals);
        EXPECT_DOUBLE_EQ(rounded, QString::fromUtf8(c.text).toDouble()) << c.value;
        EXPECT_FALSE(std::signbit(rounded) && rounded == 0.0) << "negative zero from " << c.value;
    }
}

} // namespace
