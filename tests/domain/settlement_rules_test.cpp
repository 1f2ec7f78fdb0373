// Settlement arithmetic in minor units: reading typed amounts, the pool, allocate full, the
// outstanding check, the pattern the fields accept, and the sides of the two kinds.
#include "domain/settlement_rules.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace settlement;

namespace {

TEST(SettlementRules, TypedAmountsInMinorUnits) {
    struct Case {
        QString text;
        int decimals;
        qint64 minor;
        QString shown;
    };
    const Case cases[] = {
        {"0.30", 2, 30, "0.30"}, {"0.1", 2, 10, "0.10"},       {" 12 ", 2, 1200, "12.00"}, {"", 2, 0, "0.00"},
        {"abc", 2, 0, "0.00"},   {"nan", 2, 0, "0.00"},        {"1.006", 2, 101, "1.01"},  {"7", 0, 7, "7"},
        {"7.5", 0, 8, "8"},      {"1.2346", 3, 1235, "1.235"}, {"-2.5", 2, -250, "-2.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(typedMinor(c.text, c.decimals), c.minor);
        EXPECT_EQ(minorText(c.minor, c.decimals), c.shown);
    }
}

TEST(SettlementRules, PoolAndAllocateFull) {
    // 0.1 + 0.2 against 0.3: exactly nothing left, where doubles leave a trace.
    EXPECT_EQ(remainingPool(30, {{10, -1}, {20, -1}}), 0);
    EXPECT_NE(0.3 - 0.1 - 0.2, 0.0);
    // A credit item on the other side adds to the pool.
    EXPECT_EQ(remainingPool(30000, {{20000, +1}, {50000, -1}}), 0);

    struct Case {
        qint64 pool;
        double outstanding;
        std::optional<qint64> full;
    };
    const Case cases[] = {{10000, 50000.0 / 100, 10000}, {60000, 500.0, 50000}, {0, 500.0, std::nullopt},
                          {-5, 500.0, std::nullopt},     {10000, 0.0, 0},       {20000, 118.0049, 11800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        EXPECT_EQ(fullAllocation(c.pool, c.outstanding, 2), c.full);
    }
}

TEST(SettlementRules, ExceedsOutstandingComparesWholePaise) {
    EXPECT_TRUE(exceedsOutstanding("500.01", 500.0, 2));
    EXPECT_FALSE(exceedsOutstanding("500.00", 500.0, 2));
    EXPECT_FALSE(exceedsOutstanding("118.00", 118.0049, 2));
    EXPECT_FALSE(exceedsOutstanding("x", 1.0, 2));
}

TEST(SettlementRules, FieldsAcceptUnsignedAmountsOfTheCompanyDecimals) {
    struct Case {
        QString text;
        int decimals;
        bool accepted;
    };
    const Case cases[] = {{"12.34", 2, true}, {"12.345", 2, false}, {"-1", 2, false}, {"1e5", 2, false},
                          {".5", 2, true},    {"", 2, true},        {"12.", 2, true}, {"3.5", 0, false},
                          {"3", 0, true},     {"1.234", 3, true},   {"nan", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QRegularExpression pattern(QStringLiteral("^(?:%1)$").arg(typedAmountPattern(c.decimals)));
        EXPECT_EQ(pattern.match(c.text).hasMatch(), c.accepted);
    }
}

TEST(SettlementRules, SidesOfTheTwoKinds) {
    // A customer's debit bill starts on "Cr"; an advance (credit) on "Dr".
    EXPECT_EQ(fetchedSide(Kind::Receipt, 500.0), -1);
    EXPECT_EQ(sideText(Kind::Receipt, -1), "Cr");
    EXPECT_EQ(fetchedSide(Kind::Receipt, -200.0), +1);
    EXPECT_EQ(sideText(Kind::Receipt, +1), "Dr");
    // A supplier's credit bill starts on "Dr", stored as +1 to clear its -1.
    EXPECT_EQ(fetchedSide(Kind::Payment, -800.0), -1);
    EXPECT_EQ(sideText(Kind::Payment, -1), "Dr");
    EXPECT_EQ(knockOffSign(Kind::Payment, -1), +1);
    EXPECT_EQ(fetchedSide(Kind::Payment, 0.0), +1);
    // A row added by hand starts as an advance: the side that uses up the amount.
    EXPECT_EQ(manualSide(Kind::Receipt), -1);
    EXPECT_EQ(manualSide(Kind::Payment), -1);
    EXPECT_EQ(sideText(Kind::Payment, manualSide(Kind::Payment)), "Dr");
    EXPECT_EQ(sideText(Kind::Payment, +1), "Cr");
}

TEST(SettlementRules, AReferenceNamesTheBillOfItsExactTextElseItsLookAlike) {
    const QStringList bills = {"CW/1010", "cw/1010 ", "INV/7"};
    const struct {
        QString typed, named;
    } cases[] = {
        {"CW/1010", "CW/1010"},   // exact first
        {" cw/1010 ", "CW/1010"}, // trimmed, then the first look-alike in text order
        {"inv/7", "INV/7"},       // another case
        {"INV/8", ""},            // none
        {"   ", ""},              // blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(namedBill(c.typed, bills), c.named) << c.typed.toStdString();
}

} // namespace
