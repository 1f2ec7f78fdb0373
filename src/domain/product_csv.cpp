// The product import file: one product a line, fields split at every comma, no quoting.
#include "domain/product_csv.h"

#include "base/errors.h"
#include "domain/minor_units.h"
#include "domain/number_readers.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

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

// Lines end at LF, CR LF or a lone CR; a terminator at the very end makes no further line. Each
// line is handed on as it is found, with the offset after it, so that no copy of the whole sheet's
// lines is ever held. The terminators are ASCII and never part of a longer UTF-8 sequence, so the
// bytes are split as they stand.
template <class Visit> void forEachLine(QByteArrayView text, Visit&& visit) {
    qsizetype begin = 0;
    qsizetype index = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\n' && c != '\r')
            continue;
        const qsizetype end = i;
        if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
            ++i;
        visit(index++, text.sliced(begin, end - begin), i + 1);
        begin = i + 1;
    }
    if (begin < text.size())
        visit(index, text.sliced(begin), text.size());
}

// The sheet's bytes after a byte-order mark, once they are known to be UTF-8 throughout; a file
// that is not fails before any line is read, as a whole. The check decodes a piece at a time and
// keeps none of it: a sheet of 50 MB would be 100 MB again as one string.
QByteArrayView utf8Text(const QByteArray& bytes, const QString& fileName) {
    constexpr qsizetype kPiece = 1 << 16;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Each piece ends before an ASCII byte, which no sequence of several bytes holds, so that no
    // character is cut in two.
    for (qsizetype at = 0; at < bytes.size() && !decoder.hasError();) {
        qsizetype end = std::min(at + kPiece, bytes.size());
        while (end < bytes.size() && quint8(bytes.at(end)) >= 0x80)
            ++end;
        // The decoding is done as the result becomes a string.
        const QString piece = decoder.decode(QByteArrayView(bytes).sliced(at, end - at));
        at = end;
    }
    if (decoder.hasError())
        throw std::runtime_error(
            QStringLiteral("The file %1 is not UTF-8 text and cannot be read.").arg(fileName).toStdString());
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return text;
}

// The item codes and barcodes met so far, each kept once as UTF-8 in one buffer and found by an
// open-addressed table of where it starts: a sheet's worth of codes costs a few bytes each beyond
// their own, not a string and a hash node apiece.
class SeenCodes {
public:
    // False when `text` was met before (as the same kind); otherwise it is met now.
    bool meet(char kind, const QString& text) {
        QByteArray key = text.toUtf8();
        key.prepend(kind);
        if (2 * (m_count + 1) > qsizetype(m_slots.size()))
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = qHash(QByteArrayView(key)) & mask;; slot = (slot + 1) & mask) {
            if (m_slots[slot] == 0) {
                m_slots[slot] = store(key);
                ++m_count;
                return true;
            }
            if (keyAt(m_slots[slot]) == QByteArrayView(key))
                return false;
        }
    }
    bool contains(char kind, const QString& text) const {
        if (m_slots.empty())
            return false;
        QByteArray key = text.toUtf8();
        key.prepend(kind);
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = qHash(QByteArrayView(key)) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask)
            if (keyAt(m_slots[slot]) == QByteArrayView(key))
                return true;
        return false;
    }

private:
    // A slot holds where its key's length starts, plus one; 0 is an empty slot. The length is one
    // byte for a key shorter than 255 bytes, else 255 and four bytes more.
    quint32 store(const QByteArray& key) {
        const qsizetype start = m_keys.size();
        if (start + key.size() + 8 >= qsizetype(std::numeric_limits<quint32>::max()))
            throw std::length_error("the sheet's codes do not fit the reader's table");
        if (key.size() < kLongKey) {
            m_keys.append(char(key.size()));
        } else {
            const auto length = quint32(key.size());
            m_keys.append(char(kLongKey));
            m_keys.append(reinterpret_cast<const char*>(&length), sizeof length);
        }
        m_keys.append(key);
        return quint32(start + 1);
    }
    QByteArrayView keyAt(quint32 slot) const {
        const qsizetype start = qsizetype(slot) - 1;
        quint32 length = quint8(m_keys.at(start));
        if (length < kLongKey)
            return QByteArrayView(m_keys).sliced(start + 1, length);
        std::memcpy(&length, m_keys.constData() + start + 1, sizeof length);
        return QByteArrayView(m_keys).sliced(start + 1 + qsizetype(sizeof length), length);
    }
    void grow() {
        std::vector<quint32> old(std::max<size_t>(64, 2 * m_slots.size()), 0);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const quint32 start : old) {
            if (start == 0)
                continue;
            size_t slot = qHash(keyAt(start)) & mask;
            while (m_slots[slot] != 0)
                slot = (slot + 1) & mask;
            m_slots[slot] = start;
        }
    }

    static constexpr quint32 kLongKey = 255;
    QByteArray m_keys;
    std::vector<quint32> m_slots;
    qsizetype m_count = 0;
};

