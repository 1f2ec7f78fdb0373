// The quotation desk from the keyboard alone: a scan and what else Enter in the search settles on,
// the cart lines' keys, the saved quotations and the customer picker from the keys, Tab leaving the
// lists, Ctrl+S, the success dialog's Escape and Escape on the page. No mouse event anywhere.
#include "data/stores/quotation_store.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/quotations/customer_picker_dialog.h"
#include "presentation/quotations/quotation_line_dialog.h"
#include "presentation/quotations/quotation_screen.h"
#include "presentation/quotations/quotation_success_dialog.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/navigator.h"
#include "support/ui/screen_driver.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

class QuotationKeysTest : public LedgerScreenTest {
protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        m_meena = addCustomer("MEENA STORES");
        m_soap = addProduct("SOAP", 80.0, 120.0, 0.0, 12.0);
        m_oil = addProduct("OIL", 150.0, 250.0, 0.0, 5.0);
        m_navigator.push(new QWidget);
        m_screen = new QuotationScreen;
        m_navigator.push(m_screen);
        showScreen(m_navigator);
        m_in = ScreenDriver(m_screen);
        m_screen->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(m_in.focused(), search());
    }
    QLineEdit* search() const { return m_in.named<QLineEdit>("catalogueSearch"); }
    QTableView* list(const char* name) const { return m_in.named<QTableView>(name); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        m_in.press(key, modifiers);
        QTest::qWait(0);
    }
    void scan(const QString& code) const {
        QTest::keyClicks(m_in.focused(), code);
        press(Qt::Key_Return);
    }
    template <class T> T* shown() const {
        T* found = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (T* d : m_navigator.findChildren<T*>())
                if (d->isVisible())
                    found = d;
            return found != nullptr;
        }));
        return found;
    }
    // Once a dialog has gone, its window active again, as the desktop makes it.
    void backOnThePage() const {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QDialog* d : m_navigator.findChildren<QDialog*>())
                if (d->isVisible())
                    return false;
            return true;
        }));
        m_in.activate();
    }
    QStringList cartText() const {
        QStringList out;
        for (const QuotationCartLine& l : m_screen->cart())
            out << QStringLiteral("%1 x%2 @%3")
                       .arg(l.name, quotations::quantityText(l.quantity), QString::number(l.rate));
        return out;
    }
    // The customer picked from the keys: Space on the tile, the name typed, Enter.
    void pickMeenaFromTheKeys() const {
        m_in.named("customerTile")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QPointer<CustomerPickerDialog> picker = shown<CustomerPickerDialog>();
        ASSERT_TRUE(picker);
        QTest::keyClicks(picker->focusWidget(), "meena");
        QTest::keyClick(picker->focusWidget(), Qt::Key_Return);
        backOnThePage();
    }
    static QString code(const char* prefix, qint64 id) {
        return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
    }

    Navigator m_navigator;
    QuotationScreen* m_screen = nullptr;
    ScreenDriver m_in{nullptr};
    ui::DialogAnswers m_answers;
    qint64 m_meena = 0;
    qint64 m_soap = 0;
    qint64 m_oil = 0;
};

