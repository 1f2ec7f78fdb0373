// The quotation desk's catalogue pane: "Item Catalogue", the search box and the products it lets
// through (or "No items found on catalog."). Tapping a product asks for that product.
#pragma once

#include "data/sqlite/row_set.h"

#include <QFrame>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class QTableView;
class RowSetModel;

class QuotationCataloguePane : public QFrame {
    Q_OBJECT
public:
    explicit QuotationCataloguePane(QWidget* parent = nullptr);

    // Every product shows until the search text next changes, whatever the box holds.
    void setProducts(const sqlite::RowSet& products);
    const sqlite::RowSet& allProducts() const { return m_allProducts; }
    const sqlite::RowSet& shownProducts() const { return m_shownProducts; }

Q_SIGNALS:
    void productPicked(const QVariantMap& product);

private:
    QWidget* buildSearchBar();
    QWidget* buildShelf();
    void filterProducts();
    void showProducts();

    sqlite::RowSet m_allProducts;
    sqlite::RowSet m_shownProducts;
    QLineEdit* m_search = nullptr;
    QTableView* m_list = nullptr;
    RowSetModel* m_model = nullptr;
    QLabel* m_empty = nullptr;
};
