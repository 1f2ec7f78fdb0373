// Opening files written by older versions: the step-wise upgrade to version 23, and what happens
// when a step fails (nothing changes, and the next use tries again).
#include "support/fresh_database.h"
#include "support/schema_probe.h"

#include <QFile>

using namespace testing_support;

namespace {

// Builds the file an older version of the program would have left at `path`.
class LegacyFile {
public:
    explicit LegacyFile(const QString& path) : m_db(sqlite::Database::openPlain(path)) {}
    sqlite::Database& db() { return *m_db; }

    // The tables of a version 18 file (before the v19 profile columns and the v22 columns).
    LegacyFile& version18Tables(bool withMarkup = false) {
        auto& d = *m_db;
        d.execute(
            "CREATE TABLE currency_master (currency_code TEXT PRIMARY KEY, name TEXT NOT NULL, symbol TEXT "
            "NOT NULL, sub_unit TEXT, decimal_places INTEGER DEFAULT 2)");
        d.execute("CREATE TABLE region_master (id INTEGER PRIMARY KEY AUTOINCREMENT, region_code TEXT, "
                  "country_name "
                  "TEXT NOT NULL, tax_regime TEXT NOT NULL, tax_label TEXT NOT NULL, standard_rate REAL "
                  "DEFAULT 18.0)");
        d.execute(
            "CREATE TABLE tax_component_master (id INTEGER PRIMARY KEY AUTOINCREMENT, region_id INTEGER, "
            "component_name TEXT, rate REAL)");
        d.execute(
            "CREATE TABLE transaction_tax (id INTEGER PRIMARY KEY AUTOINCREMENT, invoice_id TEXT, region_id "
            "INTEGER, tax_amount REAL, tax_breakup TEXT, created_at TEXT DEFAULT CURRENT_TIMESTAMP)");
        d.execute(
            "CREATE TABLE chart_of_accounts (code INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
            "parent_header TEXT NOT NULL, account_type TEXT NOT NULL, opening_balance REAL DEFAULT 0.0, "
            "current_balance REAL DEFAULT 0.0, phone TEXT, address TEXT, gstin TEXT, email TEXT, "
            "credit_limit "
            "REAL DEFAULT 0.0, state_region TEXT DEFAULT 'TAMIL NADU')");
        d.execute("CREATE TABLE voucher_headers (id INTEGER PRIMARY KEY AUTOINCREMENT, voucher_number TEXT, "
                  "voucher_date TEXT NOT NULL, voucher_type TEXT NOT NULL, narration TEXT)");
        d.execute(
            "CREATE TABLE voucher_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, header_id INTEGER NOT NULL, "
            "account_code INTEGER NOT NULL, amount REAL NOT NULL, account_sign INTEGER NOT NULL, quantity "
            "REAL "
            "DEFAULT 0.0, party_link_code INTEGER)");
        d.execute(
            "CREATE TABLE inventory_vouchers (id INTEGER PRIMARY KEY AUTOINCREMENT, parent_voucher_id "
            "INTEGER, "
            "voucher_number TEXT, party_code INTEGER, voucher_date TEXT NOT NULL, total_amount REAL NOT "
            "NULL, "
            "payment_mode TEXT NOT NULL, voucher_direction TEXT NOT NULL, tax_regime TEXT NOT NULL, "
            "cgst_total "
            "REAL DEFAULT 0.0, sgst_total REAL DEFAULT 0.0, igst_total REAL DEFAULT 0.0, vat_total REAL "
            "DEFAULT 0.0)");
        d.execute("CREATE TABLE inventory_voucher_items (id INTEGER PRIMARY KEY AUTOINCREMENT, voucher_id "
                  "INTEGER NOT "
                  "NULL, product_id INTEGER NOT NULL, item_name TEXT NOT NULL, quantity REAL NOT NULL, rate "
                  "REAL NOT "
                  "NULL, stock_multiplier INTEGER NOT NULL, tax_rate REAL DEFAULT 0.0, tax_amount REAL "
                  "DEFAULT 0.0, "
                  "cost_rate REAL DEFAULT 0.0)");
        d.execute(
            "CREATE TABLE party_outstanding_ledger (id INTEGER PRIMARY KEY AUTOINCREMENT, voucher_number "
            "TEXT, "
            "party_code INTEGER NOT NULL, bill_no TEXT NOT NULL, bill_date TEXT NOT NULL, amount REAL NOT "
            "NULL, "
            "account_sign INTEGER NOT NULL, cleared_amount REAL DEFAULT 0.0, clearing_voucher_id INTEGER)");
        d.execute(QStringLiteral(
                      "CREATE TABLE company_profile (id INTEGER PRIMARY KEY DEFAULT 1, company_name TEXT "
                      "NOT NULL, phone TEXT NOT NULL, address TEXT, gstin TEXT, email TEXT, currency_code "
                      "TEXT DEFAULT 'Rs.', decimal_places INTEGER DEFAULT 2, fy_start_date TEXT, "
                      "fy_end_date TEXT, tax_rate REAL DEFAULT 18.0, tax_regime TEXT DEFAULT "
                      "'INDIAN_GST', state_region TEXT DEFAULT 'TAMIL NADU'%1)")
                      .arg(withMarkup ? ", default_markup_percent REAL DEFAULT 20.0" : ""));
        d.execute("CREATE TABLE products (id INTEGER PRIMARY KEY AUTOINCREMENT, barcode TEXT UNIQUE, "
                  "item_code TEXT "
                  "UNIQUE, alternate_code TEXT, name TEXT NOT NULL, purchase_price REAL NOT NULL, "
                  "selling_price REAL "
                  "NOT NULL, stock_quantity REAL NOT NULL, tax_percent REAL DEFAULT 18.0)");
        d.execute("CREATE TABLE voucher_sequences (voucher_type TEXT PRIMARY KEY, prefix TEXT NOT NULL, "
                  "last_counter "
                  "INTEGER NOT NULL, padding_length INTEGER NOT NULL)");
        for (const auto& [type, prefix] :
             std::initializer_list<std::pair<const char*, const char*>>{{"SALES_INVOICE", "INV"},
                                                                        {"PURCHASE_BILL", "PUR"},
                                                                        {"CASH_RECEIPT", "REC"},
                                                                        {"CASH_PAYMENT", "PAY"},
                                                                        {"SALES_RETURN", "SRN"},
                                                                        {"JOURNAL_ENTRY", "JRN"},
                                                                        {"PURCHASE_RETURN", "PRN"},
                                                                        {"EXPENSES", "EXP"}})
            d.execute("INSERT INTO voucher_sequences VALUES (?, ?, 7, 4)", {type, prefix});
        return *this;
    }

