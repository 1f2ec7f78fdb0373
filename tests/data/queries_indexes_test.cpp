// The secondary indexes: present in a new file, restored when an existing file is opened, left
// out for a table a file lacks, and used by the reads they are there for.
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/schema_probe.h"

#include "data/shared/query_sql.h"
#include "data/sqlite/statement.h"
#include "data/stores/dashboard_store.h"
#include "data/stores/general_ledger_store.h"

#include <QFile>

namespace {

// Each test starts from a fresh database file that it may change and reopen.
class IndexQueryTest : public testing_support::FreshDatabaseTest {};

// The names sorted the way `indexesOf` returns them, so the lists compare directly.
const QStringList kIndexes = {
    "idx_document_voucher_items_voucher",
    "idx_inventory_voucher_items_item_name",
    "idx_inventory_voucher_items_product",
    "idx_inventory_voucher_items_voucher",
    "idx_inventory_vouchers_direction_date",
    "idx_inventory_vouchers_parent",
    "idx_inventory_vouchers_register",
    "idx_party_outstanding_ledger_party",
    "idx_party_outstanding_ledger_voucher",
    "idx_products_stock",
    "idx_voucher_headers_date",
    "idx_voucher_lines_account",
    "idx_voucher_lines_header",
};

QStringList indexesOf(sqlite::Database& db) {
    QStringList names;
    // The ESCAPE makes "_" a literal underscore, so only names beginning with "idx_" match. That
    // leaves out SQLite's own automatic indexes.
    for (const sqlite::Row& r : db.rawQuery("SELECT name FROM sqlite_master WHERE type = 'index' AND name "
                                            "LIKE 'idx\\_%' ESCAPE '\\' ORDER BY name"))
        names << r.value("name").toString();
    return names;
}

// The plan SQLite chooses for `sql`, as one text.
QString planOf(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    QStringList steps;
    // EXPLAIN QUERY PLAN yields one row per step, and its `detail` column holds the step's text.
    // The steps are joined with " / " into the single text the cases expect.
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
        // A product row written before the reopen shows that restoring the indexes keeps the data
        // already in the file.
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
        // The index is recreated under the same name but over header_id only. After the reopen it
        // covers header_id and account_code again, so opening looks at an index's columns and not
        // just at its name.
        d.execute("CREATE INDEX idx_voucher_lines_header ON voucher_lines (header_id)");
    }
    reopen();
    EXPECT_EQ(
        testing_support::rowsAsText(db(), "SELECT name FROM pragma_index_info('idx_voucher_lines_header')"),
        QStringList({"header_id", "account_code"}));
}

// (Such a file is no whole book and is refused at its opening; the indexes are made over what it has.)
TEST_F(IndexQueryTest, AFileWithoutSomeTablesGetsTheIndexesOfThoseItHas) {
    // The file holds only a cut-down inventory_vouchers table, and `ensureIndexes` is called on it
    // directly.
    auto raw = sqlite::Database::openPlain(dbPath());
    raw->execute("CREATE TABLE inventory_vouchers (id INTEGER PRIMARY KEY, voucher_direction TEXT, "
                 "voucher_date TEXT, total_amount REAL, cgst_total REAL, sgst_total REAL, igst_total REAL, "
                 "vat_total REAL, voucher_number TEXT, party_code INTEGER, payment_mode TEXT)");
    raw->execute("PRAGMA user_version = 23");
    DatabaseHelper::ensureIndexes(*raw);
    sqlite::Database& d = *raw;
    // parent_voucher_id is missing from this table, so its index is left out too.
    EXPECT_EQ(indexesOf(d),
              QStringList({"idx_inventory_vouchers_direction_date", "idx_inventory_vouchers_register"}));
    // Making the indexes created no table: the file still holds its one table.
    EXPECT_EQ(testing_support::tablesOf(d), QStringList({"inventory_vouchers"}));
}

