// The product master from the keyboard alone: Enter runs down the form and saves from its last
// field, Ctrl+S saves, a refused save puts the focus in the first field in error, a saved one in
// the next product's name, and Esc leaves only while nothing typed would be lost.
#include "inventory_fixture.h"

#include <QLineEdit>

using namespace testing_support;

namespace {

using InventoryKeysTest = InventoryCompanyTest;

QString focusedName(const ui::ScreenDriver& driver) {
    QWidget* w = driver.focused();
    return w ? w->objectName() : QString();
}

TEST_F(InventoryKeysTest, EnterRunsDownTheFormAndItsLastFieldSaves) {
    openScreen();
    m_driver.activate();
    ASSERT_EQ(focusedName(m_driver), "inventoryName");
    m_driver.type("inventoryName", "blue pen");
    struct Step {
        const char* field;
        const char* typed;
    };
    const Step steps[] = {{"inventoryItemCode", "P1"},     {"inventoryBarcode", ""},
                          {"inventoryAlternateCode", ""},  {"inventoryUnit", ""},
                          {"inventorySellingPrice", "15"}, {"inventoryCostRate", "12.5"},
                          {"inventoryStock", "4"},         {"inventoryTax", ""}};
    for (const Step& step : steps) {
        m_driver.press(Qt::Key_Return);
        ASSERT_EQ(focusedName(m_driver), step.field);
        if (*step.typed)
            m_driver.type(step.field, step.typed);
    }
    EXPECT_EQ(rows("SELECT name FROM products"), QStringList());
    m_driver.press(Qt::Key_Return);
    expectSuccessMessage(kProductCreated);
    EXPECT_EQ(rows("SELECT name, item_code, stock_quantity FROM products"), QStringList({"BLUE PEN|P1|4.0"}));
    // The next product starts where this one did.
    EXPECT_EQ(focusedName(m_driver), "inventoryName");
    EXPECT_EQ(formTexts(), startingForm());
}

TEST_F(InventoryKeysTest, CtrlSSavesAndARefusalPutsTheFocusInTheFirstFieldInError) {
    openScreen();
    m_driver.activate();
    m_driver.type("inventoryName", "blue pen");
    m_driver.named("inventoryTax")->setFocus(Qt::TabFocusReason);
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(errorOf("inventoryItemCode"), "Required");
    EXPECT_EQ(focusedName(m_driver), "inventoryItemCode");
    EXPECT_EQ(rows("SELECT name FROM products"), QStringList());

    m_driver.type("inventoryItemCode", "P1");
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    expectSuccessMessage(kProductCreated);
    EXPECT_EQ(rows("SELECT name, item_code FROM products"), QStringList({"BLUE PEN|P1"}));
    EXPECT_EQ(focusedName(m_driver), "inventoryName");
}

TEST_F(InventoryKeysTest, EscLeavesOnlyWhileNothingTypedWouldBeLost) {
    openScreen();
    m_driver.activate();
    m_driver.type("inventoryName", "blue pen");
    m_driver.press(Qt::Key_Escape);
    EXPECT_EQ(m_navigator->top(), m_screen.data());
    // What is typed in the search is no product: it keeps nobody on the page.
    m_driver.type("inventoryName", "");
    m_driver.type("inventorySearch", "pen");
    m_driver.press(Qt::Key_Escape);
    EXPECT_NE(m_navigator->top(), m_screen.data());
}

// A product edited from the keys alone: Down from the search goes into the list on its first row,
// Down moves on, Enter starts the edit the row's edit control starts; Ctrl+S stores the change. A
// search that lists one product edits it on Enter.
TEST_F(InventoryKeysTest, AProductIsEditedFromTheKeys) {
    storeProduct("BLUE PEN", "P1", "8901");
    storeProduct("GREEN PEN", "P2", "8902");
    storeProduct("RED INK", "P3", "8903");
    openScreen();
    m_driver.activate();
    auto* table = m_driver.named<QTableView>("inventoryTable");
    m_driver.named("inventorySearch")->setFocus(Qt::TabFocusReason);
    m_driver.press(Qt::Key_Down);
    ASSERT_EQ(m_driver.focused(), table);
    ASSERT_EQ(table->currentIndex().row(), 0);
    m_driver.press(Qt::Key_Down);
    const QString second = listModel()->productAt(1).value("name").toString();
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(m_driver.textOf("inventoryName"), second);
    m_driver.type("inventorySellingPrice", "15");
    m_driver.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(rows("SELECT selling_price FROM products WHERE name = ?", {second}), QStringList{"15.0"});

    m_driver.type("inventorySearch", "red");
    ASSERT_EQ(listModel()->rowCount(), 1);
    m_driver.named("inventorySearch")->setFocus(Qt::TabFocusReason);
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(m_driver.textOf("inventoryName"), "RED INK");
}

} // namespace
