// The product master's rules: capture of the form, the default tax, number reading, clash
// messages, the search and the unit shown in edit mode.
#include "base/errors.h"
#include "domain/product_rules.h"

#include <gtest/gtest.h>

using namespace products;

namespace {

TEST(ProductRules, DefaultTaxFollowsTheRegimeOnlyWithTaxOn) {
    EXPECT_EQ(defaultTaxPercent(true, "INDIAN_GST"), 18.0);
    EXPECT_EQ(defaultTaxPercent(true, "UAE_VAT"), 5.0);
    EXPECT_EQ(defaultTaxPercent(true, "US_SALES_TAX"), 0.0);
    EXPECT_EQ(defaultTaxPercent(false, "INDIAN_GST"), 0.0);
}

TEST(ProductRules, TheSuffixDropsTheFirstSevenCharacters) {
    EXPECT_EQ(postingSuffix(1765794600123), "600123");
    EXPECT_EQ(postingSuffix(12345678901234), "8901234");
}

TEST(ProductRules, NumbersReadAsNumbersInvalidOrNothing) {
    struct Case {
        const char* text;
        RealReading::Kind kind;
        double value;
    };
    const Case cases[] = {
        {"12.5", RealReading::Number, 12.5},    {" 7 ", RealReading::Number, 7.0},
        {"0", RealReading::Number, 0.0},        {"1e3", RealReading::Number, 1000.0},
        {".5", RealReading::Number, 0.5},       {"-1", RealReading::Invalid, 0.0},
        {"nan", RealReading::Invalid, 0.0},     {"-Infinity", RealReading::Invalid, 0.0},
        {"INF", RealReading::Invalid, 0.0},     {"1e999", RealReading::Invalid, 0.0},
        {"abc", RealReading::NotANumber, 0},    {"", RealReading::NotANumber, 0},
        {"\"10\"", RealReading::NotANumber, 0}, {"1,000", RealReading::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const RealReading r = readReal(c.text);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
    }
    EXPECT_EQ(readWhole("12"), 12);
    EXPECT_EQ(readWhole("-3"), -3);
    EXPECT_EQ(readWhole(" +4 "), 4);
    EXPECT_EQ(readWhole("12.5"), std::nullopt);
    EXPECT_EQ(readWhole("3.0"), std::nullopt);
    EXPECT_EQ(readWhole("99999999999999999999"), std::nullopt);
}

TEST(ProductRules, CaptureTrimsUpperCasesAndFallsBack) {
    const ProductEntry e = captureEntry({.name = "  blue pen ",
                                         .itemCode = " P1 ",
                                         .barcode = "  ",
                                         .alternateCode = " ",
                                         .sellingPrice = "abc",
                                         .costRate = "4.5",
                                         .stock = "12.5",
                                         .taxPercent = "",
                                         .unit = "BOX"},
                                        18.0);
    EXPECT_EQ(e.name, "BLUE PEN");
    EXPECT_EQ(e.itemCode, "P1");
    EXPECT_EQ(e.barcode, "P1");
    EXPECT_EQ(e.alternateCode, std::nullopt);
    EXPECT_EQ(e.sellingPrice, 0.0);
    EXPECT_EQ(e.costRate, 4.5);
    EXPECT_EQ(e.stock, 0);
    EXPECT_EQ(e.taxPercent, 18.0);
    EXPECT_EQ(e.unit, "BOX");
}

TEST(ProductRules, APriceCostOrTaxThatCannotBeKeptIsRefused) {
    struct Case {
        EntryText text;
        const char* message;
    };
    const Case cases[] = {
        {{.sellingPrice = "-5"}, "INVALID VALUE: Selling Price must be a finite number of zero or more."},
        {{.costRate = "inf"}, "INVALID VALUE: Cost Rate must be a finite number of zero or more."},
        {{.taxPercent = "nan"}, "INVALID VALUE: Tax(%) must be a finite number of zero or more."},
        {{.sellingPrice = "1e999"}, "INVALID VALUE: Selling Price must be a finite number of zero or more."},
    };
    for (const Case& c : cases) {
        try {
            captureEntry(c.text, 18.0);
            ADD_FAILURE() << c.message;
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), QString(c.message));
        }
    }
}

