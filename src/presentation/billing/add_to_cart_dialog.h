// The add-to-cart dialog: quantity, unit price and reference for one product. It is window-modal
// and opened with open(); "ADD TO CART TRAY" only asks the screen, which runs the checks and
// closes the dialog once the line is in the cart.
#pragma once

#include "domain/money.h"
#include "presentation/billing/billing_fields.h"

class QLabel;
class QLineEdit;

class AddToCartDialog : public billing_ui::CounterDialog {
    Q_OBJECT
public:
    AddToCartDialog(QWidget* parent, const QVariantMap& product, const money::Format& format);

    const QVariantMap& product() const { return m_product; }
    QLineEdit* quantityField() const { return m_quantity; }
    QLineEdit* priceField() const { return m_price; }
    QString quantityText() const;
    QString priceText() const;
    QString referenceText() const;
    // A refusal of the add shown whole in the dialog, where the operator is looking, above its
    // buttons; empty hides it.
    void showRefusal(const QString& text);

Q_SIGNALS:
    void addRequested();

private:
    QVariantMap m_product;
    QLineEdit* m_quantity;
    QLineEdit* m_price;
    QLineEdit* m_reference;
    QLabel* m_refusal;
};
