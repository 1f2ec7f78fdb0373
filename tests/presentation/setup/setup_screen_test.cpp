// The setup wizard driven as an operator would: keys, clicks and drop-down choices from a fresh
// database to the dashboard, and each check refusing its bad input with nothing written.
#include "presentation/setup/setup_screen.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"
#include "support/failing_statement.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screen_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace testing_support;
using testing_support::ui::layoutFaults;
using testing_support::ui::ScreenDriver;

namespace {

// Columns of the single company_profile row that vary by region. rowsAsText gives each row as its
// values joined by "|", so a run's expected profile is one joined string, with NULL for a missing
// value and nothing between the bars for an empty one.
const QString kProfileSql = QStringLiteral(
    "SELECT company_name, phone, address, email, currency_code, currency_symbol, decimal_places, region_id, "
    "state_region, tax_enabled, gstin, tax_regime, tax_rate FROM company_profile");
// Profile columns that every run stores alike, whatever the operator typed: id, financial-year
// bounds, markup, the backup-on-close flag, print mode, printer name and logo path.
const QString kFixedProfileSql =
    QStringLiteral("SELECT id, fy_start_date, fy_end_date, default_markup_percent, auto_backup_on_close, "
                   "invoice_print_mode, pos_printer_name, logo_path FROM company_profile");
// The cash, bank and capital accounts the opening journal touches, in code order. A fresh database
// has only 1001 and 3001 (see expectNothingWritten), so row 1002 comes from the save.
const QString kAccountsSql =
    QStringLiteral("SELECT code, name, parent_header, account_type, current_balance, opening_balance, "
                   "credit_limit, state_region "
                   "FROM chart_of_accounts WHERE code IN (1001, 1002, 3001) ORDER BY code");
// Each opening-journal line as account, amount and sign, in insert order. The amount is stored
// unsigned and account_sign carries the side, 1 for a debit and -1 for a credit, as the
// negative-bank test shows.
const QString kLinesSql =
    QStringLiteral("SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l "
                   "JOIN voucher_headers h ON h.id = l.header_id ORDER BY l.id");

// Fixture: a fresh database per test, a navigator holding the setup wizard, a guarded pointer to
// the wizard, and a driver. The driver finds widgets by object name or visible text, then types,
// clicks and chooses in them.
class SetupScreenTest : public FreshDatabaseTest {
protected:
    // The navigator and every screen it holds are destroyed before the base fixture's own teardown
    // runs, so no widget outlives it.
    void TearDown() override {
        m_navigator.reset();
        FreshDatabaseTest::TearDown();
    }

    // Opens the wizard as the only page of a navigator and waits for its masters to load.
    void openWizard() {
        m_navigator = std::make_unique<Navigator>();
        // The wizard is created bare and handed to push; m_screen is a QPointer, so it reads null
        // once the wizard is deleted after a finish.
        m_screen = new SetupScreen;
        m_navigator->push(m_screen);
        // A mid-size desktop window; the layout tests later resize it to the smallest and to a
        // large size.
        m_navigator->resize(1366, 768);
        m_navigator->show();
        // Rebound here because the wizard exists only from this point; until then the driver holds
        // nullptr.
        m_driver = ScreenDriver(m_screen);
        // The masters (regions, currencies, states) finish loading after construction, so every
        // test waits up to 5 s for isLoading to clear before touching step 1.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_screen->isLoading(); }, 5000));
    }

    // Item texts of a drop-down, in order. The list is empty both when the combo has no items and
    // when no widget of that name exists.
    QStringList entriesOf(const QString& comboName) const {
        QStringList out;
        if (auto* combo = m_driver.named<QComboBox>(comboName))
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
        return out;
    }

    // The visible button that reads `text`, or nullptr.
    QPushButton* button(const QString& text) const {
        // qobject_cast yields nullptr when the widget showing that text is not a QPushButton, so a
        // label with the same text also reads as no button.
        return qobject_cast<QPushButton*>(m_driver.showing(text));
    }

    // The switch is a checkable button, so a click flips tax on or off. Turning it on also resets
    // the region's defaults, as the tax test shows.
    void clickTaxSwitch() { m_driver.click("setupTaxSwitch"); }

    // The check message under a field, or empty text when none shows.
    QString errorOf(const QString& fieldName) const {
        // Each field's message lives in a label named after the field plus "Error", e.g.
        // setupPhoneError. A hidden label with leftover text reads as no message.
        auto* label = m_driver.named<QLabel>(fieldName + "Error");
        return label && label->isVisible() ? label->text() : QString();
    }

    // Texts of every shown, non-empty label under a container, in findChildren order. The
    // breakdown checks therefore compare name and rate pairs in the order the screen builds them.
    QStringList visibleLabelTexts(const QString& containerName) const {
        QStringList out;
        if (auto* box = m_driver.named<QWidget>(containerName))
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty())
                    out << l->text();
        return out;
    }

    // Step 1's three required fields. The defaults pass every step-1 check, so callers reach step
    // 2 with one click; email stays empty, which also passes.
    void fillProfileStep(const QString& name = "Acme", const QString& phone = "12345",
                         const QString& address = "1 Road") {
        m_driver.type("setupCompanyName", name);
        m_driver.type("setupPhone", phone);
        m_driver.type("setupAddress", address);
    }

    // Shows that a refused step or save left the database as found: no profile, no vouchers, the
    // seeded 1001 and 3001 still under their seeded names, and no 1002 bank account yet.
    void expectNothingWritten() {
        EXPECT_EQ(countRows(db(), "company_profile"), 0);
        EXPECT_EQ(countRows(db(), "voucher_headers"), 0);
        EXPECT_EQ(countRows(db(), "voucher_lines"), 0);
        EXPECT_EQ(rowsAsText(db(),
                             "SELECT code, name FROM chart_of_accounts WHERE code IN (1001, 1002, 3001) "
                             "ORDER BY code"),
                  QStringList({"1001|Cash-in-Hand", "3001|Owner's Capital Account"}));
    }

    // Owned here so TearDown decides when the windows go.
    std::unique_ptr<Navigator> m_navigator;
    // Turns null once the wizard is deleted, which the finish tests wait for.
    QPointer<SetupScreen> m_screen;
    // Bound to nothing until openWizard gives it the screen.
    ScreenDriver m_driver{nullptr};
};

// --- Opening and the region cascade

