// The voucher audit's texts and sums: fallbacks of a card and of a line, the search's case and
// blanks, and the totals of balanced, unbalanced and sign-less lines.
#include "domain/voucher_audit_rules.h"

#include <gtest/gtest.h>

using namespace audit;

namespace {

TEST(VoucherAuditTexts, CardsFallBackWhereAHeaderHasNoValue) {
    EXPECT_EQ(voucherNumberShown(QVariant()), "N/A");
    EXPECT_EQ(voucherNumberShown("JV/OP/100001"), "JV/OP/100001");
    EXPECT_EQ(voucherTypeShown(QVariant()), "JOURNAL");
    EXPECT_EQ(voucherTypeShown("RECEIPT"), "RECEIPT");
    EXPECT_EQ(voucherDayShown("2027-01-21T10:00:00.123456"), "2027-01-21");
    EXPECT_EQ(voucherDayShown("2027-01"), "2027-01");
}

// Null, empty and blank-only narrations (tabs count as blanks) all give the fallback. A narration
// with any text is shown untrimmed, its outer spaces kept.
TEST(VoucherAuditTexts, BlankOrMissingNarrationShowsTheFallback) {
    const QString fallback = "No structural narration provided for this ledger entry.";
    const std::pair<QVariant, QString> cases[] = {
        {QVariant(), fallback},
        {QString(""), fallback},
        {QString("   \t "), fallback},
        {QString("  Part payment "), "  Part payment "}, // shown as stored
    };
    // The streamed narration names the failing case in the test output.
    for (const auto& [narration, shown] : cases)
        EXPECT_EQ(narrationShown(narration), shown) << narration.toString().toStdString();
}

TEST(VoucherAuditTexts, SearchIgnoresCaseButKeepsBlanks) {
    struct Case {
        const char* number; // as stored
        const char* query;
        bool kept;
    };
    // The query's case is ignored but its leading blank is kept. So " jv" misses "JV/OP/100001",
    // which starts with J, yet finds "X JV/OP", where a space comes before JV. An empty query
    // keeps every number, the empty one included, and any other query never keeps an empty number.
    const Case cases[] = {
        {"JV/OP/100001", "jv/op", true},    {"JV/OP/100001", "JV/OP", true},
        {"INV/26-27/0001", "jv/op", false}, {"JV/OP/100001", " jv", false},
        {"X JV/OP", " jv", true},           {"", "", true},
        {"INV/26-27/0001", "", true},       {"", "a", false},
    };
    // Both the stored number and the query go through searchKey before they are compared.
    for (const Case& c : cases)
        EXPECT_EQ(matchesSearch(searchKey(QString(c.number)), searchKey(QString(c.query))), c.kept)
            << c.number << " / " << c.query;
}

TEST(VoucherAuditTexts, LineTexts) {
    // Zero, null and negative quantities show "-". A positive one gets one decimal, so 2.25 shows
    // as "2.3".
    EXPECT_EQ(quantityShown(0.0), "-");
    EXPECT_EQ(quantityShown(QVariant()), "-");
    EXPECT_EQ(quantityShown(-1.0), "-");
    EXPECT_EQ(quantityShown(2.0), "2.0");
    EXPECT_EQ(quantityShown(2.25), "2.3");
    EXPECT_EQ(accountShown("Cash-in-Hand", 1001), "Cash-in-Hand");
    // A null account name falls back to "Code: " and the account's code.
    EXPECT_EQ(accountShown(QVariant(), 5099), "Code: 5099");
    EXPECT_EQ(amountShown(1180.0, {"₹", 2}), "₹1180.00");
    // The symbol is written straight before the figure, with no grouping, at the given places:
    // 1234567.5 at 2 gives "1234567.50".
    EXPECT_EQ(amountShown(1234567.5, {"₹", 2}), "₹1234567.50");
    EXPECT_EQ(amountShown(0.0, {"₹", 2}), "₹0.00");
    EXPECT_TRUE(isDebit(1));
    // A null sign counts as a debit; zero and negative signs do not.
    EXPECT_TRUE(isDebit(QVariant()));
    EXPECT_FALSE(isDebit(-1));
    EXPECT_FALSE(isDebit(0));
}

TEST(VoucherAuditTotals, DebitsAndCreditsAreSummedApart) {
    using Line = std::pair<QVariant, QVariant>; // amount, account_sign
    struct Case {
        const char* label;
        QList<Line> lines;
        double debit;
        double credit;
    };
    // Each line is (amount, sign). A positive or null sign adds to the debit, a zero or negative
    // sign to the credit, and a null amount adds 0. In the balanced case the debit of 1180 meets
    // credits of 1000 + 90 + 90 = 1180.
    const Case cases[] = {
        {"balanced", {{1180.0, 1}, {1000.0, -1}, {90.0, -1}, {90.0, -1}}, 1180.0, 1180.0},
        {"unbalanced", {{75.0, 1}, {50.0, -1}}, 75.0, 50.0},
        {"no sign is a debit, no amount is 0", {{10.0, QVariant()}, {QVariant(), -1}}, 10.0, 0.0},
        {"sign 0 is a credit", {{7.0, 0}}, 0.0, 7.0},
        {"no lines", {}, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // A fresh Totals for each case, starting at zero as the "no lines" case shows, so no sums
        // carry over.
        Totals t;
        for (const Line& l : c.lines)
            t.add(l.first, l.second);
        // A tolerance rather than exact equality, since the totals are sums of doubles.
        EXPECT_NEAR(t.debit, c.debit, 1e-9) << c.label;
        EXPECT_NEAR(t.credit, c.credit, 1e-9) << c.label;
    }
}

} // namespace
