// The three stock document views driven as an operator would: the item ledger's shelf, search and
// movements; the inventory audit's list, search, kinds and detail; the inspector's list, amounts
// and line dialog.
#include "presentation/stock/inventory_audit_screen.h"
#include "presentation/stock/inventory_vouchers_inspector_screen.h"
#include "presentation/stock/item_ledger_screen.h"
#include "presentation/stock/item_movement_model.h"
#include "presentation/widgets/snack_bar.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/small_book.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"
#include "support/ui/snack_reading.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Each test starts on a fresh database with a company set up. The helpers open a screen, read one
// model column as display text, click a table row, and read the shown snack bar.
class StockViewScreenTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        // The base set-up runs first so the database exists before the company is written into it.
        FreshDatabaseTest::SetUp();
        setUpCompany();
    }
    template <class Screen> std::unique_ptr<Screen> open() {
        auto screen = std::make_unique<Screen>();
        // The screen is given a fixed 1400x900 size and waits until it is exposed, so table rows
        // get real visual rects that clickRow can hit. EXPECT is used rather than ASSERT because
        // gtest's ASSERT macros only work in functions returning void.
        screen->resize(1400, 900);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        return screen;
    }
    static QStringList column(const QAbstractItemModel* model, int col) {
        // Reads the display role of every row in the given column, in model row order. Tests
        // compare the result against a whole expected list, so both order and count are checked.
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, col).data().toString();
        return out;
    }
    static void clickRow(QTableView* view, int row) {
        // Clicks the centre of the row's first cell in the viewport's coordinates. This only lands
        // if the view is laid out and the row is on screen, which open() sets up.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    static QString snackText(const QWidget* w) { return ui::shownSnackText(w); }

    ui::DialogAnswers m_answers;
};

// --- item ledger

TEST_F(StockViewScreenTest, AnEmptyShelfSelectsNothing) {
    // A fresh company has no products, so the shelf finishes loading with nothing to select and
    // the prompt is shown instead of a ledger.
    auto screen = open<ItemLedgerScreen>();
    ScreenDriver d(screen.get());
    EXPECT_FALSE(screen->isShelfLoading());
    EXPECT_EQ(screen->visibleShelfCount(), 0);
    EXPECT_FALSE(screen->selectedProductId().has_value());
    EXPECT_TRUE(d.isShown("itemLedgerSelectPrompt"));
}

TEST_F(StockViewScreenTest, APurchaseThenASaleShowNewestFirstWithTheRunningStock) {
    // Two products share the name "BLUE INK", so only the product id can tell them apart. The
    // purchase brings 10 of ink in, and the sale takes 3 of ink and 5 of the twin out.
    SmallBook book(db());
    const qint64 ink = book.product("BLUE INK", 40.0, 50.0);
    const qint64 twin = book.product("BLUE INK", 1.0, 2.0); // same name, another product
    const qint64 pur = book.document("PUR/26-27/0001", "2026-04-01T10:00:00.000", "INWARD", {}, 400.0);
    book.item(pur, ink, "BLUE INK", 10, +1, 40.0, 40.0);
    const qint64 inv = book.document("INV/26-27/0001", "2026-04-02T11:00:00.000", "OUTWARD", {}, 150.0);
    book.item(inv, ink, "BLUE INK", 3, -1, 0.0, 40.0);
    book.item(inv, twin, "BLUE INK", 5, -1, 2.0, 1.0);
    // The stored stock is set to 7, the 10 in less the 3 out. This value feeds the header and
    // makes ink the only shelf row showing "Qty: 7.0".
    db().execute("UPDATE products SET stock_quantity = 7 WHERE id = ?", {ink});

    auto screen = open<ItemLedgerScreen>();
    ScreenDriver d(screen.get());
    // The shelf is ordered by name; pick the product under test.
    auto* shelf = d.named<QTableView>("itemLedgerShelf");
    // Shelf position cannot pick ink, since both rows carry the same name. Column 2's quantity
    // text is used instead, and exactly one row matches it.
    int row = -1;
    for (int r = 0; r < shelf->model()->rowCount(); ++r)
        if (shelf->model()->index(r, 2).data().toString() == "Qty: 7.0")
            row = r;
    ASSERT_GE(row, 0);
    clickRow(shelf, row);
    ASSERT_EQ(screen->selectedProductId(), ink);
    const ItemMovementModel* m = screen->movements();
    // The ledger filters by product id, so the twin's line of 5 on the same invoice is left out
    // even though its name matches.
    ASSERT_EQ(m->rowCount(), 2) << "the same-named product's line stays out";
    EXPECT_EQ(column(m, 2), QStringList({"OUTWARD", "INWARD"}));
    // The sign comes from each line's direction: 3 units at -1 shows "-3", and 10 units at +1
    // shows "+10". Column 7 is the stock after each line. Read newest first, the older row's 10 is
    // the current 7 plus the 3 sold after it.
    EXPECT_EQ(column(m, 6), QStringList({"-3", "+10"}));
    EXPECT_EQ(column(m, 7), QStringList({"7", "10"}));
    EXPECT_EQ(column(m, 0), QStringList({"2026-04-02", "2026-04-01"}));
    // The sale line was written with a 0.0 rate, and it shows "-" rather than ₹0.00. The purchase
    // line's 40.0 shows as a currency amount.
    EXPECT_EQ(column(m, 4), QStringList({"-", "₹40.00"})) << "a zero rate shows a dash";
    // Outward quantities are coloured with the error colour and inward ones with the success
    // colour.
    EXPECT_EQ(m->index(0, 6).data(Qt::ForegroundRole).value<QColor>(), theme::kError);
    EXPECT_EQ(m->index(1, 6).data(Qt::ForegroundRole).value<QColor>(), theme::kSuccess);
    EXPECT_EQ(d.textOf("itemLedgerCost"), "₹40.00");
    EXPECT_EQ(d.textOf("itemLedgerStock"), "7.0 Units");
}

