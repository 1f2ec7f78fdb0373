// A receipt from the keyboard alone: the page opens at its party, the picker filters as typed and
// takes the one row it lists on Enter, Enter on a row's full button allocates it, Tab leaves the grid (an
// open editor too, keeping what it holds), Ctrl+S posts and the next receipt starts at its party again.
#include "presentation/settlement/settlement_screen_fixture.h"

using namespace testing_support;

namespace {

const QString kReceiptSaved = QStringLiteral("Receipt voucher and allocations saved cleanly!");

TEST_F(SettlementScreenTest, AReceiptFromTheKeyboardAlone) {
    creditSaleBill(db(), m_customer, 500.0);
    addCustomer("KUMAR AGENCIES");
    SettlementScreen& screen = receipts();
    m_driver.activate();
    // The page's first field, as the navigator focuses it.
    screen.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(m_driver.focused(), m_driver.named("settlementPartyButton"));

    m_driver.press(Qt::Key_Return);
    PartyPickerDialog* d = picker();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    ui::ScreenDriver in(d);
    ASSERT_EQ(in.focused(), in.named("settlementPartySearch"));
    QTest::keyClicks(in.focused(), "meena");
    EXPECT_EQ(d->shownCount(), 1);
    // With one party listed, Enter in the search takes it, as every picker does.
    in.press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return picker() == nullptr; }));
    EXPECT_EQ(m_driver.textOf("settlementPartyName"), "MEENA STORES");
    m_driver.activate();

    m_driver.named("settlementFetchBills")->setFocus(Qt::TabFocusReason);
    m_driver.press(Qt::Key_Return);
    ASSERT_EQ(grid()->rowCount(), 1);
    m_driver.type("settlementAmount", "500.00");
    gridView()->setFocus(Qt::TabFocusReason);
    gridView()->setCurrentIndex(cell(0, AllocationGridModel::FullColumn));
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(allocationOf(0), "500.00");
    // Tab leaves the grid rather than walking its cells.
    m_driver.press(Qt::Key_Tab);
    EXPECT_NE(m_driver.focused(), gridView());
    EXPECT_FALSE(gridView()->isAncestorOf(m_driver.focused()));

    ASSERT_TRUE(saveEnabled());
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(snackText(&screen), kReceiptSaved);
    EXPECT_EQ(knockOffs().size(), 1);
    // The next receipt starts where this one did, never at the way out.
    EXPECT_EQ(m_driver.focused(), m_driver.named("settlementPartyButton"));
}

TEST_F(SettlementScreenTest, TabLeavesAnOpenEditorOfTheGridKeepingWhatItHolds) {
    fetchOneBillOnReceipts("300.00");
    m_driver.activate();
    typeAllocation(0, "120");
    QWidget* editor = m_driver.focused();
    ASSERT_TRUE(gridView()->isAncestorOf(editor));
    m_driver.press(Qt::Key_Tab);
    EXPECT_NE(m_driver.focused(), gridView());
    EXPECT_FALSE(gridView()->isAncestorOf(m_driver.focused()));
    EXPECT_EQ(allocationOf(0), "120");
}

} // namespace
