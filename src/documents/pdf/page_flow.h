// Page flows: a list of pieces laid top to bottom on A4 pages within margins, and written as PDF.
// A multi-page flow moves a piece that does not fit to the next page and splits tables between
// their rows; a single-page flow refuses what does not fit on its one page. Nothing is clipped.
#pragma once

#include "documents/pdf/element.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace pdf {

// A4 portrait, in points.
inline const QSizeF kA4Portrait(595.28, 841.89);

struct PageSetup {
    QSizeF size = kA4Portrait;
    QMarginsF margins;
    // Laid at the top of every page, above the flow (none: the flow starts at the top margin).
    Node runningHead;
    double contentWidth() const { return size.width() - margins.left() - margins.right(); }
    double contentTop() const { return margins.top(); }
    double contentBottom() const { return size.height() - margins.bottom(); }
};

enum class PageMode { multiPage, singlePage };

// One piece where it landed: its top-left corner and the width it was laid out in.
struct Placement {
    Node node;
    QPointF at;
    double width = 0.0;
};
using Page = QList<Placement>;

// Where every piece lands. Throws LayoutError for a piece (or a table row with the head) taller
// than a page, and in a single-page flow for anything that would need a second page.
QList<Page> paginate(const QList<Node>& flow, const PageSetup& setup, PageMode mode);

// The pages as PDF, written with QPdfWriter into memory; `title` goes into the document's info.
QByteArray writePdf(const QList<Page>& pages, const PageSetup& setup, const QString& title);

inline QByteArray renderPdf(const QList<Node>& flow, const PageSetup& setup, PageMode mode,
                            const QString& title = {}) {
    return writePdf(paginate(flow, setup, mode), setup, title);
}

} // namespace pdf
