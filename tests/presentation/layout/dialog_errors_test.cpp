// The dialogs that check what is typed, over a small laptop's, a common laptop's and a desktop's
// window, with every field's message shown: each field, caption and button keeps the size and the
// place it had before, as the room for the messages is kept while none shows.
#include "presentation/accounts/add_account_head_dialog.h"
#include "presentation/billing/add_to_cart_dialog.h"
#include "presentation/billing/cart_line_dialog.h"
#include "presentation/configuration/configuration_dialogs.h"
#include "presentation/purchase/purchase_quantity_dialog.h"

#include "presentation/layout/long_book.h"
#include "support/ui/screen_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testing_support::ui::ScreenDriver;

namespace {

// The counter dialogs take a money format; the rupee mark at two places serves every case, as only
// where the fields stand is measured, not how the amounts read.
const money::Format kRupees{QStringLiteral("₹"), 2};
// A long product name, so that the captions which carry it take up much of the dialog's width.
const QString kLongName = QStringLiteral("STAINLESS STEEL PRESSURE COOKER 5 LITRES");

// One dialog under test: `name` goes into the case's name, and `make` builds the dialog with the
// test's window as its parent.
struct CheckedDialog {
    const char* name;
    std::function<QDialog*(QWidget* window)> make;
    // The fields typed wrong, so that each shows its message.
    QStringList wrongFields;
    // Runs the dialog's checks as its confirming button does.
    std::function<void(QDialog* dialog)> check;
};

// Only for dialogs built as billing_ui::CounterDialog, which holds for add_to_cart and cart_line;
// any other dialog passed here is cast wrongly.
void runCounterChecks(QDialog* dialog) {
    static_cast<billing_ui::CounterDialog*>(dialog)->runChecks();
}

// Yields a check that clicks the button with that object name. The name is copied into the lambda,
// so it outlives this call.
std::function<void(QDialog*)> press(const QString& button) {
    return [button](QDialog* dialog) { ScreenDriver(dialog).click(button); };
}

// add_account_head types nothing: its last opening value "12x" is already wrong, so `validate`
// alone must show a message, and the test still wants at least one.
QList<CheckedDialog> everyCheckedDialog() {
    return {
        {"add_to_cart",
         [](QWidget* w) {
             return new AddToCartDialog(w, {{"id", 1}, {"name", kLongName}, {"selling_price", 1234.5}},
                                        kRupees);
         },
         {"addQuantity", "addPrice"},
         runCounterChecks},
        {"cart_line",
         [](QWidget* w) {
             return new CartLineDialog(
                 w, BillingCartLine{.id = 1, .name = kLongName, .qty = 2, .price = 99.5}, 0, kRupees);
         },
         {"lineQuantity", "linePrice"},
         runCounterChecks},
        {"purchase_quantity",
         [](QWidget* w) {
             return new PurchaseQuantityDialog(w, {"Inward Restock Batch: " + kLongName, "1", "987654.32"});
         },
         {"purchaseQuantityField", "purchaseCostField"},
         press("purchaseQuantityConfirm")},
        {"wipe_confirm",
         [](QWidget* w) { return new WipeConfirmDialog(w); },
         {"wipeWordField"},
         press("wipePurgeButton")},
        {"add_account_head",
         [](QWidget* w) {
             return new AddAccountHeadDialog(w, {"ASSETS", "BANK", "", "12x"});
         },
         {},
         [](QDialog* dialog) { static_cast<AddAccountHeadDialog*>(dialog)->validate(); }},
    };
}

// Each checked dialog paired with one window size.
struct Case {
    CheckedDialog dialog;
    QSize size;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.dialog.name << " at " << c.size.width() << "x" << c.size.height();
}

// For example "cart_line_1366x768". The dialog names hold only letters and underscores, so every
// name stays valid for gtest and unique across the 15 cases.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return QStringLiteral("%1_%2x%3")
        .arg(QString::fromLatin1(info.param.dialog.name), QString::number(info.param.size.width()),
             QString::number(info.param.size.height()))
        .toStdString();
}

// Five dialogs at three sizes each gives 15 cases.
QList<Case> atEverySize() {
    QList<Case> cases;
    for (const CheckedDialog& dialog : everyCheckedDialog())
        for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)})
            cases << Case{dialog, size};
    return cases;
}

// Where each shown field, button and caption of the dialog stands, in its coordinates.
QMap<QString, QRect> places(const QDialog* dialog) {
    QMap<QString, QRect> found;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // Message labels are left out because they appear when the checks fail. Widgets with no
        // object name are left out because the name is the key; two widgets sharing a name keep
        // only the last one found.
        const bool message = w->objectName().endsWith(QLatin1String("Error"));
        if (!w->isVisible() || w->objectName().isEmpty() || message)
            continue;
        // The rectangle is mapped into the dialog's coordinates, so a shift in any enclosing
        // layout shows up, not only a shift within the widget's own parent.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w))
            found.insert(w->objectName(), QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()));
    }
    return found;
}

class DialogErrorsTest : public layout_book::LongBookTest<Case> {};

TEST_P(DialogErrorsTest, EveryFieldKeepsItsSizeAndPlaceWhenItsMessageShows) {
    const Case& c = GetParam();
    // The dialog is parented to a window the size of the case.
    QWidget window;
    window.resize(c.size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Declared after `window`, so the dialog is deleted first. The window then has no child left
    // to delete a second time.
    std::unique_ptr<QDialog> dialog(c.dialog.make(&window));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(20);
    // Measured only once the dialog is exposed and has settled, so the first layout pass is part
    // of `before`.
    const QMap<QString, QRect> before = places(dialog.get());
    ASSERT_FALSE(before.isEmpty());

    ScreenDriver driver(dialog.get());
    for (const QString& field : c.dialog.wrongFields)
        driver.type(field, QStringLiteral("1x2"));
    c.dialog.check(dialog.get());
    // Each layout that settles can post a request to its parent's layout; flushing several rounds
    // lets nested layouts finish before the dialog is measured again.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(20);

    int messages = 0;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->objectName().endsWith(QLatin1String("Error")) && label->isVisible())
            ++messages;
    // For example, two wrong fields need at least two visible messages, and none still needs one.
    EXPECT_GE(messages, std::max<qsizetype>(1, c.dialog.wrongFields.size())) << "no message shown";
    const QMap<QString, QRect> after = places(dialog.get());
    // A widget that was hidden after the checks gives an empty rectangle from `value` and fails.
    // Widgets that appear only afterwards are not compared.
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogErrorsTest, testing::ValuesIn(atEverySize()), caseName);

} // namespace