TEST_F(SetupScreenTest, OpensOnIndiaWithRupeeTamilNaduAndTaxOff) {
    // Step 1 shows first, with no BACK STEP and only the first indicator highlighted. The sync
    // caption ends in a code of one to three digits.
    openWizard();
    EXPECT_EQ(m_screen->currentStep(), 1);
    EXPECT_TRUE(m_driver.isShown("setupStep1"));
    EXPECT_EQ(button("BACK STEP"), nullptr);
    EXPECT_NE(button("CONTINUE STEP"), nullptr);
    EXPECT_TRUE(m_driver.named<QWidget>("setupStepIndicator1")->property("highlighted").toBool());
    EXPECT_FALSE(m_driver.named<QWidget>("setupStepIndicator2")->property("highlighted").toBool());
    const QString sync = m_driver.named<QLabel>("setupSyncCode")->text();
    EXPECT_TRUE(
        QRegularExpression("^Core Database Node Verified • Sync Code: \\d{1,3}$").match(sync).hasMatch())
        << sync.toStdString();

    // Step 2 opens on India, the first listed region, with the rupee and the Indian state
    // drop-down on TAMIL NADU. The emirate and free-text controls are hidden, though the emirate
    // list already holds its 7 entries. Tax is off and the suspended notice shows.
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    ASSERT_EQ(m_screen->currentStep(), 2);
    EXPECT_TRUE(m_driver.named<QWidget>("setupStepIndicator2")->property("highlighted").toBool());
    EXPECT_EQ(entriesOf("setupRegion"), QStringList({"India (INDIAN_GST)", "United Arab Emirates (UAE_VAT)",
                                                     "United States (US_SALES_TAX)"}));
    EXPECT_EQ(entriesOf("setupCurrency"), QStringList({"Indian Rupee (₹ - INR)", "Omani Rial (RO - OMR)",
                                                       "UAE Dirham (AED - AED)", "US Dollar ($ - USD)"}));
    EXPECT_EQ(m_driver.named<QComboBox>("setupRegion")->currentText(), "India (INDIAN_GST)");
    EXPECT_EQ(m_driver.named<QComboBox>("setupCurrency")->currentText(), "Indian Rupee (₹ - INR)");
    EXPECT_TRUE(m_driver.isShown("setupIndianState"));
    EXPECT_FALSE(m_driver.isShown("setupEmirate"));
    EXPECT_FALSE(m_driver.isShown("setupStateField"));
    EXPECT_EQ(m_driver.named<QComboBox>("setupIndianState")->currentText(), "TAMIL NADU");
    EXPECT_EQ(m_driver.named<QComboBox>("setupIndianState")->count(), 36);
    EXPECT_EQ(m_driver.named<QComboBox>("setupEmirate")->count(), 7);
    EXPECT_FALSE(m_driver.named<QAbstractButton>("setupTaxSwitch")->isChecked());
    EXPECT_FALSE(m_driver.isShown("setupTaxId"));
    EXPECT_TRUE(visibleLabelTexts("setupTaxSuspendedBox").contains("Tax Accounting Modules Suspended"));
}

TEST_F(SetupScreenTest, ARegionChoiceBringsItsCurrencyStateAndStateControl) {
    openWizard();
    fillProfileStep();
    m_driver.click("CONTINUE STEP");

    // A region choice sets the currency to that region's own and shows its state control. For the
    // Emirates that means the dirham and the emirate drop-down on DUBAI.
    m_driver.choose("setupRegion", "United Arab Emirates (UAE_VAT)");
    EXPECT_EQ(m_screen->selectedCurrencyCode(), "AED");
    EXPECT_EQ(m_driver.named<QComboBox>("setupCurrency")->currentText(), "UAE Dirham (AED - AED)");
    EXPECT_TRUE(m_driver.isShown("setupEmirate"));
    EXPECT_FALSE(m_driver.isShown("setupIndianState"));
    EXPECT_EQ(m_driver.named<QComboBox>("setupEmirate")->currentText(), "DUBAI");

    // The United States has no state drop-down; a free-text field shows, prefilled with DELAWARE,
    // and stateText reads that field.
    m_driver.choose("setupRegion", "United States (US_SALES_TAX)");
    EXPECT_EQ(m_screen->selectedCurrencyCode(), "USD");
    EXPECT_EQ(m_driver.named<QComboBox>("setupCurrency")->currentText(), "US Dollar ($ - USD)");
    EXPECT_FALSE(m_driver.isShown("setupEmirate"));
    ASSERT_TRUE(m_driver.isShown("setupStateField"));
    EXPECT_EQ(m_driver.textOf("setupStateField"), "DELAWARE");
    EXPECT_EQ(m_screen->stateText(), "DELAWARE");
}

TEST_F(SetupScreenTest, TurningTaxOnPutsBackTheRegimeDefaultsAndListsTheComponents) {
    openWizard();
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    // Both defaults are overridden first, rials and KERALA, so the reset done by the switch can be
    // seen.
    m_driver.choose("setupCurrency", "Omani Rial (RO - OMR)");
    m_driver.choose("setupIndianState", "KERALA");
    EXPECT_EQ(m_screen->selectedCurrencyCode(), "OMR");
    EXPECT_EQ(m_screen->stateText(), "KERALA");

    // Turning tax on puts back the India regime's rupee and TAMIL NADU. It also lists the GST
    // parts, where CGST 9% plus SGST 9% equals the 18% IGST, and shows the required tax-ID field
    // with its hint.
    clickTaxSwitch();
    EXPECT_EQ(m_screen->selectedCurrencyCode(), "INR");
    EXPECT_EQ(m_driver.named<QComboBox>("setupCurrency")->currentText(), "Indian Rupee (₹ - INR)");
    EXPECT_EQ(m_driver.named<QComboBox>("setupIndianState")->currentText(), "TAMIL NADU");
    EXPECT_EQ(m_screen->stateText(), "TAMIL NADU");
    EXPECT_FALSE(m_driver.isShown("setupTaxSuspendedBox"));
    EXPECT_EQ(m_driver.named<QLabel>("setupBreakdownCaption")->text(), "AUTOMATIC GST BREAKDOWN SCHEME");
    EXPECT_EQ(visibleLabelTexts("setupBreakdownBox"),
              QStringList({"CGST", "9.0%", "SGST", "9.0%", "IGST", "18.0%"}));
    ASSERT_TRUE(m_driver.isShown("setupTaxId"));
    EXPECT_EQ(m_driver.named<QLineEdit>("setupTaxId")->placeholderText(), "e.g. 33AAAAA0000A1Z0");
    const QStringList taxIdTexts = visibleLabelTexts("setupStep2");
    EXPECT_TRUE(taxIdTexts.contains("STATUTORY IDENTITY REGISTRATION NUMBER (GST ID/NO) *"));

    // Off again: the typed number goes, and so does the breakdown.
    QTest::keyClicks(m_driver.named<QLineEdit>("setupTaxId"), "33AAAAA0000A1Z0");
    clickTaxSwitch();
    EXPECT_FALSE(m_driver.isShown("setupTaxId"));
    // The typed number is cleared from the field, not only hidden.
    EXPECT_TRUE(m_driver.textOf("setupTaxId").isEmpty());
    EXPECT_FALSE(m_driver.isShown("setupBreakdownBox"));
    EXPECT_TRUE(m_driver.isShown("setupTaxSuspendedBox"));

    // Under the United States the hint changes with the regime, and the breakdown shows its own lines.
    m_driver.choose("setupRegion", "United States (US_SALES_TAX)");
    clickTaxSwitch();
    // Under US sales tax the hint changes, and the breakdown lists State Tax 6.25% and Local Tax
    // 3.75%, 10% in all.
    EXPECT_EQ(m_driver.named<QLineEdit>("setupTaxId")->placeholderText(), "e.g. 100XXXXXXXX0003");
    EXPECT_EQ(visibleLabelTexts("setupBreakdownBox"),
              QStringList({"State Tax", "6.25%", "Local Tax", "3.75%"}));
}

