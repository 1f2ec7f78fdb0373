// What the operator waits for, in a fresh process: the program's window opened on a book, the
// dashboard shown, then one click (a launcher, or for the general ledger the account on its page,
// the range first set to a year), timed from the click until the first paint of what it opened
// has ended.
//   quenlo_screen_probe --data=<folder> --now=<ISO date-time> --screen=<name>
//                       [--account=<code> --year=<year>] [--shot=<picture file>]
// Prints "painted_ms <ms> cpu_ms <ms>" (the wall time, and the processor time of its thread) and
// exits 0, or says why not on stderr and exits 1. With --screen=ledger-book it opens the ledger as
// general-ledger does, then prints its ledger book: "book_ms <ms> pages <n> own_mib <MiB> peak_mib
// <MiB>", from the print click until the preview is shown, with the memory resident at the
// painted statement and the most resident at any moment up to the preview. With --screen=dashboard it times
// the start itself: "painted_at_ms <monotonic ms> rss_mib <MiB> cache_mib <MiB>" when the dashboard's first
// paint has ended, with the memory resident then and the book's pages in the data store's cache.
#include "screen_probe.h"
#include "bench_platform.h"
#include "probe_application.h"

#include "data/database_helper.h"
#include "platform/book_guard.h"
#include "platform/fonts.h"
#include "platform/modules.h"
#include "platform/platform.h"
#include "platform/start_heap.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/ledgers/general_ledger_screen.h"
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/dialog_hook.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/print_preview_dialog.h"
#include "update/update_settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

using bench::ProbeApplication;

constexpr int kWaitMs = 60000;

QString argument(int argc, char** argv, const char* name) {
    const QByteArray prefix = QByteArray("--") + name + '=';
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith(prefix))
            return QString::fromLocal8Bit(argv[i] + prefix.size());
    return QString();
}

// Handles events until `done` holds; throws after kWaitMs.
void waitFor(const std::function<bool()>& done, const char* what) {
    QTimer tick;
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kWaitMs)
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Lets the window settle: every event posted so far handled, a paint included.
void settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The page on the navigator that `w` belongs to.
QWidget* pageOf(QWidget* w, Navigator* nav) {
    while (w && w->parentWidget() != nav)
        w = w->parentWidget();
    return w;
}

DashboardScreen* openDashboard(VelquorApp& window) {
    Navigator* nav = window.navigator();
    DashboardScreen* dashboard = nullptr;
    waitFor(
        [&] {
            dashboard = nav->findChild<DashboardScreen*>();
            return dashboard && dashboard->isVisible() && !dashboard->isCheckingForUpdate();
        },
        "the dashboard");
    settle();
    return dashboard;
}

