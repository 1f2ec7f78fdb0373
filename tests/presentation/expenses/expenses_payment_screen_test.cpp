// The expense booking screen driven as an operator would: the preview, the stored number and the
// message agreeing, the amount check, a past day, create and view mode, the missing head or paying
// account, a head moved out of "EXPENSES", one posting per press, and the way in from the dashboard.
#include "presentation/expenses/expenses_payment_screen.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/journal/voucher_screen_fixture.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/theme.h"
#include "support/ui/screen_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Fixture for the expense booking screen, built on VoucherScreenTest, which supplies the database,
// the clock, the queued date-picker answers and the snack and console readers used below. Each
// test builds its screen with open() and reaches widgets by object name through m_driver.
class ExpensesScreenTest : public VoucherScreenTest {
protected:
    // The screen is destroyed before the base tear-down runs, so nothing the base fixture releases
    // is still in use by a live screen.
    void TearDown() override {
        m_screen.reset();
        VoucherScreenTest::TearDown();
    }

    // Builds a new screen and rebinds the driver to it, so a test may call open() more than once
    // and never drives a destroyed screen.
    ExpensesPaymentScreen& open() {
        // Resetting first destroys the old screen before the new one is constructed; plain
        // assignment would build the new screen while the old one still existed.
        m_screen.reset();
        m_screen = std::make_unique<ExpensesPaymentScreen>();
        showScreen(*m_screen);
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }

    // Returns an empty string when the label is missing or hidden, so "no error" compares equal to
    // "" whatever text a hidden label still holds.
    QString amountError() const {
        auto* label = m_driver.named<QLabel>("expenseAmountError");
        return label && label->isVisible() ? label->text() : QString();
    }

