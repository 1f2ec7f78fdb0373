// A new database file: its tables, columns and seed rows at schema version 23.
#include "support/fresh_database.h"
#include "support/schema_probe.h"

#include <QFile>

using namespace testing_support;

namespace {

// Each test starts with no file at dbPath(). The first call to db() creates the file, as the
// checks on either side of that call show.
class SchemaTest : public FreshDatabaseTest {};

TEST_F(SchemaTest, NewFileHasTheFifteenTablesWithTheirColumnsInOrder) {
    EXPECT_FALSE(QFile::exists(dbPath()));
    sqlite::Database& d = db();
    EXPECT_TRUE(QFile::exists(dbPath()));
    EXPECT_EQ(d.userVersion(), 23);

    // sqlite_sequence is the table SQLite makes for itself once a table uses AUTOINCREMENT, so it
    // is added to the expected names. The list is sorted to match the order tablesOf gives.
    QStringList expectedTables = expectedSchema().keys();
    expectedTables << "sqlite_sequence";
    expectedTables.sort();
    EXPECT_EQ(tablesOf(d), expectedTables);

    // Columns are compared per table in declared order, and the table name is streamed into any
    // failure message.
    for (auto it = expectedSchema().cbegin(); it != expectedSchema().cend(); ++it)
        EXPECT_EQ(columnsOf(d, it.key()), it.value()) << it.key().toStdString();

    // A new file is created silently: none of the upgrade's lines.
    EXPECT_TRUE(consoleLines().isEmpty()) << consoleLines().join('\n').toStdString();
}

TEST_F(SchemaTest, NewFileHoldsExactlyTheSeedRows) {
    sqlite::Database& d = db();
    // Reading by rowid gives the seed rows in the order they were inserted.
    EXPECT_EQ(rowsAsText(d, "SELECT * FROM currency_master ORDER BY rowid"),
              QStringList({"INR|Indian Rupee|₹|Paise|2", "AED|UAE Dirham|AED|Fils|2",
                           "USD|US Dollar|$|Cent|2", "OMR|Omani Rial|RO|Baisa|3"}));
    EXPECT_EQ(
        rowsAsText(d, "SELECT * FROM region_master ORDER BY id"),
        QStringList({"1|IN-TN|India|INDIAN_GST|GST|18.0", "2|AE-DXB|United Arab Emirates|UAE_VAT|VAT|5.0",
                     "3|US-DE|United States|US_SALES_TAX|Sales Tax|0.0"}));
    // Region 1's CGST 9.0 plus SGST 9.0 equals its IGST 18.0, which is also the 18.0 rate on the
    // region_master row for region 1.
    EXPECT_EQ(rowsAsText(d, "SELECT region_id, component_name, rate FROM tax_component_master ORDER BY id"),
              QStringList({"1|CGST|9.0", "1|SGST|9.0", "1|IGST|18.0", "2|VAT|5.0", "3|State Tax|6.25",
                           "3|Local Tax|3.75"}));
    EXPECT_EQ(
        rowsAsText(d, "SELECT * FROM chart_of_accounts ORDER BY rowid"),
        QStringList({
            "1001|Cash-in-Hand|ASSETS|CASH|0.0|0.0|NULL|NULL|NULL|NULL|0.0|TAMIL NADU",
            "1003|Stock Inventory Asset|ASSETS|INVENTORY|0.0|0.0|NULL|NULL|NULL|NULL|0.0|TAMIL NADU",
            "2001|Central GST (CGST) Output A/c|LIABILITIES|DUTIES_AND_TAXES|0.0|0.0|NULL|NULL|NULL|NULL|0.0|"
            "TAMIL NADU",
            "2002|State GST (SGST) Output A/c|LIABILITIES|DUTIES_AND_TAXES|0.0|0.0|NULL|NULL|NULL|NULL|0.0|"
            "TAMIL NADU",
            "2003|Integrated GST (IGST) Output A/c|LIABILITIES|DUTIES_AND_TAXES|0.0|0.0|NULL|NULL|NULL|NULL|"
            "0.0|TAMIL NADU",
            "2004|UAE VAT Output Ledger A/c|LIABILITIES|DUTIES_AND_TAXES|0.0|0.0|NULL|NULL|NULL|NULL|0.0|"
            "TAMIL NADU",
            "3001|Owner's Capital Account|EQUITY|EQUITY|0.0|0.0|NULL|NULL|NULL|NULL|0.0|TAMIL NADU",
            "4001|Direct Sales Revenue Head|INCOME|REVENUE|0.0|0.0|NULL|NULL|NULL|NULL|0.0|TAMIL NADU",
            "5001|Cost of Goods Sold (COGS)|EXPENSES|COST_OF_SALES|0.0|0.0|NULL|NULL|NULL|NULL|0.0|TAMIL "
            "NADU",
        }));
    // Every sequence starts at counter 0 with padding 4, so the first number of each type is
    // counter 1 padded to four digits.
    EXPECT_EQ(rowsAsText(d, "SELECT * FROM voucher_sequences ORDER BY rowid"),
              QStringList({"SALES_INVOICE|INV|0|4", "PURCHASE_BILL|PUR|0|4", "CASH_RECEIPT|REC|0|4",
                           "CASH_PAYMENT|PAY|0|4", "SALES_RETURN|SRN|0|4", "JOURNAL_ENTRY|JRN|0|4",
                           "PURCHASE_RETURN|PRN|0|4", "EXPENSES|EXP|0|4", "QUOTATION|QUO|0|4"}));
    // Apart from the seeded tables these all start empty. With no company_profile row,
    // getCompanyProfile gives no value.
    for (const char* empty : {"company_profile", "products", "voucher_headers", "voucher_lines",
                              "inventory_vouchers", "inventory_voucher_items", "document_vouchers",
                              "document_voucher_items", "party_outstanding_ledger", "transaction_tax"})
        EXPECT_EQ(countRows(d, empty), 0) << empty;
    EXPECT_FALSE(DatabaseHelper::instance().getCompanyProfile().has_value());
}

// Neither insert gives an id, so the rows take 1 and 2. getCompanyProfile returns the row with id
// 1 when two rows exist. Its map has one key per column, so unset columns carry their declared
// defaults, and a NULL column such as gstin reads as an invalid QVariant.
TEST_F(SchemaTest, ProfileRowWithoutIdTakesTheNextRowNumber) {
    sqlite::Database& d = db();
    d.execute("INSERT INTO company_profile (company_name, phone) VALUES ('A', '1')");
    d.execute("INSERT INTO company_profile (company_name, phone) VALUES ('B', '2')");
    EXPECT_EQ(rowsAsText(d, "SELECT id, company_name FROM company_profile ORDER BY id"),
              QStringList({"1|A", "2|B"}));
    const auto profile = DatabaseHelper::instance().getCompanyProfile();
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->value("id").toLongLong(), 1);
    EXPECT_EQ(profile->value("company_name").toString(), "A");
    // Every column is a key, with the declared defaults in place.
    EXPECT_EQ(profile->size(), expectedSchema().value("company_profile").size());
    EXPECT_EQ(profile->value("currency_symbol").toString(), QStringLiteral("₹"));
    EXPECT_EQ(profile->value("tax_rate").toDouble(), 18.0);
    EXPECT_EQ(profile->value("invoice_print_mode").toString(), "PREVIEW");
    EXPECT_FALSE(profile->value("gstin").isValid());
}

