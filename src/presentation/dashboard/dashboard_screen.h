// The dashboard hub: today's business snapshot, the low-stock warnings, and the launchers of
// every module screen. Each page it opens lies over it until closed; then the snapshot is taken
// again.
#pragma once

#include "presentation/dashboard/dashboard_launchers.h"
#include "presentation/dashboard/dashboard_snapshot.h"

#include <QWidget>

class QStackedWidget;

namespace dashboard {
class LauncherPanel;
class LowStockPanel;
class SnapshotCards;
class UpdateCheck;
} // namespace dashboard

class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString kAppVersion = QStringLiteral("1.1.0");
    // A product at or below this many on hand is a low-stock warning.
    static constexpr double kLowStockLevel = 5.0;

    explicit DashboardScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    double todaySales() const { return m_snapshot.todaySales; }
    double cashAndBankBalance() const { return m_snapshot.cashAndBankBalance; }
    double receivablesTotal() const { return m_snapshot.receivablesTotal; }
    double payablesTotal() const { return m_snapshot.payablesTotal; }
    const sqlite::RowSet& lowStockProducts() const { return m_snapshot.lowStockProducts; }
    QString currencySymbol() const { return m_snapshot.money.symbol; }
    QString appVersion() const { return m_appVersion; }
    // True from the dashboard's start until the manifest's answer (or its failure) was read and
    // any update it offers was put to the operator.
    bool isCheckingForUpdate() const;

    // Pushes `page` over the dashboard as a full page; when it has been closed, the snapshot is
    // taken again. Without a navigator there is nowhere to show it, and it is discarded.
    void openScreen(QWidget* page);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void calculateBusinessMetrics();
    void openConfigurationScreen();
    void launch(dashboard::ScreenFactory factory);
    void exitApplication();

    QWidget* buildTitleBar();
    QWidget* buildBody();
    QWidget* buildContent();
    QWidget* buildFooter();
    void showFigures();

    bool m_isLoading = true;
    bool m_bufferResident = false; // the window buffer's pages mapped ahead of the first paint
    dashboard::Snapshot m_snapshot;
    QString m_appVersion = kAppVersion;

    QStackedWidget* m_body = nullptr;
    QWidget* m_spinnerPage = nullptr;
    QWidget* m_contentPage = nullptr;
    dashboard::SnapshotCards* m_snapshotCards = nullptr;
    dashboard::LauncherPanel* m_launchers = nullptr;
    dashboard::LowStockPanel* m_lowStockPanel = nullptr;
    dashboard::UpdateCheck* m_updateCheck = nullptr;
};
