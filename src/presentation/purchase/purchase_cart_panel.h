// The cart panel of the purchase entry: the voucher number and the two date boxes, the supplier
// bill number, the supplier card, the cart lines, the totals, the payment-mode chips and the SAVE,
// NEW and PRINT buttons. It shows what the screen hands it and reports what the operator does:
// from the keys, Enter or F2 opens the line the keys stand on and Delete removes it.
#pragma once

#include "domain/purchase_entry_rules.h"

#include <QDateTime>
#include <QFrame>

class ClickableCard;
class PurchaseCartModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// Everything the panel shows but the cart lines and the typed bill number.
struct CartPanelView {
    QString voucherNumber;
    QDateTime voucherDate;
    QDateTime billDate;
    QString cardText;
    QString mode;
    bool supplierLinked = false;
    bool saved = false;
    bool taxEnabled = false;
    QString regime;
    purchase::InwardTaxMetrics totals;
    QString symbol;
    int decimals = 2;
};

class PurchaseCartPanel : public QFrame {
    Q_OBJECT
public:
    static inline const QStringList kModes = {QStringLiteral("CASH"), QStringLiteral("UPI"),
                                              QStringLiteral("CREDIT")};

    explicit PurchaseCartPanel(QWidget* parent = nullptr);

    void present(const CartPanelView& view);
    PurchaseCartModel* cartModel() const { return m_model; }
    QLineEdit* billNoEdit() const { return m_billNo; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* printButton() const { return m_print; }
    QListView* cartList() const { return m_list; }
    // Its controls in reading order, the dates and the bill number, the card, the cart, the modes
    // and the buttons.
    QList<QWidget*> controls() const;

Q_SIGNALS:
    void voucherDateRequested();
    void billDateRequested();
    void cardClicked();
    void modeChosen(const QString& mode);
    void stepRequested(int row, int step);
    void lineOpened(int row);
    void removeRequested(int row);
    void saveClicked();
    void newClicked();
    void printClicked();

private:
    QWidget* buildHeadRows();
    QWidget* buildCard();
    QWidget* buildCartList();
    QWidget* buildTotals();
    QWidget* buildFoot();
    void showListOrEmpty();

    PurchaseCartModel* m_model;
    QLabel* m_voucherNumber;
    QPushButton* m_voucherDate;
    QLineEdit* m_billNo;
    QPushButton* m_billDate;
    ClickableCard* m_card;
    QLabel* m_cardText;
    QLabel* m_cardIcon;
    QStackedWidget* m_listBody;
    QListView* m_list;
    QLabel* m_empty;
    QList<QWidget*> m_totalRows; // subtotal, CGST, SGST, IGST, VAT
    QList<QLabel*> m_totalValues;
    QLabel* m_grandValue;
    QList<QPushButton*> m_chips;
    QPushButton* m_save;
    QPushButton* m_new;
    QPushButton* m_print;
    int m_keptRow = -1;
};
