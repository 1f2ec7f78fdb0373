// The dashboard's low-stock panel: a navy header with the count badge, and the list of products
// at or below the warning level (a list view over a model), or a calm line when there are none.
#pragma once

#include "data/sqlite/database.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QStyledItemDelegate>

class QLabel;
class QListView;
class QStackedWidget;

namespace dashboard {

// What the panel shows for one product, made from its `products` row.
struct LowStockLine {
    QString name;     // upper case
    QString codeText; // "Code: " and the item code, or "-"
    QString badgeText;
    bool outOfStock = false;
};

LowStockLine lowStockLine(const QVariantMap& product);

class LowStockModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { CodeTextRole = Qt::UserRole + 1, BadgeTextRole, OutOfStockRole };

    using QAbstractListModel::QAbstractListModel;
    void setProducts(const sqlite::RowSet& products);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<LowStockLine> m_lines;
};

// Paints a row: the name over its code at the left, the stock badge at the right, a divider under.
class LowStockDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class LowStockPanel : public QFrame {
    Q_OBJECT
public:
    explicit LowStockPanel(QWidget* parent = nullptr);
    void setProducts(const sqlite::RowSet& products);

private:
    LowStockModel* m_model;
    QLabel* m_badge;
    QStackedWidget* m_body;
    QListView* m_list;
    QLabel* m_healthy;
};

} // namespace dashboard