    // What the v19 and v22 upgrades of an older program added.
    LegacyFile& version22Columns() {
        auto& d = *m_db;
        d.execute("ALTER TABLE company_profile ADD COLUMN default_markup_percent REAL DEFAULT 20.0");
        d.execute("ALTER TABLE company_profile ADD COLUMN auto_backup_on_close INTEGER DEFAULT 1");
        d.execute("ALTER TABLE company_profile ADD COLUMN backup_path TEXT");
        d.execute("ALTER TABLE inventory_vouchers ADD COLUMN bill_no TEXT");
        d.execute("ALTER TABLE inventory_vouchers ADD COLUMN bill_date TEXT");
        d.execute("ALTER TABLE products ADD COLUMN unit TEXT DEFAULT 'PCS'");
        return *this;
    }

    // Regions with ids 1, 2 and 5, a profile and tax components that refer to region 5.
    LegacyFile& regionsWithAGap() {
        auto& d = *m_db;
        d.execute("INSERT INTO region_master VALUES (1, 'IN-TN', 'India', 'INDIAN_GST', 'GST', 18.0)");
        d.execute(
            "INSERT INTO region_master VALUES (2, 'AE-DXB', 'United Arab Emirates', 'UAE_VAT', 'VAT', 5.0)");
        d.execute("INSERT INTO region_master VALUES (5, 'US-DE', 'United States', 'US_SALES_TAX', 'Sales "
                  "Tax', 0.0)");
        d.execute(
            "INSERT INTO tax_component_master (region_id, component_name, rate) VALUES (5, 'Old Tax', 4.0)");
        return *this;
    }

    LegacyFile& profile(const QString& extraColumns = {}, const QString& extraValues = {}) {
        m_db->execute(
            QStringLiteral("INSERT INTO company_profile (company_name, phone%1) VALUES ('OLD CO', '99'%2)")
                .arg(extraColumns, extraValues));
        return *this;
    }

