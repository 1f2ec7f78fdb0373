// The books writer keeps money in whole minor units by itself (B7 of books.h): every posting passes
// it figures already rounded, so only the writer called directly, with unrounded figures, shows its
// own rounding. It refuses any amount of 10^13 or more, and a busy account's balance stays whole
// and equal to its lines however many moves it takes.
#include "data/books/books.h"
#include "posting_test_fixture.h"

#include <functional>

using namespace testing_support;
using books::Voucher;

namespace {

const QString kDate = QStringLiteral("2026-12-15T10:00:00.000");

class BooksMinorUnitsTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.cash = 1000, .bank = 500});
        m_customer = addCustomer("MEENA STORES");
    }

    books::OpenBill bill(double amount, double cleared, int sign = +1) {
        return {"INV/26-27/0001", m_customer, "INV/26-27/0001", kDate, amount, sign, cleared};
    }

    qint64 m_customer = 0;
};

TEST_F(BooksMinorUnitsTest, OpenBillsAndKnockOffsAreKeptInWholeMinorUnits) {
    sqlite::inTransaction(db(), [&] {
        const qint64 id = books::fileOpenBill(db(), bill(500.005, 0.125));
        books::knockOff(db(), id, 50.555);
        books::knockOff(db(), id, 0.1);
        books::knockOff(db(), id, 0.2);
        books::fileKnockOff(db(),
                            {"REC/26-27/0001", m_customer, "INV/26-27/0001", kDate, 100.004, -1, 99.996}, 42);
    });
    EXPECT_EQ(rows("SELECT amount, account_sign, cleared_amount FROM party_outstanding_ledger ORDER BY id"),
              (QStringList{"500.01|1|50.99", "100.0|-1|100.0"}));
}

TEST_F(BooksMinorUnitsTest, AStockDocumentsTotalAndTaxHeadsAreKeptInWholeMinorUnits) {
    sqlite::inTransaction(db(), [&] {
        books::insertStockDocument(db(), {.number = "IV-TEST-1",
                                          .date = kDate,
                                          .total = 35.555,
                                          .paymentMode = "CASH",
                                          .direction = "OUTWARD",
                                          .regime = "INDIAN_GST",
                                          .taxes = {2.345, 2.345, 0.005, 1.115}});
    });
    EXPECT_EQ(
        rows("SELECT total_amount, cgst_total, sgst_total, igst_total, vat_total FROM inventory_vouchers"),
        QStringList{"35.56|2.35|2.35|0.01|1.12"});
}

TEST_F(BooksMinorUnitsTest, AnyAmountOf10To13IsRefusedBeforeAnythingIsWritten) {
    const qint64 open = sqlite::inTransaction(db(), [&] { return books::fileOpenBill(db(), bill(100, 0)); });
    const auto document = [](double total, TaxBreakdownResult taxes) {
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
             Voucher("JV/BIG", kDate, "JOURNAL_ENTRY", "").debit(1001, 1e13).credit(1002, 1e13).post(db());
         }},
        {"a line below minus 10^13",
         [&] {
             Voucher("JV/BIG", kDate, "JOURNAL_ENTRY", "").debit(1001, -2e13).credit(1002, -2e13).post(db());
         }},
        {"an open bill", [&] { books::fileOpenBill(db(), bill(1e13, 0)); }},
        {"what is cleared of an open bill", [&] { books::fileOpenBill(db(), bill(100, 1e13)); }},
        {"a knock-off", [&] { books::fileKnockOff(db(), bill(1e13, 1e13, -1), 42); }},
        {"what a knock-off adds to a bill", [&] { books::knockOff(db(), open, 1e13); }},
        {"a stock document's total", [&] { books::insertStockDocument(db(), document(1e13, {})); }},
        {"a stock document's tax head",
         [&] {
             books::insertStockDocument(db(), document(1, {0, 0, 3e13, 0}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(sqlite::inTransaction(db(), c.post), "Amount is too large.");
    }
    // Just below the bound is an amount like any other.
    sqlite::inTransaction(db(), [&] {
        Voucher("JV/LARGEST", kDate, "JOURNAL_ENTRY", "")
            .debit(1001, 9999999999999.99)
            .credit(1002, 9999999999999.99)
            .post(db());
    });
    EXPECT_EQ(balance(1001), 10000000000999.99);
}

// A running sum of doubles drifts off the minor unit on a busy account (1000000001045.8999 was
// seen); moved in minor units the balance stays whole and equal to its lines.
TEST_F(BooksMinorUnitsTest, ABusyAccountsBalanceStaysWholeAndEqualToItsLines) {
    sqlite::inTransaction(db(), [&] {
        for (int i = 0; i < 10000; ++i) {
            Voucher voucher(QStringLiteral("JV/BUSY/%1").arg(i), kDate, "JOURNAL_ENTRY", "busy");
            if (i % 2 == 0)
                voucher.debit(1001, 123456789.01).credit(1002, 123456789.01);
            else
                voucher.credit(1001, 123456788.99).debit(1002, 123456788.99);
            voucher.post(db());
        }
    });
    // 5,000 pairs, each leaving 0.02 more in the cash and 0.02 less in the bank.
    EXPECT_EQ(balance(1001), 1100.0);
    EXPECT_EQ(balance(1002), 400.0);
    EXPECT_EQ(booksProblems(db(), m_baseline), QStringList());
}

} // namespace
