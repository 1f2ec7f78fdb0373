// The expense history: every expense voucher with its amount and its two accounts, newest day
// first, and nothing of other voucher types.
#include "data/posting_test_fixture.h"
#include "data/stores/expenses_store.h"

using namespace testing_support;

namespace {

class ExpensesStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.cash = 5000, .bank = 2000});
    }

    QStringList history() {
        QStringList out;
        for (const sqlite::RowView row : ExpensesStore(db()).expenseHistory()) {
            QStringList cells;
            for (const char* key : {"voucher_number", "voucher_date", "narration", "total_amount",
                                    "expense_code", "asset_code"})
                cells << valueText(row.value(key));
            out << cells.join('|');
        }
        return out;
    }
};

TEST_F(ExpensesStoreTest, HistoryListsEveryExpenseByDateNewestFirst) {
    const qint64 rent = expenseHead("Shop Rent");
    const qint64 power = expenseHead("Electricity");
    helper().executeExpensePayment(rent, "December rent", 1001, 1200.0, "2026-12-10T09:00:00.000");
    helper().executeExpensePayment(power, "", 1002, 310.5, "2025-03-31T10:30:00.000");
    // Same moment as the first: the later voucher comes first.
    helper().executeExpensePayment(power, "Meter", 1001, 45.0, "2026-12-10T09:00:00.000");

    const QString r = QString::number(rent), p = QString::number(power);
    EXPECT_EQ(
        history(),
        (QStringList{
            "EXP/26-27/0003|2026-12-10T09:00:00.000|Meter|45.0|" + p + "|1001",
            "EXP/26-27/0001|2026-12-10T09:00:00.000|December rent|1200.0|" + r + "|1001",
            "EXP/26-27/0002|2025-03-31T10:30:00.000|General Overhead Expense Payment|310.5|" + p + "|1002",
        }));
    EXPECT_EQ(ExpensesStore(db()).expenseHistory().columns(),
              (QStringList{"id", "voucher_number", "voucher_date", "narration", "total_amount",
                           "expense_code", "asset_code"}));
}

TEST_F(ExpensesStoreTest, HistoryLeavesOutOtherVouchers) {
    // The company's opening balances are journal vouchers of their own.
    ASSERT_GT(countRows(db(), "voucher_headers"), 0);
    EXPECT_EQ(history(), QStringList{});
}

} // namespace
