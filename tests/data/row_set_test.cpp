// Lists of rows as a RowSet: column order and storage classes as the statement gives them, NULL
// invalid, the map views, empty lists, shared texts read back exactly, rows built by hand.
#include "data/sqlite/database.h"
#include "data/sqlite/statement.h"
#include "support/row_texts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class RowSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = sqlite::Database::openPlain(m_dir.filePath("rows.db"));
        // Columns deliberately out of alphabetical order.
        m_db->execute(
            "CREATE TABLE t (id INTEGER PRIMARY KEY, zeta TEXT, alpha INTEGER, mid REAL, blob BLOB)");
    }
    sqlite::Database& db() { return *m_db; }
    QTemporaryDir m_dir;
    std::shared_ptr<sqlite::Database> m_db;
};

TEST_F(RowSetTest, KeepsTheStatementsColumnOrderAndStorageClasses) {
    db().execute("INSERT INTO t (zeta, alpha, mid, blob) VALUES (?, ?, ?, ?)",
                 {"z", 7, 2.5, QByteArray("\x01", 1)});
    db().execute("INSERT INTO t (zeta, alpha, mid, blob) VALUES (?, ?, ?, ?)",
                 {QVariant(), QVariant(), 3, {}});

    const sqlite::RowSet rows = db().rawQuery("SELECT zeta, alpha, mid, blob, id AS key FROM t ORDER BY id");
    EXPECT_EQ(rows.columns(), QStringList({"zeta", "alpha", "mid", "blob", "key"}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.cells().size(), 10);

    struct Case {
        int row;
        const char* key;
        int type; // QMetaType id, or UnknownType for NULL
        QVariant value;
    };
    const Case cases[] = {
        {0, "zeta", QMetaType::QString, QString("z")},
        {0, "alpha", QMetaType::LongLong, qint64(7)},
        {0, "mid", QMetaType::Double, 2.5},
        {0, "blob", QMetaType::QByteArray, QByteArray("\x01", 1)},
        {0, "key", QMetaType::LongLong, qint64(1)},
        {1, "zeta", QMetaType::UnknownType, {}},
        {1, "alpha", QMetaType::UnknownType, {}},
        {1, "mid", QMetaType::Double, 3.0}, // a whole number in a REAL column stays a real
        {1, "blob", QMetaType::UnknownType, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of row " + std::to_string(c.row));
        const QVariant v = rows.at(c.row).value(c.key);
        EXPECT_EQ(v.typeId(), c.type);
        EXPECT_EQ(v.isValid(), c.type != QMetaType::UnknownType);
        EXPECT_EQ(v, c.value);
        // The same cell by position and through the set.
        EXPECT_EQ(rows.cell(c.row, rows.columnIndex(c.key)), v);
        EXPECT_EQ(rows.value(c.row, QString(c.key)), v);
    }
}

TEST_F(RowSetTest, AMissingKeyGivesTheFallbackAndALaterEqualNameWins) {
    db().execute("INSERT INTO t (zeta, alpha) VALUES ('z', 1)");
    const sqlite::RowSet rows = db().rawQuery("SELECT zeta AS name, alpha AS name, mid FROM t");
    ASSERT_EQ(rows.size(), 1);
    const sqlite::RowView row = rows.first();
    EXPECT_EQ(rows.columnIndex("name"), 1);
    EXPECT_EQ(row.value("name"), QVariant(qint64(1)));
    EXPECT_EQ(QVariantMap(row).value("name"), QVariant(qint64(1))); // the map agrees
    EXPECT_EQ(rows.columnIndex("nothing"), -1);
    EXPECT_FALSE(row.contains("nothing"));
    EXPECT_FALSE(row.value("nothing").isValid());
    EXPECT_EQ(row.value("nothing", "fallback"), QVariant("fallback"));
    // A column that is there but NULL is not the fallback.
    EXPECT_TRUE(row.contains("mid"));
    EXPECT_FALSE(row.value("mid", "fallback").isValid());
}

TEST_F(RowSetTest, MapViewsHoldEveryColumnOfTheRow) {
    db().execute("INSERT INTO t (zeta, alpha, mid) VALUES ('first', 1, 1.5), ('second', 2, NULL)");
    const sqlite::RowSet rows = db().rawQuery("SELECT zeta, alpha, mid FROM t ORDER BY id");

    const QVariantMap second{{"zeta", "second"}, {"alpha", qint64(2)}, {"mid", QVariant()}};
    EXPECT_EQ(rows.toMap(1), second);
    EXPECT_EQ(rows.at(1).toMap(), second);
    const QList<QVariantMap> maps = rows.toMaps();
    ASSERT_EQ(maps.size(), 2);
    EXPECT_EQ(maps.at(1), second);
    EXPECT_EQ(keysOf(maps.at(0)), "alpha,mid,zeta");

    // A loop over rows as maps, as code written for lists of maps reads them.
    QStringList names;
    for (const sqlite::Row& r : rows)
        names << r.value("zeta").toString() + "|" + QString::number(r.size());
    EXPECT_EQ(names, QStringList({"first|3", "second|3"}));
    // And over the light views.
    double sum = 0.0;
    for (const sqlite::RowView r : rows)
        sum += r.value("mid").toDouble();
    EXPECT_EQ(sum, 1.5);
    EXPECT_EQ(table(rows, {"zeta", "mid"}), (std::vector<std::string>{"first|1.5", "second|NULL"}));
}

TEST_F(RowSetTest, AnEmptyListKeepsItsColumns) {
    const sqlite::RowSet rows = db().rawQuery("SELECT alpha, zeta AS label FROM t WHERE id = ?", {42});
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(rows.size(), 0);
    EXPECT_EQ(rows.columns(), QStringList({"alpha", "label"}));
    EXPECT_EQ(rows.columnIndex("label"), 1);
    EXPECT_TRUE(rows.toMaps().isEmpty());
    EXPECT_EQ(rows.begin(), rows.end());
    // The keyed helper gives the same.
    EXPECT_EQ(db().query("t", {"mid", "id"}).columns(), QStringList({"mid", "id"}));
}

// Texts that repeat down a column are shared between rows; whatever is shared or not, every cell
// reads back as written: texts that differ only in length or in their last byte, texts longer than
// any shared one, more distinct values than are remembered, texts that are not ASCII, and a
// column whose texts all differ.
TEST_F(RowSetTest, RepeatedTextsReadBackExactly) {
    QStringList written;
    const QStringList pool = {"CASH",    "CREDIT", "CASH ",   "CASI",           "UPI",
                              "₹ rupee", "",       "Ünïcödé", "BANK A",         "BANK B",
                              "BANK C",  "D",      "E",       QString(60, 'x'), QString(60, 'x') + "y"};
    sqlite::Transaction tx(db());
    for (int i = 0; i < 400; ++i) {
        // Runs of one value, then values in turn, then a column of all-different texts.
        const QString text = i < 40    ? pool.at(0)
                             : i < 200 ? pool.at(i % 5)
                             : i < 300 ? pool.at(i % pool.size())
                                       : QString("unique %1").arg(i);
        written << text;
        db().execute("INSERT INTO t (zeta, alpha) VALUES (?, ?)", {text, i});
    }
    tx.commit();
    // `serial` differs in every row from the first on, so its texts soon stop being compared.
    const sqlite::RowSet rows = db().rawQuery("SELECT zeta, 'n' || alpha AS serial FROM t ORDER BY alpha");
    ASSERT_EQ(rows.size(), written.size());
    for (int i = 0; i < written.size(); ++i) {
        ASSERT_EQ(rows.at(i).value("zeta").toString(), written.at(i)) << "row " << i;
        ASSERT_EQ(rows.at(i).value("serial").toString(), QString("n%1").arg(i));
    }
    // The run at the top is one string, not forty.
    EXPECT_TRUE(rows.at(0).value("zeta").toString().isSharedWith(rows.at(39).value("zeta").toString()));
}

TEST_F(RowSetTest, AStatementReadAgainGivesExactlyItsNewRows) {
    sqlite::Transaction tx(db());
    for (int i = 0; i < 300; ++i)
        db().execute("INSERT INTO t (zeta, alpha) VALUES (?, ?)", {QString("row %1").arg(i), i});
    tx.commit();
    // The same statement, long then short then long again (its room is reserved from the last run).
    sqlite::Statement stmt(db(), "SELECT alpha, zeta FROM t WHERE alpha < ? ORDER BY alpha");
    for (int limit : {300, 2, 0, 300, 5}) {
        SCOPED_TRACE(limit);
        const sqlite::RowSet rows = stmt.all({limit});
        ASSERT_EQ(rows.size(), limit);
        ASSERT_EQ(rows.cells().size(), 2 * limit);
        for (int i = 0; i < limit; ++i) {
            EXPECT_EQ(rows.at(i).value("alpha").toLongLong(), i);
            EXPECT_EQ(rows.at(i).value("zeta").toString(), QString("row %1").arg(i));
        }
    }
}

TEST(HandBuiltRowSetTest, RowsAreAppendedWholeOrNotAtAll) {
    sqlite::RowSet rows({"name", "qty"}, {{"SOAP", 3}, {"OIL", QVariant()}});
    EXPECT_EQ(table(rows, {"name", "qty"}), (std::vector<std::string>{"SOAP|3", "OIL|NULL"}));
    rows.appendRow({"TEA", 1.5});
    EXPECT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.last().value("qty"), QVariant(1.5));

    EXPECT_THROW(rows.appendRow({"TOO", "MANY", "CELLS"}), sqlite::DatabaseError);
    EXPECT_THROW(rows.appendRow(QVariantList{"FEW"}), sqlite::DatabaseError);
    EXPECT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.cells().size(), 6);

    const sqlite::RowSet same({"name", "qty"}, {{"SOAP", 3}, {"OIL", QVariant()}, {"TEA", 1.5}});
    EXPECT_TRUE(rows == same);
    const sqlite::RowSet otherColumns({"name", "count"}, {{"SOAP", 3}, {"OIL", QVariant()}, {"TEA", 1.5}});
    EXPECT_FALSE(rows == otherColumns);
}

} // namespace
