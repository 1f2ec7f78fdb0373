// The quotation desk driven as an operator would: the load, the catalogue search, the line dialog
// (replacing a line, every refusal), the customer picker, both date pickers and the 30 days, the
// two save checks, a save with its success dialog and print, loading a quotation for editing
// (gone products and customers, totals from the lines), the edit's cancel and save, and a save
// that fails.
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/quotations/customer_picker_dialog.h"
#include "presentation/quotations/quotation_line_dialog.h"
#include "presentation/quotations/quotation_lists.h"
#include "presentation/quotations/quotation_screen.h"
#include "presentation/quotations/quotation_success_dialog.h"
#include "support/fake_print_dialog.h"
#include "support/pdf_reading.h"
#include "support/ui/screen_driver.h"

#include "data/stores/quotation_store.h"
#include "domain/money.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Fixture for the quotation desk. It adds two customers and three products on top of the ledger
// fixture's database and clock, and owns the screen under test. Its helpers drive the screen with
// the mouse and read it back through its models and the database. The screen sits in a unique_ptr
// so a test can drop it and open another. The dialog helpers search the screen's own children, so
// they only find dialogs parented to the screen.
class QuotationScreenTest : public LedgerScreenTest {
protected:
    void SetUp() override {
        // The base SetUp runs first, so its database exists before any rows are added.
        LedgerScreenTest::SetUp();
        // Added in this order, the customers get the codes 100001 and 100002, which later
        // assertions read back as party codes.
        m_meena = addCustomer("MEENA STORES");
        m_ravi = addCustomer("RAVI AGENCIES");
        // SOAP and OIL get the SKUs ITEM-0001 and ITEM-0002, which the catalogue cell and search
        // cases rely on.
        m_soap = addProduct("SOAP", 80.0, 120.0, 0.0, 12.0);
        m_oil = addProduct("OIL", 150.0, 250.0, 0.0, 5.0);
        m_rice = addProduct("BASMATI RICE", 60.0, 90.0, 0.0, 5.0);
    }
    void TearDown() override {
        // The screen is destroyed while the base fixture's database and the rest of its setup
        // still stand, not after them.
        m_screen.reset();
        LedgerScreenTest::TearDown();
    }

    QuotationScreen& open() {
        // Assigning a new screen destroys any earlier one, so each call starts a fresh desk that
        // loads everything anew. m_in is rebound because its old target may be gone.
        m_screen = std::make_unique<QuotationScreen>();
        showScreen(*m_screen);
        m_in = ScreenDriver(m_screen.get());
        return *m_screen;
    }

    static void clickRow(QTableView* view, int row) {
        // An ASSERT in a void helper ends only this helper; the calling test carries on after it.
        ASSERT_NE(view, nullptr);
        ASSERT_LT(row, view->model()->rowCount());
        // scrollTo runs first so the row's visualRect lies inside the viewport; a row scrolled out
        // of sight would give a point the click misses.
        view->scrollTo(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }

    // The catalogue row of `name`, or -1.
    int catalogueRow(const QString& name) const {
        // Column 0 holds the name and then, after a newline, the SKU, unit and tax. An example is
        // "SOAP\nSKU: ITEM-0001 …". So only the text before the first newline is compared with the
        // name.
        const QAbstractItemModel* model = m_in.named<QTableView>("catalogueList")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toString().section('\n', 0, 0) == name)
                return r;
        return -1;
    }
    // Names come in the order the model lists them, so a filter's whole result can be compared as
    // one list.
    QStringList catalogueNames() const {
        QStringList names;
        const QAbstractItemModel* model = m_in.named<QTableView>("catalogueList")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            names << model->index(r, 0).data().toString().section('\n', 0, 0);
        return names;
    }

