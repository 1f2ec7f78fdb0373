// The factory wipe: a busy file goes back to what a new file holds, in one transaction that a
// failing step undoes whole.
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"

using namespace testing_support;

namespace {

// The wipe must print one line per table in exactly this order. Each item table comes before the
// voucher table it belongs to, and voucher_lines before voucher_headers.
const QStringList kWipeOrder = {
    "voucher_lines",      "voucher_headers",          "inventory_voucher_items",
    "inventory_vouchers", "party_outstanding_ledger", "region_master",
    "currency_master",    "document_voucher_items",   "document_vouchers",
    "transaction_tax",    "tax_component_master",     "products",
    "chart_of_accounts",  "voucher_sequences",        "company_profile",
};

// After the table lines, the seeding steps report in this order, with no other lines.
const QStringList kSeedLines = {
    "Successfully re-seeded localized Currency Master registries.",
    "Successfully re-seeded System Regional Master rules.",
    QStringLiteral("✅ SUCCESS: Mandatory system Chart of Accounts re-seeded perfectly."),
    "Successfully re-established Document Voucher serial sequences back to 0.",
};

class WipeTest : public FreshDatabaseTest {
protected:
    // The wipe and the numbering calls all go through this one shared instance.
    DatabaseHelper& helper() { return DatabaseHelper::instance(); }

    // Every row of every table, sqlite_sequence included, in storage order.
    QStringList contents() {
        // Each table name goes in ahead of its rows, so a table that appears, vanishes or changes
        // name makes the lists differ, not only changed rows.
        QStringList all;
        for (const QString& table : tablesOf(db()))
            all << table + QStringLiteral(":")
                << rowsAsText(db(), "SELECT * FROM " + table + " ORDER BY rowid");
        return all;
    }

