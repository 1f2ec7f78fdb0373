// The swipe pager. Drags are read through an event filter on every widget of the pages, since a
// table or a scroll area under the pointer takes the mouse for itself; a press only becomes a
// drag once it has moved further sideways than up or down, so clicks and scrolling stay theirs.
#include "presentation/gst/swipe_pager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// How far a drag must go, as a share of the width, to settle on the neighbouring page.
constexpr double kSettleShare = 0.2;

} // namespace

SwipePager::SwipePager(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void SwipePager::addPage(QWidget* page) {
    page->setParent(this);
    m_pages.append(page);
    watch(page);
    page->show();
    placePages();
}

void SwipePager::watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void SwipePager::setCurrentIndex(int index) {
    index = std::clamp(index, 0, std::max(0, count() - 1));
    const bool changed = index != m_current;
    m_current = index;
    m_offset = m_current * width();
    placePages();
    if (changed)
        Q_EMIT currentChanged(m_current);
}

void SwipePager::placePages() {
    for (int i = 0; i < count(); ++i) {
        const QRect place(i * width() - m_offset, 0, width(), height());
        m_pages[i]->setGeometry(place);
        // A page out of sight takes no Tab stop and no click; the one settled on, or dragged into
        // view, is shown.
        m_pages[i]->setVisible(i == m_current || place.intersects(rect()));
    }
}

void SwipePager::resizeEvent(QResizeEvent*) {
    if (!m_dragging)
        m_offset = m_current * width();
    placePages();
}

bool SwipePager::stepKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        setCurrentIndex(m_current - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        setCurrentIndex(m_current + 1);
        return true;
    default:
        return false;
    }
}

bool SwipePager::pressAt(const QPoint& global) {
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = global;
    m_pressOffset = m_offset;
    return false; // the press stays with the widget under the pointer
}

bool SwipePager::dragTo(const QPoint& global) {
    if (!m_pressed)
        return false;
    const QPoint moved = global - m_pressPoint;
    if (!m_dragging) {
        if (std::abs(moved.x()) < QApplication::startDragDistance() ||
            std::abs(moved.x()) <= std::abs(moved.y()))
            return false;
        m_dragging = true;
    }
    m_offset = std::clamp(m_pressOffset - moved.x(), 0, std::max(0, (count() - 1) * width()));
    placePages();
    return true;
}

bool SwipePager::releaseAt(const QPoint& global) {
    const bool wasDragging = m_dragging;
    m_pressed = false;
    m_dragging = false;
    if (!wasDragging)
        return false;
    const int moved = global.x() - m_pressPoint.x();
    const int settle = int(width() * kSettleShare);
    int target = m_current;
    if (moved <= -settle)
        target = m_current + 1;
    else if (moved >= settle)
        target = m_current - 1;
    setCurrentIndex(target);
    // Back where it started, the strip still has to be put straight.
    m_offset = m_current * width();
    placePages();
    return true;
}

bool SwipePager::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            return pressAt(mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
            return dragTo(mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            return releaseAt(mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::KeyPress:
        return stepKey(static_cast<QKeyEvent*>(event)->key());
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SwipePager::keyPressEvent(QKeyEvent* event) {
    if (!stepKey(event->key()))
        QWidget::keyPressEvent(event);
}

void SwipePager::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressAt(event->globalPosition().toPoint());
}

void SwipePager::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        dragTo(event->globalPosition().toPoint());
}

void SwipePager::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        releaseAt(event->globalPosition().toPoint());
}
