// The chart of accounts' rules: groups and their order, the icons of the types, the lines, and
// the categories of new heads with their openings.
#include "base/errors.h"
#include "domain/account_rules.h"

#include <gtest/gtest.h>

using namespace accounts;

namespace {

// Builds a row with only the three keys the grouping tests vary. The type defaults to a null
// QVariant and every row shares the name "X", so no check here can tell rows apart by name.
QVariantMap account(const QVariant& header, const QVariant& type = QVariant(), const QString& name = "X") {
    return {{"name", name}, {"parent_header", header}, {"account_type", type}};
}

// Rows 0 to 7 are given out of the chart's order. The groups still come back in the chart's order,
// and each group's rows hold indexes into the input list, so ASSETS collects rows 1, 2 and 7 while
// EXPENSES, first in the input, comes last.
TEST(AccountRules, AccountsFallIntoTheirGroupsInTheChartsOrder) {
    const QList<QVariantMap> rows = {
        account("EXPENSES"),    account("ASSETS"),   account(QVariant()),  account("SUPPLIERS"),
        account("LIABILITIES"), account("NONSENSE"), account("CUSTOMERS"), account("ASSETS"),
    };
    const QList<AccountGroup> groups = groupAccounts(rows);
    QStringList names;
    for (const AccountGroup& g : groups)
        names << g.name;
    // No account in EQUITY or INCOME: those groups are left out; "NONSENSE" is not shown at all.
    EXPECT_EQ(names, QStringList({"ASSETS", "CUSTOMERS", "LIABILITIES", "SUPPLIERS", "EXPENSES"}));
    EXPECT_EQ(groups[0].rows, QList<int>({1, 2, 7})); // a NULL header counts as an asset, load order kept
    EXPECT_EQ(groups[1].rows, QList<int>({6}));
    EXPECT_EQ(groups[4].rows, QList<int>({0}));
    // An unknown header maps to the empty group, which is why row 5 appears in no group's rows.
    EXPECT_EQ(groupOf(account("NONSENSE")), "");
    EXPECT_TRUE(groupAccounts({}).isEmpty());
    EXPECT_EQ(headsText(7), "7 Heads");
}

TEST(AccountRules, EachTypeHasItsIcon) {
    struct Case {
        QVariant type;
        AccountIcon icon;
    };
    // Matching is on the exact upper-case word: "bank" in small letters, CAPITAL, GENERAL_EXPENSE
    // and a null type all fall back to Other.
    const Case cases[] = {
        {"BANK", AccountIcon::Bank},         {"CASH", AccountIcon::Cash},
        {"EQUITY", AccountIcon::Equity},     {"REVENUE", AccountIcon::Revenue},
        {"CUSTOMER", AccountIcon::Customer}, {"SUPPLIER", AccountIcon::Supplier},
        {"CAPITAL", AccountIcon::Other},     {"GENERAL_EXPENSE", AccountIcon::Other},
        {"bank", AccountIcon::Other},        {QVariant(), AccountIcon::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getIconForType(c.type), c.icon) << c.type.toString().toStdString();
}

TEST(AccountRules, ALineShowsTheNameInCapitalsTheCodeAndTheSignedBalance) {
    // The balance keeps its sign after the currency mark, so -1000.0 at two places reads
    // "₹-1000.00", and a null balance reads as zero.
    const AccountLine line = accountLine(
        {{"name", "Vishnu Distributors"}, {"code", qint64(200001)}, {"current_balance", -1000.0}}, {"₹", 2});
    EXPECT_EQ(line.name, "VISHNU DISTRIBUTORS");
    EXPECT_EQ(line.codeText, "G/L Code ID: #200001");
    EXPECT_EQ(line.balanceText, "₹-1000.00");
    EXPECT_EQ(
        accountLine({{"name", "Cash"}, {"code", qint64(1001)}, {"current_balance", QVariant()}}, {"₹", 2})
            .balanceText,
        "₹0.00");
}

TEST(AccountRules, CategoriesNameTheirBlockAndTheTypeTheyStartWith) {
    struct Case {
        const char* name;
        qint64 base;
        const char* type;
        bool opening;
    };
    // Each category starts a block of a thousand codes. ASSETS is the only one that takes an
    // opening, and LIABILITIES starts with GENERAL_EXPENSE rather than a type of its own.
    const Case cases[] = {
        {"ASSETS", 1000, "BANK", true},
        {"LIABILITIES", 2000, "GENERAL_EXPENSE", false},
        {"EQUITY", 3000, "EQUITY", false},
        {"INCOME", 4000, "REVENUE", false},
        {"EXPENSES", 5000, "GENERAL_EXPENSE", false},
    };
    ASSERT_EQ(headCategories().size(), 5);
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const HeadCategory* found = headCategory(c.name);
        ASSERT_NE(found, nullptr);
        // headCategory must hand back a pointer into the same list that headCategories returns, so
        // comparing addresses checks the order of offer as well as the lookup.
        EXPECT_EQ(found, &headCategories()[i]); // offered in this order
        EXPECT_EQ(found->base, c.base);
        EXPECT_EQ(found->accountType, c.type);
        EXPECT_EQ(found->takesOpening, c.opening);
    }
    // CUSTOMERS is a group of the chart but not a category a new head can be made in.
    EXPECT_EQ(headCategory("CUSTOMERS"), nullptr);
    ASSERT_EQ(assetSubTypes().size(), 2);
    EXPECT_EQ(assetSubTypes()[0].label, "Bank Account");
    EXPECT_EQ(assetSubTypes()[0].accountType, "BANK");
    EXPECT_EQ(assetSubTypes()[1].label, "Cash Box / Drawer");
    EXPECT_EQ(assetSubTypes()[1].accountType, "CASH");
}

TEST(AccountRules, OnlyAnAssetIsOpenedWithTheAmountTyped) {
    const HeadCategory& assets = *headCategory("ASSETS");
    const HeadCategory& expenses = *headCategory("EXPENSES");
    struct Case {
        const char* text;
        double asset;
    };
    // Text is trimmed before it is read, and a blank or all-space field opens an asset at zero. An
    // expense head opens at zero whatever is typed.
    const Case cases[] = {{"2500", 2500.0}, {" -300.5 ", -300.5}, {"", 0.0}, {"  ", 0.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(headOpening(assets, c.text), c.asset) << c.text;
        EXPECT_EQ(headOpening(expenses, c.text), 0.0) << c.text;
    }
    // A typo is refused rather than opened at 0; a hidden field is not read at all.
    for (const char* typo : {"abc", "nan", "inf", "1e999"}) {
        EXPECT_THROW(headOpening(assets, typo), Refusal) << typo;
        EXPECT_EQ(headOpening(expenses, typo), 0.0) << typo;
    }
    // 1e13 parses to a finite number yet is refused for an asset, so the check bounds the size of
    // the amount and not only whether the text is a number.
    EXPECT_THROW(headOpening(assets, "1e13"), Refusal);
    EXPECT_EQ(headOpening(expenses, "1e13"), 0.0); // a hidden field is not read
}

TEST(AccountRules, TheMessageQuotesTheTitleAndNamesTheCode) {
    EXPECT_EQ(initializedText("Petty Cash", 1004), "Initialized \"Petty Cash\" under G/L Code #1004!");
    // A title that looks like a placeholder is shown as typed.
    EXPECT_EQ(initializedText("%2 Fund", 3002), "Initialized \"%2 Fund\" under G/L Code #3002!");
}

} // namespace
