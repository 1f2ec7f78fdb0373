// The navigation stack.
#include "presentation/widgets/navigator.h"

#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/tab_order.h"

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("navigator"));
    // The foot of the window stays free for the transient messages, so that one never covers a
    // figure, a field or a button of the page.
    setContentsMargins(0, 0, 0, SnackBar::roomHeight(this));
}

Navigator* Navigator::of(const QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* nav = qobject_cast<Navigator*>(p))
            return nav;
    return nullptr;
}

void Navigator::push(QWidget* page, std::function<void()> onClosed) {
    addWidget(page);
    m_onClosed.push_back(std::move(onClosed));
    setCurrentWidget(page);
    // Tab follows the page as it reads, and the page opens ready for typing: its first field has
    // the focus.
    tab_order::applyReadingOrder(page);
    keyboard::focusFirstField(page);
}

void Navigator::pop() {
    if (count() <= 1)
        return;
    QWidget* page = widget(count() - 1);
    auto onClosed = std::move(m_onClosed.back());
    m_onClosed.pop_back();
    removeWidget(page);
    page->deleteLater();
    setCurrentIndex(count() - 1);
    keyboard::focusFirstField(currentWidget());
    if (onClosed)
        onClosed();
}

void Navigator::replaceAll(QWidget* page) {
    while (count() > 0) {
        QWidget* w = widget(count() - 1);
        removeWidget(w);
        w->deleteLater();
    }
    m_onClosed.clear();
    push(page);
}

QWidget* Navigator::top() const {
    return count() ? widget(count() - 1) : nullptr;
}
