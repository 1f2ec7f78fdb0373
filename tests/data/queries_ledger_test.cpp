// The general ledger statement: the opening balance from the stored opening and the earlier
// lines, the lines of the range in date order, and the whole last day up to the next midnight.
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/schema_probe.h"
#include "support/small_book.h"

#include <algorithm>
#include <stdexcept>

using namespace testing_support;

namespace {

class LedgerQueryTest : public testing_support::FreshDatabaseTest {
protected:
    DatabaseHelper& helper() { return DatabaseHelper::instance(); }
    static QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
        return {QDate(y, m, d), QTime(h, min)};
    }
    static double signedSum(const sqlite::RowSet& postings) {
        double sum = 0.0;
        for (const sqlite::Row& p : postings)
            sum += p.value("amount").toDouble() * p.value("account_sign").toInt();
        return sum;
    }
};

const QStringList kPostingKeys = {"voucher_number", "voucher_date", "voucher_type",
                                  "narration",      "amount",       "account_sign"};

TEST_F(LedgerQueryTest, OpeningRangeAndClosingOfACustomerOverTwoMonths) {
    SmallBook book(db());
    const qint64 ravi = book.account(100001, "RAVI STORES", "ASSETS", "CUSTOMER", 500.0);
    const qint64 sales = 4001;
    // Before December: +200 and -50 on top of the stored opening of 500.
    book.journal("JV/1", "2026-11-30T23:59:59.999", "JOURNAL", "late November",
                 {{ravi, 200, 1}, {sales, 200, -1}});
    book.journal("JV/2", "2026-11-15T10:00:00.000", "JOURNAL", "mid November",
                 {{ravi, 50, -1}, {1001, 50, 1}});
    // December, written out of date order; JV/8 shares INV/5's date and comes after it by id.
    book.journal("INV/3", "2026-12-01T00:00:00.000", "SALES_INVOICE", "first",
                 {{ravi, 1000, 1}, {sales, 1000, -1}});
    book.journal("REC/4", "2026-12-10T09:00:00.000", "RECEIPT", "paid", {{1001, 300, 1}, {ravi, 300, -1}});
    book.journal("INV/5", "2026-12-05T12:00:00.000", "SALES_INVOICE", "second",
                 {{ravi, 120, 1}, {sales, 120, -1}});
    book.journal("JV/6", "2026-12-31T23:59:59.500", "JOURNAL", "last second",
                 {{ravi, 80, 1}, {sales, 80, -1}});
    book.journal("REC/7", "2027-01-01T00:00:00.000", "RECEIPT", "new year",
                 {{1001, 999, 1}, {ravi, 999, -1}});
    book.journal("JV/8", "2026-12-05T12:00:00.000", "JOURNAL", "same moment",
                 {{ravi, 20, -1}, {1001, 20, 1}});
    // Another account's line in the range stays out.
    book.journal("JV/9", "2026-12-20T10:00:00.000", "JOURNAL", "not ravi", {{1001, 5, 1}, {sales, 5, -1}});

    // Only the days count: the times of day given here change nothing.
    const LedgerStatementReport dec =
        helper().generateGeneralLedgerReport(ravi, at(2026, 12, 1, 15, 45), at(2026, 12, 31, 8, 0));
    EXPECT_EQ(str(dec.accountName), "RAVI STORES");
    EXPECT_EQ(str(dec.accountType), "CUSTOMER");
    EXPECT_DOUBLE_EQ(dec.openingBalance, 500.0 + 200.0 - 50.0);
    EXPECT_EQ(table(dec.postingsList, kPostingKeys),
              (std::vector<std::string>{
                  "INV/3|2026-12-01T00:00:00.000|SALES_INVOICE|first|1000.0|1",
                  "INV/5|2026-12-05T12:00:00.000|SALES_INVOICE|second|120.0|1",
                  "JV/8|2026-12-05T12:00:00.000|JOURNAL|same moment|20.0|-1",
                  "REC/4|2026-12-10T09:00:00.000|RECEIPT|paid|300.0|-1",
                  "JV/6|2026-12-31T23:59:59.500|JOURNAL|last second|80.0|1",
              }));
    ASSERT_FALSE(dec.postingsList.isEmpty());
    EXPECT_EQ(keysOf(dec.postingsList.first()),
              "account_sign,amount,narration,voucher_date,voucher_number,voucher_type");
    const double decemberClose = dec.openingBalance + signedSum(dec.postingsList);
    EXPECT_DOUBLE_EQ(decemberClose, 650.0 + 1000.0 + 120.0 - 20.0 - 300.0 + 80.0);

    // January opens where December closed, and runs to the balance the postings left.
    const LedgerStatementReport jan =
        helper().generateGeneralLedgerReport(ravi, at(2027, 1, 1), at(2027, 1, 31));
    EXPECT_DOUBLE_EQ(jan.openingBalance, decemberClose);
    EXPECT_EQ(table(jan.postingsList, {"voucher_number", "amount", "account_sign"}),
              (std::vector<std::string>{"REC/7|999.0|-1"}));
    const double current =
        db().rawQueryFirst("SELECT current_balance FROM chart_of_accounts WHERE code = ?", {ravi})
            .value("current_balance")
            .toDouble();
    EXPECT_DOUBLE_EQ(jan.openingBalance + signedSum(jan.postingsList), current);
}

