// What poppler-utils say of PDF bytes: the fonts pdffonts lists and the text pdftotext extracts.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace testing_support {

struct PdfFont {
    QString name;
    bool embedded = false;
};

// One entry per font pdffonts lists; throws std::runtime_error when it cannot run.
QList<PdfFont> pdfFonts(const QByteArray& pdf);
// The text pdftotext gives back, UTF-8; throws std::runtime_error when it cannot run.
QString pdfToText(const QByteArray& pdf);

} // namespace testing_support