TEST(ProductRules, ClashMessagesNameTheCodeOrTheBarcodeAndTheProduct) {
    const QVariantMap byCode{{"item_code", "P1"}, {"barcode", "890"}, {"name", "PEN"}};
    const QVariantMap byBarcode{{"item_code", "Q9"}, {"barcode", "P1"}, {"name", "QUILL"}};
    EXPECT_EQ(creationClashMessage(byCode, "P1", "111"),
              "DUPLICATE DETECTED: Item Code / SKU \"P1\" is already linked to \"PEN\". Process Aborted.");
    EXPECT_EQ(creationClashMessage(byBarcode, "P2", "P1"),
              "DUPLICATE DETECTED: Barcode \"P1\" is already linked to \"QUILL\". Process Aborted.");
    EXPECT_EQ(updateClashMessage(byCode, "P1", "111"),
              "CONFLICT DETECTED: SKU \"P1\" is already used by \"PEN\".");
    EXPECT_EQ(updateClashMessage(byBarcode, "P2", "P1"),
              "CONFLICT DETECTED: Barcode \"P1\" is already used by \"QUILL\".");
}

TEST(ProductRules, SearchAndUnits) {
    const QVariantMap row{{"name", "ABACUS"}, {"item_code", "X-1"}, {"barcode", QVariant()}};
    EXPECT_TRUE(matchesSearch(row, "  Ab "));
    EXPECT_TRUE(matchesSearch(row, "x-1"));
    EXPECT_TRUE(matchesSearch(row, ""));
    EXPECT_FALSE(matchesSearch(row, "zz"));
    EXPECT_EQ(unitOf(QVariant("kgs ")), "KGS");
    EXPECT_EQ(unitOf(QVariant("DOZEN")), "PCS");
    EXPECT_EQ(unitOf(QVariant()), "PCS");
}

TEST(ProductRules, EditModeShowsTheStoredRowInTheFormsOwnTexts) {
    struct Case {
        const char* label;
        QVariantMap row;
        EntryText expected;
    };
    const Case cases[] = {
        {"a full row",
         {{"name", "BLUE PEN"},
          {"item_code", "P1"},
          {"barcode", "890"},
          {"alternate_code", "P0"},
          {"selling_price", 120.0},
          {"purchase_price", 99.5},
          {"stock_quantity", 10.0},
          {"tax_percent", 12.0},
          {"unit", " kgs"}},
         {"BLUE PEN", "P1", "890", "P0", "120.0", "99.5", "10.0", "12.0", "KGS"}},
        {"NULLs take the form's starting texts and the default tax",
         {{"name", "INK"},
          {"item_code", QVariant()},
          {"barcode", QVariant()},
          {"alternate_code", QVariant()},
          {"selling_price", QVariant()},
          {"purchase_price", QVariant()},
          {"stock_quantity", QVariant()},
          {"tax_percent", QVariant()},
          {"unit", QVariant()}},
         {"INK", "", "", "", "0.0", "0.0", "0", "18.0", "PCS"}},
        {"missing keys read as NULL; a unit outside the eight; a negative stock",
         {{"name", "CAP"}, {"stock_quantity", -3.0}, {"tax_percent", 0.0}, {"unit", "DOZEN"}},
         {"CAP", "", "", "", "0.0", "0.0", "-3.0", "0.0", "PCS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const EntryText t = entryTextOf(c.row, 18.0);
        EXPECT_EQ(t.name, c.expected.name);
        EXPECT_EQ(t.itemCode, c.expected.itemCode);
        EXPECT_EQ(t.barcode, c.expected.barcode);
        EXPECT_EQ(t.alternateCode, c.expected.alternateCode);
        EXPECT_EQ(t.sellingPrice, c.expected.sellingPrice);
        EXPECT_EQ(t.costRate, c.expected.costRate);
        EXPECT_EQ(t.stock, c.expected.stock);
        EXPECT_EQ(t.taxPercent, c.expected.taxPercent);
        EXPECT_EQ(t.unit, c.expected.unit);
    }
    EXPECT_EQ(taxFieldText(5.0), "5.0");
    EXPECT_EQ(taxFieldText(0.0), "0.0");
}

TEST(ProductRules, LinkingWritesTheItemCodeElseTheBarcode) {
    EXPECT_EQ(linkCodeOf({{"item_code", "P1"}, {"barcode", "890"}}), "P1");
    EXPECT_EQ(linkCodeOf({{"item_code", ""}, {"barcode", "890"}}), "");
    EXPECT_EQ(linkCodeOf({{"item_code", QVariant()}, {"barcode", "890"}}), "890");
    EXPECT_EQ(linkCodeOf({{"item_code", QVariant()}, {"barcode", QVariant()}}), "");
}

TEST(ProductRules, OneStampGivesTheSuffixAndTheDateOfTheSameMoment) {
    const QDateTime now(QDate(2026, 12, 15), QTime(10, 30, 5, 7));
    const PostingStamp stamp = postingStamp(now);
    EXPECT_EQ(stamp.when, "2026-12-15T10:30:05.007");
    EXPECT_EQ(stamp.suffix, postingSuffix(now.toMSecsSinceEpoch()));
    EXPECT_EQ(stamp.suffix.size(), QString::number(now.toMSecsSinceEpoch()).size() - 7);
}

} // namespace
