// The product master driven as an operator would: opening, the default tax, creating with and
// without opening stock, the "Required" marks, clashes in both modes, editing, cancelling, the
// live search, linking an alternate item, refused numbers, storage errors and failed loads.
#include "inventory_fixture.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "support/failing_statement.h"
#include "support/ui/dashboard_cards.h"
#include "support/ui/screenshots.h"

#include <QLineEdit>
#include <QToolButton>

using namespace testing_support;

namespace {

// Short local names bound by reference to the fixture's messages, so every expected snack text
// below is whatever the fixture defines for a create and an update.
const QString& kCreated = kProductCreated;
const QString& kUpdated = kProductUpdated;

using InventoryScreenCreateTest = InventoryCompanyTest;

// PEN is stored before INK, so the list shows INK on the first row. Rows read
// code|name|cost|price|tax|stock, and both products show the default ₹10.00 cost and ₹12.00 price
// that storeProduct gives.
TEST_F(InventoryScreenCreateTest, OpensInNewItemModeWithTheListNewestFirstAndTheFocusOnTheName) {
    storeProduct("PEN", "P1", "890", 3);
    // INK has no item code and a null tax (the sixth argument), so its row shows "-" in both
    // places and 0.0 stock.
    storeProduct("INK", QVariant(), "891", 0, QVariant(), QVariant());
    openScreen();
    m_driver.activate();

    expectNewItemMode();
    expectIdle();
    EXPECT_EQ(formTexts(), startingForm());
    EXPECT_EQ(m_driver.focused(), m_driver.named<QWidget>("inventoryName"));
    EXPECT_EQ(shownRows(), QStringList({"-|INK|₹10.00|₹12.00|-|0.0", "P1|PEN|₹10.00|₹12.00|18.0%|3.0"}));
    EXPECT_EQ(m_screen->allProducts().size(), 2);

    EXPECT_TRUE(m_driver.isShown("pageHeaderBack"));
    EXPECT_EQ(m_driver.named<QToolButton>("pageHeaderBack")->text(), "DASHBOARD");
    EXPECT_EQ(m_driver.textOf("pageHeaderTitle"), "Products Entry");
    EXPECT_NE(m_driver.showing("Dashboard"), nullptr);
    EXPECT_EQ(m_driver.textOf("inventoryHeaderImportButton"), "CSV BULK IMPORT");
    EXPECT_EQ(m_driver.textOf("inventoryListImportButton"), "CSV BULK IMPORT");
    // Streaming the caption into the assertion names the one that is missing when the check fails.
    for (const char* caption : {"PRODUCT NAME ", "ITEM CODE", "BARCODE", "ALTERNATE CODE", "INVENTORY UNIT *",
                                "SELLING PRICE", "COST RATE", "STOCK", "TAX(%)"})
        EXPECT_NE(m_driver.showing(caption), nullptr) << caption;
    EXPECT_EQ(m_driver.named<QLineEdit>("inventoryBarcode")->placeholderText(),
              "Defaults to Item Code if left empty");
    EXPECT_EQ(m_driver.named<QLineEdit>("inventoryAlternateCode")->placeholderText(),
              "Click icon to select reference link");
    EXPECT_EQ(m_driver.named<QLineEdit>("inventorySearch")->placeholderText(),
              "Search active warehouse listings by description name, Item code, or barcode reference...");
    // The unit drop-down offers exactly these eight units in this order. A stored unit outside
    // them shows as PCS, as the test further down checks.
    QStringList units;
    for (int i = 0; i < m_driver.named<QComboBox>("inventoryUnit")->count(); ++i)
        units << m_driver.named<QComboBox>("inventoryUnit")->itemText(i);
    EXPECT_EQ(units, QStringList({"PCS", "NOS", "BOX", "KGS", "LTR", "MTR", "SET", "PKT"}));
    EXPECT_TRUE(faults().isEmpty());
}

// This fixture sets the company up itself, so each case can rewrite or delete company_profile
// before the screen is opened again.
TEST_F(InventoryScreenTest, TheTaxFieldAndAnEmptyTaxFollowTheCompanysSettings) {
    struct Case {
        const char* label;
        bool profile;
        QString regime;
        bool taxEnabled;
        double rate; // the company's
        QString field;
        const char* stored;
    };
    // Under Indian GST a new product takes 18 whatever the company's rate; under another regime
    // the company's own rate.
    const Case cases[] = {
        {"Indian GST", true, "INDIAN_GST", true, 12.0, "18.0", "18.0"},
        {"UAE VAT", true, "UAE_VAT", true, 5.0, "5.0", "5.0"},
        {"UAE VAT at another rate", true, "UAE_VAT", true, 7.5, "7.5", "7.5"},
        {"US sales tax", true, "US_SALES_TAX", true, 8.25, "8.25", "8.25"},
        {"US sales tax at none", true, "US_SALES_TAX", true, 0.0, "0.0", "0.0"},
        {"tax switched off", true, "US_SALES_TAX", false, 8.25, "0.0", "0.0"},
        {"no company yet", false, "", false, 0.0, "0.0", "0.0"},
    };
    // The company row must exist before the loop because every case but the last one updates it in
    // place.
    setUpCompany();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The case without a profile comes last. Once the row is deleted, the UPDATE in any later
        // case would match nothing, and that case would still read no company.
        if (c.profile)
            db().execute("UPDATE company_profile SET tax_regime = ?, tax_enabled = ?, tax_rate = ?",
                         {c.regime, c.taxEnabled ? 1 : 0, c.rate});
        else
            db().execute("DELETE FROM company_profile");
        openScreen();
        EXPECT_EQ(m_screen->taxEnabled(), c.taxEnabled);
        // With no company_profile row, the screen reports the regime as "NONE" rather than an
        // empty string.
        EXPECT_EQ(m_screen->taxRegime(), c.profile ? c.regime : "NONE");
        EXPECT_EQ(m_driver.textOf("inventoryTax"), c.field);

        // Each case saves under its own code, T1 to T7, so no save clashes with a product stored
        // by an earlier case.
        const QString code = QStringLiteral("T%1").arg(++n);
        m_driver.type("inventoryName", "Tag");
        m_driver.type("inventoryItemCode", code);
        // Clearing the field makes the save store the default tax. For Indian GST that default is
        // 18.0 even though the company's rate is 12.
        m_driver.type("inventoryTax", "");
        clickSave();
        EXPECT_EQ(rows("SELECT tax_percent FROM products WHERE item_code = ?", {code}),
                  QStringList({c.stored}));
        // After the save, the reset form shows the same default again.
        EXPECT_EQ(m_driver.textOf("inventoryTax"), c.field);
    }
    EXPECT_TRUE(faults().isEmpty());
}