    // A file in use: a company, parties, products, postings of every kind and advanced counters.
    void fillWithBusiness() {
        CompanyOptions o;
        o.cash = 5000;
        o.bank = 2500;
        setUpCompany(o);
        const qint64 customer = addCustomer("ALPHA STORES");
        const qint64 supplier = addSupplier("GAMMA SUPPLY");
        const qint64 product = addProduct("PEN", 8.0, 10.0, 50.0);
        sqlite::Database& d = db();
        // All of the business rows go in under one transaction.
        sqlite::inTransaction(d, [&] {
            // Three counters are moved in two ways, two through the helper and QUOTATION set
            // straight to 17, so the wipe has to reset every counter and not only the ones the
            // helper touched.
            helper().getAndIncrementNextVoucherSerialNumber(d, "PURCHASE_BILL");
            helper().getAndIncrementNextVoucherSerialNumber(d, "EXPENSES");
            d.execute("UPDATE voucher_sequences SET last_counter = 17 WHERE voucher_type = ?", {"QUOTATION"});
            d.execute(
                "INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type) VALUES (?, ?, ?)",
                {"INV/26-27/0001", "2026-12-15T10:30:00.000", "SALES_INVOICE"});
            const qint64 header = d.lastInsertRowId();
            d.execute("INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) VALUES (?, "
                      "?, ?, ?)",
                      {header, customer, 118.0, 1});
            d.execute(
                "INSERT INTO inventory_vouchers (voucher_number, party_code, voucher_date, total_amount, "
                "payment_mode, voucher_direction, tax_regime) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {"INV/26-27/0001", customer, "2026-12-15", 118.0, "CREDIT", "OUTWARD", "INDIAN_GST"});
            d.execute(
                "INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
                "stock_multiplier) VALUES (?, ?, ?, ?, ?, ?)",
                {d.lastInsertRowId(), product, "PEN", 10.0, 10.0, -1});
            d.execute(
                "INSERT INTO document_vouchers (voucher_number, party_code, voucher_date, total_amount, "
                "payment_mode, voucher_direction, tax_regime) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {"QUO/26-27/0017", customer, "2026-12-15", 50.0, "CASH", "OUTWARD", "INDIAN_GST"});
            d.execute(
                "INSERT INTO document_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
                "stock_multiplier) VALUES (?, ?, ?, ?, ?, ?)",
                {d.lastInsertRowId(), product, "PEN", 5.0, 10.0, -1});
            d.execute(
                "INSERT INTO party_outstanding_ledger (party_code, bill_no, bill_date, amount, account_sign) "
                "VALUES (?, ?, ?, ?, ?)",
                {supplier, "B-77", "2026-12-01", 300.0, -1});
            d.execute("INSERT INTO transaction_tax (invoice_id, region_id, tax_amount) VALUES (?, ?, ?)",
                      {"INV/26-27/0001", 1, 18.0});
            // Adds a fourth region beside the three seeded ones. The component below uses
            // region_id 4 for it.
            d.execute("INSERT INTO region_master (region_code, country_name, tax_regime, tax_label) "
                      "VALUES (?, ?, ?, ?)",
                      {"OM-MCT", "Oman", "OMAN_VAT", "VAT"});
            d.execute("INSERT INTO tax_component_master (region_id, component_name, rate) VALUES (?, ?, ?)",
                      {4, "VAT", 5.0});
            // A currency outside the seed, which the wipe must remove.
            d.execute("INSERT INTO currency_master (currency_code, name, symbol) VALUES (?, ?, ?)",
                      {"EUR", "Euro", "EUR"});
        });
    }
};

TEST_F(WipeTest, BusyFileReturnsToItsFirstStartState) {
    // A snapshot of a file as first created, taken before any business is written.
    const QStringList firstStart = contents();
    fillWithBusiness();
    // Checks that the fill really changed the file, so that the equality after the wipe proves
    // something.
    ASSERT_NE(contents(), firstStart);
    // Cleared so that only the wipe's own lines are counted below.
    clearConsole();

    helper().wipeAndReinitializeDatabase();

    EXPECT_EQ(contents(), firstStart);
    // The company profile is gone, as it was before setUpCompany.
    EXPECT_FALSE(helper().getCompanyProfile().has_value());
    // Only the seeds' own keys are counted again: regions 1-3, components 1-6, accounts up to 5001.
    EXPECT_EQ(rowsAsText(db(), "SELECT name, seq FROM sqlite_sequence ORDER BY name"),
              QStringList({"chart_of_accounts|5001", "region_master|3", "tax_component_master|6"}));

    QStringList expectedLines;
    for (const QString& table : kWipeOrder)
        expectedLines << "Wiped data from table: " + table;
    expectedLines << kSeedLines;
    // The console must hold exactly one line per kWipeOrder table, then the four seed lines, and
    // nothing else.
    EXPECT_EQ(consoleLines(), expectedLines);
}

TEST_F(WipeTest, WipedFileNumbersAndSeedsAfresh) {
    fillWithBusiness();
    helper().wipeAndReinitializeDatabase();
    // After the wipe, purchase numbering restarts at 0001.
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0001");
    // Called inside a transaction, as in fillWithBusiness. QUOTATION stood at 17 before the wipe
    // and now gives 0001.
    const QString quotation = sqlite::inTransaction(
        db(), [&] { return helper().getAndIncrementNextVoucherSerialNumber(db(), "QUOTATION"); });
    EXPECT_EQ(quotation, "QUO/26-27/0001");
    QStringList components;
    // Region 1 comes back with its three seeded components, in this order.
    for (const sqlite::Row& r : helper().getTaxComponentsByRegion(1))
        components << r.value("component_name").toString();
    EXPECT_EQ(components, QStringList({"CGST", "SGST", "IGST"}));
    // The chart holds only the nine seeded accounts, and code 1002 is not among them.
    EXPECT_EQ(countRows(db(), "chart_of_accounts"), 9);
    EXPECT_TRUE(rowsAsText(db(), "SELECT code FROM chart_of_accounts WHERE code = 1002").isEmpty());
}

TEST_F(WipeTest, SecondWipeInARowLeavesTheSameState) {
    fillWithBusiness();
    helper().wipeAndReinitializeDatabase();
    // A wipe of an already wiped file must change nothing, which shows the reseeding does not add
    // a second copy.
    const QStringList once = contents();
    helper().wipeAndReinitializeDatabase();
    EXPECT_EQ(contents(), once);
}

TEST_F(WipeTest, MissingTableIsPassedOverWithoutALine) {
    fillWithBusiness();
    // With transaction_tax dropped, the wipe has to skip it without a line or an error and still
    // empty the rest.
    db().execute("DROP TABLE transaction_tax");
    clearConsole();
    helper().wipeAndReinitializeDatabase();
    EXPECT_FALSE(consoleLines().contains("Wiped data from table: transaction_tax"));
    EXPECT_TRUE(consoleLines().contains("Wiped data from table: tax_component_master"));
    // Exactly one line fewer than a full wipe: only the dropped table's line is missing.
    EXPECT_EQ(consoleLines().size(), kWipeOrder.size() - 1 + kSeedLines.size());
    EXPECT_EQ(countRows(db(), "products"), 0);
    // All nine sequences are reseeded even though a table before them in the order was missing.
    EXPECT_EQ(countRows(db(), "voucher_sequences"), 9);
}

// A step that fails half way must leave the file exactly as it was and reach the caller, with the
// failing step's line on the console and no line claiming a wipe that did not happen.
TEST_F(WipeTest, FailingStepRollsTheWholeWipeBack) {
    // label names the case in failure output, trigger is the SQL that creates stop_wipe, and line
    // is the prefix the single console line must start with.
    struct Case {
        const char* label;
        const char* trigger;
        const char* line;
    };
    // The first trigger stops the emptying of the tables. Each other trigger stops one seeding
    // step, and its WHEN clause makes only one chosen row fail, after earlier rows of the same
    // step have gone in.
    const Case cases[] = {
        {"emptying products",
         "CREATE TRIGGER stop_wipe BEFORE DELETE ON products BEGIN SELECT RAISE(ABORT, 'products are "
         "locked'); END",
         "Bypassed safe delete for products: "},
        {"seeding currencies",
         "CREATE TRIGGER stop_wipe BEFORE INSERT ON currency_master WHEN NEW.currency_code = 'USD' BEGIN "
         "SELECT "
         "RAISE(ABORT, 'no dollars'); END",
         "Currency seeding exception bypassed: "},
        {"seeding regions and components",
         "CREATE TRIGGER stop_wipe BEFORE INSERT ON tax_component_master WHEN NEW.component_name = 'VAT' "
         "BEGIN "
         "SELECT RAISE(ABORT, 'no vat'); END",
         "Region seeding exception bypassed: "},
        {"seeding accounts",
         "CREATE TRIGGER stop_wipe BEFORE INSERT ON chart_of_accounts WHEN NEW.code = 4001 BEGIN SELECT "
         "RAISE(ABORT, 'no revenue'); END",
         "CRITICAL EXCEPTION during chart_of_accounts seeding routine: "},
        {"seeding sequences",
         "CREATE TRIGGER stop_wipe BEFORE INSERT ON voucher_sequences WHEN NEW.voucher_type = 'QUOTATION' "
         "BEGIN "
         "SELECT RAISE(ABORT, 'no quotations'); END",
         "Sequences seeding exception bypassed: "},
    };
    // The file is filled once. Each case must roll back whole, so the same business data is there
    // for the next case.
    fillWithBusiness();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The trigger is created before the snapshot, so the snapshot is of the file exactly as
        // the wipe finds it.
        db().execute(c.trigger);
        const QStringList before = contents();
        clearConsole();
        // The failing step's error must still reach the caller as a DatabaseError after its line
        // is printed.
        EXPECT_THROW(helper().wipeAndReinitializeDatabase(), sqlite::DatabaseError);
        // No transaction may stay open after the failure, or the next case and the final wipe
        // would run inside it.
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(contents(), before);
        // In the seeding cases every table had been emptied before the failure, yet only the
        // failing step's line may appear.
        ASSERT_EQ(consoleLines().size(), 1) << consoleLines().join('\n').toStdString();
        EXPECT_TRUE(consoleLines().first().startsWith(c.line)) << consoleLines().first().toStdString();
        // Dropped so the next case can create its own trigger under the same name.
        db().execute("DROP TRIGGER stop_wipe");
    }
    // With the obstacle gone the same file wipes cleanly.
    helper().wipeAndReinitializeDatabase();
    // After the triggers are gone, a full wipe empties products and removes the profile.
    EXPECT_EQ(countRows(db(), "products"), 0);
    EXPECT_FALSE(helper().getCompanyProfile().has_value());
}

} // namespace
