// The setup wizard's left panel: the program's mark, its name, what the wizard is for and the
// run's sync code.
#pragma once

#include <QWidget>

namespace setup {

class BrandPanel : public QWidget {
    Q_OBJECT
public:
    explicit BrandPanel(QWidget* parent = nullptr);
};

} // namespace setup
