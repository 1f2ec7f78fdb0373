// The secondary indexes: present in a new file, restored when an existing file is opened, left
// out for a table a file lacks, and used by the reads they are there for.
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/schema_probe.h"

#include "data/sqlite/statement.h"

#include <QFile>

namespace {

class IndexQueryTest : public testing_support::FreshDatabaseTest {};

const QStringList kIndexes = {
    "idx_inventory_voucher_items_item_name",
    "idx_inventory_voucher_items_product",
    "idx_inventory_voucher_items_voucher",
    "idx_inventory_vouchers_direction_date",
    "idx_inventory_vouchers_parent",
    "idx_party_outstanding_ledger_party",
    "idx_voucher_headers_date",
    "idx_voucher_lines_account",
    "idx_voucher_lines_header",
};

QStringList indexesOf(sqlite::Database& db) {
    QStringList names;
    for (const sqlite::Row& r : db.rawQuery("SELECT name FROM sqlite_master WHERE type = 'index' AND name "
                                            "LIKE 'idx\\_%' ESCAPE '\\' ORDER BY name"))
        names << r.value("name").toString();
    return names;
}

// The plan SQLite chooses for `sql`, as one text.
QString planOf(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    QStringList steps;
    for (const sqlite::Row& r : db.rawQuery("EXPLAIN QUERY PLAN " + sql, args))
        steps << r.value("detail").toString();
    return steps.join(" / ");
}

TEST_F(IndexQueryTest, ANewFileHasEveryIndex) {
    EXPECT_EQ(indexesOf(db()), kIndexes);
}

TEST_F(IndexQueryTest, AnExistingFileGetsMissingIndexesBackWhenOpened) {
    {
        sqlite::Database& d = db();
        for (const QString& name : kIndexes)
            d.execute("DROP INDEX " + name);
        d.execute(
            "INSERT INTO products (barcode, item_code, name, purchase_price, selling_price, stock_quantity) "
            "VALUES ('B', 'I', 'KEPT', 1.0, 2.0, 3.0)");
        EXPECT_TRUE(indexesOf(d).isEmpty());
    }
    reopen();
    EXPECT_EQ(indexesOf(db()), kIndexes);
    EXPECT_EQ(testing_support::rowsAsText(db(), "SELECT name FROM products"), QStringList({"KEPT"}));
}

TEST_F(IndexQueryTest, AnIndexOverOtherColumnsIsMadeAnew) {
    {
        sqlite::Database& d = db();
        d.execute("DROP INDEX idx_voucher_lines_header");
        d.execute("CREATE INDEX idx_voucher_lines_header ON voucher_lines (header_id)");
    }
    reopen();
    EXPECT_EQ(
        testing_support::rowsAsText(db(), "SELECT name FROM pragma_index_info('idx_voucher_lines_header')"),
        QStringList({"header_id", "account_code"}));
}

TEST_F(IndexQueryTest, AFileWithoutSomeTablesGetsTheIndexesOfThoseItHas) {
    {
        auto raw = sqlite::Database::openPlain(dbPath());
        raw->execute("CREATE TABLE inventory_vouchers (id INTEGER PRIMARY KEY, voucher_direction TEXT, "
                     "voucher_date TEXT)");
        raw->execute("PRAGMA user_version = 23");
    }
    sqlite::Database& d = db();
    // parent_voucher_id is missing from this table, so its index is left out too.
    EXPECT_EQ(indexesOf(d), QStringList({"idx_inventory_vouchers_direction_date"}));
    EXPECT_EQ(testing_support::tablesOf(d), QStringList({"inventory_vouchers"}));
}

TEST_F(IndexQueryTest, TheReportReadsUseTheirIndexes) {
    sqlite::Database& d = db();
    struct Case {
        const char* sql;
        sqlite::Args args;
        const char* index;
    };
    const Case cases[] = {
        {"SELECT TOTAL(l.amount * l.account_sign) FROM voucher_lines l JOIN voucher_headers h ON l.header_id "
         "= h.id "
         "WHERE l.account_code = ? AND h.voucher_date < ?",
         {1001, "2026-12-01"},
         "idx_voucher_lines_account"},
        {"SELECT * FROM inventory_vouchers WHERE voucher_direction = ? AND voucher_date >= ? AND "
         "voucher_date < ?",
         {"OUTWARD", "2026-12-01", "2027-01-01"},
         "idx_inventory_vouchers_direction_date"},
        {"SELECT * FROM inventory_voucher_items WHERE voucher_id = ?",
         {1},
         "idx_inventory_voucher_items_voucher"},
        {"SELECT TOTAL(quantity) FROM inventory_voucher_items WHERE product_id = ?",
         {1},
         "idx_inventory_voucher_items_product"},
        {"SELECT * FROM inventory_voucher_items WHERE product_id = ? OR item_name = ?",
         {1, "X"},
         "idx_inventory_voucher_items_item_name"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(planOf(d, c.sql, c.args).contains(c.index))
            << c.sql << "\n"
            << testing_support::str(planOf(d, c.sql, c.args));
}

} // namespace
