// The supplier picker: a search over the supplier accounts; tapping one links it (a purchase on
// credit), "RESET TO IMMEDIATE SPOT CASH BUY" goes back to a walk-in cash purchase, and closing
// the picker changes nothing.
#pragma once

#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <QStyledItemDelegate>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class SupplierPickerModel;

struct SupplierPick {
    enum class Kind { Dismissed, Picked, Reset };
    Kind kind = Kind::Dismissed;
    QVariantMap supplier; // the account picked
};

// What the picker offered: the codes of its suppliers, in order.
struct SupplierPickRequest {
    QList<qint64> offered;
};
// A test's answer: pick the supplier of `code`, or reset, or (the default) dismiss.
struct SupplierPickAnswer {
    SupplierPick::Kind kind = SupplierPick::Kind::Dismissed;
    qint64 code = 0;
};

// A picker entry: the delivery truck, the name in bold and under it its state and type.
class SupplierPickerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class SupplierPickerDialog : public DialogFrame {
    Q_OBJECT
public:
    static SupplierPick choose(QWidget* parent, const QList<QVariantMap>& suppliers,
                               const QString& companyState);
    static DialogHook<SupplierPickRequest, SupplierPickAnswer>& testHook();

    SupplierPickerDialog(QWidget* parent, const QList<QVariantMap>& suppliers, const QString& companyState);
    const SupplierPick& outcome() const { return m_outcome; }

private:
    void filterList();
    void pick(const QModelIndex& index);

    SupplierPickerModel* m_model;
    QLineEdit* m_search;
    QStackedWidget* m_body;
    QListView* m_list;
    QLabel* m_empty;
    SupplierPick m_outcome;
};
