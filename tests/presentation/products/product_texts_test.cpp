// The product master's display texts: the list's cells, the lookup's second line, the review's
// cells and its four figures.
#include "presentation/products/product_texts.h"

#include <gtest/gtest.h>

using namespace products;

namespace {

const money::Format kIndia{QStringLiteral("₹"), 2};

TEST(ProductTexts, ListCellsShowStoredValuesWithTheirMarks) {
    struct Case {
        const char* label;
        QVariantMap row;
        QStringList cells;
    };
    const Case cases[] = {
        {"a full row",
         {{"item_code", "P1"},
          {"name", "BLUE PEN"},
          {"purchase_price", 12.5},
          {"selling_price", 15.0},
          {"tax_percent", 18.0},
          {"stock_quantity", 4.0}},
         {"P1", "BLUE PEN", "₹12.50", "₹15.00", "18.0%", "4.0"}},
        {"missing code and name show a dash, NULL prices nothing",
         {{"item_code", QVariant()},
          {"name", ""},
          {"purchase_price", QVariant()},
          {"selling_price", QVariant()},
          {"tax_percent", 12.25},
          {"stock_quantity", -3.0}},
         {"-", "-", "₹0.00", "₹0.00", "12.25%", "-3.0"}},
        {"prices round half away from zero; a NULL tax shows a dash",
         {{"item_code", "X"},
          {"name", "X"},
          {"purchase_price", 2.345},
          {"selling_price", 1e6},
          {"tax_percent", QVariant()},
          {"stock_quantity", 0.0}},
         {"X", "X", "₹2.35", "₹1000000.00", "-", "0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(listCells(c.row, kIndia), c.cells);
    }
    // At the company's places, through the one formatter: no residue, no "-0.00".
    const QVariantMap row{{"item_code", "Y"},         {"name", "Y"},        {"purchase_price", 1.0005},
                          {"selling_price", -0.0004}, {"tax_percent", 5.0}, {"stock_quantity", 1.0}};
    EXPECT_EQ(listCells(row, {"₹", 3}), QStringList({"Y", "Y", "₹1.001", "₹0.000", "5.0%", "1.0"}));
    EXPECT_EQ(listCells(row, {"₹", 0}).mid(2, 2), QStringList({"₹1", "₹0"}));
}

// A name or code kept before the masters bounded their texts is shown by its first characters,
// so that its cell is laid out as fast as any other.
TEST(ProductTexts, AVeryLongStoredTextShowsItsFirstCharacters) {
    const QString name = QString(5'000'000, 'N');
    const QVariantMap row{{"item_code", QString(1000, 'C')}, {"name", name}, {"tax_percent", 5.0}};
    const QStringList cells = listCells(row, kIndia);
    EXPECT_EQ(cells.at(0), QString(300, 'C') + QChar(0x2026));
    EXPECT_EQ(cells.at(1), QString(300, 'N') + QChar(0x2026));
    EXPECT_EQ(listCells({{"item_code", QString(300, 'C')}}, kIndia).at(0), QString(300, 'C'));
    EXPECT_EQ(reviewCells(ProductEntry{.name = name, .itemCode = "P1"}, kIndia).at(1),
              QString(300, 'N') + QChar(0x2026));
    // A character outside the basic plane is never cut in two.
    const QString smiles = "a" + QString(QString::fromUcs4(U"\U0001F600")).repeated(200);
    EXPECT_EQ(listCells({{"name", smiles}}, kIndia).at(1), smiles.left(299) + QChar(0x2026));
}

TEST(ProductTexts, TheLookupNamesBothCodes) {
    EXPECT_EQ(lookupDetail({{"item_code", "P1"}, {"barcode", "890"}}), "SKU: P1 | BC: 890");
    EXPECT_EQ(lookupDetail({{"item_code", QVariant()}, {"barcode", "890"}}), "SKU:  | BC: 890");
    // A code that looks like a placeholder stays as it is.
    EXPECT_EQ(lookupDetail({{"item_code", "%2"}, {"barcode", "%1"}}), "SKU: %2 | BC: %1");
}

TEST(ProductTexts, TheReviewShowsEachRowAndTheFourFigures) {
    CsvImport import;
    import.rows << ProductEntry{
        .name = "PEN", .itemCode = "P1", .barcode = "P1", .sellingPrice = 10, .costRate = 5, .stock = 3};
    import.rows << ProductEntry{
        .name = "", .itemCode = "", .barcode = "B", .sellingPrice = 0.005, .costRate = 10, .stock = -2};
    import.skipped = 1;
    import.units = 1;
    import.valuation = 5.0;
    EXPECT_EQ(reviewCells(import.rows.at(0), kIndia), QStringList({"P1", "PEN", "₹5.00", "₹10.00", "3"}));
    EXPECT_EQ(reviewCells(import.rows.at(1), kIndia), QStringList({"-", "-", "₹10.00", "₹0.01", "-2"}));
    const ImportFigures figures = importFigures(import, kIndia);
    EXPECT_EQ(figures.items, "2 Items");
    EXPECT_EQ(figures.units, "1 Units");
    EXPECT_EQ(figures.skipped, "1 Rows");
    EXPECT_EQ(figures.valuation, "₹5.00");
    // A company in another currency sees its own mark and places.
    EXPECT_EQ(reviewCells(import.rows.at(0), {"RO", 3}),
              QStringList({"P1", "PEN", "RO5.000", "RO10.000", "3"}));
    EXPECT_EQ(importFigures(import, {"AED", 2}).valuation, "AED5.00");
}

} // namespace
