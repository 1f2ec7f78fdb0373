// The company profile store: the setup save with its opening accounts and journal, field updates,
// the localisation masters, and the set-up company fixture that other tests build on.
#include "base/errors.h"
#include "data/stores/financial_statements_store.h"
#include "domain/financial_statements.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/posting_scenarios.h"
#include "support/schema_probe.h"

#include <QFile>

#include <limits>

using namespace testing_support;

namespace {

// What the setup wizard hands over, before any opening amounts.
QVariantMap wizardProfile() {
    // The keys are company_profile columns; the save test expects the stored row to hold exactly
    // these plus id, logo_path, invoice_print_mode and pos_printer_name.
    return {
        {"company_name", "ACME STORES"},
        {"phone", "9876543210"},
        {"address", "12 Market Road"},
        {"email", ""},
        {"currency_code", "INR"},
        {"currency_symbol", QStringLiteral("₹")},
        {"decimal_places", 2},
        {"fy_start_date", "2026-04-01T00:00:00.000"},
        {"fy_end_date", "2027-03-31T23:59:59.000"},
        {"region_id", 1},
        {"state_region", "KERALA"},
        {"tax_enabled", 1},
        {"gstin", "32AAAAA0000A1Z0"},
        {"tax_regime", "INDIAN_GST"},
        {"tax_rate", 18.0},
        {"default_markup_percent", 20.0},
        {"auto_backup_on_close", 1},
        {"backup_path", "C:\\Velquor_Backups"},
    };
}

// Built on FreshDatabaseTest rather than PostingTest, so no company is set up beforehand and no
// books check runs at teardown; each test saves a profile or calls setUpCompany itself.
class ProfileStoreTest : public FreshDatabaseTest {
protected:
    DatabaseHelper& helper() { return DatabaseHelper::instance(); }
    // Cash 1001, bank 1002 and capital 3001 are the accounts the setup save writes, compared as
    // whole rows so names, types, balances and state are all checked at once.
    QStringList openingAccounts() {
        return rowsAsText(
            db(), "SELECT code, name, parent_header, account_type, opening_balance, current_balance, "
                  "credit_limit, state_region FROM chart_of_accounts WHERE code IN (1001, 1002, 3001) "
                  "ORDER BY code");
    }
    // All journal lines with their voucher number, in insert order; the opening cases compare this
    // list exactly, so an extra or missing line fails.
    QStringList journal() {
        return rowsAsText(db(),
                          "SELECT h.voucher_number, l.account_code, l.amount, l.account_sign "
                          "FROM voucher_lines l JOIN voucher_headers h ON h.id = l.header_id ORDER BY l.id");
    }
    // Everything a failed save must leave as it was.
    QStringList snapshot() {
        // Each table's name precedes its rows, so a row moving between tables still changes the
        // text, and ORDER BY rowid keeps two reads of unchanged tables equal.
        QStringList all;
        for (const QString& table :
             QStringList{"company_profile", "chart_of_accounts", "voucher_headers", "voucher_lines"})
            all << table + QStringLiteral(":")
                << rowsAsText(db(), "SELECT * FROM " + table + " ORDER BY rowid");
        return all;
    }
    // The books agree: the journal balances, every line is positive with a sign of +1 or -1, and
    // each opening account's running balance equals its lines.
    void expectBooksAgree() {
        // SQLite comparisons give 0 or 1, so summing the condition counts the passing lines, which
        // equals COUNT(*) only when none fails; COALESCE makes an empty journal net 0.
        const sqlite::Row totals =
            db().rawQueryFirst("SELECT COALESCE(SUM(amount * account_sign), 0) AS net, COUNT(*) AS n, "
                               "SUM(amount > 0 AND account_sign IN (1, -1)) AS sound FROM voucher_lines");
        EXPECT_NEAR(totals.value("net").toDouble(), 0.0, 1e-6);
        EXPECT_EQ(totals.value("sound").toLongLong(), totals.value("n").toLongLong());
        // Lists any of the three accounts whose current_balance differs from the signed sum of its
        // lines by more than a millionth; an empty list means all three agree.
        EXPECT_EQ(rowsAsText(db(),
                             "SELECT a.code FROM chart_of_accounts a WHERE a.code IN (1001, 1002, 3001) AND "
                             "ABS(a.current_balance - (SELECT COALESCE(SUM(amount * account_sign), 0) FROM "
                             "voucher_lines WHERE account_code = a.code)) > 0.000001"),
                  QStringList());
    }
    // A new file for the next case of a table.
    void startAfresh() {
        // Called at the top of each loop case, so each case's checks see only the rows of its own
        // save.
        reopen();
        QFile::remove(dbPath());
    }
};

TEST_F(ProfileStoreTest, SaveWritesTheProfileRowWithTableDefaultsForWhatIsLeftOut) {
    // The arguments are bank name, profile, bank amount, then cash amount, so this opens cash 5000
    // and bank 0.
    helper().saveCompanyProfile("city bank", wizardProfile(), 0.0, 5000.0);
    const auto profile = helper().getCompanyProfile();
    ASSERT_TRUE(profile.has_value());
    QVariantMap expected = wizardProfile();
    expected["id"] = qint64(1);
    expected["logo_path"] = QVariant();
    expected["invoice_print_mode"] = "PREVIEW";
    expected["pos_printer_name"] = "Epson TM-T88VI";
    EXPECT_EQ(profile->keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(valueText(profile->value(it.key())), valueText(it.value())) << it.key().toStdString();
    EXPECT_EQ(countRows(db(), "company_profile"), 1);

    // Even with only cash opened, the save writes one journal header, id 1, numbered
    // JV/OP-BAL/0001.
    EXPECT_EQ(
        rowsAsText(db(),
                   "SELECT id, voucher_number, voucher_date, voucher_type, narration FROM voucher_headers"),
        QStringList({"1|JV/OP-BAL/0001|2026-12-15T10:30:00.000|JOURNAL|Opening balances injected via System "
                     "Initialization Wizard configuration."}));
}

// One opening case: cash and bank as typed, the expected lines as account|amount|sign, and the
// three running balances as text.
struct OpeningCase {
    const char* label;
    double cash;
    double bank;
    QStringList lines; // account|amount|sign
    const char* cashBalance;
    const char* bankBalance;
    const char* capitalBalance;
};

// Each nonzero opening is a line of its absolute amount signed as the amount was, and capital
// takes the negated total: cash 100 with bank −300 totals −200, so 3001 gets a line of 200.0 with
// sign +1. A zero amount gets no line, yet the header is still written.
TEST_F(ProfileStoreTest, OpeningJournalBalancesForAnyAmounts) {
    const OpeningCase cases[] = {
        {"cash only", 5000, 0, {"1001|5000.0|1", "3001|5000.0|-1"}, "5000.0", "0.0", "-5000.0"},
        {"cash and bank",
         5000,
         2500,
         {"1001|5000.0|1", "1002|2500.0|1", "3001|7500.0|-1"},
         "5000.0",
         "2500.0",
         "-7500.0"},
        {"overdrawn bank",
         5000,
         -300,
         {"1001|5000.0|1", "1002|300.0|-1", "3001|4700.0|-1"},
         "5000.0",
         "-300.0",
         "-4700.0"},
        {"overdraft above the cash",
         100,
         -300,
         {"1001|100.0|1", "1002|300.0|-1", "3001|200.0|1"},
         "100.0",
         "-300.0",
         "200.0"},
        {"negative cash", -200, 0, {"1001|200.0|-1", "3001|200.0|1"}, "-200.0", "0.0", "200.0"},
        {"openings that cancel out",
         5000,
         -5000,
         {"1001|5000.0|1", "1002|5000.0|-1"},
         "5000.0",
         "-5000.0",
         "0.0"},
        {"nothing opened", 0, 0, {}, "0.0", "0.0", "0.0"},
        {"fractions",
         0.1,
         0.2,
         // The capital line is booked in whole paise: 0.3, not the 0.30000000000000004 the doubles add to.
         {"1001|0.1|1", "1002|0.2|1", "3001|0.3|-1"},
         "0.1",
         "0.2",
         "-0.3"},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.label);
        startAfresh();
        helper().saveCompanyProfile("City Bank", wizardProfile(), c.bank, c.cash);

        QStringList expectedLines;
        for (const QString& l : c.lines)
            expectedLines << "JV/OP-BAL/0001|" + l;
        EXPECT_EQ(journal(), expectedLines);
        EXPECT_EQ(countRows(db(), "voucher_headers"), 1);
        // opening_balance stays 0.0 on all three accounts; the openings show only in
        // current_balance, and each account takes the profile's state, KERALA.
        EXPECT_EQ(openingAccounts(),
                  QStringList({QString("1001|Cash-in-Hand|ASSETS|CASH|0.0|%1|0.0|KERALA").arg(c.cashBalance),
                               QString("1002|CITY BANK|ASSETS|BANK|0.0|%1|0.0|KERALA").arg(c.bankBalance),
                               QString("3001|OWNER'S CAPITAL EQUITY|EQUITY|CAPITAL|0.0|%1|0.0|KERALA")
                                   .arg(c.capitalBalance)}));
        expectBooksAgree();
    }
}

// A bank name with only spaces counts as empty and takes DEFAULT BANK ACCOUNT; any other is
// trimmed and upper-cased.
TEST_F(ProfileStoreTest, BankAccountNameIsTrimmedAndUpperCasedOrTheDefault) {
    const std::pair<const char*, const char*> cases[] = {
        {"  city bank ", "CITY BANK"},
        {"", "DEFAULT BANK ACCOUNT"},
        {"   ", "DEFAULT BANK ACCOUNT"},
        {"State Bank of India", "STATE BANK OF INDIA"},
    };
    for (const auto& [typed, stored] : cases) {
        startAfresh();
        helper().saveCompanyProfile(typed, wizardProfile(), 10.0, 0.0);
        EXPECT_EQ(rowsAsText(db(), "SELECT name FROM chart_of_accounts WHERE code = 1002"),
                  QStringList({stored}))
            << typed;
    }
}

// Without a state_region key the three accounts get TAMIL NADU, and the profile row reads the same
// from its column default.
TEST_F(ProfileStoreTest, ProfileWithoutStateGivesTheAccountsTamilNadu) {
    QVariantMap profile = wizardProfile();
    profile.remove("state_region");
    helper().saveCompanyProfile("CITY BANK", profile, 0.0, 0.0);
    EXPECT_EQ(rowsAsText(db(),
                         "SELECT code, state_region FROM chart_of_accounts WHERE code IN (1001, 1002, 3001) "
                         "ORDER BY code"),
              QStringList({"1001|TAMIL NADU", "1002|TAMIL NADU", "3001|TAMIL NADU"}));
    EXPECT_EQ(helper().getCompanyProfile()->value("state_region").toString(),
              "TAMIL NADU"); // the column default
}

// A 1002 row already present is replaced, not doubled: the query also looks for the old names, so
// a leftover OLD BANK or old capital row would show.
TEST_F(ProfileStoreTest, SeededAccountsAreReplacedNotDoubled) {
    db().execute(
        "INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (?, ?, ?, ?)",
        {1002, "OLD BANK", "ASSETS", "BANK"});
    helper().saveCompanyProfile("CITY BANK", wizardProfile(), 0.0, 100.0);
    EXPECT_EQ(rowsAsText(db(), "SELECT code, name FROM chart_of_accounts WHERE code IN (1001, 1002, 3001) "
                               "OR name IN ('Owner''s Capital Account', 'OLD BANK') ORDER BY code"),
              QStringList({"1001|Cash-in-Hand", "1002|CITY BANK", "3001|OWNER'S CAPITAL EQUITY"}));
    // The other seeded accounts stay.
    EXPECT_EQ(countRows(db(), "chart_of_accounts"), 10);
}

// Every case must throw with a text naming the offending key or amount, leave the four tables as
// they were, and leave no transaction open for the next case.
TEST_F(ProfileStoreTest, FailedSaveWritesNothing) {
    struct Case {
        const char* label;
        QVariantMap profile;
        double bank;
        double cash;
        const char* messagePart;
    };
    QVariantMap noName = wizardProfile();
    noName.remove("company_name"); // a NOT NULL column: the insert fails inside the transaction
    QVariantMap unknownKey = wizardProfile();
    unknownKey["company_nickname"] = "ACME";
    QVariantMap rowid = wizardProfile();
    rowid["rowid"] = 7;
    QVariantMap injected = wizardProfile();
    injected["phone) VALUES (1); --"] = "x";
    const Case cases[] = {
        {"missing company name", noName, 0.0, 5000.0, "company_name"},
        {"key that is not a column", unknownKey, 0.0, 5000.0, "company_nickname"},
        {"rowid, which is no column", rowid, 0.0, 5000.0, "rowid"},
        {"key that is SQL", injected, 0.0, 5000.0, "phone) VALUES (1); --"},
        {"cash that is not a number", wizardProfile(), 0.0, std::numeric_limits<double>::quiet_NaN(), "cash"},
        {"bank that is not a number", wizardProfile(), std::numeric_limits<double>::infinity(), 0.0, "bank"},
    };
    // One snapshot serves every case, since each must leave the tables exactly as before.
    const QStringList before = snapshot();
    for (const Case& c : cases) {
        try {
            helper().saveCompanyProfile("CITY BANK", c.profile, c.bank, c.cash);
            ADD_FAILURE() << c.label << ": the save succeeded";
        } catch (const std::exception& e) { // a storage error (NOT NULL) or a refusal (the checks)
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.messagePart)) << c.label << ": " << e.what();
        }
        EXPECT_EQ(snapshot(), before) << c.label;
        EXPECT_FALSE(db().inTransaction()) << c.label;
    }
}

