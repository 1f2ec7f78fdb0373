// The booking of a tax split to accounts 2001 to 2004: its lines and the balances they move.
#include "base/errors.h"
#include "data/books/tax_posting.h"

#include "support/fresh_database.h"
#include "support/schema_probe.h"

#include <limits>

using namespace testing_support;

namespace {

// A NaN of double, given as one part of a split and as the total, to show that neither makes a
// line.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Booking a split: lines and balances on the accounts the seed gives a new file.
class TaxPostingTest : public FreshDatabaseTest {
protected:
    // Inserts one JOURNAL voucher header and returns its row id, so every line a test posts has a
    // header to belong to and `taxLines` can show which header each line hangs on.
    qint64 addHeader() {
        db().execute(
            "INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type) VALUES (?, ?, ?)",
            {"T/1", "2026-12-15T10:30:00.000", "JOURNAL"});
        return db().lastInsertRowId();
    }
    // Every voucher line in the order it was written, each as one
    // "header|account|amount|sign|quantity|party" text, so a test compares the whole set of lines
    // at once.
    QStringList taxLines() {
        return rowsAsText(db(),
                          "SELECT header_id, account_code, amount, account_sign, quantity, party_link_code "
                          "FROM voucher_lines ORDER BY id");
    }
    // The current balances of accounts 2001 to 2004 by code; an account deleted by a test simply
    // drops out of the list rather than showing as zero.
    QStringList taxBalances() {
        return rowsAsText(db(),
                          "SELECT code, current_balance FROM chart_of_accounts WHERE code BETWEEN 2001 AND "
                          "2004 ORDER BY code");
    }
    // Runs the booking inside a transaction, as the program's callers do, passing the sign,
    // header, split and total on unchanged.
    void post(int sign, qint64 header, const TaxBreakdownResult& b, double total) {
        sqlite::inTransaction(db(), [&] { books::postTaxLiabilityBalances(sign, header, b, db(), total); });
    }
};

TEST_F(TaxPostingTest, IntraStateSplitPostsTwoCreditLines) {
    const qint64 header = addHeader();
    // An 18% intra-state split: the expected lines are 9.0 on 2001 and 9.0 on 2002, each at sign
    // -1, and the two balances move to -9.0.
    post(-1, header, TaxAccountingEngine::computeBreakdown(false, "INDIAN_GST", 18.0), 18.0);
    const QString h = QString::number(header);
    EXPECT_EQ(taxLines(), QStringList({h + "|2001|9.0|-1|0.0|NULL", h + "|2002|9.0|-1|0.0|NULL"}));
    EXPECT_EQ(taxBalances(), QStringList({"2001|-9.0", "2002|-9.0", "2003|0.0", "2004|0.0"}));
}

TEST_F(TaxPostingTest, EveryPartAboveZeroPostsInAccountOrderAndMovesItsBalance) {
    const qint64 header = addHeader();
    post(+1, header, TaxBreakdownResult{1.5, 2.5, 3.0, 4.25}, 11.25);
    // A second booking at sign -1 on 2003 alone: its balance goes from 3.0 to 3.0 - 1.0 = 2.0, so
    // the sign is applied to the balance, and the new line follows the four earlier ones.
    post(-1, header, TaxBreakdownResult{0.0, 0.0, 1.0, 0.0}, 1.0);
    const QString h = QString::number(header);
    EXPECT_EQ(taxLines(),
              QStringList({h + "|2001|1.5|1|0.0|NULL", h + "|2002|2.5|1|0.0|NULL", h + "|2003|3.0|1|0.0|NULL",
                           h + "|2004|4.25|1|0.0|NULL", h + "|2003|1.0|-1|0.0|NULL"}));
    EXPECT_EQ(taxBalances(), QStringList({"2001|1.5", "2002|2.5", "2003|2.0", "2004|4.25"}));
}

TEST_F(TaxPostingTest, TotalOfZeroOrLessPostsNothingWhateverTheParts) {
    const qint64 header = addHeader();
    // The same header serves both rounds because nothing accumulates: a total of 0 and one of -18
    // both post nothing, although two parts are 9.0.
    for (double total : {0.0, -18.0}) {
        post(-1, header, TaxBreakdownResult{9.0, 9.0, 0.0, 0.0}, total);
        EXPECT_TRUE(taxLines().isEmpty()) << total;
        EXPECT_EQ(taxBalances(), QStringList({"2001|0.0", "2002|0.0", "2003|0.0", "2004|0.0"})) << total;
    }
}

TEST_F(TaxPostingTest, PartsOfZeroLessOrNaNAreSkipped) {
    const qint64 header = addHeader();
    // The NaN, the -2.0 and the 0.0 parts give no line; only 2004's 5.0 does. A NaN total does not
    // count as zero or less here, since the 5.0 is still posted.
    post(+1, header, TaxBreakdownResult{kNaN, -2.0, 0.0, 5.0}, kNaN);
    EXPECT_EQ(taxLines(), QStringList({QString::number(header) + "|2004|5.0|1|0.0|NULL"}));
    EXPECT_EQ(taxBalances(), QStringList({"2001|0.0", "2002|0.0", "2003|0.0", "2004|5.0"}));
}

TEST_F(TaxPostingTest, MissingTaxAccountIsAnErrorAndLeavesNoLineOfTheSplit) {
    const qint64 header = addHeader();
    // Account 2003 is removed so the third part has nowhere to go, after the 5.0 for 2001 would
    // already have been written.
    db().execute("DELETE FROM chart_of_accounts WHERE code = ?", {2003});
    // The caller catches and goes on inside its transaction: the split's earlier lines must not stay.
    sqlite::inTransaction(db(), [&] {
        try {
            books::postTaxLiabilityBalances(+1, header, TaxBreakdownResult{5.0, 0.0, 3.0, 0.0}, db(), 8.0);
            ADD_FAILURE() << "posting to a missing account succeeded";
        } catch (const Refusal& e) {
            EXPECT_TRUE(e.message().contains("2003")) << e.what();
        }
    });
    // After the refusal was caught and the transaction went on to commit, neither the line for
    // 2001 nor its balance remains, so the posting undoes its own earlier lines when a later one
    // fails.
    EXPECT_TRUE(taxLines().isEmpty());
    EXPECT_EQ(taxBalances(), QStringList({"2001|0.0", "2002|0.0", "2004|0.0"}));
}

TEST_F(TaxPostingTest, CallerRollbackUndoesTheLinesAndBalances) {
    const qint64 header = addHeader();
    try {
        sqlite::inTransaction(db(), [&] {
            books::postTaxLiabilityBalances(-1, header, TaxBreakdownResult{9.0, 9.0, 0.0, 0.0}, db(), 18.0);
            // Thrown after a successful posting, this makes `inTransaction` roll back; the checks
            // below then find no lines and zero balances.
            throw std::runtime_error("posting failed later");
        });
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(taxLines().isEmpty());
    EXPECT_EQ(taxBalances(), QStringList({"2001|0.0", "2002|0.0", "2003|0.0", "2004|0.0"}));
}

} // namespace
