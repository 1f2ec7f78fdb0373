// The navigation stack of the one window: full pages pushed over each other, each closed page
// handing control back to the one below (and running the action that page was pushed with).
#pragma once

#include <QStackedWidget>

#include <functional>

class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);

    // The navigator that holds `w` (walking up its parents), or nullptr.
    static Navigator* of(const QWidget* w);

    void push(QWidget* page, std::function<void()> onClosed = {});
    // Closes the top page; the root page is never popped.
    void pop();
    // Replaces every page with `page`, which becomes the new root.
    void replaceAll(QWidget* page);

    QWidget* top() const;
    int depth() const { return count(); }

private:
    std::vector<std::function<void()>> m_onClosed;
};