// Before setup there is no profile row, so the update reports 0 rows changed and inserts none.
TEST_F(ProfileStoreTest, FieldUpdateBeforeSetupChangesNothing) {
    EXPECT_EQ(helper().updateCompanyProfileFields({{"company_name", "NEW NAME"}}), 0);
    EXPECT_EQ(countRows(db(), "company_profile"), 0);
}

// The update reports one row changed; every column of the earlier read is then checked, the given
// ones for their new values and the rest for their old.
TEST_F(ProfileStoreTest, FieldUpdateChangesOnlyTheGivenColumns) {
    helper().saveCompanyProfile("CITY BANK", wizardProfile(), 0.0, 0.0);
    const QVariantMap before = *helper().getCompanyProfile();
    const QVariantMap fields = {{"company_name", "ACME WHOLESALE"},
                                {"invoice_print_mode", "DIRECT"},
                                {"default_markup_percent", 35.5},
                                {"auto_backup_on_close", 0},
                                {"backup_path", "D:\\Backups"}};
    EXPECT_EQ(helper().updateCompanyProfileFields(fields), 1);
    const QVariantMap after = *helper().getCompanyProfile();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QVariant expected = fields.contains(it.key()) ? fields.value(it.key()) : it.value();
        EXPECT_EQ(valueText(after.value(it.key())), valueText(expected)) << it.key().toStdString();
    }
}