    // The shown dialog of its kind called `name`, once it shows; closed ones may linger until deleted.
    template <class T> T* shownDialog(const QString& name) const {
        // Polls until a visible child of type T with this object name turns up; if several are
        // visible, the last one found wins. On timeout the EXPECT fails with the name and null is
        // returned, so callers must check the pointer.
        T* found = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            for (T* d : m_screen->findChildren<T*>(name))
                if (d->isVisible())
                    found = d;
            return found != nullptr;
        });
        EXPECT_TRUE(shown) << name.toStdString();
        return found;
    }

    // A click on the product's catalogue row; the line dialog it opens.
    QuotationLineDialog* openLine(const QString& name) {
        clickRow(m_in.named<QTableView>("catalogueList"), catalogueRow(name));
        return shownDialog<QuotationLineDialog>("quotationLineDialog");
    }

    // The product picked into the cart at `qty` x `rate`; true when the dialog closed.
    bool addLine(const QString& name, const QString& qty, const QString& rate) {
        // QPointer turns null if the dialog deletes itself on closing, which the checks below
        // allow for.
        QPointer<QuotationLineDialog> dialog = openLine(name);
        if (!dialog)
            return false;
        ScreenDriver in(dialog);
        in.type("lineQuantity", qty);
        in.type("lineRate", rate);
        in.click("lineAdd");
        // "ADD TO CART TRAY" closes it at once, or not at all.
        const bool closed = !dialog || !dialog->isVisible();
        // The close is read straight after the click, without waiting. A refused dialog is
        // rejected here so it is no longer visible when the next helper looks for a shown dialog;
        // the caller still gets false.
        if (!closed) {
            dialog->reject();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }));
        }
        return closed;
    }

    void linkCustomer(const QString& query) {
        m_in.click("customerTile");
        QPointer<CustomerPickerDialog> picker = shownDialog<CustomerPickerDialog>("customerPickerDialog");
        ASSERT_TRUE(picker);
        ScreenDriver in(picker);
        in.type("customerSearch", query);
        // Exactly one match is required, so the click on row 0 links the account the query meant
        // and not merely the first of several.
        ASSERT_EQ(picker->shownCount(), 1) << query.toStdString();
        clickRow(in.named<QTableView>("customerList"), 0);
        // Waits for the picker to close, so the link has taken effect before the test reads it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !picker || !picker->isVisible(); }));
    }

    // Unlike shownDialog, this does not wait. It answers at once with null when no success dialog
    // is visible, which lets tests assert that none appeared.
    QuotationSuccessDialog* successDialog() const {
        for (auto* d : m_screen->findChildren<QuotationSuccessDialog*>("quotationSuccessDialog"))
            if (d->isVisible())
                return d;
        return nullptr;
    }

    QStringList cartTexts() const {
        QStringList out;
        const QAbstractItemModel* model = m_in.named<QTableView>("cartList")->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            // Only columns 0 to 3 are read. Newlines become " / " and cells are joined with " | ",
            // e.g. "SOAP / Tax Break: 12.0% | 3 PCS | ₹120.00 | ₹360.00".
            for (int c = 0; c < 4; ++c)
                cells << model->index(r, c).data().toString().replace('\n', " / ");
            out << cells.join(" | ");
        }
        return out;
    }

    QStringList quotationRows() {
        // Snapshots every quotation row, every item row and the quotation counter. Comparing
        // before with after shows that a refused save wrote nothing and took no number.
        QStringList out = rows("SELECT * FROM document_vouchers ORDER BY id");
        out << rows("SELECT * FROM document_voucher_items ORDER BY id");
        out << rows("SELECT last_counter FROM voucher_sequences WHERE voucher_type = 'QUOTATION'");
        return out;
    }

    // A quotation written through the store, as an earlier session of the desk saved it.
    SavedQuotationRef stored(qint64 party, const QList<QuotationCartLine>& lines, const QString& notes = {}) {
        // The fixed dates 2-Nov-2026 and 2-Dec-2026 differ from the desk's 15-Dec-2026, so a
        // loaded quotation's dates can be told apart from today's.
        QuotationDraft d;
        d.partyCode = party;
        d.quoteDate = QDate(2026, 11, 2);
        d.validUntil = QDate(2026, 12, 2);
        d.notes = notes;
        d.taxRegime = "INDIAN_GST";
        d.lines = lines;
        // The returned ref's id is what tests compare with editingId().
        return QuotationStore(db()).save(d);
    }

    std::unique_ptr<QuotationScreen> m_screen;
    ScreenDriver m_in{nullptr};
    qint64 m_meena = 0, m_ravi = 0, m_soap = 0, m_oil = 0, m_rice = 0;
};

TEST_F(QuotationScreenTest, OpensAsANewQuotationWithTheCatalogueAndTheCustomers) {
    QuotationScreen& s = open();
    EXPECT_FALSE(s.isBusy());
    // The catalogue is sorted by name, which puts SOAP at row 2 for the cell checks below.
    EXPECT_EQ(catalogueNames(), QStringList({"BASMATI RICE", "OIL", "SOAP"}));
    EXPECT_EQ(m_in.named<QTableView>("catalogueList")->model()->index(2, 0).data().toString(),
              "SOAP\nSKU: ITEM-0001  •  Unit: PCS  •  Tax: 12.0%");
    EXPECT_EQ(m_in.named<QTableView>("catalogueList")->model()->index(2, 1).data().toString(), "₹120.00");
    // Customers only: neither the walk-in cash account nor any other head.
    QStringList customers;
    // Only accounts that are customers are listed; the cash account and other heads are left out.
    for (const sqlite::RowView& row : s.customers())
        customers << row.value("name").toString();
    EXPECT_EQ(customers, QStringList({"MEENA STORES", "RAVI AGENCIES"}));
    EXPECT_TRUE(m_in.isShown("savedEmpty"));
    EXPECT_EQ(m_in.textOf("savedEmpty"), "No historical quotation entries discovered.");
    EXPECT_TRUE(m_in.isShown("cartEmpty"));
    EXPECT_FALSE(m_in.isShown("cancelEditChip"));
    EXPECT_EQ(m_in.textOf("customerTile"), "Click to Link Customer Account...");
    // The fixture's clock reads 15-Dec-2026. The validity is 30 days on, 14-Jan-2027, and keeps
    // the clock's time of day, 10:30.
    EXPECT_EQ(m_in.textOf("quoteDateTile"), "15-Dec-2026");
    EXPECT_EQ(m_in.textOf("validUntilTile"), "14-Jan-2027");
    EXPECT_EQ(s.validUntil(), QDateTime(QDate(2027, 1, 14), QTime(10, 30)));
    EXPECT_EQ(m_in.textOf("taxSplitLabel"), "Tax Component Split (INDIAN_GST)");
    EXPECT_EQ(m_in.textOf("grandTotalLabel"), "GRAND TOTAL");
    EXPECT_EQ(m_in.textOf("grandTotalValue"), "₹0.00");
    EXPECT_EQ(m_in.textOf("pageHeaderTitle"), "QUOTATION DESK");
    EXPECT_EQ(m_in.named<QLineEdit>("catalogueSearch")->placeholderText(), "Filter products dynamically...");
}

