// Shared main of every test executable, offscreen and in QStandardPaths test mode: a QApplication
// for the screens' tests, a QGuiApplication (fonts and PDF painting, no Widgets) for the core's.
#include <QStandardPaths>
#ifdef QUENLO_TEST_WIDGETS
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/dialog_hook.h"
#include "support/loopback_http_server.h"
#include "update/update_settings.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include "documents/pdf_invoice_helper.h"
#include "domain/a4_print_adapter.h"
#include "platform/http.h"
#include "platform/modules.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    // ctest may run a binary with no display at all.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    TestApplication::setApplicationName(QStringLiteral("Velquor"));
    TestApplication app(argc, argv);
    platform::setModuleFolder(QStringLiteral(QUENLO_MODULE_DIR));
    // As in the program, the print services hand their documents to the data store's A4 writer.
    setA4Writer(&PdfInvoiceHelper::generateAndPrintA4Invoice);
#ifdef QUENLO_TEST_WIDGETS
    // The screens are tested as they look and behave in the program, and no dialog ever waits
    // for a person: each takes the answer a test queued, or is dismissed.
    VelquorApp::configureLook(app);
    dialog_hooks::setAnswering(true);
    // Every dashboard checks for an update when it is built: in the screens' tests that check goes
    // to a loopback port answering 404, never to the network.
    testing_support::LoopbackHttpServer silentUpdates;
    update::setUpdateSettings(
        update::UpdateSettings{.manifestUrl = silentUpdates.url(QStringLiteral("/version.json"))});
#endif
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // A request still under way (a dashboard's check, say) ends before Qt does, so that its
    // network thread lets go of it.
    if (!QTest::qWaitFor([] { return platform::requestsInFlight() == 0; }, 10000))
        std::fprintf(stderr, "HTTP requests still under way at exit\n");
    return result;
}
