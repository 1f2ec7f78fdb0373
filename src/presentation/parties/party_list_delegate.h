// Paints one party of the register: the kind's tag, the name over its code and region, the balance
// over "Cur Bal", and the edit button at the right end; and tells a tap on the row from one on
// the button.
#pragma once

#include <QStyledItemDelegate>

class PartyListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static inline const QString kEditToolTip = QStringLiteral("Modify Profile Properties");

    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the edit button of a row drawn in `row` lies.
    static QRect editButtonRect(const QRect& row);
    // What the tooltip says at `pos` of a row drawn in `row`: the edit button's text over the
    // button, nothing elsewhere.
    static QString toolTipAt(const QRect& row, const QPoint& pos);
    // Where the name and, under it, its code and region are painted in a row, and in which fonts.
    static QRect textRect(const QStyleOptionViewItem& option, const QModelIndex& index);
    static QRect codeRect(const QStyleOptionViewItem& option, const QModelIndex& index);
    static QFont nameFont(const QFont& base);
    static QFont codeFont(const QFont& base);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

Q_SIGNALS:
    void pickRequested(const QModelIndex& index);
    void editRequested(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