TEST_F(LedgerQueryTest, TheWholeLastDayBelongsToTheRange) {
    // One account per stamp, each with a single debit of 10, read for 31 December alone.
    struct Case {
        const char* stamp;
        bool inRange;
        double opening;
    };
    const Case cases[] = {
        {"2026-12-30T23:59:59.999", false, 10.0}, // the day before: part of the opening
        {"2026-12-31T00:00:00.000", true, 0.0},
        {"2026-12-31T23:59:59.000", true, 0.0},
        {"2026-12-31T23:59:59.500", true, 0.0},
        {"2026-12-31T23:59:59.999999", true, 0.0}, // a clock with microseconds
        {"2027-01-01T00:00:00.000", false, 0.0},   // the next day: neither
    };
    SmallBook book(db());
    qint64 code = 100100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        ++code;
        book.account(code, QStringLiteral("PARTY %1").arg(code), "ASSETS", "CUSTOMER");
        book.journal("JV", c.stamp, "JOURNAL", "", {{code, 10, 1}, {4001, 10, -1}});
        const LedgerStatementReport r =
            helper().generateGeneralLedgerReport(code, at(2026, 12, 31, 12), at(2026, 12, 31, 12));
        EXPECT_EQ(r.postingsList.size(), c.inRange ? 1 : 0);
        EXPECT_DOUBLE_EQ(r.openingBalance, c.opening);
    }
}

TEST_F(LedgerQueryTest, AnAccountWithoutLinesOpensAtItsStoredAmount) {
    struct Case {
        const char* label;
        QVariant stored;
        double opening;
    };
    const Case cases[] = {
        {"real", 250.75, 250.75},
        {"null", QVariant(), 0.0},
        {"numeric text", QStringLiteral("12.5"), 12.5},
        {"not a number", QStringLiteral("abc"), 0.0},
    };
    SmallBook book(db());
    qint64 code = 1200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        book.account(++code, "PETTY HEAD", "ASSETS", "GENERAL_EXPENSE", c.stored);
        const LedgerStatementReport r =
            helper().generateGeneralLedgerReport(code, at(2026, 1, 1), at(2026, 12, 31));
        EXPECT_DOUBLE_EQ(r.openingBalance, c.opening);
        EXPECT_TRUE(r.postingsList.isEmpty());
        EXPECT_EQ(str(r.accountName), "PETTY HEAD");
    }
}

TEST_F(LedgerQueryTest, ABusyAccountGivesTheSameStatementAsTheLinesSay) {
    // Enough lines that the statement walks headers rather than the account's own lines, with
    // vouchers written out of date order (back-dated bills, a late correction dated in January)
    // so that header ids and dates disagree often.
    SmallBook book(db());
    const qint64 stock = 1003;
    struct Posted {
        QString date;
        double signedAmount;
    };
    QList<Posted> posted;
    sqlite::Transaction tx(db());
    for (int i = 0; i < 2600; ++i) {
        const QDate day = QDate(2026, 1, 1).addDays((i * 7) % 365);
        const QDate written = i % 5 == 0 ? day.addDays(-(i % 11)) : day; // some back-dated
        const QString date = written.toString("yyyy-MM-dd") +
                             QStringLiteral("T%1:00:00.000").arg(8 + i % 12, 2, 10, QLatin1Char('0'));
        const double amount = 10.0 + i % 97;
        const int sign = i % 3 == 0 ? -1 : 1;
        book.journal(QStringLiteral("JV/%1").arg(i), date, "JOURNAL", "",
                     {{stock, amount, sign}, {4001, amount, -sign}});
        posted << Posted{date, amount * sign};
    }
    tx.commit();

    struct Case {
        QDate first, last;
    };
    const Case cases[] = {
        {QDate(2026, 6, 1), QDate(2026, 6, 30)},                                            // mid-year
        {QDate(2026, 1, 1), QDate(2026, 12, 31)},                                           // the whole year
        {QDate(2026, 12, 20), QDate(2027, 1, 10)}, {QDate(2025, 3, 1), QDate(2025, 3, 31)}, // before anything
        {QDate(2027, 2, 1), QDate(2027, 2, 28)}, // after everything
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toString(Qt::ISODate).toStdString());
        const QString from = DayRange::midnightOf(c.first), until = DayRange::midnightOf(c.last.addDays(1));
        double before = 0.0;
        int inRange = 0;
        double rangeSum = 0.0;
        for (const Posted& p : posted) {
            if (p.date < from)
                before += p.signedAmount;
            else if (p.date < until) {
                ++inRange;
                rangeSum += p.signedAmount;
            }
        }
        const LedgerStatementReport r = helper().generateGeneralLedgerReport(
            stock, QDateTime(c.first, QTime(12, 0)), QDateTime(c.last, QTime(12, 0)));
        EXPECT_NEAR(r.openingBalance, before, 1e-6);
        EXPECT_EQ(r.postingsList.size(), inRange);
        EXPECT_NEAR(signedSum(r.postingsList), rangeSum, 1e-6);
        for (int i = 1; i < r.postingsList.size(); ++i)
            ASSERT_LE(r.postingsList[i - 1].value("voucher_date").toString(),
                      r.postingsList[i].value("voucher_date").toString());
    }
}