// --- From a fresh database to the dashboard

struct RegionRun {
    // Names the instance in gtest output.
    const char* label;
    QString name, phone, email, address;
    // The exact drop-down text of the region to choose.
    QString regionEntry;
    // With the tax switch on at the end, the number typed; with it off, one typed and then dropped.
    bool taxOn;
    QString taxId;
    QString stateCombo, stateEntry; // a drop-down choice, or
    QString typedState;             // a free-text state
    QString cash, bankName, bank;   // empty amount: the "0.00" left as it was
    // The expected kProfileSql row as one joined string.
    QString profile;
    // The state_region expected on each of the three accounts.
    QString accountsState;
    QStringList balances; // 1001, 1002 name and balance, 3001
    // Expected kLinesSql rows; an opening left at zero has no line.
    QStringList lines;
};

// Prints a failing parameter by its label instead of its raw bytes.
void PrintTo(const RegionRun& c, std::ostream* os) {
    *os << c.label;
}

class SetupScreenRegionRunTest : public SetupScreenTest, public ::testing::WithParamInterface<RegionRun> {};

TEST_P(SetupScreenRegionRunTest, FinishesOnTheDashboardWithProfileAccountsAndOpeningJournal) {
    const RegionRun& c = GetParam();
    openWizard();
    QPointer<SetupScreen> wizard = m_screen;

    // The first row's values carry surrounding spaces. Its expected profile shows them trimmed,
    // the name and tax ID upper-cased, and the email's case kept.
    m_driver.type("setupCompanyName", c.name);
    m_driver.type("setupPhone", c.phone);
    if (!c.email.isEmpty())
        m_driver.type("setupEmail", c.email);
    m_driver.type("setupAddress", c.address);
    m_driver.click("CONTINUE STEP");
    ASSERT_EQ(m_screen->currentStep(), 2);

    m_driver.choose("setupRegion", c.regionEntry);
    // The switch is always turned on and an ID typed. A tax-off run turns it off again, so the
    // Emirates row shows that a dropped number is stored as NULL, with tax_enabled 0 and rate 0.0.
    clickTaxSwitch();
    m_driver.type("setupTaxId", c.taxId);
    if (!c.taxOn)
        clickTaxSwitch();
    // Each row uses at most one state path: a drop-down name and entry, or typed text for the US
    // field. A row with neither, such as India inside Tamil Nadu, keeps the region's default
    // state.
    if (!c.stateCombo.isEmpty())
        m_driver.choose(c.stateCombo, c.stateEntry);
    if (!c.typedState.isEmpty())
        m_driver.type("setupStateField", c.typedState);
    m_driver.click("CONTINUE STEP");
    ASSERT_EQ(m_screen->currentStep(), 3);
    EXPECT_NE(button("FINALIZE & DEPLOY"), nullptr);

    // An empty cash keeps the field's starting "0.00", as in the US row: cash balance 0.0 and no
    // 1001 line.
    if (!c.cash.isEmpty())
        m_driver.type("setupCashOpening", c.cash);
    // The bank name is always typed; trimmed and upper-cased, it names account 1002, e.g. "  city
    // bank " becomes CITY BANK.
    m_driver.type("setupBankName", c.bankName);
    if (!c.bank.isEmpty())
        m_driver.type("setupBankOpening", c.bank);
    m_driver.click("FINALIZE & DEPLOY");

    // The dashboard is now the whole stack.
    EXPECT_EQ(m_navigator->depth(), 1);
    ASSERT_NE(m_navigator->top(), nullptr);
    EXPECT_EQ(m_navigator->top()->objectName(), "dashboardScreen");
    // The wizard is deleted only after the dashboard replaces it, so its deletion is awaited, not
    // checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard.isNull(); }, 5000));

    EXPECT_EQ(rowsAsText(db(), kProfileSql), QStringList({c.profile}));
    EXPECT_EQ(rowsAsText(db(), kFixedProfileSql),
              QStringList(
                  {"1|2026-04-01T00:00:00.000|2027-03-31T23:59:59.000|20.0|1|PREVIEW|Epson TM-T88VI|NULL"}));
#ifndef Q_OS_WIN
    // Off Windows the backup folder is a fixed-named folder in the home folder; under Windows it
    // is a fixed path.
    const QString backup = QDir(platform::paths().homeFolder()).filePath("Velquor_Backups");
#else
    const QString backup = "C:\\Velquor_Backups";
#endif
    EXPECT_EQ(rowsAsText(db(), "SELECT backup_path FROM company_profile"), QStringList({backup}));

    // Builds each expected account row from the code, the run's name, the fixed header and type,
    // the run's balance, 0.0 for opening_balance and credit_limit, and the run's state. The first
    // row of the first run is "1001|Cash-in-Hand|ASSETS|CASH|5000.0|0.0|0.0|TAMIL NADU".
    QStringList accounts;
    const QStringList heads = {"ASSETS|CASH", "ASSETS|BANK", "EQUITY|CAPITAL"};
    const QStringList codes = {"1001", "1002", "3001"};
    for (int i = 0; i < 3; ++i)
        accounts << codes[i] + "|" + c.balances[i].section('|', 0, 0) + "|" + heads[i] + "|" +
                        c.balances[i].section('|', 1, 1) + "|0.0|0.0|" + c.accountsState;
    EXPECT_EQ(rowsAsText(db(), kAccountsSql), accounts);
    // Every run writes exactly one opening journal, numbered first in its series.
    EXPECT_EQ(rowsAsText(db(), "SELECT voucher_number, voucher_type FROM voucher_headers"),
              QStringList({"JV/OP-BAL/0001|JOURNAL"}));
    EXPECT_EQ(rowsAsText(db(), kLinesSql), c.lines);
}

