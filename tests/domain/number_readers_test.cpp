// The number readers over one table of typed texts: what reads, what it reads as, and why the
// rest is refused.
#include "domain/number_readers.h"

#include <gtest/gtest.h>

#include <optional>

using numread::Refusal;

namespace {

// One row of the table: a typed text and, for each of the two readers, the value it should yield
// (absent when refused) and the refusal it should report, which is kOk exactly when a value is
// expected.
struct Typed {
    const char* text;
    std::optional<double> decimal;
    Refusal decimalRefusal;
    std::optional<qint64> whole;
    Refusal wholeRefusal;
};

// Short aliases keep every table row on one line; `no` marks a reading that must carry no value.
constexpr Refusal kOk = Refusal::None;
constexpr Refusal kNaN = Refusal::NotANumber;
constexpr Refusal kBig = Refusal::TooLarge;
constexpr std::nullopt_t no = std::nullopt;

// The whole-number reader refuses any point or exponent as NotANumber even when the value is
// integral ("0.00", "2e3"), so "1e13" is TooLarge as a decimal but NotANumber as a whole number.
// The largest amount accepted is 9999999999999 (with .99 for decimals); one more digit is
// TooLarge. A numeral beyond the double range, such as "1e999", is NotANumber rather than
// TooLarge, like the nan and inf spellings.
const Typed kTable[] = {
    // Plain numbers, signs and blanks.
    {"1500", 1500.0, kOk, 1500, kOk},
    {"  1500 ", 1500.0, kOk, 1500, kOk},
    {"-200", -200.0, kOk, -200, kOk},
    {"+7", 7.0, kOk, 7, kOk},
    {"0", 0.0, kOk, 0, kOk},
    {"0.00", 0.0, kOk, no, kNaN},
    {"12.5", 12.5, kOk, no, kNaN},
    {"1.", 1.0, kOk, no, kNaN},
    {".25", 0.25, kOk, no, kNaN},
    {"-.5", -0.5, kOk, no, kNaN},
    {"2e3", 2000.0, kOk, no, kNaN},
    {"1.5E-2", 0.015, kOk, no, kNaN},
    // Words and forms a person might type that are not plain numbers.
    {"", no, kNaN, no, kNaN},
    {"   ", no, kNaN, no, kNaN},
    {"abc", no, kNaN, no, kNaN},
    {"12abc", no, kNaN, no, kNaN},
    {"1,500", no, kNaN, no, kNaN},
    {"1 500", no, kNaN, no, kNaN},
    {".", no, kNaN, no, kNaN},
    {"-", no, kNaN, no, kNaN},
    {"0x10", no, kNaN, no, kNaN},
    {"1e", no, kNaN, no, kNaN},
    {"--1", no, kNaN, no, kNaN},
    {"\xd9\xa1\xd9\xa2", no, kNaN, no, kNaN}, // Arabic-Indic digits one and two
    // The values a double has that are no amount, in any case and with any sign.
    {"nan", no, kNaN, no, kNaN},
    {"NaN", no, kNaN, no, kNaN},
    {"-nan", no, kNaN, no, kNaN},
    {"inf", no, kNaN, no, kNaN},
    {"+INF", no, kNaN, no, kNaN},
    {"-inf", no, kNaN, no, kNaN},
    {"infinity", no, kNaN, no, kNaN},
    {"Infinity", no, kNaN, no, kNaN},
    {"-INFINITY", no, kNaN, no, kNaN},
    // Numerals no double holds.
    {"1e999", no, kNaN, no, kNaN},
    {"-1e999", no, kNaN, no, kNaN},
    // At and around the largest amount kept.
    {"9999999999999.99", 9999999999999.99, kOk, no, kNaN},
    {"9999999999999", 9999999999999.0, kOk, 9999999999999, kOk},
    {"-9999999999999", -9999999999999.0, kOk, -9999999999999, kOk},
    {"10000000000000", no, kBig, no, kBig},
    {"-10000000000000", no, kBig, no, kBig},
    {"1e13", no, kBig, no, kNaN},
    {"12345678901234567890", no, kBig, no, kBig},
    {"-99999999999999999999999", no, kBig, no, kBig},
};

// Every row goes through both readers; SCOPED_TRACE puts the typed text in any failure message so
// a failing row can be found.
TEST(NumberReadersTest, EachTypedTextReadsOrIsRefusedForItsReason) {
    for (const Typed& t : kTable) {
        const QString text = QString::fromUtf8(t.text);
        SCOPED_TRACE(t.text);
        const numread::Reading<double> decimal = numread::readDecimal(text);
        EXPECT_EQ(decimal.refusal, t.decimalRefusal);
        // ASSERT ends the test at the first mismatch in presence, so the dereference below never
        // touches an absent value.
        ASSERT_EQ(decimal.value.has_value(), t.decimal.has_value());
        if (t.decimal) {
            EXPECT_DOUBLE_EQ(*decimal.value, *t.decimal);
        }
        // A Reading converts to true exactly when it holds a value, matching the presence checked
        // above.
        EXPECT_EQ(bool(decimal), t.decimal.has_value());

        const numread::Reading<qint64> whole = numread::readWholeNumber(text);
        EXPECT_EQ(whole.refusal, t.wholeRefusal);
        // Comparing the two optionals checks presence and the exact integer together; whole
        // numbers need no tolerance.
        EXPECT_EQ(whole.value, t.whole);
    }
}

// message(line) gives an empty string for an accepted reading, the caller's line for NotANumber
// (inf included), and its own fixed wording for TooLarge whatever line is passed.
TEST(NumberReadersTest, TheRefusalIsWordedForTheOperator) {
    const QString screenLine = QStringLiteral("Provide a valid decimal entry.");
    struct Case {
        const char* text;
        QString message;
    };
    const Case cases[] = {
        {"12", QString()},
        {"abc", screenLine},
        {"inf", screenLine},
        {"12345678901234567890", QStringLiteral("Amount is too large.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numread::readDecimal(QString::fromLatin1(c.text)).message(screenLine), c.message);
    }
}

// Unlike readDecimal, the field checks treat a blank or all-space text as no error, so the field
// can fall back to its default. The decimal check answers "Enter a number." for a typo; the whole
// check answers "Enter a whole number." for any non-integer, including "1e13" and "12.5". Only a
// plain numeral past the limit, like "10000000000000", draws the size message from both.
TEST(NumberReadersTest, AFieldRefusesATypoAndLetsABlankTakeItsFallback) {
    struct Case {
        const char* text;
        QString decimal; // under an amount, rate or percent
        QString whole;   // under a quantity or a stock
    };
    const QString number = QStringLiteral("Enter a number.");
    const QString count = QStringLiteral("Enter a whole number.");
    const QString large = QStringLiteral("Amount is too large.");
    const Case cases[] = {
        {"", QString(), QString()},     {"  ", QString(), QString()}, {"12", QString(), QString()},
        {" -3 ", QString(), QString()}, {"12.5", QString(), count},   {"12,5", number, count},
        {"nan", number, count},         {"inf", number, count},       {"abc", number, count},
        {"1.2.3", number, count},       {"1e13", large, count},       {"10000000000000", large, large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numread::decimalFieldError(QString::fromLatin1(c.text)), c.decimal);
        EXPECT_EQ(numread::wholeFieldError(QString::fromLatin1(c.text)), c.whole);
    }
}

} // namespace
