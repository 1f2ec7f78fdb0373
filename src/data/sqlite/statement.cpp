// Prepared statements over the SQLite C API.
#include "data/sqlite/statement.h"

#include <sqlite3.h>

namespace sqlite {

namespace {
[[noreturn]] void fail(sqlite3* db, const QString& context, int rc) {
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    throw DatabaseError(QStringLiteral("%1 (code %2) while running: %3").arg(msg).arg(rc).arg(context), rc);
}
} // namespace

Statement::Statement(Database& db, const QString& sql) : m_db(db), m_sql(sql) {
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(db.handle(), sql, rc);
    if (!m_stmt)
        throw DatabaseError(QStringLiteral("empty statement: %1").arg(sql));
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bind(const Args& args) {
    sqlite3_clear_bindings(m_stmt);
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (args.size() != expected)
        throw DatabaseError(QStringLiteral("statement takes %1 arguments, %2 given: %3")
                                .arg(expected)
                                .arg(args.size())
                                .arg(m_sql));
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
                throw DatabaseError(QStringLiteral("cannot bind a value of type %1").arg(value.typeName()));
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
    throw DatabaseError(QStringLiteral("%1 (code %2) while running: %3").arg(msg).arg(rc).arg(m_sql), rc);
}

void Statement::reset() { sqlite3_reset(m_stmt); }

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, i)); }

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

Rows Statement::all(const Args& args) {
    bind(args);
    Rows rows;
    while (step())
        rows.append(row());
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
