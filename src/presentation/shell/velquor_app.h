// The root application: the window titled "Velquor", its look and locale, and the navigation
// stack whose first page is the boot router.
#pragma once

#include <QMainWindow>

class Navigator;
class QApplication;

class VelquorApp : public QMainWindow {
    Q_OBJECT
public:
    // The smallest window every screen is laid out to fit without clipping, each list worked in
    // keeping its least rows: small enough that on a 1024x640 screen the window, a window
    // manager's title bar and borders around it, stays whole inside the screen's free area.
    static constexpr QSize kMinimumSize{1016, 612};

    // Application-wide settings: look, locale, fonts, keyboard conventions and the platform's
    // dialogs. Call once, before the window.
    static void configure(QApplication& app);
    // The look, locale, fonts and keyboard conventions alone, as the screens' tests use them.
    static void configureLook(QApplication& app);

    explicit VelquorApp(QWidget* parent = nullptr);
    Navigator* navigator() const { return m_navigator; }

    // Opens the window as the program starts: maximised on its screen.
    void open();
    // Brings the window back over the others, out of the task bar if it was minimised: a second
    // start on this book asked for it.
    void bringToFront();

protected:
    // Closing the window ends the program: the backup on close is made first.
    void closeEvent(QCloseEvent* event) override;

private:
    Navigator* m_navigator;
    bool m_backedUp = false;
};
