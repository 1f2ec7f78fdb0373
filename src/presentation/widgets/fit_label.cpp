// The fitting label.
#include "presentation/widgets/fit_label.h"

#include <QPainter>

namespace {

// The text may shrink to this share of its styled size before it is cut.
constexpr qreal kSmallestShare = 0.6;

} // namespace

FitLabel::FitLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    QLabel::setTextFormat(Qt::PlainText);
    // Its width is what the layout gives it; a long figure never widens its card.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setText(text);
}

void FitLabel::setText(const QString& text) {
    QLabel::setText(text);
    setToolTip(text);
}

QSize FitLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), fontMetrics().height()};
}

QFont FitLabel::fittedFont() const {
    QFont f = font();
    const qreal styled = f.pointSizeF() > 0 ? f.pointSizeF() : 10.0;
    const int room = contentsRect().width();
    for (qreal size = styled; size >= styled * kSmallestShare; size -= 0.5) {
        f.setPointSizeF(size);
        if (QFontMetrics(f).horizontalAdvance(text()) <= room)
            return f;
    }
    f.setPointSizeF(styled * kSmallestShare);
    return f;
}

bool FitLabel::isElided() const {
    return QFontMetrics(fittedFont()).horizontalAdvance(text()) > contentsRect().width();
}

void FitLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFont f = fittedFont();
    const QFontMetrics metrics(f);
    const QRect r = contentsRect();
    p.setFont(f);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(r, int(alignment()) | Qt::TextSingleLine,
               metrics.elidedText(text(), Qt::ElideRight, r.width()));
}