// Four runs: India with the default state, India in Karnataka with that state's GSTIN, the
// Emirates with tax typed then dropped, and the United States with a typed state and only a bank
// opening. Capital always balances the openings: cash 5000 plus bank 2500 leaves capital at -7500,
// and a zero opening writes no line for its account.
INSTANTIATE_TEST_SUITE_P(
    Regions, SetupScreenRegionRunTest,
    ::testing::Values(
        RegionRun{"IndiaInsideTamilNadu",
                  "  acme stores ",
                  " 044 2345 6789 ",
                  " Accounts@Acme.in ",
                  "  12, Anna Salai, Chennai  ",
                  "India (INDIAN_GST)",
                  true,
                  " 33aaach7409r1z8 ",
                  "",
                  "",
                  "",
                  "5000",
                  "  city bank ",
                  "2500",
                  "ACME STORES|044 2345 6789|12, Anna Salai, Chennai|Accounts@Acme.in|INR|₹|2|1|TAMIL NADU|1|"
                  "33AAACH7409R1Z8|INDIAN_GST|18.0",
                  "TAMIL NADU",
                  {"Cash-in-Hand|5000.0", "CITY BANK|2500.0", "OWNER'S CAPITAL EQUITY|-7500.0"},
                  {"1001|5000.0|1", "1002|2500.0|1", "3001|7500.0|-1"}},
        // A GSTIN leads with its state's code: Karnataka's 29 for a company chosen in Karnataka.
        RegionRun{"IndiaInKarnatakaWithItsGstin",
                  "acme stores",
                  "080 2345 6789",
                  "",
                  "12 MG Road, Bengaluru",
                  "India (INDIAN_GST)",
                  true,
                  "29aagcb7383j1z4",
                  "setupIndianState",
                  "KARNATAKA",
                  "",
                  "100",
                  "state bank",
                  "",
                  "ACME STORES|080 2345 6789|12 MG Road, "
                  "Bengaluru||INR|₹|2|1|KARNATAKA|1|29AAGCB7383J1Z4|INDIAN_GST|"
                  "18.0",
                  "KARNATAKA",
                  {"Cash-in-Hand|100.0", "STATE BANK|0.0", "OWNER'S CAPITAL EQUITY|-100.0"},
                  {"1001|100.0|1", "3001|100.0|-1"}},
        RegionRun{"UnitedArabEmirates",
                  "gulf traders",
                  "+971 4 123 4567",
                  "",
                  "Office 12, Deira",
                  "United Arab Emirates (UAE_VAT)",
                  false,
                  "100123456700003",
                  "setupEmirate",
                  "SHARJAH",
                  "",
                  " 1500 ",
                  "emirates nbd",
                  "",
                  "GULF TRADERS|+971 4 123 4567|Office 12, Deira||AED|AED|2|2|SHARJAH|0|NULL|UAE_VAT|0.0",
                  "SHARJAH",
                  {"Cash-in-Hand|1500.0", "EMIRATES NBD|0.0", "OWNER'S CAPITAL EQUITY|-1500.0"},
                  {"1001|1500.0|1", "3001|1500.0|-1"}},
        RegionRun{"UnitedStates",
                  "liberty goods inc",
                  "302-555-0100",
                  "ops@liberty.example",
                  "1 Main St, Dover",
                  "United States (US_SALES_TAX)",
                  true,
                  "12-3456789",
                  "",
                  "",
                  "  new york ",
                  "",
                  "",
                  "12500.75",
                  "LIBERTY GOODS INC|302-555-0100|1 Main St, Dover|ops@liberty.example|USD|$|2|3|NEW YORK|1|"
                  "12-3456789|US_SALES_TAX|0.0",
                  "NEW YORK",
                  {"Cash-in-Hand|0.0", "DEFAULT BANK ACCOUNT|12500.75", "OWNER'S CAPITAL EQUITY|-12500.75"},
                  {"1002|12500.75|1", "3001|12500.75|-1"}}),
    [](const ::testing::TestParamInfo<RegionRun>& info) { return std::string(info.param.label); });

TEST_F(SetupScreenTest, ANegativeBankOpeningStillGivesABalancedOpeningJournal) {
    openWizard();
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    // The second CONTINUE STEP passes step 2 on its defaults, with tax off.
    m_driver.click("CONTINUE STEP");
    m_driver.type("setupCashOpening", "1000");
    // Cash 1000 is a debit line (sign 1), and bank -750 becomes a 750 credit (sign -1). Capital is
    // then credited 1000 - 750 = 250, so the signed sum is zero.
    m_driver.type("setupBankOpening", "-750");
    m_driver.click("FINALIZE & DEPLOY");
    ASSERT_EQ(m_navigator->top()->objectName(), "dashboardScreen");

    // The overdrawn bank sits on the credit side; capital takes what balances the two.
    EXPECT_EQ(rowsAsText(db(), kLinesSql), QStringList({"1001|1000.0|1", "1002|750.0|-1", "3001|250.0|-1"}));
    EXPECT_EQ(rowsAsText(db(), "SELECT COALESCE(SUM(amount * account_sign), 0) FROM voucher_lines"),
              QStringList({"0.0"}));
    // Every account's running balance is what its lines make.
    EXPECT_EQ(rowsAsText(db(),
                         "SELECT a.code FROM chart_of_accounts a WHERE a.code IN (1001, 1002, 3001) AND "
                         "abs(a.current_balance - (SELECT COALESCE(SUM(l.amount * l.account_sign), 0) "
                         "FROM voucher_lines l WHERE l.account_code = a.code)) > 0.005"),
              QStringList());
    // The running balances come out signed, 1000, -750 and -250, each equal to its lines' signed
    // sum.
    EXPECT_EQ(rowsAsText(db(),
                         "SELECT current_balance FROM chart_of_accounts WHERE code IN (1001, 1002, 3001) "
                         "ORDER BY code"),
              QStringList({"1000.0", "-750.0", "-250.0"}));
}

TEST_F(SetupScreenTest, TheLargestOpeningKeptIsStoredAsTyped) {
    openWizard();
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    m_driver.click("CONTINUE STEP");
    // Thirteen integer digits and two decimals come back unchanged. Just above, -1e13 in magnitude
    // is refused as too large in the check table.
    m_driver.type("setupCashOpening", "9999999999999.99");
    m_driver.click("FINALIZE & DEPLOY");
    ASSERT_EQ(m_navigator->top()->objectName(), "dashboardScreen");
    EXPECT_EQ(rowsAsText(db(), "SELECT current_balance FROM chart_of_accounts WHERE code = 1001"),
              QStringList({"9999999999999.99"}));
}

