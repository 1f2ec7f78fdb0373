// The quantity and cost dialog.
#include "presentation/purchase/purchase_quantity_dialog.h"

#include "domain/number_text.h"
#include "presentation/widgets/style_roles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* addField(QVBoxLayout* body, const QString& name, const QString& caption, const QString& text) {
    auto* label = new QLabel(caption);
    label->setObjectName(name + QStringLiteral("Caption"));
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

// A stored real reads as its real-number form (10.0, not 10); a missing price leaves the field empty.
QString costText(const QVariant& cost) {
    if (!cost.isValid() || cost.isNull())
        return QString();
    return cost.typeId() == QMetaType::Double ? numtext::real(cost.toDouble()) : cost.toString();
}

} // namespace

RestockRequest PurchaseQuantityDialog::requestFor(const QVariantMap& product) {
    const QVariant name = product.value(QStringLiteral("name"));
    const QVariant cost = product.value(QStringLiteral("purchase_price"));
    return {.title = QStringLiteral("Inward Restock Batch: ") + (name.isNull() ? QString() : name.toString()),
            .quantityText = QStringLiteral("1"),
            .costText = costText(cost)};
}

PurchaseQuantityDialog::PurchaseQuantityDialog(QWidget* parent, const RestockRequest& request)
    : DialogFrame(parent, QStringLiteral("purchaseQuantityDialog"), request.title, QString()) {
    m_quantity = addField(body(), QStringLiteral("purchaseQuantityField"),
                          QStringLiteral("Incoming Quantity (Units) *"), request.quantityText);
    m_cost = addField(body(), QStringLiteral("purchaseCostField"),
                      QStringLiteral("Incoming Cost Rate Per Unit *"), request.costText);
    addButton(QStringLiteral("purchaseQuantityCancel"), QStringLiteral("CANCEL"), StyleRole::TextButton,
              Rejected);
    addButton(QStringLiteral("purchaseQuantityConfirm"), QStringLiteral("CONFIRM ARRAYS BATCH"),
              StyleRole::TonalButton, Accepted)
        ->setDefault(true);
    m_quantity->setFocus();
    m_quantity->selectAll();
}

RestockAnswer PurchaseQuantityDialog::answer() const {
    return {m_quantity->text(), m_cost->text()};
}

std::optional<RestockAnswer> PurchaseQuantityDialog::ask(QWidget* parent, const QVariantMap& product) {
    const RestockRequest request = requestFor(product);
    if (dialog_hooks::answering())
        return testHook().take(request, std::nullopt);
    PurchaseQuantityDialog dialog(parent, request);
    if (dialog.exec() != Accepted)
        return std::nullopt;
    return dialog.answer();
}

DialogHook<RestockRequest, std::optional<RestockAnswer>>& PurchaseQuantityDialog::testHook() {
    static DialogHook<RestockRequest, std::optional<RestockAnswer>> hook;
    return hook;
}