TEST_F(QuotationScreenTest, TheSearchIsLowerCasedButNotTrimmed) {
    open();
    struct Case {
        const char* typed;
        QStringList shown;
    };
    // Typed text is lowercased before matching, so "SOAP" finds SOAP and "item-0002" finds OIL by
    // its SKU. Surrounding spaces are kept, so " oil" and "rice " match nothing. Empty text shows
    // the whole catalogue.
    const Case cases[] = {
        {"SOAP", {"SOAP"}},
        {"ric", {"BASMATI RICE"}},
        {"item-0002", {"OIL"}},
        {"8900000000", {"BASMATI RICE", "OIL", "SOAP"}},
        {" oil", {}},
        {"rice ", {}},
        {"", {"BASMATI RICE", "OIL", "SOAP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_in.type("catalogueSearch", c.typed);
        EXPECT_EQ(catalogueNames(), c.shown);
        // The empty-state label shows exactly when the filter leaves no row.
        EXPECT_EQ(m_in.isShown("catalogueEmpty"), c.shown.isEmpty());
    }
    EXPECT_EQ(m_in.textOf("catalogueEmpty"), "No items found on catalog.");
}

TEST_F(QuotationScreenTest, TheLineDialogAddsAndThenReplacesTheProductsLine) {
    // Tax is switched off for the company, to show the lines are taxed anyway.
    db().execute("UPDATE company_profile SET tax_enabled = 0");
    QuotationScreen& s = open();
    QPointer<QuotationLineDialog> dialog = openLine("SOAP");
    ASSERT_TRUE(dialog);
    ScreenDriver in(dialog);
    EXPECT_EQ(in.textOf("dialogTitle"), "Configure Item: SOAP");
    EXPECT_EQ(in.textOf("lineQuantity"), "1");
    EXPECT_EQ(in.textOf("lineRate"), "120.0");
    EXPECT_EQ(in.textOf("lineTotal"), "₹120.00");
    EXPECT_EQ(in.focused(), in.named("lineQuantity"));
    EXPECT_NE(in.showing("Quantity to Add (PCS) *"), nullptr);
    EXPECT_NE(in.showing("Quotation Unit Rate (₹) *"), nullptr);
    // Digits only: a sign or a letter does not go in.
    in.named<QLineEdit>("lineQuantity")->clear();
    // keyClicks types one character at a time, so the field drops '-' and 'x' and keeps 3. That
    // gives 3 x 120 = ₹360.00.
    QTest::keyClicks(in.named<QLineEdit>("lineQuantity"), "-x3");
    EXPECT_EQ(in.textOf("lineQuantity"), "3");
    EXPECT_EQ(in.textOf("lineTotal"), "₹360.00");
    in.type("lineRate", "abc");
    // A rate that is not a number counts as 0 in the running total.
    EXPECT_EQ(in.textOf("lineTotal"), "₹0.00");
    in.type("lineRate", "120");
    in.click("lineAdd");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }));

    ASSERT_TRUE(addLine("OIL", "2", "250"));
    EXPECT_EQ(cartTexts(), QStringList({"SOAP / Tax Break: 12.0% | 3 PCS | ₹120.00 | ₹360.00",
                                        "OIL / Tax Break: 5.0% | 2 PCS | ₹250.00 | ₹500.00"}));
    // Tax is charged though the company has it switched off.
    EXPECT_DOUBLE_EQ(s.taxTotal(), 43.2 + 25.0);
    // 860 of goods plus 43.20 and 25.00 of tax gives 928.20.
    EXPECT_EQ(m_in.textOf("grandTotalValue"), "₹928.20");

    // The same product again: its quantity and rate replaced, not added, its place kept.
    db().execute("UPDATE products SET tax_percent = 28.0, name = 'LUX SOAP' WHERE id = ?", {m_soap});
    // The product's new name and 28% do not reach the line: it still reads SOAP at 12%, with only
    // its quantity and rate replaced.
    ASSERT_TRUE(addLine("SOAP", "5", "100"));
    EXPECT_EQ(cartTexts(), QStringList({"SOAP / Tax Break: 12.0% | 5 PCS | ₹100.00 | ₹500.00",
                                        "OIL / Tax Break: 5.0% | 2 PCS | ₹250.00 | ₹500.00"}));
    // 5 x 100 = 500 plus OIL's 500 makes 1000; the tax is 60 + 25 = 85.
    EXPECT_EQ(m_in.textOf("subtotalValue"), "₹1000.00");
    EXPECT_EQ(m_in.textOf("taxValue"), "₹85.00");

    // Its remove button takes a line out at once.
    ScreenDriver::click(
        m_in.named<QTableView>("cartList")
            ->indexWidget(
                m_in.named<QTableView>("cartList")->model()->index(0, QuotationCartModel::kRemoveColumn)));
    // With SOAP removed, OIL alone is left: 500 + 25 = 525.
    EXPECT_EQ(s.cart().size(), 1);
    EXPECT_EQ(m_in.textOf("grandTotalValue"), "₹525.00");
}

