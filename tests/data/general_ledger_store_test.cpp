// The ledger screen's reads: a statement's figures by aggregate against the lines summed one by
// one, and its pages, which together give the whole read's rows in its order.
#include "data/stores/general_ledger_store.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/small_book.h"

#include <algorithm>

using namespace testing_support;

namespace {

constexpr qint64 kStock = 1003, kRevenue = 4001, kRavi = 100001;

const QStringList kPostingKeys = {"voucher_number", "voucher_date", "voucher_type",
                                  "narration",      "amount",       "account_sign"};

struct Posted {
    qint64 account;
    QString date;
    double amount;
    int sign;
};

class GeneralLedgerStoreTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        SmallBook book(db());
        book.account(kRavi, "RAVI STORES", "ASSETS", "CUSTOMER", 250.0);
        // The stock account in every voucher (enough lines that its pages walk the headers), the
        // customer in one of twenty; a fifth of the vouchers back-dated and a run of late
        // corrections dated in January, so that header ids and dates disagree often.
        sqlite::Transaction tx(db());
        // 2,860 vouchers: the stock account's 3,300 lines.
        for (int i = 0; i < 2860; ++i) {
            QDate day = QDate(2026, 1, 1).addDays((i * 7) % 365);
            if (i % 5 == 0)
                day = day.addDays(-(i % 11));
            if (i > 2760)
                day = QDate(2026, 1, 1 + i % 28);
            const QString date = day.toString("yyyy-MM-dd") +
                                 QStringLiteral("T%1:00:00.000").arg(8 + i % 12, 2, 10, QLatin1Char('0'));
            const double amount = 10.0 + i % 97 + 0.25 * (i % 4);
            const int sign = i % 3 == 0 ? -1 : 1;
            QList<BookLine> lines = {{kStock, amount, sign}, {kRevenue, amount, -sign}};
            m_posted << Posted{kStock, date, amount, sign};
            if (i % 20 == 0) {
                // Two lines of one account under one header: a page may end between them.
                lines << BookLine{kRavi, 3.0, 1} << BookLine{kRavi, 3.0, -1};
                m_posted << Posted{kRavi, date, 3.0, 1} << Posted{kRavi, date, 3.0, -1};
            }
            if (i % 13 == 0) {
                // The same on the stock account, which is read page by page.
                lines << BookLine{kStock, 2.5, 1} << BookLine{kStock, 2.5, -1};
                m_posted << Posted{kStock, date, 2.5, 1} << Posted{kStock, date, 2.5, -1};
            }
            book.journal(QStringLiteral("JV/%1").arg(i), date, "JOURNAL", QStringLiteral("n%1").arg(i),
                         lines);
        }
        tx.commit();
    }

    // The figures the lines give, summed one by one.
    LedgerFigures direct(qint64 account, double stored, const DayRange& days) const {
        LedgerFigures f;
        f.openingBalance = stored;
        for (const Posted& p : m_posted) {
            if (p.account != account)
                continue;
            if (p.date < days.from)
                f.openingBalance += p.amount * p.sign;
            else if (p.date < days.until)
                (p.sign == 1 ? f.debits : f.credits) += p.amount;
        }
        return f;
    }

    PagedRows paged(qint64 account, const DayRange& days, int rows) {
        return PagedRows(db(), std::make_shared<LedgerPages>(account, days), LedgerPages::kKeyColumns, rows);
    }

    // Rows `from` up to `to` of a paged statement, as read through it.
    std::vector<std::string> rowsOf(const PagedRows& pages, qsizetype from, qsizetype to) {
        std::vector<std::string> texts;
        for (qsizetype r = from; r < to; ++r) {
            const PagedRows::At at = pages.at(db(), r);
            texts.push_back(table(QList<QVariantMap>{at.block->toMap(at.row)}, kPostingKeys).front());
        }
        return texts;
    }

    // Every row of the statement read in blocks of `rows`, joined, and how many blocks that took.
    std::vector<std::string> allPages(qint64 account, const DayRange& days, int rows, int* pages) {
        const PagedRows read = paged(account, days, rows);
        *pages = int(std::max<qsizetype>(1, (read.size() + read.blockRows() - 1) / read.blockRows()));
        return table(read.wholeRows(db()), kPostingKeys);
    }

    QList<Posted> m_posted;
};

