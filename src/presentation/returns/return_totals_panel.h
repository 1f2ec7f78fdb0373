// The return note's totals bar: the net subtotal, the estimated tax pool (while tax is on) and the
// grand total, and the action place, which holds the posting button until the note is posted and
// PRINT with NEW RETURN after.
#pragma once

#include "domain/return_note_rules.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

class ReturnTotalsPanel : public QFrame {
    Q_OBJECT
public:
    explicit ReturnTotalsPanel(const returns::NoteKindSpec& kind, QWidget* parent = nullptr);

    void showTotals(const returns::ReturnTotals& totals, bool taxEnabled);
    // The company's form, which the totals are shown in.
    void setMoney(const money::Format& format) { m_money = format; }
    // The posting button while the note is open, enabled when it `canPost`; PRINT and NEW RETURN
    // once it is posted.
    void showActions(bool open, bool canPost);
    // The posting button holds off a second press while a posting runs.
    bool isPostEnabled() const;
    void setPostEnabled(bool enabled);

Q_SIGNALS:
    void postRequested();
    void printRequested();
    void newRequested();

private:
    void buildFigures(QHBoxLayout* row);
    QWidget* buildActions();

    const returns::NoteKindSpec& m_kind;
    money::Format m_money;
    QLabel* m_subtotal = nullptr;
    QWidget* m_taxPool = nullptr;
    QLabel* m_taxPoolValue = nullptr;
    QLabel* m_grandLabel = nullptr;
    QLabel* m_grandTotal = nullptr;
    QPushButton* m_postButton = nullptr;
    QStackedWidget* m_actions = nullptr;
};
