// The Tab walk and the focus contrast.
#include "support/ui/tab_walk.h"

#include "support/ui/layout_faults.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace testing_support::ui {

namespace {

// A widget is a stop only when Tab can give it the focus, it is enabled and visible, and it has no
// focus proxy; a proxied widget is left out because its proxy would take the focus in its place.
bool tabStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && !w->focusProxy();
}

// The focus is read from the root's own window rather than the application, so it is found whether
// or not that window is the active one.
QWidget* focusIn(const QWidget* root) {
    return root->window()->focusWidget();
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted, so white
// gives 1.0 and black 0.0.
double luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The lighter luminance plus 0.05 over the darker plus 0.05, so the ratio runs from 1 for equal
// colours to 21 for black against white.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QList<QWidget*> tabControls(QWidget* root) {
    QList<QWidget*> stops;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (tabStop(w))
            stops << w;
    // A scroll area that holds controls is their frame, not one of them.
    QList<QWidget*> controls;
    // A scroll area is kept only when no other stop lies inside it; any other stop is kept
    // whatever it contains.
    for (QWidget* w : std::as_const(stops))
        if (!qobject_cast<QScrollArea*>(w) ||
            std::none_of(stops.cbegin(), stops.cend(), [w](const QWidget* s) { return w->isAncestorOf(s); }))
            controls << w;
    return controls;
}

QStringList tabWalkFaults(QWidget* root) {
    const QList<QWidget*> controls = tabControls(root);
    if (controls.isEmpty())
        return {};
    // The first control in the window's tab order.
    QWidget* window = root->window();
    QWidget* first = nullptr;
    // One pass round the window's focus chain, ending when it comes back to the window or a
    // control is found; a chain that never meets a control gives the fault below.
    for (QWidget* w = window->nextInFocusChain(); w != window && !first; w = w->nextInFocusChain())
        if (controls.contains(w))
            first = w;
    if (!first)
        return {QStringLiteral("no control of the page is in the window's tab order")};
    // The first control gets the focus directly; after this only Tab presses move it.
    first->setFocus(Qt::TabFocusReason);
    QStringList faults;
    QList<QWidget*> visited{first};
    bool cameRound = false;
    // At most controls.size() + 2 presses: enough to visit each control once and come back to the
    // first, while a chain that wanders among widgets outside the list still ends.
    for (qsizetype i = 0; i <= controls.size() + 1; ++i) {
        QWidget* before = focusIn(root);
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* now = focusIn(root);
        if (now == first) {
            cameRound = true;
            break;
        }
        // The root itself may hold the focus; a null focus or one outside the root ends the walk
        // as leaving the page.
        if (!now || (now != root && !root->isAncestorOf(now))) {
            faults << QStringLiteral("Tab left the page from %1").arg(describeWidget(before));
            break;
        }
        // A repeat before reaching the first control means Tab is caught in a cycle that skips it.
        if (visited.contains(now)) {
            faults << QStringLiteral("Tab from %1 came to %2 again")
                          .arg(describeWidget(before), describeWidget(now));
            break;
        }
        visited << now;
    }
    // Reported only when no other fault ended the walk, that is, when the press budget ran out.
    if (faults.isEmpty() && !cameRound)
        faults << QStringLiteral("Tab never came round to %1").arg(describeWidget(first));
    // Checked even after a fault, so one walk names every control that was never reached.
    for (QWidget* control : controls)
        if (!visited.contains(control))
            faults << QStringLiteral("Tab never reached %1").arg(describeWidget(control));
    return faults;
}

namespace {

struct FocusLooks {
    QImage focused;
    QImage unfocused;
    QPoint origin; // where `w`'s own top left stands in the images
};

// A child is grabbed from its parent with 3 pixels of margin, clipped to the parent, so a ring
// drawn just outside it is caught; a parentless widget is grabbed alone. The focus is set, then
// cleared, so `w` ends up unfocused. Both grabs are converted to RGB32 so their pixels compare
// directly.
FocusLooks focusLooksOf(QWidget* w) {
    QWidget* host = w->parentWidget() ? w->parentWidget() : w;
    const QRect area = host == w ? w->rect() : (w->geometry().adjusted(-3, -3, 3, 3) & host->rect());
    w->setFocus(Qt::TabFocusReason);
    FocusLooks looks;
    looks.focused = host->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    w->clearFocus();
    looks.unfocused = host->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    // Example: `w` at (10,20) in its parent gives an area from (7,17) and an origin of (3,3); at
    // (1,1) the clip moves the area to (0,0) and the origin is (1,1).
    looks.origin = host == w ? QPoint(0, 0) : w->geometry().topLeft() - area.topLeft();
    return looks;
}

} // namespace

int focusRingAgainstFillPixels(QWidget* w, double ratio) {
    const FocusLooks looks = focusLooksOf(w);
    // Below the ring and its border, above any text or icon.
    const QPoint inside = looks.origin + QPoint(w->width() / 2, std::min(6, w->height() / 4));
    const QRgb fill = looks.focused.pixel(inside);
    int pixels = 0;
    // Only the overlap of the two grabs is compared, should their sizes differ.
    for (int y = 0; y < std::min(looks.focused.height(), looks.unfocused.height()); ++y)
        for (int x = 0; x < std::min(looks.focused.width(), looks.unfocused.width()); ++x) {
            const QRgb now = looks.focused.pixel(x, y);
            // A pixel counts when the focus changed it noticeably (contrast at least 1.5 against
            // the unfocused grab) and it also stands out from the focused fill by `ratio`.
            if (contrast(now, looks.unfocused.pixel(x, y)) >= 1.5 && contrast(now, fill) >= ratio)
                ++pixels;
        }
    return pixels;
}

// Counts every pixel, margin included, whose focused and unfocused colours differ by at least
// `ratio`, with no reference to the control's fill.
int focusContrastPixels(QWidget* w, double ratio) {
    const FocusLooks looks = focusLooksOf(w);
    const QImage& focused = looks.focused;
    const QImage& unfocused = looks.unfocused;
    int pixels = 0;
    for (int y = 0; y < std::min(focused.height(), unfocused.height()); ++y)
        for (int x = 0; x < std::min(focused.width(), unfocused.width()); ++x)
            if (contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= ratio)
                ++pixels;
    return pixels;
}

} // namespace testing_support::ui
