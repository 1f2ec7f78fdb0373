// The financial reports driven as an operator would: the three tabs and their lines from small
// journals, zero lines hidden, wrong-sided accounts in red brackets, PRINT per tab with what it
// hands to the writer, a failing print and a failing load, REFRESH, and the way in from the
// dashboard.
#include "documents/pdf_financial_helper.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/statements/financial_cockpit_screen.h"
#include "presentation/widgets/navigator.h"
#include "support/fake_print_dialog.h"
#include "support/pdf_lines.h"
#include "support/pdf_reading.h"
#include "support/row_texts.h"
#include "support/small_book.h"
#include "support/ui/dashboard_chips.h"
#include "support/ui/screen_driver.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// The first five codes are not created by the fixture; the expected rows below rely on the book
// already holding them, for example 1001 as Cash-in-Hand.
constexpr qint64 kCash = 1001, kStock = 1003, kCapital = 3001, kRevenue = 4001, kCogs = 5001;
// These three are the accounts SetUp adds to the book, each with its own group and kind.
constexpr qint64 kCustomer = 100001, kSupplier = 200001, kRent = 5002;

// Drives the real screen over a real book: tests post journals first, then open() reads the book
// as it stands at that moment.
class FinancialCockpitScreenTest : public LedgerScreenTest {
protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        // Journal lines are {account, amount, side}, where 1 is a debit and -1 a credit, as the
        // trial-balance columns below show.
        m_book = std::make_unique<SmallBook>(db());
        m_book->account(kCustomer, "RAVI STORES", "ASSETS", "CUSTOMER");
        m_book->account(kSupplier, "MEENA TRADERS", "LIABILITIES", "SUPPLIER");
        m_book->account(kRent, "Shop Rent", "EXPENSES", "GENERAL_EXPENSE");
    }
    void TearDown() override {
        // The screen is destroyed first, while everything the base fixture tears down afterwards
        // is still in place.
        m_screen.reset();
        LedgerScreenTest::TearDown();
    }

    FinancialCockpitScreen& open() {
        // The old screen is destroyed before the new one is built, so the two never exist
        // together; each call loads the figures afresh from the book.
        m_screen.reset();
        m_screen = std::make_unique<FinancialCockpitScreen>();
        showScreen(*m_screen);
        // The driver is rebound each time, because it points at one screen and the previous one is
        // gone.
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }
    void post(const QList<BookLine>& lines) {
        // Voucher numbers run JV/1, JV/2 and so on; every voucher is dated 2026-06-01 at 10:00.
        m_book->journal(QStringLiteral("JV/%1").arg(++m_vouchers), "2026-06-01T10:00:00.000", "JOURNAL",
                        "test", lines);
    }
    // Every row of a table as its cells joined by "|", trailing empty cells dropped.
    QStringList shown(const QString& table) const {
        // A missing table gives an empty list, so the comparison fails instead of crashing.
        auto* view = m_driver.named<QTableView>(table);
        QStringList out;
        if (!view)
            return out;
        const QAbstractItemModel* m = view->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            // Only trailing blanks go: a heading row collapses to its text, while
            // "TOTAL…||₹300.00" keeps its empty middle cell and the trial-balance total keeps its
            // leading one.
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            out << cells.join('|');
        }
        return out;
    }
    // The colour of the amount on the row whose first or second cell reads `label`.
    QColor amountColour(const QString& table, const QString& label) const {
        const QAbstractItemModel* m = m_driver.named<QTableView>(table)->model();
        // The first matching row wins; column 0 holds codes such as "#100001" or "P&L" and the
        // labels of total rows.
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == label || m->index(r, 1).data().toString() == label)
                return m->index(r, 2).data(Qt::ForegroundRole).value<QColor>();
        // With no such row the failure is recorded and an invalid colour is returned, so the
        // caller's comparison fails as well.
        ADD_FAILURE() << "no row " << label.toStdString();
        return {};
    }
    QPushButton* printButton() const { return m_driver.named<QPushButton>("financialPrintButton"); }
    void showTab(int index) {
        QTabBar* bar = m_screen->tabController()->tabBar();
        // Clicks the centre of the tab, as an operator would, rather than setting the index.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        // An ASSERT inside a helper returns only from the helper, so the calling test keeps
        // running after a failure here.
        ASSERT_EQ(m_screen->tabController()->currentIndex(), index);
    }
    QString bodyPage() const {
        // Either "financialContent" once a load has succeeded or "financialSpinnerPage" while it
        // has not.
        return m_driver.named<QStackedWidget>("financialBody")->currentWidget()->objectName();
    }

    // Capital in, a credit sale, a receipt beyond it (the customer's advance), stock bought on
    // credit and a payment beyond the bill (the supplier's net debit), rent, and the cost of sales.
    void postTradingYear() {
        // Worked balances: Cash 1000+500-450-120 = 930, Stock 400-250 = 150, Customer 300-500 =
        // -200 (a credit on an asset), Supplier -400+450 = +50 (a debit on a liability), and net
        // result 300-250-120 = -70.
        post({{kCash, 1000, 1}, {kCapital, 1000, -1}});
        post({{kCustomer, 300, 1}, {kRevenue, 300, -1}});
        post({{kCash, 500, 1}, {kCustomer, 500, -1}});
        post({{kStock, 400, 1}, {kSupplier, 400, -1}});
        post({{kSupplier, 450, 1}, {kCash, 450, -1}});
        post({{kRent, 120, 1}, {kCash, 120, -1}});
        post({{kCogs, 250, 1}, {kStock, 250, -1}});
    }

    std::unique_ptr<SmallBook> m_book;
    std::unique_ptr<FinancialCockpitScreen> m_screen;
    // The driver stays unbound until open() points it at a screen.
    ScreenDriver m_driver{nullptr};
    // Records each print job instead of printing, and can be scripted to fail.
    ScopedFakePrintDialog m_dialog;
    int m_vouchers = 0;
};

