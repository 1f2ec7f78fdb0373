// Program start: the allocator, the toolkit, the SQLite library, then the root application. The
// database file itself is opened by DatabaseHelper on first use (the boot router's profile read).
#include "data/pdf_invoice_helper.h"
#include "domain/a4_print_adapter.h"
#include "platform/memory.h"
#include "platform/print_dialog.h"
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/print_preview_dialog.h"

#include <QApplication>

#include <sqlite3.h>

int main(int argc, char** argv) {
    platform::keepFreedMemoryForReuse();
    QApplication::setApplicationName(QStringLiteral("Velquor"));
    QApplication app(argc, argv);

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
    window.open();
    return app.exec();
}
