// The two screens as an operator sees them, with a fetched grid and a detail slip: nothing cut
// short or pushed out of the window. With QUENLO_SCREENSHOTS set to a folder, each view is also
// saved there as a PNG to look at.
#include "presentation/settlement/settlement_screen_fixture.h"
#include "presentation/settlement/settlement_slip_dialog.h"
#include "support/ui/layout_faults.h"

#include <QDir>

using namespace testing_support;
using testing_support::ui::layoutFaults;

namespace {

void keep(QWidget* widget, const QString& name) {
    const QPixmap shot = widget->grab();
    EXPECT_FALSE(shot.isNull());
    const QString folder = qEnvironmentVariable("QUENLO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }
}

TEST_F(SettlementScreenTest, BothScreensWithAFetchedGridAndASlip) {
    for (int i = 0; i < 6; ++i) {
        setNow(QDateTime(QDate(2026, 11, 20 + i), QTime(9, 0)));
        creditSaleBill(db(), m_customer, 250.0 + 125.5 * i);
        creditPurchaseBill(db(), m_supplier, 800.0 + 40 * i, QStringLiteral("SUP-%1").arg(i + 1),
                           QDateTime(QDate(2026, 11, 10 + i), QTime(0, 0)).toString(Qt::ISODateWithMs));
    }
    setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    struct Case {
        bool payment;
        QString party, name, firstTwo;
    };
    const Case cases[] = {{false, "MEENA STORES", "receipt", "625.50"},
                          {true, "RAVI DISTRIBUTORS", "payment", "1640"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        SettlementScreen& screen = c.payment ? payments() : receipts();
        // One voucher saved first, so the history lists it and its slip has bills.
        pickParty(c.party);
        m_driver.click("settlementFetchBills");
        m_driver.type("settlementAmount", c.firstTwo);
        allocateFull(0);
        allocateFull(1);
        m_driver.click("settlementSave");
        ASSERT_FALSE(screen.isGridActive());

        pickParty(c.party);
        m_driver.click("settlementFetchBills");
        m_driver.click("settlementAddRow");
        m_driver.type("settlementNarration", "Against November bills");
        m_driver.type("settlementAmount", "700");
        allocateFull(0);
        typeAllocation(1, "100");
        EXPECT_EQ(layoutFaults(&screen).join('\n').toStdString(), "");
        keep(&screen, c.name + QStringLiteral("_screen"));

        auto* list = m_driver.named<QListView>("settlementHistoryList");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(0, 0)).center());
        auto* slip = m_screen->findChild<SettlementSlipDialog*>();
        ASSERT_NE(slip, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(slip));
        EXPECT_EQ(layoutFaults(slip).join('\n').toStdString(), "");
        keep(slip, c.name + QStringLiteral("_slip"));
        slip->accept();

        pickParty(c.party);
        PartyPickerDialog* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
        keep(picker, c.name + QStringLiteral("_picker"));
        picker->reject();
    }
}

} // namespace
