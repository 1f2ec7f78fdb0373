// Money rounding, the typed-places check, the formatter and a document's rounded figures.
#include "domain/money.h"
#include "domain/tax_accounting_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Money, RoundsTiesAwayFromZeroAsTheDecimalTextReads) {
    struct Case {
        double value;
        int places;
        qint64 minor;
    } const cases[] = {
        {33.575, 2, 3358},
        {1.005, 2, 101},
        {1.115, 2, 112},
        {-1.005, 2, -101},
        {2.344999, 2, 234},
        {0.125, 2, 13},
        {0.005, 2, 1},
        {0.0049, 2, 0},
        {-0.005, 2, -1},
        {335.7, 0, 336},
        {0.5, 0, 1},
        {-0.5, 0, -1},
        {1.0005, 3, 1001},
        {30.213, 2, 3021},
        {1e12 + 0.005, 2, 100000000000001},
        {677.6999999999998, 2, 67770},
        // Where a binary step is an eighth of a minor unit, a whole figure stays whole.
        {9876543210987.65, 2, 987654321098765},
        {1e15, 0, 1000000000000000},
        {-9876543210987.65, 2, -987654321098765},
        {0.1 + 0.2, 2, 30},
        {-0.0, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(money::toMinor(c.value, c.places), c.minor) << c.value << " at " << c.places;
        EXPECT_TRUE(money::isWhole(money::round(c.value, c.places), c.places)) << c.value;
    }
    EXPECT_EQ(money::toMinor(std::numeric_limits<double>::quiet_NaN(), 2), 0);
    EXPECT_FALSE(money::isWhole(0.005, 2));
    EXPECT_FALSE(money::isWhole(33.575, 2));
    EXPECT_TRUE(money::isWhole(0.1 + 0.2, 1));
}

TEST(Money, PlacesComeFromTheProfileOrDefaultToTwo) {
    EXPECT_EQ(money::placesOf(QVariant()), 2);
    EXPECT_EQ(money::placesOf(QVariant(qint64(0))), 0);
    EXPECT_EQ(money::placesOf(QVariant(qint64(3))), 3);
    EXPECT_EQ(money::placesOf(QVariant(QStringLiteral("x"))), 2);
    EXPECT_EQ(money::placesOf(QVariant(qint64(-1))), 2);
}

TEST(Money, TypedTextFitsThePlaces) {
    struct Case {
        const char* typed;
        int places;
        bool fits;
    } const cases[] = {
        {"12.50", 2, true},   {"12.505", 2, false}, {"0.005", 2, false},  {"12.500", 2, true},
        {"12", 0, true},      {"12.0", 0, true},    {"12.5", 0, false},   {"1.25e1", 0, false},
        {"125e-2", 2, true},  {"125e-3", 2, false}, {"1200e-2", 0, true}, {"1.5e2", 0, true},
        {" 7.125 ", 3, true}, {"abc", 2, false},    {"", 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money::fitsPlaces(QString::fromLatin1(c.typed), c.places), c.fits) << c.typed;
}

TEST(Money, FormatterFixesThePlacesAndPlacesTheSign) {
    const money::Format rupees{QStringLiteral("₹"), 2};
    EXPECT_EQ(money::text(677.6999999999998, rupees), QStringLiteral("₹677.70"));
    EXPECT_EQ(money::text(-5, rupees), QStringLiteral("₹-5.00"));
    EXPECT_EQ(money::text(-0.004, rupees), QStringLiteral("₹0.00"));
    EXPECT_EQ(money::text(33.575, rupees), QStringLiteral("₹33.58"));
    EXPECT_EQ(money::drCr(-1250.5, rupees), QStringLiteral("₹1250.50 Cr."));
    EXPECT_EQ(money::drCr(-0.001, rupees), QStringLiteral("₹0.00 Dr."));
    EXPECT_EQ(money::bracketed(-3, rupees), QStringLiteral("(₹3.00)"));
    EXPECT_EQ(money::figure(12345678900.0, 2), QStringLiteral("12345678900.00"));
    EXPECT_EQ(money::figure(7.5, 0), QStringLiteral("8"));
    EXPECT_EQ(money::figure(7.0005, 3), QStringLiteral("7.001"));
    EXPECT_EQ(money::figure(1e300, 2).size(), 304); // an absurd old figure still shows whole
}

// Figures of a document: every head is whole minor units, CGST equals SGST, and the total is the
// taxable value plus the heads exactly.
TEST(Money, DocumentFiguresRoundEachHead) {
    struct Case {
        double taxable;
        double tax;
        bool interState;
        const char* regime;
        int places;
        double cgst, igst, vat, taxShown, total;
    } const cases[] = {
        {3 * 111.90, 3 * 111.90 * 0.18, false, "INDIAN_GST", 2, 30.21, 0, 0, 60.42, 396.12},
        {3 * 111.90, 3 * 111.90 * 0.18, true, "INDIAN_GST", 2, 0, 60.43, 0, 60.43, 396.13},
        {7 * 0.35, 7 * 0.35 * 0.05, false, "INDIAN_GST", 2, 0.06, 0, 0, 0.12, 2.57},
        {7 * 0.35, 7 * 0.35 * 0.05, true, "INDIAN_GST", 2, 0, 0.12, 0, 0.12, 2.57},
        {1343, 1343 * 0.05, false, "INDIAN_GST", 2, 33.58, 0, 0, 67.16, 1410.16},
        {3 * 111.90, 3 * 111.90 * 0.18, false, "INDIAN_GST", 0, 30, 0, 0, 60, 396},
        {3 * 111.90, 3 * 111.90 * 0.18, false, "UAE_VAT", 2, 0, 0, 60.43, 60.43, 396.13},
        {100, 0, false, "INDIAN_GST", 2, 0, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        const DocumentFigures f = TaxAccountingEngine::documentFigures(
            c.interState, QString::fromLatin1(c.regime), c.taxable, c.tax, c.places);
        SCOPED_TRACE(testing::Message() << c.taxable << " " << c.regime << " inter " << c.interState);
        EXPECT_DOUBLE_EQ(f.heads.cgst, c.cgst);
        EXPECT_DOUBLE_EQ(f.heads.sgst, f.heads.cgst);
        EXPECT_DOUBLE_EQ(f.heads.igst, c.igst);
        EXPECT_DOUBLE_EQ(f.heads.vat, c.vat);
        EXPECT_DOUBLE_EQ(f.tax, c.taxShown);
        EXPECT_DOUBLE_EQ(f.total, c.total);
        EXPECT_EQ(money::toMinor(f.total, c.places),
                  money::toMinor(f.taxable, c.places) + money::toMinor(f.tax, c.places));
        for (double part : {f.taxable, f.heads.cgst, f.heads.sgst, f.heads.igst, f.heads.vat, f.tax, f.total})
            EXPECT_TRUE(money::isWhole(part, c.places)) << part;
    }
}

} // namespace
