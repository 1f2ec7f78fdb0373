// Opening files written by older versions: the step-wise upgrade to version 23, the copy kept
// beside a book before it changes, what happens when a step fails (nothing changes, and the next
// use tries again), and the files that are refused as they are.
#include "support/fresh_database.h"
#include "support/schema_probe.h"

#include "base/errors.h"
#include "data/database_helper/schema_opening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

using namespace testing_support;

namespace {

// Builds the file an older version of the program would have left at `path`.
class LegacyFile {
public:
    // The file at `path` is written to directly, so it holds only the tables and rows the builder
    // methods below put there, as an older program would have left it.
    explicit LegacyFile(const QString& path) : m_db(sqlite::Database::openPlain(path)) {}
    sqlite::Database& db() { return *m_db; }

    // The tables of a version 18 file (before the v19 profile columns and the v22 columns).
    LegacyFile& version18Tables(bool withMarkup = false) {
        // `withMarkup` adds default_markup_percent to company_profile when it is created, so a
        // test can show the v19 step meeting a column it would otherwise add.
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
        // The %1 becomes the markup column, or nothing, spliced in after state_region.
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
        // Eight voucher sequences, each with last_counter 7 and padding 4; the upgrade tests check
        // that a counter of 7 survives and that a ninth, QUOTATION, is added at 0.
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
        // Each builder returns the file itself, so calls chain as in
        // `f.version18Tables().regionsWithAGap().profile()`.
        return *this;
    }