constexpr char kItemCodeKey = 'c';
constexpr char kBarcodeKey = 'b';

// The numbers of one line, with what stops the line from being posted.
struct LineNumbers {
    double sellingPrice = 0.0;
    double costRate = 0.0;
    qint64 stock = 0;
    QStringList problems;

    void note(const QString& problem) {
        if (!problems.contains(problem))
            problems << problem;
    }
};

// Name, item code, barcode, alternate code, selling price, cost rate, stock.
constexpr qsizetype kSheetColumns = 7;
const QString kMoreFieldsText = QStringLiteral("has more fields than the columns; a comma inside a number?");

QString field(const QStringList& fields, int index) {
    return fields.size() > index ? trimmed(fields.at(index)) : QString();
}

double readPrice(const QString& text, const QString& label, int places, const QString& itemCode,
                 LineNumbers& line) {
    const numread::Reading<double> reading = numread::readDecimal(text);
    if (reading.refusal == numread::Refusal::TooLarge) {
        line.note(numread::kTooLargeText);
        return 0.0;
    }
    // A blank cell is 0; a typo ("12,5") would post the product at 0 without a word.
    if (!reading) {
        if (!text.isEmpty())
            line.note(unreadableText(label, false));
        return 0.0;
    }
    if (*reading.value < 0)
        throw Refusal(
            QStringLiteral("CSV FILE ERROR: Negative or invalid price on the line of item code (%1). "
                           "Please clean file and re-import.")
                .arg(itemCode));
    if (!money::fitsPlaces(text, places))
        line.note(money::tooManyPlacesText(places));
    return *reading.value;
}

LineNumbers readNumbers(const QStringList& fields, int places, const QString& itemCode, double taxPercent) {
    LineNumbers line;
    if (taxPercent > kHighestTaxPercent)
        line.note(kTaxAboveHundredText);
    line.sellingPrice = readPrice(field(fields, 4), QStringLiteral("Selling Price"), places, itemCode, line);
    line.costRate = readPrice(field(fields, 5), QStringLiteral("Cost Rate"), places, itemCode, line);
    const QString stockText = field(fields, 6);
    const numread::Reading<qint64> stock = numread::readWholeNumber(stockText);
    if (stock.refusal == numread::Refusal::TooLarge)
        line.note(numread::kTooLargeText);
    else if (!stock && !stockText.isEmpty())
        line.note(unreadableText(QStringLiteral("Stock"), true));
    line.stock = stock.value.value_or(0);
    if (line.stock < 0)
        line.note(kNegativeStockText);
    if (!(std::fabs(line.costRate * double(line.stock)) < numread::kLargestMagnitude))
        line.note(numread::kTooLargeText);
    return line;
}

QString lineProblem(qsizetype index, const QStringList& problems) {
    return QStringLiteral("Line %1: %2").arg(QString::number(index + 1), problems.join(QLatin1Char(' ')));
}

// The texts of a line the books would not keep: a name or code beyond its length, or a control
// character in any cell. The cells themselves are never quoted back: one may run to megabytes.
QStringList textProblems(const QStringList& fields, const ProductEntry& row) {
    QStringList problems;
    const std::pair<TextField, QString> texts[] = {
        {TextField::Name, row.name},
        {TextField::ItemCode, row.itemCode},
        // An empty barcode cell takes the item code, which is checked already.
        {TextField::Barcode, row.barcode == row.itemCode ? QString() : row.barcode},
        {TextField::AlternateCode, row.alternateCode.value_or(QString())}};
    for (const auto& [field, text] : texts)
        if (QString why = textRefusal(field, text); !why.isEmpty())
            problems << why;
    for (qsizetype i = 4; i < fields.size(); ++i) {
        if (holdsControlCharacter(fields.at(i))) {
            problems << QStringLiteral("A cell holds a control character.");
            break;
        }
        if (holdsFormatCharacter(fields.at(i))) {
            problems << QStringLiteral("A cell holds an invisible format character.");
            break;
        }
    }
    return problems;
}

// A first line naming the columns. A product line has figures where the header has words, so a
// first product called "PRICE TAG" with a price, cost or stock is read as the product it is.
bool isHeader(const QString& line) {
    const QString lower = line.toLower();
    if (!lower.contains(QLatin1String("name")) && !lower.contains(QLatin1String("sku")) &&
        !lower.contains(QLatin1String("price")))
        return false;
    const QStringList fields = line.split(QLatin1Char(','));
    for (int i = 4; i < std::min<qsizetype>(fields.size(), kSheetColumns); ++i)
        if (numread::readDecimal(field(fields, i)))
            return false;
    return true;
}

// The opening values of the lines read so far, in the books' minor units, and the stock they add,
// each kept within what the books can hold: the line that would carry either past it is refused
// by its number, never added into a figure that wraps.
struct RunningTotals {
    int places;
    money::Money value;
    qint64 units = 0;

