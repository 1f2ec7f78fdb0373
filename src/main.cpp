// Program start: the allocator, the toolkit, the SQLite library, then the root application. The
// database file itself is opened by DatabaseHelper on first use (the boot router's profile read).
#include "platform/memory.h"
#include "presentation/velquor_app.h"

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
    VelquorApp window;
    window.show();
    return app.exec();
}
