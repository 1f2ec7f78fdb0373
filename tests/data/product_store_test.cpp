// The product master's store: a creation with and without opening stock, the update, the clash
// reads and the bulk import's one transaction, with exact rows and the books check after each.
#include "data/stores/product_store.h"
#include "posting_test_fixture.h"

#include <cmath>

using namespace testing_support;
using products::ProductEntry;

namespace {

// Each test starts from a set-up company with default options, so accounts 1003 and 3001 and the
// setup's opening journal JV/OP-BAL/0001 are already there.
class ProductStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        // company() marks the book opened, so PostingTest's TearDown runs the books check against
        // m_baseline after every test here.
        company();
    }

    ProductStore store() { return ProductStore(db()); }

    // The barcode is the code plus "-BC" and the selling price is 1.2 times the cost, so expected
    // rows follow from the arguments: entry("WIDGET", "W1", 4, 12.5) gives W1-BC, a price of 15.0,
    // cost 12.5, stock 4, tax 18.0 and unit BOX.
    static ProductEntry entry(const QString& name, const QString& code, qint64 stock, double cost) {
        return {.name = name,
                .itemCode = code,
                .barcode = code + "-BC",
                .sellingPrice = cost * 1.2,
                .costRate = cost,
                .stock = stock,
                .taxPercent = 18.0,
                .unit = "BOX"};
    }

    // Every posting here is given this date, and the expected voucher rows carry it back
    // unchanged.
    const QString kNow = "2026-12-15T10:30:00.000";
};

// Opening stock is valued at stock times cost, 4 × 12.5 = 50.0, which the checks below expect as
// the voucher total and as each journal line.
TEST_F(ProductStoreTest, OpeningStockIsPostedWithTheProduct) {
    const double stockBefore = balance(1003);
    const double capitalBefore = balance(3001);
    const qint64 id = store().createProduct(entry("WIDGET", "W1", 4, 12.5), "600123", kNow);

    EXPECT_EQ(
        rows(
            "SELECT name, item_code, barcode, alternate_code, selling_price, purchase_price, stock_quantity, "
            "tax_percent, unit FROM products WHERE id = ?",
            {id}),
        QStringList({"WIDGET|W1|W1-BC|NULL|15.0|12.5|4.0|18.0|BOX"}));
    // The opening stock is one inward cash voucher numbered IV-OP- plus the number passed to
    // createProduct, with no party and no tax totals.
    EXPECT_EQ(
        rows(
            "SELECT voucher_number, party_code, voucher_date, total_amount, payment_mode, voucher_direction, "
            "tax_regime, cgst_total, vat_total, voucher_type, parent_voucher_id, bill_no, narration "
            "FROM inventory_vouchers"),
        QStringList(
            {"IV-OP-600123|NULL|" + kNow + "|50.0|CASH|INWARD|INDIAN_GST|0.0|0.0|NULL|NULL|NULL|NULL"}));
    // One item line with a stock multiplier of 1 and no tax, at the product's cost rate.
    EXPECT_EQ(
        rows(
            "SELECT product_id, item_name, quantity, rate, stock_multiplier, tax_rate, tax_amount, cost_rate "
            "FROM inventory_voucher_items"),
        QStringList({QString::number(id) + "|WIDGET|4.0|12.5|1|0.0|0.0|12.5"}));
    // The journal takes the same number after JV/OP-; the LIKE pattern keeps the setup's
    // JV/OP-BAL/0001 out of the result.
    EXPECT_EQ(
        rows("SELECT voucher_number, voucher_date, voucher_type, narration FROM voucher_headers "
             "WHERE voucher_number LIKE 'JV/OP-6%'"),
        QStringList({"JV/OP-600123|" + kNow +
                     "|JOURNAL|Opening stock valuation assigned for new single catalog listing: WIDGET"}));
    // Amounts are kept positive and the direction sits in account_sign: stock 1003 is debited (+1)
    // with the quantity 4, and capital 3001 is credited (−1) with quantity 0.
    EXPECT_EQ(
        rows(
            "SELECT account_code, amount, account_sign, quantity, party_link_code FROM voucher_lines WHERE "
            "header_id = (SELECT id FROM voucher_headers WHERE voucher_number = 'JV/OP-600123') ORDER BY id"),
        QStringList({"1003|50.0|1|4.0|NULL", "3001|50.0|-1|0.0|NULL"}));
    // Running balances move by the signed line amounts, so 1003 rises by 50 and 3001 falls by 50.
    EXPECT_DOUBLE_EQ(balance(1003), stockBefore + 50.0);
    EXPECT_DOUBLE_EQ(balance(3001), capitalBefore - 50.0);
}

