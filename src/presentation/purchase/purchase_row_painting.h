// What the purchase entry's list rows paint alike: a bold name over a small grey line, each cut
// with an ellipsis, and the divider under the row.
#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QStyleOptionViewItem;

// The name in bold at the top of `area`, `detail` in small grey type under it.
void paintNameOverDetail(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                         const QString& name, const QString& detail);
void paintRowDivider(QPainter* painter, const QStyleOptionViewItem& option);
