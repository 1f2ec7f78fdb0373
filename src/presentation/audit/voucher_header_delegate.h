// A header card of the audit's list: the voucher number in bold fixed-width type, the type in a
// small badge and the date at the right; the selected card has an orange border and arrow.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>

class VoucherHeaderDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit VoucherHeaderDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QFont m_number;
    QFont m_badge;
    QFont m_date;
};
