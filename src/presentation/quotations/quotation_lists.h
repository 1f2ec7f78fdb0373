// The desk's three lists as table models: the catalogue and the saved quotations over row sets,
// and the cart over its lines; the row sets filtered, and stored items read as cart lines.
#pragma once

#include "domain/quotation_rules.h"
#include "presentation/widgets/row_set_model.h"

#include <functional>
#include <optional>

// The rows of `rows` that pass `keep`, in their order, with the same columns.
sqlite::RowSet rowsWhere(const sqlite::RowSet& rows, const std::function<bool(const sqlite::RowView&)>& keep);

// A saved quotation's items as cart lines, in their order: a missing quantity one, a missing rate
// or tax nothing, a missing unit the default one.
QList<QuotationCartLine> cartLinesOf(const sqlite::RowSet& items);

// The catalogue: each product's name over its "SKU ... Unit ... Tax" line, and its price.
RowSetModel* makeCatalogueModel(QObject* parent, const money::Format* format);

// The saved quotations; the one being edited is tinted and labelled "ACTIVE EDIT".
class SavedQuotationsModel : public RowSetModel {
    Q_OBJECT
public:
    explicit SavedQuotationsModel(QObject* parent = nullptr);
    void setEditingId(std::optional<qint64> id);
    // The company's form, which the totals are shown in.
    void setMoney(const money::Format& format) { m_money = format; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool isEdited(int row) const;
    std::optional<qint64> m_editingId;
    money::Format m_money;
};

// The cart: "ITEM DESCRIPTION" (with its tax), "QTY", "PRICE", "TOTAL" and the remove column.
class QuotationCartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kRemoveColumn = 4;
    using QAbstractTableModel::QAbstractTableModel;
    void setLines(const QList<QuotationCartLine>& lines);
    // The company's form, which the prices and totals are shown in.
    void setMoney(const money::Format& format) { m_money = format; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<QuotationCartLine> m_lines;
    money::Format m_money;
};
