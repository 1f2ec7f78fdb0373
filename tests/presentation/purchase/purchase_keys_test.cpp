// The purchase entry from the keyboard alone: a scan, Enter and Down in the search, the cart lines'
// keys (Delete refused once posted), Tab leaving the cart, the page's shortcuts and Escape, and
// where the focus goes after a refusal and after SAVE. No mouse event anywhere.
#include "presentation/purchase/purchase_screen_fixture.h"

#include <QLineEdit>

using namespace testing_support;

namespace {

class PurchaseKeysTest : public PurchaseScreenTest {
protected:
    void SetUp() override {
        PurchaseScreenTest::SetUp();
        company();
        m_soap = storeProduct("SOAP", 20.0, 5.0, 18.0, QStringLiteral("PCS"), QStringLiteral("4000001"));
        m_soda = storeProduct("SODA", 8.0, 12.0, 5.0, QStringLiteral("PCS"), QStringLiteral("4000002"));
        openScreen();
        m_driver.activate();
        m_screen->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(m_driver.focused(), search());
    }
    QLineEdit* search() const { return m_driver.named<QLineEdit>("purchaseCatalogSearch"); }
    QListView* cartList() const { return m_driver.named<QListView>("purchaseCartList"); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        m_driver.press(key, modifiers);
        QTest::qWait(0);
    }
    void scan(const QString& code) const {
        QTest::keyClicks(m_driver.focused(), code);
        press(Qt::Key_Return);
    }
    QString soap(const QString& rest) const { return QString::number(m_soap) + "|" + rest; }
    QString soda(const QString& rest) const { return QString::number(m_soda) + "|" + rest; }

    qint64 m_soap = 0;
    qint64 m_soda = 0;
};

TEST_F(PurchaseKeysTest, AScanAddsOneUnitAtItsCostAndTheNextScanOneMore) {
    scan("4000001");
    scan("4000001");
    EXPECT_EQ(cartLines(), QStringList{soap("2|20|18")});
    EXPECT_EQ(PurchaseQuantityDialog::testHook().asked().size(), 0);
    EXPECT_EQ(m_driver.focused(), search());
    EXPECT_TRUE(search()->text().isEmpty());
    // The item code is a code too, though the search does not look at it.
    scan("sku-" + QString::number(m_soda));
    EXPECT_EQ(cartLines(), QStringList({soap("2|20|18"), soda("1|8|5")}));
}

TEST_F(PurchaseKeysTest, EnterOnANameAndDownThenEnterOpenTheDialogOfTheClick) {
    PurchaseQuantityDialog::testHook().answerNext(RestockAnswer{"6", "19.5"});
    scan("soda");
    ASSERT_EQ(PurchaseQuantityDialog::testHook().asked().size(), 1);
    EXPECT_EQ(PurchaseQuantityDialog::testHook().asked().at(0).title, "Inward Restock Batch: SODA");
    EXPECT_EQ(cartLines(), QStringList{soda("6|19.5|5")});
    EXPECT_EQ(m_driver.focused(), search());
    EXPECT_TRUE(search()->text().isEmpty());

    // "SO" lists both: Enter goes into the list, Down moves on, Enter opens the row's dialog.
    QTest::keyClicks(search(), "SO");
    press(Qt::Key_Return);
    ASSERT_EQ(m_driver.focused(), catalogue());
    press(Qt::Key_Down);
    PurchaseQuantityDialog::testHook().answerNext(RestockAnswer{"2", ""});
    press(Qt::Key_Return);
    ASSERT_EQ(PurchaseQuantityDialog::testHook().asked().size(), 2);
    EXPECT_EQ(PurchaseQuantityDialog::testHook().asked().at(1).title, "Inward Restock Batch: SODA");
    EXPECT_EQ(cartLines(), QStringList{soda("2|8|5")});
}

TEST_F(PurchaseKeysTest, CartKeysOpenAndRemoveALineTabLeavesTheCartAndDeleteWaitsForNew) {
    scan("4000001");
    scan("4000002");
    cartList()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    ASSERT_EQ(cartList()->currentIndex().row(), 1);
    // The line's dialog starts at the line's own quantity and cost.
    PurchaseQuantityDialog::testHook().answerNext(RestockAnswer{"4", "7.5"});
    press(Qt::Key_F2);
    ASSERT_EQ(PurchaseQuantityDialog::testHook().asked().size(), 1);
    EXPECT_EQ(PurchaseQuantityDialog::testHook().asked().at(0).quantityText, "1");
    EXPECT_EQ(PurchaseQuantityDialog::testHook().asked().at(0).costText, "8.0");
    EXPECT_EQ(cartLines(), QStringList({soap("1|20|18"), soda("4|7.5|5")}));
    press(Qt::Key_Delete);
    EXPECT_EQ(cartLines(), QStringList{soap("1|20|18")});

    press(Qt::Key_Tab);
    EXPECT_EQ(m_driver.focused(), m_driver.named("purchaseModeCASH"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m_driver.focused(), cartList());

    // A refused SAVE puts the focus where the correction goes: the supplier bill number.
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(toastText(), "Please input a valid Supplier Invoice No.");
    ASSERT_EQ(m_driver.focused(), m_driver.named("purchaseBillNo"));
    QTest::keyClicks(m_driver.focused(), "SB-77");
    // Enter in the field moves on, to the bill date.
    press(Qt::Key_Return);
    EXPECT_EQ(m_driver.focused(), m_driver.named("purchaseBillDate"));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(m_screen->isSaved());
    EXPECT_EQ(rows("SELECT bill_no FROM inventory_vouchers"), QStringList{"SB-77"});
    // After SAVE the focus waits in the search, never on a control that leaves the page.
    EXPECT_EQ(m_driver.focused(), search());

    cartList()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Delete);
    EXPECT_EQ(cartLines(), QStringList{soap("1|20|18")});
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(m_printer.jobs().size(), 1);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cartLines(), QStringList());
    EXPECT_EQ(m_driver.focused(), search());
}

TEST_F(PurchaseKeysTest, EscapeGoesBackOnlyWithNoUnpostedLines) {
    scan("4000001");
    press(Qt::Key_Escape);
    EXPECT_EQ(m_navigator->depth(), 2);
    cartList()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Delete);
    ASSERT_EQ(cartLines(), QStringList());
    EXPECT_EQ(m_driver.focused(), search());
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_navigator->depth() == 1; }));
}

} // namespace
