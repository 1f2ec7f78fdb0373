// The field message: a word-wrapped plain-text label at least one line high, hidden or not.
#include "presentation/widgets/field_message.h"

#include "presentation/widgets/style_roles.h"

FieldMessage::FieldMessage(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setStyleRole(this, StyleRole::FieldError);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    // The hidden label keeps its room in the layout, so showing a message moves nothing below it.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void FieldMessage::showMessage(const QString& message) {
    setText(message);
    setVisible(!message.isEmpty());
}

// One line of the font plus the top and bottom margins: the least height every size hint here
// gives.
int FieldMessage::lineHeight() const {
    return fontMetrics().height() + contentsMargins().top() + contentsMargins().bottom();
}

QSize FieldMessage::sizeHint() const {
    const QSize hint = QLabel::sizeHint();
    // Empty text would size the label at less than a line; this floor keeps its room one line high
    // even while it is hidden.
    return {hint.width(), qMax(hint.height(), lineHeight())};
}

QSize FieldMessage::minimumSizeHint() const {
    const QSize hint = QLabel::minimumSizeHint();
    return {hint.width(), qMax(hint.height(), lineHeight())};
}

int FieldMessage::heightForWidth(int width) const {
    return qMax(QLabel::heightForWidth(width), lineHeight());
}