// barcode and item_code are each unique on their own. A repeat of either one throws DatabaseError
// and adds no row, which leaves the count at 2. The unit column defaults to PCS.
TEST_F(SchemaTest, ProductCodesAreUnique) {
    sqlite::Database& d = db();
    const QString insert = "INSERT INTO products (barcode, item_code, name, purchase_price, selling_price, "
                           "stock_quantity) VALUES (?, ?, 'X', 1.0, 2.0, 0.0)";
    d.execute(insert, {"B1", "I1"});
    EXPECT_THROW(d.execute(insert, {"B1", "I2"}), sqlite::DatabaseError);
    EXPECT_THROW(d.execute(insert, {"B2", "I1"}), sqlite::DatabaseError);
    d.execute(insert, {"B2", "I2"});
    EXPECT_EQ(countRows(d, "products"), 2);
    EXPECT_EQ(d.rawQueryFirst("SELECT unit, tax_percent FROM products").value("unit").toString(), "PCS");
}

// The lines point at header id 1 and voucher id 1, the first rows of their tables. Deleting every
// header and every inventory voucher still leaves one line in each child table.
TEST_F(SchemaTest, DeletingAHeaderLeavesItsLines) {
    sqlite::Database& d = db();
    d.execute("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type) VALUES ('J1', "
              "'2026', 'JOURNAL')");
    d.execute(
        "INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) VALUES (1, 1001, 5.0, 1)");
    d.execute("INSERT INTO inventory_vouchers (voucher_date, total_amount, payment_mode, voucher_direction, "
              "tax_regime) "
              "VALUES ('2026', 1.0, 'CASH', 'INWARD', 'INDIAN_GST')");
    d.execute("INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
              "stock_multiplier) VALUES (1, 1, 'X', 1.0, 1.0, 1)");
    d.execute("DELETE FROM voucher_headers");
    d.execute("DELETE FROM inventory_vouchers");
    EXPECT_EQ(countRows(d, "voucher_lines"), 1);
    EXPECT_EQ(countRows(d, "inventory_voucher_items"), 1);
}

// An integer 2 written into quantity reads back as a Double of 2.0 in a new file.
TEST_F(SchemaTest, QuotationQuantityReadsBackAsARealInANewFile) {
    sqlite::Database& d = db();
    d.execute("INSERT INTO document_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
              "stock_multiplier) VALUES (1, 1, 'X', 2, 1.0, 0)");
    const QVariant q = d.rawQueryFirst("SELECT quantity FROM document_voucher_items").value("quantity");
    EXPECT_EQ(q.typeId(), QMetaType::Double);
    EXPECT_EQ(q.toDouble(), 2.0);
}

// The test fixture's db() and the helper singleton's database() are the same object, so there is
// only one open handle.
TEST_F(SchemaTest, TheHandleIsOpenedOnceAndShared) {
    sqlite::Database& first = db();
    sqlite::Database& second = DatabaseHelper::instance().database();
    EXPECT_EQ(&first, &second);
}

} // namespace
