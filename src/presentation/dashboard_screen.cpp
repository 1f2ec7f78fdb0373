// The dashboard. For now a page that names itself; the snapshot and launchers come with their own work.
#include "presentation/dashboard_screen.h"

#include <QLabel>
#include <QVBoxLayout>

DashboardScreen::DashboardScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashboardScreen"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Dashboard"));
    title->setObjectName(QStringLiteral("dashboardTitle"));
    title->setProperty("role", "title");
    layout->addWidget(title, 0, Qt::AlignCenter);
}
