// The counter's catalogue pane (two fifths of its width): the heading with the count of products
// listed, the search field, the column captions and the product rows, or a line when nothing
// matches. The search filters the catalogue it shows; tapping a row asks for that product, and so
// does Enter on the row the keys stand on. Enter in the search settles it: a code scanned or typed
// whole, else the only product listed, else the list to pick from.
#pragma once

#include <QFrame>
#include <QVariantMap>

class CatalogueModel;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

class BillingCataloguePane : public QFrame {
    Q_OBJECT
public:
    explicit BillingCataloguePane(CatalogueModel* catalogue, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_catalogueView; }
    // The search emptied and focused for the next scan.
    void readyForNextScan();

Q_SIGNALS:
    void productTapped(const QVariantMap& product);
    // A code that names one product exactly was scanned or typed and settled by Enter.
    void productScanned(const QVariantMap& product);

private:
    QLayout* buildHeading();
    QLayout* buildColumnHeads();
    QWidget* buildList();
    void filterProductCatalogStream();
    // The product the search names exactly, handed on as scanned; whether there was one.
    bool takeScanned();
    // The count, and the rows or the empty line, as the catalogue lists now.
    void showListed();
    // The list keeps the width its rows need to show their prices and stock whole: those of a
    // screenful from the row in sight, measured again when the rows listed change.
    void keepRowsWhole();
    // The rows now in sight may widen the list, never narrow it.
    void keepShownRowsWhole();

    CatalogueModel* m_catalogue;
    QLabel* m_countBadge = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_catalogueView = nullptr;
    QStackedWidget* m_catalogueStack = nullptr;
    int m_rowsWidth = 0; // the widest row measured since the rows listed changed
};
