// Voucher numbers of the data store's postings: form, counters inside the caller's transaction,
// the calendar year pair, and the fallbacks for missing rows and values.
#include "base/errors.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"

using namespace testing_support;

namespace {

class NumberingTest : public FreshDatabaseTest {
protected:
    DatabaseHelper& helper() { return DatabaseHelper::instance(); }
    QString draw(const QString& type) {
        return sqlite::inTransaction(
            db(), [&] { return helper().getAndIncrementNextVoucherSerialNumber(db(), type); });
    }
    qint64 counterOf(const QString& type) {
        return db()
            .rawQueryFirst("SELECT last_counter FROM voucher_sequences WHERE voucher_type = ?", {type})
            .value("last_counter")
            .toLongLong();
    }
    void setCounter(const QString& type, qint64 counter, int padding = 4) {
        db().execute(
            "UPDATE voucher_sequences SET last_counter = ?, padding_length = ? WHERE voucher_type = ?",
            {counter, padding, type});
    }
};

// Each posting type has its own counter and prefix, and every expected number carries the 26-27
// year pair of the fixture's clock. A first draw gives 0001, the counter padded to four digits.
TEST_F(NumberingTest, EachPostingTypeDrawsFromItsOwnSequence) {
    const std::pair<const char*, const char*> cases[] = {
        {"PURCHASE_BILL", "PUR/26-27/0001"},
        {"PURCHASE_RETURN", "PRN/26-27/0001"},
        {"SALES_RETURN", "SRN/26-27/0001"},
        {"EXPENSES", "EXP/26-27/0001"},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(draw(type), expected) << type;
        // The counter in the table goes up only by the one draw, so the returned number and the
        // stored counter agree.
        EXPECT_EQ(counterOf(type), 1) << type;
    }
    // The others were not touched.
    EXPECT_EQ(
        rowsAsText(db(), "SELECT voucher_type FROM voucher_sequences WHERE last_counter <> 0 ORDER BY 1"),
        QStringList({"EXPENSES", "PURCHASE_BILL", "PURCHASE_RETURN", "SALES_RETURN"}));
}

TEST_F(NumberingTest, ConsecutiveNumbersInsideOneTransaction) {
    QStringList numbers;
    // All three draws share one transaction, so each one sees the counter the draw before it wrote
    // and gets the next number.
    sqlite::inTransaction(db(), [&] {
        for (int i = 0; i < 3; ++i)
            numbers << helper().getAndIncrementNextVoucherSerialNumber(db(), "PURCHASE_BILL");
    });
    EXPECT_EQ(numbers, QStringList({"PUR/26-27/0001", "PUR/26-27/0002", "PUR/26-27/0003"}));
    EXPECT_EQ(counterOf("PURCHASE_BILL"), 3);
    // The preview reads the committed counter of 3 and forecasts PURCHASE_BILL's next number,
    // 0004, without drawing it.
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0004");
}

TEST_F(NumberingTest, RolledBackPostingGivesItsNumberBack) {
    EXPECT_EQ(draw("SALES_RETURN"), "SRN/26-27/0001");
    // The failing posting's rollback must also undo the counter update that drawing 0002 made.
    try {
        sqlite::inTransaction(db(), [&] {
            EXPECT_EQ(helper().getAndIncrementNextVoucherSerialNumber(db(), "SALES_RETURN"),
                      "SRN/26-27/0002");
            throw sqlite::DatabaseError("the posting failed after drawing its number");
        });
        // This line runs only if the thrown error did not come out of inTransaction. The empty
        // catch below is the expected path.
        FAIL() << "the posting did not fail";
    } catch (const sqlite::DatabaseError&) {
    }
    // After the rollback the counter is back at 1, so the next real posting is numbered 0002 again
    // and no gap is left.
    EXPECT_EQ(counterOf("SALES_RETURN"), 1);
    EXPECT_EQ(draw("SALES_RETURN"), "SRN/26-27/0002");
}

TEST_F(NumberingTest, DrawingOutsideATransactionIsRefused) {
    // A draw must happen inside the caller's transaction. Outside one it is refused, and the
    // counter stays at 0.
    EXPECT_THROW(helper().getAndIncrementNextVoucherSerialNumber(db(), "PURCHASE_BILL"), Refusal);
    EXPECT_EQ(counterOf("PURCHASE_BILL"), 0);
}

TEST_F(NumberingTest, PreviewForecastsWithoutWriting) {
    // Asking twice gives the same number, because the preview only reads the counter and never
    // advances it.
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0001");
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0001");
    EXPECT_EQ(counterOf("PURCHASE_BILL"), 0);
    EXPECT_EQ(draw("PURCHASE_BILL"), "PUR/26-27/0001");
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0002");
}

// The pair is the two-digit calendar year of the day and the year after it. 2099 gives 99-00 and
// 2100 gives 00-01. The counter keeps climbing from 0001 to 0007 across the cases, because nothing
// resets it.
TEST_F(NumberingTest, YearPairFollowsTheCalendarDayOfNumbering) {
    struct Case {
        QDateTime now;
        const char* number;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)), "PUR/26-27/0001"},
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0)), "PUR/27-28/0002"},
        {QDateTime(QDate(2027, 3, 31), QTime(12, 0)), "PUR/27-28/0003"}, // not the April financial year
        {QDateTime(QDate(2027, 4, 1), QTime(12, 0)), "PUR/27-28/0004"},
        {QDateTime(QDate(2099, 6, 1), QTime(9, 0)), "PUR/99-00/0005"},
        {QDateTime(QDate(2100, 6, 1), QTime(9, 0)), "PUR/00-01/0006"},
        {QDateTime(QDate(2009, 6, 1), QTime(9, 0)), "PUR/09-10/0007"},
    };
    for (const Case& c : cases) {
        setNow(c.now);
        // The preview is checked before each draw, so every forecast must equal the number the
        // draw then takes.
        EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), c.number) << c.now.toString().toStdString();
        EXPECT_EQ(draw("PURCHASE_BILL"), c.number) << c.now.toString().toStdString();
    }
}

