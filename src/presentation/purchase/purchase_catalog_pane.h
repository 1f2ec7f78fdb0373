// The catalogue pane of the purchase entry: the heading with the count of listed products, the
// search box, the column heads and the product rows (or "No products found."). Tapping a row asks
// for that product, and so does Enter on the row the keys stand on; Enter in the search takes a
// code scanned or typed whole, else the only product listed, else goes into the list.
#pragma once

#include <QFrame>
#include <QVariantMap>

class PurchaseCatalogModel;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

class PurchaseCatalogPane : public QFrame {
    Q_OBJECT
public:
    explicit PurchaseCatalogPane(QWidget* parent = nullptr);

    PurchaseCatalogModel* model() const { return m_model; }
    QLineEdit* searchBox() const { return m_search; }
    QListView* list() const { return m_list; }
    // The search emptied and focused for the next scan.
    void readyForNextScan();

Q_SIGNALS:
    void productTapped(const QVariantMap& product);
    // A code that names one product exactly was scanned or typed and settled by Enter.
    void productScanned(const QVariantMap& product);

private:
    void showListOrEmpty();
    // The product the search names exactly, handed on as scanned; whether there was one.
    bool takeScanned();

    PurchaseCatalogModel* m_model;
    QLabel* m_count;
    QLineEdit* m_search;
    QStackedWidget* m_body;
    QListView* m_list;
    QLabel* m_empty;
};
