// Preformatted text: lines painted exactly as written, blanks kept and never wrapped, in one
// fixed-width face, so that text laid out in columns stays in its columns on the page.
#pragma once

#include "documents/pdf/element.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QStringList>

namespace pdf {

// The fixed-width face at one size, measured at 72 units per inch like every other face.
struct MonospaceFace {
    QFont font;
    QFontMetricsF metrics;
};

// DejaVu Sans Mono at `size` points.
std::shared_ptr<const MonospaceFace> monospaceFace(double size);

// The largest size up to `largest` at which every one of `lines` fits in `width` points.
double monospaceSizeToFit(const QStringList& lines, double width, double largest);

// One node per line, each one line tall, so that a page flow breaks between lines.
QList<Node> preformattedLines(const QStringList& lines, double size, const QColor& color = Qt::black);

} // namespace pdf
