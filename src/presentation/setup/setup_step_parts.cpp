// The pieces every setup step is drawn with.
#include "presentation/setup/setup_step_parts.h"

#include "presentation/widgets/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace setup {

// The returned check gives back `message` when the text is empty after trimming and an empty
// string otherwise, so "   " fails and " a " passes.
FormField::Check required(const QString& message) {
    return [message](const QString& text) { return text.trimmed().isEmpty() ? message : QString(); };
}

QLabel* badge(const QColor& colour, const QString& glyph) {
    const qreal ratio = 2.0;
    // The pixmap holds twice the pixels (44x44) at a device pixel ratio of 2, so the badge stays
    // sharp on dense screens while the label still takes 22x22 logical pixels.
    QPixmap pm(QSize(22, 22) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The circle is inset by one pixel inside the 22-pixel square so its antialiased edge is not
    // cut off; the glyph is centred in the same rectangle.
    p.drawEllipse(QRectF(1, 1, 20, 20));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(theme::kWhite);
    p.drawText(QRectF(1, 1, 20, 20), Qt::AlignCenter, glyph);
    p.end();
    auto* label = new QLabel;
    label->setPixmap(pm);
    label->setFixedSize(22, 22);
    return label;
}

QLabel* plainLabel(const QString& text, std::optional<StyleRole> role) {
    auto* label = new QLabel(text);
    // Plain text keeps any markup-like characters in `text` from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (role)
        setStyleRole(label, *role);
    return label;
}

QWidget* buildStepHeading(const QString& title, const QString& line, QLabel** lineLabel) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(4);
    layout->addWidget(plainLabel(title, StyleRole::FormHeading));
    // The line label is made only when the caller passes somewhere to receive it; otherwise `line`
    // is ignored.
    if (lineLabel) {
        *lineLabel = plainLabel(line, StyleRole::FormLine);
        layout->addWidget(*lineLabel);
    }
    return box;
}

} // namespace setup