TEST_F(StockViewScreenTest, TheShelfSearchAndRefresh) {
    // ALPHA and BETA both start with an item code and barcode from the book helper. BETA's are
    // then replaced by "SKU-XYZ-1" and a NULL barcode, so "xyz" can only match through the item
    // code.
    SmallBook book(db());
    book.product("ALPHA", 1.0, 2.0);
    const qint64 beta = book.product("BETA", 1.0, 2.0);
    db().execute("UPDATE products SET item_code = 'SKU-XYZ-1', barcode = NULL WHERE id = ?", {beta});
    auto screen = open<ItemLedgerScreen>();
    ScreenDriver d(screen.get());
    const std::optional<qint64> first = screen->selectedProductId();
    // Opening the screen selects a product without a click, and that product has no movements, so
    // the empty-movements note is shown.
    ASSERT_TRUE(first.has_value()) << "the first product opens at once";
    EXPECT_TRUE(d.isShown("itemLedgerNoMovements"));

    // Only BETA matches "xyz", yet the selected product stays the one opened first, even though it
    // is now hidden from the shelf.
    d.type("itemLedgerSearch", "xyz");
    EXPECT_EQ(screen->visibleShelfCount(), 1);
    EXPECT_EQ(screen->selectedProductId(), first) << "filtering keeps the selection";
    // A search of only spaces filters nothing and brings back both products.
    d.type("itemLedgerSearch", "   ");
    EXPECT_EQ(screen->visibleShelfCount(), 2);
    d.type("itemLedgerSearch", "beta");
    clickRow(d.named<QTableView>("itemLedgerShelf"), 0);
    EXPECT_EQ(screen->selectedProductId(), beta);
    // Refresh reloads the full shelf and reselects the first product. It leaves the typed "beta"
    // in the search field without applying it.
    d.click("itemLedgerRefresh");
    EXPECT_EQ(screen->visibleShelfCount(), 2) << "REFRESH shows the whole shelf";
    EXPECT_EQ(screen->selectedProductId(), first) << "and opens the first product";
    EXPECT_EQ(d.textOf("itemLedgerSearch"), "beta");
}

TEST_F(StockViewScreenTest, AFailedShelfLoadKeepsTheSpinnerAndSaysSo) {
    // Renaming the table makes the shelf query fail. The screen stays in its loading state and
    // reports the failure in a snack bar beginning with the shown text.
    db().execute("ALTER TABLE products RENAME TO products_away");
    auto screen = open<ItemLedgerScreen>();
    EXPECT_TRUE(screen->isShelfLoading());
    EXPECT_TRUE(snackText(screen.get()).startsWith("Item ledger load failed: "))
        << snackText(screen.get()).toStdString();
    // The table gets its name back before the test ends.
    db().execute("ALTER TABLE products_away RENAME TO products");
}

