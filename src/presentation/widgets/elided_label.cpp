// The eliding label.
#include "presentation/widgets/elided_label.h"

#include <QPainter>
#include <QTextLayout>

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ElidedLabel::setMaximumLineCount(int lines) {
    m_maxLines = qMax(1, lines);
    updateGeometry();
    update();
}

QStringList ElidedLabel::linesFor(int width) const {
    const QFontMetrics metrics = fontMetrics();
    const QString whole = text();
    QStringList lines;
    if (width <= 0 || whole.isEmpty())
        return lines;
    QTextLayout layout(whole, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == m_maxLines) {
            // The last line takes whatever is left, cut to the width.
            lines << metrics.elidedText(whole.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << whole.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

QStringList ElidedLabel::shownLines() const {
    const QRect r = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    QStringList lines = linesFor(r.width());
    // As many lines as the height holds, the last of them cut when some are left out.
    const int room = qMax(1, (r.height() + metrics.leading()) / metrics.lineSpacing());
    if (lines.size() > room) {
        const QString rest = QStringList(lines.mid(room - 1)).join(QLatin1Char(' '));
        lines = lines.mid(0, room - 1);
        lines << metrics.elidedText(rest, Qt::ElideRight, r.width());
    }
    return lines;
}

bool ElidedLabel::isElided() const {
    const QStringList lines = shownLines();
    return !lines.isEmpty() && lines.join(QLatin1Char(' ')).simplified() != text().simplified();
}

QSize ElidedLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), fontMetrics().height()};
}

QSize ElidedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    const int oneLine = fontMetrics().horizontalAdvance(text()) + m.left() + m.right();
    return {oneLine, fontMetrics().height() + m.top() + m.bottom()};
}

bool ElidedLabel::hasHeightForWidth() const {
    return m_maxLines > 1;
}

int ElidedLabel::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int lines = qMax<qsizetype>(1, linesFor(width - m.left() - m.right()).size());
    return lines * fontMetrics().lineSpacing() - fontMetrics().leading() + m.top() + m.bottom();
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = contentsRect();
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    const QStringList lines = shownLines();
    // The block of lines keeps the label's vertical alignment.
    const int spacing = fontMetrics().lineSpacing();
    const int block = int(lines.size()) * spacing - fontMetrics().leading();
    int top = r.top();
    if (alignment() & Qt::AlignVCenter)
        top += (r.height() - block) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += r.height() - block;
    const int across = int(alignment() & Qt::AlignHorizontal_Mask);
    for (const QString& line : lines) {
        p.drawText(QRect(r.left(), top, r.width(), spacing), across | Qt::AlignVCenter | Qt::TextSingleLine,
                   line);
        top += spacing;
    }
}
