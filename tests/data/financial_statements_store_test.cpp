// The financial reports' query and the statements computed from it, on small journals written row
// by row: every account once in ascending code, accounts without lines at zero, each account on its
// natural side, and balance sheets that balance whenever the journal does.
#include "data/stores/financial_statements_store.h"
#include "domain/financial_statements.h"
#include "support/books_check.h"
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/schema_probe.h"
#include "support/small_book.h"

#include <cmath>

using namespace testing_support;
using statements::AccountBalanceRow;
using statements::FinancialStatements;

namespace {

// Builds small books with SmallBook on a fresh database, posts balanced vouchers through post(),
// and reads each account's net signed movement with FinancialStatementsStore.
// statements::computeStatements then turns those movements into trial balance rows, per-header
// lists and the profit and balance sheet totals at a chosen number of decimals. TearDown runs the
// books check after every test, so each voucher a test posts has to balance. The table-driven test
// clears the journal between cases, which lets one fixture serve several independent journals.
constexpr qint64 kCash = 1001, kStock = 1003, kCapital = 3001, kRevenue = 4001, kCogs = 5001;
constexpr qint64 kCustomer = 100001, kSupplier = 200001, kRent = 5002, kFreight = 5003;

class FinancialStatementsStoreTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        // Kept as a member so that tests can add accounts after SetUp; 5002, 5003 and the two
        // parties are added here, while the other codes in the expected listings are already in
        // the chart.
        m_book = std::make_unique<SmallBook>(db());
        m_book->account(kCustomer, "RAVI STORES", "ASSETS", "CUSTOMER");
        m_book->account(kSupplier, "MEENA TRADERS", "LIABILITIES", "SUPPLIER");
        m_book->account(kRent, "Shop Rent", "EXPENSES", "GENERAL_EXPENSE");
        // A cost of sales by type and name, which is still not the cost of goods.
        m_book->account(kFreight, "Cost of Goods Sold - Freight", "EXPENSES", "COST_OF_SALES");
    }
    void TearDown() override {
        // The check runs before the base teardown, while the database is still open.
        expectBooksBalance(db());
        FreshDatabaseTest::TearDown();
    }

    void post(const QList<BookLine>& lines) {
        // Each voucher takes the next number (JV/1, JV/2, ...) at one fixed date; in a line, sign
        // 1 is a debit and -1 a credit, as the expected flux of cash shows.
        m_book->journal(QStringLiteral("JV/%1").arg(++m_vouchers), "2026-06-01T10:00:00.000", "JOURNAL",
                        "test", lines);
    }
    FinancialStatements compute(int decimals = 2) {
        // A new store on each call reads the journal as it stands at that moment; decimals is only
        // passed on to computeStatements.
        return statements::computeStatements(FinancialStatementsStore(db()).accountMovements(), decimals);
    }
    // "code|dr|cr|balance" per row.
    static QStringList texts(const QList<AccountBalanceRow>& rows) {
        // For example, a cash row with 880 debited becomes "1001|880.0|0.0|880.0".
        QStringList out;
        for (const AccountBalanceRow& r : rows)
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(QString::number(r.code), valueText(r.dr), valueText(r.cr), valueText(r.balance));
        return out;
    }

    std::unique_ptr<SmallBook> m_book;
    // Never reset, not even when a case deletes the headers, so the voucher numbers stay distinct
    // across the cases of one test.
    int m_vouchers = 0;
};

