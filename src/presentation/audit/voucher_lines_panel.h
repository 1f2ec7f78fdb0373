// The audit's right panel: the prompt while nothing is selected, the failure of the lines query,
// or the selected voucher: its number and narration, a row per line with its debit or credit,
// and the debit and credit totals side by side (shown, never compared).
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/voucher_audit_rules.h"

#include <QFrame>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

class VoucherLinesPanel : public QFrame {
    Q_OBJECT
public:
    explicit VoucherLinesPanel(QWidget* parent = nullptr);

    void showPrompt();
    void showFailure(const QString& text);
    void showVoucher(const QString& number, const QString& narration, const sqlite::RowSet& lines,
                     const audit::Totals& totals);
    // The company's form, which the amounts are shown in.
    void setMoney(const money::Format& format) { m_money = format; }

private:
    QWidget* lineRow(const sqlite::RowView& line) const;
    void clearLines();

    QStackedWidget* m_stack = nullptr;
    QLabel* m_prompt = nullptr;
    QLabel* m_failure = nullptr;
    QWidget* m_voucher = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_narration = nullptr;
    QVBoxLayout* m_lines = nullptr;
    QScrollArea* m_linesScroll = nullptr;
    QLabel* m_noLines = nullptr;
    QLabel* m_totalDebit = nullptr;
    QLabel* m_totalCredit = nullptr;
    money::Format m_money;
};
