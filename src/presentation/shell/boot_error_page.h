// The page a start shows in place of the dashboard when the book cannot be used: a heading, what
// is wrong in plain text, and, where trying again can help, a button that does.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;

class BootErrorPage : public QWidget {
    Q_OBJECT
public:
    // Without `retry` the page has no button: nothing this program does can mend what it shows.
    BootErrorPage(const QString& heading, std::function<void()> retry, QWidget* parent = nullptr);

    void setText(const QString& text);

    // The heading of a book that could not be opened, and of one found damaged after it was.
    static QString notOpenedHeading();
    static QString damagedHeading();
};