// Each bad key must be refused by name before anything is written, so the valid company_name in
// the same call does not land either.
TEST_F(ProfileStoreTest, FieldUpdateWithAKeyThatIsNotAColumnWritesNothing) {
    helper().saveCompanyProfile("CITY BANK", wizardProfile(), 0.0, 0.0);
    const QStringList before = snapshot();
    // "rowid" is no column of the table, though SQLite would take it and move the row off id 1.
    for (const char* key : {"colour_scheme", "rowid", "company_name = 'X' --"}) {
        try {
            helper().updateCompanyProfileFields({{"company_name", "CHANGED"}, {key, 2}});
            ADD_FAILURE() << key << " was accepted";
        } catch (const Refusal& e) {
            EXPECT_TRUE(e.message().contains(key)) << e.what();
        }
        EXPECT_EQ(snapshot(), before) << key;
    }
}

// The expected lists are in order of country name and of currency name.
TEST_F(ProfileStoreTest, MastersComeInTheirOrders) {
    QStringList regions, currencies;
    for (const sqlite::Row& r : helper().getRegionMasterList())
        regions << r.value("country_name").toString() + "|" + r.value("region_code").toString();
    for (const sqlite::Row& r : helper().getCurrencyMasterList())
        currencies << r.value("name").toString() + "|" + r.value("currency_code").toString();
    EXPECT_EQ(regions, QStringList({"India|IN-TN", "United Arab Emirates|AE-DXB", "United States|US-DE"}));
    EXPECT_EQ(currencies,
              QStringList({"Indian Rupee|INR", "Omani Rial|OMR", "UAE Dirham|AED", "US Dollar|USD"}));
    QStringList regionColumns;
    // Each row of columnsOf starts with the column name before a '|'; the list is sorted because a
    // QVariantMap returns its keys sorted, so the comparison shows a region row carries every
    // column of region_master.
    for (const QString& column : columnsOf(db(), "region_master"))
        regionColumns << column.section('|', 0, 0);
    regionColumns.sort();
    EXPECT_EQ(helper().getRegionMasterList().first().toMap().keys(), regionColumns);
}

