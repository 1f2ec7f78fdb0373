// The product master's dialogs driven as the operator meets them: the alternate-item lookup
// (search, empty result, choosing by mouse or keyboard, closing without a choice), the import
// review (figures, grid, the lines to correct, the two answers, no way out by Escape or the close
// button) and the fault
// dialog.
#include "presentation/products/alternate_item_lookup_dialog.h"
#include "presentation/products/import_review_dialog.h"
#include "presentation/products/transaction_fault_dialog.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using testing_support::ui::DialogAnswers;
using testing_support::ui::saveScreenshot;
using testing_support::ui::ScreenDriver;

namespace {

// Three entries in descending id order; SLAB <b> carries markup-like text and a null item code,
// and AB-77 is reachable only through its barcode, so one list can exercise name, barcode and
// empty-code cases.
QList<QVariantMap> lookupProducts() {
    return {{{"id", 3}, {"name", "ABACUS"}, {"item_code", "X-1"}, {"barcode", "X-1"}},
            {{"id", 2}, {"name", "SLAB <b>"}, {"item_code", QVariant()}, {"barcode", "AB-77"}},
            {{"id", 1}, {"name", "PEN"}, {"item_code", "P1"}, {"barcode", "P1"}}};
}

// Reads the display text of column 0 for each row the list's model currently holds, so after
// typing it reflects only the entries the search left in the model.
QStringList entryNames(QListView* list) {
    QStringList names;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        names << list->model()->index(r, 0).data().toString();
    return names;
}

// The click goes to the viewport, which is where Qt item views receive mouse events, at the centre
// of the row's visual rectangle.
void clickEntry(QListView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
}

// Every dialog is parented to this shown 900x700 window, so dialogs open over a visible top-level
// window as they would on screen.
class ProductDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_host.resize(900, 700);
        m_host.show();
    }
    QWidget m_host;
};

TEST_F(ProductDialogsTest, TheLookupFiltersAsTypedAndAClickLinksTheEntry) {
    AlternateItemLookupDialog dialog(&m_host, lookupProducts());
    dialog.show();
    ScreenDriver d(&dialog);
    EXPECT_EQ(d.textOf("dialogTitle"), "LINK ALTERNATE PRODUCT REFERENCE");
    EXPECT_EQ(d.named<QLineEdit>("lookupSearch")->placeholderText(),
              "Search matching master SKU, barcode, or product name...");
    auto* list = d.named<QListView>("lookupList");
    ASSERT_NE(list, nullptr);
    // Entries appear in the order given, not sorted by name or id; the null item code shows as
    // nothing between "SKU:" and the bar.
    EXPECT_EQ(entryNames(list), QStringList({"ABACUS", "SLAB <b>", "PEN"}));
    EXPECT_EQ(list->model()->index(1, 0).data(Qt::UserRole + 1).toString(), "SKU:  | BC: AB-77");

    // Lowercase " ab " with spaces still finds ABACUS and SLAB <b>, so the search ignores
    // surrounding blanks and letter case; PEN drops out.
    d.type("lookupSearch", " ab ");
    EXPECT_EQ(entryNames(list), QStringList({"ABACUS", "SLAB <b>"}));
    d.type("lookupSearch", "zz");
    EXPECT_TRUE(d.isShown("lookupEmpty"));
    EXPECT_FALSE(d.isShown("lookupList"));
    EXPECT_EQ(d.textOf("lookupEmpty"), "No matching items found.");
    d.type("lookupSearch", "");
    EXPECT_TRUE(d.isShown("lookupList"));
    EXPECT_EQ(entryNames(list).size(), 3);

    // "77" occurs only in SLAB's barcode, so barcodes are searched as well as names; a single
    // click then accepts with that entry's id, 2.
    d.type("lookupSearch", "77");
    ASSERT_EQ(entryNames(list), QStringList({"SLAB <b>"}));
    clickEntry(list, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialog.chosen().has_value());
    EXPECT_EQ(dialog.chosen()->value("id").toLongLong(), 2);
}

TEST_F(ProductDialogsTest, TheLookupClosesWithoutAChoiceByItsButtonOrEscape) {
    for (const bool byEscape : {false, true}) {
        // The Escape case sends the key to the search field, where focus sits, so Escape must
        // close the dialog from inside the line edit too.
        SCOPED_TRACE(byEscape ? "Escape" : "CLOSE WITHOUT LINKING");
        AlternateItemLookupDialog dialog(&m_host, lookupProducts());
        dialog.show();
        ScreenDriver d(&dialog);
        EXPECT_EQ(d.textOf("lookupCloseButton"), "CLOSE WITHOUT LINKING");
        if (byEscape)
            QTest::keyClick(d.named<QLineEdit>("lookupSearch"), Qt::Key_Escape);
        else
            d.click("lookupCloseButton");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.chosen().has_value());
    }
}

