// The quotation desk's footer: the sub-total, the tax split under its regime, the grand total
// ("OVERWRITE TOTAL" while editing) and the save button, which it reports.
#pragma once

#include "domain/money.h"

#include <QFrame>

class QLabel;
class QPushButton;

class QuotationFooter : public QFrame {
    Q_OBJECT
public:
    explicit QuotationFooter(QWidget* parent = nullptr);

    void showMode(const QString& taxRegime, bool editing);
    void showTotals(double subtotal, double tax, double grand);
    // The company's form, which the totals are shown in.
    void setMoney(const money::Format& format) { m_money = format; }
    QPushButton* saveButton() const { return m_save; }

Q_SIGNALS:
    void saveClicked();

private:
    money::Format m_money;
    QPushButton* buildSaveButton();

    QLabel* m_subtotalValue = nullptr;
    QLabel* m_taxLabel = nullptr;
    QLabel* m_taxValue = nullptr;
    QLabel* m_grandLabel = nullptr;
    QLabel* m_grandValue = nullptr;
    QPushButton* m_save = nullptr;
};
