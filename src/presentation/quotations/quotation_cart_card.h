// The quotation desk's cart card: the lines with a remove button each (or what an empty cart
// says), as high as its lines. It shows the lines it is handed and reports a remove, or a line
// opened with Enter or F2 (Delete removes the line the keys stand on).
#pragma once

#include "domain/quotation_rules.h"

#include <QFrame>

class QLabel;
class QTableView;
class QuotationCartModel;

class QuotationCartCard : public QFrame {
    Q_OBJECT
public:
    explicit QuotationCartCard(QWidget* parent = nullptr);

    void showLines(const QList<QuotationCartLine>& lines);
    // The company's form, which the lines' amounts are shown in.
    void setMoney(const money::Format& format);
    QTableView* list() const { return m_view; }

Q_SIGNALS:
    void removeRequested(int row);
    void lineOpened(int row);

private:
    void fitHeightToLines();

    QTableView* m_view = nullptr;
    QuotationCartModel* m_model = nullptr;
    QLabel* m_empty = nullptr;
};
