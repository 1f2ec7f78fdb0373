// The drop-down every form uses: filled like the text fields, with a chevron of its own and a
// popup in the theme's shape.
#pragma once

#include <QComboBox>

class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent = nullptr);
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
