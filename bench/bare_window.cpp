// The bare Qt Widgets program the start rows are measured beside: one window with one label (with
// --program-size at the size the screen probe opens the program's window), shown, its first paint
// watched as the screen probe watches the dashboard's.
// Prints "painted_at_ms <monotonic ms> rss_mib <MiB>" and exits 0.
#include "probe_application.h"

#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::ProbeApplication app(argc, argv);
    QLabel label(QStringLiteral("Velquor"));
    app.watch([&label](QWidget* w) { return w == &label; });
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--program-size") == 0)
            label.resize(bench::kProbeWindowSize);
    label.show();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &app, [&] {
        if (app.paintedMs())
            app.quit();
    });
    tick.start(1);
    app.exec();
    std::printf("painted_at_ms %.3f rss_mib %.3f\n", app.paintedAtMonotonicMs(), app.residentAtPaintMiB());
    return 0;
}