// A left click at `at` in `target` (its middle unless given), pressed and released as the window
// system hands them on. The probe links no test library: the program's own start loads none.
void click(QWidget* target, const QPoint& at = {}) {
    const QPointF local = at.isNull() ? QPointF(target->rect().center()) : QPointF(at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QWidget* launcher(DashboardScreen* dashboard, const QString& label) {
    for (QWidget* card : dashboard->findChildren<QWidget*>(QStringLiteral("launcherCard")))
        if (card->property("launcherTitle").toString() == label)
            return card;
    click(dashboard->findChild<QToolButton*>(QStringLiteral("advancedSectionToggle")));
    settle();
    for (QPushButton* chip : dashboard->findChildren<QPushButton*>(QStringLiteral("launcherChip")))
        if (chip->text() == label)
            return chip;
    throw std::runtime_error("no launcher " + label.toStdString());
}

// A launcher's click until the page it opened has been painted.
double timeLauncher(ProbeApplication& app, VelquorApp& window, const QString& label) {
    DashboardScreen* dashboard = openDashboard(window);
    QWidget* button = launcher(dashboard, label);
    Navigator* nav = window.navigator();
    QWidget* under = nav->top(); // the page that holds the dashboard
    app.watch([nav, under](QWidget* w) {
        QWidget* page = pageOf(w, nav);
        return page && page != under;
    });
    click(button);
    waitFor([&] { return app.paintedMs().has_value(); }, "the page's paint");
    return *app.paintedMs();
}

// The ledger's range set to the year, then the account's click until its statement has been
// painted.
double timeLedger(ProbeApplication& app, VelquorApp& window, qint64 account, int year) {
    DashboardScreen* dashboard = openDashboard(window);
    click(launcher(dashboard, QStringLiteral("GENERAL LEDGER")));
    settle();
    auto* screen = window.navigator()->findChild<GeneralLedgerScreen*>();
    if (!screen)
        throw std::runtime_error("the general ledger did not open");
    auto& picks = DatePickerDialog::testHook();
    picks.answerNext(QDate(year, 1, 1));
    click(screen->findChild<QPushButton*>(QStringLiteral("ledgerFromButton")));
    picks.answerNext(QDate(year, 12, 31));
    click(screen->findChild<QPushButton*>(QStringLiteral("ledgerToButton")));
    settle();
    int row = -1;
    for (int r = 0; r < screen->filteredAccountCount(); ++r)
        if (screen->filteredAccountCode(r) == account)
            row = r;
    if (row < 0)
        throw std::runtime_error("no account " + std::to_string(account));
    auto* list = screen->findChild<QTableView*>(QStringLiteral("ledgerAccountList"));
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    settle();
    QPointer<QWidget> table = screen->findChild<QTableView*>(QStringLiteral("ledgerPostingsTable"));
    app.watch([table](QWidget* w) { return table && (w == table || table->isAncestorOf(w)); });
    click(list->viewport(), list->visualRect(index).center());
    waitFor([&] { return app.paintedMs().has_value(); }, "the statement's paint");
    if (screen->postingCount() == 0)
        throw std::runtime_error("the statement listed nothing");
    return *app.paintedMs();
}

struct BookRun {
    double ms = 0.0;
    int pages = 0;
    double ownMiB = 0.0;
    double peakMiB = 0.0;
};

// The statement's ledger book, from the print click until its preview is on screen.
BookRun timeLedgerBook(ProbeApplication& app, VelquorApp& window, qint64 account, int year) {
    timeLedger(app, window, account, year);
    settle();
    auto* screen = window.navigator()->findChild<GeneralLedgerScreen*>();
    BookRun run;
    run.ownMiB = bench::residentMiB();
    platform::setPrintDialog(std::make_unique<PreviewPrintDialog>());
    QElapsedTimer clock;
    PrintPreviewDialog::setShownHook([&](PrintPreviewDialog& preview) {
        run.ms = double(clock.nsecsElapsed()) / 1e6;
        run.pages = preview.pageCount();
        run.peakMiB = bench::peakResidentMiB();
        preview.reject();
    });
    clock.start();
    click(screen->findChild<QToolButton*>(QStringLiteral("ledgerPrintButton")));
    PrintPreviewDialog::setShownHook(nullptr);
    if (run.pages == 0)
        throw std::runtime_error("the ledger book's preview was never shown");
    return run;
}

} // namespace

int main(int argc, char** argv) {
    // The program's first step (main.cpp).
    platform::prefaultStartHeap();
    platform::FontConfigurationAhead fontConfiguration;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setApplicationName(QStringLiteral("Velquor"));
    ProbeApplication app(argc, argv);
    const QString screen = argument(argc, argv, "screen");
    // From the process's start: the first paint of the dashboard with its figures.
    if (screen == bench::kProbeDashboard)
        app.watch([](QWidget* w) {
            for (QWidget* p = w; p; p = p->parentWidget())
                if (qobject_cast<DashboardScreen*>(p))
                    return true;
            return false;
        });
    try {
        bench::silenceConsole();
        // The program's modules (the network, the page renderer) sit in the build's top folder,
        // above the probe's, where the program finds them beside itself.
        platform::setModuleFolder(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
        bench::useDataFolder(argument(argc, argv, "data"));
        bench::setNow(QDateTime::fromString(argument(argc, argv, "now"), Qt::ISODateWithMs));
        // No dialog waits for a person, and the update check fails at once instead of asking afar.
        dialog_hooks::setAnswering(true);
        update::setUpdateSettings(update::UpdateSettings{.manifestUrl = QString(), .stallTimeoutMs = 1000});
        // The program's own start, step by step (main.cpp): the book claimed, the SQLite library
        // made ready, the look, the window.
        platform::BookGuard guard(
            QDir(platform::paths().userDataFolder()).filePath(DatabaseHelper::kFileName));
        const platform::BookGuard::Start claimed = guard.claim();
        fontConfiguration.wait();
        if (claimed != platform::BookGuard::Start::First)
            throw std::runtime_error("another program holds the book");
        sqlite3* ready = nullptr;
        sqlite3_open(":memory:", &ready);
        sqlite3_close(ready);
        VelquorApp::configure(app);
        VelquorApp window;
        window.resize(bench::kProbeWindowSize);
        window.show();
        if (screen == bench::kProbeDashboard) {
            waitFor([&] { return app.paintedMs().has_value(); }, "the dashboard's paint");
            if (const QString shot = argument(argc, argv, "shot"); !shot.isEmpty()) {
                settle();
                window.grab().save(shot);
            }
            // The book's pages the data store holds in its own cache.
            int cacheBytes = 0, highest = 0;
            sqlite3_db_status(DatabaseHelper::instance().database().handle(), SQLITE_DBSTATUS_CACHE_USED,
                              &cacheBytes, &highest, 0);
            std::printf("painted_at_ms %.3f rss_mib %.3f cache_mib %.3f\n", app.paintedAtMonotonicMs(),
                        app.residentAtPaintMiB(), double(cacheBytes) / (1024.0 * 1024.0));
            std::fflush(stdout);
            return 0;
        }
        if (screen == bench::kProbeLedgerBook) {
            const BookRun run = timeLedgerBook(app, window, argument(argc, argv, "account").toLongLong(),
                                               argument(argc, argv, "year").toInt());
            std::printf("book_ms %.3f pages %d own_mib %.3f peak_mib %.3f\n", run.ms, run.pages, run.ownMiB,
                        run.peakMiB);
            std::fflush(stdout);
            return 0;
        }
        const std::optional<QString> label = bench::probeLauncher(screen);
        double ms = 0.0;
        if (screen == bench::kProbeLedger)
            ms = timeLedger(app, window, argument(argc, argv, "account").toLongLong(),
                            argument(argc, argv, "year").toInt());
        else if (label)
            ms = timeLauncher(app, window, *label);
        else
            throw std::runtime_error("no screen " + screen.toStdString());
        // A picture of what was painted, to look at the page the row times.
        if (const QString shot = argument(argc, argv, "shot"); !shot.isEmpty())
            window.grab().save(shot);
        std::printf("painted_ms %.3f cpu_ms %.3f\n", ms, app.cpuSpentMs());
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screen probe: %s\n", e.what());
        return 1;
    }
    return 0;
}
