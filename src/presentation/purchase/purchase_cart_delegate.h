// Paints a cart line (the name on up to two lines over its tax rate, the quantity between a red
// minus and a green plus, the rate and the line total) and turns a click on minus or plus into a
// step of that line. Being drawn, the steppers never take the keyboard focus.
#pragma once

#include <QStyledItemDelegate>

class PurchaseCartDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The widths of the quantity, rate and total columns, which the panel's column heads follow.
    static constexpr int kQtyWidth = 112;
    static constexpr int kRateWidth = 96;
    static constexpr int kTotalWidth = 108;

    // Where the minus and plus sit within a line's rectangle.
    static QRect minusRect(const QRect& line);
    static QRect plusRect(const QRect& line);

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

Q_SIGNALS:
    // +1 for plus, -1 for minus.
    void stepRequested(int row, int step);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