// A region with no components, such as 99, gives an empty list rather than a refusal.
TEST_F(ProfileStoreTest, TaxComponentsOfARegionInSeedOrder) {
    struct Case {
        qint64 region;
        QStringList components;
    };
    const Case cases[] = {
        {1, {"CGST|9.0", "SGST|9.0", "IGST|18.0"}},
        {2, {"VAT|5.0"}},
        {3, {"State Tax|6.25", "Local Tax|3.75"}},
        {99, {}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const sqlite::Row& r : helper().getTaxComponentsByRegion(c.region))
            got << r.value("component_name").toString() + "|" + valueText(r.value("rate"));
        EXPECT_EQ(got, c.components) << c.region;
    }
}

// The fixture other tests set a company up with.
TEST_F(ProfileStoreTest, CompanyFixtureWritesWhatTheWizardWrites) {
    // Only regime and state are given, yet the fixture sets currency AED and region 2 for UAE_VAT;
    // capital is −(1200 + 800) = −2000.0.
    CompanyOptions o;
    o.cash = 1200;
    o.bank = 800;
    o.regime = "UAE_VAT";
    o.state = "DUBAI";
    o.markup = 25.0;
    setUpCompany(o);
    const QVariantMap p = *helper().getCompanyProfile();
    EXPECT_EQ(p.value("company_name").toString(), "ACME TRADERS");
    EXPECT_EQ(p.value("tax_regime").toString(), "UAE_VAT");
    EXPECT_EQ(p.value("currency_code").toString(), "AED");
    EXPECT_EQ(p.value("region_id").toLongLong(), 2);
    EXPECT_EQ(p.value("state_region").toString(), "DUBAI");
    EXPECT_DOUBLE_EQ(p.value("default_markup_percent").toDouble(), 25.0);
    EXPECT_EQ(p.value("tax_enabled").toLongLong(), 1);
    EXPECT_EQ(
        rowsAsText(db(),
                   "SELECT code, name, current_balance FROM chart_of_accounts WHERE code IN (1001, 1002, "
                   "3001) ORDER BY code"),
        QStringList(
            {"1001|Cash-in-Hand|1200.0", "1002|CITY BANK|800.0", "3001|OWNER'S CAPITAL EQUITY|-2000.0"}));
    expectBooksAgree();
}

