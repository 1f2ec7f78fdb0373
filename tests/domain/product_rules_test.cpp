// The product master's rules: capture of the form, the default tax, number reading, what the books
// refuse to keep, the form's checks, clash messages, the search and the unit shown in edit mode.
#include "base/errors.h"
#include "domain/product_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace products;

namespace {

// The default tax depends only on the regime while the tax flag is on: 18 for INDIAN_GST, 5 for
// UAE_VAT and 0 for US_SALES_TAX. With the flag off it is 0 for every regime, including
// INDIAN_GST.
TEST(ProductRules, DefaultTaxFollowsTheRegimeOnlyWithTaxOn) {
    EXPECT_EQ(defaultTaxPercent(true, "INDIAN_GST"), 18.0);
    EXPECT_EQ(defaultTaxPercent(true, "UAE_VAT"), 5.0);
    EXPECT_EQ(defaultTaxPercent(true, "US_SALES_TAX"), 0.0);
    EXPECT_EQ(defaultTaxPercent(false, "INDIAN_GST"), 0.0);
}

// The suffix's length follows the stamp's digit count. The 13-digit 1765794600123 loses "1765794"
// and keeps six digits. The 14-digit 12345678901234 loses "1234567" and keeps seven.
TEST(ProductRules, TheSuffixDropsTheFirstSevenCharacters) {
    EXPECT_EQ(postingSuffix(1765794600123), "600123");
    EXPECT_EQ(postingSuffix(12345678901234), "8901234");
}

// Each case pairs the typed texts with the numbers capture must produce, using 18 as the default
// tax. Fields a case leaves out start empty, so they take their fallback like the blank ones do.
TEST(ProductRules, CaptureReadsNumbersStrictlyAndTakesTheFallbackOnlyForABlankField) {
    struct Case {
        EntryText text;
        double price, cost;
        qint64 stock;
        double tax;
    };
    // Prices, cost and tax read as decimals, the stock as a whole number; a blank field takes its
    // fallback (0, or the default tax).
    const Case cases[] = {
        {{.sellingPrice = "12.5", .costRate = " 7 ", .stock = "12", .taxPercent = "5"}, 12.5, 7, 12, 5},
        {{.sellingPrice = "1e3", .costRate = ".5", .stock = " +4 ", .taxPercent = "0"}, 1000, 0.5, 4, 0},
        {{.sellingPrice = "9999999999999", .stock = "0"}, 9999999999999.0, 0, 0, 18},
        {{.sellingPrice = "  ", .costRate = "", .stock = " ", .taxPercent = "  "}, 0, 0, 0, 18},
    };
    // The selling-price text names the case in a failure, since no two cases share it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.sellingPrice.toStdString());
        // 18.0 is the tax fallback, which the last two cases expect when the tax text is blank or
        // missing.
        const ProductEntry e = captureEntry(c.text, 18.0);
        EXPECT_EQ(e.sellingPrice, c.price);
        EXPECT_EQ(e.costRate, c.cost);
        EXPECT_EQ(e.stock, c.stock);
        EXPECT_EQ(e.taxPercent, c.tax);
    }
    // Words, "nan", "inf", grouping commas and numerals no double holds are refused, naming the
    // field, rather than stored as the fallback.
    const struct {
        // Only the field under test is typed. The others stay blank, so the refusal can only come
        // from that one field.
        EntryText text;
        // The message must name the field and say whether a decimal or a whole number was
        // expected.
        const char* message;
    } refused[] = {
        {{.sellingPrice = "nan"}, "Selling Price does not read as a number."},
        {{.sellingPrice = "-Infinity"}, "Selling Price does not read as a number."},
        {{.sellingPrice = "1e999"}, "Selling Price does not read as a number."},
        {{.costRate = "12,5"}, "Cost Rate does not read as a number."},
        {{.costRate = "\"10\""}, "Cost Rate does not read as a number."},
        {{.stock = "12.5"}, "Stock does not read as a whole number."},
        {{.stock = "1,000"}, "Stock does not read as a whole number."},
        {{.taxPercent = "abc"}, "Tax(%) does not read as a number."},
    };
    // A case passes only when capture throws Refusal with the exact message. A normal return is
    // recorded as a failure, and any other exception escapes the loop and fails the test. "1e999"
    // overflows a double, so it is refused as not a number rather than as too large.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        try {
            captureEntry(c.text, 18.0);
            ADD_FAILURE() << "accepted";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

// Capture trims the name and upper-cases it. The item code is trimmed. A blank barcode takes the
// trimmed item code, here "P1". A blank alternate code becomes no value at all rather than an
// empty text. A blank price and stock become 0, a blank tax becomes the 18 passed in, and the unit
// passes through as typed.
TEST(ProductRules, CaptureTrimsUpperCasesAndFallsBack) {
    const ProductEntry e = captureEntry({.name = "  blue pen ",
                                         .itemCode = " P1 ",
                                         .barcode = "  ",
                                         .alternateCode = " ",
                                         .sellingPrice = " ",
                                         .costRate = "4.5",
                                         .stock = "",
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

TEST(ProductRules, WhatTheBooksCannotKeepIsRefusedByCaptureAndByTheStoredEntry) {
    // The same template serves a negative amount here and a NaN or infinite one in the
    // stored-entry checks below. %1 is filled with the field's label.
    const QString invalid = "INVALID VALUE: %1 must be a finite number of zero or more.";
    struct Case {
        EntryText text;
        QString message;
    };
    // Anything whose size reaches 10^13 is too large, whatever its sign. So "-1e13" tax gets "too
    // large" rather than the negative message. The opening value is cost times stock, so 1e12 x
    // 100 = 1e14 is refused even though each part is small. A stock of -5 gets its own message,
    // and the tax bound is 100.
    const Case cases[] = {
        {{.sellingPrice = "-5"}, invalid.arg("Selling Price")},
        {{.taxPercent = "-0.5"}, invalid.arg("Tax(%)")},
        {{.sellingPrice = "1e13"}, "Amount is too large."},
        {{.costRate = "1e300"}, "Amount is too large."},
        {{.taxPercent = "-1e13"}, "Amount is too large."},
        {{.stock = "9223372036854775807"}, "Amount is too large."},
        {{.stock = "10000000000000"}, "Amount is too large."},
        {{.costRate = "1e12", .stock = "100"}, "Amount is too large."},
        {{.costRate = "10", .stock = "-5"}, "Opening stock cannot be negative."},
        {{.taxPercent = "150"}, "Tax(%) cannot be above 100."},
    };
    // Each row must throw Refusal with exactly the listed message. Returning normally is recorded
    // as "accepted".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            captureEntry(c.text, 18.0);
            ADD_FAILURE() << "accepted";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // The stored form, as a caller that never saw the form hands it to the store.
    const ProductEntry keepable{.name = "A",
                                .itemCode = "A",
                                .sellingPrice = 9999999999999.0,
                                .costRate = 99999999999.99,
                                .stock = 100,
                                .taxPercent = 18};
    // This entry sits just under each bound. The selling price is 13 nines, and the opening value
    // is 99999999999.99 x 100 = 9,999,999,999,999, one short of 10^13.
    EXPECT_EQ(refusalOf(keepable), std::nullopt);
    ProductEntry e = keepable;
    // NaN and infinity cannot come from the typed text, because capture refuses "nan" and "inf"
    // earlier. So only refusalOf sees them, and it reports them with the finite-number message.
    e.sellingPrice = std::nan("");
    EXPECT_EQ(refusalOf(e), invalid.arg("Selling Price"));
    e = keepable;
    e.costRate = INFINITY;
    EXPECT_EQ(refusalOf(e), invalid.arg("Cost Rate"));
    e = keepable;
    e.costRate = 100000000000.0; // x 100 = 10^13
    EXPECT_EQ(refusalOf(e), "Amount is too large.");
    e = keepable;
    e.stock = -1;
    EXPECT_EQ(refusalOf(e), "Opening stock cannot be negative.");
    e = keepable;
    // The tax bound is inclusive: 100.0 is kept and 100.5 is refused.
    e.taxPercent = 100.0;
    EXPECT_EQ(refusalOf(e), std::nullopt);
    e.taxPercent = 100.5;
    EXPECT_EQ(refusalOf(e), "Tax(%) cannot be above 100.");
}

// The same bounds as the import's, under each field of the form, on the text as it would be stored.
TEST(ProductRules, TheFormChecksEachTextUnderItsField) {
    // An empty expected message means the text passes. Otherwise the check returns the message
    // shown under that field.
    struct Case {
        const char* label;
        TextField field;
        QString typed;
        QString message;
    };
    // The checks run on the text as it would be stored, trimmed and upper-cased. So 200 letters
    // between blanks pass. 150 "ß" pass by typed length but become 300 characters, which is over
    // the 200 limit. Codes are limited to 64 characters.
    const Case cases[] = {
        {"a name of 200 between blanks", TextField::Name, "  " + QString(200, 'a') + "  ", ""},
        {"a name of 201", TextField::Name, QString(201, 'a'), "The name is longer than 200 characters."},
        // Stored upper-cased: each "ß" becomes "SS".
        {"a name that upper-casing makes longer", TextField::Name, QString(150, QChar(0xDF)),
         "The name is longer than 200 characters."},
        {"an item code of 64", TextField::ItemCode, QString(64, '7'), ""},
        {"an item code of 65", TextField::ItemCode, QString(65, '7'),
         "The item code is longer than 64 characters."},
        {"a barcode of 65", TextField::Barcode, QString(65, '8'),
         "The barcode is longer than 64 characters."},
        {"an alternate code of 65", TextField::AlternateCode, QString(65, 'z'),
         "The alternate code is longer than 64 characters."},
        {"a NUL in the name", TextField::Name, QStringLiteral("PE") + QChar(0) + "N",
         "The name holds a control character."},
        {"a tab inside the item code", TextField::ItemCode, "P\t1",
         "The item code holds a control character."},
        {"an escape in the barcode", TextField::Barcode,
         "B\x1b"
         "1",
         "The barcode holds a control character."},
        {"a C1 control in the alternate code", TextField::AlternateCode,
         QStringLiteral("A") + QChar(0x9B) + "B", "The alternate code holds a control character."},
        {"letters of every script pass", TextField::Name, "பேனா ペン قلم", ""},
        // Invisible format and direction marks (Unicode's Cf): a code with one is never found by
        // the code without it, and a name with one shows other than it reads.
        {"a zero-width space in the item code", TextField::ItemCode, QStringLiteral("P1") + QChar(0x200B),
         "The item code holds an invisible format character."},
        {"a right-to-left override in the name", TextField::Name, QStringLiteral("PE") + QChar(0x202E) + "N",
         "The name holds an invisible format character."},
        {"a byte-order mark inside the barcode", TextField::Barcode,
         QStringLiteral("B") + QChar(0xFEFF) + "1", "The barcode holds an invisible format character."},
        {"a soft hyphen in the alternate code", TextField::AlternateCode,
         QStringLiteral("A") + QChar(0xAD) + "B", "The alternate code holds an invisible format character."},
        {"a tag character beyond the first plane", TextField::Name,
         QStringLiteral("PEN") + QString::fromUcs4(U"\U000E0041"),
         "The name holds an invisible format character."},
        {"a joiner inside the name", TextField::Name, QStringLiteral("A") + QChar(0x200D) + "B",
         "The name holds an invisible format character."},
    };
    // Each typed text is checked alone under its field; no other field is involved.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(checkEntryText(c.field, c.typed), c.message);
    }
    // The store refuses what the form does, whoever hands it the product.
    const ProductEntry pen{.name = "PEN", .itemCode = "P1", .barcode = "P1"};
    // refusalOf applies the same length, control-character and format-character checks to a stored
    // entry. A product built in code is refused with the same messages as one typed in the form.
    EXPECT_EQ(refusalOf(pen), std::nullopt);
    ProductEntry e = pen;
    e.name = QString(201, 'N');
    EXPECT_EQ(refusalOf(e), "The name is longer than 200 characters.");
    e = pen;
    e.alternateCode = QStringLiteral("A") + QChar(0);
    EXPECT_EQ(refusalOf(e), "The alternate code holds a control character.");
    e = pen;
    e.itemCode = QStringLiteral("P1") + QChar(0x2066);
    EXPECT_EQ(refusalOf(e), "The item code holds an invisible format character.");
    // Capture also refuses a 65-character item code, so the form's text limits hold on that path
    // too.
    EXPECT_THROW(captureEntry({.name = "Pen", .itemCode = QString(65, '1')}, 18.0), Refusal);
}

// places is the company's count of decimals. When creating is false (an update), the cost and
// stock texts are not checked at all, as the update rows show.
TEST(ProductRules, TheFormChecksEachNumberUnderItsField) {
    struct Case {
        const char* label;
        EntryText text;
        int places;
        bool creating;
        EntryChecks expected;
    };
    // These two messages are reused across many rows. Sharing the variables keeps the expected
    // texts identical.
    const QString two = "Enter at most 2 decimal places.";
    const QString large = "Amount is too large.";
    // Trailing zeros don't count as decimals, so "12.340" passes at 2 places. The tax is never
    // limited by places, so "12.345" passes. "1e-1" is 0.1 and so fails at 0 places. The opening
    // value, 1e12 x 100, is reported under the stock field. A stock of 0 makes the same cost
    // harmless. The tax bound of 100 applies in updates too.
    const Case cases[] = {
        {"plain numbers pass",
         {.sellingPrice = "12.34", .costRate = "12.340", .stock = "5", .taxPercent = "12.345"},
         2,
         true,
         {}},
        {"what does not read is refused under its field",
         {.sellingPrice = "nan", .costRate = "12,5", .stock = "abc", .taxPercent = "inf"},
         2,
         true,
         {"Enter a number.", "Enter a number.", "Enter a whole number.", "Enter a number."}},
        {"a blank field passes (it takes its fallback)",
         {.sellingPrice = "", .costRate = "  ", .stock = " ", .taxPercent = ""},
         2,
         true,
         {}},
        {"an update reads neither cost nor stock",
         {.sellingPrice = "1.2.3", .costRate = "abc", .stock = "10.0", .taxPercent = "18.0"},
         2,
         false,
         {.sellingPrice = "Enter a number."}},
        {"more decimals than the company keeps",
         {.sellingPrice = "12.345", .costRate = "0.005"},
         2,
         true,
         {.sellingPrice = two, .costRate = two}},
        {"three places at a three-place company",
         {.sellingPrice = "12.345", .costRate = "1.005"},
         3,
         true,
         {}},
        {"whole units only",
         {.sellingPrice = "12.5", .costRate = "1e-1"},
         0,
         true,
         {.sellingPrice = "Enter the amount in whole units.",
          .costRate = "Enter the amount in whole units."}},
        {"too large",
         {.sellingPrice = "1e13", .costRate = "-1e13", .stock = "9223372036854775807", .taxPercent = "1e13"},
         2,
         true,
         {large, large, large, large}},
        {"just below",
         {.sellingPrice = "9999999999999", .costRate = "0", .stock = "9999999999999"},
         2,
         true,
         {}},
        {"an opening value too large shows under the stock",
         {.costRate = "1e12", .stock = "100"},
         2,
         true,
         {.stock = large}},
        {"a negative opening stock",
         {.stock = "-5"},
         2,
         true,
         {.stock = "Opening stock cannot be negative."}},
        {"a stock of 0", {.costRate = "1e12", .stock = "0"}, 2, true, {}},
        {"a tax of 100 passes", {.taxPercent = " 100 "}, 2, true, {}},
        {"a tax above 100, also in an update",
         {.taxPercent = "150"},
         2,
         false,
         {.taxPercent = "Tax(%) cannot be above 100."}},
        {"a tax just above 100",
         {.taxPercent = "100.01"},
         2,
         true,
         {.taxPercent = "Tax(%) cannot be above 100."}},
        {"an update reads neither cost nor stock",
         {.sellingPrice = "1.005", .costRate = "1e13", .stock = "-5"},
         2,
         false,
         {.sellingPrice = two}},
    };
    // Each field's message is compared, and then passes() is checked. The expected passes() comes
    // from the same EntryChecks type, so an all-empty expectation stands for a form that passes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const EntryChecks checks = checkEntryNumbers(c.text, c.places, c.creating);
        EXPECT_EQ(checks.sellingPrice, c.expected.sellingPrice);
        EXPECT_EQ(checks.costRate, c.expected.costRate);
        EXPECT_EQ(checks.stock, c.expected.stock);
        EXPECT_EQ(checks.taxPercent, c.expected.taxPercent);
        EXPECT_EQ(checks.passes(), c.expected.passes());
    }
}

TEST(ProductRules, ClashMessagesNameTheCodeOrTheBarcodeAndTheProduct) {
    // byCode clashes through its item code and byBarcode through its barcode. Both hold the text
    // "P1" in different columns.
    const QVariantMap byCode{{"item_code", "P1"}, {"barcode", "890"}, {"name", "PEN"}};
    const QVariantMap byBarcode{{"item_code", "Q9"}, {"barcode", "P1"}, {"name", "QUILL"}};
    // The message names whichever column of the clashing row equals what was typed. Creation uses
    // the DUPLICATE wording with "Process Aborted", and an update uses the shorter CONFLICT
    // wording.
    EXPECT_EQ(creationClashMessage(byCode, "P1", "111"),
              "DUPLICATE DETECTED: Item Code / SKU \"P1\" is already linked to \"PEN\". Process Aborted.");
    EXPECT_EQ(creationClashMessage(byBarcode, "P2", "P1"),
              "DUPLICATE DETECTED: Barcode \"P1\" is already linked to \"QUILL\". Process Aborted.");
    EXPECT_EQ(updateClashMessage(byCode, "P1", "111"),
              "CONFLICT DETECTED: SKU \"P1\" is already used by \"PEN\".");
    EXPECT_EQ(updateClashMessage(byBarcode, "P2", "P1"),
              "CONFLICT DETECTED: Barcode \"P1\" is already used by \"QUILL\".");
}

// The search trims the query and ignores case, so "  Ab " finds ABACUS and "x-1" finds X-1. An
// empty query finds every row. A NULL barcode does not stop the name or code from matching. unitOf
// trims and upper-cases the unit, and falls back to PCS for a unit it does not accept or for NULL.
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

// entryTextOf is called with 18 as the default tax and 2 places. Prices show at least one decimal.
// A NULL stock shows "0", while a stored 10.0 shows "10.0". 677.6999999999998 is rounded at 2
// places and shows "677.7". 1.5e13 is written out in full rather than in exponent form, even
// though capture would refuse it.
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
        {"prices at the company's minor unit, without binary residue; an absurd one as stored",
         {{"name", "NIB"}, {"selling_price", 677.6999999999998}, {"purchase_price", 1.5e13}},
         {"NIB", "", "", "", "677.7", "15000000000000.0", "0", "18.0", "PCS"}},
    };
    // Every text of the form is compared, so a fallback that leaks into the wrong field also fails
    // the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const EntryText t = entryTextOf(c.row, 18.0, 2);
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
    // Tax texts keep at least one decimal ("5.0") and show more only when the value has them
    // ("8.25").
    EXPECT_EQ(taxFieldText(5.0), "5.0");
    EXPECT_EQ(taxFieldText(0.0), "0.0");
    EXPECT_EQ(taxFieldText(8.25), "8.25");
}

