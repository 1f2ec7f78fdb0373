// The product import file: one product a line, fields split at every comma, no quoting.
#include "domain/product_csv.h"

#include "base/errors.h"

#include <QSet>
#include <QStringDecoder>

#include <stdexcept>

namespace products {

namespace {

// White space as Unicode has it, and the byte-order mark with it.
bool isBlank(QChar c) {
    return c.isSpace() || c == QChar(0xFEFF);
}

QString trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString unquoted(const QString& text) {
    return QString(text).remove(QLatin1Char('"'));
}

// Lines end at LF, CR LF or a lone CR; a terminator at the very end makes no further line.
QStringList physicalLines(const QString& text) {
    QStringList lines;
    QString current;
    bool pending = false; // a line has begun (text or a terminator not yet counted)
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines << current;
            current.clear();
            pending = false;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending)
        lines << current;
    return lines;
}

QString decode(const QByteArray& bytes, const QString& fileName) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw std::runtime_error(
            QStringLiteral("The file %1 is not UTF-8 text and cannot be read.").arg(fileName).toStdString());
    return text;
}

double readPrice(const QStringList& fields, int index, const QString& itemCode) {
    if (fields.size() <= index)
        return 0.0;
    const RealReading reading = readReal(trimmed(fields.at(index)));
    if (reading.kind == RealReading::Invalid)
        throw Refusal(
            QStringLiteral("CSV FILE ERROR: Negative or invalid price on the line of item code (%1). "
                           "Please clean file and re-import.")
                .arg(itemCode));
    return reading.kind == RealReading::Number ? reading.value : 0.0;
}

bool isHeader(const QString& line) {
    const QString lower = line.toLower();
    return lower.contains(QLatin1String("name")) || lower.contains(QLatin1String("sku")) ||
           lower.contains(QLatin1String("price"));
}

} // namespace

CsvImport readProductCsv(const QByteArray& bytes, const QString& fileName, double defaultTax,
                         const BookClash& clashInBooks) {
    const QStringList lines = physicalLines(decode(bytes, fileName));
    if (lines.isEmpty())
        throw Refusal(QStringLiteral("Selected CSV inventory sheet contains zero rows."));

    CsvImport result;
    QSet<QString> codesSeen;
    QSet<QString> barcodesSeen;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = trimmed(lines.at(n));
        if (line.isEmpty() || (n == 0 && isHeader(line)))
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 3) {
            ++result.skipped;
            continue;
        }
        ProductEntry row;
        row.name = unquoted(trimmed(fields.at(0))).toUpper();
        row.itemCode = unquoted(trimmed(fields.at(1)));
        const QString barcode = trimmed(fields.at(2));
        row.barcode = barcode.isEmpty() ? row.itemCode : unquoted(barcode);
        if (row.name.isEmpty() || row.itemCode.isEmpty()) {
            ++result.skipped;
            continue;
        }
        if (fields.size() > 3) {
            const QString alternate = unquoted(trimmed(fields.at(3)));
            if (!alternate.isEmpty())
                row.alternateCode = alternate;
        }
        row.sellingPrice = readPrice(fields, 4, row.itemCode);
        row.costRate = readPrice(fields, 5, row.itemCode);
        row.stock = fields.size() > 6 ? readWhole(trimmed(fields.at(6))).value_or(0) : 0;
        row.taxPercent = defaultTax;

        if (codesSeen.contains(row.itemCode) || barcodesSeen.contains(row.barcode))
            throw Refusal(
                QStringLiteral("CSV FILE ERROR: Duplicate SKU or Barcode entry encountered within the file "
                               "(%1 / %2). Please clean file and re-import.")
                    .arg(row.itemCode, row.barcode));
        if (const std::optional<QString> owner = clashInBooks(row.itemCode, row.barcode))
            throw Refusal(
                QStringLiteral("DATABASE CONFLICT: SKU or Barcode inside spreadsheet (%1 / %2) already "
                               "exists under product \"%3\". Process Interrupted.")
                    .arg(row.itemCode, row.barcode, *owner));
        codesSeen.insert(row.itemCode);
        barcodesSeen.insert(row.barcode);
        result.valuation += double(row.stock) * row.costRate;
        result.units += row.stock;
        result.rows << row;
    }
    if (result.rows.isEmpty())
        throw Refusal(QStringLiteral("No valid inventory items could be extracted from the selected file."));
    return result;
}

} // namespace products
