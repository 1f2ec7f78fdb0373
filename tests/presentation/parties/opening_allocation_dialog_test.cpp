// The opening-balance allocation dialog driven through its own controls: the remainder and its
// colour, the entry block and "Confirm Layout" following the bills, the fields' checks, an amount
// that does not fit, deleting, the bill date's picker, and what it hands back or drops.
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/parties/opening_allocation_dialog.h"
#include "presentation/parties/parties_screen.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Fixture that opens the allocation dialog over a bare shown widget. It fills and adds bills
// through the dialog's own fields, then reads back its rows, field errors and remainder.
class AllocationDialogTest : public LedgerScreenTest {
protected:
    // Same order as in open(): the dialog goes before its parent screen.
    void TearDown() override {
        m_dialog.reset();
        m_screen.reset();
        LedgerScreenTest::TearDown();
    }

    // Opens the dialog over a shown screen, as the party form does, with `confirmed` as the bills
    // mapped before.
    OpeningAllocationDialog& open(double target, const QList<parties::OpeningBill>& confirmed = {}) {
        // The dialog is a child of m_screen. Replacing the screen first would delete the dialog
        // through Qt's parent and leave m_dialog to delete it again.
        m_dialog.reset(); // before the screen it belongs to
        m_screen = std::make_unique<QWidget>();
        showScreen(*m_screen);
        // money::Format carries the currency symbol and the number of decimal places. The tests
        // see the places in every amount and in the limit on typed decimals.
        m_dialog = std::make_unique<OpeningAllocationDialog>(m_screen.get(), target, confirmed,
                                                             money::Format{"₹", 2});
        // open() shows the dialog and returns at once, so the test keeps driving it while it is
        // up.
        m_dialog->open();
        m_in = ScreenDriver(m_dialog.get());
        return *m_dialog;
    }

    // Types both fields and clicks the round add button. Whether a bill is added depends on the
    // dialog's checks.
    void add(const QString& billNo, const QString& amount) {
        m_in.type("allocationBillNo", billNo);
        m_in.type("allocationAmount", amount);
        m_in.click("allocationAddButton");
    }

    // Returns empty text when the field has no error label or the label is hidden, so a cleared
    // error reads the same as none.
    QString errorOf(const QString& field) const {
        auto* label = m_in.named<QLabel>(field + "Error");
        return label && label->isVisible() ? label->text() : QString();
    }

    // The list's rows as "bill line / date line".
    QStringList rowTexts() const {
        QStringList out;
        // Rows are read in the order findChildren returns them.
        for (QWidget* row : m_dialog->findChildren<QWidget*>("allocationRow"))
            out << ScreenDriver(row).textOf("allocationRowBill") + " / " +
                       ScreenDriver(row).textOf("allocationRowDate");
        return out;
    }

    // A click on the first row's bin, once the list drawn last is on the screen, answered yes.
    void deleteFirstRow(OpeningAllocationDialog& d) {
        QToolButton* bin = d.findChild<QToolButton*>("allocationDelete");
        ASSERT_NE(bin, nullptr);
        // The removal question is answered yes before the click asks it.
        ASSERT_TRUE(QTest::qWaitFor([bin] { return bin->isVisible(); }));
        m_answers.confirmNext(true);
        ScreenDriver::click(bin);
    }

    // The entry block takes bills: shown and not greyed out.
    bool entryShown() const {
        // A greyed-out block fails this, even while shown.
        return m_in.isShown("allocationEntry") && m_in.named("allocationEntry")->isEnabled();
    }
    bool confirmEnabled() const { return m_in.named<QPushButton>("allocationConfirm")->isEnabled(); }

    // The remainder's text, whether it reads as settled, and the colour it is drawn in.
    struct Remainder {
        QString text;
        bool settled;
        QColor colour;
    };
    Remainder remainder() const {
        auto* label = m_in.named<QLabel>("allocationRemaining");
        // Polishing applies the style that the "settled" property selects before the palette
        // colour is read.
        label->ensurePolished();
        return {label->text(), label->property("settled").toBool(),
                label->palette().color(QPalette::WindowText)};
    }