TEST_F(FinancialCockpitScreenTest, TheTrialBalanceListsAccountsWithAMovementAndItsTotals) {
    postTradingYear();
    open();
    EXPECT_FALSE(m_screen->isLoading());
    EXPECT_EQ(bodyPage(), "financialContent");
    QTabWidget* tabs = m_screen->tabController();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabBar()->tabText(0), "TRIAL BALANCE");
    // A single "&" in a Qt tab label marks a shortcut, so the label stores "&&" and the replace
    // gives the text the operator sees.
    EXPECT_EQ(tabs->tabBar()->tabText(1).replace("&&", "&"), "PROFIT & LOSS");
    EXPECT_EQ(tabs->tabBar()->tabText(2), "BALANCE SHEET");
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The way back reads "Dashboard" (shown once the page sits over the dashboard).
    EXPECT_EQ(ScreenDriver::textOf(m_driver.named<QToolButton>("pageHeaderBack")), "Dashboard");
    EXPECT_TRUE(m_driver.showing("FINANCIAL REPORTS"));
    EXPECT_TRUE(m_driver.showing("Dashboard  ›"));
    EXPECT_TRUE(m_driver.named<QPushButton>("financialRefreshButton")->isEnabled());
    EXPECT_TRUE(printButton()->isEnabled());

    // The header keeps "ACCOUNT" twice, exactly as the screen shows it.
    const QAbstractItemModel* tb = m_driver.named<QTableView>("trialBalanceTable")->model();
    QStringList heads;
    for (int c = 0; c < tb->columnCount(); ++c)
        heads << tb->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(heads, QStringList({"CODE", "ACCOUNT ACCOUNT DESCRIPTION", "DEBIT (DR)", "CREDIT (CR)"}));
    // Cash 1000 + 500 - 450 - 120; the accounts without a movement are not listed.
    EXPECT_EQ(
        shown("trialBalanceTable"),
        QStringList({"#1001|Cash-in-Hand|₹930.00|-", "#1003|Stock Inventory Asset|₹150.00|-",
                     "#3001|OWNER'S CAPITAL EQUITY|-|₹1000.00", "#4001|Direct Sales Revenue Head|-|₹300.00",
                     "#5001|Cost of Goods Sold (COGS)|₹250.00|-", "#5002|Shop Rent|₹120.00|-",
                     "#100001|RAVI STORES|-|₹200.00", "#200001|MEENA TRADERS|₹50.00|-",
                     "|CONSOLIDATED TRIAL BALANCES|₹1500.00|₹1500.00"}));
}

