// The Database object: opening with versioned creation and upgrade, statements with bound
// arguments, the keyed helpers and scoped transactions.
#include "data/sqlite/database.h"

#include "data/sqlite/statement.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <map>

namespace sqlite {

namespace {

// One Database per file: a second open of a path yields the object that is already open.
std::map<QString, std::weak_ptr<Database>>& registry() {
    static std::map<QString, std::weak_ptr<Database>> r;
    return r;
}

QString registryKey(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

QString quoted(const QString& name) {
    if (!isIdentifier(name))
        throw DatabaseError(QStringLiteral("not a plain SQL name: \"%1\"").arg(name));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

struct Database::Cache {
    QHash<QString, std::shared_ptr<Statement>> statements;
};

// A cached statement is reused only when nobody else holds it (a statement still being stepped
// further up the stack gets a fresh copy instead).
std::shared_ptr<Statement> cachedStatement(Database& db, const QString& sql) {
    auto& cache = db.m_cache->statements;
    auto it = cache.find(sql);
    if (it != cache.end() && it.value().use_count() == 1)
        return it.value();
    auto stmt = std::make_shared<Statement>(db, sql);
    if (it == cache.end()) {
        if (cache.size() > 512)
            cache.clear();
        cache.insert(sql, stmt);
    }
    return stmt;
}

bool isIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

namespace {
std::atomic<quint64> g_nextSerial{1};
} // namespace

Database::Database(sqlite3* db, QString path)
    : m_db(db), m_path(std::move(path)), m_serial(g_nextSerial++), m_cache(std::make_unique<Cache>()) {}

Database::~Database() {
    m_cache.reset(); // finalize every statement before the connection closes
    sqlite3_close_v2(m_db);
}

std::shared_ptr<Database> Database::openRaw(const QString& path) {
    sqlite3* db = nullptr;
    // A connection is only ever used by the thread that runs the store (the user-interface
    // thread), so SQLite need not lock it around each call: a long list reads three cells a row
    // and each read would take and give back the connection's mutex.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(QStringLiteral("cannot open %1: %2").arg(path, msg), rc);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    return std::shared_ptr<Database>(new Database(db, path));
}

std::shared_ptr<Database> Database::openPlain(const QString& path) {
    return openRaw(path);
}

std::shared_ptr<Database> Database::open(const QString& path, int version, const CreateFn& onCreate,
                                         const UpgradeFn& onUpgrade, const BeforeChangeFn& beforeChange) {
    auto& reg = registry();
    const QString key = registryKey(path);
    if (auto it = reg.find(key); it != reg.end()) {
        if (auto existing = it->second.lock())
            return existing;
        reg.erase(it);
    }

    auto db = openRaw(path);
    // What is to happen to the file is judged (and a copy of it made) before the transaction that
    // changes it: SQLite copies no file that its connection is writing.
    const int seen = db->userVersion();
    if (seen != version && beforeChange)
        beforeChange(*db, seen);
    {
        // Creation or upgrade and the new version land together or not at all; on failure the
        // Database is dropped here, which closes the file.
        Transaction tx(*db, Transaction::Mode::Exclusive);
        const int current = db->userVersion();
        if (current != seen)
            throw DatabaseError(QStringLiteral("the file's version changed from %1 to %2 while it was opened")
                                    .arg(QString::number(seen), QString::number(current)));
        if (current != version) {
            if (current == 0) {
                if (onCreate)
                    onCreate(*db, version);
            } else if (current < version) {
                if (onUpgrade)
                    onUpgrade(*db, current, version);
            }
            db->execute(QStringLiteral("PRAGMA user_version = ") + QString::number(version));
        }
        tx.commit();
    }
    reg[registryKey(path)] = db;
    return db;
}

void Database::closeAllForTests() {
    registry().clear();
}

void Database::execute(const QString& sql, const Args& args) {
    if (!args.isEmpty()) {
        cachedStatement(*this, sql)->run(args);
        return;
    }
    // A script runs statement by statement, each checked for placeholders like any other: one
    // left unbound would run as NULL (an "UPDATE ... SET balance = ?" would null every balance).
    const QByteArray text = sql.toUtf8();
    const char* next = text.constData();
    while (*next) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const char* start = next;
        int rc = sqlite3_prepare_v2(m_db, start, -1, &stmt, &tail);
        next = tail ? tail : start + std::strlen(start);
        const QString statement = QString::fromUtf8(start, int(next - start)).trimmed();
        if (rc != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)), rc, statement);
        if (!stmt)
            continue; // white space or a comment
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
        if (const int expected = sqlite3_bind_parameter_count(stmt); expected != 0)
            throw DatabaseError(
                QStringLiteral("statement takes %1 arguments, 0 given").arg(QString::number(expected)),
                SQLITE_MISUSE, statement);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)), rc, statement);
    }
}

