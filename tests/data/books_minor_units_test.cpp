// The books writer keeps money in whole minor units (B7 of books.h): it takes money::Money, made
// from a figure by the one rounding rule, refuses any amount or balance beyond money::largestMinor
// at the company's places, and a busy account's balance stays whole and equal to its lines however
// many moves it takes.
#include "data/books/books.h"
#include "posting_test_fixture.h"

#include <functional>

using namespace testing_support;
using books::Voucher;
using money::Money;

namespace {

const QString kDate = QStringLiteral("2026-12-15T10:00:00.000");

Money m(double amount, int places = 2) {
    return Money::of(amount, places);
}

class BooksMinorUnitsTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.cash = 1000, .bank = 500});
        m_customer = addCustomer("MEENA STORES");
    }

    // The sale the bills are raised by and the receipt that knocks one off, numbered from their
    // counters (B4, B5).
    void postSaleAndReceipt() {
        sqlite::inTransaction(db(), [&] {
            m_sale = books::drawNumber(db(), "SALES_INVOICE");
            Voucher(m_sale, kDate, "SALES_INVOICE", "Sale")
                .debit(m_customer, m(100))
                .credit(4001, m(100))
                .post(db(), 2);
            m_receipt = books::drawNumber(db(), "CASH_RECEIPT");
            m_receiptHeader = Voucher(m_receipt, kDate, "RECEIPT", "Receipt")
                                  .debit(1001, m(100))
                                  .credit(m_customer, m(100))
                                  .post(db(), 2);
        });
    }

    books::OpenBill bill(Money amount, Money cleared, int sign = +1) {
        return {m_sale, m_customer, m_sale, kDate, amount, sign, cleared};
    }

    qint64 m_customer = 0;
    QString m_sale, m_receipt;
    qint64 m_receiptHeader = 0;
};

TEST_F(BooksMinorUnitsTest, OpenBillsAndKnockOffsAreKeptInWholeMinorUnits) {
    postSaleAndReceipt();
    sqlite::inTransaction(db(), [&] {
        const qint64 id = books::fileOpenBill(db(), 2, bill(books::keptAmount(500.005, 2), m(0.125)));
        books::knockOff(db(), 2, id, m(50.555));
        books::knockOff(db(), 2, id, m(0.1));
        books::knockOff(db(), 2, id, m(0.2));
        books::fileKnockOff(db(), 2, {m_receipt, m_customer, m_sale, kDate, m(100.004), -1, m(99.996)},
                            m_receiptHeader);
    });
    EXPECT_EQ(rows("SELECT amount, account_sign, cleared_amount FROM party_outstanding_ledger ORDER BY id"),
              (QStringList{"500.01|1|50.99", "100.0|-1|100.0"}));
}

TEST_F(BooksMinorUnitsTest, AStockDocumentsTotalAndTaxHeadsAreKeptInWholeMinorUnits) {
    sqlite::inTransaction(db(), [&] {
        books::insertStockDocument(db(), 2,
                                   {.number = "IV-TEST-1",
                                    .date = kDate,
                                    .total = m(35.555),
                                    .paymentMode = "CASH",
                                    .direction = "OUTWARD",
                                    .regime = "INDIAN_GST",
                                    .taxes = TaxHeads::of({2.345, 2.345, 0.005, 1.115}, 2)});
    });
    EXPECT_EQ(
        rows("SELECT total_amount, cgst_total, sgst_total, igst_total, vat_total FROM inventory_vouchers"),
        QStringList{"35.56|2.35|2.35|0.01|1.12"});
}

