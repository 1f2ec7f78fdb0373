// The setup wizard: shown at the first start, before a company profile exists.
#pragma once

#include <QWidget>

class SetupScreen : public QWidget {
    Q_OBJECT
public:
    explicit SetupScreen(QWidget* parent = nullptr);
};
