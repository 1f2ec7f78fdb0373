// The drop-down every form uses: filled like the text fields, with a chevron of its own.
#pragma once

#include <QComboBox>

// A filled drop-down with a chevron of its own (the stylesheet leaves the arrow blank).
class DropDown : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
