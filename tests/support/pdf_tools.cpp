// Runs poppler-utils on a temporary copy of the bytes.
#include "support/pdf_tools.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace testing_support {

namespace {

QByteArray runOn(const QByteArray& pdf, const QString& program, QStringList args) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.pdf"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        throw std::runtime_error("cannot write the PDF for " + program.toStdString());
    file.close();
    args.replace(args.indexOf(QStringLiteral("%pdf")), path);
    QProcess run;
    run.start(program, args);
    if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + run.readAllStandardError().toStdString());
    return run.readAllStandardOutput();
}

} // namespace

QList<PdfFont> pdfFonts(const QByteArray& pdf) {
    // Below a heading and its rule, one row a font: name, type (one or two words), encoding,
    // then "yes"/"no" for embedded, subset and unicode, and the object number.
    const QStringList rows =
        QString::fromUtf8(runOn(pdf, QStringLiteral("pdffonts"), {QStringLiteral("%pdf")}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .mid(2);
    QList<PdfFont> fonts;
    for (const QString& row : rows) {
        const QStringList cells = row.simplified().split(QLatin1Char(' '));
        if (cells.size() < 6)
            throw std::runtime_error("unexpected pdffonts row: " + row.toStdString());
        // Counted from the end, since the type may be one word or two.
        fonts << PdfFont{cells.first(), cells[cells.size() - 5] == QLatin1String("yes")};
    }
    return fonts;
}

QString pdfToText(const QByteArray& pdf) {
    return QString::fromUtf8(runOn(
        pdf, QStringLiteral("pdftotext"),
        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("%pdf"), QStringLiteral("-")}));
}

} // namespace testing_support