TEST_F(QuotationScreenTest, TheLineDialogRefusesWhatIsNotAPositiveNumberAndStaysOpen) {
    QuotationScreen& s = open();
    struct Case {
        const char* quantity;
        const char* rate;
    };
    // Eleven pairs: empty, zero and negative values, nan and the infinities, an exponent too large
    // for a double, and a decimal comma. Each must be refused with the dialog left open and the
    // cart empty.
    const Case cases[] = {{"", "10"},    {"0", "10"},    {"1", ""},    {"1", "0"},
                          {"1", "-5"},   {"1", "nan"},   {"1", "inf"}, {"1", "infinity"},
                          {"1", "-inf"}, {"1", "1e400"}, {"1", "12,5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.rate);
        EXPECT_FALSE(addLine("OIL", c.quantity, c.rate));
        EXPECT_EQ(snackText(m_screen.get()), "Please enter valid positive values.");
        EXPECT_EQ(SnackBar::of(m_screen.get())->durationMs(), 4000);
        EXPECT_TRUE(s.cart().isEmpty());
        // The bar is hidden after each case, so every case's message is checked from its own
        // showing.
        SnackBar::of(m_screen.get())->hide();
    }
}

TEST_F(QuotationScreenTest, AProductWithoutTaxOrPriceOpensAt18PercentAndRate0) {
    // Missing tax and unit and a zero price, to show the defaults a line takes.
    db().execute("UPDATE products SET tax_percent = NULL, selling_price = 0, unit = NULL WHERE id = ?",
                 {m_rice});
    QuotationScreen& s = open();
    QPointer<QuotationLineDialog> dialog = openLine("BASMATI RICE");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ScreenDriver(dialog).textOf("lineRate"), "0.0");
    ScreenDriver(dialog).click("lineAdd");
    // The opening rate of 0.0 is itself refused, so such a product cannot be added until a rate is
    // typed.
    EXPECT_EQ(snackText(m_screen.get()), "Please enter valid positive values.");
    ASSERT_TRUE(dialog && dialog->isVisible());
    ScreenDriver(dialog).type("lineRate", "50");
    ScreenDriver(dialog).click("lineAdd");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }));
    ASSERT_EQ(s.cart().size(), 1);
    EXPECT_EQ(s.cart()[0].taxRate, 18.0);
    EXPECT_EQ(s.cart()[0].unit, "PCS");
    // 50 at the default 18% gives 50 + 9 = 59.
    EXPECT_DOUBLE_EQ(s.grandTotal(), 59.0);
}

TEST_F(QuotationScreenTest, TheCustomerPickerFindsByNameOrCodeAndLinksTheOneTapped) {
    QuotationScreen& s = open();
    m_in.click("customerTile");
    QPointer<CustomerPickerDialog> picker = shownDialog<CustomerPickerDialog>("customerPickerDialog");
    ASSERT_TRUE(picker);
    ScreenDriver in(picker);
    EXPECT_EQ(in.textOf("dialogTitle"), "Link Customer Account");
    struct Case {
        const char* typed;
        int shown;
    };
    // Unlike the catalogue, the picker trims its query ("  ravi " finds one) and ignores case.
    // "10000" matches both 100001 and 100002 as text, "100002" only one, and "cash" finds no
    // customer.
    for (const Case& c : {Case{"", 2}, Case{"  ravi ", 1}, Case{"STORES", 1}, Case{"10000", 2},
                          Case{"100002", 1}, Case{"cash", 0}}) {
        in.type("customerSearch", c.typed);
        EXPECT_EQ(picker->shownCount(), c.shown) << c.typed;
        EXPECT_EQ(in.isShown("customerEmpty"), c.shown == 0) << c.typed;
    }
    // CANCEL changes nothing.
    in.click("customerCancel");
    // Waits for the picker to close before checking that nothing was linked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker || !picker->isVisible(); }));
    EXPECT_TRUE(s.partyCode().isNull());

    // A customer code typed as the query finds that one customer.
    linkCustomer("100002");
    EXPECT_EQ(s.partyCode().toLongLong(), m_ravi);
    EXPECT_EQ(s.partyLabel(), "RAVI AGENCIES");
    EXPECT_EQ(m_in.textOf("customerTile"), "RAVI AGENCIES");
}