    std::unique_ptr<QWidget> m_screen;
    std::unique_ptr<OpeningAllocationDialog> m_dialog;
    ScreenDriver m_in{nullptr};
};

TEST_F(AllocationDialogTest, TheRemainderFollowsTheBillsAndSettlesAtZero) {
    OpeningAllocationDialog& d = open(1000.0);
    EXPECT_EQ(m_in.textOf("dialogTitle"), "Distribute Opening Bal (₹1000.00)");
    EXPECT_EQ(m_in.textOf("allocationAllocated"), "Allocated: ₹0.00");
    EXPECT_EQ(m_in.textOf("allocationRemaining"), "Remaining: ₹1000.00");
    EXPECT_EQ(m_in.textOf("allocationEmpty"), "No allocations added yet.");
    EXPECT_FALSE(confirmEnabled()); // nothing mapped: all of the target remains
    EXPECT_EQ(m_in.textOf("allocationBillDate"), "Bill Date: 2026-12-15");

    struct Step {
        const char* billNo;
        const char* amount;
        const char* allocated;
        const char* remaining;
        bool settled;
    };
    // 600 leaves 400. Another 399 leaves 1.00, still unsettled, so the entry stays and Confirm
    // stays off.
    const Step steps[] = {
        {"INV-1", "600", "Allocated: ₹600.00", "Remaining: ₹400.00", false},
        {"INV-2", "399", "Allocated: ₹999.00", "Remaining: ₹1.00", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.amount);
        add(s.billNo, s.amount);
        EXPECT_EQ(m_in.textOf("allocationAllocated"), s.allocated);
        const Remainder r = remainder();
        EXPECT_EQ(r.text, s.remaining);
        EXPECT_EQ(r.settled, s.settled);
        EXPECT_EQ(r.colour, theme::kNoticeError);
        EXPECT_TRUE(entryShown());
        EXPECT_FALSE(confirmEnabled());
        EXPECT_EQ(m_in.textOf("allocationBillNo"), ""); // both fields empty for the next bill
        EXPECT_EQ(m_in.textOf("allocationAmount"), "");
    }
    // Deleting the second bill (index 1, the 399) puts the remainder back to 400. The next bill
    // fills it exactly: 600 + 400 = 1000.
    m_answers.confirmNext(true);
    d.findChildren<QToolButton*>("allocationDelete").at(1)->click();
    add("INV-2", "400");
    const Remainder settled = remainder();
    EXPECT_EQ(settled.text, "Remaining: ₹0.00");
    EXPECT_TRUE(settled.settled);
    // At zero the remainder turns ledger green, the entry block stops taking bills and Confirm is
    // enabled.
    EXPECT_EQ(settled.colour, theme::kLedgerGreen);
    EXPECT_FALSE(entryShown());
    EXPECT_TRUE(confirmEnabled());
    EXPECT_EQ(rowTexts(),
              QStringList({"INV-1 ➔ ₹600.00 / Date: 2026-12-15", "INV-2 ➔ ₹400.00 / Date: 2026-12-15"}));

    // Confirm emits the bills once, in the order added, then accepts and hides the dialog.
    QSignalSpy confirmed(&d, &OpeningAllocationDialog::confirmed);
    m_in.click("allocationConfirm");
    ASSERT_EQ(confirmed.size(), 1);
    const auto bills = confirmed.first().first().value<QList<parties::OpeningBill>>();
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[1].billNo, "INV-2");
    EXPECT_EQ(bills[1].amount, 400.0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(AllocationDialogTest, AnAmountBeyondWhatRemainsOrBelowTheMinorUnitIsRefused) {
    OpeningAllocationDialog& d = open(1000.0);
    // 1000.01 is one paisa over the 1000 remaining. It is refused with a snack bar over the
    // screen, not a field error.
    add("X-1", "1000.01");
    EXPECT_EQ(snackText(m_screen.get()), "Amount exceeds remaining target!");
    EXPECT_EQ(snackColour(m_screen.get()), theme::kOnSurface);
    EXPECT_TRUE(d.allocation().bills().isEmpty());
    EXPECT_EQ(m_in.textOf("allocationBillNo"), "X-1"); // both fields keep their text
    EXPECT_EQ(m_in.textOf("allocationAmount"), "1000.01");

    // Each bill becomes an open bill in the books: half a paisa is refused, not rounded away.
    m_in.type("allocationAmount", "1000.004");
    m_in.click("allocationAddButton");
    // This is a field error, and the bill list stays empty.
    EXPECT_EQ(errorOf("allocationAmount"), "Enter at most 2 decimal places.");
    EXPECT_TRUE(d.allocation().bills().isEmpty());
    EXPECT_FALSE(confirmEnabled());

    // Exactly the target, so it settles at once.
    m_in.type("allocationAmount", "1000.00");
    m_in.click("allocationAddButton");
    ASSERT_EQ(d.allocation().bills().size(), 1);
    const Remainder r = remainder();
    EXPECT_EQ(r.text, "Remaining: ₹0.00");
    EXPECT_TRUE(r.settled);
    EXPECT_FALSE(entryShown());
    EXPECT_TRUE(confirmEnabled());
    EXPECT_EQ(rowTexts(), QStringList({"X-1 ➔ ₹1000.00 / Date: 2026-12-15"}));
}

TEST_F(AllocationDialogTest, AThreePlaceCompanyTypesAndSeesThreePlaces) {
    m_dialog.reset();
    m_screen = std::make_unique<QWidget>();
    showScreen(*m_screen);
    // Same as open(), but with three decimal places.
    m_dialog = std::make_unique<OpeningAllocationDialog>(m_screen.get(), 10.5, QList<parties::OpeningBill>{},
                                                         money::Format{"₹", 3});
    m_dialog->open();
    m_in = ScreenDriver(m_dialog.get());
    EXPECT_EQ(m_in.textOf("dialogTitle"), "Distribute Opening Bal (₹10.500)");
    // Four places are refused. Then 10.125 fits and leaves 10.5 − 10.125 = 0.375.
    add("B-1", "0.0005");
    EXPECT_EQ(errorOf("allocationAmount"), "Enter at most 3 decimal places.");
    add("B-1", "10.125");
    EXPECT_EQ(m_in.textOf("allocationRemaining"), "Remaining: ₹0.375");
    EXPECT_EQ(rowTexts(), QStringList({"B-1 ➔ ₹10.125 / Date: 2026-12-15"}));
}

TEST_F(AllocationDialogTest, EachFieldShowsItsOwnMessageAndNothingIsAdded) {
    // A blank or spaces-only bill number is "Required". Zero, negative, unparseable, nan, inf and
    // empty amounts are "Invalid", and 1e13 has its own message. A case can set both errors at
    // once.
    struct Case {
        const char* billNo;
        const char* amount;
        const char* billError;
        const char* amountError;
    };
    const Case cases[] = {
        {"   ", "100", "Required", ""},
        {"B-1", "0", "", "Invalid"},
        {"B-1", "-5", "", "Invalid"},
        {"B-1", "ten", "", "Invalid"},
        {"B-1", "nan", "", "Invalid"},
        {"B-1", "inf", "", "Invalid"},
        {"B-1", "", "", "Invalid"},
        {"", "", "Required", "Invalid"},
        {"B-1", "1e13", "", "Amount is too large."},
    };
    OpeningAllocationDialog& d = open(1000.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.billNo) + " / " + c.amount);
        add(c.billNo, c.amount);
        EXPECT_EQ(errorOf("allocationBillNo"), c.billError);
        EXPECT_EQ(errorOf("allocationAmount"), c.amountError);
        EXPECT_TRUE(d.allocation().bills().isEmpty());
        // Field checks never raise the snack bar.
        EXPECT_EQ(snackText(m_screen.get()), "");
    }
    // After the failed cases, a valid bill is added and the amount error clears.
    add("B-1", "250");
    EXPECT_EQ(errorOf("allocationAmount"), "");
    EXPECT_EQ(d.allocation().bills().size(), 1);
}