    // Lists a drop-down's item texts in order, or nothing when no box of that name exists.
    QStringList entries(const QString& box) const {
        QStringList out;
        auto* combo = m_driver.named<DropDown>(box);
        for (int i = 0; combo && i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    // Clicks the centre of the row's rectangle in the list's viewport, as a mouse would, so the
    // screen's own click handling opens the saved voucher.
    void openHistoryRow(int row) {
        auto* list = m_driver.named<QListView>("expenseHistoryList");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }

    // Each EXPENSES line joined to its header, with the fields joined by '|' through rows().
    // Ordering by line id keeps the lines in the order they were written.
    QStringList expenseRows() {
        return rows("SELECT h.voucher_number, h.voucher_date, h.narration, l.account_code, l.amount, "
                    "l.account_sign FROM voucher_headers h JOIN voucher_lines l ON l.header_id = h.id "
                    "WHERE h.voucher_type = 'EXPENSES' ORDER BY l.id");
    }

    std::unique_ptr<ExpensesPaymentScreen> m_screen;
    // Bound to no screen until open() rebinds it.
    ScreenDriver m_driver{nullptr};
};

TEST_F(ExpensesScreenTest, PreviewStoredNumberAndMessageAgreeAndThePreviewMovesOn) {
    const qint64 rent = expenseHead("Shop Rent");
    const qint64 power = expenseHead("Electricity");
    ExpensesPaymentScreen& screen = open();
    // Before any posting the preview number is the first of the series.
    EXPECT_EQ(m_driver.textOf("voucherTag"), "PREVIEW: EXP/26-27/0001");
    EXPECT_EQ(m_driver.textOf("voucherHeading"), QStringLiteral("📝 POST YOUR EXPENSE"));
    EXPECT_EQ(m_driver.textOf("expenseHistoryEmpty"), "No cash expense payments recorded yet.");
    // The heads by name, the cost of goods left out; the first of each list chosen.
    EXPECT_EQ(entries("expenseCategory"),
              (QStringList{"Electricity (" + QString::number(power) + ") | Bal: ₹0.00",
                           "Shop Rent (" + QString::number(rent) + ") | Bal: ₹0.00"}));
    // Electricity, made second, comes first: the entries are ordered by name, and the default head
    // is the first entry, not the first head created.
    EXPECT_EQ(screen.selectedExpenseCode(), power);
    ASSERT_FALSE(screen.paymentAccounts().isEmpty());
    EXPECT_EQ(screen.selectedPaymentCode(), screen.paymentAccounts().first().value("code").toLongLong());

    // Entries are chosen by their full display text, balance suffix included.
    m_driver.choose("expenseCategory", "Shop Rent (" + QString::number(rent) + ") | Bal: ₹0.00");
    m_driver.choose("expensePayment", "Cash-in-Hand (1001) | Bal: ₹0.00");
    m_driver.type("expenseAmount", "500");
    m_driver.click("POST EXPENSE");

    // The message carries the same number the preview showed.
    EXPECT_EQ(snackText(&screen), "Voucher EXP/26-27/0001 successfully authorized and recorded!");
    EXPECT_EQ(snackColour(&screen), theme::kAccentTeal);
    // A blank description stores the narration "General Overhead Expense Payment", and the date is
    // the fixture clock's moment.
    const QString head = "EXP/26-27/0001|2026-12-15T10:30:00.000|General Overhead Expense Payment|";
    // One posting writes two lines of equal amount: the head debited with sign 1 and cash-in-hand
    // 1001 credited with sign -1.
    EXPECT_EQ(expenseRows(),
              (QStringList{head + QString::number(rent) + "|500.0|1", head + "1001|500.0|-1"}));
    // Once the voucher is stored the preview advances to the next number.
    EXPECT_EQ(m_driver.textOf("voucherTag"), "PREVIEW: EXP/26-27/0002");
    EXPECT_EQ(tiles(screen.historyModel()),
              QStringList{"EXP/26-27/0001|General Overhead Expense Payment|₹500.00|2026-12-15"});
    EXPECT_TRUE(
        entries("expenseCategory").contains("Shop Rent (" + QString::number(rent) + ") | Bal: ₹500.00"));
    EXPECT_TRUE(entries("expensePayment").contains("Cash-in-Hand (1001) | Bal: ₹-500.00"));
    // The form is fresh again.
    EXPECT_EQ(m_driver.textOf("expenseAmount"), "");
    EXPECT_FALSE(screen.isLoading());
}

// Blank and whitespace-only amounts get the "required" message. Zero, negative, non-numeric and
// "nan" get the numeric one. No case changes the database.
TEST_F(ExpensesScreenTest, AmountCheckRefusesWithoutWriting) {
    expenseHead("Shop Rent");
    struct Case {
        QString typed;
        QString message;
    };
    const QString bad = "Enter a clean positive numeric balance value.";
    const Case cases[] = {{"", "Value amount required."},
                          {"   ", "Value amount required."},
                          {"0", bad},
                          {"-5", bad},
                          {"abc", bad},
                          {"nan", bad}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        m_driver.type("expenseAmount", c.typed);
        // The snapshot is taken after typing, so only the click is judged.
        const QStringList before = everything();
        m_driver.click("expensePostButton");
        EXPECT_EQ(amountError(), c.message);
        EXPECT_EQ(everything(), before);
    }
    // A valid amount hides the error label, and the debit line stores exactly 12.75.
    m_driver.type("expenseAmount", "12.75");
    m_driver.click("expensePostButton");
    EXPECT_EQ(amountError(), "");
    EXPECT_EQ(rows("SELECT amount FROM voucher_lines l JOIN voucher_headers h ON h.id = l.header_id "
                   "WHERE h.voucher_type = 'EXPENSES' AND l.account_sign = 1"),
              QStringList{"12.75"});
}

TEST_F(ExpensesScreenTest, ChosenPastDayDatesTheVoucherAndSortsIt) {
    expenseHead("Shop Rent");
    ExpensesPaymentScreen& screen = open();
    m_driver.type("expenseAmount", "100");
    m_driver.type("expenseDescription", "Today");
    // No description is given a picked date here, so this first voucher takes the clock's day.
    m_driver.click("expensePostButton");
    // The button opens again once the events queued behind the posting are handled.
    deliverQueued();

    // The picker's answer is queued before the click that opens it.
    m_answers.pickNext(QDate(2025, 3, 31));
    m_driver.click("expenseDate");
    ASSERT_EQ(m_answers.datePicksAsked().size(), 1);
    // The picker is offered the range 1 Jan 2024 to 1 Jan 2035.
    EXPECT_EQ(m_answers.datePicksAsked()[0].first, QDate(2024, 1, 1));
    EXPECT_EQ(m_answers.datePicksAsked()[0].last, QDate(2035, 1, 1));
    EXPECT_EQ(m_driver.textOf("expenseDate"), "31-03-2025");
    // The clock moves before the second post. The stored date joins the picked day with the
    // clock's time of day, giving 2025-03-31T11:05:09.450.
    setNow(QDateTime(QDate(2026, 12, 15), QTime(11, 5, 9, 450)));
    m_driver.type("expenseAmount", "40");
    m_driver.type("expenseDescription", "Year end");
    m_driver.click("expensePostButton");

    // Header ids keep the posting order, with the past-day voucher second.
    EXPECT_EQ(rows("SELECT voucher_date, narration FROM voucher_headers WHERE voucher_type = 'EXPENSES' "
                   "ORDER BY id"),
              (QStringList{"2026-12-15T10:30:00.000|Today", "2025-03-31T11:05:09.450|Year end"}));
    QStringList order;
    // The narration is the tile's second '|' field.
    for (const QString& tile : tiles(screen.historyModel()))
        order << tile.section('|', 1, 1);
    // The history puts the 2026 voucher before the 2025 one.
    EXPECT_EQ(order, (QStringList{"Today", "Year end"}));
}

TEST_F(ExpensesScreenTest, ViewModeShowsASavedVoucherReadOnlyAndNewReturnsToCreate) {
    const qint64 rent = expenseHead("Shop Rent");
    expenseHead("Electricity");
    ExpensesPaymentScreen& screen = open();
    m_driver.choose("expenseCategory", "Shop Rent (" + QString::number(rent) + ") | Bal: ₹0.00");
    m_driver.choose("expensePayment", "Cash-in-Hand (1001) | Bal: ₹0.00");
    m_driver.type("expenseAmount", "250");
    m_driver.type("expenseDescription", "December rent");
    // Picking 1 Dec 2026 gives a saved date that differs from today, so the view of the date is
    // checked against the picked day.
    m_answers.pickNext(QDate(2026, 12, 1));
    m_driver.click("expenseDate");
    m_driver.click("expensePostButton");
    // The posting's queued events are handled before the history row is clicked.
    deliverQueued();

    openHistoryRow(0);
    EXPECT_FALSE(screen.isCreateMode());
    EXPECT_EQ(m_driver.textOf("voucherTag"), "SAVED: EXP/26-27/0001");
    EXPECT_EQ(m_driver.textOf("voucherHeading"), QStringLiteral("🔍 VIEW VOUCHER ACCOUNT TRACE"));
    // The amount comes back as stored, "250.0", not formatted to the company's places.
    EXPECT_EQ(m_driver.textOf("expenseAmount"), "250.0");
    EXPECT_EQ(m_driver.textOf("expenseDescription"), "December rent");
    EXPECT_EQ(m_driver.textOf("expenseDate"), "01-12-2026");
    // In view mode each drop-down holds only the saved account's bare name, without code or
    // balance.
    EXPECT_EQ(entries("expenseCategory"), QStringList{"Shop Rent"});
    EXPECT_EQ(entries("expensePayment"), QStringList{"Cash-in-Hand"});
    EXPECT_FALSE(m_driver.named<DropDown>("expenseCategory")->isEnabled());
    EXPECT_TRUE(m_driver.named<QLineEdit>("expenseAmount")->isReadOnly());
    EXPECT_TRUE(m_driver.named<QPlainTextEdit>("expenseDescription")->isReadOnly());
    auto* post = m_driver.named<QPushButton>("expensePostButton");
    EXPECT_EQ(ScreenDriver::textOf(post), "JOURNAL ENTRIES VERIFIED & LOCKED");
    EXPECT_FALSE(post->isEnabled());
    // The opened voucher's tile is marked with the highlight role.
    EXPECT_TRUE(screen.historyModel()->index(0).data(VoucherTileModel::HighlightRole).toBool());
    // The date cannot be changed on a saved voucher.
    m_driver.click("expenseDate");
    // The count stays at the one earlier pick: clicking the date of a saved voucher opens no
    // picker.
    EXPECT_TRUE(m_answers.datePicksAsked().size() == 1);

    // The button is found by its text.
    m_driver.click("RECORD NEW OVERHEAD EXPENSE");
    EXPECT_TRUE(screen.isCreateMode());
    EXPECT_EQ(m_driver.textOf("voucherTag"), "PREVIEW: EXP/26-27/0002");
    EXPECT_EQ(m_driver.textOf("expenseAmount"), "");
    EXPECT_EQ(m_driver.textOf("expenseDescription"), "");
    // The date returns to the clock's day, not the saved voucher's.
    EXPECT_EQ(m_driver.textOf("expenseDate"), "15-12-2026");
    // The head resets to the first entry, and the box shows that entry's text.
    EXPECT_EQ(screen.selectedExpenseCode(), screen.expenseHeads().first().value("code").toLongLong());
    EXPECT_EQ(m_driver.textOf("expenseCategory"), m_driver.named<DropDown>("expenseCategory")->itemText(0));
    EXPECT_TRUE(post->isEnabled());
    // Leaving view mode clears the tile's highlight.
    EXPECT_FALSE(screen.historyModel()->index(0).data(VoucherTileModel::HighlightRole).toBool());
}

TEST_F(ExpensesScreenTest, AtThreeDecimalsTheFieldAndTheListsKeepThree) {
    // Set before the head is made and the screen opened, so both the balances and the field use
    // three places.
    db().execute("UPDATE company_profile SET decimal_places = 3");
    const qint64 rent = expenseHead("Shop Rent");
    ExpensesPaymentScreen& screen = open();
    m_driver.choose("expenseCategory", "Shop Rent (" + QString::number(rent) + ") | Bal: ₹0.000");
    m_driver.choose("expensePayment", "Cash-in-Hand (1001) | Bal: ₹0.000");
    m_driver.type("expenseAmount", "12.345");
    m_driver.click("expensePostButton");
    deliverQueued();
    // Both lines keep the third place; nothing is rounded to two.
    EXPECT_EQ(rows("SELECT amount FROM voucher_lines ORDER BY id"), QStringList({"12.345", "12.345"}));
    EXPECT_TRUE(
        entries("expenseCategory").contains("Shop Rent (" + QString::number(rent) + ") | Bal: ₹12.345"));
    // The tile's third '|' field is the amount.
    EXPECT_EQ(tiles(screen.historyModel()).first().section('|', 2, 2), "₹12.345");

    openHistoryRow(0);
    // View mode shows the stored amount with its three places.
    EXPECT_EQ(m_driver.textOf("expenseAmount"), "12.345");
}

TEST_F(ExpensesScreenTest, NoExpenseHeadOrNoPayingAccountPostsNothing) {
    struct Case {
        const char* label;
        bool head;
        QString missing;
    };
    // In the first case the fresh chart has only the cost of goods under EXPENSES. In the second,
    // accounts 1001 and 1002 are retyped so no paying account remains.
    const Case cases[] = {
        {"fresh chart: only the cost of goods under EXPENSES", false,
         "No expense head to debit: add one under \"EXPENSES\" on the chart of accounts screen."},
        {"no cash or bank account", true, "No cash or bank account to pay from."},
    };
    // Both cases share one database, and the second adds to the first. That works only because the
    // first posts nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.head) {
            expenseHead("Shop Rent");
            db().execute(
                "UPDATE chart_of_accounts SET account_type = 'GENERAL_ASSET' WHERE code IN (1001, 1002)");
        }
        ExpensesPaymentScreen& screen = open();
        m_driver.type("expenseAmount", "100");
        const QStringList before = everything();
        m_driver.click("expensePostButton");
        // The refusal arrives as the exception text behind a fixed prefix, in the error colour.
        // The database is unchanged and the typed amount is kept for another try.
        EXPECT_EQ(snackText(&screen), "Ledger execution error: Exception: " + c.missing);
        EXPECT_EQ(snackColour(&screen), theme::kNoticeError);
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(m_driver.textOf("expenseAmount"), "100");
    }
}