// From the keys alone: with one entry listed Enter in the search takes it, as every picker does;
// with more, Enter leaves the dialog open and moves into the list, where Down and Enter take one.
TEST_F(ProductDialogsTest, TheKeyboardAlonePicksAnEntryAndEnterInTheSearchTakesOnlyTheOneListed) {
    // A downs value of -1 marks the case where Enter in the search already took the only entry, so
    // the list is never entered.
    struct Case {
        QString typed;
        int downs; // in the list, after Enter went into it
        QString chosen;
    };
    // "p" leaves only PEN, which Enter takes at once; a blank search leaves three entries, so
    // Enter moves into the list at ABACUS and one Down reaches SLAB <b>.
    for (const Case& c : {Case{"p", -1, "PEN"}, Case{"", 1, "SLAB <b>"}}) {
        SCOPED_TRACE(c.typed.toStdString());
        AlternateItemLookupDialog dialog(&m_host, lookupProducts());
        ScreenDriver d(&dialog);
        // The dialog is activated rather than merely shown, so key presses reach the focused
        // widget; focus must start in the search field.
        d.activate();
        EXPECT_EQ(d.focused(), d.named<QWidget>("lookupSearch"));
        QTest::keyClicks(d.focused(), c.typed);
        d.press(Qt::Key_Return);
        if (c.downs >= 0) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(d.focused(), d.named<QWidget>("lookupList"));
            for (int i = 0; i < c.downs; ++i)
                d.press(Qt::Key_Down);
            d.press(Qt::Key_Return);
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_TRUE(dialog.chosen().has_value());
        EXPECT_EQ(dialog.chosen()->value("name").toString(), c.chosen);
    }
}

// The figures agree with the rows: units 3 + 2 = 5, and valuation is cost times stock, 5×3 + 10×2
// = 35. One skipped row is set so the skipped figure is not zero.
products::CsvImport sampleImport() {
    products::CsvImport import;
    import.rows << products::ProductEntry{
        .name = "PEN", .itemCode = "P1", .barcode = "P1", .sellingPrice = 10, .costRate = 5, .stock = 3};
    import.rows << products::ProductEntry{
        .name = "INK <i>", .itemCode = "I1", .barcode = "I1", .sellingPrice = 20, .costRate = 10, .stock = 2};
    import.skipped = 1;
    import.units = 5;
    import.valuation = 35.0;
    return import;
}

// Each grid row becomes its displayed cells joined by '|', so a whole row is compared, formatting
// included, in one string.
QStringList gridLines(QTableView* grid) {
    QStringList lines;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            cells << grid->model()->index(r, c).data().toString();
        lines << cells.join('|');
    }
    return lines;
}

TEST_F(ProductDialogsTest, TheReviewShowsTheFiguresAndEveryAcceptedLine) {
    // A two-place rupee format makes 35 read as ₹35.00 and each cost and price carry the symbol
    // and two decimals.
    ImportReviewDialog dialog(&m_host, sampleImport(), money::Format{"₹", 2});
    dialog.show();
    ScreenDriver d(&dialog);
    EXPECT_EQ(d.textOf("dialogTitle"), "BULK INGESTION AUDIT GATEWAY");
    EXPECT_TRUE(d.isShown("dialogTitleGlyph"));
    EXPECT_EQ(d.textOf("dialogText"), "Review the aggregated metrics and individual items extracted from the "
                                      "spreadsheet before saving records to the database:");
    EXPECT_EQ(d.textOf("reviewValue_items"), "2 Items");
    EXPECT_EQ(d.textOf("reviewValue_units"), "5 Units");
    EXPECT_EQ(d.textOf("reviewValue_skipped"), "1 Rows");
    EXPECT_EQ(d.textOf("reviewValue_valuation"), "₹35.00");
    EXPECT_NE(d.showing("PARSED SPREADSHEET DATAGRID VIEW"), nullptr);
    EXPECT_NE(
        d.showing("⚠️ Confirming will post matching entries to inventory tables and general financial "
                  "ledgers automatically."),
        nullptr);
    auto* grid = d.named<QTableView>("reviewGrid");
    ASSERT_NE(grid, nullptr);
    QStringList headers;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        headers << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"ITEM CODE", "DESCRIPTION", "COST", "SELLING PRICE", "STOCK"}));
    // INK <i> appears with its angle brackets, so the grid shows names as entered rather than as
    // markup.
    EXPECT_EQ(gridLines(grid), QStringList({"P1|PEN|₹5.00|₹10.00|3", "I1|INK <i>|₹10.00|₹20.00|2"}));
    // Tall enough for both lines, and no taller than the dialog gives it, so nothing under it is
    // drawn over its last row.
    EXPECT_GE(grid->height(), grid->horizontalHeader()->height() + 2 * grid->rowHeight(0));
    // The item count and valuation labels must use plain text, so nothing in a figure is read as
    // markup.
    for (const char* figure : {"reviewValue_items", "reviewValue_valuation"})
        EXPECT_EQ(d.named<QLabel>(figure)->textFormat(), Qt::PlainText) << figure;
    // A sheet that can be posted lists nothing to correct.
    EXPECT_EQ(dialog.findChild<QWidget*>("reviewProblems"), nullptr);
    EXPECT_TRUE(d.named<QPushButton>("reviewConfirmButton")->isEnabled());
}

