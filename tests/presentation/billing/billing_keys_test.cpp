// The counter worked from the keyboard alone, as a clerk with a barcode scanner does: a scan (the
// code typed fast, then Enter) and what else Enter in the search settles on, the catalogue list
// from the keys, the cart lines' keys, Tab through the page, its shortcuts and Escape. No mouse
// event anywhere.
#include "presentation/billing/billing_fixture.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/navigator.h"

#include <QPointer>

using namespace testing_support;

namespace {

class BillingKeysTest : public BillingScreenTest {
protected:
    // The counter opened and its window active, the focus where the page puts it.
    BillingScreen& openActive() {
        BillingScreen& screen = open();
        m_driver.activate();
        screen.setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(m_driver.focused(), search());
        return screen;
    }
    QLineEdit* search() const { return m_driver.named<QLineEdit>("catalogueSearch"); }
    QTableView* cartTable() const { return m_driver.named<QTableView>("cartTable"); }

    // Keys typed into whatever has the focus, as a scanner or a person types them.
    void typeKeys(const QString& text) const { QTest::keyClicks(m_driver.focused(), text); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        m_driver.press(key, modifiers);
        QTest::qWait(0);
    }
    void scan(const QString& code) {
        typeKeys(code);
        press(Qt::Key_Return);
    }
    template <class D> D* waitForDialog() const {
        D* d = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (d = dialog<D>()) != nullptr; }));
        return d;
    }
    // The focus in the window of `w` (a dialog is a window of its own).
    static QWidget* focusIn(QWidget* w) { return w->window()->focusWidget(); }
    // Once a dialog has gone, its window active again, as the desktop makes it.
    void backOnThePage() const {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QDialog* d : m_driver.root()->window()->findChildren<QDialog*>())
                if (d->isVisible())
                    return false;
            return true;
        }));
        m_driver.activate();
    }
    bool readyForNextScan() const {
        return QTest::qWaitFor([&] { return m_driver.focused() == search() && search()->text().isEmpty(); });
    }
};

TEST_F(BillingKeysTest, ABarcodeScannedTwiceIsOneLineOfTwoAndTheSearchWaitsForTheNext) {
    openActive();
    scan("INK-01-BC");
    ASSERT_EQ(cartText(), QStringList{"INK x1 @50 []"});
    EXPECT_TRUE(readyForNextScan());
    EXPECT_EQ(dialog<AddToCartDialog>(), nullptr);
    scan("INK-01-BC");
    EXPECT_EQ(cartText(), QStringList{"INK x2 @50 []"});
    EXPECT_TRUE(readyForNextScan());
    // A scan keeps the add's checks: a third and fourth fit the stock of 4, a fifth does not.
    scan("INK-01");
    scan("ink-01");
    scan("INK-01-BC");
    EXPECT_EQ(cartText(), QStringList{"INK x4 @50 []"});
    EXPECT_TRUE(snackText().startsWith("BACKDATED STOCK VIOLATION!")) << snackText().toStdString();
    // The refused code stays readable, selected, so the next scan types over it.
    EXPECT_EQ(search()->selectedText(), "INK-01-BC");
    scan("PEN-02-BC");
    EXPECT_EQ(cartText(), QStringList({"INK x4 @50 []", "PEN x1 @12 []"}));
}

