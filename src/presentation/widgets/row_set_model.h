// A table model over a RowSet, the model under every long list of the screens: each column is a
// heading and a key, with the cell's text, alignment and colour worked out from the cell and its row.
#pragma once

#include "data/sqlite/row_set.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>

struct RowSetColumn {
    using TextFn = std::function<QString(const QVariant& cell, const sqlite::RowView& row)>;
    using ColourFn = std::function<QColor(const QVariant& cell, const sqlite::RowView& row)>;

    RowSetColumn(QString heading, QString key, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
        : heading(std::move(heading)), key(std::move(key)), alignment(alignment) {}
    RowSetColumn& withText(TextFn fn) {
        text = std::move(fn);
        return *this;
    }
    RowSetColumn& withColour(ColourFn fn) {
        colour = std::move(fn);
        return *this;
    }

    QString heading;
    QString key; // a column of the row set; a key the set lacks shows an empty cell
    Qt::Alignment alignment;
    // The text shown; without one, the cell's own text (nothing for NULL).
    TextFn text;
    // The text colour (from theme.h); without one, or when it yields an invalid colour, the view's own.
    ColourFn colour;
};

class RowSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The raw cell under the column's key, with its storage class: what sorting compares and what a
    // screen reads back from a picked row.
    static constexpr int CellRole = Qt::UserRole + 1;

    explicit RowSetModel(QList<RowSetColumn> columns, QObject* parent = nullptr);

    // Shows `rows` in place of what was shown (a model reset).
    void setRows(sqlite::RowSet rows);
    const sqlite::RowSet& rows() const { return m_rows; }
    sqlite::RowView rowAt(int row) const { return m_rows.at(row); }
    const QList<RowSetColumn>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<RowSetColumn> m_columns;
    QList<qsizetype> m_cellColumn; // each column's place in the row set, -1 when it has no such key
    sqlite::RowSet m_rows;
};
