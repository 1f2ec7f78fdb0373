// The journal voucher screen driven as an operator would: the first entry's number previewed,
// stored and announced, the checks in their order (each writing nothing), the picker and the
// keyboard flow, a past day, the audit slip, one posting per press, and the way in from the
// dashboard.
#include "presentation/journal/journal_voucher_screen.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/journal/account_picker_dialog.h"
#include "presentation/journal/voucher_screen_fixture.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/theme.h"
#include "support/full_disk.h"
#include "support/ui/screen_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Fixture for the journal voucher screen on top of VoucherScreenTest; each test builds its screen
// through open() and drives it by object names or button text through m_driver, while rows(),
// balance() and everything() read the database back to check what a step wrote.
class JournalScreenTest : public VoucherScreenTest {
protected:
    // The base setup runs first, so the chart exists before the "Shop Rent" expense head is added;
    // its code, kept in m_rent, is the debit side in most tests.
    void SetUp() override {
        VoucherScreenTest::SetUp();
        m_rent = expenseHead("Shop Rent");
    }
    // The screen is destroyed before the base fixture tears down, so it is never alive after the
    // base teardown has run.
    void TearDown() override {
        m_screen.reset();
        VoucherScreenTest::TearDown();
    }

    // Any previous screen is destroyed before a new one is built, so each pass of a looping test
    // starts from an empty form with a driver bound to the new screen; the reference stays valid
    // until the next open() or teardown.
    JournalVoucherScreen& open() {
        m_screen.reset();
        m_screen = std::make_unique<JournalVoucherScreen>();
        showScreen(*m_screen);
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }

    // The picker's answer is queued before the click because the click opens the picker, which
    // consumes the queued answer; std::nullopt stands for dismissing it, and debit picks which
    // side's button is pressed.
    void choose(bool debit, std::optional<qint64> code) {
        AccountPickerDialog::testHook().answerNext(code);
        m_driver.click(debit ? "journalDebitButton" : "journalCreditButton");
    }

    // Gives an empty string when the label is missing or hidden, so a case that expects no field
    // error compares against "".
    QString amountError() const {
        auto* label = m_driver.named<QLabel>("journalAmountError");
        return label && label->isVisible() ? label->text() : QString();
    }

    // Joins each journal header to its lines and orders them by line id, so the debit line,
    // written first, comes before the credit line; rows() joins the columns with "|", as the
    // expected strings show.
    QStringList journalRows() {
        return rows("SELECT h.voucher_number, h.voucher_date, h.narration, l.account_code, l.amount, "
                    "l.account_sign FROM voucher_headers h JOIN voucher_lines l ON l.header_id = h.id "
                    "WHERE h.voucher_type = 'JOURNAL_ENTRY' ORDER BY l.id");
    }

    std::unique_ptr<JournalVoucherScreen> m_screen;
    // Bound to no widget until open() gives it the screen.
    ScreenDriver m_driver{nullptr};
    qint64 m_rent = 0;
};