TEST_F(FinancialCockpitScreenTest, ProfitAndLossShowsItsSectionsTotalsAndStrips) {
    postTradingYear();
    open();
    // Gross margin is 300-250 = 50; the net is 50-120 = -70, shown in brackets.
    EXPECT_EQ(
        shown("profitAndLossTable"),
        QStringList({"OPERATING REVENUE / INCOMES", "#4001|Direct Sales Revenue Head|₹300.00",
                     "TOTAL OPERATING REVENUE YIELD||₹300.00", "COST OF GOODS SOLD (COGS)",
                     "#5001|Cost of Goods Sold (COGS)|₹250.00", "TOTAL DIRECT PRODUCTION EXPENSE||₹250.00",
                     "CALCULATED GROSS MARGIN PROFIT||₹50.00", "OPERATING EXPENDITURES & ADMINISTRATION",
                     "#5002|Shop Rent|₹120.00", "TOTAL INDIRECT RUNNING EXPENDITURE||₹120.00",
                     "NET INCOME MARGIN YIELD||(₹70.00)"}));
    // The gross margin is a profit, the year a loss.
    EXPECT_EQ(amountColour("profitAndLossTable", "CALCULATED GROSS MARGIN PROFIT"), theme::kSuccess);
    const QAbstractItemModel* m = m_driver.named<QTableView>("profitAndLossTable")->model();
    const QModelIndex net = m->index(m->rowCount() - 1, 0);
    // The net row is painted solid red with white text because the year closes at a loss.
    EXPECT_EQ(net.data(Qt::BackgroundRole).value<QColor>(), QColor(0xB7, 0x1C, 0x1C));
    EXPECT_EQ(net.data(Qt::ForegroundRole).value<QColor>(), theme::kWhite);
}

TEST_F(FinancialCockpitScreenTest, TheBalanceSheetBracketsWrongSidedAccountsAndBalances) {
    postTradingYear();
    open();
    // Assets total 930+150-200 = 880; the customer's credit balance is bracketed and subtracted.
    EXPECT_EQ(shown("assetsTable"),
              QStringList({"ASSETS APPLICATION MATRIX", "#1001|Cash-in-Hand|₹930.00",
                           "#1003|Stock Inventory Asset|₹150.00", "#100001|RAVI STORES|(₹200.00)",
                           "TOTAL ASSETS DEPLOYED||₹880.00"}));
    // Financing total is -50+1000-70 = 880, so the two sides agree.
    EXPECT_EQ(shown("financingTable"),
              QStringList({"LIABILITIES & CAPITAL SOURCES", "EXTERNAL CREDITORS & LIABILITIES",
                           "#200001|MEENA TRADERS|(₹50.00)", "OWNERS CAPITAL & RETAINED EARNINGS",
                           "#3001|OWNER'S CAPITAL EQUITY|₹1000.00",
                           "P&L|Current Retained Profit (P&L Current Year)|(₹70.00)",
                           "TOTAL FINANCING LIAB & EQUITY||₹880.00"}));
    EXPECT_EQ(amountColour("assetsTable", "#100001"), theme::kError);
    // A correctly sided account keeps the normal text colour.
    EXPECT_EQ(amountColour("assetsTable", "#1001"), theme::kOnSurface);
    EXPECT_EQ(amountColour("financingTable", "P&L"), theme::kError);
}

TEST_F(FinancialCockpitScreenTest, AnEmptyJournalShowsOnlyHeadingsTotalsAndGreenStrips) {
    open();
    // With no movement no account row appears, only the zero totals.
    EXPECT_EQ(shown("trialBalanceTable"), QStringList({"|CONSOLIDATED TRIAL BALANCES|₹0.00|₹0.00"}));
    EXPECT_EQ(shown("profitAndLossTable"),
              QStringList({"OPERATING REVENUE / INCOMES", "TOTAL OPERATING REVENUE YIELD||₹0.00",
                           "COST OF GOODS SOLD (COGS)", "TOTAL DIRECT PRODUCTION EXPENSE||₹0.00",
                           "CALCULATED GROSS MARGIN PROFIT||₹0.00", "OPERATING EXPENDITURES & ADMINISTRATION",
                           "TOTAL INDIRECT RUNNING EXPENDITURE||₹0.00", "NET INCOME MARGIN YIELD||₹0.00"}));
    // A zero gross margin still takes the success colour: only a loss turns red.
    EXPECT_EQ(amountColour("profitAndLossTable", "CALCULATED GROSS MARGIN PROFIT"), theme::kSuccess);
    // The retained-profit row is absent when the profit is zero.
    EXPECT_EQ(shown("financingTable"),
              QStringList({"LIABILITIES & CAPITAL SOURCES", "EXTERNAL CREDITORS & LIABILITIES",
                           "OWNERS CAPITAL & RETAINED EARNINGS", "TOTAL FINANCING LIAB & EQUITY||₹0.00"}));
}

