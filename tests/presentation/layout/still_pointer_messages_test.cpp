// The transient messages of billing, purchases and payments stand where nothing is read: the stock
// refusal leaves the totals and the buttons in view, the purchase notices leave the bill's buttons
// and figures uncovered, and saving a payment (which clears its grid) moves nothing; at a small
// laptop's, a common laptop's and a desktop's window.
#include "presentation/billing/billing_fixture.h"
#include "presentation/purchase/purchase_screen_fixture.h"
#include "presentation/settlement/settlement_screen_fixture.h"
#include "presentation/widgets/navigator.h"
#include "support/ui/control_places.h"
#include "support/ui/screenshots.h"

using namespace testing_support;

namespace {

// The three window sizes each test here runs at.
const QList<QSize> kSizes = {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)};

// Gives, for example, 1366x768. It reads only the parameter, so it is also called with index 0 to
// name screenshots.
std::string sizeName(const testing::TestParamInfo<QSize>& info) {
    return QStringLiteral("%1x%2")
        .arg(QString::number(info.param.width()), QString::number(info.param.height()))
        .toStdString();
}

class StillPointerBillingTest : public BillingScreenTest, public testing::WithParamInterface<QSize> {
protected:
    void TearDown() override {
        // The navigator owns the screen.
        (void)m_screen.release();
        // The pointer was released just above, so resetting the navigator deletes the screen once,
        // and the base teardown then runs with no screen left.
        m_nav.reset();
        BillingScreenTest::TearDown();
    }
    // The screen is kept in the fixture's m_screen, so the fixture's helpers still reach it while
    // the navigator shows it; m_driver is rebound to this new screen.
    void openInNavigator() {
        m_nav = std::make_unique<Navigator>();
        m_nav->push(new QWidget);
        m_screen = std::make_unique<BillingScreen>();
        m_nav->push(m_screen.get());
        m_nav->resize(GetParam());
        m_nav->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_nav.get()));
        m_driver = ui::ScreenDriver(m_screen.get());
    }
    std::unique_ptr<Navigator> m_nav;
};

// Adding 2 PEN happens before the watch. Adding 9 INK is the watched change, and the non-empty
// snack text confirms a message did appear.
TEST_P(StillPointerBillingTest, TheStockMessageCoversNoFigureAndMovesNothing) {
    openInNavigator();
    add("PEN", "2");
    const QStringList faults = ui::stillPointerFaults(m_nav.get(), [&] { add("INK", "9"); });
    ASSERT_FALSE(snackText().isEmpty());
    EXPECT_EQ(faults.join('\n').toStdString(), "");
    ui::saveScreenshot(m_nav.get(),
                       QString::fromStdString("still_billing_stock_" + sizeName({GetParam(), 0})));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StillPointerBillingTest, testing::ValuesIn(kSizes), sizeName);

// The fixture itself builds the navigator and its screen in openScreen.
class StillPointerPurchaseTest : public PurchaseScreenTest, public testing::WithParamInterface<QSize> {};

TEST_P(StillPointerPurchaseTest, TheSavedNoticeCoversNoButtonAndNothingMovesOrIsTaken) {
    company();
    storeProduct("BOLT", 50.0, 10);
    const qint64 ravi = supplier("RAVI");
    openScreen();
    // Resized before the cart is filled, so the bill is laid out at the case's size when the save
    // is watched.
    m_navigator->resize(GetParam());
    addToCart("BOLT", "2", "50");
    pickSupplier(ravi);
    typeBillNo("SB-77");
    // The save click is the only action under the watch; the toast check after it confirms the
    // notice came up.
    const QStringList faults = ui::stillPointerFaults(
        m_navigator.get(), [&] { ui::clickInPlace(m_driver.named<QWidget>("purchaseSaveButton")); });
    ASSERT_FALSE(toastText().isEmpty());
    EXPECT_EQ(faults.join('\n').toStdString(), "");
    ui::saveScreenshot(m_navigator.get(),
                       QString::fromStdString("still_purchase_saved_" + sizeName({GetParam(), 0})));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StillPointerPurchaseTest, testing::ValuesIn(kSizes), sizeName);

class StillPointerSettlementTest : public SettlementScreenTest, public testing::WithParamInterface<QSize> {
protected:
    void TearDown() override {
        // The navigator owns the screen.
        (void)m_screen.release();
        // Reset only after the release above, so the navigator is the one owner that deletes the
        // payment screen.
        m_nav.reset();
        SettlementScreenTest::TearDown();
    }
    std::unique_ptr<Navigator> m_nav;
};

// An 800 credit bill for the fixture's supplier gives the fetch its one row. Paying and allocating
// the full 800 enables save, and saving, which clears the grid, is the one watched action.
TEST_P(StillPointerSettlementTest, SavingAPaymentMovesNothingAndCoversNothing) {
    creditPurchaseBill(db(), m_supplier, 800.0, "SUP-77");
    m_nav = std::make_unique<Navigator>();
    m_nav->push(new QWidget);
    m_screen = std::make_unique<CashPaymentScreen>();
    m_nav->push(m_screen.get());
    m_nav->resize(GetParam());
    m_nav->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_nav.get()));
    m_driver = ui::ScreenDriver(m_screen.get());
    m_driver.choose("settlementPaymentMode", "Cash-in-Hand");
    pickParty("RAVI DISTRIBUTORS");
    m_driver.click("settlementFetchBills");
    ASSERT_EQ(grid()->rowCount(), 1);
    m_driver.type("settlementAmount", "800");
    typeAllocation(0, "800.00");
    ASSERT_TRUE(saveEnabled());
    const QStringList faults = ui::stillPointerFaults(
        m_nav.get(), [&] { ui::clickInPlace(m_driver.named<QWidget>("settlementSave")); });
    ASSERT_FALSE(snackText(m_screen.get()).isEmpty());
    EXPECT_EQ(faults.join('\n').toStdString(), "");
    ui::saveScreenshot(m_nav.get(),
                       QString::fromStdString("still_payment_saved_" + sizeName({GetParam(), 0})));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StillPointerSettlementTest, testing::ValuesIn(kSizes), sizeName);

} // namespace