TEST_F(QuotationScreenTest, ANewQuoteDateMovesTheValidityButNotTheOtherWayRound) {
    QuotationScreen& s = open();
    // pickNext queues one answer for the next date picker. Pickers opened later with nothing
    // queued are dismissed.
    m_answers.pickNext(QDate(2027, 3, 1));
    m_in.click("validUntilTile");
    EXPECT_EQ(m_in.textOf("validUntilTile"), "01-Mar-2027");
    EXPECT_EQ(m_in.textOf("quoteDateTile"), "15-Dec-2026");

    // A new quote date of 1-Dec-2026 resets the validity to 30 days on, 31-Dec-2026, overwriting
    // the hand-picked 1-Mar-2027. The picked dates come at midnight.
    m_answers.pickNext(QDate(2026, 12, 1));
    m_in.click("quoteDateTile");
    EXPECT_EQ(s.quoteDate(), QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    EXPECT_EQ(s.validUntil(), QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    EXPECT_EQ(m_in.textOf("validUntilTile"), "31-Dec-2026");

    // Dismissed pickers change nothing.
    m_in.click("quoteDateTile");
    m_in.click("validUntilTile");
    EXPECT_EQ(m_in.textOf("quoteDateTile"), "01-Dec-2026");
    EXPECT_EQ(m_in.textOf("validUntilTile"), "31-Dec-2026");

    // Every opening is recorded, dismissed ones too, hence four requests.
    const QList<DatePickRequest>& asked = m_answers.datePicksAsked();
    ASSERT_EQ(asked.size(), 4);
    // The validity from the quote date to 2040; the quote date from 2020 to today.
    EXPECT_EQ(asked[0].first, QDate(2026, 12, 15));
    EXPECT_EQ(asked[0].last, QDate(2040, 1, 1));
    EXPECT_EQ(asked[0].initial, QDate(2027, 1, 14));
    EXPECT_EQ(asked[1].first, QDate(2020, 1, 1));
    EXPECT_EQ(asked[1].last, QDate(2026, 12, 15));
    EXPECT_EQ(asked[1].initial, QDate(2026, 12, 15));
    EXPECT_EQ(asked[2].initial, QDate(2026, 12, 1));
    // The validity's earliest allowed date follows the quote date, now 1-Dec-2026.
    EXPECT_EQ(asked[3].first, QDate(2026, 12, 1));
    EXPECT_EQ(asked[3].initial, QDate(2026, 12, 31));
}

TEST_F(QuotationScreenTest, TheSaveWantsACustomerAndALineFirst) {
    open();
    const QStringList before = quotationRows();
    // With neither a customer nor a line, the customer check answers first.
    m_in.click("saveQuoteButton");
    EXPECT_EQ(snackText(m_screen.get()), "⚠️ Please link a customer account code first.");
    EXPECT_EQ(SnackBar::of(m_screen.get())->durationMs(), 4000);
    ASSERT_TRUE(addLine("SOAP", "1", "120"));
    // A line alone still fails on the customer.
    m_in.click("saveQuoteButton");
    EXPECT_EQ(snackText(m_screen.get()), "⚠️ Please link a customer account code first.");

    // A fresh screen drops the line, so the empty-cart check is reached with a customer linked.
    m_screen.reset();
    open();
    linkCustomer("meena");
    m_in.click("saveQuoteButton");
    EXPECT_EQ(snackText(m_screen.get()), "⚠️ Cannot issue an empty quotation document.");
    // Neither refusal wrote a row or moved the quotation counter.
    EXPECT_EQ(quotationRows(), before);
    EXPECT_EQ(successDialog(), nullptr);
}

TEST_F(QuotationScreenTest, ASaveStoresResetsReloadsAndShowsTheQuotationAsSaved) {
    QuotationScreen& s = open();
    linkCustomer("meena");
    ASSERT_TRUE(addLine("SOAP", "3", "120"));
    ASSERT_TRUE(addLine("OIL", "2", "250.5"));
    // Spaces around the notes are trimmed on save, as the stored narration shows.
    m_in.type("quoteNotes", "  Delivery in a week ");
    // Text left in the search shows that a save reloads the full catalogue while the field keeps
    // its text.
    m_in.type("catalogueSearch", "soap");
    m_in.click("saveQuoteButton");

    EXPECT_EQ(
        rows(
            "SELECT voucher_number, party_code, voucher_date, valid_until, narration FROM document_vouchers"),
        QStringList({"QUO/26-27/0001|100001|2026-12-15|2027-01-14|Delivery in a week"}));
    // 861.00 and 68.25 of tax, split into CGST and SGST of 34.125 each, which the books keep as 34.13.
    EXPECT_NEAR(rows("SELECT total_amount FROM document_vouchers").value(0).toDouble(), 929.26, 1e-9);
    // Quantities come back from the table as reals, "3.0", though they were typed whole.
    EXPECT_EQ(rows("SELECT item_name, quantity, rate FROM document_voucher_items ORDER BY id"),
              QStringList({"SOAP|3.0|120.0", "OIL|2.0|250.5"}));

    // The desk is new again; the saved list holds the quotation; the catalogue lists every product
    // though the search still holds text.
    EXPECT_FALSE(s.isBusy());
    EXPECT_TRUE(s.cart().isEmpty());
    EXPECT_TRUE(s.partyCode().isNull());
    EXPECT_EQ(m_in.textOf("quoteNotes"), "");
    EXPECT_EQ(m_in.textOf("catalogueSearch"), "soap");
    EXPECT_EQ(catalogueNames(), QStringList({"BASMATI RICE", "OIL", "SOAP"}));
    EXPECT_EQ(s.savedQuotations().size(), 1);
    EXPECT_EQ(m_in.named<QTableView>("savedQuotationsList")->model()->index(0, 0).data().toString(),
              "QUO/26-27/0001\nMEENA STORES");
    EXPECT_EQ(m_in.named<QTableView>("savedQuotationsList")->model()->index(0, 1).data().toString(),
              "₹929.26\n2026-12-15");

    QuotationSuccessDialog* success = successDialog();
    ASSERT_NE(success, nullptr);
    ScreenDriver in(success);
    EXPECT_EQ(in.textOf("successTitle"), "Quotation Registered Successfully");
    EXPECT_EQ(in.textOf("successNumber"), "QUO/26-27/0001");
    EXPECT_EQ(in.textOf("successCustomer"), "MEENA STORES");
    QStringList figures;
    for (QLabel* l : success->findChildren<QLabel*>("successLineFigures"))
        figures << l->text();
    EXPECT_EQ(figures, QStringList({"3 PCS x ₹120.0", "2 PCS x ₹250.5"}));
    EXPECT_EQ(in.textOf("successSubtotal"), "₹861.00");
    // The dialog shows 68.26, the tax as the book kept it after rounding each head, not the 68.25
    // worked out from the lines.
    EXPECT_EQ(in.textOf("successTax"), "₹68.26");
    EXPECT_EQ(in.textOf("successGrandTotal"), "₹929.26");

    // No close button; Escape leaves it as "CLOSE & RESET WORKSPACE" does.
    EXPECT_FALSE(success->windowFlags() & Qt::WindowCloseButtonHint);
    // Activated so the Escape key reaches it as the active window.
    success->activateWindow();
    QTest::keyClick(success, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return successDialog() == nullptr; }));
}