TEST_F(BillingKeysTest, EnterInTheSearchTakesAnExactCodeElseTheOnlyMatchElseTheList) {
    stocked("INK REFILL", "INK-01X", 30.0, 45.0, 10, 5.0);
    const qint64 nib = stocked("NIB", "NIB-03", 2.0, 3.0, 50, 5.0);
    const qint64 clip = stocked("CLIP", "CLIP-04", 1.0, 2.0, 50, 5.0);
    const qint64 tag = stocked("TAG", "TAG-05", 1.0, 2.0, 50, 5.0);
    // NIB alone carries SUB-1; CLIP and TAG substitute for each other under SUB-2.
    db().execute("UPDATE products SET alternate_code = 'SUB-1' WHERE id = ?", {nib});
    db().execute("UPDATE products SET alternate_code = 'SUB-2' WHERE id IN (?, ?)", {clip, tag});
    const struct {
        const char* typed;
        const char* added;  // the line a scan adds at once, or empty
        const char* dialog; // the product whose add dialog opens, or empty
        bool inList;        // the focus went into the list
    } cases[] = {
        {"INK-01", "INK x1 @50 []", "", false}, // the item code, though INK-01X also holds it
        {" ink-01-bc ", "INK x1 @50 []", "", false},
        {"SUB-1", "NIB x1 @3 []", "", false}, // an alternate code only one product carries
        {"refill", "", "INK REFILL", false},  // a name that one product holds
        {"IN", "", "", true},                 // several listed: pick from the list
        {"SUB-2", "", "", false},             // shared, and no product's text holds it
        {"NOTHING-LIKE-IT", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openActive();
        scan(c.typed);
        EXPECT_EQ(cartText(), QString(c.added).isEmpty() ? QStringList() : QStringList{c.added});
        AddToCartDialog* add = dialog<AddToCartDialog>();
        EXPECT_EQ(add ? add->product().value("name").toString() : QString(), QString(c.dialog));
        if (add) {
            // The same dialog a click opens, its first field focused; Enter confirms it.
            EXPECT_EQ(focusIn(add), add->quantityField());
            QTest::keyClick(focusIn(add), Qt::Key_Return);
            EXPECT_EQ(cartText(), QStringList{"INK REFILL x1 @45 []"});
            backOnThePage();
            EXPECT_TRUE(readyForNextScan());
        }
        EXPECT_EQ(m_driver.focused() == m_driver.named("catalogueList"), c.inList);
    }
}

TEST_F(BillingKeysTest, DownGoesIntoTheListAndEnterAddsItsCurrentRow) {
    openActive();
    press(Qt::Key_Down);
    auto* list = m_driver.named<QListView>("catalogueList");
    ASSERT_EQ(m_driver.focused(), list);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(0, {}));
    press(Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 1);
    press(Qt::Key_Return);
    AddToCartDialog* add = waitForDialog<AddToCartDialog>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->product().value("name").toString(), "PEN");
    ASSERT_EQ(focusIn(add), add->quantityField());
    // A refusal keeps the dialog, the focus on the field at fault, its text ready to be typed over.
    QTest::keyClicks(focusIn(add), "0");
    QTest::keyClick(focusIn(add), Qt::Key_Return);
    EXPECT_EQ(snackText(), "Please enter a valid quantity greater than 0");
    ASSERT_EQ(dialog<AddToCartDialog>(), add);
    EXPECT_EQ(focusIn(add), add->quantityField());
    EXPECT_EQ(add->quantityField()->selectedText(), "0");
    QTest::keyClicks(focusIn(add), "3");
    QTest::keyClick(focusIn(add), Qt::Key_Return);
    EXPECT_EQ(cartText(), QStringList{"PEN x3 @12 []"});
    EXPECT_TRUE(readyForNextScan());
}

