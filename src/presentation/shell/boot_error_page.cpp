// The boot error page.
#include "presentation/shell/boot_error_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The stretches above and below centre the heading, text and buttons vertically.
BootErrorPage::BootErrorPage(const QString& heading, std::function<void()> retry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("bootErrorPage"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* title = new QLabel(heading, this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: 600;"));
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("bootErrorText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // Selectable so the operator can copy the error text.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(title);
    layout->addWidget(text);
    // The Retry button exists only when a non-empty `retry` is given.
    if (retry) {
        auto* button = new QPushButton(tr("Retry"), this);
        button->setObjectName(QStringLiteral("bootRetryButton"));
        connect(button, &QPushButton::clicked, this, std::move(retry));
        layout->addWidget(button, 0, Qt::AlignCenter);
    }
    // Always made but hidden; only offerNewBook makes it visible. The click calls whatever
    // function is held at that moment, or nothing if none is.
    m_newBook = new QPushButton(kNewBookText, this);
    m_newBook->setObjectName(QStringLiteral("bootNewBookButton"));
    m_newBook->hide();
    connect(m_newBook, &QPushButton::clicked, this, [this] {
        if (m_startNewBook)
            m_startNewBook();
    });
    layout->addWidget(m_newBook, 0, Qt::AlignCenter);
    layout->addStretch();
}

void BootErrorPage::offerNewBook(std::function<void()> start) {
    m_startNewBook = std::move(start);
    // Visible exactly when the function is non-empty.
    m_newBook->setVisible(bool(m_startNewBook));
}

void BootErrorPage::setText(const QString& text) {
    // The label is found by the object name given in the constructor, so that name and this lookup
    // must stay the same.
    findChild<QLabel*>(QStringLiteral("bootErrorText"))->setText(text);
}

QString BootErrorPage::notOpenedHeading() {
    return tr("The company data could not be opened.");
}

QString BootErrorPage::damagedHeading() {
    return tr("The company data cannot be used.");
}