TEST_F(ExpensesScreenTest, AHeadNoLongerUnderExpensesShowsABlankCategory) {
    const qint64 rent = expenseHead("Shop Rent");
    open();
    m_driver.type("expenseAmount", "60");
    m_driver.click("expensePostButton");
    // The head moves out of EXPENSES after the voucher exists and before the screen is rebuilt, so
    // the new screen's head list lacks it.
    db().execute("UPDATE chart_of_accounts SET parent_header = 'LIABILITIES' WHERE code = ?", {rent});

    ExpensesPaymentScreen& screen = open();
    openHistoryRow(0);
    EXPECT_FALSE(screen.isCreateMode());
    // The saved code is still selected, but no entry matches it, so the category box shows no
    // text. The paying account is still found.
    EXPECT_EQ(screen.selectedExpenseCode(), rent);
    EXPECT_EQ(m_driver.textOf("expenseCategory"), "");
    EXPECT_FALSE(m_driver.textOf("expensePayment").isEmpty());
}

// A second press queued while the first posting and its reload run books nothing more.
TEST_F(ExpensesScreenTest, OnePostingPerPressEvenWithClicksQueuedBehindIt) {
    expenseHead("Shop Rent");
    ExpensesPaymentScreen& screen = open();
    m_driver.type("expenseAmount", "500");
    m_driver.click("expensePostButton");
    // The history already holds the first voucher when the click returns.
    ASSERT_EQ(screen.historyModel()->rowCount(), 1);

    // The history is on screen now, so the form stays usable while the next posting runs.
    m_driver.type("expenseAmount", "75");
    auto* post = m_driver.named<QPushButton>("expensePostButton");
    // Three clicks are queued on the button and delivered together. Only one more voucher, 0002,
    // results.
    queueClicks(post, 3);
    deliverQueued();
    EXPECT_EQ(rows("SELECT voucher_number FROM voucher_headers WHERE voucher_type = 'EXPENSES' ORDER BY id"),
              (QStringList{"EXP/26-27/0001", "EXP/26-27/0002"}));
    EXPECT_FALSE(screen.isPosting());
    // Once the queue drains, the posting flag is clear and the button is usable again.
    EXPECT_TRUE(post->isEnabled());
}