TEST_F(QuotationScreenTest, AtThreeDecimalsEveryAmountShowsTheCompanysThreePlaces) {
    // The company's three places govern every amount shown and stored below.
    db().execute("UPDATE company_profile SET decimal_places = 3");
    db().execute("UPDATE products SET selling_price = 250.125 WHERE id = ?", {m_oil});
    open();
    EXPECT_EQ(
        m_in.named<QTableView>("catalogueList")->model()->index(catalogueRow("OIL"), 1).data().toString(),
        "₹250.125");
    QPointer<QuotationLineDialog> dialog = openLine("OIL");
    ASSERT_TRUE(dialog);
    ScreenDriver line(dialog);
    EXPECT_EQ(line.textOf("lineRate"), "250.125");
    line.type("lineQuantity", "2");
    EXPECT_EQ(line.textOf("lineTotal"), "₹500.250");
    line.click("lineAdd");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }));

    // 500.250 at 5 %: each head of 12.50625 is kept as 12.506 at three places, so the tax is 25.012.
    EXPECT_EQ(cartTexts(), QStringList({"OIL / Tax Break: 5.0% | 2 PCS | ₹250.125 | ₹500.250"}));
    EXPECT_EQ(m_in.textOf("subtotalValue"), "₹500.250");
    EXPECT_EQ(m_in.textOf("taxValue"), "₹25.012");
    EXPECT_EQ(m_in.textOf("grandTotalValue"), "₹525.262");

    linkCustomer("meena");
    m_in.click("saveQuoteButton");
    // 500.250 plus 25.012 of tax is stored as 525.262.
    EXPECT_EQ(rows("SELECT total_amount FROM document_vouchers"), QStringList({"525.262"}));
    EXPECT_EQ(m_in.named<QTableView>("savedQuotationsList")->model()->index(0, 1).data().toString(),
              "₹525.262\n2026-12-15");
    QuotationSuccessDialog* success = successDialog();
    ASSERT_NE(success, nullptr);
    ScreenDriver in(success);
    EXPECT_EQ(success->findChild<QLabel*>("successLineFigures")->text(), "2 PCS x ₹250.125");
    EXPECT_EQ(in.textOf("successSubtotal"), "₹500.250");
    EXPECT_EQ(in.textOf("successTax"), "₹25.012");
    EXPECT_EQ(in.textOf("successGrandTotal"), "₹525.262");
    in.click("successClose");
    EXPECT_TRUE(QTest::qWaitFor([this] { return successDialog() == nullptr; }));
}

// The saved quotation shows the totals the book took, as its save handed them back, not those the
// workspace worked out: here the company keeps whole units by the time of the save, so each tax
// head is kept whole (18.60 as 19) and the book's total is a unit above the workspace's rounded.
TEST_F(QuotationScreenTest, TheSavedQuotationShowsTheTotalsTheBookTook) {
    open();
    linkCustomer("meena");
    // 310 at 12% gives 37.20 of tax, 18.60 a head, and a workspace total of 347.20.
    ASSERT_TRUE(addLine("SOAP", "1", "310"));
    // The label's figure without the ₹ sign, here 347.2, read before the places change.
    const double workedOut = QString(m_in.textOf("grandTotalValue")).remove("₹").toDouble();
    // Whole units are set after the workspace has worked out its total and before the save.
    db().execute("UPDATE company_profile SET decimal_places = 0");
    m_in.click("saveQuoteButton");
    const QStringList stored = rows("SELECT total_amount FROM document_vouchers");
    ASSERT_EQ(stored.size(), 1);
    QuotationSuccessDialog* success = successDialog();
    ASSERT_NE(success, nullptr);
    const QString shown = ScreenDriver(success).textOf("successGrandTotal");
    // The book's 310 + 19 + 19 = 348 is shown; the workspace's 347.20 at no places would read 347.
    EXPECT_EQ(shown, money::text(stored[0].toDouble(), {"₹", 0}));
    EXPECT_NE(shown, money::text(workedOut, {"₹", 0}));
    ScreenDriver(success).click("successClose");
    EXPECT_TRUE(QTest::qWaitFor([this] { return successDialog() == nullptr; }));
}

TEST_F(QuotationScreenTest, PrintQuotationHandsTheDocumentToThePrintDialog) {
    // The fake dialog records each print job's name and PDF for the duration of this test.
    ScopedFakePrintDialog printer;
    // A GSTIN and phone on the customer, so the print can be checked to carry them.
    db().execute("UPDATE chart_of_accounts SET gstin = '33ABCDE1234F1Z5', phone = '98400' WHERE code = ?",
                 {m_meena});
    open();
    linkCustomer("meena");
    ASSERT_TRUE(addLine("SOAP", "10", "100"));
    m_in.click("saveQuoteButton");
    QuotationSuccessDialog* success = successDialog();
    ASSERT_NE(success, nullptr);
    ScreenDriver(success).click("successPrint");
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer.jobs().size() == 1; }));
    // Printing closes the success dialog.
    EXPECT_EQ(successDialog(), nullptr);
    // The job is named from the voucher number, with its slashes turned into underscores.
    EXPECT_EQ(printer.jobs()[0].jobName, "Quotation_QUO_26-27_0001.pdf");
    const PdfReading pdf(printer.jobs()[0].pdf);
    // 10 x 100 = 1000 at 12% is 120 of tax, so 60.00 as CGST. simplified() collapses whitespace,
    // so each phrase matches whatever spacing the PDF text has.
    for (const char* s : {"Doc Ref: QUO/26-27/0001", "Customer GSTIN: 33ABCDE1234F1Z5",
                          "Contact: 98400 Email : N/A", "CGST Total (Rs.): 60.00",
                          "VOUCHER DATE: 15-Dec-2026", "VALIDITY DEADLINE: 14-Jan-2027", "For ACME TRADERS"})
        EXPECT_TRUE(pdf.text().simplified().contains(s)) << s;
}

