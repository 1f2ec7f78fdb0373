// The dashboard hub: today's business snapshot, the low-stock warnings, and the launchers of
// every module screen. Each page it opens lies over it until closed; then the snapshot is taken
// again.
#pragma once

#include "data/sqlite/database.h"
#include "domain/money.h"
#include "presentation/dashboard/dashboard_launchers.h"
#include "presentation/widgets/fit_label.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace dashboard {
class LowStockPanel;
}

class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString kAppVersion = QStringLiteral("1.1.0");
    // A product at or below this many on hand is a low-stock warning.
    static constexpr double kLowStockLevel = 5.0;

    explicit DashboardScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    double todaySales() const { return m_todaySales; }
    double cashAndBankBalance() const { return m_cashAndBankBalance; }
    double receivablesTotal() const { return m_receivablesTotal; }
    double payablesTotal() const { return m_payablesTotal; }
    const sqlite::RowSet& lowStockProducts() const { return m_lowStockProducts; }
    QString currencySymbol() const { return m_money.symbol; }
    QString appVersion() const { return m_appVersion; }
    // True from the dashboard's start until the manifest's answer (or its failure) was read and
    // any update it offers was put to the operator.
    bool isCheckingForUpdate() const { return m_checkingForUpdate; }

    // Pushes `page` over the dashboard as a full page; when it has been closed, the snapshot is
    // taken again. Without a navigator there is nowhere to show it, and it is discarded.
    void openScreen(QWidget* page);

private:
    void calculateBusinessMetrics();
    void queryBusinessMetrics();
    // Asks the manifest once, each time the dashboard is built anew (never on "REFRESH" or on
    // return from a page); offers the update it names when it is one.
    void checkRemotePatchAvailability();
    void readManifestAnswer(int status, const QByteArray& body, const QString& error);
    void showUpdateNotificationPrompt(const QString& patchUrl, const QString& version);
    void openConfigurationScreen();
    void launch(dashboard::ScreenFactory factory);
    void exitApplication();

    QWidget* buildTitleBar();
    QWidget* buildContent();
    QWidget* buildFooter();
    QWidget* buildSummaryScorecard(const QColor& color, Glyph glyph, const QString& caption,
                                   const QString& title, const QString& name);
    QWidget* buildLauncherGrid();
    QWidget* buildModuleLauncherCard(const QColor& color, dashboard::ScreenFactory open, Glyph glyph,
                                     const QString& subtitle, const QString& title);
    QWidget* buildAdvancedSection();
    QWidget* buildMiniLauncher(dashboard::ScreenFactory open, Glyph glyph, const QString& label);
    QWidget* buildExitLauncher();
    void setAdvancedExpanded(bool expanded);
    void showFigures();

    bool m_isLoading = true;
    double m_todaySales = 0.0;
    double m_cashAndBankBalance = 0.0;
    double m_receivablesTotal = 0.0;
    double m_payablesTotal = 0.0;
    sqlite::RowSet m_lowStockProducts;
    // The snapshot cards' amounts: the mark, then two decimals whatever the company keeps.
    money::Format m_money{QStringLiteral("₹"), 2};
    QString m_appVersion = kAppVersion;
    bool m_checkingForUpdate = false;

    QStackedWidget* m_body = nullptr;
    QWidget* m_spinnerPage = nullptr;
    QWidget* m_contentPage = nullptr;
    // Figures of any length keep the four cards equal: the text fits itself to the card.
    FitLabel* m_todaySalesValue = nullptr;
    FitLabel* m_cashAndBankValue = nullptr;
    FitLabel* m_receivablesValue = nullptr;
    FitLabel* m_payablesValue = nullptr;
    QToolButton* m_advancedToggle = nullptr;
    QWidget* m_advancedBody = nullptr;
    dashboard::LowStockPanel* m_lowStockPanel = nullptr;
};
