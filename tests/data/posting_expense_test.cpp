// The expense posting: the voucher and its two lines, its date and narration, consecutive numbers,
// and a voucher refused whole when either account is missing or its amount is nothing or too large.
#include "data/posting_test_fixture.h"

using namespace testing_support;

namespace {

class ExpensePostingTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        // The company starts with 5000 in cash account 1001, which is why a 1200 payment leaves it
        // at 3800.
        company({.cash = 5000});
        m_rent = expenseHead("Shop Rent");
    }

    // Each row joins the header to one of its lines in insertion order as "|"-separated fields, so
    // one expected string pins every column.
    QStringList voucher(const QString& number) {
        return rows(
            "SELECT h.voucher_number, h.voucher_date, h.voucher_type, h.narration, l.account_code, l.amount, "
            "l.account_sign, l.quantity, l.party_link_code FROM voucher_headers h "
            "JOIN voucher_lines l ON l.header_id = h.id WHERE h.voucher_number = ? ORDER BY l.id",
            {number});
    }

    qint64 m_rent = 0;
};

TEST_F(ExpensePostingTest, PaymentWritesTheVoucherAndMovesBothBalances) {
    // The narration has blanks around it, and they are trimmed before storing.
    const QString number = helper().executeExpensePayment(m_rent, "  December rent  ", 1001, 1200.0);

    EXPECT_EQ(number, "EXP/26-27/0001");
    const QString head = "EXP/26-27/0001|2026-12-15T10:30:00.000|EXPENSES|December rent|";
    // The expense is debited (+1) and the paying account credited (−1) with the same amount.
    // Neither line has a quantity or a party link.
    EXPECT_EQ(voucher(number), (QStringList{head + QString::number(m_rent) + "|1200.0|1|0.0|NULL",
                                            head + "1001|1200.0|-1|0.0|NULL"}));
    EXPECT_DOUBLE_EQ(balance(m_rent), 1200.0);
    EXPECT_DOUBLE_EQ(balance(1001), 3800.0);
    EXPECT_EQ(counter("EXPENSES"), 1);
}

TEST_F(ExpensePostingTest, DateAndNarrationDefaults) {
    struct Case {
        const char* label;
        QString narration;
        std::optional<QString> date;
        QString expected; // voucher_date|narration
    };
    // No date, or only blanks, falls back to the fixture's current time. An empty or all-blank
    // narration falls back to the default text.
    const Case cases[] = {
        {"chosen date", "Electricity", QString("2026-12-01T00:00:00.000"),
         "2026-12-01T00:00:00.000|Electricity"},
        {"no date", "Electricity", std::nullopt, "2026-12-15T10:30:00.000|Electricity"},
        {"blank date", "Electricity", QString("  "), "2026-12-15T10:30:00.000|Electricity"},
        {"empty narration", "", std::nullopt, "2026-12-15T10:30:00.000|General Overhead Expense Payment"},
        {"blank narration", "   ", std::nullopt, "2026-12-15T10:30:00.000|General Overhead Expense Payment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString number = helper().executeExpensePayment(m_rent, c.narration, 1001, 10.0, c.date);
        EXPECT_EQ(
            rows("SELECT voucher_date, narration FROM voucher_headers WHERE voucher_number = ?", {number}),
            QStringList{c.expected});
    }
}

TEST_F(ExpensePostingTest, SameAccountOnBothSidesLeavesItsBalance) {
    // The debit and credit on account 1001 cancel, so its balance stays at the opening 5000.
    const QString number = helper().executeExpensePayment(1001, "Transfer", 1001, 300.0);
    EXPECT_EQ(
        rows("SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h "
             "ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id",
             {number}),
        (QStringList{"1001|300.0|1", "1001|300.0|-1"}));
    EXPECT_DOUBLE_EQ(balance(1001), 5000.0);
}

TEST_F(ExpensePostingTest, NumbersFollowOneAnother) {
    EXPECT_EQ(helper().executeExpensePayment(m_rent, "a", 1001, 1.0), "EXP/26-27/0001");
    EXPECT_EQ(helper().executeExpensePayment(m_rent, "b", 1002, 1.0), "EXP/26-27/0002");
    EXPECT_EQ(counter("EXPENSES"), 2);
}

TEST_F(ExpensePostingTest, MissingAccountRefusesTheVoucher) {
    helper().executeExpensePayment(m_rent, "earlier", 1001, 50.0);
    struct Case {
        qint64 expense, payment;
        QString code;
    };
    // Each case's message names one code. When both codes are missing, the expense code 5999 is
    // the one reported.
    const Case cases[] = {{5999, 1001, "5999"}, {m_rent, 1999, "1999"}, {5999, 1999, "5999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(helper().executeExpensePayment(c.expense, "x", c.payment, 75.0),
                                           c.code);
    }
    // The refused attempts took no number, so the next payment after the first is 0002.
    EXPECT_EQ(helper().executeExpensePayment(m_rent, "after", 1001, 1.0), "EXP/26-27/0002");
}

TEST_F(ExpensePostingTest, AnAmountOfNothingOrBelowOrTooLargeIsRefusedWritingNothing) {
    // The small positive 0.004 is refused along with zero and negative amounts.
    for (const double amount : {0.0, 0.004, -0.01, -75.0})
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(helper().executeExpensePayment(m_rent, "x", 1001, amount),
                                           "The amount must be above 0; nothing was posted.");
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(helper().executeExpensePayment(m_rent, "x", 1001, 1e13),
                                       "Amount is too large.");
    // None of the refused amounts moved the expense counter.
    EXPECT_EQ(counter("EXPENSES"), 0);
}

} // namespace
