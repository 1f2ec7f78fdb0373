// The bulk import driven from the product master: a file chosen through the file-open dialog, the
// review's figures, a confirmed sheet posted in one go, an aborted one leaving no trace, and each
// fault of the file shown whole in the fault dialog with nothing written.
#include "inventory_fixture.h"
#include "presentation/products/import_progress_dialog.h"

#include <QThread>

#include <thread>

using namespace testing_support;

namespace {

const QByteArray kSheet = "Name,SKU,Barcode,Alternate,Selling,Cost,Stock\n"
                          "Pen,P1,,,10,5,3\n"
                          "short,line\n"
                          "\n"
                          "Ink <b>,I1,8902,P1,20,10,2\n";

class InventoryImportTest : public InventoryScreenTest {
protected:
    void SetUp() override {
        InventoryScreenTest::SetUp();
        setUpCompany();
    }
    void startImport(const char* button = "inventoryHeaderImportButton") { m_driver.click(button); }
    ImportReviewRequest lastReview() const {
        const auto& asked = ImportReviewDialog::testHook().asked();
        return asked.isEmpty() ? ImportReviewRequest{} : asked.last();
    }
};

TEST_F(InventoryImportTest, AConfirmedSheetIsPostedAndTheListShowsIt) {
    storeProduct("CAP", "C1", "C1", 1);
    openScreen();
    m_files.answerPath(writeFile("items.csv", kSheet));
    ImportReviewDialog::testHook().answerNext(true);
    startImport();

    ASSERT_EQ(m_files.asked().size(), 1);
    EXPECT_EQ(m_files.asked().at(0).extension, "csv");
    ASSERT_EQ(ImportReviewDialog::testHook().asked().size(), 1);
    const ImportReviewRequest review = lastReview();
    EXPECT_EQ(review.figures.items, "2 Items");
    EXPECT_EQ(review.figures.units, "5 Units");
    EXPECT_EQ(review.figures.skipped, "1 Rows");
    EXPECT_EQ(review.figures.valuation, "₹35.00");
    EXPECT_EQ(review.lines, 2);
    EXPECT_EQ(review.headerNote, "Line 1 was read as the sheet's header.");

    EXPECT_TRUE(faults().isEmpty());
    expectSuccessMessage("🎉 Bulk sheet containing 2 items integrated safely.");
    expectIdle();
    EXPECT_EQ(shownRows(), QStringList({"I1|INK <B>|₹10.00|₹20.00|18.0%|2.0", "P1|PEN|₹5.00|₹10.00|18.0%|3.0",
                                        "C1|CAP|₹10.00|₹12.00|18.0%|1.0"}));
    EXPECT_EQ(rows("SELECT voucher_number, voucher_date, total_amount FROM inventory_vouchers"),
              QStringList({"IV-BLK-" + suffix() + "|" + nowText() + "|35.0"}));
    EXPECT_EQ(
        rows("SELECT voucher_number, voucher_date FROM voucher_headers WHERE voucher_number LIKE 'JV/BLK%'"),
        QStringList({"JV/BLK-STOCK/" + suffix() + "|" + nowText()}));
    expectBooksBalance(db(), m_baseline);
}

TEST_F(InventoryImportTest, ImportedProductsTakeTheCompanysDefaultTaxAndEitherButtonStartsTheImport) {
    // A VAT book as the setup writes it: its regime and its rate.
    db().execute("UPDATE company_profile SET tax_regime = 'UAE_VAT', tax_rate = 5");
    openScreen();
    m_files.answerPath(writeFile("a.csv", "Pen,P1,B1\n"));
    ImportReviewDialog::testHook().answerNext(true);
    startImport("inventoryListImportButton");
    expectSuccessMessage("🎉 Bulk sheet containing 1 items integrated safely.");
    EXPECT_EQ(rows("SELECT name, item_code, barcode, tax_percent, unit, stock_quantity FROM products"),
              QStringList({"PEN|P1|B1|5.0|PCS|0.0"}));
    // A sheet without stock still writes its stock document, and no journal.
    EXPECT_EQ(rows("SELECT total_amount FROM inventory_vouchers"), QStringList({"0.0"}));
    EXPECT_EQ(countRows(db(), "inventory_voucher_items"), 0);
    EXPECT_EQ(rows("SELECT voucher_number FROM voucher_headers WHERE voucher_number LIKE 'JV/BLK%'"),
              QStringList());
    expectBooksBalance(db(), m_baseline);
}

// A sheet of many lines, each a product with a unit of stock.
QByteArray manyLines(int count) {
    QByteArray sheet;
    sheet.reserve(count * 24);
    for (int i = 0; i < count; ++i)
        sheet += "Item " + QByteArray::number(i) + ",C" + QByteArray::number(i) + ",,,2,1,1\n";
    return sheet;
}

struct Step {
    qint64 done = 0;
    qint64 total = 0;
    bool onTheWindowsThread = false;
    bool workElsewhere = false;
};

// The reading and the posting run on another thread, and the window's loop runs between their
// steps: each step reaches the dialog, on the window's thread, while the work is under way. (The
// gaps of the loop are measured by hand and on the bench; here the steps wait to be shown.)
TEST_F(InventoryImportTest, ALargeSheetIsReadAndPostedOffTheWindowsThread) {
    openScreen();
    constexpr int kLines = 20000;
    m_files.answerPath(writeFile("many.csv", manyLines(kLines)));
    ImportReviewDialog::testHook().answerNext(true);
    QList<Step> steps;
    ImportProgressDialog::setStepHook(
        [&](ImportProgressDialog& dialog, qint64 done, qint64 total) {
            steps << Step{done, total, QThread::currentThread() == qApp->thread(),
                          dialog.workThread() != std::this_thread::get_id()};
        },
        true);
    startImport();
    ImportProgressDialog::setStepHook(nullptr);

    expectSuccessMessage("🎉 Bulk sheet containing 20000 items integrated safely.");
    EXPECT_EQ(countRows(db(), "products"), kLines);
    // Every step of both: a step every products::kLinesPerStep lines read and rows posted.
    const int perPhase = (kLines + int(products::kLinesPerStep) - 1) / int(products::kLinesPerStep);
    ASSERT_EQ(steps.size(), 2 * perPhase);
    int midway = 0;
    for (const Step& step : steps) {
        EXPECT_TRUE(step.onTheWindowsThread);
        EXPECT_TRUE(step.workElsewhere);
        midway += step.done > 0 && step.done < step.total;
    }
    // All but the posting's first, told before its first row.
    EXPECT_EQ(midway, 2 * perPhase - 1);
    EXPECT_EQ(steps.last().total, kLines);
    expectBooksBalance(db(), m_baseline);
}

// A cancel leaves every table as it was: in the reading, before any review; in the posting,
// halfway through its rows.
TEST_F(InventoryImportTest, ACancelMidwayLeavesTheBookAsItWas) {
    storeProduct("CAP", "C1", "C1", 1);
    openScreen();
    const QStringList before = writtenTables();
    for (const bool inPosting : {false, true}) {
        SCOPED_TRACE(inPosting ? "posting" : "reading");
        m_files.answerPath(writeFile("many.csv", manyLines(12000).replace("C1,", "X1,")));
        ImportReviewDialog::testHook().answerNext(true);
        int phase = 0;
        qint64 lastDone = -1;
        ImportProgressDialog::setStepHook(
            [&](ImportProgressDialog& dialog, qint64 done, qint64 total) {
                phase += done < lastDone || lastDone < 0 ? 1 : 0;
                lastDone = done;
                if ((phase == 2) == inPosting && done * 2 >= total)
                    dialog.cancel();
            },
            true);
        startImport();
        ImportProgressDialog::setStepHook(nullptr);
        EXPECT_EQ(ImportReviewDialog::testHook().asked().size(), inPosting ? 1 : 0);
        ImportReviewDialog::testHook().reset();
        EXPECT_EQ(snackText(), "Import cancelled: nothing was written.");
        EXPECT_EQ(writtenTables(), before);
        EXPECT_TRUE(faults().isEmpty());
        expectIdle();
    }
}

// A regime without a standard rate of its own takes the company's: a US shop at 8.25 % imports
// its sheet at 8.25 %, not at 0.
TEST_F(InventoryImportTest, ASheetWithoutTaxTakesTheCompanysOwnRate) {
    struct Case {
        const char* regime;
        int taxEnabled;
        QString stored;
    };
    const Case cases[] = {{"US_SALES_TAX", 1, "8.25"}, {"US_SALES_TAX", 0, "0.0"}, {"INDIAN_GST", 1, "18.0"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        db().execute("UPDATE company_profile SET tax_regime = ?, tax_enabled = ?, tax_rate = 8.25",
                     {c.regime, c.taxEnabled});
        openScreen();
        const QString code = QStringLiteral("P%1").arg(++n);
        m_files.answerPath(writeFile("a.csv", "Pen," + code.toUtf8() + ",\n"));
        ImportReviewDialog::testHook().answerNext(true);
        startImport();
        EXPECT_EQ(rows("SELECT tax_percent FROM products WHERE item_code = ?", {code}),
                  QStringList{c.stored});
    }
}

TEST_F(InventoryImportTest, AbortingTheReviewOrCancellingTheFileWritesAndSaysNothing) {
    storeProduct("CAP", "C1", "C1", 1);
    openScreen();
    const QStringList before = writtenTables();

    m_files.answerPath(writeFile("items.csv", kSheet));
    ImportReviewDialog::testHook().answerNext(false);
    startImport();
    EXPECT_EQ(ImportReviewDialog::testHook().asked().size(), 1);
    EXPECT_EQ(writtenTables(), before);
    EXPECT_TRUE(faults().isEmpty());
    EXPECT_TRUE(snackText().isEmpty());
    expectIdle();

    m_files.answerCancel();
    startImport("inventoryListImportButton");
    EXPECT_EQ(m_files.asked().size(), 2);
    EXPECT_EQ(ImportReviewDialog::testHook().asked().size(), 1);
    EXPECT_EQ(writtenTables(), before);
    EXPECT_TRUE(faults().isEmpty());
    EXPECT_TRUE(snackText().isEmpty());
    expectIdle();
    EXPECT_EQ(shownRows().size(), 1);
}

TEST_F(InventoryImportTest, AFaultyFileIsShownWholeAndNothingIsWritten) {
    storeProduct("CAP", "C1", "8900");
    struct Case {
        const char* label;
        const char* file;
        QByteArray bytes;
        QString fault;
    };
    const Case cases[] = {
        {"no lines at all", "empty.csv", "", "Exception: Selected CSV inventory sheet contains zero rows."},
        {"a header and empty lines", "header.csv", "name,sku\n\n\n",
         "Exception: No valid inventory items could be extracted from the selected file."},
        {"a code twice in the file", "twice.csv", "Pen,P1,B1\nInk,I1,B1\n",
         "Exception: CSV FILE ERROR: Duplicate SKU or Barcode entry encountered within the file (I1 / B1). "
         "Please "
         "clean file and re-import."},
        {"a code already in the books", "clash.csv", "Pen,P1,B1\nCap,C2,8900\n",
         "Exception: DATABASE CONFLICT: SKU or Barcode inside spreadsheet (C2 / 8900) already exists under "
         "product "
         "\"CAP\". Process Interrupted."},
        {"a negative price", "price.csv", "Pen,P1,B1,,-4\n",
         "Exception: CSV FILE ERROR: Negative or invalid price on the line of item code (P1). Please clean "
         "file "
         "and re-import."},
        {"bytes that are not UTF-8", "latin.csv", "Caf\xE9,P1,B1\n",
         "The file latin.csv is not UTF-8 text and cannot be read."},
    };
    openScreen();
    const QStringList before = writtenTables();
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_files.answerPath(writeFile(c.file, c.bytes));
        startImport();
        expectRefused(shown, c.fault, before);
        EXPECT_TRUE(ImportReviewDialog::testHook().asked().isEmpty());
    }
    EXPECT_TRUE(consoleLines().isEmpty());
}

// The same inputs as the form's, as lines of one sheet: each line the books cannot keep is listed
// in the review by its line number, and no answer posts the sheet until it is corrected.
TEST_F(InventoryImportTest, LinesTheBooksCannotKeepAreListedByLineAndTheSheetIsNotPosted) {
    const QByteArray sheet = "Name,SKU,Barcode,Alternate,Selling,Cost,Stock\n"
                             "Big price,A1,,,1e13,1,1\n"
                             "Just below,A2,,,9999999999999,1,1\n"
                             "Many,A3,,,1,1,9223372036854775807\n"
                             "Dear,A4,,,1,1e300,1\n"
                             "Worth a lot,A5,,,1,1e12,100\n"
                             "\n"
                             "Minus,A7,,,1,10,-5\n"
                             "Nan,A8,,,nan,inf,2\n"
                             "Paise,A9,,,12.345,1,1\n"
                             "None,A10,,,1,5,0\n";
    openScreen();
    const QStringList before = everyTable(db());
    m_files.answerPath(writeFile("items.csv", sheet));
    ImportReviewDialog::testHook().answerNext(true); // confirming, were it offered, still posts nothing
    startImport();

    ASSERT_EQ(ImportReviewDialog::testHook().asked().size(), 1);
    const ImportReviewRequest review = lastReview();
    EXPECT_EQ(review.problems, (QStringList{"Line 2: Amount is too large.", "Line 4: Amount is too large.",
                                            "Line 5: Amount is too large.", "Line 6: Amount is too large.",
                                            "Line 8: Opening stock cannot be negative.",
                                            "Line 9: Selling Price does not read as a number. Cost Rate "
                                            "does not read as a number.",
                                            "Line 10: Enter at most 2 decimal places."}));
    EXPECT_FALSE(review.confirmable);
    // What reads is shown, a stock of 0 as it is.
    EXPECT_EQ(review.lines, 2);
    EXPECT_EQ(review.figures.items, "2 Items");
    EXPECT_EQ(review.figures.units, "1 Units");
    EXPECT_EQ(everyTable(db()), before);
    EXPECT_TRUE(faults().isEmpty());
    EXPECT_TRUE(snackText().isEmpty());
    expectIdle();

    // Corrected, the same sheet posts.
    m_files.answerPath(writeFile("fixed.csv", "Just below,A2,,,9999999999999,1,1\n"
                                              "Blank,A8,,,,,2\n"
                                              "None,A10,,,1,5,0\n"));
    ImportReviewDialog::testHook().answerNext(true);
    startImport();
    EXPECT_TRUE(lastReview().problems.isEmpty());
    EXPECT_TRUE(lastReview().confirmable);
    expectSuccessMessage("🎉 Bulk sheet containing 3 items integrated safely.");
    EXPECT_EQ(
        rows("SELECT item_code, selling_price, purchase_price, stock_quantity FROM products ORDER BY id"),
        (QStringList{"A2|9999999999999.0|1.0|1.0", "A8|0.0|0.0|2.0", "A10|1.0|5.0|0.0"}));
    expectBooksBalance(db(), m_baseline);
}

TEST_F(InventoryImportTest, AFileThatCannotBeOpenedIsNamedInTheFault) {
    openScreen();
    m_files.answerPath(m_dir.filePath("gone.csv"));
    startImport();
    ASSERT_EQ(faults().size(), 1);
    EXPECT_TRUE(faults().first().startsWith("The file gone.csv cannot be read: "))
        << faults().first().toStdString();
    EXPECT_EQ(countRows(db(), "products"), 0);
    expectIdle();
}

TEST_F(InventoryImportTest, AClashReachingTheWriteRollsEverythingBackAndTheFormKeepsItsMode) {
    const qint64 cap = storeProduct("CAP", "C1", "C1", 1);
    openScreen();
    clickEdit(0);
    m_driver.type("inventoryName", "Typed but not saved");
    // The sheet passes its checks; a product that appears before the posting clashes inside it.
    m_files.answerPath(writeFile("items.csv", "Pen,P1,B1,,10,5,3\n"));
    ImportReviewDialog::testHook().answerNext(true);
    db().execute("CREATE TRIGGER late_clash AFTER INSERT ON inventory_vouchers "
                 "BEGIN INSERT INTO products (name, item_code, barcode, purchase_price, selling_price, "
                 "stock_quantity) "
                 "VALUES ('LATE', 'P1', 'LATE', 0, 0, 0); END");
    const QStringList before = writtenTables();
    startImport();
    ASSERT_EQ(faults().size(), 1);
    EXPECT_EQ(faults().first(), "UNIQUE constraint failed: products.item_code");
    EXPECT_EQ(writtenTables(), before);
    EXPECT_EQ(m_screen->editedProductId(), cap);
    EXPECT_EQ(m_driver.textOf("inventoryFormHeading"), "EDIT ITEM SPECIFICATION");
    EXPECT_EQ(m_driver.textOf("inventoryName"), "Typed but not saved");
    EXPECT_TRUE(consoleLines().last().startsWith("Product Master Error: UNIQUE constraint failed"));
    expectIdle();
    expectBooksBalance(db(), m_baseline);
}

} // namespace