TEST_F(ExpensesScreenTest, FailedLoadWritesTheConsoleLineOnly) {
    // Renaming the headers table makes the screen's load fail.
    db().execute("ALTER TABLE voucher_headers RENAME TO headers_away");
    ExpensesPaymentScreen& screen = open();
    // The table is restored right after the screen is built, so later queries in the test and its
    // tear-down find it. The screen keeps the state of its failed load.
    db().execute("ALTER TABLE headers_away RENAME TO voucher_headers");
    EXPECT_FALSE(screen.isLoading());
    ASSERT_FALSE(consoleLines().isEmpty());
    EXPECT_TRUE(consoleLines().first().startsWith("Expense Engine Initialization failure: "));
    // The failure goes to the console only: no snack is shown.
    EXPECT_EQ(snackText(&screen), "");
    EXPECT_TRUE(screen.expenseHeads().isEmpty());
}

TEST_F(ExpensesScreenTest, TheDashboardsExpensesCardOpensIt) {
    Navigator nav;
    // Opened through the dashboard card labelled "EXPENSES BOOKING"; a null result means the card
    // led to some other screen.
    auto* screen = qobject_cast<ExpensesPaymentScreen*>(launchFromDashboard(nav, "EXPENSES BOOKING"));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->paymentAccounts().isEmpty());
    // The page header's back button pops the screen and leaves only the dashboard on the
    // navigator.
    ScreenDriver(screen).click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
}