    LegacyFile& document(const QString& number, const QString& direction) {
        m_db->execute(
            "INSERT INTO inventory_vouchers (voucher_number, voucher_date, total_amount, payment_mode, "
            "voucher_direction, tax_regime) VALUES (?, '2025-01-01T10:00:00.000', 100.0, 'CASH', ?, "
            "'INDIAN_GST')",
            {number, direction});
        return *this;
    }

    LegacyFile& version(int v) {
        m_db->execute(QStringLiteral("PRAGMA user_version = %1").arg(v));
        return *this;
    }

    void close() { m_db.reset(); }

private:
    std::shared_ptr<sqlite::Database> m_db;
};

class UpgradeTest : public FreshDatabaseTest {
protected:
    // Same columns as a new file, in any order (upgraded columns stand at the end of their table).
    void expectSameColumnsAsNewFile(sqlite::Database& d,
                                    const QStringList& integerQuantity = {"document_voucher_items"}) {
        for (auto it = expectedSchema().cbegin(); it != expectedSchema().cend(); ++it) {
            QStringList expected = it.value();
            if (integerQuantity.contains(it.key()))
                expected.replaceInStrings("quantity|REAL|1", "quantity|INTEGER|1");
            QStringList actual = columnsOf(d, it.key());
            expected.sort();
            actual.sort();
            EXPECT_EQ(actual, expected) << it.key().toStdString();
        }
    }
    bool printed(const QString& line) const { return consoleLines().contains(line); }
    bool printedStartingWith(const QString& prefix) const {
        for (const QString& l : consoleLines())
            if (l.startsWith(prefix))
                return true;
        return false;
    }
};

TEST_F(UpgradeTest, VersionBelow18StartsAfreshAndDropsLeftoverTables) {
    {
        LegacyFile f(dbPath());
        f.version18Tables().regionsWithAGap().profile();
        f.document("INV/24-25/0001", "OUTWARD");
        // A table the older files did not have but the creation makes: it must not fail the
        // creation nor keep its rows.
        f.db().execute("CREATE TABLE document_vouchers (id INTEGER PRIMARY KEY, junk TEXT)");
        f.version(17);
    }
    sqlite::Database& d = db();
    EXPECT_EQ(d.userVersion(), 23);
    for (auto it = expectedSchema().cbegin(); it != expectedSchema().cend(); ++it)
        EXPECT_EQ(columnsOf(d, it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(countRows(d, "company_profile"), 0);
    EXPECT_EQ(countRows(d, "inventory_vouchers"), 0);
    EXPECT_EQ(countRows(d, "tax_component_master"), 6);
    EXPECT_EQ(rowsAsText(d, "SELECT id FROM region_master ORDER BY id"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(
        rowsAsText(d, "SELECT last_counter FROM voucher_sequences WHERE voucher_type = 'SALES_INVOICE'"),
        QStringList({"0"}));
    EXPECT_EQ(countRows(d, "voucher_sequences"), 9);
}

TEST_F(UpgradeTest, Version18GetsEveryColumnOfVersion23) {
    {
        LegacyFile f(dbPath());
        f.version18Tables().regionsWithAGap().profile().version(18);
        f.document("PUR/24-25/0003", "INWARD");
    }
    sqlite::Database& d = db();
    EXPECT_EQ(d.userVersion(), 23);
    expectSameColumnsAsNewFile(d);
    EXPECT_TRUE(printed("✅ Added company_profile.default_markup_percent"));
    EXPECT_TRUE(printed("Database scheme migrated to v19 smoothly without data loss!"));
    EXPECT_TRUE(printed("✅ Added inventory_vouchers.bill_no"));
    EXPECT_TRUE(printed("✅ Added products.unit"));
    EXPECT_FALSE(printedStartingWith("Database alteration exception bypassed: "));
    // The old profile keeps its values and gets the declared defaults of the new columns.
    EXPECT_EQ(rowsAsText(
                  d, "SELECT company_name, default_markup_percent, auto_backup_on_close, invoice_print_mode, "
                     "tax_enabled, currency_symbol FROM company_profile"),
              QStringList({"OLD CO|20.0|1|PREVIEW|0|₹"}));
    EXPECT_EQ(rowsAsText(d, "SELECT voucher_number, voucher_type FROM inventory_vouchers"),
              QStringList({"PUR/24-25/0003|PURCHASE_BILL"}));
}

TEST_F(UpgradeTest, Version18WithMarkupStillGetsTheOtherTwoColumns) {
    {
        LegacyFile f(dbPath());
        f.version18Tables(/*withMarkup=*/true).regionsWithAGap().profile().version(18);
    }
    sqlite::Database& d = db();
    EXPECT_EQ(d.userVersion(), 23);
    expectSameColumnsAsNewFile(d);
    EXPECT_TRUE(printed("ℹ️ company_profile.default_markup_percent already exists"));
    EXPECT_TRUE(printed("✅ Added company_profile.auto_backup_on_close"));
    EXPECT_TRUE(printed("✅ Added company_profile.backup_path"));
    EXPECT_TRUE(printed("Database scheme migrated to v19 smoothly without data loss!"));
    EXPECT_FALSE(printedStartingWith("Database alteration exception bypassed: "));
}

TEST_F(UpgradeTest, Version22BackfillsTypesRenumbersRegionsAndKeepsReferences) {
    {
        LegacyFile f(dbPath());
        f.version18Tables().version22Columns().regionsWithAGap();
        // An older v22 program already had region_id and the print mode on the profile.
        f.db().execute("ALTER TABLE company_profile ADD COLUMN region_id INTEGER");
        f.db().execute("ALTER TABLE company_profile ADD COLUMN invoice_print_mode TEXT DEFAULT 'PREVIEW'");
        f.profile(", region_id, invoice_print_mode", ", 5, 'DIRECT'");
        f.document("INV/25-26/0001", "OUTWARD")
            .document("PUR/25-26/0001", "INWARD")
            .document("SRN/25-26/0001", "INWARD")
            .document("PRN/25-26/0001", "OUTWARD")
            .document("IV-OP-123456", "INWARD")
            .document("POS-9", "OUTWARD");
        f.version(22);
    }
    sqlite::Database& d = db();
    EXPECT_EQ(d.userVersion(), 23);
    expectSameColumnsAsNewFile(d);

    // Only step 4: nothing of steps 2 and 3.
    EXPECT_FALSE(printed("Database scheme migrated to v19 smoothly without data loss!"));
    EXPECT_FALSE(printedStartingWith("ℹ️ inventory_vouchers.bill_no"));
    EXPECT_TRUE(printed("ℹ️ company_profile.invoice_print_mode already exists"));
    EXPECT_TRUE(printed("ℹ️ company_profile.region_id already exists"));
    EXPECT_TRUE(printed("✅ Added inventory_vouchers.voucher_type"));
    EXPECT_TRUE(printed("🎉 Velquor Upgrade Complete: Synchronized with predefined voucher configurations."));

    EXPECT_EQ(rowsAsText(d, "SELECT voucher_number, voucher_type FROM inventory_vouchers ORDER BY id"),
              QStringList({"INV/25-26/0001|SALES_INVOICE", "PUR/25-26/0001|PURCHASE_BILL",
                           "SRN/25-26/0001|SALES_RETURN", "PRN/25-26/0001|PURCHASE_RETURN",
                           "IV-OP-123456|PURCHASE_BILL", "POS-9|SALES_INVOICE"}));
    EXPECT_EQ(rowsAsText(d, "SELECT * FROM voucher_sequences WHERE voucher_type = 'QUOTATION'"),
              QStringList({"QUOTATION|QUO|0|4"}));
    EXPECT_EQ(
        rowsAsText(d, "SELECT last_counter FROM voucher_sequences WHERE voucher_type = 'PURCHASE_BILL'"),
        QStringList({"7"}));

    // Regions 1, 2, 5 become 1, 2, 3, and what referred to 5 now refers to 3.
    EXPECT_EQ(rowsAsText(d, "SELECT id, region_code FROM region_master ORDER BY id"),
              QStringList({"1|IN-TN", "2|AE-DXB", "3|US-DE"}));
    EXPECT_EQ(rowsAsText(d, "SELECT region_id, invoice_print_mode FROM company_profile"),
              QStringList({"3|DIRECT"}));
    EXPECT_EQ(
        rowsAsText(d, "SELECT region_id, component_name FROM tax_component_master ORDER BY id"),
        QStringList({"3|Old Tax", "1|CGST", "1|SGST", "1|IGST", "2|VAT", "3|State Tax", "3|Local Tax"}));
}

TEST_F(UpgradeTest, UpgradedQuotationQuantityIsAnInteger) {
    {
        LegacyFile f(dbPath());
        f.version18Tables().version22Columns().regionsWithAGap().version(22);
    }
    sqlite::Database& d = db();
    d.execute("INSERT INTO document_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
              "stock_multiplier) VALUES (1, 1, 'X', 2, 1.0, 0)");
    const QVariant q = d.rawQueryFirst("SELECT quantity FROM document_voucher_items").value("quantity");
    EXPECT_EQ(q.typeId(), QMetaType::LongLong);
    EXPECT_EQ(q.toLongLong(), 2);
}

TEST_F(UpgradeTest, Version23AndNewerFilesAreUsedAsTheyAre) {
    for (int version : {23, 30}) {
        SCOPED_TRACE(version);
        DatabaseHelper::instance().resetForTests();
        QFile::remove(dbPath());
        {
            LegacyFile f(dbPath());
            f.db().execute(
                "CREATE TABLE company_profile (id INTEGER PRIMARY KEY, company_name TEXT, phone TEXT)");
            f.db().execute("CREATE TABLE something_else (x)");
            f.db().execute("INSERT INTO company_profile (company_name, phone) VALUES ('KEPT', '1')");
            f.version(version);
        }
        clearConsole();
        sqlite::Database& d = db();
        EXPECT_EQ(d.userVersion(), 23);
        EXPECT_EQ(tablesOf(d), QStringList({"company_profile", "something_else"}));
        EXPECT_TRUE(consoleLines().isEmpty());
        const auto profile = DatabaseHelper::instance().getCompanyProfile();
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->value("company_name").toString(), "KEPT");
    }
}

TEST_F(UpgradeTest, AFailingCreationLeavesTheFileUntouchedAndIsRetried) {
    {
        // A stray table in a file without schema makes the creation fail half way.
        LegacyFile f(dbPath());
        f.db().execute("CREATE TABLE products (stray TEXT)");
        f.db().execute("INSERT INTO products VALUES ('keep me')");
    }
    EXPECT_THROW(db(), sqlite::DatabaseError);
    {
        auto raw = sqlite::Database::openPlain(dbPath());
        EXPECT_EQ(raw->userVersion(), 0);
        EXPECT_EQ(tablesOf(*raw), QStringList({"products"}));
        EXPECT_EQ(rowsAsText(*raw, "SELECT * FROM products"), QStringList({"keep me"}));
        raw->execute("DROP TABLE products");
    }
    // The next use tries the whole open again and now succeeds.
    sqlite::Database& d = db();
    EXPECT_EQ(d.userVersion(), 23);
    EXPECT_EQ(countRows(d, "chart_of_accounts"), 9);
}

TEST_F(UpgradeTest, AFailingUpgradeLeavesTheFileAtItsOldVersionAndIsRetried) {
    {
        LegacyFile f(dbPath());
        f.version18Tables().version22Columns().regionsWithAGap().profile();
        f.document("PUR/25-26/0001", "INWARD");
        // The quotation tables must not exist yet: this one makes step 4 fail after it has
        // already added columns and back-filled types.
        f.db().execute("CREATE TABLE document_vouchers (id INTEGER PRIMARY KEY)");
        f.version(22);
    }
    EXPECT_THROW(db(), sqlite::DatabaseError);
    {
        auto raw = sqlite::Database::openPlain(dbPath());
        EXPECT_EQ(raw->userVersion(), 22);
        EXPECT_FALSE(columnsOf(*raw, "inventory_vouchers").join(',').contains("voucher_type|"));
        EXPECT_EQ(rowsAsText(*raw, "SELECT id FROM region_master ORDER BY id"), QStringList({"1", "2", "5"}));
        EXPECT_EQ(countRows(*raw, "voucher_sequences"), 8);
        raw->execute("DROP TABLE document_vouchers");
    }
    sqlite::Database& d = db();
    EXPECT_EQ(d.userVersion(), 23);
    expectSameColumnsAsNewFile(d);
    EXPECT_EQ(rowsAsText(d, "SELECT voucher_type FROM inventory_vouchers"), QStringList({"PURCHASE_BILL"}));
}

TEST_F(UpgradeTest, AddColumnIfMissingOnAMissingTableFails) {
    sqlite::Database& d = db();
    EXPECT_THROW(DatabaseHelper::addColumnIfMissing(d, "no_such_table", "x", "TEXT"), sqlite::DatabaseError);
    EXPECT_THROW(DatabaseHelper::addColumnIfMissing(d, "products; DROP TABLE products", "x", "TEXT"),
                 sqlite::DatabaseError);
    EXPECT_EQ(countRows(d, "products"), 0);
}

} // namespace
