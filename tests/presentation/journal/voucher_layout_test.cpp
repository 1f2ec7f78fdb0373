// The expense and journal screens as a person sees them, with history, in create and view mode,
// and the journal's picker and audit slip: nothing cut short or pushed off the window. With
// QUENLO_SCREENSHOT_DIR set, each view is also saved there as a PNG to be looked at.
#include "presentation/expenses/expenses_payment_screen.h"
#include "presentation/journal/journal_voucher_screen.h"

#include "data/stores/journal_store.h"
#include "presentation/journal/voucher_screen_fixture.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"

#include <QDialog>
#include <QListView>

using namespace testing_support;
using testing_support::ui::layoutFaults;
using testing_support::ui::ScreenDriver;

namespace {

class VoucherLayoutTest : public VoucherScreenTest {
protected:
    void SetUp() override {
        VoucherScreenTest::SetUp();
        const qint64 rent = expenseHead("Shop Rent");
        const qint64 power = expenseHead("Electricity and Water Charges for the Main Showroom");
        const qint64 customer = addCustomer("RAVI GENERAL STORES AND AGENCIES");
        DatabaseHelper& helper = DatabaseHelper::instance();
        helper.executeExpensePayment(rent, "December shop rent paid to the landlord in cash", 1001, 12000.0,
                                     QStringLiteral("2026-12-01T10:00:00.000"));
        helper.executeExpensePayment(power, "", 1002, 3410.5, QStringLiteral("2026-12-05T11:00:00.000"));
        JournalStore journal(db());
        journal.post({customer, 1001, 2500.0, "Advance adjusted against the opening balance of the customer",
                      "2026-12-02T09:00:00.000"});
        journal.post({rent, 1002, 180.0, "Bank charges", "2026-12-03T09:00:00.000"});
    }

    // Shows `w` at a desktop's size, checks its layout and saves it when asked.
    void look(QWidget& w, const QString& name) {
        if (!w.isVisible()) {
            // A dialog opens at the size it asks for; a screen fills a desktop's window.
            if (w.isWindow() && qobject_cast<QDialog*>(&w))
                w.adjustSize();
            else
                w.resize(1400, 900);
            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        }
        QTest::qWait(20);
        EXPECT_EQ(layoutFaults(&w), QStringList{}) << name.toStdString();
        testing_support::ui::saveScreenshot(&w, name);
    }

    static void clickRow(QListView* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
};

TEST_F(VoucherLayoutTest, ExpenseScreenInCreateAndViewMode) {
    ExpensesPaymentScreen screen;
    look(screen, "expenses-create");
    ASSERT_EQ(screen.historyModel()->rowCount(), 2);
    clickRow(ScreenDriver(&screen).named<QListView>("expenseHistoryList"), 0);
    ASSERT_FALSE(screen.isCreateMode());
    look(screen, "expenses-view");
}

TEST_F(VoucherLayoutTest, JournalScreenWithItsPickerAndAuditSlip) {
    JournalVoucherScreen screen;
    look(screen, "journal-create");
    ASSERT_EQ(screen.recentModel()->rowCount(), 2);

    AccountPickerDialog picker(&screen, true, screen.allAccounts(), {screen.currencyMark(), 2});
    look(picker, "journal-picker");

    clickRow(ScreenDriver(&screen).named<QListView>("journalRecentList"), 1);
    const QList<AuditSlip>& slips = JournalAuditSlipDialog::testHook().asked();
    ASSERT_EQ(slips.size(), 1);
    JournalAuditSlipDialog slip(&screen, slips.first());
    look(slip, "journal-audit-slip");
}

} // namespace
