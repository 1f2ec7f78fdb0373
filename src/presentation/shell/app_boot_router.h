// The first page: reads the company profile once and shows the setup wizard when there is none,
// the dashboard otherwise. While it reads, a white spinner on dark navy; if the read fails, the
// error and a way to try again.
#pragma once

#include <QWidget>

class QLabel;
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
    void showFailure(const QString& error);
    void buildErrorPage();

    bool m_isLoading = true;
    bool m_hasCompanyProfile = false;
    QStackedLayout* m_stack;
    QWidget* m_bootPage;
    QWidget* m_errorPage = nullptr;
    QLabel* m_errorText = nullptr;
};
