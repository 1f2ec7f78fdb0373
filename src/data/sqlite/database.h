// Our thin, synchronous layer over the SQLite C API: one Database per open file, prepared
// statements with positional arguments, lists of rows as RowSets, and scoped transactions.
#pragma once

#include "base/errors.h"
#include "data/sqlite/row_set.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

struct sqlite3;

namespace sqlite {

class CompactRowSet;

// A piece of SQL that must be written in the source: a WHERE or ORDER BY text handed to the keyed
// helpers. Only a string literal converts, so no outside text can become part of a statement.
class SqlText {
public:
    template <std::size_t N> consteval SqlText(const char (&text)[N]) : m_text(text) {}
    SqlText() = default;
    QString toString() const { return QString::fromUtf8(m_text); }
    bool isEmpty() const { return m_text[0] == '\0'; }

private:
    const char* m_text = "";
};

// One row on its own, keyed by column or alias.
using Row = QVariantMap;
using Args = QVariantList;

enum class Conflict { Abort, Replace };

class Database {
public:
    using CreateFn = std::function<void(Database&, int version)>;
    using UpgradeFn = std::function<void(Database&, int oldVersion, int newVersion)>;
    using BeforeChangeFn = std::function<void(Database&, int fileVersion)>;
    // Runs before each transaction that may write; throws to refuse it.
    using WriteGate = std::function<void()>;

    // Opens `path` read-write (creating the file when missing). When the file's user version
    // differs from `version`, first runs `beforeChange` with the file's version, outside any
    // transaction (it may throw to leave the file untouched, or copy it); then `onCreate`
    // (version 0) or `onUpgrade` (older versions), or nothing (newer versions), then sets the
    // user version, all in one exclusive transaction. Any error rolls all of it back, closes the file and is
    // thrown. A path that is already open yields the same Database.
    static std::shared_ptr<Database> open(const QString& path, int version, const CreateFn& onCreate,
                                          const UpgradeFn& onUpgrade,
                                          const BeforeChangeFn& beforeChange = {});

    // Plain open without versioning (tests, tools).
    static std::shared_ptr<Database> openPlain(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const { return m_path; }
    sqlite3* handle() const { return m_db; }
    // Tells this connection apart from every other one the process opens, even one opened later
    // at the same address: what is kept for a connection is kept by this number.
    quint64 serial() const { return m_serial; }

    // Runs one statement with its arguments, or a script of several that take none, and
    // discards any result. A placeholder left without an argument is an error, never a NULL.
    void execute(const QString& sql, const Args& args = {});
    RowSet rawQuery(const QString& sql, const Args& args = {});
    // First row of rawQuery, or an empty map when there is none.
    Row rawQueryFirst(const QString& sql, const Args& args = {});
    // The rows of rawQuery in compact form: for the longest lists, which a screen reads once and
    // shows a screenful of at a time.
    CompactRowSet compactQuery(const QString& sql, const Args& args = {});
    // Runs an INSERT/UPDATE/DELETE and yields the number of rows it changed.
    int rawUpdate(const QString& sql, const Args& args = {});

    RowSet query(const QString& table, const QStringList& columns = {}, SqlText where = {},
                 const Args& whereArgs = {}, SqlText orderBy = {}, int limit = -1);
    // Yields the new row id. Keys of `values` are column names and must be plain identifiers.
    qint64 insert(const QString& table, const QVariantMap& values, Conflict conflict = Conflict::Abort);
    int update(const QString& table, const QVariantMap& values, SqlText where = {},
               const Args& whereArgs = {});
    int remove(const QString& table, SqlText where = {}, const Args& whereArgs = {});

    // Every Transaction but a deferred one (a read) asks `gate` first; an empty one lets all pass.
    void setWriteGate(WriteGate gate) { m_writeGate = std::move(gate); }

    qint64 lastInsertRowId() const;
    int changes() const;
    int userVersion();
    bool inTransaction() const;

    // Forgets every open database (tests only: the next open of a path opens the file anew).
    static void closeAllForTests();

private:
    Database(sqlite3* db, QString path);
    static std::shared_ptr<Database> openRaw(const QString& path);

    friend class Transaction;
    friend std::shared_ptr<class Statement> cachedStatement(Database& db, const QString& sql);
    struct Cache;

    sqlite3* m_db;
    QString m_path;
    quint64 m_serial;
    int m_depth = 0;
    WriteGate m_writeGate;
    // Prepared statements by SQL text; owned by the connection so they die with it.
    std::unique_ptr<Cache> m_cache;
};

// Scoped transaction: BEGIN at construction (a SAVEPOINT when one is already open), COMMIT by
// commit(), ROLLBACK when destroyed without commit (an exception left the scope).
class Transaction {
public:
    // Deferred takes no lock until the first statement, and only a shared one for reads: many
    // reads inside it see one state of the file and lock it once instead of once each.
    enum class Mode { Immediate, Exclusive, Deferred };
    explicit Transaction(Database& db, Mode mode = Mode::Immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    bool m_done = false;
    bool m_nested = false;
    QString m_savepoint;
};

// Runs `fn` inside one transaction: all of its writes or none of them.
template <class F> auto inTransaction(Database& db, F&& fn) -> decltype(fn()) {
    Transaction tx(db);
    if constexpr (std::is_void_v<decltype(fn())>) {
        fn();
        tx.commit();
    } else {
        auto result = fn();
        tx.commit();
        return result;
    }
}

// True when `name` is a plain SQL identifier (letters, digits, underscore; not starting with a digit).
bool isIdentifier(const QString& name);

} // namespace sqlite
