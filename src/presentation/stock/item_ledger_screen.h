// ItemLedgerScreen: a product shelf to pick from (searched in memory at each keystroke) and the
// picked product's stock movements, newest first, with the stock after each.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/company_settings.h"

#include <QWidget>

#include <optional>

class ItemMovementModel;
class QFrame;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;
class RowRuleProxy;
class RowSetModel;

class ItemLedgerScreen : public QWidget {
    Q_OBJECT
public:
    explicit ItemLedgerScreen(QWidget* parent = nullptr);

    bool isShelfLoading() const { return m_isShelfLoading; }
    bool isLedgerLoading() const { return m_isLedgerLoading; }
    std::optional<qint64> selectedProductId() const;
    const ItemMovementModel* movements() const { return m_movements; }
    // The rows the shelf shows, in order.
    int visibleShelfCount() const;

private:
    // The constructor's steps: the two models, the top bar, the shelf's pane, the product's.
    void buildModels();
    QFrame* buildTopBar();
    QWidget* buildShelfPane();
    QWidget* buildDetailPane();

    void loadMasterProductShelf();
    void loadHistoricalMovementLedgerForProduct(const QVariantMap& product);
    void performSearchFiltering();
    void showSelected();
    QWidget* buildWorkspaceMetricHeaderCard(const QString& caption, QLabel* value, const QColor& colour);

    RowSetModel* m_shelf = nullptr;
    RowRuleProxy* m_visibleShelf = nullptr;
    ItemMovementModel* m_movements = nullptr;
    company::Settings m_company;
    std::optional<QVariantMap> m_selectedProduct;
    bool m_isShelfLoading = true;
    bool m_isLedgerLoading = false;

    QStackedWidget* m_body = nullptr;
    QStackedWidget* m_detail = nullptr;
    QStackedWidget* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_shelfView = nullptr;
    QTableView* m_movementView = nullptr;
    QLabel* m_productName = nullptr;
    QLabel* m_cost = nullptr;
    QLabel* m_stock = nullptr;
};