TEST_F(BooksMinorUnitsTest, AnyAmountBeyondTheBoundIsRefusedBeforeAnythingIsWritten) {
    postSaleAndReceipt();
    const qint64 open =
        sqlite::inTransaction(db(), [&] { return books::fileOpenBill(db(), 2, bill(m(100), Money())); });
    const Money beyond = Money::ofMinor(money::largestMinor(2) + 1);
    const auto document = [](Money total, TaxHeads taxes) {
        return books::StockDocument{.number = "IV-BIG",
                                    .date = kDate,
                                    .total = total,
                                    .paymentMode = "CASH",
                                    .direction = "OUTWARD",
                                    .regime = "INDIAN_GST",
                                    .taxes = taxes};
    };
    struct Case {
        const char* label;
        std::function<void()> post;
    };
    const Case cases[] = {
        {"a journal line",
         [&] {
             Voucher("JV/BIG", kDate, "JOURNAL_ENTRY", "")
                 .debit(1001, beyond)
                 .credit(1002, beyond)
                 .post(db(), 2);
         }},
        {"a line below minus the bound",
         [&] {
             Voucher("JV/BIG", kDate, "JOURNAL_ENTRY", "")
                 .debit(1001, -beyond)
                 .credit(1002, -beyond)
                 .post(db(), 2);
         }},
        {"a figure of 10^13", [&] { books::keptAmount(1e13, 2); }},
        {"an infinite figure", [&] { books::keptAmount(1e308 * 10, 2); }},
        {"an open bill", [&] { books::fileOpenBill(db(), 2, bill(beyond, Money())); }},
        {"what is cleared of an open bill", [&] { books::fileOpenBill(db(), 2, bill(m(100), beyond)); }},
        {"a knock-off", [&] { books::fileKnockOff(db(), 2, bill(beyond, beyond, -1), 42); }},
        {"what a knock-off adds to a bill", [&] { books::knockOff(db(), 2, open, beyond); }},
        {"a stock document's total", [&] { books::insertStockDocument(db(), 2, document(beyond, {})); }},
        {"a stock document's tax head",
         [&] {
             books::insertStockDocument(db(), 2, document(m(1), {{}, {}, beyond, {}}));
         }},
        // Each amount fits, but the cash account's balance (1,000.00) would not.
        {"a balance pushed past the bound",
         [&] {
             const Money largest = Money::ofMinor(money::largestMinor(2));
             Voucher("JV/BIG", kDate, "JOURNAL_ENTRY", "")
                 .debit(1001, largest)
                 .credit(1002, largest)
                 .post(db(), 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(sqlite::inTransaction(db(), c.post), "Amount is too large.");
    }
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(books::keptAmount(std::nan(""), 2), "not a number");
}

// The largest amount the books accept at the company's places is posted and then a thousand
// postings of one minor unit move both accounts back: every balance read back is the exact count
// of minor units its lines add up to, and one unit past the bound is refused.
class BooksBoundTest : public PostingTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.decimals = GetParam()});
    }
};

TEST_P(BooksBoundTest, TheLargestAmountAndAThousandMinorUnitsAfterItStayExact) {
    const int places = GetParam();
    ASSERT_EQ(books::moneyPlaces(db()), places);
    const qint64 largest = money::largestMinor(places);
    const Money unit = Money::ofMinor(1);
    sqlite::inTransaction(db(), [&] {
        Voucher("JV/MAX", kDate, "JOURNAL_ENTRY", "")
            .debit(1001, Money::ofMinor(largest))
            .credit(1002, Money::ofMinor(largest))
            .post(db(), places);
    });
    for (int i = 1; i <= 1000; ++i) {
        sqlite::inTransaction(db(), [&] {
            Voucher(QStringLiteral("JV/UNIT/%1").arg(i), kDate, "JOURNAL_ENTRY", "")
                .debit(1002, unit)
                .credit(1001, unit)
                .post(db(), places);
        });
        const double cash = balance(1001);
        const double bank = balance(1002);
        ASSERT_EQ(cash, money::fromMinor(largest - i, places)) << "after " << i;
        ASSERT_EQ(bank, money::fromMinor(-largest + i, places)) << "after " << i;
        ASSERT_EQ(Money::of(cash, places).minor(), largest - i) << "after " << i;
        ASSERT_EQ(Money::of(bank, places).minor(), -largest + i) << "after " << i;
    }
    EXPECT_EQ(money::figure(balance(1001), places),
              money::figure(money::fromMinor(largest - 1000, places), places));
    // The cash stands 1,000 units below the bound: 1,001 more would pass it.
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(sqlite::inTransaction(db(),
                                                             [&] {
                                                                 Voucher("JV/OVER", kDate, "JOURNAL_ENTRY",
                                                                         "")
                                                                     .debit(1001, Money::ofMinor(1001))
                                                                     .credit(1002, Money::ofMinor(1001))
                                                                     .post(db(), places);
                                                             }),
                                       "Amount is too large.");
}

INSTANTIATE_TEST_SUITE_P(Places, BooksBoundTest, testing::Values(0, 2, 3));

// A running sum of doubles drifts off the minor unit on a busy account (1000000001045.8999 was
// seen); moved in minor units the balance stays whole and equal to its lines.
TEST_F(BooksMinorUnitsTest, ABusyAccountsBalanceStaysWholeAndEqualToItsLines) {
    sqlite::inTransaction(db(), [&] {
        for (int i = 0; i < 10000; ++i) {
            Voucher voucher(QStringLiteral("JV/BUSY/%1").arg(i), kDate, "JOURNAL_ENTRY", "busy");
            if (i % 2 == 0)
                voucher.debit(1001, m(123456789.01)).credit(1002, m(123456789.01));
            else
                voucher.credit(1001, m(123456788.99)).debit(1002, m(123456788.99));
            voucher.post(db(), 2);
        }
    });
    // 5,000 pairs, each leaving 0.02 more in the cash and 0.02 less in the bank.
    EXPECT_EQ(balance(1001), 1100.0);
    EXPECT_EQ(balance(1002), 400.0);
    EXPECT_EQ(booksProblems(db(), m_baseline), QStringList());
}

} // namespace