TEST_F(SetupScreenTest, TheOpeningsKeepToThePlacesOfTheChosenCurrency) {
    openWizard();
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    // The rial has three decimal places, so 100.0005 (four) is refused while 250.125 (three)
    // passes. In rupees even 100.005 fails, as the CashBelowThePaisa case shows.
    m_driver.choose("setupCurrency", "Omani Rial (RO - OMR)");
    m_driver.click("CONTINUE STEP");
    m_driver.type("setupCashOpening", "100.0005");
    m_driver.type("setupBankOpening", "250.125");
    m_driver.click("FINALIZE & DEPLOY");
    // The message states the chosen currency's places, and only the field in error shows one. The
    // whole save is refused, so the valid bank amount is not written either.
    EXPECT_EQ(errorOf("setupCashOpening"), "Enter at most 3 decimal places.");
    EXPECT_EQ(errorOf("setupBankOpening"), QString());
    expectNothingWritten();
    // Retyping only the cash to three places lets the save through, and both amounts are kept
    // exactly.
    m_driver.type("setupCashOpening", "100.005");
    m_driver.click("FINALIZE & DEPLOY");
    ASSERT_EQ(m_navigator->top()->objectName(), "dashboardScreen");
    EXPECT_EQ(rowsAsText(db(), "SELECT current_balance FROM chart_of_accounts WHERE code IN (1001, 1002) "
                               "ORDER BY code"),
              QStringList({"100.005", "250.125"}));
}

TEST_F(SetupScreenTest, AWizardFinishedInFebruaryOpensTheYearThatBeginsThatApril) {
    // The clock is set to mid-February, before April, so the open financial year is the one
    // starting that same calendar year's April and ending on the last day of the following March.
    setNow(QDateTime(QDate(2027, 2, 15), QTime(9, 0)));
    openWizard();
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    m_driver.choose("setupCurrency", "Omani Rial (RO - OMR)");
    m_driver.click("CONTINUE STEP");
    // The step-3 caption names the chosen currency's symbol.
    EXPECT_TRUE(
        visibleLabelTexts("setupStep3")
            .contains("Seed opening liquidity counts. Values scale using standard baseline currency: (RO)."));
    m_driver.click("FINALIZE & DEPLOY");
    // The stored row takes the rial's code, symbol and three decimal places along with the year
    // bounds.
    EXPECT_EQ(rowsAsText(db(),
                         "SELECT fy_start_date, fy_end_date, currency_code, currency_symbol, decimal_places "
                         "FROM company_profile"),
              QStringList({"2027-04-01T00:00:00.000|2028-03-31T23:59:59.000|OMR|RO|3"}));
}

TEST_F(SetupScreenTest, AStateOutsideTheListIsStoredAsTheEntryTheDropDownShows) {
    // A GST region not called India starts from a state text that no entry of the drop-down has;
    // the drop-down's fallback is what the operator sees, so it is also what is stored.
    db().execute("UPDATE region_master SET country_name = ? WHERE region_code = ?", {"Bharat", "IN-TN"});
    openWizard();
    EXPECT_EQ(m_screen->stateText(), "TAMIL NADU");
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    EXPECT_EQ(m_driver.named<QComboBox>("setupRegion")->currentText(), "Bharat (INDIAN_GST)");
    EXPECT_EQ(m_driver.named<QComboBox>("setupIndianState")->currentText(), "TAMIL NADU");
    m_driver.click("CONTINUE STEP");
    m_driver.click("FINALIZE & DEPLOY");
    // What is saved is the entry the drop-down showed, TAMIL NADU.
    EXPECT_EQ(rowsAsText(db(), "SELECT state_region FROM company_profile"), QStringList({"TAMIL NADU"}));
}

TEST_F(SetupScreenTest, WithoutAGstRegionTheFirstRegionOpensOnTheCapitalDistrict) {
    // Changing both the name and the regime removes the GST handling. The region then falls back
    // to the free-text state field, prefilled with "Main Capital District".
    db().execute("UPDATE region_master SET country_name = ?, tax_regime = ? WHERE region_code = ?",
                 {"Bharat", "OTHER_GST", "IN-TN"});
    openWizard();
    // It is still the first region and is chosen by default.
    EXPECT_EQ(m_screen->selectedRegionCode(), "IN-TN");
    EXPECT_EQ(m_screen->stateText(), "Main Capital District");
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    ASSERT_TRUE(m_driver.isShown("setupStateField"));
    EXPECT_EQ(m_driver.textOf("setupStateField"), "Main Capital District");
}

// --- Checks

struct BadInput {
    const char* label;
    // The step, 1 to 3, on which the input is typed and that step's button clicked.
    int step;
    // Chosen on step 2; step-1 cases leave it empty, since they never reach step 2.
    QString regionEntry;
    // Turns tax on and types "ID-1", so the tax-ID check passes unless the case types into that
    // field itself.
    bool taxOn;
    // Object name of the field under test; its message label is this name plus "Error".
    QString field;
    QString input;
    QString message;
};

void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.label;
}

class SetupScreenCheckTest : public SetupScreenTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SetupScreenCheckTest, TheCheckShowsItsMessageAndNothingMovesOrIsWritten) {
    const BadInput& c = GetParam();
    openWizard();
    fillProfileStep();
    // Steps 2 and 3 are reached through valid earlier steps, so the only failing check is the
    // case's own.
    if (c.step > 1) {
        m_driver.click("CONTINUE STEP");
        m_driver.choose("setupRegion", c.regionEntry);
        if (c.taxOn) {
            clickTaxSwitch();
            m_driver.type("setupTaxId", "ID-1");
        }
    }
    // Every step-3 case has taxOn false, so step 2 passes on the region's defaults.
    if (c.step > 2)
        m_driver.click("CONTINUE STEP");
    ASSERT_EQ(m_screen->currentStep(), c.step);
    // No message shows before the click, so any message read afterwards comes from this click.
    EXPECT_EQ(errorOf(c.field), QString());

    m_driver.type(c.field, c.input);
    // Step 3 checks its fields on FINALIZE & DEPLOY; earlier steps check on CONTINUE STEP.
    m_driver.click(c.step == 3 ? "FINALIZE & DEPLOY" : "CONTINUE STEP");
    EXPECT_EQ(errorOf(c.field), c.message);
    EXPECT_EQ(m_screen->currentStep(), c.step);
    // A refused finish pushes no dashboard and starts no commit.
    EXPECT_EQ(m_navigator->top(), m_screen.data());
    EXPECT_FALSE(m_screen->isCommitting());
    expectNothingWritten();
}