// From the keyboard: Enter in the amount moves on to the description, Ctrl+S posts; a refusal
// puts the focus back in the amount, and a post starts the next voucher there.
TEST_F(ExpensesScreenTest, CtrlSPostsAndTheFocusGoesToTheAmountInErrorOrTheNextVoucher) {
    expenseHead("Shop Rent");
    ExpensesPaymentScreen& screen = open();
    // Activating the window lets keyboard focus and key presses reach the screen.
    m_driver.activate();
    // The page's first field, as the navigator focuses it.
    screen.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(m_driver.focused(), m_driver.named<QLineEdit>("expenseAmount"));
    // "abc" stays in the amount when Enter moves the focus on. Ctrl+S from the description still
    // checks the amount and sends the focus back to it.
    m_driver.type("expenseAmount", "abc");
    m_driver.press(Qt::Key_Return);
    ASSERT_EQ(m_driver.focused(), m_driver.named<QPlainTextEdit>("expenseDescription"));
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(amountError(), "Enter a clean positive numeric balance value.");
    EXPECT_EQ(m_driver.focused(), m_driver.named<QLineEdit>("expenseAmount"));

    m_driver.type("expenseAmount", "12.75");
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(rows("SELECT amount FROM voucher_lines l JOIN voucher_headers h ON h.id = l.header_id "
                   "WHERE h.voucher_type = 'EXPENSES' AND l.account_sign = 1"),
              QStringList{"12.75"});
    // After a successful post the amount is cleared and focused, ready for the next voucher.
    EXPECT_EQ(m_driver.textOf("expenseAmount"), "");
    EXPECT_EQ(m_driver.focused(), m_driver.named<QLineEdit>("expenseAmount"));
}

} // namespace
