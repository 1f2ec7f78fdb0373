// Draws a row's edit control in the list's last column (a pencil; orange on the row being edited)
// and turns a click on it into a request to edit that row. Being drawn, not a widget, it never
// takes the keyboard focus: the keys edit a row from the list itself.
#pragma once

#include <QStyledItemDelegate>

class ProductEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the control sits within a cell.
    static QRect controlRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

Q_SIGNALS:
    void editRequested(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