// The name and code are typed with surrounding blanks and in lower case. They are stored trimmed
// and upper-cased as "BLUE PEN" and "P1", and the empty barcode takes the item code.
TEST_F(InventoryScreenCreateTest, ANewProductWithOpeningStockIsPostedAndTheFormStartsAgain) {
    openScreen();
    m_driver.activate();
    m_driver.type("inventoryName", "  blue pen ");
    m_driver.type("inventoryItemCode", " P1 ");
    m_driver.type("inventorySellingPrice", "15");
    m_driver.type("inventoryCostRate", "12.5");
    m_driver.type("inventoryStock", "4");
    m_driver.choose("inventoryUnit", "BOX");
    clickSave();

    expectSuccessMessage(kCreated);
    EXPECT_TRUE(faults().isEmpty());
    expectIdle();
    expectNewItemMode();
    EXPECT_EQ(formTexts(), startingForm());
    EXPECT_EQ(m_driver.focused(), m_driver.named<QWidget>("inventoryName"));
    // Opening stock of 4 at a cost of 12.5 appears in the row as ₹12.50 and 4.0.
    EXPECT_EQ(shownRows(), QStringList({"P1|BLUE PEN|₹12.50|₹15.00|18.0%|4.0"}));
    EXPECT_EQ(rows("SELECT name, item_code, barcode, unit, stock_quantity FROM products"),
              QStringList({"BLUE PEN|P1|P1|BOX|4.0"}));
    // Both numbers and both dates come from one reading of the platform clock.
    EXPECT_EQ(rows("SELECT voucher_number, voucher_date, total_amount FROM inventory_vouchers"),
              QStringList({"IV-OP-" + suffix() + "|" + nowText() + "|50.0"}));
    EXPECT_EQ(rows("SELECT voucher_number, voucher_date FROM voucher_headers ORDER BY id DESC LIMIT 1"),
              QStringList({"JV/OP-" + suffix() + "|" + nowText()}));
    // The books still balance against the baseline once the opening stock's journal is added.
    expectBooksBalance(db(), m_baseline);
}

// A stock of "0", an empty stock and a stock of blanks all store 0.0 and post no voucher.
TEST_F(InventoryScreenCreateTest, WithoutStockAboveZeroOnlyTheProductIsWritten) {
    struct Case {
        const char* stock;
        const char* stored;
    };
    const Case cases[] = {{"0", "0.0"}, {"", "0.0"}, {"  ", "0.0"}};
    openScreen();
    // A snapshot of the journal is taken before any save, so the final comparison covers all three
    // cases together.
    const QStringList journalBefore = rows("SELECT * FROM voucher_headers");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        // The codes S1 to S3 keep the three products apart.
        const QString code = QStringLiteral("S%1").arg(++n);
        m_driver.type("inventoryName", "Cap");
        m_driver.type("inventoryItemCode", code);
        m_driver.type("inventoryCostRate", "5");
        m_driver.type("inventoryStock", c.stock);
        clickSave();
        expectSuccessMessage(kCreated);
        EXPECT_EQ(formTexts(), startingForm());
        const QStringList stored =
            rows("SELECT id, stock_quantity FROM products WHERE item_code = ?", {code});
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored.at(0).section('|', 1), c.stored);
        // This stock has no voucher behind it, so the product's id (field 0) and stock (field 1)
        // are registered in the baseline before the books are checked.
        m_baseline.stockWithoutMovements.insert(stored.at(0).section('|', 0, 0).toLongLong(),
                                                stored.at(0).section('|', 1).toDouble());
    }
    // Even with a cost of 5 typed, no case posts an inventory voucher or a journal entry.
    EXPECT_EQ(countRows(db(), "inventory_vouchers"), 0);
    EXPECT_EQ(rows("SELECT * FROM voucher_headers"), journalBefore);
    EXPECT_EQ(shownRows().size(), 3);
    EXPECT_TRUE(faults().isEmpty());
    expectIdle();
    expectBooksBalance(db(), m_baseline);
}

