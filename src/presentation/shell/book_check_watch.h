// The background check of the book's pages at start: begun once the first screen has been
// painted (its cost is a read of the whole file, which the first paint does not wait for), and
// watched until it ends. A posting made before then waits for it (the data store's own gate).
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class QTimer;

class BookCheckWatch : public QObject {
    Q_OBJECT
public:
    // Starts the check once `screen` (or any of its parts) has been painted; `onDamage` is told
    // what is wrong when the check finds the book damaged. Lives as long as `owner`.
    BookCheckWatch(QWidget* screen, QObject* owner, std::function<void(const QString&)> onDamage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void poll();

    QWidget* m_screen;
    std::function<void(const QString&)> m_onDamage;
    QTimer* m_poll;
    bool m_started = false;
};