// --- inventory audit

TEST_F(StockViewScreenTest, AnEmptyAuditListsNothing) {
    // With no documents, the band shows the unfiltered title, the count reads 0, and both the
    // no-match note and the pick-a-document prompt are visible.
    auto screen = open<InventoryAuditScreen>();
    ScreenDriver d(screen.get());
    EXPECT_EQ(d.textOf("inventoryAuditBand"), "STOCK TRANSACTIONS");
    EXPECT_EQ(d.textOf("inventoryAuditCount"), "0");
    EXPECT_TRUE(d.isShown("inventoryAuditNoMatch"));
    EXPECT_TRUE(d.isShown("inventoryAuditPrompt"));
}

TEST_F(StockViewScreenTest, TheAuditListsKindsSearchesAndShowsADocument) {
    SmallBook book(db());
    // Four documents are written: a purchase, an opening-style document, one without a number, and
    // a sale to RAVI STORES. The sale has CGST and SGST of 9 each and a total of 118.
    const qint64 customer = addCustomer("RAVI STORES");
    const qint64 ink = book.product("INK", 40.0, 50.0);
    book.document("PUR/26-27/0001", "2026-04-01T10:00:00.000", "INWARD", {}, 100.0);
    book.document("IV-OP-123456", "2026-04-01T09:00:00.000", "INWARD", {}, 10.0);
    // A document whose number is NULL is listed as "N/A".
    book.document(QVariant(), "2026-04-02T09:00:00.000", "OUTWARD", {}, 5.0);
    const qint64 sale = book.document("INV/26-27/0001", "2026-04-03T09:00:00.000", "OUTWARD", customer, 118.0,
                                      {.cgst = 9.0, .sgst = 9.0});
    // Two units at a rate of 50 give the gross subtotal of 100. The 40.0 after the rate does not
    // enter the subtotal, and 100 + 9 + 9 makes the 118 grand total.
    book.item(sale, ink, "INK", 2, -1, 50.0, 40.0, 18.0);
    // A narration of only spaces counts as no narration, so the detail falls back to the system
    // narration text.
    db().execute("UPDATE inventory_vouchers SET narration = '   ' WHERE id = ?", {sale});
    // With every voucher_type cleared, the kind column can only come from the direction: OUTWARD
    // rows read SALES INVOICE and INWARD rows read PURCHASE BILL.
    db().execute("UPDATE inventory_vouchers SET voucher_type = NULL");

    auto screen = open<InventoryAuditScreen>();
    ScreenDriver d(screen.get());
    auto* list = d.named<QTableView>("inventoryAuditDocuments");
    EXPECT_EQ(column(list->model(), 0),
              QStringList({"INV/26-27/0001", "N/A", "IV-OP-123456", "PUR/26-27/0001"}));
    EXPECT_EQ(column(list->model(), 3),
              QStringList({"SALES INVOICE", "SALES INVOICE", "PURCHASE BILL", "PURCHASE BILL"}));
    // The document without a number has no customer, so the party column shows the walk-in label.
    EXPECT_EQ(column(list->model(), 2).value(1), "Walk-In Counter Client");

    clickRow(list, 0);
    EXPECT_EQ(screen->selectedVoucherId(), sale);
    EXPECT_EQ(d.textOf("inventoryAuditProfile"), "AUDITING FILE PROFILE: INV/26-27/0001");
    EXPECT_EQ(d.textOf("inventoryAuditNarration"),
              "System Narration: No standard narration notes supplied for this transaction.");
    EXPECT_DOUBLE_EQ(screen->grossSubtotal(), 100.0);
    QStringList footer;
    for (QLabel* l : d.named<QWidget>("inventoryAuditFooter")->findChildren<QLabel*>())
        footer << l->text();
    EXPECT_EQ(footer, QStringList({"Items Gross Subtotal:", "₹100.00", "Central CGST Reconciled Balance:",
                                   "₹9.00", "State SGST Reconciled Balance:", "₹9.00",
                                   "TAX INCLUSIVE GRAND TOTAL MATRICES", "₹118.00"}));

    // The list is searched once typing pauses.
    const auto searched = [&](const QString& text, int count) {
        // Typing alone does not filter the list, so the helper waits for the listed count. It
        // returns false on timeout so the ASSERT around it fails.
        d.type("inventoryAuditSearch", text);
        return QTest::qWaitFor([&] { return screen->listedCount() == count; });
    };
    // "inv/" matches only the sale's number, and the band switches to the filtered title.
    ASSERT_TRUE(searched("inv/", 1));
    EXPECT_EQ(d.textOf("inventoryAuditBand"), "FILTERED RESULT");
    // The walk-in label is only display text. It is not matched by the search, so "walk" finds
    // nothing.
    ASSERT_TRUE(searched("walk", 0)) << "a walk-in document is found by number only";
    // The customer's name is searched, so " stores" brings back the RAVI STORES sale.
    ASSERT_TRUE(searched(" stores", 1));
    EXPECT_EQ(screen->selectedVoucherId(), sale) << "searching keeps the selection";
    // The sync button clears the selection and keeps the search.
    d.click("inventoryAuditSync");
    EXPECT_FALSE(screen->selectedVoucherId().has_value());
    EXPECT_EQ(screen->listedCount(), 1);
    EXPECT_TRUE(d.isShown("inventoryAuditPrompt"));
}

