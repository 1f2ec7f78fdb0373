// The row of four snapshot cards at the top of the dashboard: today's sales, cash and bank, what
// customers owe and what is owed to suppliers.
#pragma once

#include "presentation/dashboard/dashboard_snapshot.h"
#include "presentation/widgets/glyphs.h"

#include <QWidget>

class FitLabel;

namespace dashboard {

class SnapshotCards : public QWidget {
    Q_OBJECT
public:
    explicit SnapshotCards(const money::Format& money, QWidget* parent = nullptr);

    void showFigures(const Snapshot& snapshot);

private:
    QWidget* buildSummaryScorecard(const QColor& color, Glyph glyph, const QString& caption,
                                   const QString& title, const QString& name);

    money::Format m_money;
    // Figures of any length keep the four cards equal: the text fits itself to the card.
    FitLabel* m_todaySalesValue = nullptr;
    FitLabel* m_cashAndBankValue = nullptr;
    FitLabel* m_receivablesValue = nullptr;
    FitLabel* m_payablesValue = nullptr;
};

} // namespace dashboard