struct Range {
    QDate first, last;
};
const Range kRanges[] = {
    {QDate(2026, 1, 1), QDate(2026, 1, 31)},   // the late corrections' month
    {QDate(2026, 6, 1), QDate(2026, 6, 30)},   // mid-year
    {QDate(2026, 1, 1), QDate(2026, 12, 31)},  // the whole year
    {QDate(2026, 12, 20), QDate(2027, 1, 10)}, // over the year's end
    {QDate(2027, 2, 1), QDate(2027, 2, 28)},   // after everything
};

TEST_F(GeneralLedgerStoreTest, FiguresEqualTheLinesSummedOverFiveRangesInAndOutOfATransaction) {
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.first.toString(Qt::ISODate).toStdString());
        const DayRange days = DayRange::ofDays(r.first, r.last);
        for (const auto& [account, stored] : {std::pair{kStock, 0.0}, std::pair{kRavi, 250.0}}) {
            SCOPED_TRACE(account);
            const LedgerFigures want = direct(account, stored, days);
            const auto check = [&](const LedgerFigures& got) {
                EXPECT_NEAR(got.openingBalance, want.openingBalance, 1e-6);
                EXPECT_NEAR(got.debits, want.debits, 1e-6);
                EXPECT_NEAR(got.credits, want.credits, 1e-6);
                EXPECT_NEAR(got.closing(), want.openingBalance + want.debits - want.credits, 1e-6);
            };
            check(GeneralLedgerStore(db()).figures(account, days));
            // As the screen loads them, with the lines: the range's headers counted once for both.
            check(GeneralLedgerStore(db()).statement(account, days, 97).figures);
            // Inside a transaction nothing kept between reads is used.
            sqlite::Transaction tx(db());
            check(GeneralLedgerStore(db()).figures(account, days));
        }
    }
}

TEST_F(GeneralLedgerStoreTest, PagesJoinedAreTheWholeReadInItsOrder) {
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.first.toString(Qt::ISODate).toStdString());
        const DayRange days = DayRange::ofDays(r.first, r.last);
        for (const qint64 account : {kStock, kRavi}) {
            SCOPED_TRACE(account);
            const LedgerStatementReport whole = DatabaseHelper::instance().generateGeneralLedgerReport(
                account, QDateTime(r.first, QTime(9, 0)), QDateTime(r.last, QTime(9, 0)));
            int pages = 0;
            EXPECT_EQ(allPages(account, days, 97, &pages), table(whole.postingsList, kPostingKeys));
            const LedgerStatementPages loaded = GeneralLedgerStore(db()).statement(account, days, 97);
            EXPECT_EQ(table(loaded.postings.wholeRows(db()), kPostingKeys),
                      table(whole.postingsList, kPostingKeys));
            // The customer's few lines come whole; the stock account's year, block by block.
            if (account == kRavi) {
                EXPECT_EQ(pages, 1);
            } else if (r.last.dayOfYear() - r.first.dayOfYear() > 300) {
                EXPECT_GT(pages, 20);
            }
        }
    }
}

const Range& kYear = kRanges[2];

// The stock account over a range read whole, as the pages joined must give it.
std::vector<std::string> wholeOfStock(const Range& r) {
    const LedgerStatementReport whole = DatabaseHelper::instance().generateGeneralLedgerReport(
        kStock, QDateTime(r.first, QTime(9, 0)), QDateTime(r.last, QTime(9, 0)));
    return table(whole.postingsList, kPostingKeys);
}
std::vector<std::string> wholeYearOfStock() {
    return wholeOfStock(kYear);
}
// From before the earliest back-dated voucher to the year's end: every line of the stock account.
const Range kEveryLine = {QDate(2025, 12, 1), kYear.last};

