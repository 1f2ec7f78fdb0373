// The eliding label. Lines break only at spaces, never after a hyphen or a slash inside a word
// ("Purchase-return" stays one word); only a word wider than the whole line is broken, anywhere.
#include "presentation/widgets/elided_label.h"

#include <QPainter>

namespace {

// The longest start of `word` that fits `width`, at least one character so that every line
// takes something; a surrogate pair is never split.
qsizetype fittingPrefix(const QFontMetrics& metrics, const QString& word, int width) {
    qsizetype low = 1, high = word.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(word.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    if (low < word.size() && word.at(low).isLowSurrogate())
        low = low > 1 ? low - 1 : low + 1;
    return low;
}

} // namespace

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

ElidedLabel::Layout ElidedLabel::layOut(int width, int maxLines) const {
    const QFontMetrics metrics = fontMetrics();
    const QString whole = text().simplified();
    Layout layout;
    if (width <= 0 || whole.isEmpty())
        return layout;
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    QStringList words = whole.split(QLatin1Char(' '));
    QString line;
    while (!words.isEmpty()) {
        if (layout.lines.size() + 1 == maxLines) {
            // The last line takes whatever is left, cut to the width.
            const QString rest = (line.isEmpty() ? QString() : line + QLatin1Char(' ')) + words.join(' ');
            layout.cut = !fits(rest);
            layout.lines << (layout.cut ? metrics.elidedText(rest, Qt::ElideRight, width) : rest);
            return layout;
        }
        const QString word = words.takeFirst();
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(longer)) {
            line = longer;
            continue;
        }
        if (!line.isEmpty()) {
            layout.lines << line;
            line.clear();
            words.prepend(word);
            continue;
        }
        // A word wider than a whole line goes on over as many lines as it needs.
        const qsizetype head = fittingPrefix(metrics, word, width);
        layout.lines << word.left(head);
        if (head < word.size())
            words.prepend(word.mid(head));
    }
    if (!line.isEmpty())
        layout.lines << line;
    return layout;
}

ElidedLabel::Layout ElidedLabel::shown() const {
    const QRect r = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    // As many lines as the height holds, the last of them cut when some are left out.
    const int room = qMax(1, (r.height() + metrics.leading()) / metrics.lineSpacing());
    const QSize in(r.width(), qMin(room, m_maxLines));
    Measures& kept = measures();
    if (kept.shownIn != in) {
        kept.shown = layOut(in.width(), in.height());
        kept.shownIn = in;
    }
    return kept.shown;
}

QStringList ElidedLabel::shownLines() const {
    return shown().lines;
}

bool ElidedLabel::isElided() const {
    return shown().cut;
}

QSize ElidedLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), fontMetrics().height()};
}

namespace {

// The widths whose line counts a label keeps.
constexpr qsizetype kMeasuredWidths = 64;

} // namespace

ElidedLabel::Measures& ElidedLabel::measures() const {
    Measures& kept = m_measures;
    if (kept.text != text() || kept.maxLines != m_maxLines || kept.font != font())
        kept = Measures{text(), font(), m_maxLines, -1, -1, false, {}, {}, {}};
    return kept;
}

int ElidedLabel::oneLineWidth(Measures& kept) const {
    if (kept.oneLine < 0)
        kept.oneLine = fontMetrics().horizontalAdvance(kept.text);
    return kept.oneLine;
}

QSize ElidedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    Measures& kept = measures();
    return {oneLineWidth(kept) + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

bool ElidedLabel::hasHeightForWidth() const {
    return m_maxLines > 1;
}

int ElidedLabel::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    const int lines = lineCount(inner);
    return lines * fontMetrics().lineSpacing() - fontMetrics().leading() + m.top() + m.bottom();
}

int ElidedLabel::lineCount(int width) const {
    Measures& kept = measures();
    if (kept.wholeLine < 0) {
        const QString whole = kept.text.simplified();
        const qsizetype firstChar = !whole.isEmpty() && whole.at(0).isHighSurrogate() ? 2 : 1;
        kept.breakable = whole.size() > firstChar;
        // Most texts have no runs of spaces: their width is the one the size hint measures.
        kept.wholeLine = whole.isEmpty()      ? 0
                         : whole == kept.text ? oneLineWidth(kept)
                                              : fontMetrics().horizontalAdvance(whole);
    }
    // Without laying the text out: all of it on the one line. And at two lines at most, text
    // that does not fit one line takes both, the first what fits (a word broken if need be) and
    // the last the rest; only a lone character stays on one line. A layout asks many widths,
    // narrow ones too, where laying out would measure the text a piece at a time.
    if (width <= 0 || kept.wholeLine <= width)
        return 1;
    if (m_maxLines == 2)
        return kept.breakable ? 2 : 1;
    auto known = kept.lineCounts.constFind(width);
    if (known == kept.lineCounts.cend()) {
        // A window dragged wider and narrower asks at ever new widths.
        if (kept.lineCounts.size() >= kMeasuredWidths)
            kept.lineCounts.clear();
        known =
            kept.lineCounts.insert(width, int(qMax<qsizetype>(1, layOut(width, m_maxLines).lines.size())));
    }
    return *known;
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
