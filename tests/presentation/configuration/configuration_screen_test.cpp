// The configuration screen driven as an operator would: the load and its failure, the commit of
// all four tabs, the printer field's states, the re-pricing, the database copy and the factory
// wipe with its dialogs.
#include "presentation/configuration/configuration_dialogs.h"
#include "presentation/configuration/configuration_screen.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/widgets/marked_label.h"
#include "presentation/widgets/navigator.h"
#include "support/books_snapshot.h"
#include "support/fake_process_control.h"
#include "support/row_reading.h"
#include "support/ui/glyph_faults.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"

#include <QComboBox>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

class ConfigurationScreenTest : public LedgerScreenTest {
protected:
    // Each of the three dialog hooks is reached through the class, not an instance. Resetting them
    // here keeps answers queued, and questions recorded, by one test from reaching the next. The
    // clock is pinned so the backup copy's file name is fixed.
    void SetUp() override {
        LedgerScreenTest::SetUp();
        WipeConfirmDialog::testHook().reset();
        ResetCompletedDialog::testHook().reset();
        ResetExceptionDialog::testHook().reset();
        setNow(QDateTime(QDate(2026, 12, 14), QTime(9, 17, 52)));
    }
    void TearDown() override {
        // The navigator, and with it the screen and its placeholder page, is destroyed before the
        // base fixture's own teardown runs.
        m_nav.reset();
        LedgerScreenTest::TearDown();
    }

    // Opens the screen over a page, as the dashboard does.
    ConfigurationScreen& open() {
        // Each call builds a new navigator. The discard test calls open() once per case, and the
        // assignment destroys the previous stack.
        m_nav = std::make_unique<Navigator>();
        // The placeholder page under the screen stands for the dashboard. closed() depends on it
        // being the only page left once the screen pops itself.
        m_nav->push(new QWidget);
        m_screen = new ConfigurationScreen;
        m_nav->push(m_screen);
        showScreen(*m_nav);
        // The driver starts over nullptr (see the member) and is rebuilt here over each new
        // screen.
        m_driver = ScreenDriver(m_screen);
        return *m_screen;
    }
    void showTab(int index) { m_screen->findChild<QTabBar*>("configurationTabs")->setCurrentIndex(index); }
    // True once the screen has popped itself, leaving only the placeholder on the stack.
    bool closed() const { return m_nav->depth() == 1; }

    // The single stored settings row. Tests compare its whole map before and after to show that a
    // refused or failed action wrote nothing.
    CheckedRow profile() {
        return firstRow(db(), QStringLiteral("SELECT * FROM company_profile WHERE id = 1"));
    }
    // Rows of every table a wipe would clear, except the profile, as text. Equal lists before and
    // after mean no row changed.
    QStringList everythingButTheProfile() {
        return tableRows(db(), {"products", "chart_of_accounts", "voucher_headers", "voucher_lines",
                                "voucher_sequences", "party_outstanding_ledger"});
    }

    std::unique_ptr<Navigator> m_nav;
    ConfigurationScreen* m_screen = nullptr;
    ScreenDriver m_driver{nullptr};
    // Exit codes asked for are recorded in its log rather than ending the run, so the wipe tests
    // can go on and check the code.
    ScopedFakeProcessControl m_process;
};

TEST_F(ConfigurationScreenTest, TheLoadFillsEveryTabFromTheProfile) {
    // Clearing the backup folder, print mode and printer name to NULL shows what the load puts in
    // their place. The markup of 25 must come back formatted with one decimal, as "25.0".
    db().execute("UPDATE company_profile SET phone = '9840012345', email = 'a@acme.in', gstin = '33ABC', "
                 "default_markup_percent = 25, backup_path = NULL, auto_backup_on_close = 0, "
                 "invoice_print_mode = NULL, pos_printer_name = NULL WHERE id = 1");
    open();
    EXPECT_FALSE(m_screen->isLoading());
    EXPECT_EQ(m_driver.textOf("configCompanyName"), "ACME TRADERS");
    EXPECT_EQ(m_driver.textOf("configPhone"), "9840012345");
    EXPECT_EQ(m_driver.textOf("configMarkup"), "25.0");
    // No folder stored: the default beside the user data folder.
    EXPECT_EQ(m_driver.textOf("configBackupFolder"),
              QDir::cleanPath(QDir(platform::paths().userDataFolder()).filePath("../QuenloERP_Backups")));
    EXPECT_FALSE(m_driver.named<QAbstractButton>("configAutoBackup")->isChecked());
    // The print mode is read from the form state, since the combo box shows a long label rather
    // than the stored code.
    EXPECT_EQ(m_screen->form().printMode, "PREVIEW");
    EXPECT_EQ(m_driver.textOf("configPrinterName"), "Epson TM-T88VI");
    EXPECT_TRUE(m_driver.named<QPushButton>("configurationCommitButton")->isEnabled());
    EXPECT_EQ(m_driver.named<QTabBar>("configurationTabs")->tabText(3), "MAINTENANCE");
}

