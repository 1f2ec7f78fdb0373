// The registers' shared view parts.
#include "presentation/registers/register_view_parts.h"

#include "presentation/widgets/theme.h"

#include <QFrame>
#include <QLabel>

QLabel* registerLabel(const QString& objectName, const QString& text, const QString& style) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    // Stored names and numbers show as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

QFrame* registerDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kDivider.name()));
    return line;
}
