// The GSTR-1 table: one row per outward document of the month, as the query gave them, and a last
// row of totals. Amounts carry the company's mark and places; under a regime other than Indian GST
// the CGST column holds the regime's one tax and the SGST and IGST columns stay empty.
#pragma once

#include "domain/gst_return_texts.h"

#include <QAbstractTableModel>
#include <QFont>

class Gstr1TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        InvoiceNo,
        PartyName,
        GstinStatus,
        Pos,
        Taxable,
        Cgst,
        Sgst,
        Igst,
        GrossTotal,
        ColumnCount
    };
    // The columns' shares of the table's width.
    static const QList<double>& columnShares();

    explicit Gstr1TableModel(QObject* parent = nullptr);

    void setRows(const QList<gst::Gstr1Row>& rows, const company::Settings& company = {});
    // The columns a company under another regime than Indian GST has no use for.
    bool isUnusedColumn(int column) const;
    // The rows of the documents; the totals row comes after them.
    int documentRows() const { return int(m_rows.size()); }
    bool isTotalsRow(int row) const { return row == documentRows(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString documentText(const gst::Gstr1Row& row, int column) const;
    QString totalsText(int column) const;
    QVariant colour(int row, int column) const;
    bool isMono(int column) const;

    QString amountText(double amount) const;

    QList<gst::Gstr1Row> m_rows;
    company::Settings m_company;
    gst::Gstr1Totals m_totals;
    QFont m_mono;
};
