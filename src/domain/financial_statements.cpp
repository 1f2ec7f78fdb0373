// The three statements from the accounts' movements, and the texts of their lines.
#include "domain/financial_statements.h"

#include "domain/company_settings.h"

#include "domain/minor_units.h"
#include "domain/money.h"
#include "domain/number_text.h"

#include <cmath>

namespace statements {

using money::Money;

namespace {

// The stored parent headers and party types the statements sort by.
namespace headers {
const QString kAssets = QStringLiteral("ASSETS");
const QString kLiabilities = QStringLiteral("LIABILITIES");
const QString kEquity = QStringLiteral("EQUITY");
const QString kIncome = QStringLiteral("INCOME");
const QString kExpenses = QStringLiteral("EXPENSES");
} // namespace headers
namespace types {
const QString kCustomer = QStringLiteral("CUSTOMER");
const QString kSupplier = QStringLiteral("SUPPLIER");
} // namespace types
// Must equal kCostOfGoodsSold in financial_statement_lines.cpp, which picks the same account out
// of expenseRows.
constexpr qint64 kCostOfGoodsSold = 5001;

enum class Side { debit, credit, unknown };

// The side on which an account normally stands. A party's type decides before its header, so a
// customer or supplier filed under an unusual header still reads in its own sense.
Side naturalSide(const AccountMovement& m) {
    if (m.type == types::kSupplier)
        return Side::credit;
    if (m.type == types::kCustomer)
        return Side::debit;
    if (m.header == headers::kAssets || m.header == headers::kExpenses)
        return Side::debit;
    if (m.header == headers::kLiabilities || m.header == headers::kEquity || m.header == headers::kIncome)
        return Side::credit;
    // An account with no party type and a header outside the five is still counted in the trial
    // balance, but it joins no statement section.
    return Side::unknown;
}

// A row's figures in minor units: its debit or credit and its balance in its natural sense.
struct RowMoney {
    Money dr;
    Money cr;
    Money balance;
};

// The movement is turned into Money once, at `decimals`. A positive flux becomes dr, and a
// negative one becomes cr as its absolute value. Example: flux -250 gives cr 250. On an income
// account (credit side) the balance is +250, while on an asset account (debit side) it is -250.
RowMoney rowMoney(const AccountMovement& m, int decimals) {
    const Money flux = Money::of(m.flux, decimals);
    RowMoney row;
    if (flux > Money())
        row.dr = flux;
    else if (flux < Money())
        row.cr = -flux;
    switch (naturalSide(m)) {
    case Side::debit:
        row.balance = flux;
        break;
    case Side::credit:
        row.balance = -flux;
        break;
    case Side::unknown:
        // Listed in the trial balance only, where its side is its dr or cr.
        row.balance = flux < Money() ? -flux : flux;
        break;
    }
    return row;
}

// Only here do the Money figures go back to double, so the row's dr, cr and balance are exactly
// the values the totals were summed from.
AccountBalanceRow balanceRow(const AccountMovement& m, const RowMoney& figures, int decimals) {
    AccountBalanceRow row{.code = m.code, .name = m.name, .type = m.type, .header = m.header};
    row.dr = figures.dr.toDouble(decimals);
    row.cr = figures.cr.toDouble(decimals);
    // No "-0.0" balance from negating a zero movement.
    row.balance = figures.balance.toDouble(decimals) + 0.0;
    return row;
}

} // namespace

StatementSettings readSettings(const std::optional<QVariantMap>& profile) {
    StatementSettings s;
    if (!profile)
        return s;
    const company::Settings company = company::settingsOf(profile);
    s.currencySymbol = company.currencyMark;
    s.decimalPlaces = company.places;
    const QVariant name = profile->value(QStringLiteral("company_name"));
    // A profile without the key gives an invalid QVariant, so an absent name keeps the default
    // just as a null one does.
    if (name.isValid() && !name.isNull())
        s.companyName = name.toString();
    return s;
}

// trialBalanceRows follows the order of `movements`. Each row goes into at most one section list,
// chosen by exact, case-sensitive header match.
FinancialStatements computeStatements(const QList<AccountMovement>& movements, int decimals) {
    FinancialStatements s;
    s.trialBalanceRows.reserve(movements.size());
    // Totalled in minor units, so a total is exactly the sum of the figures it stands under.
    Money debit, credit, revenue, costOfGoods, indirect, assets, liabilities, equity;
    for (const AccountMovement& m : movements) {
        const RowMoney figures = rowMoney(m, decimals);
        const AccountBalanceRow row = balanceRow(m, figures, decimals);
        // The debit and credit totals cover every movement, including those whose header matches
        // no section.
        debit += figures.dr;
        credit += figures.cr;
        s.trialBalanceRows.append(row);
        if (row.header == headers::kIncome) {
            revenue += figures.balance;
            s.incomeRows.append(row);
        } else if (row.header == headers::kExpenses) {
            (row.code == kCostOfGoodsSold ? costOfGoods : indirect) += figures.balance;
            s.expenseRows.append(row);
        } else if (row.header == headers::kAssets) {
            assets += figures.balance;
            s.assetRows.append(row);
        } else if (row.header == headers::kLiabilities) {
            liabilities += figures.balance;
            s.liabilityRows.append(row);
        } else if (row.header == headers::kEquity) {
            equity += figures.balance;
            s.equityRows.append(row);
        }
    }
    // Example: revenue 1000, cost of goods 400 and indirect 250 give gross 600 and net 350.
    const Money gross = revenue - costOfGoods;
    const Money net = gross - indirect;
    // The same +0.0 guard as in balanceRow, so no total prints as a negative zero.
    const auto amount = [decimals](Money m) { return m.toDouble(decimals) + 0.0; };
    s.totalDebit = amount(debit);
    s.totalCredit = amount(credit);
    s.totalRevenue = amount(revenue);
    s.costOfGoodsSold = amount(costOfGoods);
    s.indirectExpenses = amount(indirect);
    s.totalAssets = amount(assets);
    s.grossProfit = amount(gross);
    s.netProfit = amount(net);
    // Net profit joins liabilities and equity, so the two balance-sheet sides compare. Example:
    // assets 1350 against liabilities 500, equity 500 and net 350.
    s.totalLiabilitiesAndEquity = amount(liabilities + equity + net);
    return s;
}

QVariantMap toKeyedRow(const AccountBalanceRow& row) {
    return {{QStringLiteral("code"), row.code},       {QStringLiteral("name"), row.name},
            {QStringLiteral("balance"), row.balance}, {QStringLiteral("dr"), row.dr},
            {QStringLiteral("cr"), row.cr},           {QStringLiteral("type"), row.type},
            {QStringLiteral("header"), row.header}};
}

QString amountText(const QString& symbol, double amount, int decimals) {
    return money::text(amount, {symbol, decimals});
}

QString bracketedText(const QString& symbol, double amount, int decimals) {
    return money::bracketed(amount, {symbol, decimals});
}

// Both tests work in minor units at `decimals`, so hiding and colouring follow the digits the text
// actually shows.
bool showsAsZero(double amount, int decimals) {
    return money::toMinor(amount, decimals) == 0;
}

bool showsNegative(double amount, int decimals) {
    return money::toMinor(amount, decimals) < 0;
}

// Code 0 is reserved for the profit-and-loss pseudo-account that both the lines and the print add.
QString codeText(qint64 code) {
    return code == 0 ? QStringLiteral("P&L") : QLatin1Char('#') + QString::number(code);
}

QString lineAmountText(const QString& symbol, double amount, int decimals) {
    return showsNegative(amount, decimals) ? bracketedText(symbol, amount, decimals)
                                           : amountText(symbol, amount, decimals);
}

// Zero and negative amounts both print as "-".
QString sideText(const QString& symbol, double amount, int decimals) {
    return money::toMinor(amount, decimals) > 0 ? amountText(symbol, amount, decimals) : QStringLiteral("-");
}

// Tab 1 is the profit and loss, tab 2 the balance sheet, and any other value falls to the trial
// balance. Fields a case does not set stay empty: the profit and loss has no fourthHeading or
// secondTotal, and the balance sheet has no fourthHeading.
StatementPrint printRequest(int tab, const FinancialStatements& s, const StatementSettings& settings) {
    const QString& symbol = settings.currencySymbol;
    const int decimals = settings.decimalPlaces;
    StatementPrint p{
        .companyName = settings.companyName, .currencySymbol = symbol, .decimalPlaces = decimals};
    auto append = [&p](const QList<AccountBalanceRow>& rows) {
        for (const AccountBalanceRow& row : rows)
            p.rows.append(toKeyedRow(row));
    };
    switch (tab) {
    case 1:
        p.thirdHeading = QStringLiteral("NET AMOUNT");
        p.firstTotal = amountText(symbol, s.netProfit, decimals);
        p.totalsLabel = QStringLiteral("NET BALANCE SHEET ACCRUAL PROFIT");
        p.title = QStringLiteral("Profit & Loss Statement");
        append(s.incomeRows);
        append(s.expenseRows);
        break;
    case 2:
        p.thirdHeading = QStringLiteral("BALANCES");
        p.firstTotal = QStringLiteral("A: ") + amountText(symbol, s.totalAssets, decimals);
        p.secondTotal = QStringLiteral("L+E: ") + amountText(symbol, s.totalLiabilitiesAndEquity, decimals);
        p.totalsLabel = QStringLiteral("TOTAL COMBINED EQUILIBRIUM (ASSETS VS FINANCING)");
        p.title = QStringLiteral("Balance Sheet Matrix");
        append(s.assetRows);
        append(s.liabilityRows);
        append(s.equityRows);
        // This synthetic row carries only code, name and balance. It has none of the dr, cr, type
        // or header keys that toKeyedRow rows have.
        p.rows.append({{QStringLiteral("code"), qint64(0)},
                       {QStringLiteral("name"), QStringLiteral("Retained Earnings (Current Year P&L)")},
                       {QStringLiteral("balance"), s.netProfit}});
        break;
    default:
        p.thirdHeading = QStringLiteral("DEBIT (DR)");
        p.fourthHeading = QStringLiteral("CREDIT (CR)");
        p.firstTotal = amountText(symbol, s.totalDebit, decimals);
        p.secondTotal = amountText(symbol, s.totalCredit, decimals);
        p.totalsLabel = QStringLiteral("CONSOLIDATED TOTALS");
        p.title = QStringLiteral("Trial Balance");
        append(s.trialBalanceRows);
        break;
    }
    return p;
}

} // namespace statements