TEST_F(QuotationScreenTest, AReopenedQuotationPrintsWhatItsFirstPrintPrinted) {
    ScopedFakePrintDialog printer;
    QuotationScreen& s = open();
    linkCustomer("meena");
    ASSERT_TRUE(addLine("SOAP", "2", "100"));
    ASSERT_TRUE(addLine("OIL", "5", "250"));
    // The first pass saves a new quotation. The second loads it back and saves it again as an
    // edit. Each pass prints from its success dialog.
    for (int print = 1; print <= 2; ++print) {
        SCOPED_TRACE(print);
        if (print == 2) {
            // Loaded back, the quantities come as the column holds them (reals) and show so.
            clickRow(m_in.named<QTableView>("savedQuotationsList"), 0);
            ASSERT_TRUE(s.editingId());
        }
        m_in.click("saveQuoteButton");
        QuotationSuccessDialog* success = successDialog();
        ASSERT_NE(success, nullptr);
        ScreenDriver(success).click("successPrint");
        // Waits for this pass's job, so the job list's index matches the pass.
        ASSERT_TRUE(QTest::qWaitFor([&] { return printer.jobs().size() == print; }));
    }
    const QString first = PdfReading(printer.jobs()[0].pdf).text().simplified();
    const QString again = PdfReading(printer.jobs()[1].pdf).text().simplified();
    for (const char* quantity : {"2 PCS", "5 PCS"}) {
        EXPECT_TRUE(first.contains(quantity)) << quantity;
        EXPECT_TRUE(again.contains(quantity)) << quantity;
    }
    EXPECT_FALSE(again.contains("2.0 PCS"));
    // The whole text is equal, so the number, dates and totals print the same as well.
    EXPECT_EQ(again, first);
}

TEST_F(QuotationScreenTest, ATapOnASavedQuotationLoadsItForEditingWithTotalsFromItsLines) {
    const qint64 gone = addProduct("GONE", 1.0, 2.0, 0.0, 18.0);
    const qint64 goneCustomer = addCustomer("GONE TRADERS");
    const SavedQuotationRef first = stored(m_meena, {{m_soap, "SOAP", qint64(1), 100.0, 12.0, "PCS"}});
    const SavedQuotationRef second =
        stored(goneCustomer,
               {{m_oil, "OIL", qint64(2), 250.0, 5.0, "LTR"}, {gone, "GONE", qint64(1), 40.0, 0.0, "BOX"}},
               "Net 30");
    // The product and customer are deleted after saving, and the second quotation's stored total
    // is set to 1.0, so the load must work from its lines alone.
    db().execute("DELETE FROM products WHERE id = ?", {gone});
    db().execute("DELETE FROM chart_of_accounts WHERE code = ?", {goneCustomer});
    db().execute("UPDATE document_vouchers SET total_amount = 1.0 WHERE id = ?", {second.id});
    // OIL's price, tax and unit change here; the loaded OIL line still reads 250 at 5%.
    db().execute("UPDATE products SET unit = 'LTR', selling_price = 999.0, tax_percent = 28.0 WHERE id = ?",
                 {m_oil});

    QuotationScreen& s = open();
    QTableView* saved = m_in.named<QTableView>("savedQuotationsList");
    // Newest first; a customer who is gone reads "General Account Link".
    EXPECT_EQ(saved->model()->index(0, 0).data().toString(), "QUO/26-27/0002\nGeneral Account Link");
    EXPECT_EQ(saved->model()->index(1, 0).data().toString(), "QUO/26-27/0001\nMEENA STORES");
    // Notes typed on the desk are replaced by the loaded quotation's notes without a question.
    m_in.type("quoteNotes", "dropped without asking");
    clickRow(saved, 0);

    EXPECT_EQ(s.editingId(), second.id);
    EXPECT_EQ(s.partyCode().toLongLong(), goneCustomer);
    EXPECT_EQ(m_in.textOf("customerTile"), "Linked Customer Account");
    EXPECT_EQ(m_in.textOf("quoteDateTile"), "02-Nov-2026");
    EXPECT_EQ(m_in.textOf("validUntilTile"), "02-Dec-2026");
    EXPECT_EQ(m_in.textOf("quoteNotes"), "Net 30");
    // Loaded quantities are reals and show as "2.0". The deleted product's line shows PCS, though
    // it was stored with BOX.
    EXPECT_EQ(cartTexts(), QStringList({"OIL / Tax Break: 5.0% | 2.0 LTR | ₹250.00 | ₹500.00",
                                        "GONE / Tax Break: 0.0% | 1.0 PCS | ₹40.00 | ₹40.00"}));
    // Worked from the lines: 500 at 5% is 525, plus 40 at 0% makes 565, not the stored 1.0.
    EXPECT_EQ(m_in.textOf("grandTotalValue"), "₹565.00");
    // In edit mode the total's label changes, the cancel chip shows and the quotation being edited
    // is marked ACTIVE EDIT.
    EXPECT_EQ(m_in.textOf("grandTotalLabel"), "OVERWRITE TOTAL");
    EXPECT_TRUE(m_in.isShown("cancelEditChip"));
    EXPECT_EQ(saved->model()->index(0, 0).data().toString(),
              "QUO/26-27/0002   ACTIVE EDIT\nGeneral Account Link");
    EXPECT_EQ(saved->model()->index(1, 0).data().toString(), "QUO/26-27/0001\nMEENA STORES");

    // Another tap switches to the other quotation.
    clickRow(saved, 1);
    // Tapping the other quotation switches the edit to it, notes included; it has none.
    EXPECT_EQ(s.editingId(), first.id);
    EXPECT_EQ(m_in.textOf("customerTile"), "MEENA STORES");
    EXPECT_EQ(m_in.textOf("quoteNotes"), "");

    // Cancelling the edit returns the desk to a new quotation dated today.
    m_in.click("cancelEditChip");
    EXPECT_FALSE(s.editingId());
    EXPECT_TRUE(s.cart().isEmpty());
    EXPECT_EQ(m_in.textOf("customerTile"), "Click to Link Customer Account...");
    EXPECT_EQ(m_in.textOf("quoteDateTile"), "15-Dec-2026");
    EXPECT_EQ(m_in.textOf("grandTotalLabel"), "GRAND TOTAL");
    EXPECT_FALSE(m_in.isShown("cancelEditChip"));
}

