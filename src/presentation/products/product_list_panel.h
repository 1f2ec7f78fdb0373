// The product master's list pane: the live search, the second import button, and the product
// table (or "No inventory items found." when the search leaves nothing).
#pragma once

#include <QFrame>

class ProductListModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

class ProductListPanel : public QFrame {
    Q_OBJECT
public:
    explicit ProductListPanel(QWidget* parent = nullptr);

    ProductListModel* model() const { return m_model; }
    QLineEdit* searchBox() const { return m_search; }
    QPushButton* importButton() const { return m_import; }

Q_SIGNALS:
    // A row's edit control was clicked.
    void editRequested(const QVariantMap& product);

private:
    QWidget* buildSearchRow();
    void buildTable();
    void showTableOrEmpty();

    ProductListModel* m_model;
    QLineEdit* m_search;
    QPushButton* m_import;
    QStackedWidget* m_body;
    QTableView* m_table;
    QLabel* m_empty;
};