TEST_F(ConfigurationScreenTest, AFailedLoadWritesItsLineAndKeepsTheCommitOff) {
    const CheckedRow before = profile();
    // Renaming the table makes the load's query fail without touching the row, so the table can be
    // renamed back and the row compared.
    db().execute("ALTER TABLE company_profile RENAME TO company_profile_away");
    open();
    ASSERT_FALSE(consoleLines().isEmpty());
    EXPECT_TRUE(consoleLines().last().startsWith("Failed to load company profile data maps: "));
    EXPECT_EQ(m_driver.textOf("configCompanyName"), "");
    // With nothing loaded, the box keeps the form's starting value, which is checked.
    EXPECT_TRUE(m_driver.named<QAbstractButton>("configAutoBackup")->isChecked());
    // The commit would overwrite the stored settings with the start values: it stays off.
    EXPECT_FALSE(m_driver.named<QPushButton>("configurationCommitButton")->isEnabled());
    // The table is restored before the comparison, proving that the failed load wrote nothing to
    // the row.
    db().execute("ALTER TABLE company_profile_away RENAME TO company_profile");
    EXPECT_EQ(profile().map(), before.map());
}

TEST_F(ConfigurationScreenTest, TheCommitStoresAllFourTabsAndClosesThePage) {
    const CheckedRow before = profile();
    open();
    // The spaces are trimmed and the text stored upper-case, as "ACME STORES". The address is
    // upper-cased too and the email lower-cased.
    m_driver.type("configCompanyName", "  acme stores ");
    m_driver.type("configAddress", "4 bazaar street");
    m_driver.type("configEmail", "Owner@Acme.IN");
    // A markup that does not read is refused under its field, nothing stored, the page kept.
    m_driver.type("configMarkup", "abc");
    m_driver.click("configurationCommitButton");
    EXPECT_FALSE(closed());
    EXPECT_EQ(m_driver.textOf("configMarkupError"), "Enter a number.");
    EXPECT_EQ(profile().map(), before.map());
    // A blank one keeps the default.
    m_driver.type("configMarkup", " ");
    showTab(1);
    m_driver.choose("configPrintMode", "Direct to Printer (Silent Background POS Mode)");
    // An emptied printer name does not clear the stored one: the name loaded at open is what the
    // commit writes.
    m_driver.type("configPrinterName", "");
    showTab(2);
    // The click toggles the box from its loaded state; the commit then stores 0.
    m_driver.click("configAutoBackup");
    // An emptied folder is stored as an empty string, not as the default path shown when nothing
    // was stored.
    m_driver.type("configBackupFolder", "");
    showTab(0);
    m_driver.click("configurationCommitButton");

    EXPECT_TRUE(closed());
    // The console's last line reports exactly one profile row updated.
    EXPECT_EQ(consoleLines().last(), "======== Velquor Sync Check: 1 row(s) updated ========");
    EXPECT_EQ(snackText(m_nav.get()), "All master profiles committed and synchronized successfully! 🎉");
    const CheckedRow after = profile();
    EXPECT_EQ(after["company_name"], "ACME STORES");
    EXPECT_EQ(after["address"], "4 BAZAAR STREET");
    EXPECT_EQ(after["email"], "owner@acme.in");
    EXPECT_EQ(after["default_markup_percent"].toDouble(), 20.0);
    EXPECT_EQ(after["invoice_print_mode"], "DIRECT");
    EXPECT_EQ(after["pos_printer_name"], "Epson TM-T88VI");
    EXPECT_EQ(after["backup_path"], "");
    EXPECT_EQ(after["auto_backup_on_close"].toLongLong(), 0);
    // Columns the four tabs do not show must come through the commit unchanged, checked one by
    // one.
    for (const char* kept :
         {"currency_symbol", "decimal_places", "tax_regime", "tax_enabled", "state_region"})
        EXPECT_EQ(after[kept], before[kept]) << kept;
}

