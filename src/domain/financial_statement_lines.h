// What each tab of the financial reports shows, line by line, from the computed statements: the
// trial balance's lines and footer, the profit and loss top to bottom, and the two columns of the
// balance sheet. Zero lines are left out here, so a view shows every line it is given.
#pragma once

#include "domain/financial_statements.h"

namespace statements {

enum class LineKind {
    heading,    // a column's heading (balance sheet)
    section,    // a grey section heading (profit and loss)
    subheading, // an amber sub-heading (balance sheet, right column)
    account,    // code, name and amount
    total,      // a labelled total: the symbol and the amount, never bracketed
    strip,      // a result strip: green at zero or more, red below
    footer,     // a column's closing total (balance sheet)
};

struct StatementLine {
    LineKind kind = LineKind::account;
    QString code; // account lines: "#" and the code, or "P&L"
    QString label;
    QString amount;
    bool negative = false; // an account line or strip below zero: red
    bool accent = false;   // a total in deep orange; a strip on the darkest shade with white text
};

struct TrialBalanceLine {
    QString code;
    QString name;
    QString debit; // "-" when not above zero
    QString credit;
};

struct TrialBalanceView {
    QList<TrialBalanceLine> lines; // accounts with a debit or a credit, in code order
    TrialBalanceLine footer;
};

TrialBalanceView trialBalanceView(const FinancialStatements& s, const StatementSettings& settings);
QList<StatementLine> profitAndLossLines(const FinancialStatements& s, const StatementSettings& settings);
QList<StatementLine> assetColumnLines(const FinancialStatements& s, const StatementSettings& settings);
QList<StatementLine> financingColumnLines(const FinancialStatements& s, const StatementSettings& settings);

} // namespace statements