// Pages of two and three lines end inside the vouchers that carry three lines of the account: the
// next page goes on with the voucher's other lines, not with the next voucher.
TEST_F(GeneralLedgerStoreTest, APageEndingInsideAVoucherGoesOnWithItsOtherLines) {
    const DayRange days = DayRange::ofDays(kYear.first, kYear.last);
    const std::vector<std::string> whole = wholeYearOfStock();
    for (const int rows : {2, 3}) {
        SCOPED_TRACE(rows);
        int pages = 0;
        EXPECT_EQ(allPages(kStock, days, rows, &pages), whole);
        EXPECT_GT(pages, 900);
    }
}

// The last rows are the first read: the block that holds them is read on from the key the load
// kept for it, and gives the whole read's last lines, blocks of seven ending inside the vouchers
// that carry three lines of the account.
TEST_F(GeneralLedgerStoreTest, AJumpToTheEndShowsTheLastLines) {
    const DayRange days = DayRange::ofDays(kEveryLine.first, kEveryLine.last);
    const std::vector<std::string> whole = wholeOfStock(kEveryLine);
    ASSERT_EQ(whole.size(), 3300u);
    for (const int rows : {7, 200}) {
        SCOPED_TRACE(rows);
        const PagedRows pages = paged(kStock, days, rows);
        ASSERT_EQ(pages.size(), 3300);
        EXPECT_EQ(rowsOf(pages, 3290, 3300), std::vector<std::string>(whole.end() - 10, whole.end()));
        EXPECT_EQ(rowsOf(pages, 0, 10), std::vector<std::string>(whole.begin(), whole.begin() + 10));
        EXPECT_EQ(rowsOf(pages, 1650, 1665),
                  std::vector<std::string>(whole.begin() + 1650, whole.begin() + 1665));
    }
}

// A voucher posted while the statement is open (inside the range, on the walked account, dated
// before the blocks still to read) waits for the next load: the rows read then are those of the
// load, as its figures are.
TEST_F(GeneralLedgerStoreTest, PagesHoldTheBookAsItStoodAtTheLoad) {
    const DayRange days = DayRange::ofDays(kEveryLine.first, kEveryLine.last);
    const std::vector<std::string> whole = wholeOfStock(kEveryLine);
    const PagedRows pages = paged(kStock, days, 50);
    std::vector<std::string> joined = rowsOf(pages, 0, 50);
    SmallBook(db()).journal("JV/LATE", "2026-12-30T10:00:00.000", "JOURNAL", "posted after the load",
                            {{kStock, 77.0, 1}, {kRevenue, 77.0, -1}});
    SmallBook(db()).journal("JV/EARLY", "2026-01-01T00:00:00.000", "JOURNAL", "posted after the load",
                            {{kStock, 78.0, 1}, {kRevenue, 78.0, -1}});
    ASSERT_EQ(pages.size(), 3300);
    const std::vector<std::string> rest = rowsOf(pages, 50, pages.size());
    joined.insert(joined.end(), rest.begin(), rest.end());
    EXPECT_EQ(joined, whole);
    EXPECT_EQ(table(pages.wholeRows(db()), kPostingKeys), whole);
    EXPECT_EQ(paged(kStock, days, 50).size(), 3302) << "the next load lists them";
}

TEST_F(GeneralLedgerStoreTest, AnUnknownCodeFailsWithItsMessage) {
    try {
        GeneralLedgerStore(db()).figures(999999, DayRange::ofDays(QDate(2026, 1, 1), QDate(2026, 1, 31)));
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_TRUE(errors::operatorText(e).contains("Target ledger chart profile not found.")) << e.what();
    }
}

} // namespace
