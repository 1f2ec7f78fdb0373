// The product list as a table model: every product as loaded, newest first, of which it shows the
// rows the search leaves; the row of the product in the form is marked as the one being edited.
#pragma once

#include "domain/money.h"
#include "presentation/products/product_filter.h"

#include <QAbstractTableModel>

#include <optional>

class ProductListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ItemCodeColumn,
        DescriptionColumn,
        CostColumn,
        SellingColumn,
        TaxColumn,
        StockColumn,
        EditColumn,
        ColumnCount
    };
    enum Role { ProductIdRole = Qt::UserRole + 1, EditedRole };

    static inline const QString kEditTip = QStringLiteral("Edit parameters");

    using QAbstractTableModel::QAbstractTableModel;

    // Every product; the search in force applies to them at once.
    void setProducts(const QList<QVariantMap>& products);
    // Keeps the products whose name, item code or barcode contains `query` (trimmed, any case).
    void setQuery(const QString& query);
    void setEditedId(std::optional<qint64> id);
    // The company's form, which the prices are shown in.
    void setMoney(const money::Format& format);

    // The stored row shown at `row`.
    const QVariantMap& productAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    qint64 idAt(int row) const;

    ProductFilter m_filter;
    std::optional<qint64> m_editedId;
    money::Format m_money;
};
