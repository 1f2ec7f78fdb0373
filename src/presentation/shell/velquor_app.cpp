// The root application.
#include "presentation/shell/velquor_app.h"

#include "platform/fonts.h"
#include "presentation/shell/app_boot_router.h"
#include "presentation/shell/close_backup.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/system_file_open_dialog.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/wheel_guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QScreen>

void VelquorApp::configureLook(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::registerApplicationFonts();
    theme::apply(app);
    keyboard::install(app);
    wheel_guard::install(app);
}

void VelquorApp::configure(QApplication& app) {
    configureLook(app);
    platform::setFileOpenDialog(std::make_unique<SystemFileOpenDialog>());
}

VelquorApp::VelquorApp(QWidget* parent) : QMainWindow(parent), m_navigator(new Navigator) {
    setWindowTitle(QStringLiteral("Velquor"));
    setCentralWidget(m_navigator);
    setMinimumSize(kMinimumSize);
    m_navigator->push(new AppBootRouter);
}

void VelquorApp::open() {
    // The screens are laid out for the whole desktop; a window at some fixed size would sit in a
    // corner of a large screen. The geometry comes first for desktops whose window manager
    // ignores the request to maximise.
    if (const QScreen* s = screen())
        setGeometry(s->availableGeometry());
    showMaximized();
}

void VelquorApp::bringToFront() {
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void VelquorApp::closeEvent(QCloseEvent* event) {
    if (!m_backedUp) {
        m_backedUp = true;
        shell::backupOnClose(this);
    }
    QMainWindow::closeEvent(event);
}
