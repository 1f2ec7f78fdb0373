// The add-to-cart dialog.
#include "presentation/billing/add_to_cart_dialog.h"

#include "domain/billing_cart.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The product map is kept whole so the editor can read its id, price and stock through product()
// when the add is asked for.
AddToCartDialog::AddToCartDialog(QWidget* parent, const QVariantMap& product, const money::Format& format)
    : CounterDialog(parent, QStringLiteral("addToCartDialog"),
                    QStringLiteral("Item Name: ") + product.value(QStringLiteral("name")).toString(),
                    QString()),
      m_product(product) {
    m_quantity = billing_ui::addLabelledInput(body(), QStringLiteral("addQuantity"),
                                              QStringLiteral("Quantity to Add *"));
    // The quantity starts at 1, so Enter alone adds one unit.
    m_quantity->setText(QStringLiteral("1"));
    m_quantity->setInputMethodHints(Qt::ImhDigitsOnly);
    // numread::wholeFieldError is this field's check. The editor calls runChecks before it reads
    // the text, and a fault there keeps the dialog open.
    addCheck(m_quantity, numread::wholeFieldError);
    m_price = billing_ui::addLabelledInput(body(), QStringLiteral("addPrice"),
                                           QStringLiteral("Selling Unit Price (") + format.symbol +
                                               QStringLiteral(") *"));
    // The price opens at the product's selling price in the company's format. A blank price field
    // falls back to this same price in the editor.
    m_price->setText(money::real(billing::realOf(product.value(QStringLiteral("selling_price"))), format));
    m_price->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    addCheck(m_price, numread::decimalFieldError);
    m_reference = billing_ui::addLabelledInput(body(), QStringLiteral("addReference"),
                                               QStringLiteral("Reference / Serial No. (Optional)"));
    // The reference is capped at 100 characters.
    m_reference->setMaxLength(100);
    m_refusal = new QLabel;
    m_refusal->setObjectName(QStringLiteral("addRefusal"));
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    // The refusal is drawn in the theme's error colour and stays hidden until showRefusal is given
    // text.
    m_refusal->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(theme::kNoticeError.name()));
    m_refusal->hide();
    body()->addWidget(m_refusal);

    // Cancel is not an auto-default, so Enter in a field never rejects the dialog.
    addButton(QStringLiteral("addCancel"), QStringLiteral("CANCEL"), StyleRole::TextButton, Rejected)
        ->setAutoDefault(false);
    QPushButton* add = addActionButton(QStringLiteral("addConfirm"), QStringLiteral("ADD TO CART TRAY"),
                                       StyleRole::TonalButton);
    add->setDefault(true);
    // The button only signals. The dialog stays open until the editor accepts it after the line is
    // in the cart, so a refused add keeps the typed values.
    connect(add, &QPushButton::clicked, this, &AddToCartDialog::addRequested);
    // A clerk types the quantity and Enter: the line goes in.
    counter_keys::enterConfirms({m_quantity, m_price, m_reference});
    // With the 1 selected, the first digit typed replaces it.
    m_quantity->setFocus();
    m_quantity->selectAll();
}

void AddToCartDialog::showRefusal(const QString& text) {
    m_refusal->setText(text);
    // The label's visibility follows the text, so showRefusal(QString()) clears a refusal shown
    // before.
    m_refusal->setVisible(!text.isEmpty());
}

QString AddToCartDialog::quantityText() const {
    return m_quantity->text();
}

QString AddToCartDialog::priceText() const {
    return m_price->text();
}

QString AddToCartDialog::referenceText() const {
    return m_reference->text();
}
