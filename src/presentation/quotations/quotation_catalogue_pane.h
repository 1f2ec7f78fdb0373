// The quotation desk's catalogue pane: "Item Catalogue", the search box and the products it lets
// through (or "No items found on catalog."). Tapping a product asks for that product, and so does
// Enter on the row the keys stand on; Enter in the search takes a code scanned or typed whole,
// else the only product listed, else goes into the list.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/money.h"
#include "presentation/widgets/counter_keys.h"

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
    // The company's form, which the prices are shown in; set before the products.
    void setMoney(const money::Format& format) { m_money = format; }
    const sqlite::RowSet& allProducts() const { return m_allProducts; }
    const sqlite::RowSet& shownProducts() const { return m_shownProducts; }
    QLineEdit* searchField() const { return m_search; }
    QTableView* list() const { return m_list; }
    // The search emptied and focused for the next scan.
    void readyForNextScan();

Q_SIGNALS:
    void productPicked(const QVariantMap& product);
    // A code that names one product exactly was scanned or typed and settled by Enter.
    void productScanned(const QVariantMap& product);

private:
    QWidget* buildSearchBar();
    QWidget* buildShelf();
    void filterProducts();
    // The product the search names exactly, handed on as scanned; whether there was one.
    bool takeScanned();
    void showProducts();

    sqlite::RowSet m_allProducts;
    sqlite::RowSet m_shownProducts;
    counter_keys::ScanCodes m_codes;
    QLineEdit* m_search = nullptr;
    QTableView* m_list = nullptr;
    money::Format m_money;
    RowSetModel* m_model = nullptr;
    QLabel* m_empty = nullptr;
};
