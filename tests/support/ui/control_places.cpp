// The control places and what covers or takes them.
#include "support/ui/control_places.h"
#include "support/ui/layout_faults.h"

#include "presentation/widgets/click_hold.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace testing_support::ui {

namespace {

// A control the operator points at: not a part of a list, a table or a scroll bar, nor the little
// buttons a line edit or a drop-down draws inside itself.
bool isControl(const QWidget* w, const QWidget* root) {
    // Only buttons, line edits, drop-downs, spin boxes and plain text edits count as controls.
    const bool kind = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
                      qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                      qobject_cast<const QPlainTextEdit*>(w);
    if (!kind)
        return false;
    // The walk stops at root. Any item view, scroll bar, line edit, drop-down or spin box above
    // the widget makes it a part of that widget, such as the line edit inside a spin box.
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QScrollBar*>(p) ||
            qobject_cast<const QLineEdit*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return false;
    return true;
}

// What a person reads: a label with text, a control.
bool isRead(const QWidget* w, const QWidget* root) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
    return isControl(w, root);
}

bool isShown(const QWidget* w, const QWidget* root) {
    // The widget must be visible to the window, visible itself, and have some region left after
    // clipping. A widget scrolled wholly out of its area fails the last test.
    return w->isVisibleTo(root->window()) && w->isVisible() && !w->visibleRegion().isEmpty();
}

QRect windowRect(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The part of `w` that shows, in the window's coordinates: a control scrolled half out of its
// area shows only its part inside.
QRect shownRect(const QWidget* w) {
    return w->visibleRegion().boundingRect().translated(w->mapTo(w->window(), QPoint(0, 0)));
}

bool isOverlay(const QWidget* w) {
    return w->objectName() == QLatin1String("snackBar") || w->objectName() == QLatin1String("appToast");
}

bool insideOverlay(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (isOverlay(p))
            return true;
    return false;
}

} // namespace

ControlPlaces controlPlaces(const QWidget* root) {
    ControlPlaces places;
    // findChildren reaches every descendant. The rect kept is the whole widget in window
    // coordinates, not just the part that shows.
    for (QWidget* w : root->findChildren<QWidget*>())
        if (isControl(w, root) && isShown(w, root) && !insideOverlay(w))
            places << ControlPlace{w, describeWidget(w), windowRect(w)};
    return places;
}

QStringList movedControls(const ControlPlaces& before, const ControlPlaces& after) {
    QStringList faults;
    for (const ControlPlace& was : before) {
        // A control pushed out of its scroll area's view moved as much as one pushed within it.
        ControlPlace now{was.control, was.name, was.control ? windowRect(was.control) : QRect()};
        for (const ControlPlace& shown : after)
            if (shown.control == was.control)
                now = shown;
        // Only a control still visible is reported, so one the change hid or deleted does not
        // count as moved.
        if (was.control && was.control->isVisible() && was.rect != now.rect)
            faults << QStringLiteral("%1 moved from (%2,%3 %4x%5) to (%6,%7 %8x%9)")
                          .arg(now.name, QString::number(was.rect.x()), QString::number(was.rect.y()),
                               QString::number(was.rect.width()), QString::number(was.rect.height()),
                               QString::number(now.rect.x()), QString::number(now.rect.y()),
                               QString::number(now.rect.width()), QString::number(now.rect.height()));
    }
    return faults;
}

QStringList takenPlaces(const ControlPlaces& before, const QWidget* root) {
    QStringList faults;
    QWidget* window = root->window();
    for (const ControlPlace& was : before) {
        // Only the places of buttons are checked, along with those of controls deleted since.
        if (!qobject_cast<const QAbstractButton*>(was.control.data()) && was.control)
            continue;
        const QPoint middle = was.rect.center();
        // childAt returns the deepest widget at that point, so the loop climbs to the nearest
        // button, or stops at the window.
        QWidget* under = window->childAt(middle);
        while (under && !qobject_cast<QAbstractButton*>(under) && under != window)
            under = under->parentWidget();
        auto* button = qobject_cast<QAbstractButton*>(under);
        // Nothing is reported when no button is there, when the same control still is, or when the
        // button there is disabled or holding clicks.
        if (!button || button == was.control || !button->isEnabled() || isHoldingClicks(button))
            continue;
        faults << QStringLiteral("%1 stands where %2 was, ready for a click")
                      .arg(describeWidget(button), was.name);
    }
    return faults;
}

QStringList coveredBy(const QWidget* overlay, const QWidget* root) {
    QStringList faults;
    const QRect area = windowRect(overlay);
    for (QWidget* w : root->window()->findChildren<QWidget*>()) {
        // Overlay widgets are skipped. Of the rest, only shown descendants of root that a person
        // reads count, by the part of them that shows.
        if (insideOverlay(w) || !isRead(w, root) || !isShown(w, root) || !root->isAncestorOf(w))
            continue;
        if (shownRect(w).intersects(area))
            faults << QStringLiteral("%1 covered by %2").arg(describeWidget(w), overlay->objectName());
    }
    return faults;
}

QList<QWidget*> shownMessages(const QWidget* root) {
    QList<QWidget*> shown;
    for (QWidget* w : root->window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (isOverlay(w) && w->isVisible())
            shown << w;
    return shown;
}

QStringList stillPointerFaults(QWidget* root, const std::function<void()>& change) {
    // The waits let queued events, such as layout passes, run before each snapshot.
    QTest::qWait(20);
    const ControlPlaces before = controlPlaces(root);
    change();
    QTest::qWait(20);
    // The two snapshots give moves and taken places. Covering is then checked for each message
    // still visible after the change.
    QStringList faults = movedControls(before, controlPlaces(root)) + takenPlaces(before, root);
    for (const QWidget* message : shownMessages(root))
        faults += coveredBy(message, root);
    return faults;
}

namespace {

QPoint middleInWindow(const QWidget* w) {
    return w->mapTo(w->window(), w->rect().center());
}

} // namespace

void clickInPlace(const QWidget* w) {
    // The click goes to the window at the widget's middle, so it lands on whatever is on top
    // there, as a real pointer would.
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, middleInWindow(w));
}

void doubleClickInPlace(const QWidget* w) {
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, middleInWindow(w));
}

} // namespace testing_support::ui
