// The cart line dialog: a new quantity and price for one line, or its removal. Window-modal and
// opened with open(); "UPDATE BASKET" asks the screen, which checks and closes it.
#pragma once

#include "domain/billing_cart.h"
#include "domain/money.h"
#include "presentation/billing/billing_fields.h"

class QLineEdit;

class CartLineDialog : public billing_ui::CounterDialog {
    Q_OBJECT
public:
    CartLineDialog(QWidget* parent, const BillingCartLine& line, int index, const money::Format& format);

    int lineIndex() const { return m_index; }
    qint64 productId() const { return m_productId; }
    QLineEdit* quantityField() const { return m_quantity; }
    QLineEdit* priceField() const { return m_price; }
    QString quantityText() const;
    QString priceText() const;

Q_SIGNALS:
    void updateRequested();
    void removeRequested();

private:
    int m_index;
    qint64 m_productId;
    QLineEdit* m_quantity;
    QLineEdit* m_price;
};
