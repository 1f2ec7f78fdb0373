// The GST desk's two pages: the GSTR-1 list of the month's outward documents with its print and
// export buttons, and the GSTR-3B blocks of output tax and input tax credit.
#pragma once

#include "domain/gst_return_texts.h"

#include <QVariantMap>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;
class ColumnFit;
class Gstr1TableModel;

class Gstr1Panel : public QWidget {
    Q_OBJECT
public:
    explicit Gstr1Panel(QWidget* parent = nullptr);
    // Without rows the page shows only its message.
    void showRows(const QList<gst::Gstr1Row>& rows, const company::Settings& company = {});
    Gstr1TableModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }

Q_SIGNALS:
    void printRequested();
    void exportRequested();

private:
    QStackedWidget* m_stack = nullptr;
    QWidget* m_empty = nullptr;
    QWidget* m_list = nullptr;
    QTableView* m_table = nullptr;
    Gstr1TableModel* m_model = nullptr;
    ColumnFit* m_fit = nullptr;
};

class Gstr3bPanel : public QWidget {
    Q_OBJECT
public:
    explicit Gstr3bPanel(QWidget* parent = nullptr);
    // The summary's sums at the company's mark and places; a missing one shows as 0. Under Indian
    // GST the three heads of each block, under another regime its one tax by the regime's name.
    void showSummary(const QVariantMap& summary, const company::Settings& company = {});

private:
    QWidget* sectionBlock(const QString& title, const QList<std::pair<QString, QString>>& rows, bool isItc);

    QList<QLabel*> m_amounts;                                // in the order of the keys below
    QList<QWidget*> m_rows;                                  // the amounts' rows, in the same order
    static const QList<std::pair<QString, QString>>& keys(); // (row of the summary, sum)
};