// Each case leaves the name, the item code or both empty. Only the empty field is marked
// "Required", and no table changes.
TEST_F(InventoryScreenCreateTest, AnEmptyNameOrCodeIsMarkedRequiredAndNothingRuns) {
    struct Case {
        const char* name;
        const char* code;
        bool nameMarked;
        bool codeMarked;
    };
    const Case cases[] = {
        {"", "", true, true},
        {"", "P1", true, false},
        {"Pen", "", false, true},
    };
    openScreen();
    const QStringList before = writtenTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("[%1] [%2]").arg(c.name, c.code).toStdString());
        m_driver.type("inventoryName", c.name);
        m_driver.type("inventoryItemCode", c.code);
        // A stock of 5 is typed so that a save which wrongly went through would post opening stock
        // as well as the product.
        m_driver.type("inventoryStock", "5");
        clickSave();
        EXPECT_EQ(errorOf("inventoryName"), c.nameMarked ? "Required" : "");
        EXPECT_EQ(errorOf("inventoryItemCode"), c.codeMarked ? "Required" : "");
        // The form keeps what was typed.
        EXPECT_EQ(m_driver.textOf("inventoryStock"), "5");
        // writtenTables is compared after every refused case, so a partial write from any one of
        // them fails here.
        EXPECT_EQ(writtenTables(), before);
    }
    EXPECT_TRUE(faults().isEmpty());
    EXPECT_TRUE(snackText().isEmpty());

    // Filling both fields lets the save go through, and it clears both marks.
    m_driver.type("inventoryName", "Pen");
    m_driver.type("inventoryItemCode", "P1");
    clickSave();
    expectSuccessMessage(kCreated);
    EXPECT_EQ(errorOf("inventoryName"), "");
    EXPECT_EQ(errorOf("inventoryItemCode"), "");
    expectBooksBalance(db(), m_baseline);

    // The check reads the text as typed: a name of blanks passes and is stored as empty text.
    m_driver.type("inventoryName", "   ");
    m_driver.type("inventoryItemCode", "B1");
    clickSave();
    EXPECT_EQ(errorOf("inventoryName"), "");
    // rowsAsText shows that the stored name is an empty string rather than NULL.
    EXPECT_EQ(rowsAsText(db(), "SELECT name FROM products WHERE item_code = 'B1'"), QStringList({""}));
}

// ALPHA owns code A1 and barcode 8901, and BETA owns B1/B1. Each case types codes that collide
// with ALPHA's.
TEST_F(InventoryScreenCreateTest, AClashNamesTheOtherProductInEitherModeAndKeepsTheForm) {
    storeProduct("ALPHA", "A1", "8901");
    const qint64 beta = storeProduct("BETA", "B1", "B1");
    struct Case {
        const char* label;
        std::optional<qint64> editing;
        const char* code;
        const char* barcode;
        QString fault;
    };
    // The two create cases come before the two update cases. A refused update leaves the screen in
    // edit mode, and nothing in the loop goes back to new-item mode.
    const Case cases[] = {
        {"a new product with another's item code", std::nullopt, "A1", "NEW",
         " DUPLICATE DETECTED: Item Code / SKU \"A1\" is already linked to \"ALPHA\". Process Aborted."},
        {"a new product whose empty barcode takes another's barcode", std::nullopt, "8901", "",
         " DUPLICATE DETECTED: Barcode \"8901\" is already linked to \"ALPHA\". Process Aborted."},
        {"an update to another's item code", beta, "A1", "B1",
         " CONFLICT DETECTED: SKU \"A1\" is already used by \"ALPHA\"."},
        {"an update to another's barcode", beta, "B1", "8901",
         " CONFLICT DETECTED: Barcode \"8901\" is already used by \"ALPHA\"."},
    };
    openScreen();
    const QStringList before = writtenTables();
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.editing)
            clickEdit(0); // BETA, the newest
        // Each case first confirms the mode it starts in: no product for the creates and BETA's id
        // for the updates.
        ASSERT_EQ(m_screen->editedProductId(), c.editing);
        m_driver.type("inventoryName", "Gamma");
        m_driver.type("inventoryItemCode", c.code);
        m_driver.type("inventoryBarcode", c.barcode);
        clickSave();
        // The tables from before the first case are passed in, so every refusal must leave the
        // database exactly as it was at the start.
        expectRefused(shown, c.fault, before);
        // A refusal keeps the mode and what was typed, so the operator can correct the clash in
        // place.
        EXPECT_EQ(m_screen->editedProductId(), c.editing);
        EXPECT_EQ(m_driver.textOf("inventoryName"), "Gamma");
        EXPECT_EQ(m_driver.textOf("inventoryItemCode"), c.code);
    }
}

