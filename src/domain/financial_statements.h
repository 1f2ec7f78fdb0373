// The statement arithmetic of the financial reports: one pass over every account's movement in the
// journal gives the trial balance, the profit and loss and the balance sheet, with their totals and
// the texts their lines show. Plain data in, plain data out: the screen and the benchmarks share it.
#pragma once

#include "domain/company_settings.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace statements {

// One account and its debit-positive movement over every journal line posted to it.
struct AccountMovement {
    qint64 code = 0;
    QString name;
    QString header; // parent_header
    QString type;   // account_type; empty when the account has none
    double flux = 0.0;
};

// One account as the statements show it. `balance` is the movement on the account's natural side
// (debit for assets and expenses, credit for liabilities, equity and income), so an account that
// stands on its wrong side carries a negative balance and lowers its total.
struct AccountBalanceRow {
    qint64 code = 0;
    QString name;
    double balance = 0.0;
    double dr = 0.0;
    double cr = 0.0;
    QString type;
    QString header;
};

// What the company profile gives the statements, at its defaults before setup.
struct StatementSettings {
    QString currencySymbol = company::defaultMark();
    int decimalPlaces = 2;
    QString companyName = QStringLiteral("QUENLO ERP GLOBAL");
};
// The company's one mark and places (company::settingsOf) and the profile's company_name; a null
// name, and all of them without a profile, keeps its default.
StatementSettings readSettings(const std::optional<QVariantMap>& profile);

struct FinancialStatements {
    QList<AccountBalanceRow> trialBalanceRows; // every account, in ascending code
    QList<AccountBalanceRow> incomeRows, expenseRows, assetRows, liabilityRows, equityRows;
    double totalDebit = 0.0;
    double totalCredit = 0.0;
    double totalRevenue = 0.0;
    double costOfGoodsSold = 0.0; // account 5001 alone
    double indirectExpenses = 0.0;
    double grossProfit = 0.0;
    double netProfit = 0.0;
    double totalAssets = 0.0;
    double totalLiabilitiesAndEquity = 0.0;
};

// Every movement is first rounded to `decimals`, so that a residue of the floating sums never
// reads as a debit or a credit, a red line or a stray one; the totals add the rounded amounts the
// lines show.
FinancialStatements computeStatements(const QList<AccountMovement>& movements, int decimals);

// An AccountBalanceRow as the keyed row the statement writer takes (code, name, balance, dr, cr,
// type, header).
QVariantMap toKeyedRow(const AccountBalanceRow& row);

// Amount texts: the symbol directly followed by the amount fixed to `decimals` (a negative one
// keeps its minus after the symbol), and the parenthesised absolute amount.
QString amountText(const QString& symbol, double amount, int decimals);
QString bracketedText(const QString& symbol, double amount, int decimals);
// Zero and below zero as the amount shows at `decimals`.
bool showsAsZero(double amount, int decimals);
bool showsNegative(double amount, int decimals);

// A statement line: "#" and the code, or "P&L" for code 0.
QString codeText(qint64 code);
// A statement line's amount: the plain amount when zero or more, else bracketed.
QString lineAmountText(const QString& symbol, double amount, int decimals);
// A trial-balance cell: the amount when above zero, else "-".
QString sideText(const QString& symbol, double amount, int decimals);

// What PRINT hands to the statement writer for the tab at `tab` (0 trial balance, 1 profit and
// loss, 2 balance sheet), in the writer's order of arguments.
struct StatementPrint {
    QString thirdHeading;
    QString fourthHeading;
    QString companyName;
    QString currencySymbol;
    QString firstTotal;
    QString secondTotal;
    QString totalsLabel;
    QList<QVariantMap> rows;
    QString title;
    int decimalPlaces = 2; // of the row amounts, as the company keeps its money
};
StatementPrint printRequest(int tab, const FinancialStatements& s, const StatementSettings& settings);

} // namespace statements