TEST_F(QuotationScreenTest, SavingAnEditedQuotationKeepsItsNumber) {
    const SavedQuotationRef first = stored(m_meena, {{m_soap, "SOAP", qint64(1), 100.0, 12.0, "PCS"}});
    stored(m_ravi, {{m_oil, "OIL", qint64(1), 250.0, 5.0, "PCS"}});
    QuotationScreen& s = open();
    // Newest first, so row 1 is the first quotation.
    clickRow(m_in.named<QTableView>("savedQuotationsList"), 1);
    ASSERT_EQ(s.editingId(), first.id);
    // SOAP is already in the loaded cart, so its line is replaced with 4 x 110; OIL is added as a
    // new line.
    ASSERT_TRUE(addLine("SOAP", "4", "110"));
    ASSERT_TRUE(addLine("OIL", "1", "240"));
    m_in.click("saveQuoteButton");

    // Same id, same number and the same party; the other quotation is untouched.
    EXPECT_EQ(rows("SELECT id, voucher_number, party_code FROM document_vouchers ORDER BY id"),
              QStringList({QString("%1|QUO/26-27/0001|100001").arg(first.id),
                           QString("%1|QUO/26-27/0002|100002").arg(first.id + 1)}));
    // 440 at 12% plus 240 at 5%: 492.80 + 252.00 = 744.80.
    EXPECT_NEAR(
        rows("SELECT total_amount FROM document_vouchers WHERE id = ?", {first.id}).value(0).toDouble(),
        440 * 1.12 + 240 * 1.05, 1e-9);
    EXPECT_EQ(
        rows("SELECT item_name, quantity, rate FROM document_voucher_items WHERE voucher_id = ? ORDER BY id",
             {first.id}),
        QStringList({"SOAP|4.0|110.0", "OIL|1.0|240.0"}));
    // The counter stays at 2, because re-saving an edit takes no new number.
    EXPECT_EQ(rows("SELECT last_counter FROM voucher_sequences WHERE voucher_type = 'QUOTATION'"),
              QStringList({"2"}));
    QuotationSuccessDialog* success = successDialog();
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(ScreenDriver(success).textOf("successNumber"), "QUO/26-27/0001");
    // After the save, the desk leaves edit mode.
    EXPECT_FALSE(s.editingId());
    EXPECT_EQ(m_in.textOf("grandTotalLabel"), "GRAND TOTAL");
}

TEST_F(QuotationScreenTest, AFailedSaveIsOnTheConsoleAloneAndKeepsTheWorkspace) {
    const SavedQuotationRef first = stored(m_meena, {{m_soap, "SOAP", qint64(1), 100.0, 12.0, "PCS"}});
    QuotationScreen& s = open();
    clickRow(m_in.named<QTableView>("savedQuotationsList"), 0);
    ASSERT_EQ(s.editingId(), first.id);
    // Gone while it was open for editing.
    db().execute("DELETE FROM document_voucher_items");
    db().execute("DELETE FROM document_vouchers");
    // The console is cleared so that the only line counted is the save's own report.
    clearConsole();
    m_in.click("saveQuoteButton");

    // The failure is one console line with no snack bar and no success dialog. The screen is not
    // left busy and keeps the edit and its cart.
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines()[0].startsWith("❌ Save routine collapsed: "))
        << consoleLines()[0].toStdString();
    EXPECT_FALSE(s.isBusy());
    EXPECT_EQ(s.editingId(), first.id);
    EXPECT_EQ(s.cart().size(), 1);
    EXPECT_EQ(successDialog(), nullptr);
    EXPECT_EQ(snackText(m_screen.get()), "");
    // The vanished quotation is not written back as a new one either.
    EXPECT_EQ(countRows(db(), "document_vouchers"), 0);
}

} // namespace