// PEN is stored with a unit of "kgs " and a tax of 12. INK gets alternate code P1 and a cost of
// 9.5 through a direct UPDATE, so the form's loading of those columns is tested as well.
TEST_F(InventoryScreenCreateTest, EditingLoadsTheRowAndTheUpdateChangesOnlyItsDescription) {
    storeProduct("PEN", "P1", "P1", 7, "kgs ", 12.0);
    const qint64 ink = storeProduct("INK", "I1", "8902", 3);
    db().execute("UPDATE products SET alternate_code = 'P1', purchase_price = 9.5 WHERE id = ?", {ink});
    openScreen();
    m_driver.activate();
    ASSERT_EQ(shownRows().first(), "I1|INK|₹9.50|₹12.00|18.0%|3.0");

    clickEdit(0);
    EXPECT_EQ(m_screen->editedProductId(), ink);
    EXPECT_EQ(m_driver.textOf("inventoryFormHeading"), "EDIT ITEM SPECIFICATION");
    EXPECT_TRUE(m_driver.isShown("inventoryCancelEdit"));
    EXPECT_EQ(m_driver.textOf("inventorySaveButton"), "UPDATE PRODUCT");
    // formTexts reads name, code, barcode, alternate, price, cost, stock, tax and unit in that
    // order. INK shows the 18.0 default tax it was stored with.
    EXPECT_EQ(formTexts(), QStringList({"INK", "I1", "8902", "P1", "12.0", "9.5", "3.0", "18.0", "PCS"}));
    // In edit mode the cost and stock cannot be typed over. The update checked below leaves them
    // at 9.5 and 3.0.
    EXPECT_TRUE(m_driver.named<QLineEdit>("inventoryCostRate")->isReadOnly());
    EXPECT_TRUE(m_driver.named<QLineEdit>("inventoryStock")->isReadOnly());
    // EditedRole marks only the row whose product is in the form.
    EXPECT_TRUE(listModel()->index(0, 0).data(ProductListModel::EditedRole).toBool());
    EXPECT_FALSE(listModel()->index(1, 0).data(ProductListModel::EditedRole).toBool());
    EXPECT_EQ(m_driver.focused(), m_driver.named<QWidget>("inventoryName"));

    // Another row's edit control replaces the product in the form; a stored "kgs " shows as KGS.
    clickEdit(1);
    // PEN shows the default cost 10.0, its own tax 12.0, and its unit trimmed and upper-cased as
    // KGS.
    EXPECT_EQ(formTexts(), QStringList({"PEN", "P1", "P1", "", "12.0", "10.0", "7.0", "12.0", "KGS"}));
    EXPECT_TRUE(listModel()->index(1, 0).data(ProductListModel::EditedRole).toBool());
    EXPECT_FALSE(listModel()->index(0, 0).data(ProductListModel::EditedRole).toBool());

    // INK is loaded again so the update below is made against the first row.
    clickEdit(0);
    m_driver.type("inventoryName", " red ink ");
    // The barcode is cleared, so it is stored as the item code I1. The cleared alternate code is
    // stored as NULL.
    m_driver.type("inventoryBarcode", "");
    m_driver.type("inventoryAlternateCode", "");
    m_driver.type("inventorySellingPrice", "14.25");
    m_driver.type("inventoryTax", "5");
    m_driver.choose("inventoryUnit", "LTR");
    const QStringList journal = rows("SELECT * FROM voucher_headers");
    clickSave();

    expectSuccessMessage(kUpdated);
    EXPECT_TRUE(faults().isEmpty());
    expectNewItemMode();
    expectIdle();
    EXPECT_EQ(formTexts(), startingForm());
    // The name is trimmed and upper-cased, and price, tax and unit change. Cost 9.5 and stock 3.0
    // keep their stored values.
    EXPECT_EQ(rows("SELECT name, item_code, barcode, alternate_code, selling_price, purchase_price, "
                   "stock_quantity, tax_percent, unit FROM products WHERE id = ?",
                   {ink}),
              QStringList({"RED INK|I1|I1|NULL|14.25|9.5|3.0|5.0|LTR"}));
    EXPECT_EQ(shownRows().first(), "I1|RED INK|₹9.50|₹14.25|5.0%|3.0");
    EXPECT_FALSE(listModel()->index(0, 0).data(ProductListModel::EditedRole).toBool());
    // An update posts nothing: the journal and the inventory vouchers are unchanged.
    EXPECT_EQ(rows("SELECT * FROM voucher_headers"), journal);
    EXPECT_EQ(countRows(db(), "inventory_vouchers"), 0);
    expectBooksBalance(db(), m_baseline);
}