// Keys typed in a row search the book's documents once, after the last: the list is laid out
// anew once, and not at all between the keys.
TEST_F(StockViewScreenTest, TheAuditSearchRunsOnceAfterTypingPauses) {
    SmallBook book(db());
    // Thirty invoices numbered INV/26-27/0000 to INV/26-27/0029, padded to four digits, plus one
    // purchase make 31 rows. "/0001" then matches INV/26-27/0001 and PUR/26-27/0001, giving 2.
    for (int i = 0; i < 30; ++i)
        book.document(QStringLiteral("INV/26-27/%1").arg(i, 4, 10, QLatin1Char('0')),
                      "2026-04-01T10:00:00.000", "OUTWARD", {}, 10.0);
    book.document("PUR/26-27/0001", "2026-04-02T10:00:00.000", "INWARD", {}, 100.0);
    auto screen = open<InventoryAuditScreen>();
    ScreenDriver d(screen.get());
    QAbstractItemModel* listed = d.named<QTableView>("inventoryAuditDocuments")->model();
    ASSERT_EQ(screen->listedCount(), 31);
    // A model reset counts as laying the list out again. Removed rows would show that the list was
    // narrowed key by key.
    QSignalSpy laidOut(listed, &QAbstractItemModel::modelReset);
    QSignalSpy removed(listed, &QAbstractItemModel::rowsRemoved);
    // keyClicks sends the five keys without waiting in between, so any pause-based search has not
    // run by the time it returns.
    QTest::keyClicks(d.named("inventoryAuditSearch"), "/0001");
    EXPECT_EQ(screen->listedCount(), 31) << "nothing is searched between the keys";
    EXPECT_EQ(laidOut.count() + removed.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->listedCount() == 2; }));
    // One reset and no row removals means the final search rebuilt the list in a single step.
    EXPECT_EQ(laidOut.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(d.textOf("inventoryAuditCount"), "2");
}

TEST_F(StockViewScreenTest, AnAuditDocumentWithoutLines) {
    SmallBook book(db());
    book.document("PUR/26-27/0001", "2026-04-01T10:00:00.000", "INWARD", {}, 100.0);
    auto screen = open<InventoryAuditScreen>();
    ScreenDriver d(screen.get());
    // The only document has no item lines, so opening it shows the no-lines note and a zero
    // subtotal.
    clickRow(d.named<QTableView>("inventoryAuditDocuments"), 0);
    EXPECT_TRUE(d.isShown("inventoryAuditNoLines"));
    EXPECT_DOUBLE_EQ(screen->grossSubtotal(), 0.0);
}

// --- inspector