RowSet Database::rawQuery(const QString& sql, const Args& args) {
    return cachedStatement(*this, sql)->all(args);
}

Row Database::rawQueryFirst(const QString& sql, const Args& args) {
    auto stmt = cachedStatement(*this, sql);
    stmt->bind(args);
    Row r;
    if (stmt->step())
        r = stmt->row();
    stmt->reset();
    return r;
}

CompactRowSet Database::compactQuery(const QString& sql, const Args& args) {
    return cachedStatement(*this, sql)->compact(args);
}

int Database::rawUpdate(const QString& sql, const Args& args) {
    return cachedStatement(*this, sql)->run(args);
}

RowSet Database::query(const QString& table, const QStringList& columns, SqlText where, const Args& whereArgs,
                       SqlText orderBy, int limit) {
    QStringList cols;
    for (const QString& c : columns)
        cols << quoted(c);
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(cols.isEmpty() ? QStringLiteral("*") : cols.join(", "), quoted(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.toString();
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy.toString();
    if (limit >= 0)
        sql += QStringLiteral(" LIMIT ") + QString::number(limit);
    return rawQuery(sql, whereArgs);
}

qint64 Database::insert(const QString& table, const QVariantMap& values, Conflict conflict) {
    QStringList cols, marks;
    Args args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        cols << quoted(it.key());
        marks << QStringLiteral("?");
        args << it.value();
    }
    const QString verb = conflict == Conflict::Replace ? QStringLiteral("INSERT OR REPLACE INTO")
                                                       : QStringLiteral("INSERT INTO");
    const QString sql = cols.isEmpty() ? QStringLiteral("%1 %2 DEFAULT VALUES").arg(verb, quoted(table))
                                       : QStringLiteral("%1 %2 (%3) VALUES (%4)")
                                             .arg(verb, quoted(table), cols.join(", "), marks.join(", "));
    cachedStatement(*this, sql)->run(args);
    return lastInsertRowId();
}

int Database::update(const QString& table, const QVariantMap& values, SqlText where, const Args& whereArgs) {
    if (values.isEmpty())
        return 0;
    QStringList sets;
    Args args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        sets << quoted(it.key()) + QStringLiteral(" = ?");
        args << it.value();
    }
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(quoted(table), sets.join(", "));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.toString();
    return rawUpdate(sql, args + whereArgs);
}

int Database::remove(const QString& table, SqlText where, const Args& whereArgs) {
    QString sql = QStringLiteral("DELETE FROM %1").arg(quoted(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.toString();
    return rawUpdate(sql, whereArgs);
}

qint64 Database::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const {
    return sqlite3_changes(m_db);
}

int Database::userVersion() {
    return int(rawQueryFirst(QStringLiteral("PRAGMA user_version"))
                   .value(QStringLiteral("user_version"))
                   .toLongLong());
}

bool Database::inTransaction() const {
    return sqlite3_get_autocommit(m_db) == 0;
}

Transaction::Transaction(Database& db, Mode mode) : m_db(db) {
    if (mode != Mode::Deferred && db.m_depth == 0 && db.m_writeGate)
        db.m_writeGate();
    if (db.m_depth > 0 || db.inTransaction()) {
        m_nested = true;
        m_savepoint = QStringLiteral("sp") + QString::number(db.m_depth);
        cachedStatement(db, QStringLiteral("SAVEPOINT ") + m_savepoint)->run();
    } else {
        cachedStatement(db, mode == Mode::Exclusive  ? QStringLiteral("BEGIN EXCLUSIVE")
                            : mode == Mode::Deferred ? QStringLiteral("BEGIN DEFERRED")
                                                     : QStringLiteral("BEGIN IMMEDIATE"))
            ->run();
    }
    ++db.m_depth;
}

Transaction::~Transaction() {
    if (m_done)
        return;
    --m_db.m_depth;
    // Never throw from here: a failed rollback leaves SQLite to roll back on close.
    if (m_nested) {
        sqlite3_exec(m_db.handle(),
                     ("ROLLBACK TO " + m_savepoint + "; RELEASE " + m_savepoint).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    } else if (m_db.inTransaction()) {
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    if (m_done)
        throw DatabaseError(QStringLiteral("transaction already finished"));
    if (m_nested)
        cachedStatement(m_db, QStringLiteral("RELEASE ") + m_savepoint)->run();
    else
        cachedStatement(m_db, QStringLiteral("COMMIT"))->run();
    m_done = true;
    --m_db.m_depth;
}

} // namespace sqlite