// Each statement the lookups and reports run, planned with arguments of the kinds they are run
// with, against the whole plan SQLite makes for it: an index that stops serving a read (a column
// a covering index loses, a sort that comes back) changes the plan text.
TEST_F(IndexQueryTest, TheReportReadsUseTheirIndexes) {
    sqlite::Database& d = db();
    // The "between" statements end at `to`, the last second of the month. The "whole days"
    // statements end at `until`, the start of the next day.
    const QString from = "2026-12-01T00:00:00.000", to = "2026-12-31T23:59:59.000",
                  until = "2027-01-01T00:00:00.000";
    struct Case {
        const char* name;
        // The statement text is held by reference rather than as a copy.
        const QString& sql;
        sqlite::Args args;
        std::string plan;
    };
    // The registers and returns read one direction over a run of dates, with or without the party.
    const char* kOneDirection =
        "SEARCH v USING COVERING INDEX idx_inventory_vouchers_direction_date (voucher_direction=? "
        "AND voucher_date>? AND voucher_date<?)";
    // The party statements add one lookup by key into the accounts for each document, kept as a
    // LEFT JOIN.
    const std::string kOneDirectionWithParty =
        std::string(kOneDirection) + " / SEARCH a USING INTEGER PRIMARY KEY (rowid=?) LEFT-JOIN";
    using namespace query_sql;
    // Each case pairs a statement with arguments of the kinds it is run with and the full plan
    // text SQLite is expected to make for it. A lost index, a lost covering column or an added
    // sort changes that text.
    const Case cases[] = {
        {"chart of accounts", kChartOfAccounts, {}, "SCAN chart_of_accounts / USE TEMP B-TREE FOR ORDER BY"},
        {"cash and bank accounts",
         kCashAndBankAccounts,
         {"CASH", "BANK"},
         "SCAN chart_of_accounts / USE TEMP B-TREE FOR ORDER BY"},
        {"products", kProducts, {}, "SCAN products / USE TEMP B-TREE FOR ORDER BY"},
        {"documents open to return",
         kDocumentsOpenToReturn,
         {"OUTWARD"},
         "SEARCH inventory_vouchers USING INDEX idx_inventory_vouchers_direction_date (voucher_direction=?)"},
        {"document lines",
         kDocumentLines,
         {1},
         "SEARCH inventory_voucher_items USING INDEX idx_inventory_voucher_items_voucher (voucher_id=?)"},
        {"purchase form lines",
         kPurchaseFormLines,
         {1},
         "SEARCH i USING INDEX idx_inventory_voucher_items_voucher (voucher_id=?) / SEARCH p USING INTEGER "
         "PRIMARY KEY (rowid=?)"},
        {"stock at a moment",
         kStockAtMoment,
         {1, from},
         "SEARCH i USING INDEX idx_inventory_voucher_items_product (product_id=?) / SEARCH v USING INTEGER "
         "PRIMARY KEY (rowid=?)"},
        {"movement ledger",
         kMovementLedgerLines,
         {1, "SOAP"},
         // The name's lines are checked for a living owner through the products' key.
         "MULTI-INDEX OR / INDEX 1 / SEARCH i USING INDEX idx_inventory_voucher_items_product (product_id=?) "
         "/ INDEX 2 / CORRELATED SCALAR SUBQUERY 1 / SEARCH p USING INTEGER PRIMARY KEY (rowid=?) / SEARCH i "
         "USING INDEX idx_inventory_voucher_items_item_name (item_name=?) / CORRELATED SCALAR SUBQUERY 1 / "
         "SEARCH p USING INTEGER PRIMARY KEY (rowid=?) / SEARCH v USING INTEGER PRIMARY KEY (rowid=?) / USE "
         "TEMP B-TREE FOR ORDER BY"},
        {"sales register between", kSalesRegisterBetween, {"OUTWARD", from, to}, kOneDirectionWithParty},
        {"sales register whole days",
         kSalesRegisterWholeDays,
         {"OUTWARD", from, until},
         kOneDirectionWithParty},
        {"reprice", kReprice, {20.0, 2}, "SCAN products"},
        // The dashboard's list at every start reads the few products at or below the level.
        {"low stock",
         DashboardStore::lowStockSql(),
         {5.0},
         "SEARCH products USING INDEX idx_products_stock (stock_quantity<?) / USE TEMP B-TREE FOR ORDER BY"},
        {"register page",
         kRegisterPage,
         {"OUTWARD", 100, "2026-04-01", "2026-04-30", 200},
         // In id order from the index alone, from where the last page ended: neither the table nor
         // a sort.
         "SEARCH iv USING COVERING INDEX idx_inventory_vouchers_register (voucher_direction=? AND id<?) / "
         "SEARCH coa USING INTEGER PRIMARY KEY (rowid=?) LEFT-JOIN"},
        {"register keys at the load",
         kRegisterKeys,
         {"OUTWARD", 100, "2026-04-01", "2026-04-30"},
         "SEARCH iv USING COVERING INDEX idx_inventory_vouchers_register (voucher_direction=? AND id<?)"},
        {"gstr1 between", kGstr1Between, {"OUTWARD", from, to}, kOneDirectionWithParty},
        {"gstr1 whole days", kGstr1WholeDays, {"OUTWARD", from, until}, kOneDirectionWithParty},
        {"gstr3b sales between", kGstr3bSalesBetween, {"OUTWARD", from, to}, kOneDirection},
        {"gstr3b sales whole days", kGstr3bSalesWholeDays, {"OUTWARD", from, until}, kOneDirection},
        {"gstr3b credit between", kGstr3bCreditBetween, {"INWARD", from, to}, kOneDirection},
        {"gstr3b credit whole days", kGstr3bCreditWholeDays, {"INWARD", from, until}, kOneDirection},
        {"ledger account",
         kLedgerAccount,
         {1001},
         "SEARCH chart_of_accounts USING INTEGER PRIMARY KEY (rowid=?)"},
        {"account lines up to",
         kAccountLinesUpTo,
         {1001, 2000},
         "CO-ROUTINE (subquery-1) / SEARCH voucher_lines USING COVERING INDEX idx_voucher_lines_account "
         "(account_code=?) / SCAN (subquery-1)"},
        {"headers in range",
         kHeadersInRange,
         {from, until},
         "SEARCH voucher_headers USING COVERING INDEX idx_voucher_headers_date (voucher_date>? AND "
         "voucher_date<?)"},
        {"earlier movement of few lines",
         kEarlierMovementOfFewLines,
         {100, 1001, from},
         "SEARCH l USING COVERING INDEX idx_voucher_lines_account (account_code=?) / SEARCH h USING INTEGER "
         "PRIMARY KEY (rowid=?)"},
        {"first header from",
         kFirstHeaderFrom,
         {from},
         "SEARCH voucher_headers USING COVERING INDEX idx_voucher_headers_date (voucher_date>?)"},
        {"header after last", kHeaderAfterLast, {}, "SEARCH voucher_headers"},
        {"movement below header",
         kMovementBelowHeader,
         {100, 1003, 40},
         "SEARCH voucher_lines USING COVERING INDEX idx_voucher_lines_account (account_code=? AND "
         "header_id<?)"},
        {"movement below header from",
         kMovementBelowHeaderFrom,
         {100, 1003, from, 40},
         "SEARCH h USING COVERING INDEX idx_voucher_headers_date (voucher_date>?) / SEARCH l USING COVERING "
         "INDEX idx_voucher_lines_account (account_code=? AND header_id=?)"},
        {"movement from header before",
         kMovementFromHeaderBefore,
         {100, 1003, from, 40},
         "SEARCH h USING COVERING INDEX idx_voucher_headers_date (voucher_date<?) / SEARCH l USING COVERING "
         "INDEX idx_voucher_lines_account (account_code=? AND header_id=?)"},
        {"account lines in ids up to",
         kAccountLinesInIdsUpTo,
         {1003, 1, 40, 2000},
         "CO-ROUTINE (subquery-1) / SEARCH voucher_lines USING COVERING INDEX idx_voucher_lines_account "
         "(account_code=? AND header_id>? AND header_id<?) / SCAN (subquery-1)"},
        {"movement below header from, by ids",
         kMovementBelowHeaderFromByIds,
         {100, 1003, 40, from},
         "SEARCH h USING INTEGER PRIMARY KEY (rowid<?) / SEARCH l USING COVERING INDEX "
         "idx_voucher_lines_account "
         "(account_code=? AND header_id=?)"},
        {"movement from header before, by ids",
         kMovementFromHeaderBeforeByIds,
         {100, 1003, 40, from},
         "SEARCH h USING INTEGER PRIMARY KEY (rowid>?) / SEARCH l USING COVERING INDEX "
         "idx_voucher_lines_account "
         "(account_code=? AND header_id=?)"},
        {"ledger lines of headers",
         kLedgerLinesOfHeaders,
         {1003, from, until},
         // In date, header and line order straight from the indexes: nothing is sorted.
         "SEARCH h USING INDEX idx_voucher_headers_date (voucher_date>? AND voucher_date<?) / SEARCH l USING "
         "COVERING INDEX idx_voucher_lines_account (account_code=? AND header_id=?)"},
        {"ledger lines",
         kLedgerLines,
         {1001, 1, 40, from, until},
         "SEARCH l USING COVERING INDEX idx_voucher_lines_account (account_code=? AND header_id>? AND "
         "header_id<?) / SEARCH h USING INTEGER PRIMARY KEY (rowid=?) / USE TEMP B-TREE FOR ORDER BY"},
        {"range totals",
         kRangeTotals,
         {100, 1001, 1, 40, from, until},
         "SEARCH l USING COVERING INDEX idx_voucher_lines_account (account_code=? AND header_id>? AND "
         "header_id<?) / SEARCH h USING INTEGER PRIMARY KEY (rowid=?)"},
        {"run totals",
         kRunTotals,
         {100, 1003, 1, 40},
         "SEARCH voucher_lines USING COVERING INDEX idx_voucher_lines_account (account_code=? AND "
         "header_id>? "
         "AND header_id<?)"},
        {"run totals dated before",
         kRunTotalsDatedBefore,
         {100, 1003, from, 1, 40},
         "SEARCH h USING COVERING INDEX idx_voucher_headers_date (voucher_date<?) / SEARCH l USING COVERING "
         "INDEX idx_voucher_lines_account (account_code=? AND header_id=?)"},
        {"run totals dated from",
         kRunTotalsDatedFrom,
         {100, 1003, until, 1, 40},
         "SEARCH h USING COVERING INDEX idx_voucher_headers_date (voucher_date>?) / SEARCH l USING COVERING "
         "INDEX idx_voucher_lines_account (account_code=? AND header_id=?)"},
        {"ledger page after a line",
         LedgerPages::walkStatement(),
         {1003, from, until, from, 5, 5, 7, 100000, 400},
         // A page stops when it is full: nothing is sorted.
         "SEARCH h USING INDEX idx_voucher_headers_date (voucher_date>? AND voucher_date<?) / SEARCH l USING "
         "COVERING INDEX idx_voucher_lines_account (account_code=? AND header_id=?)"},
        {"ledger keys at the load",
         LedgerPages::keysStatement(),
         {1003, from, until, 100000},
         // The same walk, from the indexes alone: no table, no sort.
         "SEARCH h USING COVERING INDEX idx_voucher_headers_date (voucher_date>? AND voucher_date<?) / "
         "SEARCH l "
         "USING COVERING INDEX idx_voucher_lines_header (header_id=? AND account_code=?)"},
    };
    // The case name is streamed into the failure, so a changed plan names its statement.
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::str(planOf(d, c.sql, c.args)), c.plan) << c.name;
}

} // namespace