TEST_F(StockViewScreenTest, TheInspectorListsInTheCompanysCurrencyAndOpensALine) {
    SmallBook book(db());
    // The company profile asks for three decimals and a "$" symbol. List and line amounts
    // therefore read like "$118.000", while the tax totals in the dialog show whole amounts.
    db().execute("UPDATE company_profile SET decimal_places = 3, currency_symbol = '$'");
    const qint64 ink = book.product("INK", 40.0, 50.0);
    // A NULL number, no party, INWARD direction, a total of 118 and CGST of 9.
    const qint64 doc =
        book.document(QVariant(), "2026-04-03T09:00:00.000", "INWARD", {}, 118.0, {.cgst = 9.0});
    book.item(doc, ink, "INK", 2, +1, 50.0, 40.0, 9.0);
    // SGST is stored as the text "abc" and IGST as "4.6". The dialog shows them as $0 and $5.
    db().execute("UPDATE inventory_vouchers SET sgst_total = 'abc', igst_total = '4.6'");
    // The line's tax amount of 9 is what the dialog shows as "(Tax: $9.000)".
    db().execute("UPDATE inventory_voucher_items SET tax_amount = 9");

    auto screen = open<InventoryVouchersInspectorScreen>();
    ScreenDriver d(screen.get());
    auto* list = d.named<QTableView>("inventoryInspectorList");
    EXPECT_EQ(column(list->model(), 1), QStringList({"VOUCHER  [INWARD]"}));
    EXPECT_EQ(column(list->model(), 2), QStringList({"Party: Walk-in / Immediate Trading"}));
    // This document has no party, and its list row shows the cash mode.
    EXPECT_EQ(column(list->model(), 3), QStringList({"Date: 2026-04-03 | Mode: CASH"}));
    EXPECT_EQ(column(list->model(), 4), QStringList({"$118.000"}));
    // The inward row's first column is drawn in the accent purple. The outward row in the next
    // test uses the success colour instead.
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), theme::kAccentPurple);

    screen->showItemInspectorPopup(0);
    // The dialog is looked up as a child of the screen's top-level window.
    auto* dialog = screen->window()->findChild<InventoryInspectorDialog*>();
    ASSERT_NE(dialog, nullptr);
    ScreenDriver dd(dialog);
    EXPECT_EQ(dd.textOf("inventoryInspectorParty"), "Party: Walk-In Quenlo");
    // The line amount of $100.000 is 2 units at $50.000.
    EXPECT_EQ(dd.textOf("inventoryInspectorLineDetail"), "Qty: 2.0 @ $50.000 (Tax: $9.000)");
    EXPECT_EQ(dd.textOf("inventoryInspectorLineAmount"), "$100.000");
    EXPECT_EQ(dd.textOf("inventoryInspectorTaxLine1"), "CGST: $9 | SGST: $0");
    EXPECT_EQ(dd.textOf("inventoryInspectorTaxLine2"), "IGST: $5 | VAT: $0");
    dd.click("inventoryInspectorClose");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(StockViewScreenTest, TheInspectorWithoutAProfileAndItsFailures) {
    // Deleting the company profile makes amounts fall back to the "₹" symbol and two decimals, so
    // 10.0 shows as "₹10.00".
    SmallBook book(db());
    book.document("PRN/26-27/0001", "2026-04-03T09:00:00.000", "OUTWARD", {}, 10.0);
    db().execute("DELETE FROM company_profile");
    auto screen = open<InventoryVouchersInspectorScreen>();
    ScreenDriver d(screen.get());
    auto* list = d.named<QTableView>("inventoryInspectorList");
    EXPECT_EQ(column(list->model(), 4), QStringList({"₹10.00"}));
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), theme::kSuccess);
    screen->showItemInspectorPopup(0);
    auto* dialog = screen->window()->findChild<InventoryInspectorDialog*>();
    ASSERT_NE(dialog, nullptr);
    // This document has no item lines, so its dialog shows the no-lines note.
    EXPECT_TRUE(ScreenDriver(dialog).isShown("inventoryInspectorNoLines"));
    dialog->close();

    // A failed reload keeps the list and says so in red.
    db().execute("ALTER TABLE inventory_vouchers RENAME TO away");
    // The refresh fails on the renamed table. The previously loaded voucher stays listed, an error
    // snack is shown, and unlike the item ledger's failed load, the screen does not stay in its
    // loading state.
    d.click("inventoryInspectorRefresh");
    EXPECT_EQ(screen->voucherCount(), 1);
    EXPECT_TRUE(snackText(screen.get()).startsWith("Error loading master vouchers: "));
    EXPECT_FALSE(screen->isLoading());
    // The table gets its name back before the test ends.
    db().execute("ALTER TABLE away RENAME TO inventory_vouchers");
}

} // namespace