// With a stock of 0, createProduct writes the product row alone: no inventory voucher, and the
// setup's header is the only journal.
TEST_F(ProductStoreTest, WithoutStockOnlyTheProductIsWritten) {
    const qint64 id = store().createProduct(entry("ITEM", "C0", 0, 10.0), "1", kNow);
    EXPECT_EQ(rows("SELECT stock_quantity FROM products WHERE id = ?", {id}), QStringList({"0.0"}));
    EXPECT_EQ(countRows(db(), "inventory_vouchers"), 0);
    EXPECT_EQ(rows("SELECT voucher_number FROM voucher_headers"),
              QStringList({"JV/OP-BAL/0001"})); // the setup's
}

// Stock at a cost of 0 still writes the voucher and the journal; the value is 5 × 0.0, so the
// total and both lines are 0.0.
TEST_F(ProductStoreTest, StockAtNoCostPostsLinesOfNothing) {
    store().createProduct(entry("FREEBIE", "F1", 5, 0.0), "777", kNow);
    EXPECT_EQ(rows("SELECT total_amount FROM inventory_vouchers"), QStringList({"0.0"}));
    EXPECT_EQ(rows("SELECT account_code, amount FROM voucher_lines WHERE header_id = (SELECT MAX(id) FROM "
                   "voucher_headers) ORDER BY id"),
              QStringList({"1003|0.0", "3001|0.0"}));
}

// With 3001 gone the journal's credit account cannot be found, and the macro checks that the
// product row and the inventory voucher written before the journal do not stay either.
TEST_F(ProductStoreTest, AMissingCapitalAccountRefusesTheWholeCreation) {
    db().execute("DELETE FROM chart_of_accounts WHERE code = 3001"); // the company has no openings
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().createProduct(entry("WIDGET", "W1", 4, 12.5), "1", kNow),
                                       "No account has the code 3001");
}

