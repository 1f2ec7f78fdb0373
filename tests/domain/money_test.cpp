// Money rounding, the typed-places check, the formatter and a document's rounded figures.
#include "domain/billing_cart.h"
#include "domain/book_figures.h"
#include "domain/financial_statements.h"
#include "domain/minor_units.h"
#include "domain/money.h"
#include "domain/outstanding_statement.h"
#include "domain/settlement_rules.h"
#include "domain/tax_accounting_engine.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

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
    // Every count of places the books hold is read as it is, up to six; more is none of them.
    for (const int places : {1, 2, 4, 5, 6})
        EXPECT_EQ(money::placesOf(QVariant(qint64(places))), places) << places;
    EXPECT_EQ(money::placesOf(QVariant(qint64(7))), 2);
    EXPECT_EQ(money::placesOf(QVariant(QStringLiteral("6"))), 6);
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
TEST(Money, BookFiguresRoundEachHead) {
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
        const BookFigures f =
            BookFigures::of({QString::fromLatin1(c.regime), c.interState, c.places}, c.taxable, c.tax);
        SCOPED_TRACE(testing::Message() << c.taxable << " " << c.regime << " inter " << c.interState);
        EXPECT_DOUBLE_EQ(f.real(f.heads.cgst), c.cgst);
        EXPECT_EQ(f.heads.sgst, f.heads.cgst);
        EXPECT_DOUBLE_EQ(f.real(f.heads.igst), c.igst);
        EXPECT_DOUBLE_EQ(f.real(f.heads.vat), c.vat);
        EXPECT_DOUBLE_EQ(f.real(f.tax), c.taxShown);
        EXPECT_DOUBLE_EQ(f.real(f.total), c.total);
        EXPECT_EQ(f.total, f.taxable + f.tax);
        for (const money::Money part :
             {f.taxable, f.heads.cgst, f.heads.sgst, f.heads.igst, f.heads.vat, f.tax, f.total})
            EXPECT_TRUE(money::isWhole(f.real(part), c.places)) << part.minor();
    }
}

} // namespace