TEST_F(BillingKeysTest, CartLinesTakeUpDownEnterF2AndDeleteButNotDeleteOnceStored) {
    BillingScreen& screen = openActive();
    scan("INK-01");
    scan("PEN-02");
    ASSERT_EQ(cartText(), QStringList({"INK x1 @50 []", "PEN x1 @12 []"}));
    // Tab from the search, past the list and the fields above the cart, to the cart's first line.
    for (int i = 0; i < 8 && m_driver.focused() != cartTable(); ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(m_driver.focused(), cartTable());
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    EXPECT_TRUE(cartTable()->selectionModel()->isRowSelected(1, {}));

    press(Qt::Key_Return);
    QPointer<CartLineDialog> line = waitForDialog<CartLineDialog>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lineIndex(), 1);
    EXPECT_EQ(focusIn(line), line->quantityField());
    QTest::keyClick(focusIn(line), Qt::Key_Escape);
    backOnThePage();
    EXPECT_EQ(cartText(), QStringList({"INK x1 @50 []", "PEN x1 @12 []"}));

    ASSERT_TRUE(QTest::qWaitFor([&] { return m_driver.focused() == cartTable(); }));
    press(Qt::Key_F2);
    line = waitForDialog<CartLineDialog>();
    ASSERT_TRUE(line);
    QTest::keyClicks(focusIn(line), "5");
    QTest::keyClick(focusIn(line), Qt::Key_Return);
    EXPECT_EQ(cartText(), QStringList({"INK x1 @50 []", "PEN x5 @12 []"}));
    backOnThePage();
    // The keys stay on the edited line.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_driver.focused() == cartTable(); }));
    EXPECT_TRUE(cartTable()->selectionModel()->isRowSelected(1, {}));

    press(Qt::Key_Delete);
    EXPECT_EQ(cartText(), QStringList{"INK x1 @50 []"});
    EXPECT_TRUE(cartTable()->selectionModel()->isRowSelected(0, {}));

    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(screen.isSaved());
    auto* preview = waitForDialog<ProfitPreviewDialog>();
    ASSERT_NE(preview, nullptr);
    QTest::keyClick(preview, Qt::Key_Escape);
    backOnThePage();
    cartTable()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Delete);
    EXPECT_EQ(cartText(), QStringList{"INK x1 @50 []"});
    // The last line removed by the keys hands the focus back to the search.
    press(Qt::Key_N, Qt::ControlModifier);
    scan("PEN-02");
    cartTable()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Delete);
    EXPECT_EQ(cartText(), QStringList());
    EXPECT_TRUE(readyForNextScan());
}

TEST_F(BillingKeysTest, TabVisitsThePageInReadingOrderAndLeavesTheCart) {
    openActive();
    scan("INK-01");
    scan("PEN-02");
    const QList<QWidget*> stops = m_driver.tabStops();
    QStringList names;
    for (QWidget* w : stops)
        names << w->objectName();
    // Each once, in the order the page reads, and Tab came round to the first again.
    EXPECT_EQ(names, QStringList({"catalogueSearch", "catalogueList", "invoiceDateField",
                                  "voucherNumberField", "customerButton", "cartTable", "chipCash", "chipUpi",
                                  "saveButton", "newButton", "printButton"}));
    EXPECT_EQ(m_driver.focused(), search());
    // Shift+Tab leaves the cart backwards as well.
    cartTable()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m_driver.focused(), m_driver.named("customerButton"));
    // Enter in a one-line field moves on.
    m_driver.named("voucherNumberField")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_EQ(m_driver.focused(), m_driver.named("customerButton"));
}

TEST_F(BillingKeysTest, CtrlSSavesCtrlNStartsTheNextBillCtrlPPrints) {
    BillingScreen& screen = openActive();
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(snackText(), "Please SAVE the invoice before generating the print document.");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(snackText(), "Cannot process an empty cart document transaction.");
    EXPECT_EQ(m_driver.focused(), search());

    scan("PEN-02-BC");
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(screen.isSaved());
    EXPECT_EQ(rows("SELECT voucher_number FROM inventory_vouchers WHERE voucher_direction = 'OUTWARD'"),
              QStringList{"INV/26-27/0001"});
    // SALE COMPLETED closes on Escape as its Close does; the focus is then in the search.
    auto* preview = waitForDialog<ProfitPreviewDialog>();
    ASSERT_NE(preview, nullptr);
    QTest::keyClick(preview, Qt::Key_Escape);
    backOnThePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_driver.focused() == search(); }));
    // SAVE is disabled once stored: Ctrl+S posts nothing more.
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM inventory_vouchers WHERE voucher_direction = 'OUTWARD'"),
              QStringList{"1"});
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(m_print.jobs().size(), 1);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(screen.isSaved());
    EXPECT_EQ(cartText(), QStringList());
    EXPECT_EQ(m_driver.focused(), search());
}