TEST_F(AllocationDialogTest, BillsAreKeptInCapitalsAndMayRepeatANumber) {
    OpeningAllocationDialog& d = open(500.0);
    for (int i = 0; i < 2; ++i) {
        // Typed key by key in lower case, and stored as B-7. Both passes use the same number, and
        // the list keeps both.
        QTest::keyClicks(m_in.named("allocationBillNo"), "b-7");
        m_in.type("allocationAmount", "100");
        // Enter in the bill number moves on to the amount; Enter there, the last field, adds the
        // bill, as the round button does.
        m_in.press(Qt::Key_Return);
        ASSERT_EQ(m_in.focused(), m_in.named<QLineEdit>("allocationAmount"));
        m_in.press(Qt::Key_Return);
    }
    EXPECT_EQ(rowTexts(),
              QStringList({"B-7 ➔ ₹100.00 / Date: 2026-12-15", "B-7 ➔ ₹100.00 / Date: 2026-12-15"}));
    EXPECT_EQ(d.allocation().bills().first().billNo, "B-7");
    // After adding, the bill number is ready for the next.
    EXPECT_EQ(m_in.focused(), m_in.named("allocationBillNo"));
}

TEST_F(AllocationDialogTest, DeletingABillRaisesTheRemainderAndBringsTheEntryBack) {
    // Opened with 600 + 400 already confirmed, which settles the 1000 target, so the entry starts
    // greyed out and Confirm starts on.
    OpeningAllocationDialog& d = open(1000.0, {{"A-1", "2026-01-05", 600.0}, {"A-2", "2026-02-05", 400.0}});
    EXPECT_FALSE(entryShown());
    EXPECT_TRUE(confirmEnabled());
    EXPECT_EQ(rowTexts(),
              QStringList({"A-1 ➔ ₹600.00 / Date: 2026-01-05", "A-2 ➔ ₹400.00 / Date: 2026-02-05"}));
    // Removing A-1 puts 600 back on the remainder and brings the entry back.
    deleteFirstRow(d);
    EXPECT_EQ(rowTexts(), QStringList({"A-2 ➔ ₹400.00 / Date: 2026-02-05"}));
    EXPECT_EQ(remainder().text, "Remaining: ₹600.00");
    EXPECT_TRUE(entryShown());
    EXPECT_FALSE(confirmEnabled());
    deleteFirstRow(d);
    EXPECT_TRUE(rowTexts().isEmpty());
    // The empty-list text may appear only after the list is redrawn, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_in.isShown("allocationEmpty"); }));
}

