// The pick-list lookups: accounts, cash and bank accounts, products, the documents a return may
// refer to, and the lines of one stock document.
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/schema_probe.h"
#include "support/small_book.h"

using namespace testing_support;

namespace {

class LookupQueryTest : public testing_support::FreshDatabaseTest {
protected:
    DatabaseHelper& helper() { return DatabaseHelper::instance(); }
};

std::vector<std::string> codesAndNames(const sqlite::RowSet& rows) {
    return table(rows, {"code", "name"});
}

// On a new book the only cash or bank account is 1001 Cash-in-Hand. Adding a BANK account, a CASH
// account and a CUSTOMER grows the list to three, with the customer left out, so the lookup
// selects by account type and not by the ASSETS header.
TEST_F(LookupQueryTest, CashAndBankAccountsOnANewBookAndAfterTheBankIsAdded) {
    EXPECT_EQ(codesAndNames(helper().getCashAndBankAccounts()),
              (std::vector<std::string>{"1001|Cash-in-Hand"}));

    SmallBook book(db());
    book.account(1002, "CITY BANK", "ASSETS", "BANK");
    book.account(100001, "ALPHA TRADERS", "ASSETS", "CUSTOMER");
    book.account(1004, "Branch Cash", "ASSETS", "CASH");
    // By name as SQLite compares text: capitals before small letters.
    const sqlite::RowSet rows = helper().getCashAndBankAccounts();
    // Worked order: "Branch Cash" leads on its B. "CITY BANK" comes before "Cash-in-Hand" because
    // their second letters compare 'I' against 'a', and 'I' is the smaller code.
    EXPECT_EQ(codesAndNames(rows),
              (std::vector<std::string>{"1004|Branch Cash", "1002|CITY BANK", "1001|Cash-in-Hand"}));
    // Every column of the account.
    ASSERT_EQ(rows.size(), 3);
    // Matching the row's width to the table's column count checks that the lookup returns the
    // whole account row, not a picked subset.
    EXPECT_EQ(rows.first().size(), testing_support::columnsOf(db(), "chart_of_accounts").size());
    EXPECT_EQ(str(rows.first().value("state_region").toString()), "TAMIL NADU");
}

// The customer is added under ASSETS and the supplier under LIABILITIES. Each must land inside its
// header's group by name: ZED MART after Stock Inventory Asset, and ACME SUPPLY ahead of Central
// GST.
TEST_F(LookupQueryTest, ChartOfAccountsIsOrderedByHeaderThenName) {
    SmallBook book(db());
    book.account(100001, "ZED MART", "ASSETS", "CUSTOMER");
    book.account(200001, "ACME SUPPLY", "LIABILITIES", "SUPPLIER");
    const std::vector<std::string> expected = {
        "1001|Cash-in-Hand",
        "1003|Stock Inventory Asset",
        "100001|ZED MART",
        "3001|Owner's Capital Account",
        "5001|Cost of Goods Sold (COGS)",
        "4001|Direct Sales Revenue Head",
        "200001|ACME SUPPLY",
        "2001|Central GST (CGST) Output A/c",
        "2003|Integrated GST (IGST) Output A/c",
        "2002|State GST (SGST) Output A/c",
        "2004|UAE VAT Output Ledger A/c",
    };
    EXPECT_EQ(codesAndNames(helper().getAllChartOfAccounts()), expected);
    // Both lookups must give the identical list, so a change to one ordering has to be matched in
    // the other.
    EXPECT_EQ(codesAndNames(helper().getAccountsForLedgerLookup()), expected);
}

// The products are written out of name order and must come back sorted by name. The stock
// quantities read as reals, so 100 shows as "100.0".
TEST_F(LookupQueryTest, ProductsAreOrderedByNameWithEveryColumn) {
    SmallBook book(db());
    book.product("WASHING POWDER", 80.0, 96.0, 4);
    book.product("BISCUIT", 10.0, 12.0, 100);
    book.product("RICE 5KG", 300.0, 360.0, 0);
    const sqlite::RowSet rows = helper().getAllProducts();
    EXPECT_EQ(table(rows, {"name", "purchase_price", "selling_price", "stock_quantity", "unit"}),
              (std::vector<std::string>{"BISCUIT|10.0|12.0|100.0|PCS", "RICE 5KG|300.0|360.0|0.0|PCS",
                                        "WASHING POWDER|80.0|96.0|4.0|PCS"}));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().size(), testing_support::columnsOf(db(), "products").size());
}