// The statement of a busy account remembers the headers' dates between reads; whatever is written
// in between, by this connection, inside a transaction or by another connection, shows in the next
// read as the lines say.
TEST_F(LedgerQueryTest, ABusyAccountsOpeningFollowsEveryWriteBetweenReads) {
    SmallBook book(db());
    const qint64 stock = 1003;
    {
        sqlite::Transaction tx(db());
        for (int i = 0; i < 2100; ++i) {
            const QDate day = QDate(2026, 1, 1).addDays(i % 360);
            book.journal(QStringLiteral("JV/%1").arg(i), day.toString("yyyy-MM-dd") + "T10:00:00.000",
                         "JOURNAL", "", {{stock, 10.0, 1}, {4001, 10.0, -1}});
        }
        tx.commit();
    }
    const auto opening = [&] {
        return helper()
            .generateGeneralLedgerReport(stock, at(2026, 6, 1, 12), at(2026, 6, 30, 12))
            .openingBalance;
    };
    const auto marchVoucher = [](SmallBook& b, const QString& number, double amount) {
        b.journal(number, "2026-03-05T09:00:00.000", "JOURNAL", "", {{stock, amount, 1}, {4001, amount, -1}});
    };
    const double first = opening();

    marchVoucher(book, "LATE/1", 7.0); // written last, dated before the range
    EXPECT_NEAR(opening(), first + 7.0, 1e-9) << "a voucher this connection wrote";

    {
        sqlite::Transaction tx(db());
        marchVoucher(book, "LATE/2", 5.0);
        EXPECT_NEAR(opening(), first + 12.0, 1e-9) << "inside the transaction that wrote it";
    } // rolled back
    EXPECT_NEAR(opening(), first + 7.0, 1e-9) << "after its transaction was undone";

    {
        const auto other = sqlite::Database::openPlain(dbPath());
        SmallBook otherBook(*other);
        marchVoucher(otherBook, "LATE/3", 3.0);
    }
    EXPECT_NEAR(opening(), first + 10.0, 1e-9) << "a voucher another connection wrote";

    // A voucher dated inside the range but written before most of it leaves the opening alone.
    book.journal("EARLY/1", "2026-06-10T09:00:00.000", "JOURNAL", "", {{stock, 100.0, 1}, {4001, 100.0, -1}});
    EXPECT_NEAR(opening(), first + 10.0, 1e-9);
}

