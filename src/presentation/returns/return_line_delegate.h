// Paints one returnable line in the lines table's four columns (particulars with the cap and tax
// rate, rate, the quantity between its minus and plus buttons, amount), turns a click on a button
// into a step of its quantity, and edits the quantity in a box of whole numbers from 0 to its cap
// (opened from the keyboard).
#pragma once

#include <QStyledItemDelegate>

class QKeyEvent;

// +1 for the plus key (either one, or = beside it), -1 for minus, 0 for any other key.
int returnStepOf(const QKeyEvent* key);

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

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

Q_SIGNALS:
    void stepRequested(int row, int delta);
    void quantityTyped(int row, int qty);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QColor m_accent;
};
