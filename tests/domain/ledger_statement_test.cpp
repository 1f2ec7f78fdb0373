// The ledger statement's totals and texts.
#include "domain/ledger_statement.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

TEST(LedgerStatement, TotalsCountEverythingButADebitAsACredit) {
    // Only accountSign 1 counts as a debit. Both -1 and 0 count as credits: 200 + 40 = 240. The
    // closing balance is opening + debits − credits = 100 + 1250.5 − 240 = 1110.5. With no
    // postings it stays at the opening balance.
    const QList<Posting> postings = {{.amount = 1250.5, .accountSign = 1},
                                     {.amount = 200.0, .accountSign = -1},
                                     {.amount = 40.0, .accountSign = 0}};
    const Totals t = totalsOf(100.0, postings);
    EXPECT_DOUBLE_EQ(t.debits, 1250.5);
    EXPECT_DOUBLE_EQ(t.credits, 240.0);
    EXPECT_DOUBLE_EQ(t.closing, 1110.5);
    EXPECT_DOUBLE_EQ(totalsOf(-75.0, {}).closing, -75.0);
}

TEST(LedgerStatement, BalanceTexts) {
    // Negative balances read Cr. and zero or positive ones Dr., after rounding to the format's
    // places. So -0.004 shows 0.00 Dr., while -0.006 rounds to 0.01 Cr.
    struct Case {
        const char* mark;
        double value;
        const char* text;
    } cases[] = {
        {"₹", 0.0, "₹0.00 Dr."},    {"₹", -310.0, "₹310.00 Cr."}, {"₹", 1250.5, "₹1250.50 Dr."},
        {"₹", -0.004, "₹0.00 Dr."}, {"$", -0.006, "$0.01 Cr."},   {"Rs.", 12345678.9, "Rs.12345678.90 Dr."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(balanceText({c.mark, 2}, c.value), c.text) << c.value;
    EXPECT_EQ(amountText({"₹", 2}, 1250.5), "₹1250.50");
    // The second field of the format is the place count, so RO shows three decimals.
    EXPECT_EQ(balanceText({"RO", 3}, -12.605), "RO12.605 Cr.");
}

TEST(LedgerStatement, CellAndDocumentTexts) {
    // postingDay keeps only the date part of a timestamp. Null voucher and narration get "--" and
    // a default text, but an empty narration stays empty. Every space in a job name becomes an
    // underscore, so a double space gives two.
    EXPECT_EQ(postingDay("2026-06-17T23:59:59.500"), "2026-06-17");
    EXPECT_EQ(postingDay("2026-06-17"), "2026-06-17");
    EXPECT_EQ(voucherText(QVariant()), "--");
    EXPECT_EQ(voucherText("JV/7"), "JV/7");
    EXPECT_EQ(narrationText(QVariant()), "General Allocation Entry.");
    EXPECT_EQ(narrationText(""), "");
    EXPECT_EQ(dayText(QDate(2026, 3, 5)), "05-03-2026");
    EXPECT_EQ(bookMark("₹"), "Rs.");
    EXPECT_EQ(bookMark("$"), "$");
    EXPECT_EQ(bookMark("AED"), "AED");
    EXPECT_EQ(jobName("Cash in  Hand"), "Ledger_Statement_Cash_in__Hand");
}

} // namespace