TEST_F(QuotationKeysTest, AScanQuotesOneAtThePriceAndTheNextScanOneMore) {
    scan(code("ITEM-", m_soap));
    scan(code("item-", m_soap));
    EXPECT_EQ(cartText(), QStringList{"SOAP x2 @120"});
    EXPECT_EQ(m_in.focused(), search());
    EXPECT_TRUE(search()->text().isEmpty());
    // A name that one product holds opens the line dialog, its quantity focused; Enter confirms.
    scan("oil");
    QPointer<QuotationLineDialog> line = shown<QuotationLineDialog>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->focusWidget(), line->findChild<QLineEdit*>("lineQuantity"));
    // A refused entry puts the focus on the field at fault.
    QTest::keyClicks(line->focusWidget(), "3");
    QTest::keyClick(line->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(line->focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(line->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(line->focusWidget(), line->findChild<QLineEdit*>("lineQuantity"));
    QTest::keyClick(line->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(line && line->isVisible());
    EXPECT_EQ(line->focusWidget(), line->findChild<QLineEdit*>("lineRate"));
    QTest::keyClicks(line->focusWidget(), "240");
    QTest::keyClick(line->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cartText(), QStringList({"SOAP x2 @120", "OIL x3 @240"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_in.focused() == search() && search()->text().isEmpty(); }));
}

TEST_F(QuotationKeysTest, CartKeysOpenAndRemoveLinesAndTabLeavesTheLists) {
    scan(code("ITEM-", m_soap));
    scan(code("ITEM-", m_oil));
    list("cartList")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QPointer<QuotationLineDialog> line = shown<QuotationLineDialog>();
    ASSERT_TRUE(line);
    // The line's own quantity, typed over.
    EXPECT_EQ(line->findChild<QLineEdit*>("lineQuantity")->text(), "1");
    QTest::keyClicks(line->focusWidget(), "4");
    QTest::keyClick(line->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cartText(), QStringList({"SOAP x1 @120", "OIL x4 @250"}));
    backOnThePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_in.focused() == list("cartList"); }));
    press(Qt::Key_Delete);
    EXPECT_EQ(cartText(), QStringList{"SOAP x1 @120"});
    // Tab leaves the cart for the save button, past the remove marks.
    press(Qt::Key_Tab);
    EXPECT_EQ(m_in.focused(), m_in.named("saveQuoteButton"));
    // From the catalogue past the saved quotations (none yet, so not shown) to the header card.
    m_in.named("catalogueList")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(m_in.focused(), m_in.named("customerTile"));
    // Delete on the last line hands the keys back to the search.
    list("cartList")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Delete);
    EXPECT_EQ(cartText(), QStringList());
    EXPECT_EQ(m_in.focused(), search());
}

TEST_F(QuotationKeysTest, CtrlSSavesTheSuccessDialogClosesOnEscapeAndTheEditLoadsOnEnter) {
    scan(code("ITEM-", m_soap));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ui::shownSnackText(m_screen), "⚠️ Please link a customer account code first.");
    ASSERT_EQ(m_in.focused(), m_in.named("customerTile"));
    // The picker from the keys: the search filters, Enter takes the only account listed.
    press(Qt::Key_Space);
    QPointer<CustomerPickerDialog> picker = shown<CustomerPickerDialog>();
    ASSERT_TRUE(picker);
    QTest::keyClicks(picker->focusWidget(), "meena");
    QTest::keyClick(picker->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(m_screen->partyCode().toLongLong(), m_meena);
    backOnThePage();

    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(rows("SELECT voucher_number FROM document_vouchers"), QStringList{"QUO/26-27/0001"});
    QPointer<QuotationSuccessDialog> success = shown<QuotationSuccessDialog>();
    ASSERT_TRUE(success);
    QTest::keyClick(success, Qt::Key_Escape);
    backOnThePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_in.focused() == search(); }));

    list("savedQuotationsList")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(m_screen->editingId().has_value());
    ASSERT_EQ(m_screen->cart().size(), 1);
    EXPECT_EQ(m_screen->cart().at(0).name, "SOAP");
    // A loaded quotation is a workspace: Escape stays until it is cancelled.
    press(Qt::Key_Escape);
    EXPECT_EQ(m_navigator.depth(), 2);
    m_in.named("cancelEditChip")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_FALSE(m_screen->editingId().has_value());
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_navigator.depth() == 1; }));
}

