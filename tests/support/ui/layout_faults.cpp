// The layout checks.
#include "support/ui/layout_faults.h"

#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/fit_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace testing_support::ui {

bool isDescriptive(const QString& text) {
    static const QRegularExpression word(QStringLiteral("^\\W*\\p{L}{2,}\\W*$"));
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int words = 0;
    for (const QString& part : parts)
        if (word.match(part).hasMatch())
            ++words;
    // A narration may name a voucher among its words; a code line ("SKU: A-1 | BC: 8901") is
    // mostly figures.
    return words >= 2 && 2 * words > parts.size();
}

QString describeWidget(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(40));
}

namespace {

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

// A text cut on purpose must be whole where the pointer finds it: in the tooltip of the widget or
// of the card or row that holds it.
bool tooltipHolds(const QWidget* w, const QString& text) {
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->toolTip().contains(text))
            return true;
    return false;
}

QString elidedFault(const QLabel* label) {
    // A figure label shrinks its text to keep it whole; cut, it no longer says what it holds.
    if (auto* fit = qobject_cast<const FitLabel*>(label))
        return fit->isElided() ? QStringLiteral("figure cut") : QString();
    auto* elided = qobject_cast<const ElidedLabel*>(label);
    if (!elided->isElided())
        return QString();
    if (!isDescriptive(label->text()))
        return QStringLiteral("a figure, date, code or reference cut");
    if (!tooltipHolds(label, label->text()))
        return QStringLiteral("text cut without its tooltip");
    // Words that do not fit one line take a second before any is cut.
    const int lines = (label->contentsRect().height() + label->fontMetrics().leading()) /
                      label->fontMetrics().lineSpacing();
    if (lines < 2 && label->text().simplified().contains(QLatin1Char(' ')))
        return QStringLiteral("text cut on its first line");
    return QString();
}

QString textFault(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return QString();
        if (qobject_cast<const ElidedLabel*>(w) || qobject_cast<const FitLabel*>(w))
            return elidedFault(label);
        if (label->wordWrap())
            return label->height() + 1 < label->heightForWidth(label->width())
                       ? QStringLiteral("text cut below")
                       : QString();
        if (label->width() + 1 < label->sizeHint().width())
            return QStringLiteral("text cut at the side");
        if (label->height() + 1 < label->fontMetrics().height())
            return QStringLiteral("text cut below");
        return QString();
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

// Reaches the header's own measure of a section, the one it sizes to contents with.
struct HeaderMeasure : QHeaderView {
    using QHeaderView::sectionSizeFromContents;
};

// Column heads are read to know what a column holds: a cut head is a fault, tooltip or not.
QStringList headerFaults(const QHeaderView* header) {
    QStringList faults;
    if (header->orientation() != Qt::Horizontal || !header->model())
        return faults;
    const auto measure = &HeaderMeasure::sectionSizeFromContents;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int need = (header->*measure)(section).width();
        if (header->sectionSize(section) + 1 < need)
            faults << QStringLiteral("column head \"%1\": cut (%2 of %3 px)")
                          .arg(text.left(40), QString::number(header->sectionSize(section)),
                               QString::number(need));
    }
    return faults;
}

// Reaches the view's own options for painting an item, as its delegate is given them.
struct ViewOptions : QAbstractItemView {
    using QAbstractItemView::initViewItemOption;
};

// How many characters a cell shows of `text` when its text has `room` pixels.
int shownCharacters(const QFontMetrics& metrics, const QString& text, int room) {
    const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    return shown == text ? int(text.size()) : int(shown.size()) - 1;
}

QString viewName(const QAbstractItemView* view) {
    return view->objectName().isEmpty() ? QString::fromLatin1(view->metaObject()->className())
                                        : view->objectName();
}