// The form and the import check these first; the store refuses them again for any other caller.
TEST_F(ProductStoreTest, WhatTheBooksCannotKeepIsRefusedAtTheWriteAndNothingIsWritten) {
    // This product gives updateProduct below a row to refuse a change to; its rows are part of
    // every before picture the cases compare with.
    const qint64 kept = store().createProduct(entry("KEPT", "K1", 1, 1.0), "1", kNow);
    struct Case {
        const char* label;
        ProductEntry entry;
        const char* message;
    };
    ProductEntry nan = entry("N", "N1", 1, 1.0);
    nan.sellingPrice = std::nan("");
    ProductEntry hugePrice = entry("P", "P1", 0, 1.0);
    hugePrice.sellingPrice = 1e13;
    // Each expected text starts with the entry's item code. S1 has zero cost, so its value is 0
    // and only the unit count is refused; V1 is 100 × 1e12 = 1e14; P1 has no stock, so only the
    // price is at fault.
    const Case cases[] = {
        {"a negative opening stock", entry("M", "M1", -5, 10.0), "M1: Opening stock cannot be negative."},
        {"a stock no count of units keeps", entry("S", "S1", 9223372036854775807LL, 0.0),
         "S1: Amount is too large."},
        {"a cost of 1e300", entry("C", "C1", 1, 1e300), "C1: Amount is too large."},
        {"an opening value of 10^14", entry("V", "V1", 100, 1e12), "V1: Amount is too large."},
        {"a price of 10^13", hugePrice, "P1: Amount is too large."},
        {"a price that is not a number", nan, "N1: INVALID VALUE: Selling Price"},
    };
    // Each case runs once as a single creation and once as the second row of an import behind a
    // sound row A1, which must not stay either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().createProduct(c.entry, "2", kNow), c.message);
        products::CsvImport import;
        import.rows = {entry("A", "A1", 3, 5.0), c.entry};
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().importProducts(import, "3", kNow), c.message);
    }
    // The update is refused on the price alone; stock and cost in the entry are 0.
    ProductEntry update = entry("KEPT", "K1", 0, 0.0);
    update.sellingPrice = 1e13;
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().updateProduct(kept, update), "Amount is too large.");

    // An import with lines to correct, or whose valuation the books cannot keep, posts nothing.
    products::CsvImport listed;
    // The review's problems travel with the import; with any listed, the sound row is not written
    // and the text ends with the listed problem.
    listed.rows = {entry("A", "A1", 3, 5.0)};
    listed.problems = {"Line 2: Opening stock cannot be negative."};
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().importProducts(listed, "4", kNow),
                                       "corrected. Line 2: Opening stock cannot be negative.");
    products::CsvImport total;
    // Each row is worth 1 × 9e12, under the limit on its own, but the valuation set to their sum,
    // 1.8e13, is refused under the label "Ledger Valuation".
    total.rows = {entry("A", "A1", 1, 9e12), entry("B", "B1", 1, 9e12)};
    for (ProductEntry& row : total.rows)
        row.sellingPrice = 1.0; // each row on its own is one the books keep
    total.valuation = 1.8e13;
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().importProducts(total, "5", kNow),
                                       "Ledger Valuation: Amount is too large.");
}

// The changed entry carries stock 99 and cost 99, yet stock stays 4.0 and purchase price 12.5;
// only name, codes, price and unit change, and the journal lines are compared whole to show
// nothing was posted.
TEST_F(ProductStoreTest, TheUpdateChangesTheDescriptionOnly) {
    const qint64 id = store().createProduct(entry("WIDGET", "W1", 4, 12.5), "1", kNow);
    const QStringList booksBefore = rows("SELECT * FROM voucher_lines ORDER BY id");
    ProductEntry changed = entry("GADGET", "G1", 99, 99.0);
    changed.alternateCode = "W0";
    changed.sellingPrice = 20.0;
    changed.unit = "PCS";
    store().updateProduct(id, changed);
    EXPECT_EQ(
        rows(
            "SELECT name, item_code, barcode, alternate_code, selling_price, purchase_price, stock_quantity, "
            "unit FROM products WHERE id = ?",
            {id}),
        QStringList({"GADGET|G1|G1-BC|W0|20.0|12.5|4.0|PCS"}));
    EXPECT_EQ(rows("SELECT * FROM voucher_lines ORDER BY id"), booksBefore);
}

// Product a has item code AX and barcode X; b has item code X and barcode BX. findClash("X", "X")
// matches a by barcode and b by item code and returns ALPHA, created first; leaving a out gives
// BETA; ("AX", "X") matches only a, so leaving it out gives nothing.
TEST_F(ProductStoreTest, TheClashReadsTakeTheFirstRowByIdAndCanLeaveOneOut) {
    const qint64 a = product("ALPHA", 1, 1, 0);
    const qint64 b = product("BETA", 1, 1, 0);
    db().execute("UPDATE products SET item_code = 'X', barcode = 'BX' WHERE id = ?", {b});
    db().execute("UPDATE products SET item_code = 'AX', barcode = 'X' WHERE id = ?", {a});
    EXPECT_EQ(store().findClash("X", "X")->value("name").toString(), "ALPHA"); // both match
    EXPECT_EQ(store().findClash("X", "X", a)->value("name").toString(), "BETA");
    EXPECT_EQ(store().findClash("AX", "X", a), std::nullopt);
    EXPECT_EQ(store().findClash("none", "none"), std::nullopt);
}

