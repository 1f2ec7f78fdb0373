// The fast row reader of the report queries, straight on the SQLite C API.
#include "data/database_helper/queries_rows.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace report_rows {

namespace {

using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Builds the message from the connection's last SQLite error text, the result code and the
// statement text, and keeps the code in the DatabaseError; it never returns, so callers need no
// path after it.
[[noreturn]] void fail(sqlite3* db, const QString& sql, int rc) {
    throw sqlite::DatabaseError(QStringLiteral("%1 (code %2) while running: %3")
                                    .arg(QString::fromUtf8(sqlite3_errmsg(db)))
                                    .arg(rc)
                                    .arg(sql),
                                rc);
}

StatementPtr prepare(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    // The byte length is passed, so SQLite reads exactly the UTF-8 bytes of the text without
    // relying on a terminating NUL.
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(db, sql, rc);
    // The unique_ptr finalizes the statement on every exit, including a throw from bind or from a
    // failed step in read().
    return StatementPtr(stmt, &sqlite3_finalize);
}

// Values bind by their kind as the access layer binds them: integers, reals, bytes, else text.
void bind(sqlite3* db, sqlite3_stmt* stmt, const QString& sql, const sqlite::Args& args) {
    // A count mismatch is refused before anything is bound: two placeholders with three arguments
    // throws, rather than silently leaving a parameter unbound.
    if (args.size() != sqlite3_bind_parameter_count(stmt))
        throw sqlite::DatabaseError(QStringLiteral("statement takes %1 arguments, %2 given: %3")
                                        .arg(sqlite3_bind_parameter_count(stmt))
                                        .arg(args.size())
                                        .arg(sql));
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& v = args.at(i);
        int rc = SQLITE_OK;
        // An invalid QVariant and a null one of any type both bind as SQL NULL.
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                // SQLite parameter positions start at 1, hence i + 1; a bool binds as the integer
                // 0 or 1.
                rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                break;
            case QMetaType::ULong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt, i + 1, qint64(v.toULongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy, needed because `bytes` is
                // destroyed when this case ends, before the statement is stepped.
                rc = sqlite3_bind_blob64(stmt, i + 1, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            // Every other type, QString and dates included, binds as its string form in UTF-8; a
            // type with no conversion to QString throws instead.
            default: {
                if (!v.canConvert<QString>())
                    throw sqlite::DatabaseError(
                        QStringLiteral("cannot bind a value of type %1").arg(v.typeName()));
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt, i + 1, text.constData(), sqlite3_uint64(text.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(db, sql, rc);
    }
}

// One column's last text, kept so that an equal text in the next row shares the same string.
// A column whose texts keep changing (numbers, dates) stops being remembered: comparing and
// copying each text twice would cost more than sharing saves.
struct TextMemo {
    // The raw UTF-8 bytes of the last text, kept for a byte comparison with the next row's text
    // without decoding it.
    QByteArray bytes;
    QString text;
    // Counts every text that differed from the remembered one, the very first one included.
    int misses = 0;
    bool set = false;
};
// A column with only two values that alternate row after row, such as CASH and CREDIT, still
// counts a miss at each change, so it too stops being remembered after sixteen changes.
constexpr int kMissesBeforeGivingUp = 16;

QVariant columnValue(sqlite3_stmt* stmt, int i, TextMemo& memo) {
    // The type is read per value, not per column, so one column can yield an integer in one row
    // and text in the next.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        const int size = sqlite3_column_bytes(stmt, i);
        if (memo.misses >= kMissesBeforeGivingUp)
            return QVariant(QString::fromUtf8(data, size));
        // A text equal in length and bytes returns the stored QString, which shares its data
        // instead of decoding again.
        if (memo.set && size == memo.bytes.size() &&
            std::memcmp(data, memo.bytes.constData(), size_t(size)) == 0)
            return QVariant(memo.text);
        ++memo.misses;
        memo.bytes = QByteArray(data, size);
        memo.text = QString::fromUtf8(data, size);
        memo.set = true;
        return QVariant(memo.text);
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, i)));
    }
    default:
        // SQL NULL becomes an invalid QVariant.
        return QVariant();
    }
}

} // namespace

sqlite::Rows read(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    sqlite3* handle = db.handle();
    const StatementPtr statement = prepare(handle, sql);
    sqlite3_stmt* stmt = statement.get();
    bind(handle, stmt, sql, args);

    // Column names are read once per statement, not once per row.
    const int n = sqlite3_column_count(stmt);
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    // Keys go in in sorted order, so each one lands at the end of the map without a search.
    std::vector<int> order(size_t(n), 0);
    // order starts as 0..n-1 and is sorted by name: for columns "name" then "code" it becomes {1,
    // 0}.
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return names[a] < names[b]; });
    // Memos are indexed by column position, not by sorted position, matching the columnValue call
    // below.
    std::vector<TextMemo> memos(static_cast<size_t>(n));

    sqlite::Rows rows;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        // Only SQLITE_ROW continues the loop; SQLITE_DONE ends it, and any other code throws.
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(handle, sql, rc);
        sqlite::Row row;
        for (int i : order)
            row.insert(row.cend(), names[i], columnValue(stmt, i, memos[size_t(i)]));
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace report_rows
