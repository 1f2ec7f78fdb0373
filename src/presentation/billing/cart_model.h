// The cart as the invoice pane shows it: one row per line (name with its reference beneath, price,
// quantity with the unit, line total, a remove mark), and the painter of the name and the mark.
#pragma once

#include "domain/billing_cart.h"
#include "domain/company_settings.h"
#include "domain/money.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

class CartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, PriceColumn, QtyColumn, TotalColumn, RemoveColumn, ColumnCount };
    static constexpr int ReferenceRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setCart(const QList<BillingCartLine>& cart);
    void setMoneyFormat(const money::Format& format);
    QString money(double amount) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<BillingCartLine> m_cart;
    money::Format m_money{company::defaultMark()};
};

// Paints the name with its reference in grey beneath, and the red remove mark.
class CartDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The name as painted, in bold with its inset, so that the column fit measures what is shown.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
