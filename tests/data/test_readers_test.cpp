// The tests' own readers: a row read by a column it lacks fails the test by name instead of
// comparing as an invalid value, and Qt's values print as text when an expectation fails.
#include "support/row_reading.h"
#include "support/row_texts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace testing_support;

TEST(RowReadingTest, AColumnTheRowHasReadsItsCell) {
    const QVariantMap row{{"state_region", "KERALA"}, {"code", qint64(7)}, {"note", QVariant()}};
    EXPECT_EQ(cell(row, "state_region"), QVariant("KERALA"));
    const CheckedRow checked(row);
    EXPECT_EQ(checked["code"].toLongLong(), 7);
    // A NULL cell is a column the row has: it reads as NULL and fails nothing.
    EXPECT_FALSE(checked.value("note").isValid());
    const sqlite::RowSet set({"id", "name"}, {{qint64(1), "INK"}});
    EXPECT_EQ(cell(set.first(), "name"), QVariant("INK"));
}

TEST(RowReadingTest, AColumnTheRowLacksFailsTheTestNamingItAndTheColumnsThere) {
    const QVariantMap row{{"state_region", "KERALA"}, {"code", qint64(7)}};
    EXPECT_NONFATAL_FAILURE((void)cell(row, "state"),
                            "no column \"state\" in the row; it has: code, state_region");
    const CheckedRow checked(row);
    EXPECT_NONFATAL_FAILURE((void)checked["state"], "no column \"state\"");
    // An absent key would compare equal to an invalid variant, so the check would pass: the read
    // fails instead.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(checked["state"], QVariant()), "no column");
    const sqlite::RowSet set({"id", "name"}, {{qint64(1), "INK"}});
    EXPECT_NONFATAL_FAILURE((void)cell(set.first(), "nmae"),
                            "no column \"nmae\" in the row; it has: id, name");
    EXPECT_NONFATAL_FAILURE(table(set, {"id", "nmae"}), "no column \"nmae\"");
    EXPECT_NONFATAL_FAILURE((void)CheckedRow(std::optional<QVariantMap>())["id"], "no row was read");
}

TEST(QtPrintersTest, QtValuesPrintAsText) {
    using ::testing::PrintToString;
    struct Case {
        std::string printed;
        std::string expected;
    };
    const Case cases[] = {
        {PrintToString(QString("Invoice \"7\"\nsaved ₹")), "\"Invoice \\\"7\\\"\\nsaved ₹\""},
        {PrintToString(QString()), "null QString"},
        {PrintToString(QStringList{"a", "b"}), "{\"a\", \"b\"}"},
        {PrintToString(QVariant()), "QVariant(invalid)"},
        {PrintToString(QVariant(qint64(42))), "QVariant(qlonglong, 42)"},
        {PrintToString(QVariant(0.1)), "QVariant(double, 0.10000000000000001)"},
        {PrintToString(QVariant(QString("x"))), "QVariant(QString, \"x\")"},
        {PrintToString(QVariant(QMetaType::fromType<qint64>())), "QVariant(qlonglong, null)"},
        {PrintToString(QVariantMap{{"id", 1}, {"name", "INK"}}),
         "{id: QVariant(int, 1), name: QVariant(QString, \"INK\")}"},
        {PrintToString(QByteArray("%PDF\n\x01")), "\"%PDF\\x0a\\x01\""},
        {PrintToString(QDate(2026, 12, 15)), "2026-12-15"},
        {PrintToString(QDate()), "invalid QDate"},
        {PrintToString(QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7))), "2026-12-15T09:05:07.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.printed, c.expected);
    // A long byte string shows its start and its size.
    const std::string pdf = PrintToString(QByteArray(5000, 'x'));
    EXPECT_LT(pdf.size(), 200u);
    EXPECT_NE(pdf.find("(5000 bytes)"), std::string::npos);
    // A long list shows one item a line.
    const std::string lines = PrintToString(QStringList(6, QString(20, 'y')));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 7);
}

} // namespace
