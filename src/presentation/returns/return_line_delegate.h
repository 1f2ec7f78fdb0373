// Paints one returnable line in the lines table's four columns (particulars with the cap and tax
// rate, rate, the quantity between its minus and plus buttons, amount) and turns a click on a
// button into a step of its quantity.
#pragma once

#include <QStyledItemDelegate>

class ReturnLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The columns' relative widths.
    static constexpr int kColumnWeights[4] = {5, 2, 3, 2};
    static constexpr int kSidePadding = 10;

    explicit ReturnLineDelegate(const QColor& accent, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_accent(accent) {}

    // Column `column` of a row drawn in `row`.
    static QRect columnRect(const QRect& row, int column);
    static QRect minusRect(const QRect& row);
    static QRect plusRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

Q_SIGNALS:
    void stepRequested(int row, int delta);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QColor m_accent;
};
