// Prepared statements over the SQLite C API.
#include "data/sqlite/statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <numeric>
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

namespace {

// One column's last text, kept so that an equal text in the next row shares the same string
// (directions, modes, regimes repeat down a long list). A column whose texts keep changing
// (numbers, dates) stops being remembered: comparing each text would cost more than sharing saves.
struct TextMemo {
    QByteArray bytes;
    QString text;
    int misses = 0;
    bool set = false;
};
constexpr int kMissesBeforeGivingUp = 16;

QVariant sharedText(sqlite3_stmt* stmt, int i, TextMemo& memo) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    const int size = sqlite3_column_bytes(stmt, i);
    if (memo.misses >= kMissesBeforeGivingUp)
        return QVariant(QString::fromUtf8(data, size));
    if (memo.set && size == memo.bytes.size() && std::memcmp(data, memo.bytes.constData(), size_t(size)) == 0)
        return QVariant(memo.text);
    ++memo.misses;
    memo.bytes = QByteArray(data, size);
    memo.text = QString::fromUtf8(data, size);
    memo.set = true;
    return QVariant(memo.text);
}

} // namespace

// A report can return tens of thousands of rows: the keys are made once per statement and go in
// in sorted order (each lands at the end of the map without a search), and repeated texts are shared.
Rows Statement::all(const Args& args) {
    bind(args);
    const int n = columnCount();
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << columnName(i);
    std::vector<int> order(size_t(n), 0);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return names[a] < names[b]; });
    std::vector<TextMemo> memos(static_cast<size_t>(n));

    Rows rows;
    try {
        while (step()) {
            Row r;
            for (int i : order)
                r.insert(r.cend(), names[i],
                         sqlite3_column_type(m_stmt, i) == SQLITE_TEXT
                             ? sharedText(m_stmt, i, memos[size_t(i)])
                             : value(i));
            rows.append(std::move(r));
        }
    } catch (...) {
        reset();
        throw;
    }
    reset();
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
