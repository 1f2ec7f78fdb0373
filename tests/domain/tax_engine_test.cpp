// The tax split by regime and the cart totals.
#include "domain/tax_accounting_engine.h"

#include "domain/book_figures.h"

#include <QVariantMap>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// NaN is the one amount for which a "not above zero" check and a "zero or below" check disagree.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The expected heads are given in the order cgst, sgst, igst, vat.
struct SplitCase {
    const char* label;
    bool interState;
    const char* regime;
    double amount;
    TaxBreakdownResult expected;
};

// The regime is compared without regard to case. INDIAN_GST halves the amount into cgst and sgst
// within one state, and puts it whole into igst across states. Every other regime, including
// unknown and empty ones, puts it whole into vat and ignores the state flag. Zero and negative
// amounts leave all four heads at zero. Halves are not rounded, so 0.01 gives 0.005 each.
TEST(TaxSplitTest, SplitsByRegimeAndStateFlag) {
    const SplitCase cases[] = {
        {"GST within the state", false, "INDIAN_GST", 18.0, {9.0, 9.0, 0.0, 0.0}},
        {"GST across states", true, "INDIAN_GST", 18.0, {0.0, 0.0, 18.0, 0.0}},
        {"GST stored in lower case", false, "indian_gst", 18.0, {9.0, 9.0, 0.0, 0.0}},
        {"GST lower case across states", true, "Indian_Gst", 18.0, {0.0, 0.0, 18.0, 0.0}},
        {"halves are not rounded", false, "INDIAN_GST", 0.01, {0.005, 0.005, 0.0, 0.0}},
        {"UAE VAT", false, "UAE_VAT", 18.0, {0.0, 0.0, 0.0, 18.0}},
        {"UAE VAT ignores the state flag", true, "UAE_VAT", 18.0, {0.0, 0.0, 0.0, 18.0}},
        {"US sales tax", false, "US_SALES_TAX", 18.0, {0.0, 0.0, 0.0, 18.0}},
        {"US sales tax across states", true, "us_sales_tax", 7.5, {0.0, 0.0, 0.0, 7.5}},
        {"unknown regime", false, "GST_OF_MARS", 18.0, {0.0, 0.0, 0.0, 18.0}},
        {"empty regime", true, "", 18.0, {0.0, 0.0, 0.0, 18.0}},
        {"zero GST", false, "INDIAN_GST", 0.0, {}},
        {"zero GST across states", true, "INDIAN_GST", 0.0, {}},
        {"negative GST", false, "INDIAN_GST", -18.0, {}},
        {"negative GST across states", true, "INDIAN_GST", -0.01, {}},
        {"zero VAT", false, "UAE_VAT", 0.0, {}},
        {"negative VAT", true, "UAE_VAT", -5.0, {}},
        {"negative unknown regime", false, "", -1.0, {}},
    };
    for (const SplitCase& c : cases) {
        const TaxBreakdownResult r = TaxAccountingEngine::computeBreakdown(c.interState, c.regime, c.amount);
        EXPECT_DOUBLE_EQ(r.cgst, c.expected.cgst) << c.label;
        EXPECT_DOUBLE_EQ(r.sgst, c.expected.sgst) << c.label;
        EXPECT_DOUBLE_EQ(r.igst, c.expected.igst) << c.label;
        EXPECT_DOUBLE_EQ(r.vat, c.expected.vat) << c.label;
    }
}

// NaN is not caught as zero or negative, so it reaches the heads that the regime picks. Within one
// state cgst and sgst become NaN, while igst and vat stay 0.
TEST(TaxSplitTest, NaNTotalIsNotTreatedAsZero) {
    const TaxBreakdownResult within = TaxAccountingEngine::computeBreakdown(false, "INDIAN_GST", kNaN);
    EXPECT_TRUE(std::isnan(within.cgst));
    EXPECT_TRUE(std::isnan(within.sgst));
    EXPECT_EQ(within.igst, 0.0);
    EXPECT_EQ(within.vat, 0.0);
    EXPECT_TRUE(std::isnan(TaxAccountingEngine::computeBreakdown(false, "UAE_VAT", kNaN).vat));
}

struct CartCase {
    const char* label;
    QList<QVariantMap> items;
    bool taxEnabled;
    double subtotal;
    double tax;
};

// Invalid arguments are left out of the map, so the "missing" cases lack the key entirely rather
// than holding a null.
QVariantMap line(const QVariant& price, const QVariant& qty, const QVariant& taxPercent = QVariant()) {
    QVariantMap m;
    if (price.isValid())
        m["price"] = price;
    if (qty.isValid())
        m["qty"] = qty;
    if (taxPercent.isValid())
        m["tax_percent"] = taxPercent;
    return m;
}