TEST_F(FinancialStatementsStoreTest, EveryAccountOnceInAscendingCodeWithItsSignedMovement) {
    // Inserted after the parties, filed before them by code.
    m_book->account(1500, "Office Furniture", "ASSETS", "GENERAL");
    // Cash nets 250 - 40 = 210, revenue -250 + 40 - 90.5 = -300.5 and the customer 90.5; accounts
    // with no lines still appear, at 0.0.
    post({{kCash, 250.0, 1}, {kRevenue, 250.0, -1}});
    post({{kCash, 40.0, -1}, {kRevenue, 40.0, 1}});
    post({{kCustomer, 90.5, 1}, {kRevenue, 90.5, -1}});

    const sqlite::RowSet rows = FinancialStatementsStore(db()).accountFluxRows();
    EXPECT_EQ(rows.columns(),
              QStringList({"code", "name", "parent_header", "account_type", "transaction_flux"}));
    EXPECT_EQ(table(rows, rows.columns()),
              (std::vector<std::string>{
                  "1001|Cash-in-Hand|ASSETS|CASH|210.0",
                  "1003|Stock Inventory Asset|ASSETS|INVENTORY|0.0",
                  "1500|Office Furniture|ASSETS|GENERAL|0.0",
                  "2001|Central GST (CGST) Output A/c|LIABILITIES|DUTIES_AND_TAXES|0.0",
                  "2002|State GST (SGST) Output A/c|LIABILITIES|DUTIES_AND_TAXES|0.0",
                  "2003|Integrated GST (IGST) Output A/c|LIABILITIES|DUTIES_AND_TAXES|0.0",
                  "2004|UAE VAT Output Ledger A/c|LIABILITIES|DUTIES_AND_TAXES|0.0",
                  "3001|Owner's Capital Account|EQUITY|EQUITY|0.0",
                  "4001|Direct Sales Revenue Head|INCOME|REVENUE|-300.5",
                  "5001|Cost of Goods Sold (COGS)|EXPENSES|COST_OF_SALES|0.0",
                  "5002|Shop Rent|EXPENSES|GENERAL_EXPENSE|0.0",
                  "5003|Cost of Goods Sold - Freight|EXPENSES|COST_OF_SALES|0.0",
                  "100001|RAVI STORES|ASSETS|CUSTOMER|90.5",
                  "200001|MEENA TRADERS|LIABILITIES|SUPPLIER|0.0",
              }));
    // accountMovements gives one movement per flux row in the same order, so index 2 is 1500 and
    // index 8 is 4001.
    const QList<statements::AccountMovement> movements = FinancialStatementsStore(db()).accountMovements();
    ASSERT_EQ(movements.size(), rows.size());
    EXPECT_EQ(movements[2].type, "GENERAL");
    EXPECT_EQ(movements[8].header, "INCOME");
    EXPECT_DOUBLE_EQ(movements[8].flux, -300.5);
}

TEST_F(FinancialStatementsStoreTest, OpeningAndCurrentBalancesWithoutAVoucherAreNotRead) {
    // The 750 given as a balance never reaches the statements, because only voucher lines are
    // summed.
    m_book->account(1004, "Typed Asset", "ASSETS", "GENERAL", 750.0);
    const FinancialStatements s = compute();
    EXPECT_EQ(s.totalAssets, 0.0);
    EXPECT_EQ(s.totalDebit, 0.0);
    EXPECT_EQ(s.assetRows.size(), 4); // 1001, 1003, 1004 and the customer
}

struct JournalCase {
    const char* name;
    QList<QList<BookLine>> vouchers;
    double debit, credit;
    double revenue, cogs, indirect, gross, net;
    double assets, liabilitiesAndEquity;
    // Accounts whose balance ends below zero on their natural side, listed in trial balance order.
    QStringList wrongSided; // "code|balance" of every row below zero
};