// Problems are copied in unchanged; any listed problem must disable confirmation while abort stays
// available.
TEST_F(ProductDialogsTest, ASheetWithLinesToCorrectListsThemAndCannotBeConfirmed) {
    products::CsvImport import = sampleImport();
    import.problems = {"Line 3: Amount is too large.", "Line 7: Opening stock cannot be negative."};
    // Three places here show that amounts follow the format passed in: 35 becomes ₹35.000 and 5
    // becomes ₹5.000.
    ImportReviewDialog dialog(&m_host, import, money::Format{"₹", 3});
    dialog.show();
    ScreenDriver d(&dialog);
    EXPECT_NE(d.showing("LINES TO CORRECT BEFORE POSTING"), nullptr);
    auto* list = d.named<QListWidget>("reviewProblems");
    ASSERT_NE(list, nullptr);
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    EXPECT_EQ(listed, import.problems);
    EXPECT_EQ(d.textOf("reviewProblemsNote"),
              "Correct these lines in the file and import it again: nothing can be posted until then.");
    EXPECT_FALSE(d.named<QPushButton>("reviewConfirmButton")->isEnabled());
    EXPECT_TRUE(d.named<QPushButton>("reviewAbortButton")->isEnabled());
    // Amounts at the company's three places.
    EXPECT_EQ(d.textOf("reviewValue_valuation"), "₹35.000");
    EXPECT_EQ(gridLines(d.named<QTableView>("reviewGrid")).value(0), "P1|PEN|₹5.000|₹10.000|3");
    // An image of the dialog with its problem list is written under this name alongside the test's
    // assertions.
    saveScreenshot(&dialog, "import_review_problems");
}

// For each button, Escape and a close request are tried first; both must leave the dialog open and
// its result untouched.
TEST_F(ProductDialogsTest, OnlyTheReviewsTwoButtonsEndIt) {
    struct Case {
        const char* button;
        QDialog::DialogCode result;
    };
    for (const Case& c :
         {Case{"reviewAbortButton", QDialog::Rejected}, Case{"reviewConfirmButton", QDialog::Accepted}}) {
        SCOPED_TRACE(c.button);
        ImportReviewDialog dialog(&m_host, sampleImport(), money::Format{"₹", 2});
        ScreenDriver d(&dialog);
        d.activate();
        // -1 matches neither Accepted nor Rejected, so any result Escape or close() set would show
        // up in the check that follows.
        dialog.setResult(-1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        dialog.close();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), -1);
        EXPECT_EQ(d.textOf("reviewAbortButton"), "ABORT IMPORT");
        EXPECT_EQ(d.textOf("reviewConfirmButton"), "CONFIRM & POST LEDGER");
        d.click(c.button);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
    }
}

// The message carries markup and quotes that must appear literally, and the static report path is
// checked through the recorded answer.
TEST_F(ProductDialogsTest, TheFaultDialogShowsItsTextPlainWithOneButton) {
    TransactionFaultDialog dialog(&m_host, "DUPLICATE <b>\"P1\"</b>");
    dialog.show();
    ScreenDriver d(&dialog);
    EXPECT_EQ(d.textOf("dialogTitle"), "TRANSACTION FAULT");
    EXPECT_EQ(d.textOf("dialogText"), "DUPLICATE <b>\"P1\"</b>");
    EXPECT_EQ(d.named<QLabel>("dialogText")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(d.isShown("dialogTitleGlyph"));
    EXPECT_EQ(d.textOf("dialogOkButton"), "ACKNOWLEDGE");
    d.click("dialogOkButton");
    EXPECT_FALSE(dialog.isVisible());

    // While this DialogAnswers exists, report's message is captured with its title, text and
    // button text and can be checked; exactly one message must result.
    DialogAnswers answers;
    TransactionFaultDialog::report(&m_host, "broken");
    ASSERT_EQ(answers.messagesShown().size(), 1);
    EXPECT_EQ(answers.messagesShown().at(0).title, "TRANSACTION FAULT");
    EXPECT_EQ(answers.messagesShown().at(0).text, "broken");
    EXPECT_EQ(answers.messagesShown().at(0).buttonText, "ACKNOWLEDGE");
}

} // namespace
