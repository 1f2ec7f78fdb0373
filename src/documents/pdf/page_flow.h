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

#include <functional>

class QIODevice;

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

// Told after each page is written how many are written so far; it may throw to stop the writing,
// and then nothing is yielded.
using PageWritten = std::function<void(int pages)>;

// Lays the flow out and writes each page into `out` (open for writing) as soon as it is full, so
// that no more than one page is held at a time: a long document written to a file takes the
// memory of one page, and its time grows with its length.
void renderPdfTo(QIODevice& out, const QList<Node>& flow, const PageSetup& setup, PageMode mode,
                 const QString& title = {}, const PageWritten& written = {});
// The same into memory, for a document short enough to be held whole.
QByteArray renderPdf(const QList<Node>& flow, const PageSetup& setup, PageMode mode,
                     const QString& title = {}, const PageWritten& written = {});

} // namespace pdf
