// Row texts for test comparisons.
#include "support/row_texts.h"

#include "support/row_reading.h"
#include "support/schema_probe.h"

namespace testing_support {

namespace {
// Both overloads of table share this. For each row, in order, the texts of the keys' cells are
// joined by "|", so keys a and b on a row holding 1 and NULL give "1|NULL".
template <class Rows> std::vector<std::string> texts(const Rows& rows, const QStringList& keys) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        QStringList values;
        for (const QString& k : keys)
            values << valueText(cell(r, k));
        out.push_back(values.join(QLatin1Char('|')).toStdString());
    }
    return out;
}
} // namespace

std::vector<std::string> table(const sqlite::RowSet& rows, const QStringList& keys) {
    return texts(rows, keys);
}

std::vector<std::string> table(const QList<QVariantMap>& rows, const QStringList& keys) {
    return texts(rows, keys);
}

// A QVariantMap keeps its keys sorted, so the text is the same whatever order the row was filled
// in.
std::string keysOf(const QVariantMap& row) {
    return row.keys().join(QLatin1Char(',')).toStdString();
}

std::string str(const QString& s) {
    return s.toStdString();
}

} // namespace testing_support