// Ten draws leave the counter at 10. Moving the clock into 2027 changes only the pair, so the
// eleventh number is 0011.
TEST_F(NumberingTest, CounterRunsOnAcrossTheYearPair) {
    for (int i = 0; i < 10; ++i)
        draw("PURCHASE_BILL");
    setNow(QDateTime(QDate(2027, 1, 2), QTime(9, 15)));
    EXPECT_EQ(draw("PURCHASE_BILL"), "PUR/27-28/0011");
}

TEST_F(NumberingTest, CounterLongerThanThePaddingIsWrittenInFull) {
    // The counter is set to 9999 with padding 4. The next value, 10000, has five digits and is
    // written unpadded.
    setCounter("EXPENSES", 9999);
    EXPECT_EQ(draw("EXPENSES"), "EXP/26-27/10000");
    EXPECT_EQ(counterOf("EXPENSES"), 10000);
    // With padding 6, counter 41 is drawn as 42 and written as six digits, 000042. Preview and
    // draw agree on this.
    setCounter("PURCHASE_BILL", 41, 6);
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/000042");
    EXPECT_EQ(draw("PURCHASE_BILL"), "PUR/26-27/000042");
}

// A type with no sequence row is numbered "DOC-" plus the clock in milliseconds since the epoch.
// Two draws one millisecond apart therefore differ, and the table is left as it was.
TEST_F(NumberingTest, TypeWithoutARowIsNumberedByTheClockAndCreatesNothing) {
    const QStringList before = rowsAsText(db(), "SELECT * FROM voucher_sequences ORDER BY voucher_type");
    const QDateTime first = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0, 123));
    setNow(first);
    const QString a = draw("CREDIT_MEMO");
    EXPECT_EQ(a, "DOC-" + QString::number(first.toMSecsSinceEpoch()));
    setNow(first.addMSecs(1));
    const QString b = draw("CREDIT_MEMO");
    EXPECT_EQ(b, "DOC-" + QString::number(first.toMSecsSinceEpoch() + 1));
    EXPECT_NE(a, b);
    EXPECT_EQ(rowsAsText(db(), "SELECT * FROM voucher_sequences ORDER BY voucher_type"), before);
}

TEST_F(NumberingTest, PreviewWithoutAPurchaseRowShowsTheFirstNumber) {
    db().execute("DELETE FROM voucher_sequences WHERE voucher_type = ?", {"PURCHASE_BILL"});
    setNow(QDateTime(QDate(2030, 5, 1), QTime(8, 0)));
    // Even with the clock in 2030, the preview for a missing purchase row still expects the 26-27
    // pair and 0001.
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0001");
    // Eight rows are left after the delete, so the preview did not write the row back.
    EXPECT_EQ(countRows(db(), "voucher_sequences"), 8);
}

// An older or hand-edited file may hold NULLs where the table now forbids them.
TEST_F(NumberingTest, NullPrefixAndPaddingFallBackAndNullCounterIsAnError) {
    // The table is rebuilt without its NOT NULL rules so that NULL prefix, counter and padding
    // values can be stored.
    db().execute("DROP TABLE voucher_sequences");
    db().execute(
        "CREATE TABLE voucher_sequences (voucher_type TEXT PRIMARY KEY, prefix TEXT, last_counter INTEGER, "
        "padding_length INTEGER)");
    db().execute("INSERT INTO voucher_sequences VALUES (?, ?, ?, ?)",
                 {"EXPENSES", QVariant(), 6, QVariant()});
    db().execute("INSERT INTO voucher_sequences VALUES (?, ?, ?, ?)",
                 {"PURCHASE_BILL", "PUR", QVariant(), 4});

    // With a NULL prefix and NULL padding, the draw falls back to "DOC" and four digits. Counter 6
    // becomes 0007.
    EXPECT_EQ(draw("EXPENSES"), "DOC/26-27/0007");
    EXPECT_EQ(counterOf("EXPENSES"), 7);
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0001");
    // A NULL counter still previews as 0001, but drawing from it is refused, and the counter stays
    // NULL.
    EXPECT_THROW(draw("PURCHASE_BILL"), Refusal);
    EXPECT_TRUE(db().rawQueryFirst("SELECT last_counter FROM voucher_sequences WHERE voucher_type = ?",
                                   {"PURCHASE_BILL"})
                    .value("last_counter")
                    .isNull());
}

} // namespace
