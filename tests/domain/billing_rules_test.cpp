// The counter's rules without a screen: below cost in minor units, adding and merging cart lines,
// the moment a sale is dated at, the refusal texts, the catalogue search and the preview's figures.
#include "domain/billing_cart.h"
#include "domain/catalogue_search.h"
#include "domain/sale_profit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace billing;

namespace {

TEST(BillingRulesTest, BelowCostCountsInMinorUnits) {
    const struct {
        double price, cost;
        int decimals;
        bool below;
    } cases[] = {
        {55.00, 55.000000001, 2, false},
        {54.99, 55.0, 2, true},
        {55.0, 55.0, 2, false},
        {55.004, 55.0, 2, false},
        {54.996, 55.0, 2, false},
        {54.994, 55.0, 2, true},
        {9.4, 10.0, 0, true},
        {9.6, 10.0, 0, false},
        {0.0, 0.0, 2, false},
        {-1.0, 0.0, 2, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(belowCost(c.price, c.cost, c.decimals), c.below) << c.price << " vs " << c.cost;
}

TEST(BillingRulesTest, CommitItemAppendsWithDefaultsAndMergesOntoTheSameProduct) {
    QList<BillingCartLine> cart;
    // A product with a null unit and a null tax rate takes PCS and 18% when its line is made.
    const QVariantMap ink{
        {"id", qint64(7)}, {"name", "INK"}, {"unit", QVariant()}, {"tax_percent", QVariant()}};
    commitItem(cart, ink, lineIndexOf(cart, 7), 2, "  SN-1 ", 50.0);
    ASSERT_EQ(cart.size(), 1);
    EXPECT_EQ(cart[0].unit, "PCS");
    EXPECT_DOUBLE_EQ(cart[0].taxPercent, 18.0);
    EXPECT_EQ(cart[0].itemReference, "SN-1");
    // lineIndexOf finds the INK line, so the commit merges onto it: the quantities add up to 5,
    // the new price 45 replaces 50, and a blank reference leaves SN-1 in place.
    commitItem(cart, ink, lineIndexOf(cart, 7), 3, "   ", 45.0);
    ASSERT_EQ(cart.size(), 1);
    EXPECT_EQ(cart[0].qty, 5);
    EXPECT_DOUBLE_EQ(cart[0].price, 45.0);
    EXPECT_EQ(cart[0].itemReference, "SN-1");
    const QVariantMap pen{{"id", qint64(9)}, {"name", "PEN"}, {"unit", "BOX"}, {"tax_percent", 5.0}};
    commitItem(cart, pen, lineIndexOf(cart, 9), 1, "", 12.0);
    EXPECT_EQ(lineIndexOf(cart, 9), 1);
    EXPECT_EQ(cart[1].unit, "BOX");
    EXPECT_DOUBLE_EQ(cart[1].taxPercent, 5.0);
    // With tax on, the totals add each line's tax: 5 × 45 = 225 at 18% gives 40.5, and 12 at 5%
    // gives 0.6, over a subtotal of 225 + 12 = 237. With tax off the grand total is the subtotal
    // alone.
    const CartTotals totals = totalsOf(cart, true);
    EXPECT_DOUBLE_EQ(totals.subtotal, 237.0);
    EXPECT_DOUBLE_EQ(totals.tax, 225.0 * 0.18 + 0.6);
    EXPECT_DOUBLE_EQ(totalsOf(cart, false).grandTotal, 237.0);
}

TEST(BillingRulesTest, RefusalTextsPrintTheirNumbersAsReals) {
    // Every quantity prints with one decimal, 5 as 5.0, and the date prints as day-month-year
    // without leading zeros. A null live stock reads 0.0.
    EXPECT_EQ(
        stockViolationText(QVariant(5), QDate(2026, 4, 7), 2.0, 3.0),
        "BACKDATED STOCK VIOLATION!\n• Current live stock is: 5.0\n• Available stock on 7-4-2026 was only: "
        "2.0\nYou cannot sell 3.0 units on this date.");
    EXPECT_EQ(
        stockViolationText(QVariant(), QDate(2026, 11, 30), -1.5, 1.0),
        "BACKDATED STOCK VIOLATION!\n• Current live stock is: 0.0\n• Available stock on 30-11-2026 was only: "
        "-1.5\nYou cannot sell 1.0 units on this date.");
    // The shelf text prints its whole numbers as they are, with no decimal.
    EXPECT_EQ(shelfStockText(12, 9999),
              "Cannot adjust. Requested value (12) exceeds shelf stock limit (9999).");
}

// Only a number or numeric text is read. Anything else, a null and a NaN all count as zero.
TEST(BillingRulesTest, RealOfReadsNumbersAndNothingElse) {
    EXPECT_DOUBLE_EQ(realOf(QVariant(12.5)), 12.5);
    EXPECT_DOUBLE_EQ(realOf(QVariant(qint64(3))), 3.0);
    EXPECT_DOUBLE_EQ(realOf(QVariant("4.25")), 4.25);
    EXPECT_DOUBLE_EQ(realOf(QVariant("abc")), 0.0);
    EXPECT_DOUBLE_EQ(realOf(QVariant()), 0.0);
    EXPECT_DOUBLE_EQ(realOf(QVariant(std::nan(""))), 0.0);
}

// The product list is given once, and each query is trimmed and matched in any case against each
// field alone, where a null unit matches as PCS.
TEST(BillingRulesTest, TheSearchLooksAtNameCodesAndUnitButNotAcrossThem) {
    CatalogueSearch search;
    search.setProducts(
        {{{"name", "Blue Ink"}, {"barcode", "8901"}, {"item_code", "INK-1"}, {"unit", QVariant()}},
         {{"name", "Pen"}, {"barcode", QVariant()}, {"item_code", "P-2"}, {"unit", "Box"}}});
    EXPECT_EQ(search.matches(""), QList<int>({0, 1}));
    EXPECT_EQ(search.matches(" BLUE "), QList<int>{0});
    EXPECT_EQ(search.matches("pcs"), QList<int>{0});
    EXPECT_EQ(search.matches("box"), QList<int>{1});
    EXPECT_EQ(search.matches("890"), QList<int>{0});
    // A query never matches across the end of one field and the start of the next.
    EXPECT_TRUE(search.matches("ink8901").isEmpty());
    EXPECT_TRUE(search.matches("penp-2").isEmpty());
}

TEST(BillingRulesTest, ProfitDeductsTheWholeTaxAndRowsFollowTheTreatment) {
    // Profit is the total less all tax less cost, so the subtotal plays no part: within and across
    // both give 157.5 − 7.5 − 120 = 30. Margin is profit over cost, 30 / 120 = 25%. With tax off
    // the tax stays in, 37.5 / 120 = 31.25%, and with no cost the margin is 0 rather than a
    // division by zero.
    const SaleFigures within{.total = 157.5, .subtotal = 150.0, .taxes = {.cgst = 3.75, .sgst = 3.75}};
    const SaleFigures across{.total = 157.5, .taxes = {.igst = 7.5}};
    const SaleFigures vat{.total = 157.5, .taxes = {.vat = 7.5}};
    const struct {
        const char* name;
        SaleFigures figures;
        double cost;
        bool tax;
        bool interState;
        QString regime;
        double profit, margin;
        QStringList rows;
    } cases[] = {
        {"within the state",
         within,
         120.0,
         true,
         false,
         "INDIAN_GST",
         30.0,
         25.0,
         {"CGST 3.75", "SGST 3.75"}},
        {"across states", across, 120.0, true, true, "INDIAN_GST", 30.0, 25.0, {"IGST 7.5"}},
        {"VAT", vat, 120.0, true, false, "UAE_VAT", 30.0, 25.0, {"VAT 7.5"}},
        {"sales tax", vat, 120.0, true, false, "US_SALES_TAX", 30.0, 25.0, {"Sales Tax 7.5"}},
        {"tax off", within, 120.0, false, false, "INDIAN_GST", 37.5, 31.25, {}},
        {"no cost", within, 0.0, true, false, "INDIAN_GST", 150.0, 0.0, {"CGST 3.75", "SGST 3.75"}},
        {"below cost", across, 200.0, true, true, "INDIAN_GST", -50.0, -25.0, {"IGST 7.5"}},
        {"nothing handed over", {}, 0.0, true, false, "INDIAN_GST", 0.0, 0.0, {"CGST 0", "SGST 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SaleProfit p = saleProfit(c.figures, c.cost, c.tax);
        EXPECT_DOUBLE_EQ(p.profit, c.profit);
        EXPECT_DOUBLE_EQ(p.margin, c.margin);
        QStringList rows;
        // Rows follow the regime and the interstate flag, not the amounts. A sale with nothing
        // handed over still lists CGST 0 and SGST 0, US sales tax labels the vat figure Sales Tax,
        // and tax off lists no row.
        for (const TaxRow& r : taxRows(c.figures, c.tax, c.interState, c.regime))
            rows << r.label + " " + QString::number(r.amount);
        EXPECT_EQ(rows, c.rows);
    }
}

} // namespace

namespace {

// The screen's totals split the tax as the sale books it: both states upper-cased and trimmed, a
// customer without a state in the company's, and only Indian GST ever across states.
TEST(BillingRules, ASaleCrossesStatesOnlyWhenTheStatesDifferAsWordsUnderIndianGst) {
    // The regime must be INDIAN_GST exactly, in capitals. States are trimmed and compared in
    // capitals, and a missing or NULL customer state counts as the company's, but an empty one
    // counts as a different state.
    struct Case {
        const char* label;
        QString regime;
        QString companyState;
        QVariant customerState;
        bool interState;
    };
    const Case cases[] = {
        {"the same state", "INDIAN_GST", "TAMIL NADU", "TAMIL NADU", false},
        {"in small letters and blanks", "INDIAN_GST", "TAMIL NADU", " tamil nadu ", false},
        {"the company's in small letters", "INDIAN_GST", "tamil nadu ", "TAMIL NADU", false},
        {"another state", "INDIAN_GST", "TAMIL NADU", "KERALA", true},
        {"another state in small letters", "INDIAN_GST", "TAMIL NADU", " kerala", true},
        {"no state", "INDIAN_GST", "TAMIL NADU", QVariant(), false},
        {"a NULL state", "INDIAN_GST", "TAMIL NADU", QVariant(QMetaType(QMetaType::QString)), false},
        {"an empty state", "INDIAN_GST", "TAMIL NADU", "", true},
        {"UAE VAT", "UAE_VAT", "TAMIL NADU", "KERALA", false},
        {"the regime in small letters", "indian_gst", "TAMIL NADU", "KERALA", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(billing::saleIsInterState(c.regime, c.companyState, c.customerState), c.interState)
            << c.label;
}

} // namespace