// On an empty database the preview shows the first number, the form shows the fixture's day, and
// the recent list shows its empty label.
TEST_F(JournalScreenTest, FirstEntryIsPreviewedStoredAndAnnouncedUnderOneNumber) {
    JournalVoucherScreen& screen = open();
    EXPECT_FALSE(screen.isLoading());
    EXPECT_EQ(m_driver.textOf("journalSequence"), "JRN/26-27/0001");
    EXPECT_EQ(m_driver.textOf("journalDate"), "15-12-2026");
    EXPECT_EQ(m_driver.textOf("journalAmount"), "0.00");
    EXPECT_TRUE(m_driver.isShown("journalRecentEmpty"));
    EXPECT_EQ(m_driver.textOf("journalRecentEmpty"), "No journal records found.");

    choose(true, m_rent);
    choose(false, 1001);
    EXPECT_EQ(m_driver.textOf("journalDebitButton"), "Shop Rent");
    EXPECT_EQ(m_driver.textOf("journalCreditButton"), "Cash-in-Hand");
    // The padding around " 250 " is ignored: the lines store 250.0.
    m_driver.type("journalAmount", " 250 ");
    // The driver accepts a button's visible text as well as its object name; later tests press the
    // same button as "journalSaveButton".
    m_driver.click("EXECUTE & SAVE GENERAL JOURNAL ENTRY");

    EXPECT_EQ(snackText(&screen), "Journal entry JRN/26-27/0001 generated and saved cleanly!");
    EXPECT_EQ(snackColour(&screen), theme::kNoticeInfo);
    // The header carries the drawn number, the fixture's clock time with milliseconds, and the
    // default narration used when the narration field is left blank.
    const QString head = "JRN/26-27/0001|2026-12-15T10:30:00.000|General internal ledger adjustment entry.|";
    // One amount, two lines: the debit side is stored with account_sign 1 and the credit side with
    // -1.
    EXPECT_EQ(journalRows(),
              (QStringList{head + QString::number(m_rent) + "|250.0|1", head + "1001|250.0|-1"}));
    // Debiting the expense head raises its balance by the posted 250.
    EXPECT_DOUBLE_EQ(balance(m_rent), 250.0);
    // The counter is 1 after one posting, so opening the screen and previewing did not use up a
    // number.
    EXPECT_EQ(rows("SELECT last_counter FROM voucher_sequences WHERE voucher_type = 'JOURNAL_ENTRY'"),
              QStringList{"1"});

    // The form starts again and the reload previews the next number and lists the entry.
    EXPECT_EQ(m_driver.textOf("journalSequence"), "JRN/26-27/0002");
    // After a save the form is reset: the amount goes back to 0.00 and both side buttons go back
    // to their placeholders.
    EXPECT_EQ(m_driver.textOf("journalAmount"), "0.00");
    EXPECT_EQ(m_driver.textOf("journalDebitButton"), JournalVoucherScreen::kDebitPlaceholder);
    EXPECT_EQ(m_driver.textOf("journalCreditButton"), JournalVoucherScreen::kCreditPlaceholder);
    // A tile reads narration|number|amount with the rupee sign and two decimals, followed by an
    // empty last field.
    EXPECT_EQ(tiles(screen.recentModel()),
              QStringList{"General internal ledger adjustment entry.|JRN/26-27/0001|₹250.00|"});
    EXPECT_TRUE(m_driver.isShown("journalRecentList"));
    EXPECT_FALSE(screen.isLoading());
}

// The screen stays open over New Year's Eve: what it previewed is only a preview, the message
// names the number the posting drew, and the entry is dated by the new day, its day not picked.
TEST_F(JournalScreenTest, MessageNamesTheNumberDrawnNotAStalePreview) {
    // At 23:55 on 31 December the preview still uses the 26-27 label; the clock then moves past
    // midnight before the save.
    setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 55)));
    JournalVoucherScreen& screen = open();
    EXPECT_EQ(m_driver.textOf("journalSequence"), "JRN/26-27/0001");
    setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 5)));
    choose(true, m_rent);
    choose(false, 1001);
    m_driver.type("journalAmount", "30");
    m_driver.click("journalSaveButton");

    // The message names the number drawn at posting time (27-28 series), not the 26-27 number that
    // was previewed.
    EXPECT_EQ(snackText(&screen), "Journal entry JRN/27-28/0001 generated and saved cleanly!");
    EXPECT_EQ(
        rows("SELECT voucher_number, voucher_date FROM voucher_headers WHERE voucher_type = 'JOURNAL_ENTRY'"),
        QStringList{"JRN/27-28/0001|2027-01-01T00:05:00.000"});
    // The reload previews the next number in the new series.
    EXPECT_EQ(m_driver.textOf("journalSequence"), "JRN/27-28/0002");
}

