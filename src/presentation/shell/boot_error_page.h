// The page a start shows in place of the dashboard when the book cannot be used: a heading, what
// is wrong in plain text, and, where trying again can help, a button that does; for a file that is
// no book at all, a button that starts a new one, the operator's choice only.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class BootErrorPage : public QWidget {
    Q_OBJECT
public:
    // Without `retry` the page has no button: nothing this program does can mend what it shows.
    BootErrorPage(const QString& heading, std::function<void()> retry, QWidget* parent = nullptr);

    void setText(const QString& text);
    // Offers, under the text, to set the unreadable book aside and start a new one (`start`); an
    // empty function takes the offer away.
    void offerNewBook(std::function<void()> start);

    // The heading of a book that could not be opened, and of one found damaged after it was.
    static QString notOpenedHeading();
    static QString damagedHeading();
    static inline const QString kNewBookText = QStringLiteral("Start a New Book");

private:
    QPushButton* m_newBook = nullptr;
    std::function<void()> m_startNewBook;
};
