// A PDF's text as a reader sees it across a page: the words that stand at one height, left to
// right, as one line. Poppler's own reading order splits wide tables into columns; this does not.
#pragma once

#include "support/pdf_reading.h"

#include <QStringList>

namespace testing_support {

// The lines of one page, top to bottom, each its words joined by one blank.
QStringList pdfLines(const PdfReading& pdf, int page);
// The lines of every page, page after page.
QStringList pdfLines(const PdfReading& pdf);

} // namespace testing_support
