// The root application.
#include "presentation/shell/velquor_app.h"

#include "platform/fonts.h"
#include "presentation/shell/app_boot_router.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/theme.h"

#include <QApplication>
#include <QLocale>

void VelquorApp::configure(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::registerApplicationFonts();
    theme::apply(app);
}

VelquorApp::VelquorApp(QWidget* parent) : QMainWindow(parent), m_navigator(new Navigator) {
    setWindowTitle(QStringLiteral("Velquor"));
    setCentralWidget(m_navigator);
    m_navigator->push(new AppBootRouter);
    resize(1366, 768);
}
