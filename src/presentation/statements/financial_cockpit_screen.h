// The financial reports: the whole journal as a trial balance, a profit and loss statement and a
// balance sheet, one tab each, and PRINT for the statement of the tab shown.
#pragma once

#include "domain/financial_statements.h"

#include <QWidget>

class QPushButton;
class QStackedWidget;
class QTabWidget;
class StatementLinesModel;
class TrialBalanceModel;

class FinancialCockpitScreen : public QWidget {
    Q_OBJECT
public:
    explicit FinancialCockpitScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    const statements::FinancialStatements& statements() const { return m_statements; }
    const statements::StatementSettings& settings() const { return m_settings; }
    QTabWidget* tabController() const { return m_tabController; }

private:
    void loadVectorFinancialStatements();
    void showStatements();
    void triggerDirectReportPrintingPipeline();
    QWidget* buildBalanceSheetView();

    bool m_isLoading = true;
    statements::FinancialStatements m_statements;
    statements::StatementSettings m_settings;

    QStackedWidget* m_body = nullptr;
    QTabWidget* m_tabController = nullptr;
    QPushButton* m_print = nullptr;
    TrialBalanceModel* m_trialBalance = nullptr;
    StatementLinesModel* m_profitAndLoss = nullptr;
    StatementLinesModel* m_assets = nullptr;
    StatementLinesModel* m_financing = nullptr;
};
