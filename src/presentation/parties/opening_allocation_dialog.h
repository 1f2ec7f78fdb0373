// The dialog that spreads a new party's opening balance over the past bills that make it up. It
// works on a copy of the bills confirmed before and hands its list back only on "Confirm Layout".
// It is window-modal and opened with open(), so it never blocks; a click outside or Escape does
// not close it.
#pragma once

#include "domain/party_rules.h"
#include "presentation/widgets/dialog_frame.h"

#include <QDate>

class QLabel;
class QPushButton;
class QVBoxLayout;
class DenseField;

class OpeningAllocationDialog : public DialogFrame {
    Q_OBJECT
public:
    // Over the window of `screen`, whose snack bar reports an amount that does not fit; amounts
    // are typed at the company's places and shown in its `format`.
    OpeningAllocationDialog(QWidget* screen, double target, const QList<parties::OpeningBill>& confirmedBills,
                            const money::Format& format);

    const parties::OpeningAllocation& allocation() const { return m_allocation; }
    QDate billDate() const { return m_billDate; }

    // The calendar's range of bill dates.
    static inline const QDate kFirstBillDate{2020, 1, 1};
    static inline const QDate kLastBillDate{2030, 1, 1};

Q_SIGNALS:
    void confirmed(const QList<parties::OpeningBill>& bills);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildSummary();
    QWidget* buildEntry();
    QWidget* buildList();
    void addBill();
    void changeDate();
    void redraw();
    void redrawList();
    QString amountText(double amount) const;

    QWidget* m_screen;
    money::Format m_money;
    parties::OpeningAllocation m_allocation;
    QDate m_billDate;
    QLabel* m_allocated = nullptr;
    QLabel* m_remaining = nullptr;
    QWidget* m_entry = nullptr;
    DenseField* m_billNo = nullptr;
    DenseField* m_amount = nullptr;
    QPushButton* m_add = nullptr;
    QLabel* m_dateLabel = nullptr;
    QWidget* m_listRows = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QPushButton* m_confirm = nullptr;
};
