// The quantity and cost dialog.
#include "presentation/purchase/purchase_quantity_dialog.h"

#include "domain/money.h"
#include "domain/purchase_entry_rules.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/field_check.h"
#include "presentation/widgets/style_roles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Adds a caption and its field to `body`, the caption first. setBuddy lets the caption's shortcut
// move focus to the field, and the numbers-only hint applies to on-screen keyboards.
QLineEdit* addField(QVBoxLayout* body, const QString& name, const QString& caption, const QString& text) {
    auto* label = new QLabel(caption);
    label->setObjectName(name + QStringLiteral("Caption"));
    // Plain text keeps a caption from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    setStyleRole(label, StyleRole::FieldCaption);
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setStyleRole(edit, StyleRole::FilledInput);
    label->setBuddy(edit);
    body->addWidget(label);
    body->addWidget(edit);
    return edit;
}

// A stored cost in its real-number form at the company's places (10.0, not 10): a moving average
// is kept unrounded, and its binary residue ("13.369999999999997") must not reach the field, nor
// from there the next bill. A missing price leaves the field empty; a text that is no number is
// shown as stored.
QString costText(const QVariant& cost, int places) {
    // A cost that is absent from the map (invalid) and one stored as null both give the empty
    // field.
    if (!cost.isValid() || cost.isNull())
        return QString();
    bool ok = false;
    const double value = cost.toDouble(&ok);
    return ok ? money::real(value, places) : cost.toString();
}

} // namespace

// The quantity always starts at "1" and the cost at the stored purchase_price; a null name leaves
// only the title prefix.
RestockRequest PurchaseQuantityDialog::requestFor(const QVariantMap& product, int places) {
    const QVariant name = product.value(QStringLiteral("name"));
    const QVariant cost = product.value(QStringLiteral("purchase_price"));
    return {.title = QStringLiteral("Inward Restock Batch: ") + (name.isNull() ? QString() : name.toString()),
            .quantityText = QStringLiteral("1"),
            .costText = costText(cost, places),
            .places = places};
}

// The same two checks the dialog's FieldChecks run, applied to texts given without the dialog, as
// a test hook's answer would be.
bool PurchaseQuantityDialog::reads(const RestockAnswer& answer, int places) {
    return purchase::quantityFieldError(answer.quantityText).isEmpty() &&
           purchase::costFieldError(answer.costText, places).isEmpty();
}

PurchaseQuantityDialog::PurchaseQuantityDialog(QWidget* parent, const RestockRequest& request)
    : DialogFrame(parent, QStringLiteral("purchaseQuantityDialog"), request.title, QString()) {
    m_quantity = addField(body(), QStringLiteral("purchaseQuantityField"),
                          QStringLiteral("Incoming Quantity (Units) *"), request.quantityText);
    m_quantityCheck = new FieldCheck(m_quantity, purchase::quantityFieldError);
    // addField has already appended the caption and the field, so the check is inserted right
    // after the quantity field. The cost check below is simply appended, which also places it
    // under its own field.
    body()->insertWidget(body()->indexOf(m_quantity) + 1, m_quantityCheck);
    m_cost = addField(body(), QStringLiteral("purchaseCostField"),
                      QStringLiteral("Incoming Cost Rate Per Unit *"), request.costText);
    m_costCheck = new FieldCheck(m_cost, [places = request.places](const QString& text) {
        return purchase::costFieldError(text, places);
    });
    body()->addWidget(m_costCheck);
    addButton(QStringLiteral("purchaseQuantityCancel"), QStringLiteral("CANCEL"), StyleRole::TextButton,
              Rejected);
    QPushButton* confirm =
        addButton(QStringLiteral("purchaseQuantityConfirm"), QStringLiteral("CONFIRM ARRAYS BATCH"),
                  StyleRole::TonalButton, Accepted);
    // Making CONFIRM the default button lets Enter in the dialog press it.
    confirm->setDefault(true);
    // A typo stays in the dialog with its message under the field; only blank takes the fallback.
    disconnect(confirm, &QPushButton::clicked, this, nullptr);
    connect(confirm, &QPushButton::clicked, this, [this] {
        // Both checks run before the result is tested, so each field shows its own message at
        // once.
        const bool quantityReads = m_quantityCheck->run();
        const bool costReads = m_costCheck->run();
        if (quantityReads && costReads) {
            accept();
            return;
        }
        // The first field at fault takes the correction.
        QLineEdit* atFault = quantityReads ? m_cost : m_quantity;
        atFault->setFocus(Qt::OtherFocusReason);
        atFault->selectAll();
    });
    counter_keys::enterConfirms({m_quantity, m_cost});
    m_quantity->setFocus();
    m_quantity->selectAll();
}

RestockAnswer PurchaseQuantityDialog::answer() const {
    return {m_quantity->text(), m_cost->text()};
}

std::optional<RestockAnswer> PurchaseQuantityDialog::ask(QWidget* parent, const QVariantMap& product,
                                                         int places) {
    return ask(parent, requestFor(product, places));
}

// While dialog_hooks::answering() holds, the hook answers without any dialog being shown.
// Otherwise the dialog runs modally, and anything but acceptance gives nullopt.
std::optional<RestockAnswer> PurchaseQuantityDialog::ask(QWidget* parent, const RestockRequest& request) {
    if (dialog_hooks::answering())
        return testHook().take(request, std::nullopt);
    PurchaseQuantityDialog dialog(parent, request);
    if (dialog.exec() != Accepted)
        return std::nullopt;
    return dialog.answer();
}

// A function-local static is created on first use and shared by every call.
DialogHook<RestockRequest, std::optional<RestockAnswer>>& PurchaseQuantityDialog::testHook() {
    static DialogHook<RestockRequest, std::optional<RestockAnswer>> hook;
    return hook;
}