// The product's own codes E1/E1 must not count as a clash with itself.
TEST_F(InventoryScreenCreateTest,
       AnUpdateWithItsOwnCodesClashesWithNothingAndAUnitOutsideTheEightBecomesPcs) {
    const qint64 id = storeProduct("DOZEN EGGS", "E1", "E1", 2, "DOZEN");
    openScreen();
    clickEdit(0);
    // "DOZEN" is not one of the eight units, so the form shows PCS, and the unchanged save stores
    // PCS.
    EXPECT_EQ(m_driver.textOf("inventoryUnit"), "PCS");
    clickSave();
    expectSuccessMessage(kUpdated);
    EXPECT_TRUE(faults().isEmpty());
    EXPECT_EQ(rows("SELECT name, item_code, barcode, unit, stock_quantity FROM products WHERE id = ?", {id}),
              QStringList({"DOZEN EGGS|E1|E1|PCS|2.0"}));
    expectBooksBalance(db(), m_baseline);
}

// Cancelling throws away the typed name and unit and clears the row mark, without any write or
// message.
TEST_F(InventoryScreenCreateTest, CancelEditReturnsToNewItemModeAndWritesNothing) {
    storeProduct("PEN", "P1", "P1", 4);
    openScreen();
    const QStringList before = writtenTables();
    clickEdit(0);
    m_driver.type("inventoryName", "Changed");
    m_driver.choose("inventoryUnit", "SET");
    m_driver.click("inventoryCancelEdit");
    expectNewItemMode();
    EXPECT_EQ(formTexts(), startingForm());
    EXPECT_FALSE(listModel()->index(0, 0).data(ProductListModel::EditedRole).toBool());
    EXPECT_EQ(writtenTables(), before);
    EXPECT_TRUE(snackText().isEmpty());

    // In new-item mode the save button creates again.
    m_driver.type("inventoryName", "Quill");
    m_driver.type("inventoryItemCode", "Q1");
    clickSave();
    expectSuccessMessage(kCreated);
    EXPECT_EQ(rows("SELECT name FROM products ORDER BY id"), QStringList({"PEN", "QUILL"}));
}

// The products are stored oldest first: ABACUS, PEN, CABLE, ROPE. The list shows them newest
// first.
TEST_F(InventoryScreenCreateTest, TheSearchFiltersAsTypedAndASaveShowsEveryProductAgain) {
    storeProduct("ABACUS", "X-1", QVariant());
    storeProduct("PEN", "P1", "AB-77");
    storeProduct("CABLE", "C9", "8901");
    storeProduct("ROPE", "R1", "R1");
    openScreen();
    struct Case {
        const char* query;
        QStringList names;
    };
    // "  Ab " is trimmed and matched without case. It finds CABLE by name, PEN by its barcode
    // AB-77 and ABACUS by name, in list order. ROPE has no "ab" anywhere.
    const Case cases[] = {
        {"  Ab ", {"CABLE", "PEN", "ABACUS"}},
        {"x-1", {"ABACUS"}},
        {"8901", {"CABLE"}},
        {"", {"ROPE", "CABLE", "PEN", "ABACUS"}},
    };
    // Column 1 of each shown row is the product name.
    const auto shownNames = [this] {
        QStringList names;
        for (const QString& row : shownRows())
            names << row.section('|', 1, 1);
        return names;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        m_driver.type("inventorySearch", c.query);
        EXPECT_EQ(shownNames(), c.names);
        EXPECT_TRUE(m_driver.isShown("inventoryTable"));
    }
    // A query that matches nothing hides the table and shows the empty-list label in its place.
    m_driver.type("inventorySearch", "zz");
    EXPECT_FALSE(m_driver.isShown("inventoryTable"));
    EXPECT_TRUE(m_driver.isShown("inventoryEmpty"));
    EXPECT_EQ(m_driver.textOf("inventoryEmpty"), "No inventory items found.");

    // A save reloads the list and shows every product again; the search box keeps its text and
    // filters again at its next change.
    m_driver.type("inventorySearch", "ab");
    const QStringList filtered = shownNames();
    m_driver.type("inventoryName", "Slab");
    m_driver.type("inventoryItemCode", "S1");
    clickSave();
    expectSuccessMessage(kCreated);
    EXPECT_EQ(m_driver.textOf("inventorySearch"), "ab");
    EXPECT_EQ(m_screen->allProducts().size(), 5);
    // The search box still reads "ab", yet all five products are listed after the save's reload.
    EXPECT_EQ(shownNames().size(), 5);
    // The trailing blank changes the text, which triggers filtering, but trims to the same query.
    // SLAB, the newest, now leads the filtered names.
    m_driver.type("inventorySearch", "ab ");
    EXPECT_EQ(shownNames(), QStringList({"SLAB"}) + filtered);
}

