// Two panes side by side, a side pane (a list to pick from) and a main pane (what was picked),
// while the width holds what both need; on a window too narrow for both, the side pane stands
// above the main one instead, so that neither pane's figures are ever cut for want of room.
#pragma once

#include <QWidget>

class QBoxLayout;

class PaneRow : public QWidget {
    Q_OBJECT
public:
    PaneRow(QWidget* side, int sideStretch, QWidget* main, int mainStretch, QWidget* parent = nullptr);

    void setContentsMargins(int left, int top, int right, int bottom);
    void setSpacing(int spacing);
    // Whether the side pane stands above the main pane.
    bool isStacked() const { return m_stacked; }

    // As narrow as the panes one above the other allow: the row arranges itself to its width.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void arrange();

    QWidget* m_side;
    QWidget* m_main;
    int m_sideStretch;
    int m_mainStretch;
    QBoxLayout* m_layout;
    int m_sideMaximumWidth;
    int m_sideMinimumHeight;
    bool m_stacked = false;
};
