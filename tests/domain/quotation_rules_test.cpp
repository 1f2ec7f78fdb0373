// The quotation desk's rules: totals, numbers and job names, quantity texts, both searches, the
// line dialog's defaults and its reading of what was typed ("nan" and "inf" do not read), and
// the dates with their texts.
#include "domain/quotation_rules.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace quotations;

namespace {

// The lines summed, then split within the state with each head rounded to the paisa.
TEST(QuotationRules, TotalsAreTheLinesThroughTheRoundedSplit) {
    // A cart line carries its quantity either as a qint64 or as a double, and these three lines
    // use both kinds. The subtotal is 3 x 120 + 2.0 x 0.335 + 1 x 50 = 360 + 0.67 + 50 = 410.67.
    const QList<QuotationCartLine> lines = {{1, "A", qint64(3), 120.0, 12.0, "PCS"},
                                            {2, "B", 2.0, 0.335, 18.0, "PCS"},
                                            {3, "C", qint64(1), 50.0, 0.0, "PCS"}};
    const QuoteTotals t = totalsOf(lines);
    EXPECT_DOUBLE_EQ(t.subtotal, 410.67);
    // 43.2 + 0.1206: CGST and SGST of 21.6603 each book 21.66.
    EXPECT_DOUBLE_EQ(t.heads.cgst, 21.66);
    EXPECT_DOUBLE_EQ(t.heads.sgst, 21.66);
    // The tax is the sum of the two rounded heads, 21.66 + 21.66 = 43.32. The grand total of
    // 453.99 is 410.67 + 43.32.
    EXPECT_DOUBLE_EQ(t.tax, 43.32);
    EXPECT_DOUBLE_EQ(t.grand, 453.99);
    // Under UAE_VAT the same 43.32 is booked to the single vat head instead of being split in two.
    EXPECT_DOUBLE_EQ(totalsOf(lines, "UAE_VAT").heads.vat, 43.32);
    // The third argument sets the decimal places. A grand total of 455 and not 454 shows that the
    // heads round to whole units before they are added: 21.6603 becomes 22 twice.
    EXPECT_DOUBLE_EQ(totalsOf(lines, "INDIAN_GST", 0).grand, 455.0);
    // An empty cart must give zero totals rather than fail.
    const QuoteTotals none = totalsOf({});
    EXPECT_EQ(none.subtotal + none.tax + none.grand, 0.0);
}

TEST(QuotationRules, NumbersAndJobNames) {
    // The serial is padded to the width given, 4 here. A serial wider than that, such as 10000, is
    // kept whole rather than cut.
    EXPECT_EQ(quotationNumber("QUO", 1, 4), "QUO/26-27/0001");
    EXPECT_EQ(quotationNumber("QUO", 10000, 4), "QUO/26-27/10000");
    // Every slash becomes an underscore, which keeps the job name a single file name.
    EXPECT_EQ(printJobName("QUO/26-27/0007"), "Quotation_QUO_26-27_0007.pdf");
    EXPECT_EQ(printJobName("A/B/C/D"), "Quotation_A_B_C_D.pdf");
}

TEST(QuotationRules, QuantitiesShowAsTheyCame) {
    // quantityText follows the stored type: an integer shows bare, while a double keeps its ".0"
    // even when whole.
    EXPECT_EQ(quantityText(qint64(5)), "5");
    EXPECT_EQ(quantityText(2.0), "2.0");
    EXPECT_EQ(quantityText(2.5), "2.5");
    // Printed, a whole value reads as typed however it was loaded back.
    EXPECT_EQ(printedQuantityText(qint64(5)), "5");
    EXPECT_EQ(printedQuantityText(2.0), "2");
    EXPECT_EQ(printedQuantityText(2.5), "2.5");
    // Money takes its symbol and decimal places from the second argument, so 1234.5 pads to
    // 1234.50 with no group separator.
    EXPECT_EQ(moneyText(1234.5, {"₹", 2}), "₹1234.50");
}

// The query reaches productMatches already lower-cased. "x s" matches across the blank inside "lux
// soap", and " lux" fails because its blank is kept.
TEST(QuotationRules, TheCatalogueSearchIsLowerCasedNotTrimmedOverNameBarcodeAndCode) {
    const QVariantMap soap = {{"name", "Lux Soap"}, {"barcode", "8901234"}, {"item_code", "SP-01"}};
    const QVariantMap bare = {{"name", QVariant()}, {"barcode", QVariant()}, {"item_code", QVariant()}};
    struct Case {
        const char* lowered;
        bool soap;
        bool bare;
    };
    const Case cases[] = {
        {"", true, true},      {"lux", true, false},   {"x s", true, false},  {"8901", true, false},
        {"sp-0", true, false}, {" lux", false, false}, {"oil", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(productMatches(soap, c.lowered), c.soap) << c.lowered;
        // An empty query matches even a product whose fields are all null, and any other query
        // never does.
        EXPECT_EQ(productMatches(bare, c.lowered), c.bare) << c.lowered;
    }
}

// customerMatches trims and lower-cases the query itself, then looks for it inside the name and
// inside the code's digits. That is why "0000" is found in 100001.
TEST(QuotationRules, TheCustomerSearchIsTrimmedAndLowerCasedOverNameAndCode) {
    const QVariantMap meena = {
        {"name", "MEENA STORES"}, {"code", qint64(100001)}, {"account_type", "CUSTOMER"}};
    struct Case {
        const char* query;
        bool matches;
    };
    const Case cases[] = {{"", true},       {"   ", true},  {" meena ", true}, {"Stores", true},
                          {"100001", true}, {"0000", true}, {"ravi", false},   {"100002", false}};
    for (const Case& c : cases)
        EXPECT_EQ(customerMatches(meena, c.query), c.matches) << c.query;
    EXPECT_TRUE(isCustomerAccount(meena));
    EXPECT_FALSE(isCustomerAccount({{"account_type", "CASH"}}));
    // The account type is compared exactly, so a lower-case "customer" is not a customer account.
    EXPECT_FALSE(isCustomerAccount({{"account_type", "customer"}}));
}

TEST(QuotationRules, LineDefaultsFallBackForWhatAProductLacks) {
    const LineDefaults full = lineDefaultsOf({{"id", qint64(7)},
                                              {"name", "OIL"},
                                              {"selling_price", 250.0},
                                              {"tax_percent", 5.0},
                                              {"unit", "LTR"}});
    EXPECT_EQ(full.productId, 7);
    EXPECT_EQ(full.name, "OIL");
    EXPECT_EQ(full.rate, 250.0);
    EXPECT_EQ(full.taxPercent, 5.0);
    EXPECT_EQ(full.unit, "LTR");

    const LineDefaults bare = lineDefaultsOf({{"id", qint64(8)},
                                              {"name", QVariant()},
                                              {"selling_price", QVariant()},
                                              {"tax_percent", QVariant()},
                                              {"unit", QVariant()}});
    // Null fields fall back to "Unnamed Item", a rate of 0, a tax of 18 and the unit "PCS".
    EXPECT_EQ(bare.name, "Unnamed Item");
    EXPECT_EQ(bare.rate, 0.0);
    EXPECT_EQ(bare.taxPercent, 18.0);
    EXPECT_EQ(bare.unit, "PCS");

    // Texts that do not read as numbers fall back the same way nulls do.
    const LineDefaults unreadable = lineDefaultsOf({{"selling_price", "abc"}, {"tax_percent", "x"}});
    EXPECT_EQ(unreadable.rate, 0.0);
    EXPECT_EQ(unreadable.taxPercent, 18.0);
}

// readQuantity reads a trimmed whole number, turning "1.5" into 0 while "-1" stays -1. readRate
// turns nan, infinities, overflow and letters into 0 but keeps "-5". readLineEntry accepts a pair
// only when both values are above 0.
TEST(QuotationRules, TheLineDialogReadsOnlyPlainNumbersAbove0) {
    struct Case {
        const char* quantity;
        const char* rate;
        bool accepted;
        qint64 readQuantity;
        double readRate;
    };
    const Case cases[] = {
        {"2", "250.0", true, 2, 250.0}, {" 3 ", " 12.5 ", true, 3, 12.5}, {"", "10", false, 0, 10.0},
        {"0", "10", false, 0, 10.0},    {"-1", "10", false, -1, 10.0},    {"1.5", "10", false, 0, 10.0},
        {"1", "", false, 1, 0.0},       {"1", "0", false, 1, 0.0},        {"1", "-5", false, 1, -5.0},
        {"1", "nan", false, 1, 0.0},    {"1", "inf", false, 1, 0.0},      {"1", "infinity", false, 1, 0.0},
        {"1", "-inf", false, 1, 0.0},   {"1", "1e400", false, 1, 0.0},    {"1", "abc", false, 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.rate);
        EXPECT_EQ(readQuantity(c.quantity), c.readQuantity);
        EXPECT_EQ(readRate(c.rate), c.readRate);
        const std::optional<LineEntry> entry = readLineEntry(c.quantity, c.rate);
        // An ASSERT inside the loop ends the whole test at its first mismatch, so the entry fields
        // are only read when the acceptance was right.
        ASSERT_EQ(entry.has_value(), c.accepted);
        if (entry) {
            EXPECT_EQ(entry->quantity, c.readQuantity);
            EXPECT_EQ(entry->rate, c.readRate);
        }
    }
}

TEST(QuotationRules, DatesReadAtTheStartOfTheirDayAndShowInEnglish) {
    const QDateTime fallback(QDate(2026, 12, 15), QTime(10, 30));
    // A stored date, with or without a time, is read at midnight of that day. Text in any other
    // layout, or a null, gives the fallback.
    EXPECT_EQ(readStoredDate("2026-11-02", fallback), QDateTime(QDate(2026, 11, 2), QTime(0, 0)));
    EXPECT_EQ(readStoredDate("2026-11-02T14:05:00.000", fallback),
              QDateTime(QDate(2026, 11, 2), QTime(0, 0)));
    EXPECT_EQ(readStoredDate("02/11/2026", fallback), fallback);
    EXPECT_EQ(readStoredDate(QVariant(), fallback), fallback);

    // The 30 days are 30 x 24 hours from the moment, whatever its time of day.
    EXPECT_EQ(validityFor(fallback), QDateTime(QDate(2027, 1, 14), QTime(10, 30)));

    // The default locale is saved and then set to German so the test shows displayDate keeps
    // English month names. It is restored so that later tests see the original default.
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(displayDate(QDate(2026, 12, 14)), "14-Dec-2026");
    EXPECT_EQ(displayDate(QDate(2027, 3, 1)), "01-Mar-2027");
    QLocale::setDefault(was);
    // The stored form is ISO year-month-day, whatever the locale.
    EXPECT_EQ(storedDate(QDate(2027, 3, 1)), "2027-03-01");
}

} // namespace
