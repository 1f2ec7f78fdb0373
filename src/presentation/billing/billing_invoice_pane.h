// The counter's invoice pane (three fifths of its width): the date and number, the customer, the
// cart the screen hands it, the payment-mode chips, the totals and SAVE, NEW and PRINT. It shows
// what the screen tells it and says which control was pressed.
#pragma once

#include "domain/billing_cart.h"
#include "domain/money.h"

#include <QDateTime>
#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

// What the pane shows.
struct BillingInvoiceView {
    QDateTime invoiceDate;
    // The cart has lines: the date is greyed and can no longer be picked.
    bool dateLocked = false;
    QString voucherNumber;
    QString partyLabel;
    // A customer's own account is chosen: only CREDIT may be picked.
    bool linkedCustomer = false;
    // The sale is stored: neither the party nor the mode can be chosen until NEW.
    bool frozen = false;
    QString paymentMode;
    billing::CartTotals totals;
    bool showTax = false;
    bool saveEnabled = true;
    bool saved = false;
    money::Format money;
};

class BillingInvoicePane : public QFrame {
    Q_OBJECT
public:
    // `cart` stands between the customer and the payment modes, taking the height left.
    explicit BillingInvoicePane(QWidget* cart, QWidget* parent = nullptr);

    void showView(const BillingInvoiceView& view);
    void setSaveEnabled(bool enabled);
    QPushButton* saveButton() const { return m_save; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* printButton() const { return m_print; }
    // Tab goes from `before` through the pane in reading order, `cart` (the cart's own control) in
    // its place between the customer and the payment modes.
    void chainTabOrder(QWidget* before, QWidget* cart);

Q_SIGNALS:
    void dateClicked();
    void customerClicked();
    void paymentModeChosen(const QString& mode);
    void saveClicked();
    void newClicked();
    void printClicked();

private:
    QLayout* buildDateAndNumber();
    QLayout* buildChips();
    QWidget* buildTotalsAndActions();
    void connectControls();

    QPushButton* m_dateButton = nullptr;
    QLineEdit* m_voucherField = nullptr;
    QPushButton* m_customerButton = nullptr;
    QPushButton* m_chipCash = nullptr;
    QPushButton* m_chipCredit = nullptr;
    QPushButton* m_chipUpi = nullptr;
    QLabel* m_subtotal = nullptr;
    QWidget* m_taxRow = nullptr;
    QLabel* m_tax = nullptr;
    QLabel* m_grandTotal = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_print = nullptr;
};
