// The layout checks.
#include "support/ui/layout_faults.h"

#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/fit_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace testing_support::ui {

namespace {

QString describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(40));
}

// Inside a list, a calendar or a scroll bar the view draws what it needs itself.
bool drawnByAView(const QWidget* w, const QWidget* root) {
    for (const QWidget* p = w; p && p != root; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QScrollBar*>(p) ||
            p->inherits("QCalendarWidget"))
            return true;
    return false;
}

// The scroll area whose scrolled content holds `w`.
const QScrollArea* scrollAreaOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<const QScrollArea*>(p); area && area->viewport()->isAncestorOf(w))
            return area;
    return nullptr;
}

QString textFault(const QWidget* w) {
    if (qobject_cast<const ElidedLabel*>(w) || qobject_cast<const FitLabel*>(w))
        return QString();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return QString();
        if (label->wordWrap())
            return label->height() + 1 < label->heightForWidth(label->width())
                       ? QStringLiteral("text cut below")
                       : QString();
        return label->width() + 1 < label->sizeHint().width() ? QStringLiteral("text cut at the side")
                                                              : QString();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return QString();
        const QSize need = button->sizeHint();
        if (button->width() + 1 < need.width() || button->height() + 1 < button->minimumSizeHint().height())
            return QStringLiteral("button squeezed");
    }
    return QString();
}

} // namespace

QStringList layoutFaults(QWidget* root) {
    // What is shown is what the layouts make once their pending requests have run, as they do
    // before anything is painted.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList faults;
    const QWidget* window = root->window();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || drawnByAView(w, root))
            continue;
        if (const QString fault = textFault(w); !fault.isEmpty())
            faults << describe(w) + QStringLiteral(": ") + fault;
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (const QScrollArea* area = scrollAreaOf(w)) {
            // A scroll area may scroll down, never sideways.
            const QRect inView(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            if (inView.left() < 0 || inView.right() >= area->viewport()->width())
                faults << describe(w) + QStringLiteral(": wider than its scroll area");
        } else if (!window->rect().contains(inWindow)) {
            faults << describe(w) + QStringLiteral(": outside the window");
        }
    }
    return faults;
}

} // namespace testing_support::ui