TEST_F(BillingKeysTest, NewOnAnUnsavedCartAsksAndKeepsTheCartUntilTheAnswerIsYes) {
    BillingScreen& screen = openActive();
    scan("INK-01");
    scan("PEN-02");
    const QStringList two{"INK x1 @50 []", "PEN x1 @12 []"};
    // The question dismissed (Escape, or Enter on its default button), then answered no: kept.
    press(Qt::Key_N, Qt::ControlModifier);
    m_answers.confirmNext(false);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cartText(), two);
    ASSERT_EQ(m_answers.confirmsAsked().size(), 2);
    const ConfirmRequest& asked = m_answers.confirmsAsked().at(0);
    EXPECT_EQ(asked.text, cart_guard::kQuestion);
    EXPECT_EQ(asked.cancelText, "KEEP CART");
    // Drawn as what cannot be undone: its default button is the one that keeps the cart.
    EXPECT_TRUE(asked.destructive);
    EXPECT_EQ(m_driver.focused(), search());
    m_answers.confirmNext(true);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cartText(), QStringList());
    EXPECT_EQ(snackText(), "Workspace unfrozen. Ready for new entry lines.");

    // An empty cart, and a stored sale's, go without a question.
    press(Qt::Key_N, Qt::ControlModifier);
    scan("INK-01");
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(screen.isSaved());
    QTest::keyClick(waitForDialog<ProfitPreviewDialog>(), Qt::Key_Escape);
    backOnThePage();
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cartText(), QStringList());
    EXPECT_EQ(m_answers.confirmsAsked().size(), 3);
}

