// The GST desk's look: its stylesheet (the page kit's header and back button included) and the
// printer pictogram of its preview.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

QString gstStyleSheet();
QPixmap printGlyph(const QColor& color, int size);