// Covers every check: the three step-1 blanks, the state and tax-ID checks of step 2, and the
// step-3 amount checks for words, grouping, overflow, infinity, not-a-number, size and decimal
// places. A GSTIN's first two digits must match the chosen state's code, so 29 is refused against
// the default TAMIL NADU's 33.
INSTANTIATE_TEST_SUITE_P(
    EveryCheck, SetupScreenCheckTest,
    ::testing::Values(
        BadInput{"BlankCompanyName", 1, "", false, "setupCompanyName", "   ", "Company identity required."},
        BadInput{"BlankPhone", 1, "", false, "setupPhone", "  ", "Contact number required."},
        BadInput{"BlankAddress", 1, "", false, "setupAddress", "   ", "Physical location data required."},
        BadInput{"BlankState", 2, "United States (US_SALES_TAX)", false, "setupStateField", "  ",
                 "Regional jurisdiction identification required."},
        BadInput{"BlankGstNumber", 2, "India (INDIAN_GST)", true, "setupTaxId", " ",
                 "Statutory GST identification number is strictly mandatory."},
        BadInput{"GstinOfAnotherState", 2, "India (INDIAN_GST)", true, "setupTaxId", "29AAGCB7383J1Z4",
                 "This GSTIN is registered in KARNATAKA (29), not in TAMIL NADU (33)."},
        BadInput{"NotAGstin", 2, "India (INDIAN_GST)", true, "setupTaxId", "33abc12",
                 "A GSTIN is 15 characters: the 2 digits of the state code, the 10 of the PAN, the entity "
                 "number, \"Z\" and the check character."},
        BadInput{"GstinMistyped", 2, "India (INDIAN_GST)", true, "setupTaxId", "33AAACH7409R1Z9",
                 "This GSTIN's last character does not check: a character of it is mistyped."},
        BadInput{"BlankVatNumber", 2, "United Arab Emirates (UAE_VAT)", true, "setupTaxId", "",
                 "Statutory VAT identification number is strictly mandatory."},
        BadInput{"CashWord", 3, "India (INDIAN_GST)", false, "setupCashOpening", "abc",
                 "Provide a valid decimal entry."},
        BadInput{"CashEmpty", 3, "India (INDIAN_GST)", false, "setupCashOpening", "",
                 "Provide a valid decimal entry."},
        BadInput{"CashGrouped", 3, "India (INDIAN_GST)", false, "setupCashOpening", "1,500",
                 "Provide a valid decimal entry."},
        BadInput{"CashOverflows", 3, "India (INDIAN_GST)", false, "setupCashOpening", "1e999",
                 "Provide a valid decimal entry."},
        BadInput{"CashInfinity", 3, "India (INDIAN_GST)", false, "setupCashOpening", "Infinity",
                 "Provide a valid decimal entry."},
        BadInput{"BankWord", 3, "India (INDIAN_GST)", false, "setupBankOpening", "12abc",
                 "Provide a valid decimal entry."},
        BadInput{"CashNotANumber", 3, "India (INDIAN_GST)", false, "setupCashOpening", "-NaN",
                 "Provide a valid decimal entry."},
        // Too large to keep exactly: refused rather than stored as 12345678901234567168.
        BadInput{"CashTooLarge", 3, "India (INDIAN_GST)", false, "setupCashOpening", "12345678901234567890",
                 "Amount is too large."},
        BadInput{"BankTooLarge", 3, "India (INDIAN_GST)", false, "setupBankOpening", "-1e13",
                 "Amount is too large."},
        // The openings are journalled: no digit below the currency's minor unit.
        BadInput{"CashBelowThePaisa", 3, "India (INDIAN_GST)", false, "setupCashOpening", "100.005",
                 "Enter at most 2 decimal places."},
        BadInput{"BankBelowThePaisa", 3, "India (INDIAN_GST)", false, "setupBankOpening", "-1e-3",
                 "Enter at most 2 decimal places."}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.label); });

TEST_F(SetupScreenTest, EveryFailedCheckOfAStepShowsAtOnceAndAnEmptyEmailPasses) {
    openWizard();
    // CONTINUE STEP on an empty step 1 runs every step-1 check, not just the first, and stays on
    // step 1.
    m_driver.click("CONTINUE STEP");
    EXPECT_EQ(m_screen->currentStep(), 1);
    EXPECT_EQ(errorOf("setupCompanyName"), "Company identity required.");
    EXPECT_EQ(errorOf("setupPhone"), "Contact number required.");
    EXPECT_EQ(errorOf("setupAddress"), "Physical location data required.");
    // Email is optional, so an empty email raises no message.
    EXPECT_EQ(errorOf("setupEmail"), QString());
    // The correction typed next goes into the first field in error, not into the button.
    EXPECT_EQ(m_driver.focused(), m_driver.named("setupCompanyName"));

    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    EXPECT_EQ(m_screen->currentStep(), 2);
}

TEST_F(SetupScreenTest, BackStepKeepsWhatWasTypedAndRunsNoCheck) {
    openWizard();
    fillProfileStep("Back And Forth", "555", "Somewhere");
    m_driver.type("setupEmail", "a@b.c");
    m_driver.click("CONTINUE STEP");
    m_driver.click("CONTINUE STEP");
    ASSERT_EQ(m_screen->currentStep(), 3);
    // The invalid amount left on step 3 shows that BACK STEP skips the checks: leaving the step
    // raises no message.
    m_driver.type("setupCashOpening", "not a number");

    m_driver.click("BACK STEP");
    EXPECT_EQ(m_screen->currentStep(), 2);
    EXPECT_EQ(errorOf("setupCashOpening"), QString());
    m_driver.click("BACK STEP");
    EXPECT_EQ(m_screen->currentStep(), 1);
    EXPECT_EQ(button("BACK STEP"), nullptr);
    EXPECT_EQ(m_driver.textOf("setupCompanyName"), "Back And Forth");
    EXPECT_EQ(m_driver.textOf("setupPhone"), "555");
    EXPECT_EQ(m_driver.textOf("setupEmail"), "a@b.c");
    EXPECT_EQ(m_driver.textOf("setupAddress"), "Somewhere");

    // Going forward again, the invalid text is still there. Nothing is saved, because FINALIZE &
    // DEPLOY was never clicked.
    m_driver.click("CONTINUE STEP");
    m_driver.click("CONTINUE STEP");
    EXPECT_EQ(m_driver.textOf("setupCashOpening"), "not a number");
    expectNothingWritten();
}

TEST_F(SetupScreenTest, FocusOnAnAmountSelectsItSoTypingReplacesIt) {
    openWizard();
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    m_driver.click("CONTINUE STEP");
    // Focus and text selection need an active window, so the test activates it and waits before
    // clicking.
    m_navigator->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_navigator.get()));
    auto* cash = m_driver.named<QLineEdit>("setupCashOpening");
    // The click lands 4 px in at mid-height, inside the text. Selection of the whole "0.00" is
    // then polled for up to 2 s.
    QTest::mouseClick(cash, Qt::LeftButton, {}, QPoint(4, cash->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cash->selectedText() == "0.00"; }, 2000));
    // Typing over the selection replaces it, giving "1500" alone rather than digits added to
    // "0.00".
    QTest::keyClicks(cash, "1500");
    EXPECT_EQ(cash->text(), "1500");
}

