// The daily sales report's header strip: the FROM DATE and TO DATE boxes that open the picker,
// and the four metric blocks (the three channels' totals and their sum).
#pragma once

#include "domain/money.h"

#include <QDate>
#include <QFrame>

class ClickableCard;
class QLabel;

class DailySalesHeaderStrip : public QFrame {
    Q_OBJECT
public:
    explicit DailySalesHeaderStrip(QWidget* parent = nullptr);
    void setDates(const QDate& from, const QDate& to);
    void setTotals(const money::Format& format, double cash, double bank, double credit, double grand);

Q_SIGNALS:
    void fromDateClicked();
    void toDateClicked();

private:
    ClickableCard* buildDateBox(const QString& name, const QString& caption, QLabel** date);
    QFrame* buildMetricBlock(const QString& name, const QString& label, const QColor& colour, QLabel** amount,
                             bool isGrand = false);

    QLabel* m_fromDate = nullptr;
    QLabel* m_toDate = nullptr;
    QLabel* m_cash = nullptr;
    QLabel* m_bank = nullptr;
    QLabel* m_credit = nullptr;
    QLabel* m_grand = nullptr;
};