// The three products are stored PEN, INK, CAP, so the list and the lookup run CAP, INK, PEN.
TEST_F(InventoryScreenCreateTest, TheLookupOffersEveryProductAndLinksTheChosenCode) {
    const qint64 pen = storeProduct("PEN", "P1", "890");
    const qint64 ink = storeProduct("INK", QVariant(), "891");
    const qint64 cap = storeProduct("CAP", QVariant(), QVariant());
    openScreen();
    // Row 2 is the oldest product, and the lookup still offers the product being edited.
    clickEdit(2); // PEN, the oldest: the lookup offers it too
    ASSERT_EQ(m_screen->editedProductId(), pen);
    struct Case {
        const char* label;
        std::optional<qint64> answer;
        const char* field;
    };
    // The field takes the chosen product's item code, or its barcode when it has none, or empty
    // text when it has neither. Closing the lookup without a choice leaves the previous value.
    const Case cases[] = {
        {"a product with an item code links it", pen, "P1"},
        {"closing without a choice changes nothing", std::nullopt, "P1"},
        {"without an item code the barcode", ink, "891"},
        {"with neither, empty text", cap, ""},
        {"and the item code again", pen, "P1"},
    };
    auto& hook = AlternateItemLookupDialog::testHook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        hook.answerNext(c.answer);
        m_driver.click("inventoryLinkButton");
        EXPECT_EQ(hook.asked().last().offered, QList<qint64>({cap, ink, pen}));
        EXPECT_EQ(m_driver.textOf("inventoryAlternateCode"), c.field);
    }
    // One question is asked per case.
    EXPECT_EQ(hook.asked().size(), 5);
    clickSave();
    expectSuccessMessage(kUpdated);
    EXPECT_EQ(rows("SELECT alternate_code FROM products WHERE id = ?", {pen}), QStringList({"P1"}));

    // In new-item mode too; what is linked is stored with the new product.
    hook.answerNext(ink);
    // The link is made before Nib is saved, so this lookup offers only the three stored products.
    m_driver.click("inventoryLinkButton");
    m_driver.type("inventoryName", "Nib");
    m_driver.type("inventoryItemCode", "N1");
    clickSave();
    expectSuccessMessage(kCreated);
    EXPECT_EQ(rows("SELECT alternate_code FROM products WHERE item_code = 'N1'"), QStringList({"891"}));
    EXPECT_EQ(hook.asked().last().offered.size(), 3);
}

// Each number as the operator may type it: refused under its field with the book left exactly as it
// was, or read as the capture rules say.
TEST_F(InventoryScreenCreateTest, NumbersTheBooksCannotKeepAreRefusedUnderTheirFieldAndTheRestRead) {
    // Each case uses its own code, Q1 to Q11. A refused case stores nothing under its code, and
    // the next case retypes all five fields.
    const QString large = "Amount is too large.";
    struct Case {
        const char* label;
        const char* price;
        const char* cost;
        const char* stock;
        const char* field; // where the refusal shows; nullptr: the product is saved
        QString message;   // the refusal, or the stored "selling|cost|stock" of a saved product
    };
    // Cost and stock can each be within bounds and still be refused together. A cost of 1e12 with
    // a stock of 100 gives an opening value of 10^14, which is refused under the stock. The same
    // cost with a stock of 0 saves, because there is no opening value to post.
    const Case cases[] = {
        {"a price of 10^13", "1e13", "1", "1", "inventorySellingPrice", large},
        {"a price just below", "9999999999999", "1", "1", nullptr, "9999999999999.0|1.0|1.0"},
        {"a stock no count holds", "1", "1", "9223372036854775807", "inventoryStock", large},
        {"a cost of 1e300", "1", "1e300", "1", "inventoryCostRate", large},
        {"an opening value of 10^14", "1", "1e12", "100", "inventoryStock", large},
        {"a negative opening stock", "1", "10", "-5", "inventoryStock", "Opening stock cannot be negative."},
        {"more decimals than the company keeps", "12.345", "1", "1", "inventorySellingPrice",
         "Enter at most 2 decimal places."},
        {"a cost below the paisa", "1", "0.005", "1", "inventoryCostRate", "Enter at most 2 decimal places."},
        {"nan does not read", "nan", "1", "2", "inventorySellingPrice", "Enter a number."},
        {"nor does a grouping comma", "1", "4", "1,000", "inventoryStock", "Enter a whole number."},
        {"a stock of 0 saves the product alone", "3", "1e12", "0", nullptr, "3.0|1000000000000.0|0.0"},
    };
    openScreen();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString code = QStringLiteral("Q%1").arg(++n);
        m_driver.type("inventoryName", "Quill");
        m_driver.type("inventoryItemCode", code);
        m_driver.type("inventorySellingPrice", c.price);
        m_driver.type("inventoryCostRate", c.cost);
        m_driver.type("inventoryStock", c.stock);
        // The snapshot is taken after typing and just before the save, so only the save itself can
        // change the tables.
        const QStringList before = everyTable(db());
        clickSave();
        if (c.field) {
            EXPECT_EQ(errorOf(c.field), c.message);
            EXPECT_EQ(everyTable(db()), before);
            // The form keeps what was typed.
            EXPECT_EQ(formTexts().mid(4, 3), (QStringList{c.price, c.cost, c.stock}));
            expectIdle();
            continue;
        }
        expectSuccessMessage(kCreated);
        EXPECT_EQ(
            rows("SELECT selling_price, purchase_price, stock_quantity FROM products WHERE item_code = ?",
                 {code}),
            QStringList{c.message});
        for (const char* field : {"inventorySellingPrice", "inventoryCostRate", "inventoryStock"})
            EXPECT_EQ(errorOf(field), "") << field;
    }
    EXPECT_TRUE(faults().isEmpty());
    expectBooksBalance(db(), m_baseline);

    // Two marks at once, as the operator sees them.
    m_driver.type("inventorySellingPrice", "12.345");
    m_driver.type("inventoryCostRate", "1e12");
    m_driver.type("inventoryStock", "100");
    clickSave();
    EXPECT_EQ(errorOf("inventorySellingPrice"), "Enter at most 2 decimal places.");
    EXPECT_EQ(errorOf("inventoryStock"), large);
    ui::saveScreenshot(m_navigator.get(), "product_form_refused");
}

