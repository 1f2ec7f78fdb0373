// Shared main of every test executable, offscreen and in QStandardPaths test mode: a QApplication
// for the screens' tests, a QGuiApplication (fonts and PDF painting, no Widgets) for the core's.
#include <QStandardPaths>
#ifdef QUENLO_TEST_WIDGETS
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/dialog_hook.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // ctest may run a binary with no display at all.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    TestApplication::setApplicationName(QStringLiteral("Velquor"));
    TestApplication app(argc, argv);
#ifdef QUENLO_TEST_WIDGETS
    // The screens are tested as they look and behave in the program, and no dialog ever waits
    // for a person: each takes the answer a test queued, or is dismissed.
    VelquorApp::configureLook(app);
    dialog_hooks::setAnswering(true);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