// Under Indian GST the company's tax number is checked whole and against its state; the one
// stored, kept as it is, still saves with the rest.
TEST_F(ConfigurationScreenTest, AGstinThatIsNotOneIsRefusedAndAStoredOneIsKept) {
    // "33ABC" is not a whole GSTIN. It is stored first to show that a stored value, retyped as it
    // is, passes the check the typed ones fail.
    db().execute("UPDATE company_profile SET gstin = '33ABC', tax_regime = 'INDIAN_GST', "
                 "state_region = 'TAMIL NADU' WHERE id = 1");
    const CheckedRow before = profile();
    open();
    // Each entry pairs a typed GSTIN with the refusal shown under the field. In turn they fail the
    // length and shape, the check character, and the match of the state code against the stored
    // state.
    const struct {
        const char* typed;
        const char* refusal;
    } refused[] = {
        {"33abc12", "A GSTIN is 15 characters: the 2 digits of the state code, the 10 of the PAN, the entity "
                    "number, \"Z\" and the check character."},
        {"33AAACH7409R1Z9", "This GSTIN's last character does not check: a character of it is mistyped."},
        {"29AAGCB7383J1Z4", "This GSTIN is registered in KARNATAKA (29), not in TAMIL NADU (33)."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        m_driver.type("configGstin", c.typed);
        m_driver.click("configurationCommitButton");
        EXPECT_FALSE(closed());
        EXPECT_EQ(m_driver.textOf("configGstinError"), c.refusal);
        // Each refusal leaves the stored row exactly as it was.
        EXPECT_EQ(profile().map(), before.map());
    }
    // Retyping the stored value unchanged is accepted even though it would fail the whole-number
    // check.
    m_driver.type("configGstin", "33ABC");
    m_driver.type("configPhone", "9840012345");
    m_driver.click("configurationCommitButton");
    ASSERT_TRUE(closed());
    EXPECT_EQ(profile().map().value("gstin").toString(), "33ABC");
    EXPECT_EQ(profile().map().value("phone").toString(), "9840012345");
}

TEST_F(ConfigurationScreenTest, TheCommitSucceedsWithoutAProfileRow) {
    // With no row, the update touches 0 rows. The commit still counts as done and closes the page.
    db().execute("DELETE FROM company_profile");
    open();
    m_driver.click("configurationCommitButton");
    EXPECT_EQ(consoleLines().last(), "======== Velquor Sync Check: 0 row(s) updated ========");
    EXPECT_TRUE(closed());
}

TEST_F(ConfigurationScreenTest, AFailedCommitSaysSoAndKeepsWhatWasTyped) {
    open();
    // The trigger is created after open(), so the load still succeeds. It aborts every update of
    // the profile, and its message reaches the snack bar after the fixed prefix.
    db().execute("CREATE TRIGGER no_update BEFORE UPDATE ON company_profile BEGIN "
                 "SELECT RAISE(ABORT, 'profile is locked'); END");
    m_driver.type("configCompanyName", "NEW NAME");
    m_driver.click("configurationCommitButton");
    EXPECT_FALSE(closed());
    EXPECT_TRUE(consoleLines().last().startsWith("Velquor Profiles Write Failure Exception: "));
    EXPECT_EQ(snackText(m_screen), "Profile Sync Error: profile is locked");
    EXPECT_EQ(m_driver.textOf("configCompanyName"), "NEW NAME");
    // The button stays enabled after the failure, so the commit can be tried again with what was
    // typed.
    EXPECT_TRUE(m_driver.named<QPushButton>("configurationCommitButton")->isEnabled());
}

TEST_F(ConfigurationScreenTest, ThePrinterFieldIsUsableOnlyForDirectPrinting) {
    open();
    showTab(1);
    auto* printer = m_driver.named<QLineEdit>("configPrinterName");
    // The dimming is an opacity effect on the field's parent, not on the field itself. It reads
    // 0.4 while print to screen is chosen.
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(printer->parentWidget()->graphicsEffect());
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(printer->isEnabled());
    EXPECT_DOUBLE_EQ(fade->opacity(), 0.4);
    EXPECT_TRUE(m_driver.textOf("configPrintNote").startsWith("💡 System state: Saving an invoice"));

    m_driver.choose("configPrintMode", "Direct to Printer (Silent Background POS Mode)");
    EXPECT_TRUE(printer->isEnabled());
    EXPECT_EQ(m_driver.textOf("configPrintNote"),
              "💡 Note: Ensure this text exactly matches the printer name string under Windows \"Printers & "
              "Scanners\" control panel.");
    // The note's bulb is painted: nothing on the tab is left to a font the machine may lack.
    EXPECT_TRUE(m_driver.named<MarkedLabel>("configPrintNote")->hasMark());
    // An empty list means every character on the tab can be drawn with the fonts at hand.
    EXPECT_EQ(ui::missingGlyphs(m_screen), QStringList());
    ui::saveScreenshot(m_screen, QStringLiteral("configuration_print_tab"));
    // A name typed before switching away from direct printing is kept in the disabled field. The
    // commit stores it along with the PREVIEW mode.
    m_driver.type("configPrinterName", "POS-80");
    m_driver.choose("configPrintMode", "Print to Screen (Interactive Popup Canvas)");
    EXPECT_FALSE(printer->isEnabled());
    EXPECT_EQ(printer->text(), "POS-80");
    m_driver.click("configurationCommitButton");
    EXPECT_EQ(profile()["pos_printer_name"], "POS-80");
    EXPECT_EQ(profile()["invoice_print_mode"], "PREVIEW");
}

TEST_F(ConfigurationScreenTest, TheRepricingMarksUpEveryCostedProduct) {
    // The arguments run name, cost, selling price, stock. At 25%, 80 becomes 100 and 10.99 × 1.25
    // = 13.7375, stored as 13.74. The zero-cost product keeps its 7.0 and is not counted, so the
    // snack says 2.
    const qint64 a = addProduct("A", 80.0, 1.0, 0);
    const qint64 b = addProduct("B", 10.99, 1.0, 0);
    const qint64 free = addProduct("FREE", 0.0, 7.0, 0);
    open();
    m_driver.type("configMarkup", "25");
    // Answers yes to the one confirmation the chip asks for.
    m_answers.confirmNext(true);
    m_driver.click("configRepriceChip");

    ASSERT_EQ(m_answers.confirmsAsked().size(), 1);
    const ConfirmRequest& asked = m_answers.confirmsAsked().first();
    EXPECT_EQ(asked.title, "BULK PRICING OVERWRITE");
    EXPECT_TRUE(asked.text.contains("using a flat 25.0% profit markup over")) << asked.text.toStdString();
    EXPECT_EQ(asked.confirmText, "RUN GLOBAL RE-PRICE");
    auto price = [this](qint64 id) {
        return db()
            .rawQueryFirst("SELECT selling_price FROM products WHERE id = ?", {id})["selling_price"]
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(price(a), 100.0);
    EXPECT_DOUBLE_EQ(price(b), 13.74);
    EXPECT_DOUBLE_EQ(price(free), 7.0);
    EXPECT_EQ(snackText(m_screen), "Successfully updated and marked up prices for 2 products! 🚀");
    // The markup used is not stored: only the commit stores it.
    EXPECT_EQ(profile()["default_markup_percent"].toDouble(), 20.0);
}

TEST_F(ConfigurationScreenTest, AMarkupThatIsNotANonNegativeNumberOpensNoDialog) {
    addProduct("A", 80.0, 1.0, 0);
    open();
    // Each value is refused before any dialog, with a warning-coloured snack; the check after the
    // loop confirms that no question was asked.
    for (const char* markup : {"-5", "abc", "", "nan"}) {
        SCOPED_TRACE(markup);
        m_driver.type("configMarkup", markup);
        m_driver.click("configRepriceChip");
        EXPECT_EQ(snackText(m_screen), "Please specify a valid, non-negative markup percentage first.");
        EXPECT_EQ(snackColour(m_screen), theme::kNoticeWarning);
    }
    EXPECT_TRUE(m_answers.confirmsAsked().isEmpty());
    // Cancelling the dialog changes nothing either.
    m_driver.type("configMarkup", "25");
    m_answers.confirmNext(false);
    m_driver.click("configRepriceChip");
    // The selling price is still the 1.0 the product was added with.
    EXPECT_DOUBLE_EQ(db().rawQueryFirst("SELECT selling_price FROM products")["selling_price"].toDouble(),
                     1.0);
}

TEST_F(ConfigurationScreenTest, TheCopyTakesTheFolderAsTypedAndTheNameFromTheClock) {
    open();
    showTab(2);
    const QString folder = QDir(m_dir.path()).filePath("typed/backups");
    // The padding is trimmed. The typed/backups folder does not exist beforehand and is created by
    // the copy. The file name carries the pinned clock, with hyphens between the time's parts.
    m_driver.type("configBackupFolder", "  " + folder + " ");
    m_driver.click("configBackupNowButton");
    EXPECT_EQ(snackText(m_screen), "Backup cloned successfully to: quenlo_backup_2026-12-14T09-17-52.db");
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("quenlo_backup_2026-12-14T09-17-52.db")));
    // Typed, not committed: the stored folder is unchanged.
    EXPECT_TRUE(profile()["backup_path"].isNull() || profile()["backup_path"] != folder);
}