// The import's bounds, under the field of the form: nothing runs until each text is one the books keep.
TEST_F(InventoryScreenCreateTest, TextsTheBooksCannotKeepAreRefusedUnderTheirField) {
    // Each case is one over its bound, 201 against 200 characters or 65 against 64, or holds a
    // control character: a NUL in the name, a tab in the barcode.
    struct Case {
        const char* field;
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {"inventoryName", QString(201, 'p'), "The name is longer than 200 characters."},
        {"inventoryName", QStringLiteral("Pe") + QChar(0) + "n", "The name holds a control character."},
        {"inventoryItemCode", QString(65, '1'), "The item code is longer than 64 characters."},
        {"inventoryBarcode", QString(65, '2'), "The barcode is longer than 64 characters."},
        {"inventoryBarcode", "89\t01", "The barcode holds a control character."},
        {"inventoryAlternateCode", QString(65, '3'), "The alternate code is longer than 64 characters."},
    };
    openScreen();
    const QStringList before = everyTable(db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The valid fields are retyped each time, so only the case's own field can be refused.
        m_driver.type("inventoryName", "Pen");
        m_driver.type("inventoryItemCode", "P1");
        m_driver.type("inventoryBarcode", "");
        m_driver.type("inventoryAlternateCode", "");
        // Pasted rather than typed: no key types a control character.
        auto* input = m_screen->findChild<QLineEdit*>(c.field);
        ASSERT_NE(input, nullptr);
        input->setText(c.typed);
        clickSave();
        // Each case also checks that the database matches the snapshot from before the loop, so no
        // refused save writes anything.
        EXPECT_EQ(errorOf(c.field), c.message);
        EXPECT_EQ(everyTable(db()), before);
        expectIdle();
    }
    EXPECT_TRUE(faults().isEmpty());

    // At the bounds the product is saved.
    m_driver.type("inventoryName", QString(200, 'p'));
    m_driver.type("inventoryItemCode", QString(64, '1'));
    m_driver.type("inventoryBarcode", "");
    m_driver.type("inventoryAlternateCode", "");
    clickSave();
    expectSuccessMessage(kCreated);
    EXPECT_EQ(
        rows("SELECT length(name), length(item_code), length(barcode) FROM products WHERE item_code = ?",
             {QString(64, '1')}),
        QStringList{"200|64|64"});
}