// The barcode is used only when the item code is NULL. An empty item code is returned as the empty
// text, without falling back to the barcode.
TEST(ProductRules, LinkingWritesTheItemCodeElseTheBarcode) {
    EXPECT_EQ(linkCodeOf({{"item_code", "P1"}, {"barcode", "890"}}), "P1");
    EXPECT_EQ(linkCodeOf({{"item_code", ""}, {"barcode", "890"}}), "");
    EXPECT_EQ(linkCodeOf({{"item_code", QVariant()}, {"barcode", "890"}}), "890");
    EXPECT_EQ(linkCodeOf({{"item_code", QVariant()}, {"barcode", QVariant()}}), "");
}

// Both the date text and the suffix come from the one QDateTime, so they cannot describe different
// milliseconds. The date keeps milliseconds ("05.007"). The suffix length is the digit count of
// the epoch milliseconds minus seven.
TEST(ProductRules, OneStampGivesTheSuffixAndTheDateOfTheSameMoment) {
    const QDateTime now(QDate(2026, 12, 15), QTime(10, 30, 5, 7));
    const PostingStamp stamp = postingStamp(now);
    EXPECT_EQ(stamp.when, "2026-12-15T10:30:05.007");
    EXPECT_EQ(stamp.suffix, postingSuffix(now.toMSecsSinceEpoch()));
    EXPECT_EQ(stamp.suffix.size(), QString::number(now.toMSecsSinceEpoch()).size() - 7);
}

} // namespace
