// The tabs' lines. An amount that shows as zero at the company's decimals hides its line.
#include "domain/financial_statement_lines.h"

namespace statements {

namespace {

// The expense account code that the profit and loss splits off as cost of goods sold. It must
// equal kCostOfGoodsSold in financial_statements.cpp. Otherwise the lines under the COGS heading
// would not add up to the costOfGoodsSold total printed beneath them.
constexpr qint64 kCostOfGoodsSold = 5001;

// Collects one statement's lines in call order and formats every amount with the settings' symbol
// and decimal places. Only account lines can drop out, when they show as zero. Headings, totals
// and strips are always kept.
class Lines {
public:
    explicit Lines(const StatementSettings& settings) : m_settings(settings) {}

    void heading(LineKind kind, const QString& label) { m_lines.append({.kind = kind, .label = label}); }
    // A balance that shows as zero at the company's places adds nothing. Below zero, the amount is
    // bracketed and the line is flagged negative, both judged at those same places.
    void account(qint64 code, const QString& name, double amount) {
        if (showsAsZero(amount, decimals()))
            return;
        m_lines.append({.kind = LineKind::account,
                        .code = codeText(code),
                        .label = name,
                        .amount = lineAmountText(symbol(), amount, decimals()),
                        .negative = showsNegative(amount, decimals())});
    }
    // Rows keep their given order, and zero rows are dropped one by one through account().
    void accounts(const QList<AccountBalanceRow>& rows) {
        for (const AccountBalanceRow& r : rows)
            account(r.code, r.name, r.balance);
    }
    // Unlike an account line, a total is kept even at zero. It goes through amountText, so a
    // negative total keeps its minus sign.
    void total(LineKind kind, const QString& label, double amount, bool accent = false) {
        m_lines.append({.kind = kind,
                        .label = label,
                        .amount = amountText(symbol(), amount, decimals()),
                        .accent = accent});
    }
    // A strip is never hidden. It is bracketed and flagged negative below zero, and heavy only
    // sets accent.
    void strip(const QString& label, double amount, bool heavy = false) {
        m_lines.append({.kind = LineKind::strip,
                        .label = label,
                        .amount = lineAmountText(symbol(), amount, decimals()),
                        .negative = showsNegative(amount, decimals()),
                        .accent = heavy});
    }
    // Moves the collected lines out, so it is meant to be called once, as the last step of a
    // builder.
    QList<StatementLine> take() { return std::move(m_lines); }

private:
    const QString& symbol() const { return m_settings.currencySymbol; }
    int decimals() const { return m_settings.decimalPlaces; }

    // A reference, not a copy: a Lines must not outlive the StatementSettings it was built with.
    const StatementSettings& m_settings;
    QList<StatementLine> m_lines;
};

} // namespace

// An account is left out only when both its debit and its credit show as zero. The footer uses the
// precomputed totals, which the left-out rows could only have added zero to.
TrialBalanceView trialBalanceView(const FinancialStatements& s, const StatementSettings& settings) {
    const QString& symbol = settings.currencySymbol;
    const int decimals = settings.decimalPlaces;
    TrialBalanceView view;
    for (const AccountBalanceRow& r : s.trialBalanceRows) {
        if (showsAsZero(r.dr, decimals) && showsAsZero(r.cr, decimals))
            continue;
        view.lines.append(
            {codeText(r.code), r.name, sideText(symbol, r.dr, decimals), sideText(symbol, r.cr, decimals)});
    }
    view.footer = {QString(), QStringLiteral("CONSOLIDATED TRIAL BALANCES"),
                   amountText(symbol, s.totalDebit, decimals), amountText(symbol, s.totalCredit, decimals)};
    return view;
}

// Each figure under a heading comes from the statements already computed, never from the lines
// shown. expenseRows is walked twice, with opposite tests on the code, so each expense falls in
// exactly one of the two sections.
QList<StatementLine> profitAndLossLines(const FinancialStatements& s, const StatementSettings& settings) {
    Lines out(settings);
    out.heading(LineKind::section, QStringLiteral("OPERATING REVENUE / INCOMES"));
    out.accounts(s.incomeRows);
    out.total(LineKind::total, QStringLiteral("TOTAL OPERATING REVENUE YIELD"), s.totalRevenue);
    out.heading(LineKind::section, QStringLiteral("COST OF GOODS SOLD (COGS)"));
    for (const AccountBalanceRow& r : s.expenseRows)
        if (r.code == kCostOfGoodsSold)
            out.account(r.code, r.name, r.balance);
    out.total(LineKind::total, QStringLiteral("TOTAL DIRECT PRODUCTION EXPENSE"), s.costOfGoodsSold, true);
    out.strip(QStringLiteral("CALCULATED GROSS MARGIN PROFIT"), s.grossProfit);
    out.heading(LineKind::section, QStringLiteral("OPERATING EXPENDITURES & ADMINISTRATION"));
    for (const AccountBalanceRow& r : s.expenseRows)
        if (r.code != kCostOfGoodsSold)
            out.account(r.code, r.name, r.balance);
    out.total(LineKind::total, QStringLiteral("TOTAL INDIRECT RUNNING EXPENDITURE"), s.indirectExpenses,
              true);
    out.strip(QStringLiteral("NET INCOME MARGIN YIELD"), s.netProfit, true);
    return out.take();
}

QList<StatementLine> assetColumnLines(const FinancialStatements& s, const StatementSettings& settings) {
    Lines out(settings);
    out.heading(LineKind::heading, QStringLiteral("ASSETS APPLICATION MATRIX"));
    out.accounts(s.assetRows);
    out.total(LineKind::footer, QStringLiteral("TOTAL ASSETS DEPLOYED"), s.totalAssets);
    return out.take();
}

QList<StatementLine> financingColumnLines(const FinancialStatements& s, const StatementSettings& settings) {
    Lines out(settings);
    out.heading(LineKind::heading, QStringLiteral("LIABILITIES & CAPITAL SOURCES"));
    out.heading(LineKind::subheading, QStringLiteral("EXTERNAL CREDITORS & LIABILITIES"));
    out.accounts(s.liabilityRows);
    out.heading(LineKind::subheading, QStringLiteral("OWNERS CAPITAL & RETAINED EARNINGS"));
    out.accounts(s.equityRows);
    // The year's net profit appears under equity as a pseudo-account with code 0, which codeText
    // prints as "P&L". Like any account line, it is hidden when it shows as zero.
    out.account(0, QStringLiteral("Current Retained Profit (P&L Current Year)"), s.netProfit);
    // This total already includes net profit, so it matches the sum of the rows above it, the
    // pseudo-account included.
    out.total(LineKind::footer, QStringLiteral("TOTAL FINANCING LIAB & EQUITY"), s.totalLiabilitiesAndEquity);
    return out.take();
}

} // namespace statements