TEST_F(LedgerQueryTest, AVoucherEnteredLaterForAnEarlierDayListsInItsOwnMonthInDateOrder) {
    // Vouchers written day by day through a quarter, the stock account in each (enough lines for
    // its busy reading) and a customer in four; then a correction dated 14 February entered after
    // all of them, so that February's headers span ids up to the very last.
    SmallBook book(db());
    const qint64 stock = 1003;
    const qint64 ravi = book.account(100001, "RAVI STORES", "ASSETS", "CUSTOMER");
    const QList<QDate> raviDays = {QDate(2026, 1, 5), QDate(2026, 2, 2), QDate(2026, 2, 20),
                                   QDate(2026, 3, 3)};
    struct Posted {
        qint64 account;
        QString date;
        double signedAmount;
    };
    QList<Posted> posted;
    {
        sqlite::Transaction tx(db());
        for (QDate day(2026, 1, 1); day <= QDate(2026, 3, 31); day = day.addDays(1))
            for (int k = 0; k < 24; ++k) {
                const QString number = QStringLiteral("V/%1/%2").arg(day.toString(Qt::ISODate)).arg(k);
                const QString date = QDateTime(day, QTime(8, 0).addSecs(k * 1200))
                                         .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
                const bool withRavi = k == 0 && raviDays.contains(day);
                QList<BookLine> lines = {{stock, 10, 1}, {4001, withRavi ? 15.0 : 10.0, -1}};
                posted << Posted{stock, date, 10.0};
                if (withRavi) {
                    lines << BookLine{ravi, 5, 1};
                    posted << Posted{ravi, date, 5.0};
                }
                book.journal(number, date, "JOURNAL", "", lines);
            }
        tx.commit();
    }
    const QString late = QStringLiteral("2026-02-14T18:00:00.000");
    book.journal("JV/LATE", late, "JOURNAL", "entered late", {{stock, 7, -1}, {ravi, 3, -1}, {1001, 10, 1}});
    posted << Posted{stock, late, -7.0} << Posted{ravi, late, -3.0};

    const QStringList keys = {"voucher_number", "voucher_date", "amount", "account_sign"};
    // February lists the correction where its date puts it, between the vouchers around it.
    const LedgerStatementReport raviFebruary =
        helper().generateGeneralLedgerReport(ravi, at(2026, 2, 1), at(2026, 2, 28));
    EXPECT_EQ(table(raviFebruary.postingsList, keys),
              (std::vector<std::string>{"V/2026-02-02/0|2026-02-02T08:00:00.000|5.0|1",
                                        "JV/LATE|2026-02-14T18:00:00.000|3.0|-1",
                                        "V/2026-02-20/0|2026-02-20T08:00:00.000|5.0|1"}));
    const std::vector<std::string> stockFebruary = table(
        helper().generateGeneralLedgerReport(stock, at(2026, 2, 1), at(2026, 2, 28)).postingsList, keys);
    const auto at14 =
        std::find(stockFebruary.begin(), stockFebruary.end(), "JV/LATE|2026-02-14T18:00:00.000|7.0|-1");
    ASSERT_NE(at14, stockFebruary.end());
    ASSERT_TRUE(at14 != stockFebruary.begin() && at14 + 1 != stockFebruary.end());
    EXPECT_EQ(*(at14 - 1), "V/2026-02-14/23|2026-02-14T15:40:00.000|10.0|1");
    EXPECT_EQ(*(at14 + 1), "V/2026-02-15/0|2026-02-15T08:00:00.000|10.0|1");

    // Each month lists its own lines in date order, the correction in February's alone, and
    // opens with everything dated before it.
    for (const qint64 account : {stock, ravi})
        for (int month = 1; month <= 3; ++month) {
            SCOPED_TRACE(QStringLiteral("%1 month %2").arg(account).arg(month).toStdString());
            const QDate first(2026, month, 1);
            const QString from = DayRange::midnightOf(first);
            const QString until = DayRange::midnightOf(first.addMonths(1));
            double before = 0.0, inRange = 0.0;
            int lines = 0;
            for (const Posted& p : posted) {
                if (p.account != account)
                    continue;
                if (p.date < from)
                    before += p.signedAmount;
                else if (p.date < until) {
                    inRange += p.signedAmount;
                    ++lines;
                }
            }
            const LedgerStatementReport r =
                helper().generateGeneralLedgerReport(account, QDateTime(first, QTime(9, 0)),
                                                     QDateTime(first.addMonths(1).addDays(-1), QTime(9, 0)));
            EXPECT_DOUBLE_EQ(r.openingBalance, before);
            EXPECT_EQ(r.postingsList.size(), lines);
            EXPECT_DOUBLE_EQ(signedSum(r.postingsList), inRange);
            bool listsLate = false;
            for (int i = 0; i < r.postingsList.size(); ++i) {
                listsLate = listsLate || r.postingsList[i].value("voucher_number").toString() == "JV/LATE";
                if (i > 0) {
                    ASSERT_LE(r.postingsList[i - 1].value("voucher_date").toString(),
                              r.postingsList[i].value("voucher_date").toString());
                }
            }
            EXPECT_EQ(listsLate, month == 2);
        }
}

TEST_F(LedgerQueryTest, AnUnknownCodeFailsWithItsMessage) {
    db();
    try {
        helper().generateGeneralLedgerReport(987654, at(2026, 12, 1), at(2026, 12, 31));
        FAIL() << "no error for a missing account";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Target ledger chart profile not found.");
    }
}

} // namespace
