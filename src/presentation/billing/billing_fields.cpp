// The parts the counter's dialogs and panes share.
#include "presentation/billing/billing_fields.h"

#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace billing_ui {

// The caption goes into the layout before the field, so in a vertical layout it sits above it.
// Making the field the caption's buddy lets the caption's shortcut move the focus to the field.
QLineEdit* addLabelledInput(QLayout* layout, const QString& name, const QString& label,
                            const QString& placeholder) {
    QLabel* caption = plainTextLabel(name + QStringLiteral("Label"), label);
    setStyleRole(caption, StyleRole::FieldCaption);
    auto* input = new QLineEdit;
    input->setObjectName(name);
    input->setPlaceholderText(placeholder);
    setStyleRole(input, StyleRole::FilledInput);
    caption->setBuddy(input);
    layout->addWidget(caption);
    layout->addWidget(input);
    return input;
}

// Selecting the whole text after focusing means the next keystroke replaces the refused value
// instead of being added to its end.
void focusForCorrection(QLineEdit* input) {
    input->setFocus(Qt::OtherFocusReason);
    input->selectAll();
}

// The frame's addButton makes this an Accepted button. Every connection from its clicked() to this
// dialog is then cut, while receivers connected afterwards, such as the screen, still hear each
// click.
QPushButton* CounterDialog::addActionButton(const QString& objectName, const QString& text, StyleRole role) {
    QPushButton* button = addButton(objectName, text, role, Accepted);
    // The frame's own connection would close the dialog: the screen closes it once it agrees.
    disconnect(button, &QPushButton::clicked, this, nullptr);
    return button;
}

// Every check runs even after one fails, so each faulty field shows its message at once. Only the
// first failure, in the order the checks were added, takes the focus. With no checks nothing is at
// fault, and the result is true.
bool CounterDialog::runChecks() {
    QLineEdit* firstAtFault = nullptr;
    for (const auto& [input, check] : std::as_const(m_checks))
        if (!check->run() && !firstAtFault)
            firstAtFault = input;
    if (firstAtFault)
        focusForCorrection(firstAtFault);
    return firstAtFault == nullptr;
}

// The message goes at the current end of body(). It lands right under `input` only when addCheck
// is called straight after `input` is laid out.
void CounterDialog::addCheck(QLineEdit* input, FieldCheck::Check check) {
    auto* message = new FieldCheck(input, std::move(check));
    body()->addWidget(message);
    m_checks.append({input, message});
}

QFrame* whiteCard(const QString& name) {
    auto* frame = new QFrame;
    makeWhiteCard(frame, name);
    return frame;
}

// The sheet's QFrame#name selector applies only to a widget carrying this object name, so child
// frames with other names do not take the card's fill and border.
void makeWhiteCard(QFrame* frame, const QString& name) {
    frame->setObjectName(name);
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
            .arg(name, theme::kWhite.name(), theme::kCardEdge.name()));
}

QLabel* paneCaption(const QString& name, const QString& text) {
    QLabel* label = plainTextLabel(name, text);
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(theme::kOnSurfaceVariant.name()));
    return label;
}

} // namespace billing_ui
