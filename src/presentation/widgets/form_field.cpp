// The labelled form field.
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/field_message.h"
#include "presentation/widgets/style_roles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

QLabel* fieldCaption(const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text.toUpper(), parent);
    setStyleRole(caption, StyleRole::FieldCaption);
    caption->setTextFormat(Qt::PlainText);
    // A long caption takes a second line rather than widening the form.
    caption->setWordWrap(true);
    return caption;
}

FormField::FormField(const QString& name, const QString& label, const QString& hint, Check check, int lines,
                     QWidget* parent)
    : QWidget(parent), m_caption(fieldCaption(label)),
      m_error(new FieldMessage(name + QStringLiteral("Error"))), m_check(std::move(check)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_caption);

    QWidget* input = nullptr;
    if (lines > 1) {
        m_multi = new QPlainTextEdit;
        m_multi->setTabChangesFocus(true);
        m_multi->setPlaceholderText(hint);
        const int lineHeight = m_multi->fontMetrics().lineSpacing();
        m_multi->setFixedHeight(lineHeight * lines + 24);
        connect(m_multi, &QPlainTextEdit::textChanged, this,
                [this] { Q_EMIT edited(m_multi->toPlainText()); });
        input = m_multi;
    } else {
        m_line = new QLineEdit;
        m_line->setPlaceholderText(hint);
        connect(m_line, &QLineEdit::textEdited, this, &FormField::edited);
        input = m_line;
    }
    input->setObjectName(name);
    setStyleRole(input, StyleRole::FilledInput);
    layout->addWidget(input);

    layout->addWidget(m_error);
    // Any height beyond what the field needs goes below it, never between caption and input.
    layout->addStretch();
}

void FormField::setLabel(const QString& label) {
    m_caption->setText(label.toUpper());
}

void FormField::setHint(const QString& hint) {
    if (m_line)
        m_line->setPlaceholderText(hint);
    else
        m_multi->setPlaceholderText(hint);
}

QString FormField::text() const {
    return m_line ? m_line->text() : m_multi->toPlainText();
}

void FormField::setText(const QString& text) {
    if (m_line) {
        m_line->setText(text);
        // A value put in the field (a stored name, say) reads from its start, as typed text would
        // have begun; setText leaves the cursor, and so the view, at its end.
        m_line->setCursorPosition(0);
    } else
        m_multi->setPlainText(text);
}

bool FormField::validate() {
    const QString message = m_check ? m_check(text()) : QString();
    m_error->showMessage(message);
    return message.isEmpty();
}

void FormField::clearError() {
    m_error->showMessage(QString());
}

QWidget* labelledDropDown(const QString& label, QComboBox* combo, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(fieldCaption(label));
    setStyleRole(combo, StyleRole::FilledInput);
    layout->addWidget(combo);
    return box;
}