TEST_F(FinancialCockpitScreenTest, EachTabPrintsItsOwnStatement) {
    postTradingYear();
    // Fixes the clock so the printed "Date Run" line can be checked.
    setNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    open();
    struct Case {
        int tab;
        const char* jobName;
        QStringList phrases;
    };
    const Case cases[] = {
        {0,
         "Trial_Balance_Report.pdf",
         {"#1001 Cash-in-Hand Rs.930.00 -", "CONSOLIDATED TOTALS Rs.1500.00 Rs.1500.00"}},
        {1,
         "Profit_&_Loss_Statement_Report.pdf",
         {"#4001 Direct Sales Revenue Head Rs.300.00", "#5001 Cost of Goods Sold (COGS) Rs.250.00",
          "NET BALANCE SHEET ACCRUAL PROFIT Rs.-70.00"}},
        {2,
         "Balance_Sheet_Matrix_Report.pdf",
         {"#100001 RAVI STORES Rs.-200.00", "#200001 MEENA TRADERS Rs.-50.00",
          "#0 Retained Earnings (Current Year P&L) Rs.-70.00", "A: Rs.880.00 L+E: Rs.880.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jobName);
        // Jobs accumulate across the loop, so after printing tab t there are t+1 of them.
        showTab(c.tab);
        m_driver.click("financialPrintButton");
        ASSERT_EQ(m_dialog.jobs().size(), c.tab + 1);
        const PrintJob& job = m_dialog.jobs().last();
        EXPECT_EQ(job.jobName, c.jobName);
        // In the PDF "₹" becomes "Rs." and negatives carry a minus sign instead of brackets.
        EXPECT_TRUE(job.fixedLayout);
        const PdfReading pdf(job.pdf);
        EXPECT_EQ(pdf.find("ACME TRADERS").size(), 1);
        EXPECT_EQ(pdf.find("Date Run: 2026-12-15").size(), 1);
        for (const QString& phrase : c.phrases)
            EXPECT_EQ(pdfLines(pdf).filter(phrase).size(), 1) << phrase.toStdString();
    }
    // Successful prints leave no message in the snack bar.
    EXPECT_EQ(snackText(m_screen.get()), QString());
}

TEST_F(FinancialCockpitScreenTest, AFailingPrintIsReportedAndChangesNothing) {
    postTradingYear();
    open();
    const QStringList before = shown("trialBalanceTable");
    // The next print job fails with this reason.
    m_dialog.script().failWith = QStringLiteral("printer offline");
    m_driver.click("financialPrintButton");
    EXPECT_EQ(snackText(m_screen.get()), "Print Generation Error: printer offline");
    // The failure touches neither the figures nor the button, so the operator can try again.
    EXPECT_EQ(shown("trialBalanceTable"), before);
    EXPECT_TRUE(printButton()->isEnabled());
}

TEST_F(FinancialCockpitScreenTest, AFailedLoadKeepsTheSpinnerAndPrintOffUntilALoadSucceeds) {
    post({{kCash, 1000, 1}, {kCapital, 1000, -1}});
    // With the lines table renamed, the load's query fails.
    db().execute("ALTER TABLE voucher_lines RENAME TO voucher_lines_away");
    open();
    EXPECT_TRUE(m_screen->isLoading());
    EXPECT_EQ(bodyPage(), "financialSpinnerPage");
    EXPECT_FALSE(printButton()->isEnabled());
    ASSERT_FALSE(consoleLines().isEmpty());
    // The load error goes to the console, not the screen, and names the table that was missing.
    EXPECT_TRUE(consoleLines().last().startsWith("Financial Statements Load Error: "))
        << str(consoleLines().last());
    EXPECT_TRUE(consoleLines().last().contains("voucher_lines")) << str(consoleLines().last());
    // Pressing it anyway prints nothing.
    QMetaObject::invokeMethod(printButton(), "click");
    EXPECT_TRUE(m_dialog.jobs().isEmpty());
    // The way back stays open even though the screen never loaded.
    EXPECT_TRUE(m_driver.named<QWidget>("pageHeaderBack")->isEnabled());

    // Restoring the name and pressing REFRESH loads again: 1000 debit on Cash.
    db().execute("ALTER TABLE voucher_lines_away RENAME TO voucher_lines");
    m_driver.click("financialRefreshButton");
    EXPECT_FALSE(m_screen->isLoading());
    EXPECT_EQ(bodyPage(), "financialContent");
    EXPECT_TRUE(printButton()->isEnabled());
    EXPECT_EQ(m_screen->statements().totalDebit, 1000.0);
}

TEST_F(FinancialCockpitScreenTest, RefreshReplacesTheFiguresAndKeepsTheTab) {
    post({{kCash, 1000, 1}, {kCapital, 1000, -1}});
    open();
    // The tab is chosen before the new posting so the test can show REFRESH keeps it.
    showTab(2);
    post({{kCash, 200, 1}, {kRevenue, 200, -1}});
    m_driver.click("financialRefreshButton");
    EXPECT_EQ(m_screen->tabController()->currentIndex(), 2);
    // Debits 1000+200 on Cash against credits of 1000 capital and 200 revenue; the profit is the
    // 200 of revenue.
    EXPECT_EQ(m_screen->statements().totalDebit, 1200.0);
    EXPECT_EQ(m_screen->statements().netProfit, 200.0);
    EXPECT_EQ(shown("assetsTable"), QStringList({"ASSETS APPLICATION MATRIX", "#1001|Cash-in-Hand|₹1200.00",
                                                 "TOTAL ASSETS DEPLOYED||₹1200.00"}));
}

TEST_F(FinancialCockpitScreenTest, TheCompanysMarkAndDecimalsOrTheDefaultsWithoutAProfile) {
    post({{kCash, 1000.25, 1}, {kCapital, 1000.25, -1}});
    struct Case {
        const char* sql;
        const char* cashLine;
        const char* companyName;
    };
    // The cases build on each other: the second clears the symbol and decimals, so the defaults
    // "₹" and two places apply; the third removes the profile, so the default name applies too.
    const Case cases[] = {
        {"UPDATE company_profile SET currency_symbol = '$', decimal_places = 3",
         "#1001|Cash-in-Hand|$1000.250|-", "ACME TRADERS"},
        {"UPDATE company_profile SET currency_symbol = NULL, decimal_places = NULL, company_name = 'X'",
         "#1001|Cash-in-Hand|₹1000.25|-", "X"},
        {"DELETE FROM company_profile", "#1001|Cash-in-Hand|₹1000.25|-", "QUENLO ERP GLOBAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        db().execute(QString::fromUtf8(c.sql));
        open();
        // 1000.25 printed with three decimals reads 1000.250.
        EXPECT_EQ(shown("trialBalanceTable").value(0), c.cashLine);
        EXPECT_EQ(m_screen->settings().companyName, c.companyName);
    }
    // The statement carries the name it was given; "₹" reaches the writer untouched and prints "Rs.".
    m_driver.click("financialPrintButton");
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    const PdfReading pdf(m_dialog.jobs()[0].pdf);
    EXPECT_EQ(pdf.find("QUENLO ERP GLOBAL").size(), 1);
    EXPECT_EQ(pdfLines(pdf).count("#1001 Cash-in-Hand Rs.1000.25 -"), 1);
}

TEST_F(FinancialCockpitScreenTest, TheDashboardsFinancialReportsChipOpensIt) {
    Navigator nav;
    // The chip pushes the screen onto the navigator over the dashboard, and the screen has loaded
    // by the time it returns.
    auto* screen = qobject_cast<FinancialCockpitScreen*>(ui::openFromDashboardChip(nav, "FINANCIAL REPORTS"));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isLoading());
    EXPECT_TRUE(ScreenDriver(screen).showing("Dashboard"));
    ScreenDriver(screen).click("pageHeaderBack");
    // Going back pops the screen, leaving only the dashboard.
    EXPECT_EQ(nav.depth(), 1);
}

} // namespace
