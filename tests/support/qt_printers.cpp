// Printing Qt's values for GoogleTest's failure messages.
#include "support/qt_printers.h"

#include <ostream>

namespace {

// Long byte strings (a PDF, a package) show their start and their size, not megabytes of text.
constexpr qsizetype kShownBytes = 160;
// A list longer than this, or with long items, shows one item a line.
constexpr qsizetype kInlineListLength = 72;

// Quote, backslash, newline, return and tab get backslash escapes; other codes below 0x20 show as
// two hex digits, so U+0001 prints as "\x01", and every other character goes out as it is.
void quoted(const QString& text, std::ostream* os) {
    *os << '"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            *os << "\\\"";
            break;
        case '\\':
            *os << "\\\\";
            break;
        case '\n':
            *os << "\\n";
            break;
        case '\r':
            *os << "\\r";
            break;
        case '\t':
            *os << "\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                *os << "\\x" << QString::number(c.unicode(), 16).rightJustified(2, u'0').toStdString();
            else
                *os << QString(c).toStdString();
        }
    }
    *os << '"';
}

// The variant's value alone: text quoted, reals with every digit, nested lists and maps in full.
void variantValue(const QVariant& v, std::ostream* os) {
    // Reals print with 17 significant digits, so 0.1 shows as 0.10000000000000001 and two values
    // differing in their last bit never print alike.
    switch (v.typeId()) {
    case QMetaType::QString:
        quoted(v.toString(), os);
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        *os << QString::number(v.toDouble(), 'g', 17).toStdString();
        return;
    case QMetaType::QByteArray:
        PrintTo(v.toByteArray(), os);
        return;
    case QMetaType::QVariantMap:
        PrintTo(v.toMap(), os);
        return;
    case QMetaType::QVariantList:
        PrintTo(v.toList(), os);
        return;
    case QMetaType::QStringList:
        PrintTo(v.toStringList(), os);
        return;
    case QMetaType::QDate:
        PrintTo(v.toDate(), os);
        return;
    case QMetaType::QDateTime:
        PrintTo(v.toDateTime(), os);
        return;
    default:
        break;
    }
    // Any other type prints as its text, unquoted, when Qt can convert it to a string, otherwise
    // as "?".
    if (v.canConvert<QString>())
        *os << v.toString().toStdString();
    else
        *os << "?";
}

// Width is guessed from each item's text through QVariant plus 4 for quotes and separator. Three
// 20-character items make 72 and stay on one line; one more character puts each item on its own
// line, indented four blanks, with the closing brace indented two. An empty list prints "{}".
template <class List, class Item> void list(const List& items, std::ostream* os, Item&& print) {
    qsizetype length = 0;
    for (const auto& item : items)
        length += QVariant::fromValue(item).toString().size() + 4;
    const bool inlined = length <= kInlineListLength;
    *os << '{';
    bool first = true;
    for (const auto& item : items) {
        *os << (inlined ? (first ? "" : ", ") : "\n    ");
        print(item);
        first = false;
    }
    *os << (inlined || items.isEmpty() ? "}" : "\n  }");
}

} // namespace

// A null QString prints as words so it stays apart from an empty one, which prints as "".
void PrintTo(const QString& value, std::ostream* os) {
    if (value.isNull())
        *os << "null QString";
    else
        quoted(value, os);
}

void PrintTo(QStringView value, std::ostream* os) {
    quoted(value.toString(), os);
}

void PrintTo(QLatin1StringView value, std::ostream* os) {
    quoted(QString(value), os);
}

void PrintTo(const QStringList& value, std::ostream* os) {
    list(value, os, [os](const QString& s) { quoted(s, os); });
}

// Only the first 160 bytes are shown; quote and backslash are escaped, printable ASCII stays, and
// other bytes become two hex digits. A 1000-byte array ends with "... (1000 bytes)".
void PrintTo(const QByteArray& value, std::ostream* os) {
    const QByteArray shown = value.left(kShownBytes);
    *os << '"';
    for (const char c : shown) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (u >= 0x20 && u < 0x7F)
            *os << c;
        else
            *os << "\\x" << QByteArray::number(u, 16).rightJustified(2, '0').toStdString();
    }
    *os << '"';
    if (value.size() > shown.size())
        *os << "... (" << value.size() << " bytes)";
}

void PrintTo(const QVariant& value, std::ostream* os) {
    if (!value.isValid()) {
        *os << "QVariant(invalid)";
        return;
    }
    *os << "QVariant(" << value.metaType().name() << ", ";
    // A null value of a type other than QString prints "null"; a null QString goes on and prints
    // as quoted empty text.
    if (value.isNull() && value.typeId() != QMetaType::QString)
        *os << "null";
    else
        variantValue(value, os);
    *os << ')';
}

// Keys print unquoted, in the map's key order, each value through the QVariant printer with its
// type.
void PrintTo(const QVariantMap& value, std::ostream* os) {
    *os << '{';
    bool first = true;
    for (auto it = value.cbegin(); it != value.cend(); ++it) {
        *os << (first ? "" : ", ") << it.key().toStdString() << ": ";
        PrintTo(it.value(), os);
        first = false;
    }
    *os << '}';
}

void PrintTo(const QVariantList& value, std::ostream* os) {
    list(value, os, [os](const QVariant& v) { PrintTo(v, os); });
}

// Dates print in ISO form; times and date-times below also carry milliseconds.
void PrintTo(const QDate& value, std::ostream* os) {
    *os << (value.isValid() ? value.toString(Qt::ISODate).toStdString() : std::string("invalid QDate"));
}

void PrintTo(const QTime& value, std::ostream* os) {
    *os << (value.isValid() ? value.toString(Qt::ISODateWithMs).toStdString() : std::string("invalid QTime"));
}

void PrintTo(const QDateTime& value, std::ostream* os) {
    *os << (value.isValid() ? value.toString(Qt::ISODateWithMs).toStdString()
                            : std::string("invalid QDateTime"));
}
