// Program start: the toolkit, one program per book, the SQLite library, then the
// root application. The database file itself is opened by DatabaseHelper on first use (the boot
// router's profile read); a start that finds the book already open never gets that far.
#include "data/database_helper.h"
#include "documents/pdf_invoice_helper.h"
#include "domain/a4_print_adapter.h"
#include "platform/book_guard.h"
#include "platform/fonts.h"
#include "platform/platform.h"
#include "platform/print_dialog.h"
#include "platform/start_heap.h"
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/message_dialog.h"
#include "presentation/widgets/print_preview_dialog.h"

#include <QApplication>
#include <QDir>

#include <sqlite3.h>

int main(int argc, char** argv) {
    // The toolkit, the styles and the first screen take a few MiB of heap: mapped in one step,
    // not a page fault at a time.
    platform::prefaultStartHeap();
    // The system's font configuration is read beside the toolkit's start, not after it.
    platform::FontConfigurationAhead fontConfiguration;
    QApplication::setApplicationName(QStringLiteral("Velquor"));
    QApplication app(argc, argv);

    // Two programs on one book would each settle bills from what they read before the other wrote.
    const QString dataFolder = platform::paths().userDataFolder();
    platform::BookGuard guard(QDir(dataFolder).filePath(DatabaseHelper::kFileName));
    const platform::BookGuard::Start claimed = guard.claim();
    // Read before the first font, and before any way out of the start takes the toolkit down
    // under a read still going on.
    fontConfiguration.wait();
    switch (claimed) {
    case platform::BookGuard::Start::First:
        break;
    case platform::BookGuard::Start::Answered:
        platform::log(platform::BookGuard::alreadyOpenLine(dataFolder));
        return 0;
    case platform::BookGuard::Start::NotAnswered:
        platform::log(platform::BookGuard::alreadyOpenLine(dataFolder));
        VelquorApp::configureLook(app);
        MessageDialog::inform(nullptr,
                              {QStringLiteral("Velquor"), platform::BookGuard::notAnsweringText(dataFolder)});
        return 1;
    case platform::BookGuard::Start::Refused: {
        // Without the lock a second program could open the book beside this one.
        const QString text = platform::BookGuard::cannotLockText(dataFolder, guard.refusalReason());
        platform::log(text);
        VelquorApp::configureLook(app);
        MessageDialog::inform(nullptr, {QStringLiteral("Velquor"), text});
        return 1;
    }
    }

    // Make the SQLite library ready before any file is opened.
    sqlite3* probe = nullptr;
    sqlite3_open(":memory:", &probe);
    sqlite3_close(probe);

    VelquorApp::configure(app);
    // The print services hand their documents to the data store's A4 writer.
    setA4Writer(&PdfInvoiceHelper::generateAndPrintA4Invoice);
    // Documents preview and print through Poppler; the core alone has no dialog to show.
    platform::setPrintDialog(std::make_unique<PreviewPrintDialog>());
    VelquorApp window;
    QObject::connect(&guard, &platform::BookGuard::activationRequested, &window, [&window] {
        platform::log(platform::BookGuard::kActivationLine);
        window.bringToFront();
    });
    window.open();
    return app.exec();
}
