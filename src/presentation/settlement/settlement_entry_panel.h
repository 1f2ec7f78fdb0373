// The right pane of the settlement screens: the voucher's details (party, cash or bank account,
// day, narration, amount, FETCH BILLS and + ADD ROW), the allocation grid with its prompt lines,
// the two totals and SAVE. It holds the controls; the screen decides what they do.
#pragma once

#include <QFrame>

class AllocationGridDelegate;
class AllocationGridModel;
class DenseField;
class DropDown;
class ElidedLabel;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
struct SettlementScreenKind;

class SettlementEntryPanel : public QFrame {
    Q_OBJECT
public:
    SettlementEntryPanel(const SettlementScreenKind& kind, AllocationGridModel* grid,
                         QWidget* parent = nullptr);

    QPushButton* partyButton() const { return m_partyButton; }
    DropDown* paymentMode() const { return m_paymentMode; }
    QLineEdit* voucherDate() const { return m_voucherDate; }
    DenseField* narration() const { return m_narration; }
    DenseField* amount() const { return m_amount; }
    QPushButton* fetchButton() const { return m_fetch; }
    QPushButton* addRowButton() const { return m_addRow; }
    QTableView* gridView() const { return m_gridView; }
    AllocationGridDelegate* gridDelegate() const { return m_delegate; }
    QPushButton* saveButton() const { return m_save; }

    void showPartyName(const QString& name);
    void setCurrency(const QString& symbol, int decimals);
    // The prompt while the grid is not prepared, "No rows added yet." while it is empty, else the grid.
    void showGrid(bool active, int rows);
    void showTotals(const QString& allocated, const QString& remaining, bool settled);
    // The line above SAVE saying why it waits; hidden while empty.
    void showSaveHint(const QString& hint);

private:
    // The constructor's steps, top to bottom.
    QLayout* buildDetails(const SettlementScreenKind& kind);
    QLayout* buildEntryRow();
    void buildGrid(AllocationGridModel* grid);
    QWidget* buildTotals();

    ElidedLabel* m_partyName;
    QPushButton* m_partyButton;
    DropDown* m_paymentMode;
    QLineEdit* m_voucherDate;
    DenseField* m_narration;
    DenseField* m_amount;
    QLabel* m_amountPrefix = nullptr;
    QPushButton* m_fetch;
    QPushButton* m_addRow;
    QStackedWidget* m_gridBody;
    QTableView* m_gridView;
    AllocationGridDelegate* m_delegate;
    QLabel* m_allocated;
    QLabel* m_remaining;
    QLabel* m_saveHint;
    QPushButton* m_save;
};