// Each case opens a fresh screen, fills what the case gives and saves; the database snapshot and
// the unchanged preview prove that a refused save writes nothing and draws no number.
TEST_F(JournalScreenTest, ChecksRunInTheirOrderAndEachWritesNothing) {
    // An empty fieldError means no error under the amount; an empty message means no snack, and
    // colour is checked only when a message is expected.
    struct Case {
        const char* label;
        QString amount;
        std::optional<qint64> debit, credit;
        QString fieldError;
        QString message;
        QColor colour;
    };
    const QString bothSides = "Please select both Debit and Credit accounts to balance the journal entry.";
    // The order shows in the first row: with no side chosen and the amount left at 0.00, only the
    // amount error appears, so the amount check runs before the side checks. A blank amount gives
    // Required, and zero or negative gives Invalid. Missing sides raise an amber snack, while the
    // same account on both sides raises a warning-coloured one.
    const Case cases[] = {
        {"the amount as first shown", "0.00", std::nullopt, std::nullopt, "Invalid", "", {}},
        {"a blank amount", "   ", m_rent, 1001, "Required", "", {}},
        {"a negative amount", "-5", m_rent, 1001, "Invalid", "", {}},
        {"no side chosen", "250", std::nullopt, std::nullopt, "", bothSides, theme::kAmber},
        {"no credit side", "250", m_rent, std::nullopt, "", bothSides, theme::kAmber},
        {"no debit side", "250", std::nullopt, 1001, "", bothSides, theme::kAmber},
        {"one account on both sides", "250", 1001, 1001, "",
         "Debit and Credit sides cannot map to the identical chart account code.", theme::kNoticeWarning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        JournalVoucherScreen& screen = open();
        if (c.debit)
            choose(true, c.debit);
        if (c.credit)
            choose(false, c.credit);
        m_driver.type("journalAmount", c.amount);
        // The snapshot is taken after typing and before the click, so it covers only what the save
        // itself might write.
        const QStringList before = everything();
        m_driver.click("journalSaveButton");
        EXPECT_EQ(amountError(), c.fieldError);
        EXPECT_EQ(snackText(&screen), c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(snackColour(&screen), c.colour);
        }
        EXPECT_EQ(everything(), before);
        // The preview keeps 0001 after every refused case.
        EXPECT_EQ(m_driver.textOf("journalSequence"), "JRN/26-27/0001");
    }
}

// Dismissing the picker leaves the debit button on its placeholder; every opening of the picker,
// dismissed ones included, is recorded with its title and side.
TEST_F(JournalScreenTest, PickerSidesAndTheKeyboardFlow) {
    open();
    // Dismissing the picker changes nothing.
    choose(true, std::nullopt);
    EXPECT_EQ(m_driver.textOf("journalDebitButton"), JournalVoucherScreen::kDebitPlaceholder);
    choose(true, m_rent);
    choose(false, 1001);
    const QList<AccountPickRequest>& asked = AccountPickerDialog::testHook().asked();
    // Three requests: the dismissed debit pick, the real debit pick, and the credit pick at index
    // 2.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].title, "Select Account to Debit (Funds Recipient)");
    EXPECT_EQ(asked[2].title, "Select Account to Credit (Funds Source)");
    EXPECT_FALSE(asked[2].isDebit);

    // A credit choice leads to the amount, its Enter to the narration, whose Enter submits.
    EXPECT_EQ(m_driver.focused(), m_driver.named<QLineEdit>("journalAmount"));
    m_driver.type("journalAmount", "75");
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(m_driver.focused(), m_driver.named<QLineEdit>("journalNarration"));
    // The padding around the narration is stripped: the stored narration is "Rent accrual".
    m_driver.type("journalNarration", "  Rent accrual  ");
    // Enter in the narration submits the entry, which is why one header now exists.
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(rows("SELECT narration FROM voucher_headers WHERE voucher_type = 'JOURNAL_ENTRY'"),
              QStringList{"Rent accrual"});
}

// The amount the credit pick leads to, and the one Tab reaches, is selected: typed over, "0.00"
// gives way to what is typed, and the entry posts that amount.
TEST_F(JournalScreenTest, TheAmountTypedOverItsZeroPostsWhatWasTyped) {
    // Runs once with the amount reached from the credit pick and once with it reached by Backtab
    // then Tab; in both cases the "0.00" must be selected so that typing replaces it.
    for (const bool byTab : {false, true}) {
        SCOPED_TRACE(byTab);
        open();
        // The window is activated so that the key presses and focus checks act on a live focus
        // chain.
        m_driver.activate();
        choose(true, m_rent);
        choose(false, 1001);
        auto* amount = m_driver.named<QLineEdit>("journalAmount");
        ASSERT_EQ(m_driver.focused(), amount);
        if (byTab) {
            m_driver.press(Qt::Key_Backtab);
            m_driver.press(Qt::Key_Tab);
            ASSERT_EQ(m_driver.focused(), amount);
        }
        EXPECT_EQ(amount->text(), "0.00");
        // Had "0.00" not been selected, the typed digits would join the zero instead of replacing
        // it.
        QTest::keyClicks(amount, "2000");
        EXPECT_EQ(amount->text(), "2000");
        m_driver.press(Qt::Key_Return);
        // After Enter the focus is on the narration, so the text goes there and the next Enter
        // posts.
        QTest::keyClicks(m_driver.focused(), "Rent");
        m_driver.press(Qt::Key_Return);
        // The database is not reset between passes, so the second pass finds four lines, two per
        // entry, and .last() picks the newest rent line.
        EXPECT_EQ(journalRows().size(), byTab ? 4 : 2);
        EXPECT_EQ(rows("SELECT l.amount FROM voucher_lines l JOIN voucher_headers h ON h.id = l.header_id "
                       "WHERE h.voucher_type = 'JOURNAL_ENTRY' AND l.account_code = ?",
                       {m_rent})
                      .last(),
                  "2000.0");
    }
}

// The date picker opens bounded from 2000-01-01 to 2101-01-01 and starts on today; the answer
// queued with pickNext sets the day.
TEST_F(JournalScreenTest, PastDayFromThePickerDatesTheEntryAtTheTimeOfPosting) {
    open();
    m_answers.pickNext(QDate(2025, 3, 31));
    m_driver.click("journalDate");
    ASSERT_EQ(m_answers.datePicksAsked().size(), 1);
    EXPECT_EQ(m_answers.datePicksAsked()[0].first, QDate(2000, 1, 1));
    EXPECT_EQ(m_answers.datePicksAsked()[0].last, QDate(2101, 1, 1));
    EXPECT_EQ(m_answers.datePicksAsked()[0].initial, QDate(2026, 12, 15));
    EXPECT_EQ(m_driver.textOf("journalDate"), "31-03-2025");

    // Cancelling keeps the day.
    m_driver.click("journalDate");
    EXPECT_EQ(m_driver.textOf("journalDate"), "31-03-2025");

    // The stored date joins the picked day with the time of posting: 31 March 2025 plus
    // 16:45:07.321 gives 2025-03-31T16:45:07.321.
    setNow(QDateTime(QDate(2026, 12, 15), QTime(16, 45, 7, 321)));
    choose(true, 1002);
    choose(false, 1001);
    m_driver.type("journalAmount", "40");
    m_driver.click("journalSaveButton");
    EXPECT_EQ(rows("SELECT voucher_date FROM voucher_headers WHERE voucher_type = 'JOURNAL_ENTRY'"),
              QStringList{"2025-03-31T16:45:07.321"});
    // After the posting the form is back on today.
    EXPECT_EQ(m_driver.textOf("journalDate"), "15-12-2026");
}

// A customer account debited from this form gets only its balance raised: both lines keep a NULL
// party link, and no outstanding-ledger row is written.
TEST_F(JournalScreenTest, PartyAccountDebitedFromTheFormMovesOnlyItsBalance) {
    const qint64 customer = addCustomer("RAVI STORES");
    open();
    choose(true, customer);
    choose(false, 3001);
    m_driver.type("journalAmount", "600");
    m_driver.click("journalSaveButton");
    EXPECT_DOUBLE_EQ(balance(customer), 600.0);
    EXPECT_EQ(rows("SELECT party_link_code FROM voucher_lines l JOIN voucher_headers h ON h.id = l.header_id "
                   "WHERE h.voucher_type = 'JOURNAL_ENTRY'"),
              (QStringList{"NULL", "NULL"}));
    EXPECT_EQ(countRows(db(), "party_outstanding_ledger"), 0);
}

// The head is deleted after the screen has loaded the chart, so the form still offers it and the
// posting fails inside the store.
TEST_F(JournalScreenTest, FailedPostingKeepsTheFormAndTheCounter) {
    const qint64 spare = expenseHead("Spare Head");
    JournalVoucherScreen& screen = open();
    choose(true, spare);
    choose(false, 1001);
    m_driver.type("journalAmount", "90");
    m_driver.type("journalNarration", "Kept");
    // The head goes after the screen loaded the chart.
    db().execute("DELETE FROM chart_of_accounts WHERE code = ?", {spare});
    const QStringList before = everything();
    m_driver.click("journalSaveButton");

    // The snack wraps the exception text; the snapshot, the kept fields and the cleared loading
    // flag show that the failure rolled back whole and left the form for a retry.
    EXPECT_EQ(snackText(&screen),
              "Voucher execution anomaly encountered: Exception: No account has the code " +
                  QString::number(spare) + "; nothing was posted.");
    EXPECT_EQ(snackColour(&screen), theme::kNoticeError);
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(m_driver.textOf("journalAmount"), "90");
    EXPECT_EQ(m_driver.textOf("journalNarration"), "Kept");
    EXPECT_EQ(m_driver.textOf("journalDebitButton"), "Spare Head");
    EXPECT_FALSE(screen.isLoading());
}

// A disk with no room refuses the posting whole, and the operator reads that nothing was saved.
TEST_F(JournalScreenTest, AFullDiskIsSaidInPlainWordsAndNothingIsSaved) {
    JournalVoucherScreen& screen = open();
    choose(true, m_rent);
    choose(false, 1001);
    m_driver.type("journalAmount", "90");
    m_driver.type("journalNarration", "Kept");
    const QStringList before = everything();
    {
        // FullDisk makes the database run out of room for as long as it lives; struck() confirms
        // the save actually hit the full disk, and leaving the block removes the limit before the
        // checks.
        FullDisk full(db());
        m_driver.click("journalSaveButton");
        EXPECT_TRUE(full.struck());
    }
    EXPECT_EQ(snackText(&screen),
              "Voucher execution anomaly encountered: The disk is full: nothing was saved.");
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(m_driver.textOf("journalNarration"), "Kept");
}

// A second press, or an Enter in the narration, queued while the first posting runs, posts nothing.
TEST_F(JournalScreenTest, OnePostingPerPressEvenWithClicksQueuedBehindIt) {
    // Three clicks and a queued returnPressed wait in the event queue and are delivered together,
    // so all of them arrive while the first posting is still running.
    JournalVoucherScreen& screen = open();
    choose(true, m_rent);
    choose(false, 1001);
    m_driver.type("journalAmount", "250");
    auto* save = m_driver.named<QPushButton>("journalSaveButton");
    queueClicks(save, 3);
    QMetaObject::invokeMethod(m_driver.named<QLineEdit>("journalNarration"), "returnPressed",
                              Qt::QueuedConnection);
    deliverQueued();
    // Only 0001 exists, and the preview moves to 0002, so one press drew one number and the queued
    // presses posted nothing.
    EXPECT_EQ(rows("SELECT voucher_number FROM voucher_headers WHERE voucher_type = 'JOURNAL_ENTRY'"),
              QStringList{"JRN/26-27/0001"});
    // When the run ends the posting flag is cleared and the save button is enabled again.
    EXPECT_FALSE(screen.isPosting());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(m_driver.textOf("journalSequence"), "JRN/26-27/0002");
}

// Clicking a recent tile opens the audit slip, which the test hook records; the slip carries the
// date without a time and one line per side, each amount with the rupee sign.
TEST_F(JournalScreenTest, AuditSlipShowsBothLinesAndLeavesOutAnAccountThatIsGone) {
    const qint64 customer = addCustomer("RAVI STORES");
    JournalVoucherScreen& screen = open();
    choose(true, customer);
    choose(false, 1001);
    m_driver.type("journalAmount", "80");
    m_driver.type("journalNarration", "Advance to Ravi");
    m_driver.click("journalSaveButton");
    ASSERT_EQ(screen.recentModel()->rowCount(), 1);

    auto* list = m_driver.named<QListView>("journalRecentList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(screen.recentModel()->index(0)).center());
    const QList<AuditSlip>& shown = JournalAuditSlipDialog::testHook().asked();
    ASSERT_FALSE(shown.isEmpty());
    const AuditSlip& slip = shown.last();
    EXPECT_EQ(slip.voucherNumber, "JRN/26-27/0001");
    EXPECT_EQ(slip.postingDate, "2026-12-15");
    EXPECT_EQ(slip.narration, "Advance to Ravi");
    ASSERT_EQ(slip.lines.size(), 2);
    EXPECT_TRUE(slip.lines[0].debit);
    EXPECT_EQ(slip.lines[0].account, "RAVI STORES");
    EXPECT_EQ(slip.lines[0].amount, "₹80.00");
    EXPECT_FALSE(slip.lines[1].debit);
    EXPECT_EQ(slip.lines[1].account, "Cash-in-Hand");
    EXPECT_EQ(slip.lines[1].amount, "₹80.00");

    // With the customer gone, the slip keeps the cash line alone.
    const sqlite::Row kept = db().rawQueryFirst("SELECT * FROM chart_of_accounts WHERE code = ?", {customer});
    db().execute("DELETE FROM chart_of_accounts WHERE code = ?", {customer});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(screen.recentModel()->index(0)).center());
    // The slip is rebuilt on each click, and the line whose account no longer exists is left out.
    ASSERT_EQ(shown.last().lines.size(), 1);
    EXPECT_EQ(shown.last().lines[0].account, "Cash-in-Hand");
    db().insert("chart_of_accounts", kept);
}

// The mark is the currency's symbol, never its code: a rial company's amount reads "RO", as on
// every other screen.
TEST_F(JournalScreenTest, TheAmountLeadsWithTheCurrencysSymbolNotItsCode) {
    // The company switches to a currency whose symbol differs from its code, with three decimal
    // places.
    db().execute(
        "UPDATE company_profile SET currency_code = 'OMR', currency_symbol = 'RO', decimal_places = 3");
    JournalVoucherScreen& screen = open();
    EXPECT_EQ(screen.currencyMark(), "RO");
    // The field prefix is the symbol followed by a space ("RO "), while the tile shows the symbol
    // with no space.
    EXPECT_EQ(m_driver.named<QWidget>("journalAmount")
                  ->parentWidget()
                  ->findChild<QLabel*>("denseFieldPrefix")
                  ->text(),
              "RO ");
    choose(true, m_rent);
    choose(false, 1001);
    m_driver.type("journalAmount", "12.5");
    m_driver.type("journalNarration", "Tea");
    m_driver.click("journalSaveButton");
    // 12.5 is shown padded to the company's three decimals: RO12.500.
    EXPECT_EQ(tiles(screen.recentModel()), QStringList{"Tea|JRN/26-27/0001|RO12.500|"});
}

TEST_F(JournalScreenTest, AtThreeDecimalsTheFieldTakesThreeAndTheTilesAndSlipShowThree) {
    // At three decimal places the field accepts 12.345 as typed; the stored lines, the tile and
    // both lines of the audit slip all keep three digits.
    db().execute("UPDATE company_profile SET decimal_places = 3");
    JournalVoucherScreen& screen = open();
    choose(true, m_rent);
    choose(false, 1001);
    m_driver.type("journalAmount", "12.345");
    m_driver.type("journalNarration", "Tea");
    m_driver.click("journalSaveButton");
    EXPECT_EQ(rows("SELECT amount FROM voucher_lines ORDER BY id"), QStringList({"12.345", "12.345"}));
    EXPECT_EQ(tiles(screen.recentModel()), QStringList{"Tea|JRN/26-27/0001|₹12.345|"});

    auto* list = m_driver.named<QListView>("journalRecentList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(screen.recentModel()->index(0)).center());
    const QList<AuditSlip>& shown = JournalAuditSlipDialog::testHook().asked();
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_EQ(shown.last().lines.size(), 2);
    EXPECT_EQ(shown.last().lines[0].amount, "₹12.345");
    EXPECT_EQ(shown.last().lines[1].amount, "₹12.345");
}

// One rule for pickers: with one account listed Enter in the search takes it; with more, Enter
// goes into the list on its first row, shown selected, and the next Enter takes the row Down
// reached.
TEST_F(JournalScreenTest, PickerTakesItsOneRowOnEnter) {
    // The picker is built directly from the full chart rather than through the screen; each case
    // gives the search text and the number of Down presses before the second Enter.
    const sqlite::RowSet accounts = DatabaseHelper::instance().getAllChartOfAccounts();
    struct Case {
        QString typed;
        int downs;
    };
    // "shop rent" leaves one row, so Enter takes it at once; an empty search lists every account,
    // so the first Enter moves into the list at row 0 and one Down then Enter takes row 1.
    for (const Case& c : {Case{"shop rent", 0}, Case{"", 1}}) {
        SCOPED_TRACE(c.typed.toStdString());
        AccountPickerDialog picker(nullptr, true, accounts, {"INR", 2});
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        ScreenDriver in(&picker);
        in.activate();
        auto* list = in.named<QListView>("accountPickerList");
        QTest::keyClicks(in.named("accountPickerSearch"), c.typed);
        const int listed = int(picker.listed().size());
        ASSERT_TRUE(c.typed.isEmpty() ? listed > 2 : listed == 1) << listed;
        // The focus is put back on the search field so that the first Enter is handled by the
        // search.
        in.named("accountPickerSearch")->setFocus(Qt::TabFocusReason);
        in.press(Qt::Key_Return);
        if (listed > 1) {
            ASSERT_FALSE(picker.chosen().has_value());
            ASSERT_EQ(in.focused(), list);
            EXPECT_EQ(list->currentIndex().row(), 0);
            for (int i = 0; i < c.downs; ++i)
                in.press(Qt::Key_Down);
            in.press(Qt::Key_Return);
        }
        ASSERT_TRUE(picker.chosen().has_value());
        // The chosen account is the one at the row reached: row 0 when only one row was listed,
        // otherwise the row the Down presses reached.
        EXPECT_EQ(picker.chosen()->value("name").toString(),
                  picker.listed().toMap(listed > 1 ? c.downs : 0).value("name").toString());
    }
}

// The search is trimmed and case-blind and matches group or type as well as name: "expenses" also
// catches COGS, and "general_exp" matches only the two heads made by expenseHead.
TEST_F(JournalScreenTest, PickerSearchesByGroupNameOrType) {
    expenseHead("Electricity");
    const sqlite::RowSet accounts = DatabaseHelper::instance().getAllChartOfAccounts();
    AccountPickerDialog picker(nullptr, true, accounts, {"INR", 2});
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    ScreenDriver in(&picker);
    // Collects the names of the listed rows in their shown order, so each case checks both which
    // rows match and their order.
    const auto listed = [&picker] {
        QStringList names;
        for (const sqlite::RowView row : picker.listed())
            names << row.value("name").toString();
        return names;
    };
    EXPECT_EQ(picker.listed().size(), accounts.size());

    struct Case {
        QString typed;
        QStringList names;
    };
    const Case cases[] = {
        {"expenses", {"Cost of Goods Sold (COGS)", "Electricity", "Shop Rent"}},
        {"  CASH ", {"Cash-in-Hand"}},
        {"general_exp", {"Electricity", "Shop Rent"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        in.type("accountPickerSearch", c.typed);
        // An empty search brings back every account.
        if (c.typed.isEmpty()) {
            EXPECT_EQ(picker.listed().size(), accounts.size());
        } else {
            EXPECT_EQ(listed(), c.names);
        }
    }
    // When nothing matches, the list is empty and the empty label explains why.
    in.type("accountPickerSearch", "no such ledger");
    EXPECT_TRUE(picker.listed().isEmpty());
    EXPECT_EQ(in.textOf("accountPickerEmpty"), "No matching ledger accounts found.");

    // A tap chooses the account and closes the picker.
    in.type("accountPickerSearch", "rent");
    auto* list = in.named<QListView>("accountPickerList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_TRUE(picker.chosen().has_value());
    EXPECT_EQ(picker.chosen()->value("name").toString(), "Shop Rent");
}

// The dashboard chip labelled "JOURNAL VOUCHERS" pushes this screen with the chart loaded; the
// header's back button pops it, leaving one page on the navigator.
TEST_F(JournalScreenTest, TheDashboardsJournalChipOpensIt) {
    Navigator nav;
    auto* screen = qobject_cast<JournalVoucherScreen*>(launchFromDashboard(nav, "JOURNAL VOUCHERS"));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->allAccounts().isEmpty());
    ScreenDriver(screen).click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
}

// Ctrl+S posts and the next entry starts at its debit side; a refused amount takes the focus back.
TEST_F(JournalScreenTest, CtrlSPostsAndTheFocusGoesToTheFieldInErrorOrTheNextEntry) {
    // Ctrl+S pressed from the narration with an invalid amount raises the field error and moves
    // the focus back to the amount.
    open();
    m_driver.activate();
    choose(true, m_rent);
    choose(false, 1001);
    m_driver.type("journalAmount", "-5");
    m_driver.named("journalNarration")->setFocus(Qt::TabFocusReason);
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(amountError(), "Invalid");
    EXPECT_EQ(m_driver.focused(), m_driver.named<QLineEdit>("journalAmount"));

    m_driver.type("journalAmount", "75");
    // A valid amount lets Ctrl+S post exactly one entry, and the reset form puts the focus on the
    // debit button to start the next entry.
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM voucher_headers WHERE voucher_type = 'JOURNAL_ENTRY'"),
              QStringList{"1"});
    EXPECT_EQ(m_driver.focused(), m_driver.named("journalDebitButton"));
}

} // namespace
