// The page scroll area. QScrollArea sizes its content by the content's preferred height, which is
// worked out for the preferred width: narrower than that, wrapped lines would be squeezed.
#include "presentation/widgets/page_scroll_area.h"

#include <QEvent>

PageScrollArea::PageScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The controls inside take the focus; the area itself would be a tab stop that shows nothing.
    setFocusPolicy(Qt::NoFocus);
    if (content)
        setContent(content);
}

void PageScrollArea::setContent(QWidget* content) {
    setWidget(content);
    content->installEventFilter(this);
}

void PageScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fitContent();
}

bool PageScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fitContent();
    return QScrollArea::eventFilter(watched, event);
}

void PageScrollArea::fitContent() {
    QWidget* content = widget();
    if (!content || !content->hasHeightForWidth())
        return;
    const int height = content->heightForWidth(viewport()->width());
    if (height > 0 && content->minimumHeight() != height)
        content->setMinimumHeight(height);
}
