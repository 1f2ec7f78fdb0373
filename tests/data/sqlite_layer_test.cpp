// The SQLite access layer: storage classes, the keyed-map helpers, transactions, one open per path.
#include "base/errors.h"
#include "data/sqlite/database.h"
#include "data/sqlite/one_pass_cache.h"
#include "support/full_disk.h"
#include "support/schema_probe.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class SqliteLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = sqlite::Database::openPlain(m_dir.filePath("t.db"));
        m_db->execute("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, k TEXT UNIQUE, i INTEGER, r "
                      "REAL, b BLOB)");
    }
    sqlite::Database& db() { return *m_db; }
    QTemporaryDir m_dir;
    std::shared_ptr<sqlite::Database> m_db;
};

TEST_F(SqliteLayerTest, RowsKeepTheStorageClass) {
    db().execute("INSERT INTO t (k, i, r, b) VALUES (?, ?, ?, ?)", {"a", 42, 2.5, QByteArray("\x01\x02", 2)});
    db().execute("INSERT INTO t (k) VALUES (?)", {QVariant()});
    const sqlite::RowSet rows = db().rawQuery("SELECT k, i, r, b FROM t ORDER BY id");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("k").typeId(), QMetaType::QString);
    EXPECT_EQ(rows[0].value("i").typeId(), QMetaType::LongLong);
    EXPECT_EQ(rows[0].value("r").typeId(), QMetaType::Double);
    EXPECT_EQ(rows[0].value("b").toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_FALSE(rows[1].value("k").isValid());
    EXPECT_FALSE(rows[1].value("i").isValid());
    // A whole number stored in a REAL column reads back as a real.
    db().execute("INSERT INTO t (r) VALUES (?)", {3});
    EXPECT_EQ(db().rawQueryFirst("SELECT r FROM t WHERE id = 3").value("r").typeId(), QMetaType::Double);
}

TEST_F(SqliteLayerTest, KeyedInsertUpdateAndDelete) {
    const qint64 id = db().insert("t", {{"k", "a"}, {"i", 1}});
    EXPECT_EQ(id, 1);
    EXPECT_THROW(db().insert("t", {{"k", "a"}, {"i", 2}}), sqlite::DatabaseError);
    db().insert("t", {{"k", "a"}, {"i", 3}}, sqlite::Conflict::Replace);
    EXPECT_EQ(rowsAsText(db(), "SELECT k, i FROM t"), QStringList({"a|3"}));
    EXPECT_EQ(db().update("t", {{"i", 9}}, "k = ?", {"a"}), 1);
    EXPECT_EQ(db().update("t", {{"i", 9}}, "k = ?", {"zzz"}), 0);
    EXPECT_EQ(db().query("t", {"i"}, "k = ?", {"a"}).first().value("i").toLongLong(), 9);
    EXPECT_EQ(db().remove("t", "k = ?", {"a"}), 1);
    EXPECT_EQ(countRows(db(), "t"), 0);
}

TEST_F(SqliteLayerTest, NamesThatAreNotPlainIdentifiersAreRefused) {
    EXPECT_THROW(db().insert("t", {{"k) VALUES ('x'); DROP TABLE t; --", "a"}}), sqlite::DatabaseError);
    EXPECT_THROW(db().update("t; DROP TABLE t", {{"i", 1}}), sqlite::DatabaseError);
    EXPECT_EQ(tablesOf(db()).contains("t"), true);
}

TEST_F(SqliteLayerTest, ArgumentCountMustMatch) {
    EXPECT_THROW(db().rawQuery("SELECT * FROM t WHERE k = ?", {}), sqlite::DatabaseError);
    EXPECT_THROW(db().rawQuery("SELECT * FROM t WHERE k = ?", {"a", "b"}), sqlite::DatabaseError);
}