TEST_F(QuotationKeysTest, CtrlNAndASavedQuotationOverUnsavedLinesAskAndKeepTheCartUntilYes) {
    ConfirmDialog::testHook().reset();
    QuotationDraft saved;
    saved.partyCode = m_meena;
    saved.quoteDate = QDate(2026, 11, 2);
    saved.validUntil = QDate(2026, 12, 2);
    saved.taxRegime = "INDIAN_GST";
    saved.lines = {{m_oil, "OIL", qint64(2), 250.0, 5.0, "PCS"}};
    QuotationStore(db()).save(saved);
    // The desk opened again, listing it.
    m_screen = new QuotationScreen;
    m_navigator.push(m_screen);
    m_in = ScreenDriver(m_screen);
    m_in.activate();
    m_screen->setFocus(Qt::OtherFocusReason);
    scan(code("ITEM-", m_soap));
    scan(code("ITEM-", m_soap));
    const QStringList two{"SOAP x2 @120"};
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cartText(), two);
    // Enter on a saved quotation would load it over the cart: asked too, and answered no.
    ConfirmDialog::testHook().answerNext(false);
    list("savedQuotationsList")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_EQ(cartText(), two);
    EXPECT_FALSE(m_screen->editingId().has_value());
    ASSERT_EQ(ConfirmDialog::testHook().asked().size(), 2);
    EXPECT_EQ(ConfirmDialog::testHook().asked().at(0).text, cart_guard::kQuestion);
    EXPECT_TRUE(ConfirmDialog::testHook().asked().at(0).destructive);

    ConfirmDialog::testHook().answerNext(true);
    press(Qt::Key_Return);
    ASSERT_TRUE(m_screen->editingId().has_value());
    EXPECT_EQ(cartText(), QStringList{"OIL x2.0 @250"});
    // The loaded quotation unchanged loses nothing: Ctrl+N asks nothing.
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(m_screen->editingId().has_value());
    EXPECT_EQ(cartText(), QStringList());
    EXPECT_EQ(m_in.focused(), search());
    EXPECT_EQ(ConfirmDialog::testHook().asked().size(), 3);

    // A loaded quotation with its lines taken out has changed too: Ctrl+N asks, and no keeps it.
    list("savedQuotationsList")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(m_screen->editingId().has_value());
    list("cartList")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Delete);
    ASSERT_EQ(cartText(), QStringList());
    ConfirmDialog::testHook().answerNext(false);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ConfirmDialog::testHook().asked().size(), 4);
    EXPECT_TRUE(m_screen->editingId().has_value());
    ConfirmDialog::testHook().reset();
}

TEST_F(QuotationKeysTest, EveryScanLandsAfterARefusalAndAfterTheCustomerIsPicked) {
    scan("1234567890123");
    EXPECT_EQ(ui::shownSnackText(m_screen), "No product has the code 1234567890123.");
    EXPECT_EQ(m_in.focused(), search());
    EXPECT_EQ(search()->selectedText(), "1234567890123");
    scan(code("ITEM-", m_soap));
    EXPECT_EQ(cartText(), QStringList{"SOAP x1 @120"});

    pickMeenaFromTheKeys();
    EXPECT_EQ(m_screen->partyCode().toLongLong(), m_meena);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_in.focused() == search(); }));
    scan(code("ITEM-", m_oil));
    EXPECT_EQ(cartText(), QStringList({"SOAP x1 @120", "OIL x1 @250"}));
}

// A quotation begun before midnight and saved after it is stored, and shown, under the new day.
TEST_F(QuotationKeysTest, AQuotationLeftOpenAcrossMidnightIsSavedAndShownUnderTheNewDay) {
    setNow(QDateTime(QDate(2026, 12, 18), QTime(23, 58)));
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_in.textOf("quoteDateTile"), "18-Dec-2026");
    scan(code("ITEM-", m_soap));
    pickMeenaFromTheKeys();
    setNow(QDateTime(QDate(2026, 12, 19), QTime(0, 1)));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(rows("SELECT voucher_date, valid_until FROM document_vouchers"),
              QStringList{"2026-12-19|2027-01-18"});
    QPointer<QuotationSuccessDialog> success = shown<QuotationSuccessDialog>();
    ASSERT_TRUE(success);
    QTest::keyClick(success, Qt::Key_Escape);
    backOnThePage();
    EXPECT_EQ(m_in.textOf("quoteDateTile"), "19-Dec-2026");
}

} // namespace