// A cell whose text its delegate would need more room for is cut. A figure, a date, a code or a
// reference is never cut, tooltip or not; a description is cut only with its whole text in its
// tooltip and while it still shows kLeastDescribingCharacters. Rows past the viewport are not seen,
// so not looked at.
QStringList cellFaults(const QAbstractItemView* view) {
    QStringList faults;
    const QAbstractItemModel* model = view->model();
    if (!model || qobject_cast<const QHeaderView*>(view))
        return faults;
    const auto init = &ViewOptions::initViewItemOption;
    const QRect seen = view->viewport()->rect();
    // With no sideways bar, what lies past the right edge cannot be reached at all.
    if (view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        view->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("%1: wider than it shows, with no way to scroll").arg(viewName(view));
    for (int row = 0; row < model->rowCount(view->rootIndex()) && faults.size() < 8; ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(index);
            if (cell.isEmpty() || !seen.intersects(cell))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionViewItem option;
            (view->*init)(&option);
            option.rect = cell;
            if (const QVariant font = index.data(Qt::FontRole); font.canConvert<QFont>()) {
                option.font = font.value<QFont>();
                option.fontMetrics = QFontMetrics(option.font);
            }
            const int need = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (need <= cell.width() + 1)
                continue;
            const QString what =
                QStringLiteral("%1 cell \"%2\" (%3 of %4 px)")
                    .arg(viewName(view), text.left(40), QString::number(cell.width()), QString::number(need));
            // Each line of a cell is read for itself: the name over its code.
            const QStringList lines = text.split(QLatin1Char('\n'));
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, option.fontMetrics.horizontalAdvance(line));
            // The room the text has is the cell less what the delegate adds around the text.
            const int room = cell.width() - (need - widest);
            for (const QString& line : lines) {
                if (option.fontMetrics.horizontalAdvance(line) <= room + 1)
                    continue;
                if (!isDescriptive(line))
                    faults << what + QStringLiteral(": a figure, date, code or reference cut");
                else if (!index.data(Qt::ToolTipRole).toString().contains(line))
                    faults << what + QStringLiteral(": cut without its tooltip");
                else if (const int shown = shownCharacters(option.fontMetrics, line, room);
                         shown < kLeastDescribingCharacters)
                    faults << what + QStringLiteral(": shows %1 characters").arg(shown);
            }
        }
    }
    return faults;
}

// A page, a list, a table or a text scrolls down, never sideways: the scroll area whose sideways
// bar is shown, or nullptr.
const QWidget* scrollsSideways(const QWidget* w) {
    auto* bar = qobject_cast<const QScrollBar*>(w);
    if (!bar || bar->orientation() != Qt::Horizontal || bar->maximum() <= 0 || !bar->parentWidget())
        return nullptr;
    return qobject_cast<const QAbstractScrollArea*>(bar->parentWidget()->parentWidget());
}

// Whether `layout`, or a layout inside it, places `w`.
bool places(QLayout* layout, const QWidget* w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return true;
        if (item->layout() && places(item->layout(), w))
            return true;
    }
    return false;
}

// A layout given less room than its widgets need lays them over each other: a note drawn over a
// table's last row. A pixel or two of overlap is how some frames share an edge.
QStringList overlapFaults(QWidget* parent) {
    QStringList faults;
    QLayout* layout = parent->layout();
    if (!layout)
        return faults;
    QList<const QWidget*> placed;
    for (QObject* child : parent->children())
        if (auto* w = qobject_cast<QWidget*>(child);
            w && w->isVisible() && !w->isWindow() && places(layout, w))
            placed << w;
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j) {
            const QRect both = placed.at(i)->geometry() & placed.at(j)->geometry();
            if (both.width() > 2 && both.height() > 2)
                faults << describeWidget(placed.at(j)) + QStringLiteral(": drawn over ") +
                              describeWidget(placed.at(i));
        }
    return faults;
}

} // namespace

QStringList layoutFaults(QWidget* root) {
    // What is shown is what the layouts make once their pending requests have run, as they do
    // before anything is painted.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList faults = overlapFaults(root);
    const QWidget* window = root->window();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* header = qobject_cast<const QHeaderView*>(w))
            faults << headerFaults(header);
        else if (auto* view = qobject_cast<const QAbstractItemView*>(w))
            faults << cellFaults(view);
        if (const QWidget* area = scrollsSideways(w))
            faults << describeWidget(area) + QStringLiteral(": scrolls sideways");
        if (drawnByAView(w, root))
            continue;
        faults << overlapFaults(w);
        if (const QString fault = textFault(w); !fault.isEmpty())
            faults << describeWidget(w) + QStringLiteral(": ") + fault;
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (const QScrollArea* area = scrollAreaOf(w)) {
            // A scroll area may scroll down, never sideways.
            const QRect inView(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            if (inView.left() < 0 || inView.right() >= area->viewport()->width())
                faults << describeWidget(w) + QStringLiteral(": wider than its scroll area");
        } else if (!window->rect().contains(inWindow)) {
            faults << describeWidget(w) + QStringLiteral(": outside the window");
        }
    }
    return faults;
}

} // namespace testing_support::ui