// Scans in a row, as a scanner types them between the clerk's other keys: each step is a code
// scanned, or "customer" (the customer picked from the keys), "save" (Ctrl+S, the preview closed
// on Escape), "edit" (the first cart line's dialog opened and closed from the keys) or "dialog"
// (the add dialog open from the list when the next code comes).
TEST_F(BillingKeysTest, EveryScanLandsOnTheBillOrIsSaidWhy) {
    const struct {
        const char* name;
        QStringList steps;
        QStringList cart;
        const char* said; // the last message, or empty
    } cases[] = {
        {"unknown then known", {"1234567890123", "INK-01"}, {"INK x1 @50 []"}, ""},
        {"unknown", {"1234567890123"}, {}, "No product has the code 1234567890123."},
        {"known twice", {"PEN-02-BC", "PEN-02-BC"}, {"PEN x2 @12 []"}, ""},
        {"over the stock then another",
         {"INK-01", "INK-01", "INK-01", "INK-01", "INK-01", "PEN-02"},
         {"INK x4 @50 []", "PEN x1 @12 []"},
         ""},
        {"customer picked then scan", {"customer", "PEN-02"}, {"PEN x1 @12 []"}, ""},
        {"line edited then scan", {"INK-01", "edit", "PEN-02"}, {"INK x1 @50 []", "PEN x1 @12 []"}, ""},
        {"saved bill then scan",
         {"INK-01", "save", "PEN-02"},
         {"INK x1 @50 []"},
         "This bill is saved; press NEW (Ctrl+N) for the next one."},
        {"scan while the quantity dialog is open", {"dialog", "8901000000035"}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BillingScreen& screen = openActive();
        for (const QString& step : c.steps) {
            if (step == "customer") {
                m_driver.named("customerButton")->setFocus(Qt::TabFocusReason);
                press(Qt::Key_Space);
                auto* lookup = waitForDialog<CustomerLookupDialog>();
                ASSERT_NE(lookup, nullptr);
                QTest::keyClicks(focusIn(lookup), "meena");
                QTest::keyClick(focusIn(lookup), Qt::Key_Return);
                backOnThePage();
                EXPECT_EQ(screen.partyCode(), m_customer);
            } else if (step == "save") {
                press(Qt::Key_S, Qt::ControlModifier);
                ASSERT_TRUE(screen.isSaved());
                QTest::keyClick(waitForDialog<ProfitPreviewDialog>(), Qt::Key_Escape);
                backOnThePage();
            } else if (step == "edit") {
                cartTable()->setFocus(Qt::TabFocusReason);
                press(Qt::Key_F2);
                QTest::keyClick(focusIn(waitForDialog<CartLineDialog>()), Qt::Key_Escape);
                backOnThePage();
            } else if (step == "dialog") {
                press(Qt::Key_Down);
                press(Qt::Key_Return);
                ASSERT_NE(waitForDialog<AddToCartDialog>(), nullptr);
            } else if (AddToCartDialog* open = dialog<AddToCartDialog>()) {
                // The code lands in the dialog's quantity, which refuses it and keeps it selected
                // for the next key; nothing is billed.
                QTest::keyClicks(focusIn(open), step);
                QTest::keyClick(focusIn(open), Qt::Key_Return);
                EXPECT_EQ(dialog<AddToCartDialog>(), open);
                EXPECT_TRUE(open->quantityField()->text().contains(step));
                EXPECT_EQ(open->quantityField()->selectedText(), open->quantityField()->text());
                // The stock refusal is read whole in the dialog, where the clerk is looking.
                auto* refusal = open->findChild<QLabel*>("addRefusal");
                ASSERT_NE(refusal, nullptr);
                EXPECT_TRUE(refusal->isVisible());
                EXPECT_EQ(refusal->text(), snackText());
                EXPECT_EQ(refusal->text().split('\n').size(), 4);
                open->reject();
                backOnThePage();
            } else {
                scan(step);
                // Whatever became of it, the next scan types over what the search holds.
                EXPECT_EQ(m_driver.focused(), search());
                EXPECT_EQ(search()->selectedText(), search()->text());
            }
        }
        EXPECT_EQ(cartText(), c.cart);
        if (*c.said) {
            EXPECT_EQ(snackText(), c.said);
        }
    }
}

// The stock refusal's four lines, read where the clerk looks: the strip at the window's foot grows
// for them, inside the window, on a common laptop's window and on a small screen's under a frame.
TEST_F(BillingKeysTest, TheStockRefusalShowsAllItsLinesInTheWindow) {
    for (const QSize size : {QSize(1366, 768), QSize(1022, 615)}) {
        SCOPED_TRACE(size.width());
        Navigator navigator;
        navigator.push(new QWidget);
        auto* screen = new BillingScreen;
        navigator.push(screen);
        navigator.resize(size);
        navigator.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&navigator));
        m_driver = ui::ScreenDriver(screen);
        m_driver.activate();
        screen->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 5; ++i)
            scan("INK-01");
        SnackBar* strip = SnackBar::of(screen);
        ASSERT_NE(strip, nullptr);
        const QStringList lines = strip->text().split('\n');
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines.at(0), "BACKDATED STOCK VIOLATION!");
        auto* shown = strip->findChild<QLabel*>("snackBarText");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), strip->text());
        EXPECT_LE(shown->heightForWidth(shown->width()), shown->height());
        EXPECT_GE(shown->height(), 4 * shown->fontMetrics().height());
        EXPECT_TRUE(navigator.rect().contains(strip->geometry()));
        EXPECT_EQ(strip->toolTip(), QString());
    }
}

TEST_F(BillingKeysTest, EscapeGoesBackOnlyWithNoUnsavedLines) {
    Navigator navigator;
    navigator.push(new QWidget);
    auto* screen = new BillingScreen;
    navigator.push(screen);
    navigator.resize(1400, 900);
    navigator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&navigator));
    m_driver = ui::ScreenDriver(screen);
    m_driver.activate();
    screen->setFocus(Qt::OtherFocusReason);
    scan("INK-01");
    ASSERT_EQ(screen->cart().size(), 1);
    press(Qt::Key_Escape);
    EXPECT_EQ(navigator.depth(), 2);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(screen->isSaved());
    ProfitPreviewDialog* preview = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (ProfitPreviewDialog* d : navigator.findChildren<ProfitPreviewDialog*>())
            if (d->isVisible())
                preview = d;
        return preview != nullptr;
    }));
    QTest::keyClick(preview, Qt::Key_Escape);
    backOnThePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_driver.focused() == search(); }));
    // Stored, nothing is lost by leaving.
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return navigator.depth() == 1; }));
}

} // namespace