    QStringList passedBy(const ProductEntry& row) const {
        QStringList problems;
        const money::Money lineValue = money::Money::of(row.costRate * double(row.stock), places);
        if (lineValue.minor() > money::largestMinor(places) - value.minor())
            problems << QStringLiteral("Ledger Valuation: ") + numread::kTooLargeText;
        if (double(row.stock) >= numread::kLargestMagnitude - double(units))
            problems << QStringLiteral("Total Volume: ") + numread::kTooLargeText;
        return problems;
    }
    void add(const ProductEntry& row) {
        value += money::Money::of(row.costRate * double(row.stock), places);
        units += row.stock;
    }
};

} // namespace

namespace {

void readLine(qsizetype n, const QString& line, CsvImport& result, RunningTotals& totals, SeenCodes& seen,
              double defaultTax, const BookClash& clashInBooks, int places) {
    {
        if (line.isEmpty())
            return;
        if (n == 0 && isHeader(line)) {
            result.headerRead = true;
            return;
        }
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 3) {
            ++result.skipped;
            return;
        }
        ProductEntry row;
        row.name = unquoted(trimmed(fields.at(0))).toUpper();
        row.itemCode = unquoted(trimmed(fields.at(1)));
        const QString barcode = trimmed(fields.at(2));
        row.barcode = barcode.isEmpty() ? row.itemCode : unquoted(barcode);
        if (row.name.isEmpty() || row.itemCode.isEmpty()) {
            ++result.skipped;
            return;
        }
        // The sheet has no quoting: "12,5" typed for a price splits into two fields and moves every
        // number after it one column on, so a longer line is never read by position.
        if (fields.size() > kSheetColumns) {
            result.problems << lineProblem(n, {kMoreFieldsText});
            return;
        }
        if (fields.size() > 3) {
            const QString alternate = unquoted(trimmed(fields.at(3)));
            if (!alternate.isEmpty())
                row.alternateCode = alternate;
        }
        if (const QStringList texts = textProblems(fields, row); !texts.isEmpty()) {
            result.problems << lineProblem(n, texts);
            return;
        }
        const LineNumbers numbers = readNumbers(fields, places, row.itemCode, defaultTax);
        row.sellingPrice = numbers.sellingPrice;
        row.costRate = numbers.costRate;
        row.stock = numbers.stock;
        row.taxPercent = defaultTax;

        if (seen.contains(kItemCodeKey, row.itemCode) || seen.contains(kBarcodeKey, row.barcode))
            throw Refusal(
                QStringLiteral("CSV FILE ERROR: Duplicate SKU or Barcode entry encountered within the file "
                               "(%1 / %2). Please clean file and re-import.")
                    .arg(row.itemCode, row.barcode));
        if (const std::optional<QString> owner = clashInBooks(row.itemCode, row.barcode))
            throw Refusal(
                QStringLiteral("DATABASE CONFLICT: SKU or Barcode inside spreadsheet (%1 / %2) already "
                               "exists under product \"%3\". Process Interrupted.")
                    .arg(row.itemCode, row.barcode, *owner));
        seen.meet(kItemCodeKey, row.itemCode);
        seen.meet(kBarcodeKey, row.barcode);
        if (!numbers.problems.isEmpty()) {
            result.problems << lineProblem(n, numbers.problems);
            return;
        }
        if (const QStringList passed = totals.passedBy(row); !passed.isEmpty()) {
            result.problems << lineProblem(n, passed);
            return;
        }
        totals.add(row);
        result.valuation += double(row.stock) * row.costRate;
        result.units += row.stock;
        result.rows << row;
    }
}

} // namespace

CsvImport readProductCsv(const QByteArray& bytes, const QString& fileName, double defaultTax,
                         const BookClash& clashInBooks, int places, const ReadProgress& progress) {
    const QByteArrayView text = utf8Text(bytes, fileName);
    if (text.isEmpty())
        throw Refusal(QStringLiteral("Selected CSV inventory sheet contains zero rows."));

    CsvImport result;
    RunningTotals totals{places, {}, 0};
    SeenCodes seen;
    // A row's record is about as long as its line.
    result.rows.reserveBytes(text.size());
    forEachLine(text, [&](qsizetype n, QByteArrayView physical, qsizetype readTo) {
        if (progress && n % kLinesPerStep == 0)
            progress(readTo, text.size());
        readLine(n, trimmed(QString::fromUtf8(physical)), result, totals, seen, defaultTax, clashInBooks,
                 places);
    });
    result.rows.squeeze();
    // Each line within bounds can still add up to a journal line the books cannot keep.
    if (!(std::fabs(result.valuation) < numread::kLargestMagnitude))
        result.problems << QStringLiteral("Ledger Valuation: ") + numread::kTooLargeText;
    if (result.rows.isEmpty() && result.problems.isEmpty())
        throw Refusal(QStringLiteral("No valid inventory items could be extracted from the selected file."));
    return result;
}

} // namespace products
