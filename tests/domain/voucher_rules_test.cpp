// The voucher entry rules: the two forms' amount checks, the stamp of a chosen day, the account
// search, and the money and date texts of the lists.
#include "domain/voucher_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The two forms word their messages apart ("Value amount required." against "Required", the long
// sentence against "Invalid") but share "Amount is too large.". The text is trimmed first, so "
// 250 " passes and "   " counts as blank. Exponent notation such as "1e3" is read as a number.
// Grouping commas, a second point, nan, inf and anything not above zero are refused, and 1e20 is
// over the ceiling.
TEST(VoucherRules, AmountChecksOfBothForms) {
    struct Case {
        QString typed;
        QString expense; // the expense form's message, empty when it passes
        QString journal; // the journal form's
    };
    const QString bad = "Enter a clean positive numeric balance value.";
    const Case cases[] = {
        {"", "Value amount required.", "Required"},
        {"   ", "Value amount required.", "Required"},
        {"0", bad, "Invalid"},
        {"0.00", bad, "Invalid"},
        {"-5", bad, "Invalid"},
        {"abc", bad, "Invalid"},
        {"nan", bad, "Invalid"},
        {"inf", bad, "Invalid"},
        {"1,000", bad, "Invalid"},
        {"12.5.1", bad, "Invalid"},
        {"1e20", "Amount is too large.", "Amount is too large."},
        {"250", "", ""},
        {" 250 ", "", ""},
        {"0.01", "", ""},
        {"1e3", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(vouchers::expenseAmountError(c.typed), c.expense);
        EXPECT_EQ(vouchers::journalAmountError(c.typed), c.journal);
        // What passes is what the posting can take.
        EXPECT_EQ(vouchers::positiveAmount(c.typed).has_value(), c.expense.isEmpty());
    }
    // The trimmed text is parsed to its value, 250.
    EXPECT_DOUBLE_EQ(*vouchers::positiveAmount(" 250 "), 250.0);
}

// An amount is held to the company's places: half a paisa would be booked as a whole one.
TEST(VoucherRules, AmountsKeepToTheCompanysPlaces) {
    struct Case {
        QString typed;
        int places;
        QString message; // empty when it passes
    };
    // Places are counted on the value, not on the typed digits. "10.120" passes at 2 places
    // because its last zero adds nothing. "1.23456e2" is 123.456, three places, and fails.
    // "1.25e1" is 12.5 and passes.
    const Case cases[] = {
        {"0.005", 2, "Enter at most 2 decimal places."},
        {"10.125", 2, "Enter at most 2 decimal places."},
        {"10.120", 2, ""},
        {"10.125", 3, ""},
        {"10.5", 0, "Enter the amount in whole units."},
        {"10", 0, ""},
        {"1.23456e2", 2, "Enter at most 2 decimal places."},
        {"1.25e1", 2, ""},
    };
    // The same places go to all three calls, and here both forms give the same message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " at " + std::to_string(c.places));
        EXPECT_EQ(vouchers::expenseAmountError(c.typed, c.places), c.message);
        EXPECT_EQ(vouchers::journalAmountError(c.typed, c.places), c.message);
        EXPECT_EQ(vouchers::positiveAmount(c.typed, c.places).has_value(), c.message.isEmpty());
    }
}

TEST(VoucherRules, JournalNarrationDefaultsWhenBlank) {
    // The narration is trimmed, and a blank one takes the default sentence.
    EXPECT_EQ(vouchers::journalNarration("  Write-off  "), "Write-off");
    EXPECT_EQ(vouchers::journalNarration(""), "General internal ledger adjustment entry.");
    EXPECT_EQ(vouchers::journalNarration("   "), "General internal ledger adjustment entry.");
}

TEST(VoucherRules, AccountSearchByNameTypeOrGroup) {
    struct Case {
        const char* label;
        QString typed;
        QVariant name, type, group;
        bool matches;
    };
    // accountQuery trims and case-folds the typed text, so "  EXPENSES " finds the group
    // "EXPENSES". The query then matches any part of the name, type or group. A null type and
    // group simply fail to match, and a query of blanks matches every account.
    const Case cases[] = {
        {"group", "expenses", "Shop Rent", "GENERAL_EXPENSE", "EXPENSES", true},
        {"group typed in capitals with blanks", "  EXPENSES ", "Shop Rent", "GENERAL_EXPENSE", "EXPENSES",
         true},
        {"name", "cash", "Cash-in-Hand", "CASH", "ASSETS", true},
        {"type only", "cash", "Petty Till", "CASH", "ASSETS", true},
        {"part of a name", "rav", "RAVI STORES", "CUSTOMER", "ASSETS", true},
        {"nothing matches", "cash", "CITY BANK", "BANK", "ASSETS", false},
        {"null type and group", "general", "Odd head", QVariant(), QVariant(), false},
        {"empty query matches all", "   ", "CITY BANK", "BANK", "ASSETS", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(vouchers::accountMatches(c.name, c.type, c.group, vouchers::accountQuery(c.typed)),
                  c.matches);
    }
}

TEST(VoucherRules, MoneyAndDateTexts) {
    EXPECT_EQ(vouchers::money({"Rs.", 2}, 250.0), "Rs.250.00");
    // 1234.565 at 2 places shows as "1234.57".
    EXPECT_EQ(vouchers::money({QStringLiteral("₹"), 2}, 1234.565), QStringLiteral("₹1234.57"));
    // A null, NaN or non-numeric amount is shown as zero at the given places.
    EXPECT_EQ(vouchers::money({"Rs.", 2}, QVariant()), "Rs.0.00");
    EXPECT_EQ(vouchers::money({"Rs.", 2}, std::numeric_limits<double>::quiet_NaN()), "Rs.0.00");
    EXPECT_EQ(vouchers::money({"Rs.", 2}, "abc"), "Rs.0.00");

    // datePart keeps the date of a timestamp, leaves a bare date as it is and turns null into an
    // empty text.
    EXPECT_EQ(vouchers::datePart("2025-03-31T10:30:00.000"), "2025-03-31");
    EXPECT_EQ(vouchers::datePart("2025-03-31"), "2025-03-31");
    EXPECT_EQ(vouchers::datePart(QVariant()), "");
}

} // namespace
