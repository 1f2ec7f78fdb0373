// The check message of a dialog's own input.
#include "presentation/widgets/field_check.h"

#include <QLineEdit>

FieldCheck::FieldCheck(QLineEdit* input, Check check, QWidget* parent)
    : FieldMessage(input->objectName() + QStringLiteral("Error"), parent), m_input(input),
      m_check(std::move(check)) {
    connect(input, &QLineEdit::textChanged, this, [this] {
        // Checks again only while a message shows: typing shows nothing until run() first finds
        // the value wrong, and once the value passes the text is empty and checks stop.
        if (!text().isEmpty())
            run();
    });
}

bool FieldCheck::run() {
    const QString message = m_check ? m_check(m_input->text()) : QString();
    showMessage(message);
    return message.isEmpty();
}