TEST_F(ConfigurationScreenTest, TheCopysFailures) {
    open();
    showTab(2);
    // A folder of spaces only counts as none and fails before any file is touched.
    m_driver.type("configBackupFolder", "   ");
    m_driver.click("configBackupNowButton");
    EXPECT_EQ(snackText(m_screen), "Backup Failed: Exception: Backup path mapping required");
    EXPECT_EQ(snackColour(m_screen), theme::kNoticeError);

    const QString folder = QDir(m_dir.path()).filePath("never");
    m_driver.type("configBackupFolder", folder);
    // The file under the open database is gone (unlinked while open).
    ASSERT_TRUE(QFile::remove(dbPath()));
    m_driver.click("configBackupNowButton");
    EXPECT_EQ(snackText(m_screen),
              "Backup Failed: Exception: Active local database binary file not found on disk storage paths.");
    // The failed copy does not create the target folder.
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(ConfigurationScreenTest, AWrongWordWipesNothing) {
    addProduct("INK", 40, 50, 0);
    open();
    const QStringList before = everythingButTheProfile();
    // The lower-case, mixed-case and empty words each fail the check. The hook answers each of the
    // three dialogs in turn.
    for (const char* word : {"reset", "Reset", ""}) {
        WipeConfirmDialog::testHook().answerNext(word);
        // The wipe button lives on the maintenance tab, which is selected before each click.
        showTab(3);
        m_driver.click("configWipeButton");
    }
    EXPECT_EQ(WipeConfirmDialog::testHook().asked().size(), 3);
    EXPECT_EQ(everythingButTheProfile(), before);
    EXPECT_TRUE(ResetCompletedDialog::testHook().asked().isEmpty());
    // No wrong word leads to the completion dialog or to an exit.
    EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
}

TEST_F(ConfigurationScreenTest, TheWipeEndsInTheCompletionDialogAndExitsWithCodeZero) {
    addProduct("INK", 40, 50, 0);
    open();
    // Surrounding spaces are trimmed, so the padded word passes.
    WipeConfirmDialog::testHook().answerNext(" RESET ");
    showTab(3);
    m_driver.click("configWipeButton");
    EXPECT_TRUE(db().rawQuery("SELECT * FROM products").isEmpty());
    EXPECT_TRUE(db().rawQuery("SELECT * FROM company_profile").isEmpty());
    EXPECT_EQ(ResetCompletedDialog::testHook().asked().size(), 1);
    // Only after the completion dialog is the process asked to exit, once, with code 0.
    EXPECT_EQ(m_process.log().exitCodes, QList<int>({0}));
}

TEST_F(ConfigurationScreenTest, AFailedWipeShowsTheExceptionAndChangesNoRow) {
    addProduct("INK", 40, 50, 0);
    // The trigger blocks deleting products. The test requires every table, the profile included,
    // to stay as it was, so deletions made before the blocked one must not remain.
    db().execute("CREATE TRIGGER keep_products BEFORE DELETE ON products BEGIN "
                 "SELECT RAISE(ABORT, 'wipe blocked'); END");
    open();
    const QStringList before = everythingButTheProfile();
    const CheckedRow profileBefore = profile();
    WipeConfirmDialog::testHook().answerNext("RESET");
    showTab(3);
    m_driver.click("configWipeButton");
    EXPECT_EQ(everythingButTheProfile(), before);
    EXPECT_EQ(profile().map(), profileBefore.map());
    ASSERT_EQ(ResetExceptionDialog::testHook().asked().size(), 1);
    EXPECT_TRUE(ResetExceptionDialog::testHook().asked().first().contains("wipe blocked"));
    EXPECT_TRUE(consoleLines().last().startsWith("Wipe pipeline trapped exception details: "));
    // The screen leaves its loading state after the failure, and no exit is asked for.
    EXPECT_FALSE(m_screen->isLoading());
    EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
}

TEST_F(ConfigurationScreenTest, TheWipeDialogRefusesAWrongWordAndStaysOpen) {
    open();
    WipeConfirmDialog dialog(m_screen);
    dialog.show();
    ScreenDriver d(&dialog);
    // Driven directly rather than through the hook: the lower-case word keeps the dialog open with
    // result 0. The padded upper-case word is accepted.
    d.type("wipeWordField", "reset");
    d.click("wipePurgeButton");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(d.textOf("wipeWordFieldError"), "Verification keyword mismatch.");
    EXPECT_EQ(dialog.result(), 0);
    d.type("wipeWordField", " RESET ");
    d.click("wipePurgeButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ConfigurationScreenTest, TheCompletionDialogHasOnlyItsButtonAsAWayOut) {
    open();
    ResetCompletedDialog dialog(m_screen);
    dialog.show();
    ScreenDriver d(&dialog);
    // Escape is ignored, close() is refused, and the title bar has no close button. Only the named
    // button hides the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    d.click("resetCloseApplicationButton");
    EXPECT_FALSE(dialog.isVisible());
}

// DISCARD MODIFICATIONS drops what was typed at once; the way back to the dashboard asks first
// (staying when told to stay) and, told to leave, drops it too.
TEST_F(ConfigurationScreenTest, DiscardAndTheDashboardButtonCloseWithoutSaving) {
    // Each case pairs a button with the answers queued for the question before leaving. Discard
    // asks nothing. The back button is answered "stay" first and then "leave".
    struct Case {
        const char* button;
        QList<bool> answers; // to the question before leaving, in turn
    };
    for (const Case& c :
         {Case{"configurationDiscardButton", {}}, Case{"configurationBackButton", {false, true}}}) {
        SCOPED_TRACE(c.button);
        open();
        const qsizetype askedBefore = m_answers.confirmsAsked().size();
        m_driver.type("configCompanyName", "SHOULD NOT STICK");
        for (const bool leave : c.answers) {
            m_answers.confirmNext(leave);
            m_driver.click(c.button);
            EXPECT_EQ(closed(), leave);
        }
        // The discard case has no answers, so its button is clicked once here.
        if (c.answers.isEmpty())
            m_driver.click(c.button);
        EXPECT_TRUE(closed());
        // The number of questions asked equals the number of answers queued: none for discard, two
        // for the back button.
        EXPECT_EQ(m_answers.confirmsAsked().size() - askedBefore, c.answers.size());
        // The typed name never reaches the stored row.
        EXPECT_EQ(profile()["company_name"], "ACME TRADERS");
    }
}

} // namespace
