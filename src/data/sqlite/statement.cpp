// Prepared statements over the SQLite C API.
#include "data/sqlite/statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace sqlite {

namespace {
[[noreturn]] void fail(sqlite3* db, const QString& statement, int rc) {
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)), rc, statement);
}
} // namespace

Statement::Statement(Database& db, const QString& sql) : m_db(db), m_sql(sql) {
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(db.handle(), sql, rc);
    if (!m_stmt)
        throw DatabaseError(QStringLiteral("empty statement"), SQLITE_MISUSE, sql);
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::bind(const Args& args) {
    sqlite3_clear_bindings(m_stmt);
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (args.size() != expected)
        throw DatabaseError(QStringLiteral("statement takes %1 arguments, %2 given")
                                .arg(QString::number(expected), QString::number(args.size())),
                            SQLITE_MISUSE, m_sql);
    for (int i = 0; i < args.size(); ++i)
        bind(i + 1, args.at(i));
}

void Statement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(m_stmt, index, qint64(value.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            if (!value.canConvert<QString>())
                throw DatabaseError(QStringLiteral("cannot bind a value of type %1")
                                        .arg(QString::fromLatin1(value.typeName())),
                                    SQLITE_MISUSE, m_sql);
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(m_db.handle(), m_sql, rc);
}

bool Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString msg = QString::fromUtf8(sqlite3_errmsg(m_db.handle()));
    sqlite3_reset(m_stmt);
    throw DatabaseError(msg, rc, m_sql);
}

void Statement::reset() {
    sqlite3_reset(m_stmt);
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QVariant Statement::value(int i) const {
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, i));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, i)));
    }
    default:
        return QVariant();
    }
}

Row Statement::row() const {
    Row r;
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        r.insert(columnName(i), value(i));
    return r;
}

QStringList Statement::columnNames() const {
    QStringList names;
    const int n = columnCount();
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names << columnName(i);
    return names;
}

namespace {

// The texts one column read last, so that an equal text further down shares one string:
// directions, modes, regimes and voucher types repeat down a long list, in any order. A column
// whose texts keep changing (numbers, dates) is no longer looked up once it misses more often
// than it hits, since comparing every text would then cost more than the sharing saves.
class TextMemo {
public:
    QVariant text(const char* data, int size) {
        if (m_givenUp || size > kLongestShared)
            return QVariant(QString::fromUtf8(data, size));
        for (int i = 0; i < m_used; ++i) {
            const Entry& e = m_entries[i];
            if (e.size == size && std::memcmp(e.bytes, data, size_t(size)) == 0) {
                ++m_hits;
                return QVariant(e.text);
            }
        }
        ++m_misses;
        m_givenUp = m_misses > kMissesAllowed && m_misses > m_hits;
        Entry& e = m_entries[m_next];
        m_next = (m_next + 1) % kEntries;
        m_used = std::min(m_used + 1, kEntries);
        std::memcpy(e.bytes, data, size_t(size));
        e.size = size;
        e.text = QString::fromUtf8(data, size);
        return QVariant(e.text);
    }

private:
    static constexpr int kEntries = 8;
    static constexpr int kLongestShared = 48;
    static constexpr int kMissesAllowed = 16;
    struct Entry {
        char bytes[kLongestShared];
        int size = 0;
        QString text;
    };
    Entry m_entries[kEntries];
    int m_used = 0;
    int m_next = 0;
    int m_hits = 0;
    int m_misses = 0;
    bool m_givenUp = false;
};

} // namespace

// A report can return a hundred thousand rows: every cell goes straight into the set's one flat
// list, so a row costs no allocation of its own beyond the texts no earlier row shared. The list
// is reserved at the length of this statement's last run: a list is mostly read again at about
// its last length, and one that grows as it fills copies itself and touches fresh memory.
RowSet Statement::all(const Args& args) {
    bind(args);
    RowSet rows(columnNames());
    rows.reserve(m_lastRowCount);
    const int n = int(rows.columnCount());
    std::vector<TextMemo> memos(static_cast<size_t>(n));
    QVariantList& cells = rows.m_cells;
    try {
        while (step()) {
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(m_stmt, i)) {
                case SQLITE_INTEGER:
                    cells.emplaceBack(qint64(sqlite3_column_int64(m_stmt, i)));
                    break;
                case SQLITE_FLOAT:
                    cells.emplaceBack(sqlite3_column_double(m_stmt, i));
                    break;
                case SQLITE_TEXT: {
                    // The text first, then its length, as SQLite asks.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
                    cells.emplaceBack(memos[size_t(i)].text(text, sqlite3_column_bytes(m_stmt, i)));
                    break;
                }
                default:
                    cells.emplaceBack(value(i)); // BLOB and NULL
                }
            }
            ++rows.m_rows;
        }
    } catch (...) {
        reset();
        throw;
    }
    reset();
    // Room reserved for a longer list than this one is given back.
    if (cells.capacity() > 2 * cells.size())
        cells.squeeze();
    m_lastRowCount = rows.size();
    return rows;
}

CompactRowSet Statement::compact(const Args& args) {
    bind(args);
    CompactRowSet rows(columnNames());
    // About a short text a cell, as the ledger and the registers list them.
    constexpr qsizetype kTextBytesPerRow = 64;
    rows.reserve(m_lastRowCount, m_lastRowCount * kTextBytesPerRow);
    try {
        while (step())
            rows.appendRowOf(m_stmt);
    } catch (...) {
        reset();
        throw;
    }
    reset();
    m_lastRowCount = rows.size();
    return rows;
}

int Statement::run(const Args& args) {
    bind(args);
    while (step()) {
    }
    reset();
    return sqlite3_changes(m_db.handle());
}

} // namespace sqlite
