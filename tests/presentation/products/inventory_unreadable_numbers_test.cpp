// Texts that do not read as numbers, typed into the product form (new product and update) or
// written into an import sheet: each is refused under its field or listed by its line, the book
// left exactly as it was; a blank field takes its fallback; a price is never replaced by 0.
#include "inventory_fixture.h"

using namespace testing_support;

namespace {

const QString& kCreated = kProductCreated;
const QString& kUpdated = kProductUpdated;

using InventoryUnreadableNumbersTest = InventoryCompanyTest;

// Each text as one amount field would hold it: refused (the message under the field, the book as
// it was) or, blank, taking the field's fallback.
struct Typed {
    const char* text;
    bool refused;
};
const Typed kTexts[] = {{"12,5", true},  {"nan", true}, {"inf", true}, {"abc", true},
                        {"1.2.3", true}, {"", false},   {"  ", false}};

TEST_F(InventoryUnreadableNumbersTest, ANewProductRefusesEveryTextThatDoesNotReadAndBlankTakesItsFallback) {
    struct Field {
        const char* name;
        const char* message;
        const char* fallback; // stored selling|cost|stock|tax when the field is left blank
    };
    const Field fields[] = {
        {"inventorySellingPrice", "Enter a number.", "0.0|4.0|2.0|18.0"},
        {"inventoryCostRate", "Enter a number.", "9.0|0.0|2.0|18.0"},
        {"inventoryStock", "Enter a whole number.", "9.0|4.0|0.0|18.0"},
        {"inventoryTax", "Enter a number.", "9.0|4.0|2.0|18.0"},
    };
    openScreen();
    int n = 0;
    for (const Field& f : fields) {
        for (const Typed& t : kTexts) {
            SCOPED_TRACE(std::string(f.name) + " \"" + t.text + "\"");
            const QString code = QStringLiteral("U%1").arg(++n);
            m_driver.type("inventoryName", "Quill");
            m_driver.type("inventoryItemCode", code);
            m_driver.type("inventorySellingPrice", "9");
            m_driver.type("inventoryCostRate", "4");
            m_driver.type("inventoryStock", "2");
            m_driver.type("inventoryTax", "18");
            m_driver.type(f.name, t.text);
            const QStringList before = everyTable(db());
            clickSave();
            if (t.refused) {
                EXPECT_EQ(errorOf(f.name), f.message);
                EXPECT_EQ(everyTable(db()), before);
                EXPECT_EQ(m_driver.textOf(f.name), t.text); // kept as typed, for correcting
                expectIdle();
                // The mark goes as soon as the text reads.
                m_driver.type(f.name, "1");
                EXPECT_EQ(errorOf(f.name), "");
                m_driver.type(f.name, t.text);
                continue;
            }
            expectSuccessMessage(kCreated);
            EXPECT_EQ(rows("SELECT selling_price, purchase_price, stock_quantity, tax_percent FROM products "
                           "WHERE item_code = ?",
                           {code}),
                      QStringList{f.fallback});
        }
    }
    EXPECT_TRUE(faults().isEmpty());
    expectBooksBalance(db(), m_baseline);
}

TEST_F(InventoryUnreadableNumbersTest, AnUpdateNeverReplacesAPriceBy0ThroughATypo) {
    const qint64 pen = storeProduct("PEN", "P1", "P1");
    db().execute("UPDATE products SET selling_price = 25.0 WHERE id = ?", {pen});
    openScreen();
    for (const char* field : {"inventorySellingPrice", "inventoryTax"}) {
        for (const Typed& t : kTexts) {
            SCOPED_TRACE(std::string(field) + " \"" + t.text + "\"");
            clickEdit(0);
            m_driver.type(field, t.text);
            const QStringList before = everyTable(db());
            clickSave();
            if (t.refused) {
                EXPECT_EQ(errorOf(field), "Enter a number.");
                EXPECT_EQ(everyTable(db()), before);
                EXPECT_EQ(rows("SELECT selling_price FROM products WHERE id = ?", {pen}),
                          QStringList{"25.0"});
                EXPECT_EQ(m_screen->editedProductId(), std::optional<qint64>(pen)); // still editing
                m_driver.click("inventoryCancelEdit");
                continue;
            }
            expectSuccessMessage(kUpdated);
        }
        // A blank price is the form's fallback (0), a blank tax the default tax.
        db().execute("UPDATE products SET selling_price = 25.0, tax_percent = 18.0 WHERE id = ?", {pen});
        openScreen();
    }
    EXPECT_TRUE(faults().isEmpty());
}

TEST_F(InventoryUnreadableNumbersTest, AnImportListsEveryCellThatDoesNotReadByItsLine) {
    // A spreadsheet writes "12,5" in quotes; split at its comma, the line has a field too many.
    const QByteArray typos = "Quoted,C2,,,\"12,5\",4,2\n"
                             "Nan,C3,,,nan,4,2\n"
                             "Inf,C4,,,9,inf,2\n"
                             "Word,C5,,,9,4,abc\n"
                             "Dots,C6,,,1.2.3,4,2\n"
                             "Fraction,C7,,,9,4,2.5\n";
    const QByteArray reading = "Blank,C8,,,,,\n"
                               "Blanks,C9,,,  ,  ,  \n"
                               "Short,C10,\n"
                               "Good,C11,,,9,4,2\n";
    openScreen();
    const QStringList before = everyTable(db());
    m_files.answerPath(
        writeFile("typos.csv", "Name,SKU,Barcode,Alternate,Selling,Cost,Stock\n" + typos + reading));
    ImportReviewDialog::testHook().answerNext(true); // not offered: the sheet cannot be posted
    m_driver.click("inventoryHeaderImportButton");
    ASSERT_EQ(ImportReviewDialog::testHook().asked().size(), 1);
    const ImportReviewRequest review = ImportReviewDialog::testHook().asked().last();
    EXPECT_EQ(review.problems,
              (QStringList{"Line 2: has more fields than the columns; a comma inside a number?",
                           "Line 3: Selling Price does not read as a number.",
                           "Line 4: Cost Rate does not read as a number.",
                           "Line 5: Stock does not read as a whole number.",
                           "Line 6: Selling Price does not read as a number.",
                           "Line 7: Stock does not read as a whole number."}));
    EXPECT_FALSE(review.confirmable);
    EXPECT_EQ(everyTable(db()), before);
    EXPECT_TRUE(snackText().isEmpty());

    // Without the lines that do not read, the sheet posts, blank and missing cells at 0.
    m_files.answerPath(writeFile("fixed.csv", reading));
    ImportReviewDialog::testHook().answerNext(true);
    m_driver.click("inventoryHeaderImportButton");
    EXPECT_TRUE(ImportReviewDialog::testHook().asked().last().problems.isEmpty());
    expectSuccessMessage("🎉 Bulk sheet containing 4 items integrated safely.");
    EXPECT_EQ(
        rows("SELECT item_code, selling_price, purchase_price, stock_quantity FROM products ORDER BY id"),
        (QStringList{"C8|0.0|0.0|0.0", "C9|0.0|0.0|0.0", "C10|0.0|0.0|0.0", "C11|9.0|4.0|2.0"}));
    expectBooksBalance(db(), m_baseline);
    EXPECT_TRUE(faults().isEmpty());
}

} // namespace
