// The dashboard hub: the business snapshot and the launchers of every module screen.
#pragma once

#include <QWidget>

class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(QWidget* parent = nullptr);
};
