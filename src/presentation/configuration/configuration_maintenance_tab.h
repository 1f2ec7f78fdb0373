// The configuration screen's MAINTENANCE tab: the red-edged box that offers the factory wipe.
#pragma once

#include <QWidget>

namespace configuration {

class MaintenanceTab : public QWidget {
    Q_OBJECT
public:
    explicit MaintenanceTab(QWidget* parent = nullptr);

Q_SIGNALS:
    void wipeRequested();

private:
    QWidget* buildWipeBox();
};

} // namespace configuration
