// The first page: reads the company profile once and shows the setup wizard when there is none,
// the dashboard otherwise. While it reads, a white spinner on dark navy; if the read fails, the
// error and a way to try again. Once the chosen screen has been painted, the book's pages are
// checked in the background; a damaged book then takes the window over with what is wrong.
#pragma once

#include <QWidget>

class BootErrorPage;
class QStackedLayout;

class AppBootRouter : public QWidget {
    Q_OBJECT
public:
    explicit AppBootRouter(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool hasCompanyProfile() const { return m_hasCompanyProfile; }
    // What the router shows now: the spinner page, the error page, or the chosen screen.
    QWidget* content() const;

private:
    void resolveStartupRoute();
    void showRoute();
    void showFailure(const QString& error, bool newBookOffered = false);
    // Sets the unreadable book aside and opens a new one in its place.
    void startNewBook();

    bool m_isLoading = true;
    bool m_hasCompanyProfile = false;
    QStackedLayout* m_stack;
    QWidget* m_bootPage;
    BootErrorPage* m_errorPage = nullptr;
};
