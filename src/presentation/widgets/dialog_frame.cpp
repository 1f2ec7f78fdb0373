// The shared dialog frame.
#include "presentation/widgets/dialog_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dialog_hooks {

namespace {
bool g_answering = false;
} // namespace

void setAnswering(bool on) {
    g_answering = on;
}

bool answering() {
    return g_answering;
}

} // namespace dialog_hooks

namespace {

// Titles and texts come from outside the dialog (error messages among them): never markup.
QLabel* textLabel(const QString& name, const QString& text, StyleRole role) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setStyleRole(label, role);
    return label;
}

} // namespace

DialogFrame::DialogFrame(QWidget* parent, const QString& objectName, const QString& title,
                         const QString& text)
    : QDialog(parent ? parent->window() : nullptr), m_body(new QVBoxLayout), m_buttons(new QHBoxLayout) {
    setObjectName(objectName);
    setWindowTitle(title);
    // Only the window it belongs to waits; other windows of the program stay usable.
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(420);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(14);
    column->addWidget(textLabel(QStringLiteral("dialogTitle"), title, StyleRole::DialogTitle));
    if (!text.isEmpty())
        column->addWidget(textLabel(QStringLiteral("dialogText"), text, StyleRole::DialogText));
    m_body->setSpacing(10);
    column->addLayout(m_body, 1);
    m_buttons->setSpacing(8);
    m_buttons->addStretch(1);
    column->addLayout(m_buttons);
}

QPushButton* DialogFrame::addButton(const QString& objectName, const QString& text, StyleRole role,
                                    int result) {
    // A button takes "&" as a shortcut mark; the dialog shows its texts as written.
    auto* button = new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setObjectName(objectName);
    setStyleRole(button, role);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    m_buttons->addWidget(button);
    return button;
}