namespace {

// One tie, one answer: every path that rounds money (a typed text, a figure, the tax split, the
// settlement checks, the statements' lines and the below-cost check) rounds it the same way.
TEST(Money, EveryPathRoundsATieTheSameWay) {
    struct Case {
        const char* text;
        int places;
        qint64 minor;
    } const cases[] = {
        {"0.005", 2, 1},   {"0.015", 2, 2},  {"1.005", 2, 101},   {"1.115", 2, 112},
        {"2.675", 2, 268}, {"0.285", 2, 29}, {"-1.005", 2, -101}, {"1.0005", 3, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.places);
        const QString text = QString::fromLatin1(c.text);
        const double value = text.toDouble();
        const qint64 magnitude = std::abs(c.minor);
        const double positive = std::fabs(value);
        const auto minorOf = [&c](double amount) { return money::Money::of(amount, c.places).minor(); };

        EXPECT_EQ(money::readMoney(text, c.places).value->minor(), c.minor) << "typed text";
        EXPECT_EQ(money::Money::of(value, c.places).minor(), c.minor) << "a figure";
        EXPECT_EQ(money::figure(value, c.places),
                  money::figure(money::fromMinor(c.minor, c.places), c.places));

        // The tax split: a single head takes the tax whole, the document's taxable value likewise.
        EXPECT_EQ(BookFigures::of({"INDIAN_GST", true, c.places}, 0.0, positive).heads.igst.minor(),
                  magnitude);
        EXPECT_EQ(BookFigures::of({"UAE_VAT", false, c.places}, 0.0, positive).heads.vat.minor(), magnitude);
        EXPECT_EQ(BookFigures::of({"INDIAN_GST", false, c.places}, value, 0.0).taxable.minor(), c.minor);
        EXPECT_EQ(minorOf(TaxAccountingEngine::computeBreakdown(true, "INDIAN_GST", positive, c.places).igst),
                  magnitude);
        EXPECT_EQ(TaxAccountingEngine::cartFigures({{positive, 1, 100.0}}, true, {"UAE_VAT", false, c.places})
                      .tax.minor(),
                  magnitude);

        // The settlement checks: what a typed allocation is, what "Allocate Full Amount" offers and
        // whether an allocation passes the bill's outstanding.
        EXPECT_EQ(settlement::typedMinor(text, c.places), c.minor);
        EXPECT_EQ(settlement::fullAllocation(1'000'000, positive, c.places),
                  std::optional<qint64>(magnitude));
        const QString exact = money::figure(money::fromMinor(magnitude, c.places), c.places);
        const QString above = money::figure(money::fromMinor(magnitude + 1, c.places), c.places);
        EXPECT_FALSE(settlement::exceedsOutstanding(exact, positive, c.places));
        EXPECT_TRUE(settlement::exceedsOutstanding(above, positive, c.places));

        // A statement line: the party statement's open amount and the trial balance's row.
        const outstanding::PartyStatement party = outstanding::buildStatement(
            {{QString("2026-12-01T10:00:00.000"), QString("INV/1"), QString("INV/1"), positive, qint64(1)}},
            false, c.places, QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        EXPECT_EQ(minorOf(party.rows.at(0).openAmount), magnitude);
        const statements::FinancialStatements s =
            statements::computeStatements({{1001, "CASH", "ASSETS", "CASH", value}}, c.places);
        EXPECT_EQ(minorOf(s.totalAssets), c.minor);
        EXPECT_EQ(minorOf(c.minor > 0 ? s.totalDebit : -s.totalCredit), c.minor);

        // The below-cost check: a price of the tie is not below a cost of what it rounds to.
        EXPECT_FALSE(billing::belowCost(positive, money::fromMinor(magnitude, c.places), c.places));
        EXPECT_TRUE(billing::belowCost(positive, money::fromMinor(magnitude + 1, c.places), c.places));
    }
}

TEST(Money, ATypedAmountIsReadFromItsDigits) {
    struct Case {
        const char* text;
        int places;
        std::optional<qint64> minor;
        money::TypedMoney::Refusal refusal;
    } const cases[] = {
        {" 12.34 ", 2, 1234, money::TypedMoney::Refusal::None},
        {".5", 0, 1, money::TypedMoney::Refusal::None},
        {"1.25e1", 1, 125, money::TypedMoney::Refusal::None},
        {"0.004999", 2, 0, money::TypedMoney::Refusal::None},
        {"0e400", 2, 0, money::TypedMoney::Refusal::None},
        // Exact where a double is not: 9,999,999,999,999.995 would round to ...999.99 or 10^13 as a double.
        {"999999999999.9995", 3, std::nullopt, money::TypedMoney::Refusal::TooLarge},
        {"999999999999.9994", 3, 999'999'999'999'999, money::TypedMoney::Refusal::None},
        {"9999999999999.99", 2, 999'999'999'999'999, money::TypedMoney::Refusal::None},
        {"10000000000000", 2, std::nullopt, money::TypedMoney::Refusal::TooLarge},
        {"1e30", 6, std::nullopt, money::TypedMoney::Refusal::TooLarge},
        {"12,5", 2, std::nullopt, money::TypedMoney::Refusal::NotANumber},
        {"nan", 2, std::nullopt, money::TypedMoney::Refusal::NotANumber},
        {"", 2, std::nullopt, money::TypedMoney::Refusal::NotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const money::TypedMoney read = money::readMoney(QString::fromLatin1(c.text), c.places);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(read.value ? std::optional<qint64>(read.value->minor()) : std::nullopt, c.minor);
    }
}

// A figure reaches Money by the rule typed text does: the double nearest a text reads as that
// text, for every tie up to the bound and every other text of up to 15 significant digits (a
// double tells no more apart). A seeded spread of amounts at every size the places allow, with
// their ties, the texts just either side of each tie, and the doubles one binary step either side
// of a tie (the residue of a computed figure).
TEST(Money, TypedTextAndTheFigureItReadsAsAgreeOnTiesAndNearTiesAtEverySize) {
    std::mt19937_64 random(65);
    for (int places = 0; places <= 6; ++places) {
        const int wholeDigits = int(QString::number(money::largestMinor(places)).size()) - places;
        for (int digits = 1; digits <= wholeDigits; ++digits) {
            for (int draw = 0; draw < 40; ++draw) {
                QString amount = QString::number(1 + random() % 9);
                while (amount.size() < digits)
                    amount += QChar(u'0' + int(random() % 10));
                if (draw == 0)
                    amount = QString(digits, u'9'); // the top of the size
                QString units;
                while (units.size() < places)
                    units += QChar(u'0' + int(random() % 10));
                const QString at = units.isEmpty() ? amount + "." : amount + "." + units;
                QStringList texts = {at + "5"};
                for (const char* near : {"49", "51", "4999", "5001", "4999999", "5000001", "499999999999"})
                    texts << at + near;
                for (const QString& positive : texts) {
                    const int significant = int(positive.size()) - 1;
                    const bool tie = positive.endsWith(QLatin1Char('5')) && positive.size() == at.size() + 1;
                    if (!tie && significant > 15)
                        continue;
                    for (const QString& text : {positive, "-" + positive}) {
                        SCOPED_TRACE(testing::Message() << text.toStdString() << " at " << places);
                        const money::TypedMoney typed = money::readMoney(text, places);
                        if (!typed)
                            continue; // a tie at the very top rounds past the bound
                        const double figure = text.toDouble();
                        ASSERT_EQ(money::Money::of(figure, places).minor(), typed.value->minor());
                        if (tie && significant <= 15) {
                            ASSERT_EQ(money::Money::of(std::nextafter(figure, 0.0), places).minor(),
                                      typed.value->minor());
                            ASSERT_EQ(money::Money::of(std::nextafter(figure, 2 * figure), places).minor(),
                                      typed.value->minor());
                        }
                    }
                }
            }
        }
    }
}

TEST(Money, TheBoundKeepsEveryCountExactInADouble) {
    const qint64 expected[] = {9'999'999'999'999,   99'999'999'999'999,  999'999'999'999'999,
                               999'999'999'999'999, 999'999'999'999'999, 999'999'999'999'999,
                               999'999'999'999'999};
    for (int places = 0; places <= 6; ++places) {
        SCOPED_TRACE(places);
        const qint64 largest = money::largestMinor(places);
        EXPECT_EQ(largest, expected[places]);
        // The counts next to the bound, and a spread below it, read back to themselves.
        for (qint64 count = largest; count > largest - 2000; --count)
            ASSERT_EQ(money::Money::of(money::fromMinor(count, places), places).minor(), count) << count;
        for (qint64 count = largest; count > 0; count /= 7)
            ASSERT_EQ(money::Money::of(money::fromMinor(count, places), places).minor(), count) << count;
        EXPECT_TRUE(money::Money::ofMinor(largest).fits(places));
        EXPECT_TRUE(money::Money::ofMinor(-largest).fits(places));
        EXPECT_FALSE(money::Money::ofMinor(largest + 1).fits(places));
    }
}

} // namespace
