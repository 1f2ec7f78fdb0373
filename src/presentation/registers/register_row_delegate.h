// One register row as a card line: a receipt in a light blue circle, the number in a bold fixed
// face with the payment mode as a grey badge, "Client Head: " and the party, "Timeline Date: " and
// the day, and at the right the whole amount and a forward arrow.
#pragma once

#include <QStyledItemDelegate>

class RegisterRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