// qty counts only as an integer type or whole-number text: a real 2.0, "2.5" or a missing qty adds
// nothing. price may be a number or numeric text; anything else adds nothing. A missing or
// unreadable tax_percent is taxed at 18. For "rates apply per line": 100×5% = 5, 400×12% = 48,
// 50×18% = 9, giving 62 on a 550 subtotal.
TEST(CartTotalsTest, TotalsFollowTheReadingRulesOfPriceQuantityAndRate) {
    const QVariant none;
    const CartCase cases[] = {
        {"empty cart, tax on", {}, true, 0.0, 0.0},
        {"empty cart, tax off", {}, false, 0.0, 0.0},
        {"integer qty, real price", {line(100.0, 2, 18.0)}, true, 200.0, 36.0},
        {"integer price", {line(qint64(50), qint64(3), 5.0)}, true, 150.0, 7.5},
        {"qty held as real 2.0 counts nothing", {line(100.0, 2.0, 18.0)}, true, 0.0, 0.0},
        {"qty as whole-number text", {line(10.0, QString("4"), 10.0)}, true, 40.0, 4.0},
        {"qty as text with blanks", {line(10.0, QString(" 4 "), 10.0)}, true, 40.0, 4.0},
        {"qty as decimal text counts nothing", {line(10.0, QString("2.5"), 10.0)}, true, 0.0, 0.0},
        {"qty missing counts nothing", {line(10.0, none, 10.0)}, true, 0.0, 0.0},
        {"price as decimal text", {line(QString("12.5"), 2, 0.0)}, true, 25.0, 0.0},
        {"unreadable price adds nothing",
         {line(QString("abc"), 2, 18.0), line(10.0, 1, 18.0)},
         true,
         10.0,
         1.8},
        {"missing price adds nothing", {line(none, 5, 18.0)}, true, 0.0, 0.0},
        {"missing tax_percent is taxed at 18", {line(100.0, 1)}, true, 100.0, 18.0},
        {"unreadable tax_percent is taxed at 18", {line(100.0, 1, QString("n/a"))}, true, 100.0, 18.0},
        {"tax_percent as text", {line(100.0, 1, QString("5"))}, true, 100.0, 5.0},
        {"tax_percent zero", {line(100.0, 1, 0.0)}, true, 100.0, 0.0},
        {"tax off ignores every rate", {line(100.0, 1, 28.0), line(20.0, 2)}, false, 140.0, 0.0},
        {"rates apply per line",
         {line(100.0, 1, 5.0), line(200.0, 2, 12.0), line(50.0, 1)},
         true,
         550.0,
         62.0},
        {"negative qty reduces the totals", {line(100.0, 3, 10.0), line(100.0, -1, 10.0)}, true, 200.0, 20.0},
    };
    for (const CartCase& c : cases) {
        const QVariantMap totals = TaxAccountingEngine::calculateTaxBreakdownMetrics(c.items, c.taxEnabled);
        // QVariantMap keys come back sorted, so exactly these three keys exist. tax is always held
        // as a double, even when it is 0.
        EXPECT_EQ(totals.keys(), QStringList({"grand_total", "subtotal", "tax"})) << c.label;
        EXPECT_EQ(totals.value("tax").metaType().id(), QMetaType::Double) << c.label;
        EXPECT_NEAR(totals.value("subtotal").toDouble(), c.subtotal, 1e-9) << c.label;
        EXPECT_NEAR(totals.value("tax").toDouble(), c.tax, 1e-9) << c.label;
        EXPECT_NEAR(totals.value("grand_total").toDouble(), c.subtotal + c.tax, 1e-9) << c.label;
    }
}

// Subtotal and tax must equal the plain double products, so no rounding to places happens here.
TEST(CartTotalsTest, NothingIsRounded) {
    const QVariantMap totals =
        TaxAccountingEngine::calculateTaxBreakdownMetrics({line(0.333, 3, 18.0)}, true);
    EXPECT_DOUBLE_EQ(totals.value("subtotal").toDouble(), 0.333 * 3);
    EXPECT_DOUBLE_EQ(totals.value("tax").toDouble(), 0.333 * 3 * (18.0 / 100.0));
}

// The typed cart as the sale books it: summed unrounded, then split and rounded head by head, the
// total being the taxable value plus the heads as they print.
TEST(CartTotalsTest, TheTypedCartIsSplitAndRoundedHeadByHead) {
    // Amounts are in minor units. The cgst column checks sgst too, since the two halves are equal.
    struct Case {
        const char* label;
        QList<TaxableLine> lines;
        bool taxEnabled;
        TaxTreatment treatment;
        qint64 taxable, cgst, igst, vat, total;
    } const cases[] = {
        {"halves rounded each",
         {{111.90, 3, 18.0}},
         true,
         {"INDIAN_GST", false, 2},
         33570,
         3021,
         0,
         0,
         39612},
        {"across states one head",
         {{111.90, 3, 18.0}},
         true,
         {"INDIAN_GST", true, 2},
         33570,
         0,
         6043,
         0,
         39613},
        {"a single tax", {{111.90, 3, 18.0}}, true, {"UAE_VAT", true, 2}, 33570, 0, 0, 6043, 39613},
        {"tax off", {{111.90, 3, 18.0}}, false, {"INDIAN_GST", false, 2}, 33570, 0, 0, 0, 33570},
        {"no places", {{111.90, 3, 18.0}}, true, {"INDIAN_GST", false, 0}, 336, 30, 0, 0, 396},
        {"rates apply per line",
         {{100.0, 1, 5.0}, {200.0, 2, 12.0}, {50.0, 1, 18.0}},
         true,
         {"INDIAN_GST", false, 2},
         55000,
         3100,
         0,
         0,
         61200},
        {"a negative qty reduces",
         {{100.0, 3, 10.0}, {100.0, -1, 10.0}},
         true,
         {"UAE_VAT", false, 2},
         20000,
         0,
         0,
         2000,
         22000},
        {"empty cart", {}, true, {"INDIAN_GST", false, 2}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const BookFigures f = TaxAccountingEngine::cartFigures(c.lines, c.taxEnabled, c.treatment);
        EXPECT_EQ(f.places, c.treatment.places);
        EXPECT_EQ(f.taxable.minor(), c.taxable);
        EXPECT_EQ(f.heads.cgst.minor(), c.cgst);
        EXPECT_EQ(f.heads.sgst.minor(), c.cgst);
        EXPECT_EQ(f.heads.igst.minor(), c.igst);
        EXPECT_EQ(f.heads.vat.minor(), c.vat);
        // The tax must equal the heads as rounded, not the rounded unsplit tax.
        EXPECT_EQ(f.tax, f.heads.sum());
        EXPECT_EQ(f.total.minor(), c.total);
    }
}

} // namespace