// Every entry point checks the count, a script too: a placeholder left unbound must never run as NULL.
TEST_F(SqliteLayerTest, APlaceholderWithoutItsArgumentNeverRunsAsNull) {
    db().execute("INSERT INTO t (k, r) VALUES ('a', 10.0), ('b', 20.0)");
    const QStringList before = rowsAsText(db(), "SELECT k, r FROM t ORDER BY id");
    for (const QString& sql : {QString("UPDATE t SET r = ?"), QString("UPDATE t SET r = ? WHERE k = ?")}) {
        EXPECT_THROW(db().execute(sql), sqlite::DatabaseError) << sql.toStdString();
        EXPECT_THROW(db().rawUpdate(sql), sqlite::DatabaseError) << sql.toStdString();
    }
    // A script is checked statement by statement; inside a transaction the refusal of the second
    // undoes the first.
    EXPECT_THROW(
        sqlite::inTransaction(db(), [&] { db().execute("UPDATE t SET r = r + 1; UPDATE t SET r = ?"); }),
        sqlite::DatabaseError);
    EXPECT_EQ(rowsAsText(db(), "SELECT k, r FROM t ORDER BY id"), before);
}

// SQLite's message is kept as it was said ("%1" inside it is not a place for the code), and the
// statement travels beside it for the console, never inside the text an operator reads.
TEST_F(SqliteLayerTest, AStorageErrorKeepsSqliteMessageAndCarriesTheStatementApart) {
    struct Case {
        const char* sql;
        const char* message;
    };
    const Case cases[] = {
        {"SELECT * FROM \"50%1 OFF\"", "no such table: 50%1 OFF"},
        {"INSERT INTO \"t\" (k) VALUES ('a'); INSERT INTO t (k) VALUES ('a')",
         "UNIQUE constraint failed: t.k"},
        {"SELECT %2 FROM t", "near \"%\": syntax error"},
    };
    for (const Case& c : cases) {
        try {
            db().execute(c.sql);
            ADD_FAILURE() << "accepted: " << c.sql;
        } catch (const sqlite::DatabaseError& e) {
            EXPECT_EQ(e.message(), QString(c.message)) << c.sql;
            EXPECT_FALSE(e.message().contains("INSERT") || e.message().contains("SELECT")) << c.sql;
            EXPECT_FALSE(e.statement().isEmpty()) << c.sql;
            EXPECT_EQ(errors::operatorText(e), QString(c.message)) << c.sql;
            EXPECT_TRUE(errors::consoleText(e).contains(e.statement())) << c.sql;
        }
        db().execute("DELETE FROM t");
    }
}

// A write the disk has no room for is rolled back whole and reads as such; any other storage
// error keeps SQLite's words.
TEST_F(SqliteLayerTest, AFullDiskReadsInPlainWordsAndTheTransactionLeavesNothing) {
    db().execute("INSERT INTO t (k) VALUES ('kept')");
    try {
        FullDisk full(db());
        sqlite::inTransaction(db(), [&] {
            for (int i = 0; i < 50; ++i)
                db().execute("INSERT INTO t (k, b) VALUES (?, ?)",
                             {QString::number(i), QByteArray(2000, 'b')});
        });
        ADD_FAILURE() << "the commit found room";
    } catch (const sqlite::DatabaseError& e) {
        EXPECT_TRUE(errors::isDiskFull(e));
        EXPECT_EQ(errors::operatorText(e), "The disk is full: nothing was saved.");
        // The console keeps SQLite's words and the statement.
        EXPECT_TRUE(errors::consoleText(e).startsWith("database or disk is full (code 13) while running: "))
            << errors::consoleText(e).toStdString();
    }
    EXPECT_EQ(rowsAsText(db(), "SELECT k FROM t"), QStringList{"kept"});
    const sqlite::DatabaseError locked("database is locked", SQLITE_BUSY);
    EXPECT_FALSE(errors::isDiskFull(locked));
    EXPECT_EQ(errors::operatorText(locked), "database is locked");
}

TEST_F(SqliteLayerTest, ARefusalReadsAsTheSystemsOwnException) {
    const Refusal refusal("Credit Note Guard Constraint Breach: 50%1 OFF");
    EXPECT_EQ(errors::operatorText(refusal),
              QString("Exception: Credit Note Guard Constraint Breach: 50%1 OFF"));
    EXPECT_EQ(errors::consoleText(refusal), errors::operatorText(refusal));
}

// WHERE and ORDER BY texts of the keyed helpers are written in the source: outside text cannot
// even be handed in.
static_assert(std::is_constructible_v<sqlite::SqlText, const char (&)[6]>);
static_assert(!std::is_constructible_v<sqlite::SqlText, QString>);
static_assert(!std::is_constructible_v<sqlite::SqlText, const char*>);