TEST_F(InventoryScreenCreateTest, AnUpdateChecksThePriceAndTheTaxAndLeavesCostAndStockAlone) {
    const qint64 pen = storeProduct("PEN", "P1", "P1");
    // The price is stored with floating residue so the form's display of it can be checked.
    db().execute("UPDATE products SET selling_price = 677.6999999999998 WHERE id = ?", {pen});
    openScreen();
    clickEdit(0);
    // A stored figure shows at the company's minor unit, so the update does not trip on residue.
    EXPECT_EQ(m_driver.textOf("inventorySellingPrice"), "677.7");
    // everyTable is compared for exact contents, while writtenTables is the form that
    // expectRefused takes.
    const QStringList before = everyTable(db());
    const QStringList written = writtenTables();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // The first three cases are refused under their field. A price of -5 passes the field checks
    // and is refused later, by the fault dialog.
    const Case cases[] = {
        {"inventorySellingPrice", "1e13", "Amount is too large."},
        {"inventorySellingPrice", "1.005", "Enter at most 2 decimal places."},
        {"inventoryTax", "1e13", "Amount is too large."},
        {"inventorySellingPrice", "-5", nullptr}, // the fault dialog's, below
    };
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The product is reloaded each time, so every case changes only its own field against the
        // stored values.
        clickEdit(0);
        m_driver.type(c.field, c.text);
        clickSave();
        // A refusal of either kind leaves the screen editing the same product.
        EXPECT_EQ(m_screen->editedProductId(), pen);
        if (c.message) {
            EXPECT_EQ(errorOf(c.field), c.message);
            EXPECT_EQ(everyTable(db()), before);
            continue;
        }
        expectRefused(shown, " INVALID VALUE: Selling Price must be a finite number of zero or more.",
                      written);
        EXPECT_EQ(everyTable(db()), before);
    }
    clickEdit(0);
    m_driver.type("inventorySellingPrice", "12.5");
    m_driver.type("inventoryTax", "12.345"); // a rate, not money: any decimals
    clickSave();
    expectSuccessMessage(kUpdated);
    EXPECT_EQ(rows("SELECT selling_price, tax_percent FROM products WHERE id = ?", {pen}),
              QStringList{"12.5|12.345"});
}

// FailingStatement makes the product insert fail with SQLite's "interrupted".
TEST_F(InventoryScreenCreateTest, AStorageErrorShowsSQLitesOwnTextAndTheStatementGoesToTheConsole) {
    openScreen();
    const FailingStatement fault(db(), "INSERT INTO products");
    const QStringList before = writtenTables();
    m_driver.type("inventoryName", "Pen");
    m_driver.type("inventoryItemCode", "P1");
    // A cost and a stock are typed so that the save would also post opening stock. The unchanged
    // tables show that nothing of it remains after the failure.
    m_driver.type("inventoryCostRate", "2");
    m_driver.type("inventoryStock", "5");
    clickSave();
    EXPECT_EQ(faults(), QStringList({"interrupted"}));
    EXPECT_EQ(writtenTables(), before);
    // The form keeps what was typed, so the operator can retry.
    EXPECT_EQ(m_driver.textOf("inventoryName"), "Pen");
    ASSERT_FALSE(consoleLines().isEmpty());
    // The console line carries the same text as the dialog and the failing statement.
    EXPECT_TRUE(consoleLines().last().startsWith("Product Master Error: interrupted"));
    EXPECT_TRUE(consoleLines().last().contains("INSERT INTO products"));
    expectIdle();
}

// Case one drops the product list's table, and case two drops the tax settings' table.
TEST_F(InventoryScreenTest, AFailedLoadAtOpeningIsReportedAndLeavesTheScreenIdle) {
    struct Case {
        const char* label;
        const char* drop;
        const char* fault;
        const char* tax;
    };
    const Case cases[] = {
        {"the product list", "DROP TABLE products", "no such table: products", "18.0"},
        {"the tax settings", "DROP TABLE company_profile", "no such table: company_profile", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh file for each case: each drops a table for good.
        m_navigator.reset();
        DatabaseHelper::instance().resetForTests();
        QFile::remove(dbPath());
        MessageDialog::testHook().reset();
        clearConsole();
        setUpCompany();
        db().execute(c.drop);
        openScreen();
        // The failure may be reported after openScreen returns, so the test waits up to five
        // seconds for the first message.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_answers.messagesShown().isEmpty(); }, 5000));
        EXPECT_EQ(faults(), QStringList({c.fault}));
        expectIdle();
        expectNewItemMode();
        // The tax default still loads when only the product list fails. Without company_profile it
        // falls back to 0.0, as with no company.
        EXPECT_EQ(m_driver.textOf("inventoryTax"), c.tax);
        // The console is cleared for each case, so exactly one line means the failed load was
        // logged once.
        ASSERT_EQ(consoleLines().size(), 1);
        EXPECT_TRUE(consoleLines().first().startsWith(QStringLiteral("Product Master Error: ") + c.fault));
    }
}

// A separate Navigator is used here, so the screen is opened through the dashboard card as an
// operator would, not by the fixture.
TEST_F(InventoryScreenCreateTest, TheDashboardCardOpensTheScreenAndItsBackButtonClosesIt) {
    Navigator nav;
    auto* screen = qobject_cast<InventoryScreen*>(ui::openFromDashboardCard(nav, "PRODUCTS / ITEMS"));
    ASSERT_NE(screen, nullptr);
    // The screen hands its focus to the name field.
    EXPECT_EQ(screen->focusProxy(), screen->findChild<QWidget*>("inventoryName"));
    QTest::mouseClick(screen->findChild<QToolButton*>("pageHeaderBack"), Qt::LeftButton);
    // Going back leaves only the dashboard on the stack.
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_NE(qobject_cast<DashboardScreen*>(nav.top()), nullptr);
}

} // namespace
