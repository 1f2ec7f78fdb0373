// Paints a catalogue row: the stock dot, the name over the barcode, the cost, and the stock badge
// in the status colour on a light tint of it.
#pragma once

#include "domain/purchase_entry_rules.h"

#include <QStyledItemDelegate>

// Red when out of stock, orange when low, green otherwise.
QColor stockStatusColour(purchase::StockStatus status);

class PurchaseCatalogDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The widths of the cost and stock columns, which the pane's column heads follow.
    static constexpr int kCostWidth = 96;
    static constexpr int kStockWidth = 104;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