// With tax off, the stored rate is 0 and the tax number is NULL.
TEST_F(ProfileStoreTest, CompanyFixtureWithTaxOffStoresNoRateAndNoTaxNumber) {
    CompanyOptions o;
    o.taxEnabled = false;
    setUpCompany(o);
    const QVariantMap p = *helper().getCompanyProfile();
    EXPECT_EQ(p.value("tax_enabled").toLongLong(), 0);
    EXPECT_DOUBLE_EQ(p.value("tax_rate").toDouble(), 0.0);
    EXPECT_TRUE(p.value("gstin").isNull());
}

// Customers count from 100001 and suppliers from 200001, each kind on its own, and an account with
// no state given takes TAMIL NADU.
TEST_F(ProfileStoreTest, FixturePartiesAndProductsTakeTheirOwnCodes) {
    EXPECT_EQ(addCustomer("ALPHA STORES"), 100001);
    EXPECT_EQ(addCustomer("BETA MART", "KERALA"), 100002);
    EXPECT_EQ(addSupplier("GAMMA SUPPLY"), 200001);
    EXPECT_EQ(addSupplier("DELTA SUPPLY"), 200002);
    EXPECT_EQ(rowsAsText(db(),
                         "SELECT code, name, parent_header, account_type, state_region, current_balance FROM "
                         "chart_of_accounts WHERE code >= 100000 ORDER BY code"),
              QStringList({"100001|ALPHA STORES|ASSETS|CUSTOMER|TAMIL NADU|0.0",
                           "100002|BETA MART|ASSETS|CUSTOMER|KERALA|0.0",
                           "200001|GAMMA SUPPLY|LIABILITIES|SUPPLIER|TAMIL NADU|0.0",
                           "200002|DELTA SUPPLY|LIABILITIES|SUPPLIER|TAMIL NADU|0.0"}));

    const qint64 pen = addProduct("PEN", 8.0, 10.0, 50.0);
    const qint64 ink = addProduct("INK", 40.0, 55.0, 0.0, 5.0);
    EXPECT_NE(pen, ink);
    EXPECT_EQ(rowsAsText(db(),
                         "SELECT id, name, purchase_price, selling_price, stock_quantity, tax_percent FROM "
                         "products ORDER BY id"),
              QStringList({QString::number(pen) + "|PEN|8.0|10.0|50.0|18.0",
                           QString::number(ink) + "|INK|40.0|55.0|0.0|5.0"}));
    EXPECT_EQ(rowsAsText(db(), "SELECT COUNT(DISTINCT item_code), COUNT(DISTINCT barcode) FROM products"),
              QStringList({"2|2"}));
    // No company is set up in this test, so the zero count shows addProduct posts no voucher for
    // its stock.
    EXPECT_EQ(countRows(db(), "voucher_headers"), 0);
}

} // namespace

