// The financial reports' page: the load, the three tabs and PRINT.
#include "presentation/statements/financial_cockpit_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/financial_statements_store.h"
#include "documents/pdf_financial_helper.h"
#include "domain/financial_statement_lines.h"
#include "platform/platform.h"
#include "presentation/statements/statement_lines_model.h"
#include "presentation/statements/trial_balance_model.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/statement_table.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Column shares handed to each StatementTable: four columns for the trial balance, three for the
// statements.
const QList<double> kTrialBalanceShares = {1.2, 3.4, 1.4, 1.4};
const QList<double> kStatementShares = {1.2, 3.4, 1.4};

StatementTable* statementTable(const QString& name, StatementLinesModel* model) {
    auto* table = new StatementTable(name, kStatementShares);
    table->setModel(model);
    // Statement tables show no column header.
    table->horizontalHeader()->hide();
    return table;
}

// The lines of a statement over its totals row: the lines scroll, the totals row (the model's last)
// stands below them and stays in view however long the statement is.
QWidget* linesOverTotals(StatementTable* lines, StatementTable* totals) {
    // Both tables share one model. The lines table hides the last row and the totals table hides
    // every other row, so each row shows in exactly one of them; with 5 rows, lines shows rows 0–3
    // and totals shows row 4. An empty model hides nothing.
    const auto split = [lines, totals] {
        const int count = lines->model()->rowCount();
        for (int row = 0; row < count; ++row) {
            lines->setRowHidden(row, row == count - 1);
            totals->setRowHidden(row, row != count - 1);
        }
    };
    // Run again on each model reset so a reload re-splits. Using `lines` as the context ends the
    // connection when that table is destroyed.
    QObject::connect(lines->model(), &QAbstractItemModel::modelReset, lines, split);
    split();
    totals->horizontalHeader()->hide();
    totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One row's height plus the frame at top and bottom, so exactly the one visible row fits, with
    // no scroll bar.
    totals->setFixedHeight(totals->verticalHeader()->defaultSectionSize() + 2 * totals->frameWidth());
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(lines, 1);
    column->addWidget(totals);
    return view;
}

} // namespace

FinancialCockpitScreen::FinancialCockpitScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("financialCockpitScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(pageStyleSheet());

    PageHeader* header = dashboardPageHeader(QStringLiteral("FINANCIAL REPORTS"));
    m_print = header->addAction(QStringLiteral("financialPrintButton"),
                                glyphIcon(Glyph::LongReceipt, theme::kWhite, 18), QStringLiteral("PRINT"));
    QPushButton* refresh =
        header->addAction(QStringLiteral("financialRefreshButton"),
                          glyphIcon(Glyph::Refresh, theme::kWhite, 18), QStringLiteral("REFRESH"));
    // Printing before a load has succeeded would print empty lists with zero totals as if they
    // were the books.
    m_print->setEnabled(false);
    connect(m_print, &QPushButton::clicked, this,
            &FinancialCockpitScreen::triggerDirectReportPrintingPipeline);
    connect(refresh, &QPushButton::clicked, this, &FinancialCockpitScreen::loadVectorFinancialStatements);

    // The models are owned by the screen, and the tables only show them.
    m_trialBalance = new TrialBalanceModel(this);
    m_profitAndLoss = new StatementLinesModel(this);
    m_assets = new StatementLinesModel(this);
    m_financing = new StatementLinesModel(this);

    auto* trialBalance = new StatementTable(QStringLiteral("trialBalanceTable"), kTrialBalanceShares);
    trialBalance->setModel(m_trialBalance);
    // The totals table shares the trial balance model; linesOverTotals decides which rows each
    // table shows.
    auto* trialBalanceTotals = new StatementTable(QStringLiteral("trialBalanceTotals"), kTrialBalanceShares);
    trialBalanceTotals->setModel(m_trialBalance);

    m_tabController = new QTabWidget;
    m_tabController->setObjectName(QStringLiteral("financialTabs"));
    m_tabController->addTab(linesOverTotals(trialBalance, trialBalanceTotals),
                            QStringLiteral("TRIAL BALANCE"));
    m_tabController->addTab(statementTable(QStringLiteral("profitAndLossTable"), m_profitAndLoss),
                            QStringLiteral("PROFIT && LOSS"));
    m_tabController->addTab(buildBalanceSheetView(), QStringLiteral("BALANCE SHEET"));
    m_tabController->tabBar()->setExpanding(true);
    m_tabController->setDocumentMode(true);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("financialContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 16);
    column->addWidget(m_tabController);
    // layOutPage returns the stack the load switches between its spinner and content pages.
    m_body = layOutPage(this, header, content, QStringLiteral("financial"));

    // The first load runs synchronously in the constructor, so the page opens either with its
    // content or, after a failure, on the spinner.
    loadVectorFinancialStatements();
    PageKeys::attach(this, {.print = m_print});
}

QWidget* FinancialCockpitScreen::buildBalanceSheetView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("balanceSheetView"));
    auto* columns = new QHBoxLayout(view);
    columns->setContentsMargins(0, 8, 0, 0);
    columns->setSpacing(16);
    columns->addWidget(statementTable(QStringLiteral("assetsTable"), m_assets), 1);
    columns->addWidget(statementTable(QStringLiteral("financingTable"), m_financing), 1);
    return view;
}

void FinancialCockpitScreen::loadVectorFinancialStatements() {
    m_isLoading = true;
    // PRINT stays off until the load below succeeds; a reload disables it again for its whole run.
    m_print->setEnabled(false);
    m_body->setCurrentIndex(kSpinnerPage);
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        sqlite::Database& db = helper.database();
        // Without a profile row the settings stay as they are.
        statements::StatementSettings settings = m_settings;
        if (const std::optional<QVariantMap> profile = helper.getCompanyProfile())
            settings = statements::readSettings(profile);
        const QList<statements::AccountMovement> movements = FinancialStatementsStore(db).accountMovements();
        // Totals are computed with the profile's decimal places.
        m_statements = statements::computeStatements(movements, settings.decimalPlaces);
        m_settings = settings;
    } catch (const std::exception& e) {
        // The spinner stays until the page is closed; the header still leads back.
        platform::log(QStringLiteral("Financial Statements Load Error: ") + errors::consoleText(e));
        // Returning here leaves the loading flag set, PRINT disabled and the spinner shown.
        return;
    }
    // The models are filled before the content page is shown, so it never appears with the
    // previous lines.
    showStatements();
    m_isLoading = false;
    m_print->setEnabled(true);
    m_body->setCurrentIndex(kContentPage);
}

void FinancialCockpitScreen::showStatements() {
    // Each model is reset from the same statements and settings, so the four views always come
    // from one load.
    m_trialBalance->setView(statements::trialBalanceView(m_statements, m_settings));
    m_profitAndLoss->setLines(statements::profitAndLossLines(m_statements, m_settings));
    m_assets->setLines(statements::assetColumnLines(m_statements, m_settings));
    m_financing->setLines(statements::financingColumnLines(m_statements, m_settings));
}

void FinancialCockpitScreen::triggerDirectReportPrintingPipeline() {
    // Guards a print asked for while no load has succeeded, besides the disabled button.
    if (m_isLoading)
        return;
    try {
        // The index passed follows the order the tabs were added in the constructor.
        PdfFinancialHelper::generateAndPrintStatement(
            statements::printRequest(m_tabController->currentIndex(), m_statements, m_settings));
    } catch (const std::exception& e) {
        // A print failure is reported in a snack bar and the page stays as it is.
        SnackBar::showMessage(this, QStringLiteral("Print Generation Error: ") + errors::operatorText(e));
    }
}
