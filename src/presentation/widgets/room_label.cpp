// The room label: its height for a width is the tallest of its texts wrapped at that width.
#include "presentation/widgets/room_label.h"

RoomLabel::RoomLabel(const QStringList& texts, QWidget* parent) : QLabel(parent), m_texts(texts) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int RoomLabel::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    // The text's width inside the left and right margins, kept at least 1 so that a width narrower
    // than the margins still measures; e.g. width 100 with margins of 5 and 5 gives 90.
    const int inner = qMax(1, width - m.left() - m.right());
    // Starts from the label's own height, so the text it shows counts even when it is not one of
    // `m_texts`.
    int tallest = QLabel::heightForWidth(width);
    // Each text is wrapped in a box tall enough (1 << 20 pixels) that it is never cut, then the
    // top and bottom margins are added.
    for (const QString& text : m_texts)
        tallest =
            qMax(tallest,
                 fontMetrics().boundingRect(QRect(0, 0, inner, 1 << 20), Qt::TextWordWrap, text).height() +
                     m.top() + m.bottom());
    return tallest;
}

QSize RoomLabel::sizeHint() const {
    const QSize hint = QLabel::sizeHint();
    // The hint's width stays as the label gives it; only its height grows to the tallest text.
    return {hint.width(), qMax(hint.height(), heightForWidth(hint.width()))};
}

QSize RoomLabel::minimumSizeHint() const {
    const QSize hint = QLabel::minimumSizeHint();
    return {hint.width(), qMax(hint.height(), heightForWidth(hint.width()))};
}
