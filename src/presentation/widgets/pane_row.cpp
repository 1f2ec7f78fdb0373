// The pane row.
#include "presentation/widgets/pane_row.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

namespace {

// Stacked, the side pane keeps a third of the height, within what a short list needs to be used,
// and the least room its own list asks for as far as the main pane below leaves it.
constexpr int kLeastStackedSide = 150;
constexpr int kMostStackedSide = 240;

} // namespace

PaneRow::PaneRow(QWidget* side, int sideStretch, QWidget* main, int mainStretch, QWidget* parent)
    : QWidget(parent), m_side(side), m_main(main), m_sideStretch(sideStretch), m_mainStretch(mainStretch),
      m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)), m_sideMaximumWidth(side->maximumWidth()),
      m_sideMinimumHeight(side->minimumHeight()) {
    m_layout->addWidget(side, sideStretch);
    m_layout->addWidget(main, mainStretch);
}

void PaneRow::setContentsMargins(int left, int top, int right, int bottom) {
    m_layout->setContentsMargins(left, top, right, bottom);
}

void PaneRow::setSpacing(int spacing) {
    m_layout->setSpacing(spacing);
}

QSize PaneRow::minimumSizeHint() const {
    const QMargins m = m_layout->contentsMargins();
    const QSize side = m_side->minimumSizeHint().expandedTo(m_side->minimumSize());
    const QSize main = m_main->minimumSizeHint().expandedTo(m_main->minimumSize());
    return {std::max(side.width(), main.width()) + m.left() + m.right(),
            std::max(side.height(), main.height()) + m.top() + m.bottom()};
}

void PaneRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

bool PaneRow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // A pane asks for other room when what it shows changes.
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    return handled;
}

void PaneRow::arrange() {
    const QMargins m = m_layout->contentsMargins();
    const int both = m_side->minimumSizeHint().expandedTo(m_side->minimumSize()).width() +
                     m_main->minimumSizeHint().expandedTo(m_main->minimumSize()).width() +
                     m_layout->spacing() + m.left() + m.right();
    const bool stacked = width() < both;
    // What the main pane below must keep bounds what the side pane's list may claim beyond that.
    const int third = std::clamp(height() / 3, kLeastStackedSide, kMostStackedSide);
    const int mainLeast = m_main->minimumSizeHint().expandedTo(m_main->minimumSize()).height();
    const int room = height() - m.top() - m.bottom() - m_layout->spacing() - mainLeast;
    const int sideHeight = std::max(third, std::min(m_side->minimumSizeHint().height(), room));
    if (stacked == m_stacked && (!stacked || m_side->minimumHeight() == sideHeight))
        return;
    m_stacked = stacked;
    m_layout->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_layout->setStretchFactor(m_side, stacked ? 0 : m_sideStretch);
    m_layout->setStretchFactor(m_main, stacked ? 1 : m_mainStretch);
    m_side->setMaximumWidth(stacked ? QWIDGETSIZE_MAX : m_sideMaximumWidth);
    // Stacked, the side pane takes that height, not its size hint: a list there keeps its rows.
    m_side->setMinimumHeight(stacked ? sideHeight : m_sideMinimumHeight);
    m_side->setMaximumHeight(stacked ? sideHeight : QWIDGETSIZE_MAX);
}
