// The statement rules without a database: the company settings and their defaults, the amount
// texts of the lines (brackets, "-", no "-0.00"), and what PRINT hands to the writer per tab.
#include "domain/financial_statement_lines.h"
#include "domain/financial_statements.h"

#include <gtest/gtest.h>

using namespace statements;

namespace {

// readSettings takes symbol, decimals and company name from a profile when it holds them. With no
// profile at all, or with a NULL column, the defaults stand: ₹, 2 and the default company name.
TEST(FinancialStatementSettings, AProfileFillsWhatItHoldsAndNullsKeepTheDefaults) {
    const StatementSettings none = readSettings(std::nullopt);
    EXPECT_EQ(none.currencySymbol, "₹");
    EXPECT_EQ(none.decimalPlaces, 2);
    EXPECT_EQ(none.companyName, "QUENLO ERP GLOBAL");

    const StatementSettings full = readSettings(QVariantMap{
        {"currency_symbol", "$"}, {"decimal_places", qint64(3)}, {"company_name", "ACME TRADERS"}});
    EXPECT_EQ(full.currencySymbol, "$");
    EXPECT_EQ(full.decimalPlaces, 3);
    EXPECT_EQ(full.companyName, "ACME TRADERS");

    const StatementSettings nulls = readSettings(QVariantMap{
        {"currency_symbol", QVariant()}, {"decimal_places", QVariant()}, {"company_name", QVariant()}});
    EXPECT_EQ(nulls.currencySymbol, "₹");
    EXPECT_EQ(nulls.decimalPlaces, 2);
    EXPECT_EQ(nulls.companyName, "QUENLO ERP GLOBAL");
}

// Each case runs one amount through four rules at its decimals, and every rule decides on the
// rounded figure. A line puts a negative in brackets, and a side shows "-" for zero or a negative.
// -0.004 at 2 places rounds to 0.00, so it counts as zero, not negative, and shows no "-0.00".
// -2.5 at 0 places rounds away from zero to (₹3).
TEST(FinancialStatementTexts, AmountsOfLinesAndSides) {
    struct Case {
        double amount;
        int decimals;
        const char* line;
        const char* side;
        bool zero;
        bool negative;
    };
    const Case cases[] = {
        {1250.0, 2, "₹1250.00", "₹1250.00", false, false},
        {-1250.0, 2, "(₹1250.00)", "-", false, true},
        {0.0, 2, "₹0.00", "-", true, false},
        {-0.004, 2, "₹0.00", "-", true, false}, // a residue: no "-0.00", no brackets
        {0.004, 2, "₹0.00", "-", true, false},
        {0.005, 2, "₹0.01", "₹0.01", false, false}, // ties away from zero
        {-2.5, 0, "(₹3)", "-", false, true},
        {1234567.125, 3, "₹1234567.125", "₹1234567.125", false, false}, // no digit grouping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(lineAmountText("₹", c.amount, c.decimals), c.line);
        EXPECT_EQ(sideText("₹", c.amount, c.decimals), c.side);
        EXPECT_EQ(showsAsZero(c.amount, c.decimals), c.zero);
        EXPECT_EQ(showsNegative(c.amount, c.decimals), c.negative);
    }
    // amountText alone writes a negative with a minus sign after the symbol, not with brackets.
    // codeText shows code 0 as "P&L" and prefixes any other code with "#".
    EXPECT_EQ(amountText("Rs.", -125.0, 2), "Rs.-125.00");
    EXPECT_EQ(codeText(0), "P&L");
    EXPECT_EQ(codeText(100001), "#100001");
}

// The five movements sum to zero, with the cash debit positive and the credits of capital and
// sales negative. Sales of 250 against costs of 150 + 400 give a net profit of -300, a loss.
FinancialStatements sample() {
    const QList<AccountMovement> movements = {
        {1001, "Cash-in-Hand", "ASSETS", "CASH", 700.0},
        {3001, "Capital", "EQUITY", "EQUITY", -1000.0},
        {4001, "Sales", "INCOME", "REVENUE", -250.0},
        {5001, "COGS", "EXPENSES", "COST_OF_SALES", 150.0},
        {5002, "Rent", "EXPENSES", "GENERAL_EXPENSE", 400.0},
    };
    return computeStatements(movements, 2);
}

// Tabs 0, 1 and 2 each hand over headings, totals, label, title and rows, with amounts at the
// settings' 3 places. In tab 0, debits 700 + 150 + 400 = 1250 match credits 1000 + 250. Tab 1
// lists only income and expenses, and the net of -300 carries a minus. In tab 2, assets of 700
// match capital 1000 plus retained -300, which is the row with code 0.
TEST(FinancialStatementPrint, EachTabHandsItsHeadingsTotalsRowsAndTitle) {
    const FinancialStatements s = sample();
    ASSERT_DOUBLE_EQ(s.netProfit, -300.0);
    const StatementSettings settings{"₹", 3, "ACME TRADERS"};
    struct Case {
        int tab;
        QStringList texts; // third, fourth, first total, second total, label, title
        QList<qint64> codes;
    };
    const Case cases[] = {
        {0,
         {"DEBIT (DR)", "CREDIT (CR)", "₹1250.000", "₹1250.000", "CONSOLIDATED TOTALS", "Trial Balance"},
         {1001, 3001, 4001, 5001, 5002}},
        {1,
         {"NET AMOUNT", "", "₹-300.000", "", "NET BALANCE SHEET ACCRUAL PROFIT", "Profit & Loss Statement"},
         {4001, 5001, 5002}},
        {2,
         {"BALANCES", "", "A: ₹700.000", "L+E: ₹700.000", "TOTAL COMBINED EQUILIBRIUM (ASSETS VS FINANCING)",
          "Balance Sheet Matrix"},
         {1001, 3001, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const StatementPrint p = printRequest(c.tab, s, settings);
        EXPECT_EQ(QStringList(
                      {p.thirdHeading, p.fourthHeading, p.firstTotal, p.secondTotal, p.totalsLabel, p.title}),
                  c.texts);
        EXPECT_EQ(p.companyName, "ACME TRADERS");
        EXPECT_EQ(p.currencySymbol, "₹"); // the writer replaces it
        QList<qint64> codes;
        for (const QVariantMap& row : p.rows)
            codes << row.value("code").toLongLong();
        EXPECT_EQ(codes, c.codes);
    }
    // The retained-earnings row carries only its code, name and balance.
    const QVariantMap retained = printRequest(2, s, settings).rows.last();
    EXPECT_EQ(retained.keys(), QStringList({"balance", "code", "name"}));
    EXPECT_EQ(retained.value("name"), "Retained Earnings (Current Year P&L)");
    EXPECT_EQ(retained.value("balance").toDouble(), -300.0);
    // An account row carries every key.
    const QVariantMap cash = printRequest(0, s, settings).rows.first();
    EXPECT_EQ(cash.keys(), QStringList({"balance", "code", "cr", "dr", "header", "name", "type"}));
    EXPECT_EQ(cash.value("dr").toDouble(), 700.0);
}

// The movements differ only by the residue of 0.1 + 0.2. The test then forces a net profit of
// 1e-12 and a gross profit of -1e-12, and both round to zero at 2 places. No P&L line may then be
// negative or carry a minus, the last line shows ₹0.00, and the financing column lists capital
// alone.
TEST(FinancialStatementLines, AResidueHidesItsLineAndLeavesTheStripsGreen) {
    // Revenue and its cost differ by a binary residue only: the year breaks even.
    const QList<AccountMovement> movements = {
        {1001, "Cash-in-Hand", "ASSETS", "CASH", 0.1 + 0.2},
        {3001, "Capital", "EQUITY", "EQUITY", -0.3},
        {4001, "Sales", "INCOME", "REVENUE", -(0.1 + 0.2)},
        {5001, "COGS", "EXPENSES", "COST_OF_SALES", 0.3},
    };
    const StatementSettings settings;
    FinancialStatements s = computeStatements(movements, 2);
    // A net profit that carries a residue of its own sums.
    s.netProfit = 1e-12;
    s.grossProfit = -1e-12;
    const QList<StatementLine> lines = profitAndLossLines(s, settings);
    for (const StatementLine& l : lines) {
        EXPECT_FALSE(l.negative) << l.label.toStdString();
        EXPECT_FALSE(l.amount.contains("-")) << l.label.toStdString();
    }
    EXPECT_EQ(lines.last().amount, "₹0.00");
    QStringList codes;
    for (const StatementLine& l : financingColumnLines(s, settings))
        codes << l.code;
    // Capital shows; the retained profit line of a residue does not.
    EXPECT_EQ(codes.filter("#").size() + codes.filter("P&L").size(), 1);
    EXPECT_TRUE(codes.contains("#3001"));
}

} // namespace
