// What the operator waits for, each screen timed in fresh processes of the screen probe on a copy
// of the book: from a launcher's click (for the general ledger, the account's) to the end of the
// first paint of what it opened, its process's first open included. A row takes the median of
// its processes.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "results_table.h"
#include "screen_probe.h"

#include "data/database_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace bench {

namespace {

constexpr double kPaintedMs = 250.0;
constexpr int kProcesses = 7;
constexpr int kProcessWaitMs = 180000;

struct ProbeKeys {
    qint64 account = 0;
    int year = 0;
    QString now;
};

// The year in which `account` has the most lines.
int busiestYearOf(qint64 account) {
    return book()
        .rawQueryFirst(QStringLiteral("SELECT SUBSTR(h.voucher_date, 1, 4) AS year, COUNT(*) AS n "
                                      "FROM voucher_lines l JOIN voucher_headers h ON h.id = l.header_id "
                                      "WHERE l.account_code = ? GROUP BY year ORDER BY n DESC LIMIT 1"),
                       {account})
        .value(QStringLiteral("year"))
        .toInt();
}

double runProbe(const QString& folder, const QString& screen, const ProbeKeys& keys) {
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    probe.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quenlo_screen_probe")),
                {QStringLiteral("--data=") + folder, QStringLiteral("--now=") + keys.now,
                 QStringLiteral("--screen=") + screen, QStringLiteral("--account=%1").arg(keys.account),
                 QStringLiteral("--year=%1").arg(keys.year)});
    if (!probe.waitForFinished(kProcessWaitMs)) {
        probe.kill();
        probe.waitForFinished();
        throw std::runtime_error("the screen probe did not finish: " + screen.toStdString());
    }
    const QString out = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0 ||
        !out.startsWith(QStringLiteral("painted_ms ")))
        throw std::runtime_error("the screen probe failed: " +
                                 QString::fromUtf8(probe.readAllStandardError()).trimmed().toStdString());
    return out.section(QLatin1Char(' '), 1, 1).toDouble();
}

} // namespace

void registerScreenBenchmarks(const BenchContext& ctx) {
    const ProbeKeys keys{.account = ctx.busiestAccount,
                         .year = busiestYearOf(ctx.busiestAccount),
                         .now = QDateTime(ctx.yearEnd, QTime(18, 0)).toString(Qt::ISODateWithMs)};
    for (const ProbeScreen& s : probeScreens()) {
        const std::string name = s.row.toStdString() + " (fresh process)";
        describe({name, kPaintedMs, {}});
        benchmark::RegisterBenchmark(name.c_str(),
                                     [s, keys](benchmark::State& state) {
                                         // The probes only read; their copy still keeps the run's
                                         // reading copy out of any other process's hands.
                                         const QString folder = freshCopy(QStringLiteral("probe"));
                                         std::vector<double> ms;
                                         for (auto _ : state) {
                                             try {
                                                 ms.push_back(runProbe(folder, s.name, keys));
                                             } catch (const std::exception& e) {
                                                 state.SkipWithError(e.what());
                                                 break;
                                             }
                                             state.SetIterationTime(ms.back() / 1000.0);
                                         }
                                         QDir(folder).removeRecursively();
                                         state.counters["median_ms"] = median(ms);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(kProcesses);
    }
}

} // namespace bench