// Valuation and units are set as the review totals them: 3 × 5 + 2 × 10 = 35 and 3 + 2 = 5. Only
// rows with stock get item lines, so C has none, though the narration counts all 3 rows.
TEST_F(ProductStoreTest, AnImportIsOneStockDocumentAndOneJournal) {
    products::CsvImport import;
    import.rows = {entry("A", "A1", 3, 5.0), entry("B", "B1", 2, 10.0), entry("C", "C1", 0, 10.0)};
    import.valuation = 15.0 + 20.0;
    import.units = 5;
    store().importProducts(import, "424242", kNow);

    EXPECT_EQ(rows("SELECT voucher_number, total_amount, payment_mode, voucher_direction, tax_regime FROM "
                   "inventory_vouchers"),
              QStringList({"IV-BLK-424242|35.0|CASH|INWARD|INDIAN_GST"}));
    EXPECT_EQ(rows("SELECT i.item_name, i.quantity, i.rate, i.cost_rate FROM inventory_voucher_items i ORDER "
                   "BY i.id"),
              QStringList({"A|3.0|5.0|5.0", "B|2.0|10.0|10.0"}));
    EXPECT_EQ(rows("SELECT name, stock_quantity FROM products ORDER BY id"),
              QStringList({"A|3.0", "B|2.0", "C|0.0"}));
    EXPECT_EQ(
        rows("SELECT narration FROM voucher_headers WHERE voucher_number = 'JV/BLK-STOCK/424242'"),
        QStringList({"Consolidated valuation of stock items processed via bulk CSV import. Total items: 3"}));
    EXPECT_EQ(
        rows("SELECT account_code, amount, account_sign, quantity FROM voucher_lines WHERE header_id = "
             "(SELECT id FROM voucher_headers WHERE voucher_number = 'JV/BLK-STOCK/424242') ORDER BY id"),
        QStringList({"1003|35.0|1|5.0", "3001|35.0|-1|0.0"}));
}

// No row has stock and the valuation is left unset: the IV-BLK voucher is still written with total
// 0, but there are no items and no JV/BLK-STOCK journal.
TEST_F(ProductStoreTest, AnImportWithoutValueWritesTheDocumentAlone) {
    products::CsvImport import;
    import.rows = {entry("A", "A1", 0, 5.0), entry("B", "B1", 0, 10.0)};
    store().importProducts(import, "1", kNow);
    EXPECT_EQ(rows("SELECT voucher_number, total_amount FROM inventory_vouchers"),
              QStringList({"IV-BLK-1|0.0"}));
    EXPECT_EQ(countRows(db(), "inventory_voucher_items"), 0);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM voucher_headers WHERE voucher_number LIKE 'JV/BLK-STOCK/%'"),
              QStringList({"0"}));
}

// A product added between the review and the write: the clash fails the whole import, and the
// product already there keeps its id and its rows (a replacing insert would have re-created it).
TEST_F(ProductStoreTest, AClashReachingTheWriteRollsTheImportBackAndLeavesTheExistingProduct) {
    // The existing product holds item code B1, as the import's second row does. The clash comes
    // from storage, not as a refusal, and rolls back row A as well.
    const qint64 existing = store().createProduct(entry("OLD", "B1", 2, 10.0), "9", kNow);
    products::CsvImport import;
    import.rows = {entry("A", "A1", 3, 5.0), entry("B", "B1", 2, 10.0)};
    import.valuation = 35.0;
    import.units = 5;
    const QStringList before = everything();
    EXPECT_THROW(store().importProducts(import, "2", kNow), sqlite::DatabaseError);
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(rows("SELECT id, name FROM products WHERE item_code = 'B1'"),
              QStringList({QString::number(existing) + "|OLD"}));
}

} // namespace
