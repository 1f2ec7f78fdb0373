// The compact rows of an import. A record is a flag word, then the texts (each its UTF-8 length as
// a varint and its bytes), then the figures. A figure that is 0 takes no byte; one that is a whole
// number of tenths, hundredths ... millionths is kept as that whole number and its scale, when
// that reads back to the very same double; any other as its eight bytes.
#include "domain/import_rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace products {

namespace {

// The flags fill the low three bits of each record's leading 16-bit word. The figure forms are
// packed above them, two bits each, so the word is only complete once every figure has been
// written.
enum Flag : quint16 {
    kHasAlternate = 1 << 0,
    kBarcodeIsItemCode = 1 << 1,
    kDefaultUnit = 1 << 2,
};
// Two bits a figure, after the flags above: selling price, cost rate, tax, stock.
constexpr int kFigureShift = 3;
// Each figure's form takes two bits: selling price at bit 3, cost rate at 5, tax at 7, and stock
// at 9. Stock only ever uses kZero or kScaled, and for stock kScaled means a bare whole count with
// no scale byte.
enum FigureForm : quint16 { kZero = 0, kScaled = 1, kRaw = 2 };

// Scales 0 to 6 index this table. The scale is stored as one byte after its whole number.
constexpr int kLargestScale = 6;
constexpr double kPowersOfTen[kLargestScale + 1] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
// Beyond this a whole number may not be a double's exact value.
constexpr double kLargestExactWhole = 9007199254740992.0;

// A row whose unit equals a fresh ProductEntry's unit stores no unit text, and at() then keeps
// that default. The static is built once on first use.
const QString& defaultUnit() {
    static const QString unit = ProductEntry{}.unit;
    return unit;
}

// Seven bits per byte, lowest group first, with the high bit set on every byte but the last. For
// example, 300 becomes 0xAC 0x02.
void putVarint(QByteArray& out, quint64 value) {
    while (value >= 0x80) {
        out.append(char((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.append(char(value));
}

// Advances `at` past every byte it reads, so the caller's cursor lands on the next field.
quint64 takeVarint(const char*& at) {
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*at++);
        value |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return value;
    }
}

// Interleaves signs so small magnitudes stay small: 0→0, -1→1, 1→2, -2→3. Each of these then takes
// a single varint byte.
quint64 zigzag(qint64 value) {
    return (quint64(value) << 1) ^ quint64(value >> 63);
}

qint64 unzigzag(quint64 value) {
    return qint64(value >> 1) ^ -qint64(value & 1);
}

void putText(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    putVarint(out, quint64(utf8.size()));
    out.append(utf8);
}

// The length counts UTF-8 bytes, not characters, so the cursor moves by bytes.
QString takeText(const char*& at) {
    const auto length = qsizetype(takeVarint(at));
    QString text = QString::fromUtf8(at, length);
    at += length;
    return text;
}

// Compares the bit patterns rather than the values. -0.0 is therefore not taken as kZero; it fails
// every scale and is kept raw, so it reads back with its sign.
bool sameBits(double a, double b) {
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

double scaled(qint64 whole, int scale) {
    return double(whole) / kPowersOfTen[scale];
}

// The form `value` is kept in, with its bytes appended to `out`.
FigureForm putFigure(QByteArray& out, double value) {
    if (sameBits(value, 0.0))
        return kZero;
    for (int scale = 0; scale <= kLargestScale; ++scale) {
        const double whole = value * kPowersOfTen[scale];
        // The negated test also sends NaN and infinities to the raw form. It keeps the qint64
        // conversion within range.
        if (!(std::abs(whole) < kLargestExactWhole))
            break;
        const auto candidate = qint64(whole);
        if (sameBits(scaled(candidate, scale), value)) {
            putVarint(out, zigzag(candidate));
            out.append(char(scale));
            return kScaled;
        }
    }
    char bytes[sizeof(double)];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof bytes);
    return kRaw;
}

// Must be called in the same figure order as putFigure. For kScaled it reads the scale byte that
// follows the varint.
double takeFigure(const char*& at, quint16 form) {
    if (form == kZero)
        return 0.0;
    if (form == kScaled) {
        const qint64 whole = unzigzag(takeVarint(at));
        return scaled(whole, int(*at++));
    }
    double value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

} // namespace

ImportRows::ImportRows(std::initializer_list<ProductEntry> rows) {
    for (const ProductEntry& row : rows)
        append(row);
}

QByteArray ImportRows::record(const ProductEntry& row) {
    quint16 flags = 0;
    if (row.alternateCode)
        flags |= kHasAlternate;
    if (row.barcode == row.itemCode)
        flags |= kBarcodeIsItemCode;
    if (row.unit == defaultUnit())
        flags |= kDefaultUnit;
    // The flags word is first written as zeros, because the figure forms are known only after each
    // figure is appended. The memcpy below fills it in.
    QByteArray out(sizeof flags, '\0');
    putText(out, row.name);
    putText(out, row.itemCode);
    // When the barcode equals the item code, only one copy is kept; at() sets the barcode back
    // from the item code.
    if (!(flags & kBarcodeIsItemCode))
        putText(out, row.barcode);
    if (row.alternateCode)
        putText(out, *row.alternateCode);
    if (!(flags & kDefaultUnit))
        putText(out, row.unit);
    const double figures[] = {row.sellingPrice, row.costRate, row.taxPercent};
    int shift = kFigureShift;
    for (const double figure : figures) {
        flags |= quint16(putFigure(out, figure) << shift);
        shift += 2;
    }
    // A zero stock writes nothing and sets no bits, so at() leaves the stock a fresh ProductEntry
    // has.
    if (row.stock != 0) {
        putVarint(out, zigzag(row.stock));
        flags |= quint16(kScaled << shift);
    }
    std::memcpy(out.data(), &flags, sizeof flags);
    return out;
}

void ImportRows::append(const ProductEntry& row) {
    // The start is taken before appending, so it is the offset of the new record.
    m_starts.append(m_records.size());
    m_records.append(record(row));
}

void ImportRows::replace(qsizetype index, const ProductEntry& row) {
    // Points the index at a fresh record at the end of the buffer. The old bytes stay and still
    // count in retainedBytes.
    m_starts[index] = m_records.size();
    m_records.append(record(row));
}

ProductEntry ImportRows::at(qsizetype index) const {
    const char* at = m_records.constData() + m_starts.at(index);
    quint16 flags;
    std::memcpy(&flags, at, sizeof flags);
    at += sizeof flags;
    ProductEntry row;
    row.name = takeText(at);
    row.itemCode = takeText(at);
    row.barcode = (flags & kBarcodeIsItemCode) ? row.itemCode : takeText(at);
    if (flags & kHasAlternate)
        row.alternateCode = takeText(at);
    if (!(flags & kDefaultUnit))
        row.unit = takeText(at);
    // The texts are read in the order record() wrote them. After the three figures, the shift
    // stands at 9, the stock's bits.
    int shift = kFigureShift;
    double* figures[] = {&row.sellingPrice, &row.costRate, &row.taxPercent};
    for (double* figure : figures) {
        *figure = takeFigure(at, (flags >> shift) & 3);
        shift += 2;
    }
    if ((flags >> shift) & 3)
        row.stock = unzigzag(takeVarint(at));
    return row;
}

qsizetype ImportRows::retainedBytes() const {
    // Uses capacities, so room reserved by reserveBytes counts until squeeze.
    return m_records.capacity() + m_starts.capacity() * qsizetype(sizeof(qsizetype));
}

ImportRows::iterator& ImportRows::iterator::operator=(const iterator& other) {
    // Writes back this iterator's own lent row before it points elsewhere. The other iterator's
    // lent copy is not taken over.
    if (this != &other) {
        keep();
        m_rows = other.m_rows;
        m_index = other.m_index;
    }
    return *this;
}

ProductEntry& ImportRows::iterator::operator*() {
    // Decodes once per position. Repeated dereferences return the same copy, so edits to it
    // accumulate until keep().
    if (!m_lent)
        m_lent = m_rows->at(m_index);
    return *m_lent;
}

ImportRows::iterator& ImportRows::iterator::operator++() {
    keep();
    ++m_index;
    return *this;
}

// Re-encodes the lent row and appends a new record only when its bytes differ from the stored
// ones, so reading through the rows never grows the buffer. The slice is capped at the bytes left,
// so a longer encoding simply compares unequal.
void ImportRows::iterator::keep() {
    if (!m_lent)
        return;
    const QByteArray changed = record(*m_lent);
    const qsizetype start = m_rows->m_starts.at(m_index);
    if (QByteArrayView(m_rows->m_records)
            .sliced(start, std::min(changed.size(), m_rows->m_records.size() - start)) !=
        QByteArrayView(changed))
        m_rows->replace(m_index, *m_lent);
    m_lent.reset();
}

} // namespace products