TEST_F(FinancialStatementsStoreTest, TotalsOfSmallJournals) {
    // In the customer advance, cash ends at a 1500 debit and the customer at 300 - 500 = -200. The
    // debit total is cash alone, and the credit total of 1500 is capital 1000, revenue 300 and the
    // customer's 200. Assets come to 1500 - 200 = 1300. In the cost of goods case, freight and
    // rent make up the indirect 150, gross profit is 1000 - 600 = 400 and net profit is 400 - 150
    // = 250.
    const JournalCase cases[] = {
        {"empty journal", {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {"customer advance: the receipt exceeds the sale",
         {{{kCash, 1000, 1}, {kCapital, 1000, -1}},
          {{kCustomer, 300, 1}, {kRevenue, 300, -1}},
          {{kCash, 500, 1}, {kCustomer, 500, -1}}},
         1500,
         1500,
         300,
         0,
         0,
         300,
         300,
         1300,
         1300,
         {"100001|-200.0"}},
        {"supplier paid beyond the bill",
         {{{kCash, 1000, 1}, {kCapital, 1000, -1}},
          {{kStock, 400, 1}, {kSupplier, 400, -1}},
          {{kSupplier, 600, 1}, {kCash, 600, -1}}},
         1000,
         1000,
         0,
         0,
         0,
         0,
         0,
         800,
         800,
         {"200001|-200.0"}},
        {"5001 is the only cost of goods",
         {{{kStock, 600, 1}, {kCapital, 600, -1}},
          {{kCash, 1000, 1}, {kRevenue, 1000, -1}},
          {{kCogs, 600, 1}, {kStock, 600, -1}},
          {{kFreight, 50, 1}, {kCash, 50, -1}},
          {{kRent, 100, 1}, {kCash, 100, -1}}},
         1600,
         1600,
         1000,
         600,
         150,
         400,
         250,
         850,
         850,
         {}},
        {"net loss",
         {{{kCash, 1000, 1}, {kCapital, 1000, -1}},
          {{kStock, 300, 1}, {kCapital, 300, -1}},
          {{kRent, 700, 1}, {kCash, 700, -1}},
          {{kCash, 200, 1}, {kRevenue, 200, -1}},
          {{kCogs, 300, 1}, {kStock, 300, -1}}},
         1500,
         1500,
         200,
         300,
         700,
         -100,
         -800,
         500,
         500,
         {}},
        {"returns beyond the sales: revenue with a net debit",
         {{{kCash, 1000, 1}, {kCapital, 1000, -1}},
          {{kCash, 100, 1}, {kRevenue, 100, -1}},
          {{kRevenue, 150, 1}, {kCash, 150, -1}}},
         1000,
         1000,
         -50,
         0,
         0,
         -50,
         -50,
         950,
         950,
         {"4001|-50.0"}},
        {"capital driven to a net debit by a supplier's opening",
         {{{kCapital, 1000, 1}, {kSupplier, 1000, -1}}, {{kCash, 300, 1}, {kCapital, 300, -1}}},
         1000,
         1000,
         0,
         0,
         0,
         0,
         0,
         300,
         300,
         {"3001|-700.0"}},
    };
    for (const JournalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines are deleted before the headers they belong to.
        db().execute("DELETE FROM voucher_lines");
        db().execute("DELETE FROM voucher_headers");
        // Puts every stored current balance back to its opening value before the case posts its
        // vouchers.
        db().execute("UPDATE chart_of_accounts SET current_balance = opening_balance");
        for (const QList<BookLine>& v : c.vouchers)
            post(v);
        const FinancialStatements s = compute();
        EXPECT_DOUBLE_EQ(s.totalDebit, c.debit);
        EXPECT_DOUBLE_EQ(s.totalCredit, c.credit);
        EXPECT_DOUBLE_EQ(s.totalRevenue, c.revenue);
        EXPECT_DOUBLE_EQ(s.costOfGoodsSold, c.cogs);
        EXPECT_DOUBLE_EQ(s.indirectExpenses, c.indirect);
        EXPECT_DOUBLE_EQ(s.grossProfit, c.gross);
        EXPECT_DOUBLE_EQ(s.netProfit, c.net);
        EXPECT_DOUBLE_EQ(s.totalAssets, c.assets);
        EXPECT_DOUBLE_EQ(s.totalLiabilitiesAndEquity, c.liabilitiesAndEquity);
        QStringList negative;
        for (const AccountBalanceRow& r : s.trialBalanceRows)
            if (r.balance < 0)
                negative << QString::number(r.code) + "|" + valueText(r.balance);
        EXPECT_EQ(negative, c.wrongSided);
        // A balanced journal: the two sides of the trial balance agree as well.
        EXPECT_DOUBLE_EQ(s.totalDebit, s.totalCredit);
    }
}

TEST_F(FinancialStatementsStoreTest, RowsStandOnTheirNaturalSideInTheirHeadersLists) {
    post({{kCash, 1000, 1}, {kCapital, 1000, -1}});
    post({{kCustomer, 300, 1}, {kRevenue, 300, -1}});
    post({{kStock, 400, 1}, {kSupplier, 400, -1}});
    post({{kRent, 120, 1}, {kCash, 120, -1}});
    const FinancialStatements s = compute();
    // Each row shows its movement on its natural side, with a positive balance: cash is 1000 - 120
    // = 880 in the debit column, the supplier and capital sit in the credit column.
    EXPECT_EQ(texts(s.assetRows),
              QStringList({"1001|880.0|0.0|880.0", "1003|400.0|0.0|400.0", "100001|300.0|0.0|300.0"}));
    EXPECT_EQ(texts(s.liabilityRows), QStringList({"2001|0.0|0.0|0.0", "2002|0.0|0.0|0.0", "2003|0.0|0.0|0.0",
                                                   "2004|0.0|0.0|0.0", "200001|0.0|400.0|400.0"}));
    EXPECT_EQ(texts(s.equityRows), QStringList({"3001|0.0|1000.0|1000.0"}));
    EXPECT_EQ(texts(s.incomeRows), QStringList({"4001|0.0|300.0|300.0"}));
    EXPECT_EQ(texts(s.expenseRows),
              QStringList({"5001|0.0|0.0|0.0", "5002|120.0|0.0|120.0", "5003|0.0|0.0|0.0"}));
    // 13 rows: 1001, 1003 and the customer, the four tax accounts and the supplier, capital,
    // revenue, and the three expenses.
    EXPECT_EQ(s.trialBalanceRows.size(), 13);
}

TEST_F(FinancialStatementsStoreTest, AnAccountUnderAnotherHeaderIsInTheTrialBalanceOnly) {
    m_book->account(9001, "Suspense", "SUSPENSE", "GENERAL");
    // The suspense account is credited and cash is debited, so the journal itself balances.
    post({{9001, 75, -1}, {kCash, 75, 1}});
    const FinancialStatements s = compute();
    ASSERT_EQ(s.trialBalanceRows.last().code, 200001);
    // By ascending code, 9001 comes after 5003 and before the two party codes, which puts it third
    // from the end.
    const AccountBalanceRow& suspense = s.trialBalanceRows[s.trialBalanceRows.size() - 3];
    EXPECT_EQ(suspense.code, 9001);
    EXPECT_EQ(suspense.cr, 75.0);
    EXPECT_DOUBLE_EQ(s.totalCredit, 75.0);
    // Cash counts among the assets, but the suspense credit sits under a header that none of the
    // five lists reads. That leaves the balance sheet unequal even though the trial balance
    // agrees.
    EXPECT_DOUBLE_EQ(s.totalAssets, 75.0);
    EXPECT_DOUBLE_EQ(s.totalLiabilitiesAndEquity, 0.0); // the journal leaves the five headers
}

TEST_F(FinancialStatementsStoreTest, AResidueOfTheSumsIsNeitherADebitNorACredit) {
    // 0.1 + 0.2 - 0.3 is not zero in binary; the company's decimals make it so.
    post({{kCash, 0.1, 1}, {kRevenue, 0.1, -1}});
    post({{kCash, 0.2, 1}, {kRevenue, 0.2, -1}});
    post({{kCash, 0.3, -1}, {kRevenue, 0.3, 1}});
    // With 0, 2 or 3 places the residue rounds to zero. Every row must then hold no debit, no
    // credit and no negative zero as its balance.
    for (const int decimals : {0, 2, 3}) {
        SCOPED_TRACE(decimals);
        const FinancialStatements s = compute(decimals);
        for (const AccountBalanceRow& r : s.trialBalanceRows) {
            EXPECT_EQ(r.dr, 0.0) << r.code;
            EXPECT_EQ(r.cr, 0.0) << r.code;
            EXPECT_FALSE(std::signbit(r.balance)) << r.code;
        }
        // Revenue nets to zero once it is rounded, so no profit is left over from the residue.
        EXPECT_EQ(s.netProfit, 0.0);
    }
}

} // namespace
