// Paints the chart's rows as group cards: a header row is the card's dark strip with the group's
// badge and its "N Heads" pill; an account row is a line of the card with the type's icon on a
// tinted disc, the name over its code, and the balance at the right.
#pragma once

#include "domain/account_rules.h"

#include <QStyledItemDelegate>

class AccountGroupsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The colour a group's icons are drawn in (any group not of the chart: the liabilities').
    static QColor getIconColor(const QString& group);
    // The colour of a group's badge.
    static QColor badgeColour(const QString& group);
    // The badge: the group's name in white bold spaced capitals on its colour, rounded.
    static QPixmap getGroupHeaderBadge(const QString& group, const QFont& font);
    // The pictogram of an account's type.
    static QPixmap iconPixmap(accounts::AccountIcon icon, const QColor& colour, int size);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintHeader(QPainter* painter, const QRect& card, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;
    void paintAccount(QPainter* painter, const QRect& card, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;
};