TEST_F(AllocationDialogTest, TheCalendarRunsFrom2020To2030AndOpensOnTodayWithinIt) {
    // The picker is always limited to 2020-01-01 through 2030-01-01 and opens on today clamped
    // into that range. So 2031-05-01 opens on 2030-01-01, and 2019-03-01 opens on 2020-01-01.
    struct Case {
        const char* label;
        QDateTime now;
        QDate initial;
    };
    const Case cases[] = {
        {"today within the range", QDateTime(QDate(2026, 12, 15), QTime(10, 30)), QDate(2026, 12, 15)},
        {"today after it", QDateTime(QDate(2031, 5, 1), QTime(9, 0)), QDate(2030, 1, 1)},
        {"today before it", QDateTime(QDate(2019, 3, 1), QTime(9, 0)), QDate(2020, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set before open(), so the dialog's starting bill date is this day.
        setNow(c.now);
        OpeningAllocationDialog& d = open(1000.0);
        // The bill date starts as the day the dialog opened, wherever that lies.
        EXPECT_EQ(d.billDate(), c.now.date());
        // The next picker returns 2025-02-02; the one after returns nothing, as if closed.
        m_answers.pickNext(QDate(2025, 2, 2));
        m_in.click("allocationChangeDate");
        EXPECT_EQ(m_in.textOf("allocationBillDate"), "Bill Date: 2025-02-02");
        // Closed without a pick: the day chosen before stays; the calendar opened on today again.
        m_answers.pickNext(std::nullopt);
        m_in.click("allocationChangeDate");
        EXPECT_EQ(d.billDate(), QDate(2025, 2, 2));
        ASSERT_EQ(m_answers.datePicksAsked().size(), 2);
        for (const DatePickRequest& asked : m_answers.datePicksAsked()) {
            EXPECT_EQ(asked.first, QDate(2020, 1, 1));
            EXPECT_EQ(asked.last, QDate(2030, 1, 1));
            EXPECT_EQ(asked.initial, c.initial);
        }
        // A bill added afterwards carries the picked date.
        add("D-1", "10");
        EXPECT_EQ(d.allocation().bills().first().billDate, "2025-02-02");
        // Both scripted picks were used.
        EXPECT_EQ(m_answers.unanswered(), 0);
        // Resets the picker's test hook before the next case.
        DatePickerDialog::testHook().reset();
    }
}

TEST_F(AllocationDialogTest, ItIsWindowModalAndOnlyItsButtonsCloseIt) {
    OpeningAllocationDialog& d = open(1000.0);
    // Modal to its parent window only, and open() does not block.
    EXPECT_EQ(d.windowModality(), Qt::WindowModal);
    EXPECT_EQ(d.parentWidget(), m_screen.get());
    EXPECT_TRUE(d.isVisible()); // open() returned at once
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(m_in.focused(), m_in.named("allocationBillNo")); // the first field has the focus
    m_in.press(Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    QSignalSpy confirmed(&d, &OpeningAllocationDialog::confirmed);
    add("Z-1", "100");
    // Cancel rejects and emits nothing, so Z-1, added just before, is not handed back.
    m_in.click("allocationCancel");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(confirmed.isEmpty()); // the working list is dropped
}

TEST_F(AllocationDialogTest, TheScreenKeepsTheConfirmedBillsWhenAReopenedDialogIsCancelled) {
    PartiesScreen screen;
    showScreen(screen);
    ScreenDriver driver(&screen);
    // A name and an opening of 1000 let the screen open the allocation dialog.
    driver.type("partyName", "MEENA");
    driver.type("partyOpening", "1000");
    auto openDialog = [&screen, &driver] {
        driver.click("partyMapBillsButton");
        // The dialog is found as the screen's child. After it closes, the test waits until it is
        // gone from the children.
        return screen.findChild<OpeningAllocationDialog*>();
    };
    OpeningAllocationDialog* first = openDialog();
    ASSERT_NE(first, nullptr);
    ScreenDriver in(first);
    in.type("allocationBillNo", "K-1");
    in.type("allocationAmount", "1000");
    in.click("allocationAddButton");
    in.click("allocationConfirm");
    ASSERT_TRUE(
        QTest::qWaitFor([&screen] { return screen.findChild<OpeningAllocationDialog*>() == nullptr; }));
    // The confirmed K-1 is held by the screen.
    ASSERT_EQ(screen.allocatedOpeningBills().size(), 1);

    OpeningAllocationDialog* again = openDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->allocation().bills().size(), 1); // it starts from the bills confirmed before
    deleteFirstRow(*again);
    EXPECT_TRUE(again->allocation().bills().isEmpty());
    ScreenDriver(again).click("allocationCancel");
    ASSERT_TRUE(
        QTest::qWaitFor([&screen] { return screen.findChild<OpeningAllocationDialog*>() == nullptr; }));
    // Cancelling the reopened dialog drops its deletion, so the screen keeps K-1 and its summary
    // text.
    ASSERT_EQ(screen.allocatedOpeningBills().size(), 1);
    EXPECT_EQ(screen.allocatedOpeningBills().first().billNo, "K-1");
    EXPECT_EQ(driver.textOf("partyAllocationText"), "1 historical invoices successfully breakdown mapped.");
}

TEST_F(AllocationDialogTest, TheListStaysPutWhenTheLastBillFillsTheBalance) {
    OpeningAllocationDialog& d = open(1000.0, {{"A-1", "2026-01-05", 600.0}});
    // Positions are taken in dialog coordinates before the last bill settles the balance.
    QWidget* plus = m_in.named("allocationAddButton");
    QWidget* list = m_in.named("allocationList");
    ASSERT_TRUE(QTest::qWaitFor([&d] { return d.findChild<QWidget*>("allocationRow") != nullptr; }));
    const QPoint onPlus = plus->mapTo(&d, plus->rect().center());
    // A point 12 pixels into the top of the list, centred across it.
    const QPoint onList = list->mapTo(&d, QPoint(list->width() / 2, 12));
    QWidget* underPlus = d.childAt(onPlus);
    add("A-2", "400");
    EXPECT_FALSE(entryShown()); // settled: the entry block is greyed out
    // Events are processed so the settled layout is in place before comparing.
    QCoreApplication::processEvents();
    testing_support::ui::saveScreenshot(&d, "opening_allocation_settled");
    // The same widget sits under the old plus point and the list has not moved. Settling greys the
    // entry out in place rather than collapsing it.
    EXPECT_EQ(d.childAt(onPlus), underPlus);
    EXPECT_EQ(list->mapTo(&d, QPoint(list->width() / 2, 12)), onList);
    EXPECT_EQ(d.allocation().bills().size(), 2);
}

TEST_F(AllocationDialogTest, ADoubleClickOnPlusNeverRemovesABill) {
    OpeningAllocationDialog& d = open(1000.0, {{"A-1", "2026-01-05", 600.0}});
    m_in.type("allocationBillNo", "A-2");
    m_in.type("allocationAmount", "400");
    QWidget* plus = m_in.named("allocationAddButton");
    const QPoint at = plus->mapTo(&d, plus->rect().center());
    // This first click adds A-2 and settles the 1000.
    QTest::mouseClick(plus, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Whatever sits under the plus point after settling is double-clicked and then clicked again.
    // Neither may remove a bill or ask to.
    QWidget* second = d.childAt(at);
    ASSERT_NE(second, nullptr);
    QTest::mouseDClick(second, Qt::LeftButton, {}, second->mapFrom(&d, at));
    QTest::mouseClick(second, Qt::LeftButton, {}, second->mapFrom(&d, at));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.allocation().bills().size(), 2);
    EXPECT_TRUE(m_answers.confirmsAsked().isEmpty());
}

TEST_F(AllocationDialogTest, RemovingABillAsksAndANoKeepsIt) {
    OpeningAllocationDialog& d = open(1000.0, {{"A-1", "2026-01-05", 600.0}});
    QToolButton* bin = d.findChild<QToolButton*>("allocationDelete");
    ASSERT_NE(bin, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([bin] { return bin->isVisible(); }));
    // This time the question is answered no.
    m_answers.confirmNext(false);
    ScreenDriver::click(bin);
    EXPECT_EQ(d.allocation().bills().size(), 1);
    ASSERT_EQ(m_answers.confirmsAsked().size(), 1);
    // The question names the bill and is marked destructive.
    EXPECT_TRUE(m_answers.confirmsAsked().first().text.contains("A-1"));
    EXPECT_TRUE(m_answers.confirmsAsked().first().destructive);
}

} // namespace
