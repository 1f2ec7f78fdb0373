// The catalogue pane of the purchase entry: the heading with the count of listed products, the
// search box, the column heads and the product rows (or "No products found."). Tapping a row asks
// for that product.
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

Q_SIGNALS:
    void productTapped(const QVariantMap& product);

private:
    void showListOrEmpty();

    PurchaseCatalogModel* m_model;
    QLabel* m_count;
    QLineEdit* m_search;
    QStackedWidget* m_body;
    QListView* m_list;
    QLabel* m_empty;
};
