// The stock document views' rules: the kind of a document, the inspector's reading of stored
// amounts, the item ledger's display rows and texts, and the two searches.
#include "domain/stock_views.h"

#include <gtest/gtest.h>

using namespace stock_views;

namespace {

// A stored, non-empty kind wins over everything else. Otherwise the number's prefix decides, read
// without regard to case: INV gives a sales invoice, PUR a purchase bill, SRN a sales return and
// PRN a purchase return. IV-OP- also gives a purchase bill. With no number the answer is a sales
// invoice whatever the direction.
TEST(StockViewsTest, DocumentKind) {
    struct Case {
        QVariant type, number, direction;
        const char* kind;
    };
    const QList<Case> cases = {
        {"SALES_RETURN", "INV/26-27/0001", "OUTWARD", "SALES_RETURN"}, // a stored kind stands
        {QVariant(), "INV/26-27/0001", "INWARD", "SALES_INVOICE"},
        {QVariant(), "inv/26-27/0001", "INWARD", "SALES_INVOICE"},
        {QVariant(), "PUR/26-27/0001", "OUTWARD", "PURCHASE_BILL"},
        {QVariant(), "SRN/26-27/0001", "INWARD", "SALES_RETURN"},
        {QVariant(), "prn/26-27/0001", "OUTWARD", "PURCHASE_RETURN"},
        {QVariant(), "IV-OP-123456", "INWARD", "PURCHASE_BILL"},
        {QVariant(), QVariant(), "OUTWARD", "SALES_INVOICE"},
        {QVariant(), QVariant(), QVariant(), "SALES_INVOICE"},
        {"", "PUR/1", "OUTWARD", "PURCHASE_BILL"}, // an empty kind counts as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toString().toStdString());
        EXPECT_EQ(documentKindCode(c.type, c.number, c.direction), c.kind);
    }
    // The label is the code with its underscore shown as a blank.
    EXPECT_EQ(kindLabel("PURCHASE_BILL"), "PURCHASE BILL");
}

// Null, unreadable text and "nan" all read as 0, so a stored amount never turns into NaN. Text is
// trimmed before it is read, and booleans give 1 or 0.
TEST(StockViewsTest, ForceToDouble) {
    EXPECT_EQ(forceToDouble(QVariant()), 0.0);
    EXPECT_EQ(forceToDouble(qint64(7)), 7.0);
    EXPECT_EQ(forceToDouble(2.5), 2.5);
    EXPECT_EQ(forceToDouble(true), 1.0);
    EXPECT_EQ(forceToDouble(false), 0.0);
    EXPECT_EQ(forceToDouble(QStringLiteral("12.75")), 12.75);
    EXPECT_EQ(forceToDouble(QStringLiteral(" 3 ")), 3.0);
    EXPECT_EQ(forceToDouble(QStringLiteral("twelve")), 0.0);
    EXPECT_EQ(forceToDouble(QStringLiteral("nan")), 0.0);
}

// The ledger comes in oldest first, and the rows are expected newest first. A negative stock
// movement is OUTWARD and a positive one INWARD. deltaText marks positive moves with "+". dayOf
// keeps only the date of both the timestamped and the date-only forms. rateText shows "-" for zero
// and for negative rates.
TEST(StockViewsTest, DisplayRowsComeNewestFirstWithTheirTexts) {
    const QList<QVariantMap> ledger = {
        {{"item_name", "INK"},
         {"stock", 10.0},
         {"rate", 40.0},
         {"cost_rate", 0.0},
         {"voucher_number", "PUR/26-27/0001"},
         {"voucher_date", "2026-04-01T10:00:00.000"},
         {"running_total", 10.0}},
        {{"item_name", QVariant()},
         {"stock", -3.0},
         {"rate", 50.0},
         {"cost_rate", 40.0},
         {"voucher_number", "INV/26-27/0001"},
         {"voucher_date", "2026-04-02"},
         {"running_total", 7.0}},
    };
    const QList<ItemMovementDisplayRow> rows = itemMovementDisplayRows(ledger);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].type, "OUTWARD");
    EXPECT_EQ(rows[0].particulars, "Inventory Movement Log");
    EXPECT_EQ(deltaText(rows[0].delta), "-3");
    EXPECT_EQ(quantityText(rows[0].runningStock), "7");
    EXPECT_EQ(dayOf(rows[0].date), "2026-04-02");
    EXPECT_EQ(rows[1].type, "INWARD");
    EXPECT_EQ(deltaText(rows[1].delta), "+10");
    EXPECT_EQ(dayOf(rows[1].date), "2026-04-01");
    EXPECT_EQ(rateText(rows[1].rate, {"₹", 2}), "₹40.00");
    EXPECT_EQ(rateText(rows[1].cost, {"₹", 2}), "-");
    EXPECT_EQ(rateText(-1.0, {"₹", 2}), "-");
    // A zero movement is outward.
    EXPECT_EQ(itemMovementDisplayRows({{{"stock", 0.0}}}).first().type, "OUTWARD");
}

// A product is found by a case-insensitive substring in its name or either code field, with null
// fields skipped. A document is found by its number or party name, also ignoring case. An empty
// query matches even when both are null.
TEST(StockViewsTest, Searches) {
    EXPECT_TRUE(matchesProductSearch("Blue Ink", QVariant(), "SKU-ABC-9", "abc"));
    EXPECT_TRUE(matchesProductSearch("Blue Ink", QVariant(), QVariant(), "ink"));
    EXPECT_FALSE(matchesProductSearch("Blue Ink", QVariant(), QVariant(), "pen"));
    EXPECT_TRUE(matchesProductSearch("Blue Ink", "890123", QVariant(), "0123"));

    EXPECT_TRUE(matchesDocumentSearch("INV/26-27/0001", QVariant(), "inv/"));
    EXPECT_TRUE(matchesDocumentSearch("X", "Ravi Stores", "stores"));
    // Not trimmed: a leading blank must stand before the rest of the text.
    EXPECT_FALSE(matchesDocumentSearch("INV/1", "Ravi", " inv"));
    EXPECT_TRUE(matchesDocumentSearch("X", "Ravi Stores", " stores"));
    // A walk-in document is found by its number only, never by a fallback label.
    EXPECT_FALSE(matchesDocumentSearch("INV/1", QVariant(), "walk"));
    EXPECT_TRUE(matchesDocumentSearch(QVariant(), QVariant(), ""));
}

} // namespace
