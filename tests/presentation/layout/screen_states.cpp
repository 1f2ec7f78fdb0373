// The named states and how a person reaches them: clicks on rows, typing into the dialogs a screen
// opens, SAVE and POST pressed on an empty form or on a filled one.
#include "presentation/layout/screen_states.h"

#include "presentation/layout/long_book.h"
#include "support/ui/screen_driver.h"
#include "support/ui/view_picks.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QPointer>
#include <QTest>

using testing_support::ui::clickRowShowing;
using testing_support::ui::ScreenDriver;
using testing_support::ui::shown;

namespace layout_states {

namespace {

// Looks the title up first among the dashboard's launcher cards, then among its chips, and returns
// the first match's opener. A title on neither records a non-fatal failure and yields an empty
// factory, so the list of states still builds.
dashboard::ScreenFactory launcher(const QString& title) {
    for (const dashboard::LauncherCardSpec& card : dashboard::launcherCards())
        if (card.title == title)
            return card.open;
    for (const dashboard::LauncherChipSpec& chip : dashboard::launcherChips())
        if (chip.label == title)
            return chip.open;
    ADD_FAILURE() << "no launcher " << title.toStdString();
    return nullptr;
}

// Finds the item view with object name `name` anywhere under the screen, through a driver made for
// this one lookup.
QAbstractItemView* view(QWidget* screen, const QString& name) {
    return ScreenDriver(screen).named<QAbstractItemView>(name);
}

// Three product names long enough to stretch a cart's columns. addLine clicks the catalogue row
// showing each one, so each has to be listed in the suite's book.
const QStringList kLongNames = {"STAINLESS STEEL PRESSURE COOKER 5 LITRES",
                                "PREMIUM BASMATI RICE LONG GRAIN 25 KG BAG",
                                "COPPER BOTTOM COOKWARE SET OF SIX PIECES"};

// A product line typed into the dialog the catalogue row opens, then added.
void addLine(QWidget* screen, const QString& list, const QString& product, const QString& dialog,
             const QStringList& fields, const QString& add) {
    // Clicking the catalogue row is what opens the line dialog; `shown` then fetches that dialog
    // by its object name.
    clickRowShowing(view(screen, list), product);
    QPointer<QWidget> d = shown(screen, dialog);
    // ASSERT_TRUE in a void helper returns from this helper only, so the calling state carries on
    // and the failure stays recorded on the running test.
    ASSERT_TRUE(d);
    ScreenDriver in(d);
    // Every named field gets the same text, 2: for a quotation line that sets both the quantity
    // and the rate to 2.
    for (const QString& field : fields)
        in.type(field, QStringLiteral("2"));
    in.click(add);
    // Waits until the dialog is destroyed (the QPointer turns null) or hidden, so the next row is
    // not clicked while it is still open. A timeout fails with the product's name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d || !d->isVisible(); })) << product.toStdString();
}

// One line of each long name goes into the sales counter's cart through the add-to-cart dialog,
// each with quantity 2.
void fillCounterCart(QWidget* screen) {
    for (const QString& name : kLongNames)
        addLine(screen, QStringLiteral("catalogueList"), name, QStringLiteral("addToCartDialog"),
                {QStringLiteral("addQuantity")}, QStringLiteral("addConfirm"));
}

// Quotation lines go in the same way, but through the quotation line dialog, which takes both a
// quantity and a rate.
void fillQuotationCart(QWidget* screen) {
    for (const QString& name : kLongNames)
        addLine(screen, QStringLiteral("catalogueList"), name, QStringLiteral("quotationLineDialog"),
                {QStringLiteral("lineQuantity"), QStringLiteral("lineRate")}, QStringLiteral("lineAdd"));
}

// Presses a form's SAVE or POST and lets what it shows settle.
std::function<void(QWidget*)> press(const QString& button) {
    // Captures the button's name by value, so the step outlives the argument. qWait(0) processes
    // pending events once, so what the press queues is shown before the state is looked at.
    return [button](QWidget* screen) {
        ScreenDriver(screen).click(button);
        QTest::qWait(0);
    };
}

} // namespace

// Each entry pairs a launcher title and a state name with the factory found for that title and the
// steps that reach the state. Only the after-SAVE sale sets `writes`, and the error states press
// save or post on the form as it opens, with nothing typed.
QList<ScreenState> everyScreenState() {
    return {
        {"OUTSTANDING", "busiest party", launcher("OUTSTANDING"),
         [](QWidget* screen) {
             // `true` asks for the busiest customer or supplier; the ledger below passes `false`
             // for any account.
             clickRowShowing(view(screen, "outstandingPartyList"), layout_book::busiestAccount(true));
         }},
        {"GENERAL LEDGER", "busiest account", launcher("GENERAL LEDGER"),
         [](QWidget* screen) {
             clickRowShowing(view(screen, "ledgerAccountList"), layout_book::busiestAccount(false));
         }},
        {"ITEM LEDGER", "busiest product", launcher("ITEM LEDGER"),
         [](QWidget* screen) {
             clickRowShowing(view(screen, "itemLedgerShelf"), layout_book::busiestProduct());
         }},
        {"SALES / INVOICE", "cart of long names", launcher("SALES / INVOICE"), fillCounterCart},
        {"SALES / INVOICE", "after SAVE", launcher("SALES / INVOICE"),
         [](QWidget* screen) {
             // The cart is filled before SAVE, so the press acts on a form with lines rather than
             // an empty one.
             fillCounterCart(screen);
             press("saveButton")(screen);
         },
         true},
        {"SALES / INVOICE", "every field error", launcher("SALES / INVOICE"), press("saveButton")},
        {"QUOTATIONS", "cart of long names", launcher("QUOTATIONS"), fillQuotationCart},
        {"QUOTATIONS", "every field error", launcher("QUOTATIONS"), press("saveQuoteButton")},
        {"PRODUCTS / ITEMS", "every field error", launcher("PRODUCTS / ITEMS"), press("inventorySaveButton")},
        {"EXPENSES BOOKING", "every field error", launcher("EXPENSES BOOKING"), press("expensePostButton")},
        {"JOURNAL VOUCHERS", "every field error", launcher("JOURNAL VOUCHERS"), press("journalSaveButton")},
    };
}

// The list is a function-local static, so it exists before any other file's static initializer
// registers into it, whatever order the files are initialized in.
QList<StateWatch>& stateWatches() {
    static QList<StateWatch> watches;
    return watches;
}

// Returns true only so that a call can initialize a namespace-scope static. Each call appends, so
// a watch registered twice looks at every state twice.
bool registerStateWatch(StateWatch watch) {
    stateWatches() << std::move(watch);
    return true;
}

} // namespace layout_states
