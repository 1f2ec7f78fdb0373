// The purchase entry from the keyboard alone: a scan, Enter and Down in the search, the cart lines'
// keys (Delete refused once posted), Tab leaving the cart, the page's shortcuts and Escape, and
// where the focus goes after a refusal and after SAVE. No mouse event anywhere.
#include "presentation/purchase/purchase_screen_fixture.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/confirm_dialog.h"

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

TEST_F(PurchaseKeysTest, NewOnAnUnpostedCartAsksAndKeepsTheCartUntilTheAnswerIsYes) {
    ConfirmDialog::testHook().reset();
    scan("4000001");
    scan("4000002");
    const QStringList two{soap("1|20|18"), soda("1|8|5")};
    // Dismissed (Escape, or Enter on its default button), then answered no: the cart stays.
    press(Qt::Key_N, Qt::ControlModifier);
    ConfirmDialog::testHook().answerNext(false);
    // The button from the keys asks the same.
    m_driver.named("purchaseNewButton")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_EQ(cartLines(), two);
    ASSERT_EQ(ConfirmDialog::testHook().asked().size(), 2);
    EXPECT_EQ(ConfirmDialog::testHook().asked().at(0).text, cart_guard::kQuestion);
    EXPECT_TRUE(ConfirmDialog::testHook().asked().at(0).destructive);
    EXPECT_EQ(m_driver.focused(), search());
    ConfirmDialog::testHook().answerNext(true);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cartLines(), QStringList());
    EXPECT_EQ(toastText(), "New purchase entry enabled..");

    // An empty cart, and a posted bill's, go without a question.
    press(Qt::Key_N, Qt::ControlModifier);
    scan("4000001");
    typeBillNo("SB-1");
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(m_screen->isSaved());
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cartLines(), QStringList());
    EXPECT_EQ(ConfirmDialog::testHook().asked().size(), 3);
    ConfirmDialog::testHook().reset();
}

// Scans in a row: each step a code scanned, or "supplier" (one picked from the card by the keys)
// or "save" (the bill number typed and Ctrl+S).
TEST_F(PurchaseKeysTest, EveryScanLandsOnTheBillOrIsSaidWhy) {
    const qint64 ravi = supplier("RAVI TRADERS");
    const struct {
        const char* name;
        QStringList steps;
        QStringList cart;
        const char* said; // the last notice, or empty
    } cases[] = {
        {"unknown", {"1234567890123"}, {}, "No product has the code 1234567890123."},
        {"unknown then known", {"1234567890123", "4000002"}, {soda("1|8|5")}, ""},
        {"known twice", {"4000001", "4000001"}, {soap("2|20|18")}, ""},
        {"supplier picked then scan", {"supplier", "4000002"}, {soda("1|8|5")}, ""},
        {"posted bill then scan",
         {"4000001", "save", "4000002"},
         {soap("1|20|18")},
         "This bill is saved; press NEW (Ctrl+N) for the next one."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openScreen();
        m_driver.activate();
        m_screen->setFocus(Qt::OtherFocusReason);
        for (const QString& step : c.steps) {
            if (step == "supplier") {
                m_driver.named("purchaseSupplierCard")->setFocus(Qt::TabFocusReason);
                SupplierPickerDialog::testHook().answerNext(
                    {.kind = SupplierPick::Kind::Picked, .code = ravi});
                press(Qt::Key_Space);
                EXPECT_EQ(m_screen->selectedPartyCode(), ravi);
            } else if (step == "save") {
                m_driver.named("purchaseBillNo")->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(m_driver.focused(), "SB-9");
                press(Qt::Key_S, Qt::ControlModifier);
                ASSERT_TRUE(m_screen->isSaved());
            } else {
                scan(step);
                // Whatever became of it, the next scan types over what the search holds.
                EXPECT_EQ(m_driver.focused(), search());
                EXPECT_EQ(search()->selectedText(), search()->text());
            }
        }
        EXPECT_EQ(cartLines(), c.cart);
        if (*c.said) {
            EXPECT_EQ(toastText(), c.said);
        }
    }
}

// A bill opened before midnight and saved after it shows the day it was stored at, on the screen
// and on its print.
TEST_F(PurchaseKeysTest, ABillLeftOpenAcrossMidnightShowsTheDayItWasStoredAt) {
    setNow(QDateTime(QDate(2026, 12, 18), QTime(23, 58)));
    openScreen();
    m_driver.activate();
    m_screen->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(m_driver.textOf("purchaseVoucherDate"), "Voucher Date: 18/12/2026");
    scan("4000001");
    m_driver.named("purchaseBillNo")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(m_driver.focused(), "SB-12");
    setNow(QDateTime(QDate(2026, 12, 19), QTime(0, 1, 5, 250)));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(m_screen->isSaved());
    EXPECT_EQ(rows("SELECT voucher_date, bill_date FROM inventory_vouchers"),
              QStringList{"2026-12-19T00:01:05.250|2026-12-19T00:01:05.250"});
    EXPECT_EQ(m_driver.textOf("purchaseVoucherDate"), "Voucher Date: 19/12/2026");
    EXPECT_EQ(m_driver.textOf("purchaseBillDate"), "Bill Date: 19/12/2026");
}

} // namespace
