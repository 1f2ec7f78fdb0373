// The watch over the background check.
#include "presentation/shell/book_check_watch.h"

#include "data/database_helper.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// A screen not painted by then (a window opened minimised) has the check started all the same.
constexpr int kLatestStartMs = 2000;
constexpr int kPollMs = 50;
} // namespace

BookCheckWatch::BookCheckWatch(QWidget* screen, QObject* owner, std::function<void(const QString&)> onDamage)
    : QObject(owner), m_screen(screen), m_onDamage(std::move(onDamage)), m_poll(new QTimer(this)) {
    m_poll->setInterval(kPollMs);
    connect(m_poll, &QTimer::timeout, this, &BookCheckWatch::poll);
    qApp->installEventFilter(this);
    QPointer<QWidget> shown(screen);
    // A screen never shown is never painted: the check starts on the next turn.
    QTimer::singleShot(0, this, [this, shown] {
        if (!shown || !shown->isVisible())
            start();
    });
    QTimer::singleShot(kLatestStartMs, this, &BookCheckWatch::start);
    connect(screen, &QObject::destroyed, this, [this] { m_screen = nullptr; });
}

bool BookCheckWatch::eventFilter(QObject* watched, QEvent* event) {
    // Started from the event loop, so the paint and its flush to the screen end first.
    if (event->type() == QEvent::Paint && !m_started && m_screen && watched->isWidgetType()) {
        auto* painted = static_cast<QWidget*>(watched);
        if (painted == m_screen || m_screen->isAncestorOf(painted))
            QTimer::singleShot(0, this, &BookCheckWatch::start);
    }
    return QObject::eventFilter(watched, event);
}

void BookCheckWatch::start() {
    if (m_started)
        return;
    m_started = true;
    qApp->removeEventFilter(this);
    DatabaseHelper& helper = DatabaseHelper::instance();
    if (!helper.isOpen())
        return;
    helper.startIntegrityCheck();
    m_poll->start();
}

void BookCheckWatch::poll() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    // A dialog open over the window is left to end first: the pages under it may be replaced.
    if (!helper.integrityCheckFinished() || QApplication::activeModalWidget())
        return;
    m_poll->stop();
    if (const std::optional<QString> fault = helper.bookFault())
        m_onDamage(*fault);
}
