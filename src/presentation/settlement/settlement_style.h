// The look of the receipt and payment screens and their dialogs: the page kit's chrome and the
// settlement's own controls, in theme.h's colours.
#pragma once

#include <QString>

class QPainter;
class QStyleOptionViewItem;

QString settlementStyleSheet();

// The ground of a list or grid row: the hover tint and the divider under it.
void paintRowGround(QPainter* painter, const QStyleOptionViewItem& option);