namespace {

// One regime case: the company's tax regime and state, and the name account 2004 must carry.
struct TaxAccountCase {
    const char* regime;
    const char* state;
    const char* name; // of account 2004 once the company is set up
};

const TaxAccountCase kTaxAccountCases[] = {
    {"INDIAN_GST", "TAMIL NADU", "UAE VAT Output Ledger A/c"},
    {"UAE_VAT", "DUBAI", "VAT Output Ledger A/c"},
    {"US_SALES_TAX", "TEXAS", "Sales Tax Ledger A/c"},
};

QString taxAccountName(sqlite::Database& db) {
    return db.rawQueryFirst("SELECT name FROM chart_of_accounts WHERE code = 2004").value("name").toString();
}

// The names of account 2004 on the trial balance and among the balance sheet's liabilities.
QStringList statementNamesOfTheTaxAccount(sqlite::Database& db) {
    using statements::AccountBalanceRow;
    // A name is collected once from each list that holds 2004, so two entries mean the account
    // appears on both the trial balance and the liabilities.
    const statements::FinancialStatements s =
        statements::computeStatements(FinancialStatementsStore(db).accountMovements(), 2);
    QStringList names;
    for (const QList<AccountBalanceRow>* rows : {&s.trialBalanceRows, &s.liabilityRows})
        for (const AccountBalanceRow& row : *rows)
            if (row.code == 2004)
                names << row.name;
    return names;
}

} // namespace

// A 5% product sold 2 at 20 gives account 2004 a movement, so it shows on the statements; the
// statement names are checked only for regimes other than INDIAN_GST.
TEST_F(ProfileStoreTest, SetupNamesTheTaxAccountAfterTheCompanysTaxOnTheStatements) {
    for (const TaxAccountCase& c : kTaxAccountCases) {
        SCOPED_TRACE(c.regime);
        startAfresh();
        setUpCompany({.regime = c.regime, .state = c.state, .taxRate = 5.0});
        const qint64 item = addProduct("WIDGET", 10.0, 20.0, 5.0, 5.0);
        recordSale(db(), {{item, 2.0, 20.0, 5.0}});
        EXPECT_EQ(taxAccountName(db()), QString(c.name));
        if (QString(c.regime) != "INDIAN_GST") {
            EXPECT_EQ(statementNamesOfTheTaxAccount(db()), QStringList({c.name, c.name}));
        }
        expectBooksAgree();
    }
}

// After setup, 2004 is renamed by hand and the book reopened. The cases show that a name from the
// table above becomes the current regime's name, while any other name, such as TEXAS SALES TAX
// PAYABLE, stays.
TEST_F(ProfileStoreTest, OpeningABookNamesItsTaxAccountUnlessTheOperatorNamedIt) {
    struct Case {
        const char* regime;
        const char* state;
        const char* before; // as the book was left
        const char* after;  // once opened again
    };
    const Case cases[] = {
        {"UAE_VAT", "DUBAI", "UAE VAT Output Ledger A/c", "VAT Output Ledger A/c"},
        {"US_SALES_TAX", "TEXAS", "UAE VAT Output Ledger A/c", "Sales Tax Ledger A/c"},
        {"US_SALES_TAX", "TEXAS", "VAT Output Ledger A/c", "Sales Tax Ledger A/c"},
        {"INDIAN_GST", "TAMIL NADU", "VAT Output Ledger A/c", "UAE VAT Output Ledger A/c"},
        {"INDIAN_GST", "TAMIL NADU", "UAE VAT Output Ledger A/c", "UAE VAT Output Ledger A/c"},
        {"US_SALES_TAX", "TEXAS", "TEXAS SALES TAX PAYABLE", "TEXAS SALES TAX PAYABLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.regime) + " " + c.before);
        startAfresh();
        setUpCompany({.regime = c.regime, .state = c.state});
        db().execute("UPDATE chart_of_accounts SET name = ? WHERE code = 2004", {c.before});
        reopen();
        EXPECT_EQ(taxAccountName(db()), QString(c.after));
    }
}
