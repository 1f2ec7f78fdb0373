// The on/off switch of forms: a track with a thumb.
#pragma once

#include <QAbstractButton>

// An on/off switch drawn as a track with a thumb; checkable, toggled by a click or the space bar.
class Switch : public QAbstractButton {
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {52, 32}; }

protected:
    void paintEvent(QPaintEvent*) override;
};