    // What the v19 and v22 upgrades of an older program added.
    LegacyFile& version22Columns() {
        // The six columns the v19 and v22 steps add, so a file built with these is already at
        // version 22 in its columns.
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
        // The ids 1, 2 and 5 leave a gap that the v23 step closes: the tests expect 1, 2 and 3
        // afterwards, and the tax component here, at region 5, to point at 3.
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

    // `extraColumns` and `extraValues` each begin with a comma, for example ", region_id" and ",
    // 5", and follow the two columns every profile needs.
    LegacyFile& profile(const QString& extraColumns = {}, const QString& extraValues = {}) {
        m_db->execute(
            QStringLiteral("INSERT INTO company_profile (company_name, phone%1) VALUES ('OLD CO', '99'%2)")
                .arg(extraColumns, extraValues));
        return *this;
    }

    // One inventory voucher with the given number and direction; the upgrade derives a voucher
    // type from these two, so a test can place a voucher of each kind.
    LegacyFile& document(const QString& number, const QString& direction) {
        m_db->execute(
            "INSERT INTO inventory_vouchers (voucher_number, voucher_date, total_amount, payment_mode, "
            "voucher_direction, tax_regime) VALUES (?, '2025-01-01T10:00:00.000', 100.0, 'CASH', ?, "
            "'INDIAN_GST')",
            {number, direction});
        return *this;
    }

    LegacyFile& version(int v) {
        // The number is formatted into the statement text; user_version is what the opening reads
        // as the book's schema version.
        m_db->execute(QStringLiteral("PRAGMA user_version = %1").arg(v));
        return *this;
    }

    // Releases the connection; the destructor does the same, which is why tests close the
    // builder's scope before calling `db()`.
    void close() { m_db.reset(); }

private:
    std::shared_ptr<sqlite::Database> m_db;
};

// While alive, SQLite can write no file named as a copy kept before an upgrade (as on a disk that
// is full or a folder that refuses new files): every other file opens as it always does.
class CopiesBeforeAnUpgradeCannotBeWritten {
public:
    // Copies the whole method table of the default VFS, renames the copy, replaces only its xOpen
    // and registers it as the default, so every connection opened while this object lives goes
    // through `open`.
    CopiesBeforeAnUpgradeCannotBeWritten() {
        s_real = sqlite3_vfs_find(nullptr);
        s_refusing = *s_real;
        s_refusing.zName = "copies_before_an_upgrade_cannot_be_written";
        s_refusing.pNext = nullptr;
        s_refusing.xOpen = &open;
        sqlite3_vfs_register(&s_refusing, 1);
    }
    // Unregisters the refusing VFS and makes the real one the default again; connections opened
    // meanwhile keep pointing at `s_refusing`, which is why it has static storage.
    ~CopiesBeforeAnUpgradeCannotBeWritten() {
        sqlite3_vfs_unregister(&s_refusing);
        sqlite3_vfs_register(s_real, 1);
    }
    // A copy would register and unregister the same static VFS a second time, so copying is
    // deleted.
    CopiesBeforeAnUpgradeCannotBeWritten(const CopiesBeforeAnUpgradeCannotBeWritten&) = delete;
    CopiesBeforeAnUpgradeCannotBeWritten& operator=(const CopiesBeforeAnUpgradeCannotBeWritten&) = delete;

private:
    // Refuses with SQLITE_CANTOPEN any file whose name holds "_before_upgrade_"; a null name and
    // every other file go to the real VFS's xOpen, called with the real VFS as its first argument.
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        if (name && std::strstr(name, "_before_upgrade_"))
            return SQLITE_CANTOPEN;
        return s_real->xOpen(s_real, name, file, flags, outFlags);
    }
    // The one the book's connections keep a pointer to: it outlives every connection opened with it.
    static inline sqlite3_vfs s_refusing{};
    // The default VFS found at construction, restored as the default by the destructor.
    static inline sqlite3_vfs* s_real = nullptr;
};

class UpgradeTest : public FreshDatabaseTest {
protected:
    // Same columns as a new file, in any order (upgraded columns stand at the end of their table).
    void expectSameColumnsAsNewFile(sqlite::Database& d,
                                    const QStringList& integerQuantity = {"document_voucher_items"}) {
        // Each table of the new file's schema is compared with its columns sorted on both sides,
        // since ALTER TABLE appends upgraded columns at the end of a table.
        for (auto it = expectedSchema().cbegin(); it != expectedSchema().cend(); ++it) {
            QStringList expected = it.value();
            // The tables named in `integerQuantity` are expected to hold quantity as INTEGER where
            // a new file has REAL; by default that is document_voucher_items, as
            // `UpgradedQuotationQuantityIsAnInteger` shows.
            if (integerQuantity.contains(it.key()))
                expected.replaceInStrings("quantity|REAL|1", "quantity|INTEGER|1");
            QStringList actual = columnsOf(d, it.key());
            expected.sort();
            actual.sort();
            EXPECT_EQ(actual, expected) << it.key().toStdString();
        }
    }
    // Every file of the book's folder but the book itself (and its lock), by name.
    QStringList besideTheBook() const {
        // Lists hidden files too, so a dot-named file beside the book is counted; only the book's
        // own file name is taken out.
        QStringList names = QDir(QFileInfo(dbPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QFileInfo(dbPath()).fileName());
        return names;
    }
    QByteArray bookBytes() const {
        QFile file(dbPath());
        // The whole file, or an empty array if it cannot be opened, so comparing before and after
        // reveals any write to the book.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A whole line of the captured console output must match, not a part of one.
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
        // Version 17 is below 18, the oldest version the steps start from, so the book is created
        // afresh.
        f.version(17);
    }
    // Read before the first `db()`, which is what opens and upgrades the book.
    const QByteArray before = bookBytes();
    sqlite::Database& d = db();
    EXPECT_EQ(d.userVersion(), 23);
    // A book created afresh has the new file's columns in their exact order, unlike an upgraded
    // one, which `expectSameColumnsAsNewFile` compares sorted.
    for (auto it = expectedSchema().cbegin(); it != expectedSchema().cend(); ++it)
        EXPECT_EQ(columnsOf(d, it.key()), it.value()) << it.key().toStdString();
    // What it held is kept in a copy beside it, as it was.
    const QStringList kept = besideTheBook();
    // Exactly one file lies beside the book: the copy, with the old version in its name.
    ASSERT_EQ(kept.size(), 1) << kept.join(", ").toStdString();
    EXPECT_TRUE(kept[0].startsWith("quenlo_erp_before_upgrade_from_v17_")) << kept[0].toStdString();
    {
        // The copy is still version 17, keeps the voucher and passes SQLite's integrity check, so
        // it is a readable book as it was.
        auto copy = sqlite::Database::openPlain(QFileInfo(dbPath()).absoluteDir().filePath(kept[0]));
        EXPECT_EQ(copy->userVersion(), 17);
        EXPECT_EQ(rowsAsText(*copy, "SELECT voucher_number FROM inventory_vouchers"),
                  QStringList({"INV/24-25/0001"}));
        EXPECT_EQ(rowsAsText(*copy, "PRAGMA integrity_check"), QStringList({"ok"}));
    }
    EXPECT_NE(before, bookBytes());
    // The new book holds only its seed: no profile, no vouchers, six tax components, regions 1 to
    // 3 and nine sequences whose counters start at 0.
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
    // From 18 the v19, v22 and v23 steps all run; each printed line checked below comes from one
    // of them.
    EXPECT_EQ(d.userVersion(), 23);
    expectSameColumnsAsNewFile(d);
    EXPECT_TRUE(printed("✅ Added company_profile.default_markup_percent"));
    EXPECT_TRUE(printed("Database scheme migrated to v19 smoothly without data loss!"));
    EXPECT_TRUE(printed("✅ Added inventory_vouchers.bill_no"));
    EXPECT_TRUE(printed("✅ Added products.unit"));
    // No step caught and swallowed a failure of its own.
    EXPECT_FALSE(printedStartingWith("Database alteration exception bypassed: "));
    // The old profile keeps its values and gets the declared defaults of the new columns.
    EXPECT_EQ(rowsAsText(
                  d, "SELECT company_name, default_markup_percent, auto_backup_on_close, invoice_print_mode, "
                     "tax_enabled, currency_symbol FROM company_profile"),
              QStringList({"OLD CO|20.0|1|PREVIEW|0|₹"}));
    // The INWARD voucher numbered PUR/ is given PURCHASE_BILL as its type.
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
    // The column made with the table is reported and skipped; the other two columns of the step
    // are still added.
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
        // The profile refers to region 5, which the renumbering must move, and prints DIRECT,
        // which must stay as it is.
        f.profile(", region_id, invoice_print_mode", ", 5, 'DIRECT'");
        // Six vouchers, one of each numbering prefix and two without one; as expected below, those
        // two take their type from their direction: INWARD gives PURCHASE_BILL, OUTWARD gives
        // SALES_INVOICE.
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
    // The QUOTATION sequence is added with prefix QUO, counter 0 and padding 4, and the existing
    // counters stay, as the 7 of PURCHASE_BILL shows.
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
    // The old component, moved from region 5 to 3, comes first; the seed's components follow it.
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
    // The 2 is written as an integer literal and read back as a qint64 rather than a double, since
    // the upgraded column holds INTEGER.
    d.execute("INSERT INTO document_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
              "stock_multiplier) VALUES (1, 1, 'X', 2, 1.0, 0)");
    const QVariant q = d.rawQueryFirst("SELECT quantity FROM document_voucher_items").value("quantity");
    EXPECT_EQ(q.typeId(), QMetaType::LongLong);
    EXPECT_EQ(q.toLongLong(), 2);
}

TEST_F(UpgradeTest, Version23AndNewerFilesAreUsedAsTheyAre) {
    // 23 is the program's own version; 30 stands for a book written by a newer program.
    for (int version : {23, 30}) {
        SCOPED_TRACE(version);
        DatabaseHelper::instance().resetForTests();
        // The helper is reset and the folder removed, so `db()` creates a whole current book for
        // each round.
        QDir(QFileInfo(dbPath()).absolutePath()).removeRecursively();
        {
            // A whole book, and a table of the newer program's own.
            db().execute("CREATE TABLE something_else (x)");
            db().execute("INSERT INTO company_profile (company_name, phone) VALUES ('KEPT', '1')");
            // The version is set on the current book and the connection dropped, so the next
            // `db()` opens the file anew and reads that version.
            db().execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
            DatabaseHelper::instance().resetForTests();
        }
        // Cleared so only what the reopening prints is checked.
        clearConsole();
        sqlite::Database& d = db();
        // Even the book marked 30 reads as 23 afterwards, and the foreign table and profile are
        // kept.
        EXPECT_EQ(d.userVersion(), 23);
        EXPECT_TRUE(tablesOf(d).contains("something_else"));
        const auto profile = DatabaseHelper::instance().getCompanyProfile();
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->value("company_name").toString(), "KEPT");
        // Only the newer file's version is written over, and only once a copy of it stands.
        const QStringList kept = besideTheBook();
        // A copy is made only when the version is rewritten: none at 23, one at 30.
        EXPECT_EQ(kept.size(), version == 23 ? 0 : 1) << kept.join(", ").toStdString();
        const QString notice = DatabaseHelper::instance().takeOpeningNotice();
        if (version == 23) {
            EXPECT_TRUE(consoleLines().isEmpty()) << consoleLines().join('\n').toStdString();
            EXPECT_EQ(notice, "");
        } else {
            ASSERT_EQ(kept.size(), 1);
            const QString copy = QFileInfo(dbPath()).absoluteDir().filePath(kept[0]);
            // The notice names the book's version, the program's version and the path of the copy.
            EXPECT_EQ(notice,
                      "This book was written at schema version 30, newer than this program's 23, and is "
                      "now marked as version 23. A copy of it as it was is kept at " +
                          copy + ".");
            // The copy keeps the version the book had, 30.
            EXPECT_EQ(sqlite::Database::openPlain(copy)->userVersion(), 30);
        }
    }
}

// Books at every kind of version, each holding vouchers: a book is upgraded with its data and a
// copy of it as it was beside it, or refused with its bytes as they were and no copy; never a book
// with fewer vouchers and no copy of them.
TEST_F(UpgradeTest, EveryVersionIsUpgradedWithACopyOrRefusedUntouched) {
    // A Legacy book is built by `LegacyFile`; a Current one is created by the program and then
    // marked with the case's version.
    enum class Made { Legacy, Current };
    struct Case {
        int version;
        Made made;
        // The refusal text each case expects; an empty one means the book opens and is upgraded.
        QString refusal; // empty: opened
    };
    const QString leftAsItWas = "The book was left as it was.";
    const Case cases[] = {
        {-1, Made::Current,
         "This book cannot be read: its schema version reads -1, which no version of Velquor writes. " +
             leftAsItWas},
        {-2147483647 - 1, Made::Current,
         "This book cannot be read: its schema version reads -2147483648, which no version of Velquor "
         "writes. " +
             leftAsItWas},
        {5, Made::Legacy, ""},
        {17, Made::Legacy, ""},
        {0, Made::Current,
         "This book cannot be read: it holds tables but no schema version, so Velquor cannot tell how to "
         "bring "
         "it to version 23. " +
             leftAsItWas},
        {18, Made::Legacy, ""},
        {22, Made::Legacy, ""},
        // A book of this version marked as an older one: its upgrade meets what it already has.
        {18, Made::Current,
         "This book is at schema version 18 and could not be brought to version 23: a step of its upgrade "
         "failed (SQLite said \"UNIQUE constraint failed: voucher_sequences.voucher_type\"). " +
             leftAsItWas},
        {22, Made::Current,
         "This book is at schema version 22 and could not be brought to version 23: a step of its upgrade "
         "failed (SQLite said \"UNIQUE constraint failed: voucher_sequences.voucher_type\"). " +
             leftAsItWas},
        {99, Made::Current, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("version %1, %2")
                         .arg(c.version)
                         .arg(c.made == Made::Legacy ? "legacy" : "current")
                         .toStdString());
        // Each case starts with no book and no files beside it.
        DatabaseHelper::instance().resetForTests();
        QDir(QFileInfo(dbPath()).absolutePath()).removeRecursively();
        if (c.made == Made::Legacy) {
            LegacyFile f(dbPath());
            f.version18Tables().version22Columns().regionsWithAGap().profile();
            f.document("INV/25-26/0001", "OUTWARD").document("PUR/25-26/0001", "INWARD").version(c.version);
        } else {
            // A current book with a profile and two vouchers; its version is then rewritten and
            // the connection dropped so the next `db()` judges it anew.
            db().execute("INSERT INTO company_profile (company_name, phone) VALUES ('KEPT', '1')");
            for (const char* number : {"INV/25-26/0001", "PUR/25-26/0001"})
                db().execute(
                    "INSERT INTO inventory_vouchers (voucher_number, voucher_date, total_amount, "
                    "payment_mode, voucher_direction, tax_regime) VALUES (?, '2025-01-01', 1.0, 'CASH', "
                    "'OUTWARD', 'INDIAN_GST')",
                    {number});
            db().execute(QStringLiteral("PRAGMA user_version = %1").arg(c.version));
            DatabaseHelper::instance().resetForTests();
        }
        // Compared below with the file after a refusal, to show the book was not written.
        const QByteArray before = bookBytes();

        // For a refused case `db()` must throw a BookFault whose message starts with the expected
        // text and says where a backup was looked for, and the book must keep its bytes with
        // nothing beside it.
        if (!c.refusal.isEmpty()) {
            try {
                db();
                ADD_FAILURE() << "opened";
            } catch (const BookFault& fault) {
                EXPECT_TRUE(fault.message().startsWith(c.refusal)) << fault.message().toStdString();
                EXPECT_TRUE(fault.message().contains("No backup of the book was found in "))
                    << fault.message().toStdString();
            }
            EXPECT_EQ(bookBytes(), before);
            EXPECT_EQ(besideTheBook(), QStringList());
            continue;
        }
        sqlite::Database& d = db();
        EXPECT_EQ(d.userVersion(), 23);
        // Every table the program needs is there after the upgrade.
        EXPECT_EQ(SchemaOpening::missingTables(d), QStringList());
        const QStringList kept = besideTheBook();
        ASSERT_EQ(kept.size(), 1) << kept.join(", ").toStdString();
        const QString copy = QFileInfo(dbPath()).absoluteDir().filePath(kept[0]);
        // The copy's name carries the version it was taken at, for example v22 for a book marked
        // 22.
        EXPECT_TRUE(kept[0].startsWith(QStringLiteral("quenlo_erp_before_upgrade_from_v%1_").arg(c.version)));
        {
            // The copy keeps the old version, both vouchers and a passing integrity check.
            auto raw = sqlite::Database::openPlain(copy);
            EXPECT_EQ(raw->userVersion(), c.version);
            EXPECT_EQ(countRows(*raw, "inventory_vouchers"), 2);
            EXPECT_EQ(rowsAsText(*raw, "PRAGMA integrity_check"), QStringList({"ok"}));
        }
        // A book too old to upgrade starts afresh; every other keeps its vouchers.
        EXPECT_EQ(countRows(d, "inventory_vouchers"), c.version < 18 ? 0 : 2);
        // The notice ends with the path of the copy just checked.
        EXPECT_TRUE(DatabaseHelper::instance().takeOpeningNotice().endsWith("kept at " + copy + "."));
    }
}

// A copy kept before an upgrade is never written over: a second upgrade of the same version in the
// same second keeps both.
TEST_F(UpgradeTest, ACopyKeptBeforeAnUpgradeIsNeverWrittenOver) {
    QStringList kept;
    for (int round = 0; round < 2; ++round) {
        DatabaseHelper::instance().resetForTests();
        // Only the book is removed; the copy from the first round stays in the folder.
        QFile::remove(dbPath());
        {
            LegacyFile f(dbPath());
            f.version18Tables().version22Columns().regionsWithAGap().profile();
            // Round 0 writes voucher 0001 and round 1 writes 0002, so each copy can be told apart
            // by what it holds.
            f.document(QStringLiteral("INV/25-26/000%1").arg(round + 1), "OUTWARD").version(22);
        }
        db();
        kept = besideTheBook();
    }
    // Two copies of version 22, taken close together, stand side by side under different names.
    ASSERT_EQ(kept.size(), 2) << kept.join(", ").toStdString();
    QStringList numbers;
    for (const QString& name : kept)
        numbers << rowsAsText(*sqlite::Database::openPlain(QFileInfo(dbPath()).absoluteDir().filePath(name)),
                              "SELECT voucher_number FROM inventory_vouchers");
    numbers.sort();
    EXPECT_EQ(numbers, QStringList({"INV/25-26/0001", "INV/25-26/0002"}));
}

// Another program's database at the book's path is refused as it is, whatever version it carries.
TEST_F(UpgradeTest, AnotherProgramsDatabaseIsRefusedUntouched) {
    // 0, 7 and 23 stand for no version, a version older than 18 and the current version.
    for (int version : {0, 7, 23}) {
        SCOPED_TRACE(version);
        DatabaseHelper::instance().resetForTests();
        QDir(QFileInfo(dbPath()).absolutePath()).removeRecursively();
        {
            LegacyFile f(dbPath());
            // A table no book has, which must make the file be refused rather than created over or
            // upgraded.
            f.db().execute("CREATE TABLE songs (title TEXT)");
            f.db().execute("INSERT INTO songs VALUES ('one')");
            f.version(version);
        }
        const QByteArray before = bookBytes();
        try {
            db();
            ADD_FAILURE() << "opened";
        } catch (const BookFault& fault) {
            EXPECT_TRUE(fault.message().startsWith("This file is not a book of Velquor: it is a database of "
                                                   "another program. It was left as it was."))
                << fault.message().toStdString();
        }
        // A refusal writes nothing to the file and leaves nothing beside it.
        EXPECT_EQ(bookBytes(), before);
        EXPECT_EQ(besideTheBook(), QStringList());
    }
}

// No upgrade without its copy: a book whose copy cannot be written is refused at its old version,
// with nothing left beside it, and upgraded once the copy can be kept.
TEST_F(UpgradeTest, ABookWhoseCopyCannotBeWrittenIsNotUpgraded) {
    {
        LegacyFile f(dbPath());
        f.version18Tables().version22Columns().regionsWithAGap().profile();
        f.document("INV/25-26/0001", "OUTWARD").version(22);
    }
    const QByteArray before = bookBytes();
    {
        // While `full` lives, opening the copy fails, so the upgrade has no copy to keep.
        CopiesBeforeAnUpgradeCannotBeWritten full;
        try {
            db();
            ADD_FAILURE() << "upgraded without a copy";
        } catch (const BookFault& fault) {
            EXPECT_TRUE(
                fault.message().startsWith("This book is at schema version 22 and is to be upgraded to "
                                           "version 23, but no copy of it could be kept first ("))
                << fault.message().toStdString();
            EXPECT_TRUE(fault.message().contains("so it was not upgraded. The book was left as it was."))
                << fault.message().toStdString();
        }
        // Reset inside the scope, while the refusing VFS is still registered, so the next `db()`
        // opens the book afresh after the real VFS is the default again.
        DatabaseHelper::instance().resetForTests();
    }
    // The book keeps its bytes and its version 22, and no half-written copy remains.
    EXPECT_EQ(bookBytes(), before);
    EXPECT_EQ(besideTheBook(), QStringList());
    EXPECT_EQ(sqlite::Database::openPlain(dbPath())->userVersion(), 22);

    // With copies writable again, the same book is upgraded and exactly one copy is kept.
    EXPECT_EQ(db().userVersion(), 23);
    EXPECT_EQ(besideTheBook().size(), 1);
}

TEST_F(UpgradeTest, AFailingCreationLeavesTheFileUntouchedAndIsRetried) {
    {
        // A stray table in a file without schema makes the creation fail half way.
        LegacyFile f(dbPath());
        // A products table of another shape, in a file with no schema version, which the creation
        // meets part way through.
        f.db().execute("CREATE TABLE products (stray TEXT)");
        f.db().execute("INSERT INTO products VALUES ('keep me')");
    }
    // The creation fails, and the open reports it as a BookFault.
    EXPECT_THROW(db(), BookFault);
    {
        auto raw = sqlite::Database::openPlain(dbPath());
        // The file is still at version 0 with only the stray table and its row, so none of the
        // creation's work remains.
        EXPECT_EQ(raw->userVersion(), 0);
        EXPECT_EQ(tablesOf(*raw), QStringList({"products"}));
        EXPECT_EQ(rowsAsText(*raw, "SELECT * FROM products"), QStringList({"keep me"}));
        // Dropping the obstacle lets the next `db()` open the book again.
        raw->execute("DROP TABLE products");
    }
    // The next use tries the whole open again and now succeeds.
    sqlite::Database& d = db();
    // The retried creation gives a version 23 book seeded with nine accounts.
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
    // The upgrade fails part way through step 4 and reports a BookFault.
    EXPECT_THROW(db(), BookFault);
    // The book is as it was, so the copy kept before the upgrade went again.
    EXPECT_EQ(besideTheBook(), QStringList());
    {
        auto raw = sqlite::Database::openPlain(dbPath());
        // Version 22, no voucher_type column, regions still 1, 2 and 5 and eight sequences: every
        // change made before the failure was undone.
        EXPECT_EQ(raw->userVersion(), 22);
        EXPECT_FALSE(columnsOf(*raw, "inventory_vouchers").join(',').contains("voucher_type|"));
        EXPECT_EQ(rowsAsText(*raw, "SELECT id FROM region_master ORDER BY id"), QStringList({"1", "2", "5"}));
        EXPECT_EQ(countRows(*raw, "voucher_sequences"), 8);
        // Without this table in its way, the next `db()` runs the upgrade again from version 22.
        raw->execute("DROP TABLE document_vouchers");
    }
    sqlite::Database& d = db();
    EXPECT_EQ(d.userVersion(), 23);
    expectSameColumnsAsNewFile(d);
    // The retried upgrade back-fills the INWARD voucher numbered PUR/ as PURCHASE_BILL.
    EXPECT_EQ(rowsAsText(d, "SELECT voucher_type FROM inventory_vouchers"), QStringList({"PURCHASE_BILL"}));
}

TEST_F(UpgradeTest, AddColumnIfMissingOnAMissingTableFails) {
    sqlite::Database& d = db();
    // Both a table that does not exist and a table name with a second statement after it throw
    // DatabaseError.
    EXPECT_THROW(DatabaseHelper::addColumnIfMissing(d, "no_such_table", "x", "TEXT"), sqlite::DatabaseError);
    EXPECT_THROW(DatabaseHelper::addColumnIfMissing(d, "products; DROP TABLE products", "x", "TEXT"),
                 sqlite::DatabaseError);
    // The count succeeds only if products still exists, so the text after the semicolon ran as
    // nothing.
    EXPECT_EQ(countRows(d, "products"), 0);
}

} // namespace
