// The root application: the window titled "Velquor", its look and locale, and the navigation
// stack whose first page is the boot router.
#pragma once

#include <QMainWindow>

class Navigator;
class QApplication;

class VelquorApp : public QMainWindow {
    Q_OBJECT
public:
    // Application-wide settings: name, look, locale, fonts. Call once, before the window.
    static void configure(QApplication& app);

    explicit VelquorApp(QWidget* parent = nullptr);
    Navigator* navigator() const { return m_navigator; }

private:
    Navigator* m_navigator;
};