TEST_F(SqliteLayerTest, TransactionRollsBackWhenAnExceptionLeavesIt) {
    EXPECT_THROW(sqlite::inTransaction(db(),
                                       [&] {
                                           db().insert("t", {{"k", "a"}});
                                           db().insert("t", {{"k", "a"}}); // unique violation
                                       }),
                 sqlite::DatabaseError);
    EXPECT_EQ(countRows(db(), "t"), 0);
    EXPECT_FALSE(db().inTransaction());

    const qint64 n = sqlite::inTransaction(db(), [&] {
        db().insert("t", {{"k", "a"}});
        db().insert("t", {{"k", "b"}});
        return countRows(db(), "t");
    });
    EXPECT_EQ(n, 2);
    EXPECT_EQ(countRows(db(), "t"), 2);
}

TEST_F(SqliteLayerTest, NestedTransactionRollsBackOnlyItsOwnPart) {
    sqlite::Transaction outer(db());
    db().insert("t", {{"k", "outer"}});
    try {
        sqlite::Transaction inner(db());
        db().insert("t", {{"k", "inner"}});
        throw std::runtime_error("inner fails");
    } catch (const std::runtime_error&) {
    }
    outer.commit();
    EXPECT_EQ(rowsAsText(db(), "SELECT k FROM t"), QStringList({"outer"}));
}

namespace {

// The bytes of the book's pages the connection's cache holds now.
int cachedBytes(sqlite::Database& db) {
    int used = 0, highest = 0;
    sqlite3_db_status(db.handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

} // namespace

// A pass over a table of some 6 MB through a 64 MiB cache: under the guard the cache stays near
// SQLite's default size, and the connection's own size comes back when the guard ends, also when the
// pass fails.
TEST_F(SqliteLayerTest, APassUnderTheOnePassCacheKeepsFewPagesAndTheSizeComesBack) {
    db().execute("CREATE TABLE big (id INTEGER PRIMARY KEY, pad TEXT)");
    {
        sqlite::Transaction fill(db());
        for (int i = 0; i < 6000; ++i)
            db().execute("INSERT INTO big (pad) VALUES (?)", {QString(1000, QLatin1Char('x'))});
        fill.commit();
    }
    const auto cacheSize = [this] {
        return db().rawQueryFirst("PRAGMA cache_size").value("cache_size").toLongLong();
    };
    const auto pass = [this] {
        return db().rawQueryFirst("SELECT SUM(LENGTH(pad)) AS n FROM big").value("n");
    };
    db().execute("PRAGMA cache_size = -65536");
    db().execute("PRAGMA shrink_memory");

    {
        const sqlite::OnePassCache guard(db());
        EXPECT_EQ(pass().toLongLong(), 6000 * 1000);
        EXPECT_LT(cachedBytes(db()), 3 * 1024 * 1024);
    }
    EXPECT_EQ(cacheSize(), -65536);
    // The same pass without the guard keeps the table: the fixture is large enough to tell.
    EXPECT_EQ(pass().toLongLong(), 6000 * 1000);
    EXPECT_GT(cachedBytes(db()), 5 * 1024 * 1024);

    try {
        const sqlite::OnePassCache guard(db());
        db().rawQuery("SELECT no_such_column FROM big");
        FAIL() << "the statement was expected to fail";
    } catch (const sqlite::DatabaseError&) {
    }
    EXPECT_EQ(cacheSize(), -65536);
}

TEST(SqliteOpen, OnePathIsOpenedOnceAndAFailedOpenClosesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("v.db");
    int creations = 0;
    auto create = [&](sqlite::Database& d, int) {
        ++creations;
        d.execute("CREATE TABLE a (x)");
    };
    auto first = sqlite::Database::open(path, 3, create, {});
    auto second = sqlite::Database::open(path, 3, create, {});
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(first->userVersion(), 3);
    first.reset();
    second.reset();

    const QString other = dir.filePath("w.db");
    auto failing = [](sqlite::Database& d, int) {
        d.execute("CREATE TABLE a (x)");
        throw sqlite::DatabaseError("creation failed");
    };
    EXPECT_THROW(sqlite::Database::open(other, 3, failing, {}), sqlite::DatabaseError);
    auto reopened = sqlite::Database::open(other, 3, create, {});
    EXPECT_EQ(reopened->userVersion(), 3);
    EXPECT_EQ(tablesOf(*reopened), QStringList({"a"}));
    sqlite::Database::closeAllForTests();
}

} // namespace