// The pickers split by direction: INWARD documents are offered for purchase returns and OUTWARD
// ones for sales returns. A document given a parent (the last argument) counts as a return and is
// never offered. The opening-stock document with no party is still offered.
TEST_F(LookupQueryTest, ReturnPickersOfferOnlyDocumentsThatAreNotReturns) {
    SmallBook book(db());
    const qint64 opening = book.document("IV-OP-000001", "2026-10-01T09:00:00.000", "INWARD", {}, 500.0);
    const qint64 purchase = book.document("PUR/1", "2026-11-01T09:00:00.000", "INWARD", 200001, 1180.0);
    const qint64 sale1 = book.document("INV/1", "2026-11-05T09:00:00.000", "OUTWARD", 1001, 100.0);
    const qint64 sale2 = book.document("INV/2", "2026-11-20T09:00:00.000", "OUTWARD", 1001, 200.0);
    // Same moment as INV/2 but written later.
    const qint64 sale3 = book.document("INV/3", "2026-11-20T09:00:00.000", "OUTWARD", 1001, 300.0);
    // The two returns carry their original as parent and are offered to neither picker.
    book.document("SRN/1", "2026-11-25T09:00:00.000", "INWARD", 1001, 100.0, {}, sale1);
    book.document("PRN/1", "2026-11-26T09:00:00.000", "OUTWARD", 200001, 118.0, {}, purchase);

    const sqlite::RowSet purchases = helper().getPurchaseInvoicesForReturns();
    EXPECT_EQ(table(purchases, {"id", "voucher_number"}),
              (std::vector<std::string>{QStringLiteral("%1|PUR/1").arg(purchase).toStdString(),
                                        QStringLiteral("%1|IV-OP-000001").arg(opening).toStdString()}));
    // Newest date first. INV/2 and INV/3 share a moment, and INV/3, written later, comes first, so
    // ties fall back to the higher id first.
    EXPECT_EQ(table(helper().getSalesInvoicesForReturns(), {"id", "voucher_number"}),
              (std::vector<std::string>{QStringLiteral("%1|INV/3").arg(sale3).toStdString(),
                                        QStringLiteral("%1|INV/2").arg(sale2).toStdString(),
                                        QStringLiteral("%1|INV/1").arg(sale1).toStdString()}));
    ASSERT_FALSE(purchases.isEmpty());
    EXPECT_EQ(purchases.first().size(), testing_support::columnsOf(db(), "inventory_vouchers").size());
}

// The lines of PUR/7 are written as oil, discontinued, then soap, with PUR/8's line in between.
// Only PUR/7's three lines may come back, in that written order. Afterwards one product is deleted
// and another renamed.
TEST_F(LookupQueryTest, LinesOfOneDocumentInStoredOrder) {
    SmallBook book(db());
    const qint64 soap = book.product("SOAP", 20.0, 25.0);
    const qint64 gone = book.product("DISCONTINUED", 5.0, 6.0);
    const qint64 oil = book.product("OIL 1L", 100.0, 120.0);
    const qint64 doc = book.document("PUR/7", "2026-12-01T09:00:00.000", "INWARD", 200001, 1000.0);
    const qint64 other = book.document("PUR/8", "2026-12-02T09:00:00.000", "INWARD", 200001, 10.0);
    book.item(doc, oil, "OIL 1L", 5, +1, 100.0, 0.0, 5.0);
    book.item(other, soap, "SOAP", 1, +1, 20.0);
    book.item(doc, gone, "DISCONTINUED", 2, +1, 5.0);
    book.item(doc, soap, "SOAP (OLD LABEL)", 10, +1, 20.0);
    db().execute("DELETE FROM products WHERE id = ?", {gone});
    db().execute("UPDATE products SET name = 'SOAP BAR' WHERE id = ?", {soap});

    // The sale form: every stored column of every line, whatever became of its product.
    const sqlite::RowSet all = helper().getSaleItemsForInvoice(doc);
    // tax_amount follows quantity times rate times tax_rate percent: 5×100×5% = 25.0, 2×5×18% =
    // 1.8, 10×20×18% = 36.0. Where no tax rate is passed, the line carries 18.0.
    EXPECT_EQ(table(all, {"item_name", "quantity", "rate", "stock_multiplier", "tax_rate", "tax_amount"}),
              (std::vector<std::string>{"OIL 1L|5.0|100.0|1|5.0|25.0", "DISCONTINUED|2.0|5.0|1|18.0|1.8",
                                        "SOAP (OLD LABEL)|10.0|20.0|1|18.0|36.0"}));
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first().size(), testing_support::columnsOf(db(), "inventory_voucher_items").size());

    // The purchase form: the product's current name, and no line whose product has gone.
    const sqlite::RowSet lines = helper().getPurchaseItemsForInvoice(doc);
    // This form reads names through the products table. The deleted product's line drops out, and
    // the soap line shows SOAP BAR rather than its stored "SOAP (OLD LABEL)".
    EXPECT_EQ(
        table(lines, {"product_id", "item_name", "quantity", "rate", "tax_rate"}),
        (std::vector<std::string>{QStringLiteral("%1|OIL 1L|5.0|100.0|5.0").arg(oil).toStdString(),
                                  QStringLiteral("%1|SOAP BAR|10.0|20.0|18.0").arg(soap).toStdString()}));
    ASSERT_FALSE(lines.isEmpty());
    // The purchase form returns exactly these five columns, unlike the sale form's full row.
    EXPECT_EQ(keysOf(lines.first()), "item_name,product_id,quantity,rate,tax_rate");

    // An id with no document yields an empty set rather than an error.
    EXPECT_TRUE(helper().getSaleItemsForInvoice(424242).isEmpty());
    EXPECT_TRUE(helper().getPurchaseItemsForInvoice(424242).isEmpty());
}

} // namespace