// --- Failures

TEST_F(SetupScreenTest, AFailedMastersLoadIsReportedAndTheCommitRefused) {
    // Dropping region_master before the wizard opens makes the masters load fail.
    db().execute("DROP TABLE region_master");
    openWizard();
    ASSERT_FALSE(consoleLines().isEmpty());
    // The failure goes to the console and names the missing table.
    EXPECT_TRUE(consoleLines().last().startsWith("Failed to load setup parameter masters lookup: "))
        << consoleLines().last().toStdString();
    EXPECT_TRUE(consoleLines().last().contains("region_master"));

    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    // With no masters the drop-downs stay empty, and step 2 falls back to the free-text state
    // field.
    EXPECT_TRUE(entriesOf("setupRegion").isEmpty());
    EXPECT_TRUE(entriesOf("setupCurrency").isEmpty());
    ASSERT_TRUE(m_driver.isShown("setupStateField"));
    m_driver.click("CONTINUE STEP");
    // The save is refused with a System Setup Error in the error colour; the wizard stays on step
    // 3 and no profile is written.
    m_driver.click("FINALIZE & DEPLOY");
    SnackBar* message = SnackBar::of(m_screen);
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().startsWith("System Setup Error: ")) << message->text().toStdString();
    EXPECT_EQ(message->colour(), theme::kError);
    EXPECT_EQ(m_screen->currentStep(), 3);
    EXPECT_EQ(countRows(db(), "company_profile"), 0);
}

TEST_F(SetupScreenTest, AFailedComponentReadIsReportedAndTheFlatRateShown) {
    openWizard();
    // The table is dropped after the wizard opens, so the masters load has already succeeded. Only
    // the tax-component read made when tax is turned on fails.
    db().execute("DROP TABLE tax_component_master");
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    clickTaxSwitch();
    ASSERT_FALSE(consoleLines().isEmpty());
    EXPECT_TRUE(consoleLines().last().startsWith("Error fetching layout components: "))
        << consoleLines().last().toStdString();
    // Instead of component lines, the breakdown shows one sentence with the flat 18.0% rate.
    EXPECT_EQ(
        visibleLabelTexts("setupBreakdownBox"),
        QStringList({"Applies a flat processing configuration calculated at exactly 18.0% on invoices."}));
}

TEST_F(SetupScreenTest, AFailedSaveWritesNothingAndLeavesStepThreeAsTyped) {
    openWizard();
    // Aimed at the voucher-header insert, so the save fails part way through; SQLite reports
    // "interrupted".
    const FailingStatement fault(db(), "INSERT INTO voucher_headers");
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    m_driver.click("CONTINUE STEP");
    m_driver.type("setupCashOpening", "5000");
    m_driver.type("setupBankName", "City Bank");
    m_driver.click("FINALIZE & DEPLOY");

    SnackBar* message = SnackBar::of(m_screen);
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().startsWith("System Setup Error: "));
    // The operator reads SQLite's message alone; the statement it was running goes to the console.
    EXPECT_EQ(message->text(), "System Setup Error: interrupted");
    ASSERT_FALSE(consoleLines().isEmpty());
    EXPECT_TRUE(consoleLines().last().contains("INSERT INTO voucher_headers"))
        << consoleLines().last().toStdString();
    EXPECT_EQ(message->colour(), theme::kError);
    // The message stays for 4 s, and its label uses plain text, so markup in a database message is
    // shown literally.
    EXPECT_EQ(message->durationMs(), 4000);
    EXPECT_EQ(message->findChild<QLabel*>("snackBarText")->textFormat(), Qt::PlainText);
    // It floats above the step buttons rather than over them.
    const QRect buttons(button("FINALIZE & DEPLOY")->mapTo(message->parentWidget(), QPoint(0, 0)),
                        button("FINALIZE & DEPLOY")->size());
    // The button's rectangle is mapped into the snack bar's parent coordinates, so both rectangles
    // are compared in one frame.
    EXPECT_FALSE(message->geometry().intersects(buttons));
    // Nothing of the failed save remains: no profile, no journal, no bank account.
    expectNothingWritten();

    // Step 3 stays as typed with its finish button back, ready for another try.
    EXPECT_EQ(m_screen->currentStep(), 3);
    EXPECT_FALSE(m_screen->isCommitting());
    EXPECT_NE(button("FINALIZE & DEPLOY"), nullptr);
    EXPECT_EQ(m_driver.textOf("setupCashOpening"), "5000");
    EXPECT_EQ(m_driver.textOf("setupBankName"), "City Bank");
    EXPECT_EQ(m_navigator->top(), m_screen.data());
}

// --- As a keyboard and a small window see it

TEST_F(SetupScreenTest, EachStepOpensWithTheFocusInItsFirstField) {
    openWizard();
    // Gives the window focus; without it there would be no focused widget to compare.
    m_driver.activate();
    EXPECT_EQ(m_driver.focused(), m_driver.named("setupCompanyName"));
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    // Step 2 starts at the tax switch, and BACK STEP from step 3 returns focus there too.
    EXPECT_EQ(m_driver.focused(), m_driver.named("setupTaxSwitch"));
    m_driver.click("CONTINUE STEP");
    EXPECT_EQ(m_driver.focused(), m_driver.named("setupCashOpening"));
    m_driver.click("BACK STEP");
    EXPECT_EQ(m_driver.focused(), m_driver.named("setupTaxSwitch"));
    // The last step hands the window to the dashboard, which opens on its first station.
    m_driver.click("CONTINUE STEP");
    m_driver.click("FINALIZE & DEPLOY");
    QWidget* dashboard = m_navigator->top();
    ASSERT_NE(dashboard, nullptr);
    ASSERT_EQ(dashboard->objectName(), "dashboardScreen");
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // After the finish, focus sits on a widget inside the dashboard.
    EXPECT_TRUE(dashboard->isAncestorOf(focus)) << focus->objectName().toStdString();
}

TEST_F(SetupScreenTest, EnterMovesThroughTheStepsFromTheKeyboard) {
    openWizard();
    m_driver.activate();
    fillProfileStep();
    // The next button is focused by name so that Return acts on it. The step-2 focus then lands on
    // the tax switch, which the second Return turns on.
    m_driver.named("setupNextButton")->setFocus();
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(m_screen->currentStep(), 2);
    // Enter on the switch turns the tax on, as Space does.
    m_driver.press(Qt::Key_Return);
    EXPECT_TRUE(m_driver.named<QAbstractButton>("setupTaxSwitch")->isChecked());
    EXPECT_TRUE(m_driver.isShown("setupTaxId"));
}

