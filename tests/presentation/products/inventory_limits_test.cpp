// Slips the product master catches before they reach the books: a tax rate above 100 under the
// field, a sheet line split by a comma inside a number, and the mouse wheel over a drop-down while
// the form scrolls past it.
#include "inventory_fixture.h"
#include "support/ui/wheel.h"

#include <QComboBox>

using namespace testing_support;

namespace {

using InventoryLimitsTest = InventoryCompanyTest;

const QString kTaxAbove100 = QStringLiteral("Tax(%) cannot be above 100.");

TEST_F(InventoryLimitsTest, ATaxRateAbove100IsRefusedUnderTheFieldInACreateAndAnUpdate) {
    openScreen();
    m_driver.type("inventoryName", "Quill");
    m_driver.type("inventoryItemCode", "Q1");
    m_driver.type("inventoryTax", "150");
    const QStringList before = everyTable(db());
    clickSave();
    EXPECT_EQ(errorOf("inventoryTax"), kTaxAbove100);
    EXPECT_EQ(everyTable(db()), before);
    EXPECT_TRUE(snackText().isEmpty());
    m_driver.type("inventoryTax", "100");
    clickSave();
    expectSuccessMessage(kProductCreated);
    EXPECT_EQ(rows("SELECT tax_percent FROM products WHERE item_code = 'Q1'"), QStringList{"100.0"});

    clickEdit(0);
    m_driver.type("inventoryTax", "150");
    const QStringList stored = everyTable(db());
    clickSave();
    EXPECT_EQ(errorOf("inventoryTax"), kTaxAbove100);
    EXPECT_EQ(everyTable(db()), stored);
    EXPECT_TRUE(m_screen->editedProductId().has_value());
    EXPECT_TRUE(faults().isEmpty());
}

// "12,5" typed for a price in a sheet without quoting: the line has eight fields where the sheet
// has seven columns. It is listed, and nothing is posted until the file is corrected.
TEST_F(InventoryLimitsTest, ALineWithMoreFieldsThanTheColumnsIsListedAndBlocksThePosting) {
    openScreen();
    const QStringList before = everyTable(db());
    m_files.answerPath(writeFile("items.csv", "Name,SKU,Barcode,Alternate,Selling,Cost,Stock\n"
                                              "Pen,P1,,,10,5,3\n"
                                              "Biscuit Pack,BISC1,,,12,5,8,40\n"));
    ImportReviewDialog::testHook().answerNext(true); // confirming, were it offered, still posts nothing
    m_driver.click("inventoryHeaderImportButton");
    ASSERT_EQ(ImportReviewDialog::testHook().asked().size(), 1);
    const ImportReviewRequest review = ImportReviewDialog::testHook().asked().last();
    EXPECT_EQ(review.problems,
              QStringList{"Line 3: has more fields than the columns; a comma inside a number?"});
    EXPECT_FALSE(review.confirmable);
    EXPECT_EQ(review.lines, 1) << "the good line is still shown";
    EXPECT_EQ(everyTable(db()), before);
    EXPECT_TRUE(snackText().isEmpty());
    EXPECT_TRUE(faults().isEmpty());
    expectIdle();

    // Corrected, it posts the price 12.5 the operator meant.
    m_files.answerPath(writeFile("fixed.csv", "Pen,P1,,,10,5,3\n"
                                              "Biscuit Pack,BISC1,,,12.5,8,40\n"));
    ImportReviewDialog::testHook().answerNext(true);
    m_driver.click("inventoryHeaderImportButton");
    EXPECT_TRUE(ImportReviewDialog::testHook().asked().last().confirmable);
    EXPECT_EQ(
        rows("SELECT item_code, selling_price, purchase_price, stock_quantity FROM products ORDER BY id"),
        (QStringList{"P1|10.0|5.0|3.0", "BISC1|12.5|8.0|40.0"}));
    expectBooksBalance(db(), m_baseline);
}

// Scrolling the form with the wheel passes over its drop-downs: none of them changes, and an
// update stores the unit the product had.
TEST_F(InventoryLimitsTest, TheWheelOverEveryDropDownOfTheFormChangesNothing) {
    const qint64 pen = storeProduct("PEN", "P1", "P1", 0, "PCS");
    openScreen();
    clickEdit(0);
    m_driver.named("inventoryName")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_driver.named("inventoryName")->hasFocus(); }));
    const QList<QComboBox*> dropDowns = m_screen->findChildren<QComboBox*>();
    ASSERT_FALSE(dropDowns.isEmpty());
    for (QComboBox* dropDown : dropDowns) {
        SCOPED_TRACE(dropDown->objectName().toStdString());
        const int before = dropDown->currentIndex();
        for (const int notches : {-1, -3, +1, +2}) {
            ui::turnWheel(dropDown, notches);
            EXPECT_EQ(dropDown->currentIndex(), before);
        }
    }
    EXPECT_EQ(m_driver.textOf("inventoryUnit"), "PCS");
    clickSave();
    expectSuccessMessage(kProductUpdated);
    EXPECT_EQ(rows("SELECT unit FROM products WHERE id = ?", {pen}), QStringList{"PCS"});
}

} // namespace
