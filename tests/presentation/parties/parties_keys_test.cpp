// The party master from the keyboard: Ctrl+S saves and the next party starts in its name, a
// refused save puts the focus in the field in error, Ctrl+N never presses a NEW the form does not
// show, and Esc leaves only while no typed detail would be lost.
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/parties/parties_screen.h"
#include "presentation/widgets/navigator.h"
#include "support/ui/screen_driver.h"

#include <QLineEdit>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

const QString kSavedText = QStringLiteral("Party profile and outstanding entries successfully saved!");

class PartiesKeysTest : public LedgerScreenTest {
protected:
    void TearDown() override {
        m_navigator.reset();
        LedgerScreenTest::TearDown();
    }

    // The page as the dashboard opens it, over another.
    void open() {
        m_navigator = std::make_unique<Navigator>();
        m_navigator->push(new QWidget);
        m_screen = new PartiesScreen;
        m_navigator->push(m_screen);
        m_navigator->resize(1366, 768);
        m_driver = ScreenDriver(m_screen);
        m_driver.activate();
    }

    QString focusedName() const {
        QWidget* w = m_driver.focused();
        return w ? w->objectName() : QString();
    }

    std::unique_ptr<Navigator> m_navigator;
    PartiesScreen* m_screen = nullptr;
    ScreenDriver m_driver{nullptr};
};

TEST_F(PartiesKeysTest, CtrlSSavesAndTheFocusGoesToTheFieldInErrorOrTheNextPartysName) {
    open();
    m_driver.type("partyName", "   ");
    m_driver.named("partyPhone")->setFocus(Qt::TabFocusReason);
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_driver.textOf("partyNameError"), "Please enter party name");
    EXPECT_EQ(focusedName(), "partyName");
    EXPECT_EQ(rows("SELECT name FROM chart_of_accounts WHERE account_type = 'CUSTOMER'"), QStringList());

    m_driver.type("partyName", "MEENA STORES");
    m_driver.named("partyPhone")->setFocus(Qt::TabFocusReason);
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(snackText(m_screen), kSavedText);
    EXPECT_EQ(rows("SELECT name FROM chart_of_accounts WHERE account_type = 'CUSTOMER'"),
              QStringList{"MEENA STORES"});
    EXPECT_EQ(m_driver.textOf("partyName"), "");
    EXPECT_EQ(focusedName(), "partyName");
}

TEST_F(PartiesKeysTest, CtrlNPressesNoNewWhileTheFormHasNone) {
    open();
    // + NEW PARTY shows only while a party is edited: a new party's form keeps what is typed.
    ASSERT_FALSE(m_driver.named("partyNewButton")->isVisible());
    m_driver.type("partyName", "MEENA STORES");
    m_driver.press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_driver.textOf("partyName"), "MEENA STORES");
}

TEST_F(PartiesKeysTest, EscLeavesOnlyWhileNoTypedDetailWouldBeLost) {
    open();
    m_driver.type("partyPhone", "98400");
    m_driver.press(Qt::Key_Escape);
    EXPECT_EQ(m_navigator->top(), m_screen);
    m_driver.type("partyPhone", "");
    m_driver.type("partiesSearch", "mee");
    m_driver.press(Qt::Key_Escape);
    EXPECT_NE(m_navigator->top(), m_screen);
}

// An opening typed without its bills is refused with no field in error: the focus goes to MAP
// BILLS, which mends it, never back to the name (whose text the next key would replace).
TEST_F(PartiesKeysTest, AnOpeningWithoutBillsSendsTheFocusToMapBills) {
    open();
    m_driver.type("partyName", "MEENA STORES");
    m_driver.type("partyOpening", "1000");
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(snackText(m_screen),
              "Please distribute the opening balance across individual outstanding invoices first!");
    EXPECT_EQ(focusedName(), "partyMapBillsButton");
    EXPECT_EQ(m_driver.textOf("partyName"), "MEENA STORES");
    EXPECT_EQ(rows("SELECT name FROM chart_of_accounts WHERE account_type = 'CUSTOMER'"), QStringList());
}

} // namespace