TEST_F(SetupScreenTest, EveryTabStopOfAStepIsANamedVisibleControlThatShowsItsFocus) {
    openWizard();
    m_driver.activate();
    fillProfileStep();
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        // On step 2 tax is turned on first, so the tax-ID field, shown only then, is among the
        // stops checked.
        if (step == 2)
            clickTaxSwitch();
        const QList<QWidget*> stops = m_driver.tabStops();
        // Each step needs at least three stops, and each stop must be visible, named and show a
        // focus cue.
        EXPECT_GE(stops.size(), 3);
        for (QWidget* stop : stops) {
            SCOPED_TRACE(stop->objectName().toStdString());
            EXPECT_TRUE(stop->isVisible());
            EXPECT_FALSE(stop->objectName().isEmpty());
            EXPECT_TRUE(ScreenDriver::showsFocus(stop));
        }
        if (step < 3)
            m_driver.click("CONTINUE STEP");
    }
}

TEST_F(SetupScreenTest, AtTheSmallestWindowNoStepIsCut) {
    openWizard();
    // The smallest size checked. layoutFaults returns a list of findings, which are joined so a
    // failure against the empty string prints every one.
    m_navigator->resize(1024, 640);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_navigator.get()));
    EXPECT_EQ(layoutFaults(m_screen).join(QLatin1Char('\n')).toStdString(), "");
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    EXPECT_EQ(layoutFaults(m_screen).join(QLatin1Char('\n')).toStdString(), "");
    // Checked again after each change that adds or swaps widgets: tax on, the US region with its
    // state field, and step 3.
    clickTaxSwitch();
    EXPECT_EQ(layoutFaults(m_screen).join(QLatin1Char('\n')).toStdString(), "");
    m_driver.choose("setupRegion", "United States (US_SALES_TAX)");
    EXPECT_EQ(layoutFaults(m_screen).join(QLatin1Char('\n')).toStdString(), "");
    m_driver.click("CONTINUE STEP");
    EXPECT_EQ(layoutFaults(m_screen).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(SetupScreenTest, InALargeWindowTheFieldsStayTogether) {
    openWizard();
    m_navigator->resize(1920, 1080);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_navigator.get()));
    // Pending layout requests are processed so the positions measured are those of the new size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The spare height goes below the step, not between a field and the caption of the next.
    QWidget* name = m_driver.named("setupCompanyName");
    QWidget* phone = m_driver.named("setupPhone");
    // The gap runs from the name field's bottom edge to the phone field's top edge, both in wizard
    // coordinates, and must stay under 60 px.
    const int gap =
        phone->mapTo(m_screen, QPoint(0, 0)).y() - name->mapTo(m_screen, QPoint(0, name->height())).y();
    EXPECT_LT(gap, 60);
}

} // namespace

namespace {

// --- The chosen country's starting texts

struct CountryRun {
    // Names the instance in gtest output.
    const char* label;
    const char* regionEntry;
    const char* currencyEntry; // empty: the region's own currency
    const char* bankName;      // the bank field's starting text, and the bank account's name
    const char* phoneHint;
    const char* zero; // each opening's starting text
    // Expected name of account 2004 after the save.
    const char* taxAccount;
};

void PrintTo(const CountryRun& c, std::ostream* os) {
    *os << c.label;
}

class SetupScreenCountryTest : public SetupScreenTest, public ::testing::WithParamInterface<CountryRun> {};

TEST_P(SetupScreenCountryTest, TheChosenCountryGivesItsBankPhoneHintAndZeros) {
    const CountryRun& c = GetParam();
    openWizard();
    fillProfileStep();
    m_driver.click("CONTINUE STEP");
    m_driver.choose("setupRegion", c.regionEntry);
    // An empty currency entry keeps the currency the region chose.
    if (QString(c.currencyEntry) != "")
        m_driver.choose("setupCurrency", c.currencyEntry);
    m_driver.click("CONTINUE STEP");
    ASSERT_EQ(m_screen->currentStep(), 3);
    EXPECT_EQ(m_driver.textOf("setupBankName"), c.bankName);
    // The zero text has as many decimals as the currency: "0.00" for rupee, dirham and dollar, and
    // "0.000" when the Emirates are kept in rials.
    EXPECT_EQ(m_driver.textOf("setupCashOpening"), c.zero);
    EXPECT_EQ(m_driver.textOf("setupBankOpening"), c.zero);

    // Back on step 1, the phone hint follows the region chosen on step 2, e.g. the Emirates' hint.
    m_driver.click("BACK STEP");
    m_driver.click("BACK STEP");
    ASSERT_EQ(m_screen->currentStep(), 1);
    EXPECT_EQ(m_driver.named<QLineEdit>("setupPhone")->placeholderText(), c.phoneHint);
    m_driver.click("CONTINUE STEP");
    m_driver.click("CONTINUE STEP");
    ASSERT_EQ(m_screen->currentStep(), 3);
    // Finished with the bank name untouched, so account 1002 takes the field's starting text.
    m_driver.click("FINALIZE & DEPLOY");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_screen.isNull(); }, 5000));
    // The bank left as it started names the bank account; the tax account is the country's tax.
    EXPECT_EQ(
        rowsAsText(db(), "SELECT code, name FROM chart_of_accounts WHERE code IN (1002, 2004) ORDER BY code"),
        QStringList({QString("1002|") + c.bankName, QString("2004|") + c.taxAccount}));
}

// Four runs: three regions in their own currencies, plus the Emirates in rials, which changes only
// the zero text. Bank name, phone hint and tax account follow the region.
INSTANTIATE_TEST_SUITE_P(
    Countries, SetupScreenCountryTest,
    ::testing::Values(CountryRun{"India", "India (INDIAN_GST)", "", "STATE BANK OF INDIA",
                                 "e.g. +91 98400 12345", "0.00", "UAE VAT Output Ledger A/c"},
                      CountryRun{"Emirates", "United Arab Emirates (UAE_VAT)", "", "EMIRATES NBD",
                                 "e.g. +971 4 123 4567", "0.00", "VAT Output Ledger A/c"},
                      CountryRun{"EmiratesRegionInRials", "United Arab Emirates (UAE_VAT)",
                                 "Omani Rial (RO - OMR)", "EMIRATES NBD", "e.g. +971 4 123 4567", "0.000",
                                 "VAT Output Ledger A/c"},
                      CountryRun{"UnitedStates", "United States (US_SALES_TAX)", "", "BANK OF AMERICA",
                                 "e.g. +1 512 555 0147", "0.00", "Sales Tax Ledger A/c"}),
    [](const ::testing::TestParamInfo<CountryRun>& info) { return std::string(info.param.label); });

} // namespace
