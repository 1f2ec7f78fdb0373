// The check message of a dialog's own input.
#include "presentation/widgets/field_check.h"

#include "presentation/widgets/style_roles.h"

#include <QLineEdit>

FieldCheck::FieldCheck(QLineEdit* input, Check check, QWidget* parent)
    : QLabel(parent), m_input(input), m_check(std::move(check)) {
    setObjectName(input->objectName() + QStringLiteral("Error"));
    setStyleRole(this, StyleRole::FieldError);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    hide();
    connect(input, &QLineEdit::textChanged, this, [this] {
        if (!text().isEmpty())
            run();
    });
}

bool FieldCheck::run() {
    const QString message = m_check ? m_check(m_input->text()) : QString();
    setText(message);
    setVisible(!message.isEmpty());
    return message.isEmpty();
}
