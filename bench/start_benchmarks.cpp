// The start of the program in fresh processes, each run by turns with a bare Qt Widgets program
// (one window of the same size, one label) so that whatever else the machine is doing weighs on both alike:
// start to the dashboard's first paint and the memory resident at that paint; and the trial balance as one
// whole process (start, open the book, compute, exit) by turns with the sqlite3 shell running the same
// statement on the same book. A row takes the median of its processes.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "probe_clock.h"
#include "results_table.h"
#include "screen_probe.h"

#include "data/database_helper.h"
#include "data/stores/financial_statements_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

constexpr int kProcesses = 9;
constexpr int kProcessWaitMs = 180000;

const std::string kStartRow = "start to painted dashboard (fresh process)";
const std::string kMemoryRow = "resident memory at the painted dashboard, in MiB (fresh process)";
const std::string kTrialRow = "trial balance as a whole process: start, open, compute (fresh process)";

// What a process printed: its words after the first, read as name and value pairs.
struct Printed {
    QStringList words;
    double number(const QString& name) const {
        const qsizetype at = words.indexOf(name);
        if (at < 0 || at + 1 >= words.size())
            throw std::runtime_error("a probe printed no " + name.toStdString());
        return words.at(at + 1).toDouble();
    }
};

// Starts `program` (beside the bench) with `arguments` and yields what it printed and the moment,
// on the monotonic clock, just before it was started.
Printed runChild(const QString& program, const QStringList& arguments, double* startedAt) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    *startedAt = monotonicMs();
    child.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
    if (!child.waitForFinished(kProcessWaitMs)) {
        child.kill();
        child.waitForFinished();
        throw std::runtime_error(program.toStdString() + " did not finish");
    }
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || out.isEmpty())
        throw std::runtime_error(program.toStdString() + " failed: " +
                                 QString::fromUtf8(child.readAllStandardError()).trimmed().toStdString());
    return {out.split(QLatin1Char(' '), Qt::SkipEmptyParts)};
}

struct BareStart {
    double ms = 0.0;
    double residentMiB = 0.0;
};

// `programSize`: the window at the size the program's is opened at, whose first paint costs by its
// area; else as small as its label.
BareStart runBareWindow(bool programSize) {
    double started = 0.0;
    const Printed p =
        runChild(QStringLiteral("quenlo_bare_window"),
                 programSize ? QStringList{QStringLiteral("--program-size")} : QStringList{}, &started);
    return {p.number(QStringLiteral("painted_at_ms")) - started, p.number(QStringLiteral("rss_mib"))};
}

// The memory figures of the start row's processes, for the memory row that follows it.
struct StartMemory {
    std::vector<double> resident, bareResident, cache;
};
StartMemory& startMemory() {
    static StartMemory kept;
    return kept;
}

// Runs `turn` once per iteration on a fresh copy of the book, each turn yielding the row's time
// and its floor's; the row takes the median of each. A failure skips the row with its message.
struct Turn {
    double ms;
    double floorMs;
};
void timeTurns(benchmark::State& state, const QString& copy,
               const std::function<Turn(const QString&)>& turn) {
    const QString folder = freshCopy(copy);
    std::vector<double> ms, floors;
    for (auto _ : state) {
        try {
            const Turn t = turn(folder);
            ms.push_back(t.ms);
            floors.push_back(t.floorMs);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.SetIterationTime(ms.back() / 1000.0);
    }
    QDir(folder).removeRecursively();
    state.counters["median_ms"] = median(ms);
    state.counters["floor_ms"] = median(floors);
}

void timeStart(benchmark::State& state, const QString& now) {
    StartMemory& memory = startMemory();
    memory = {};
    timeTurns(state, QStringLiteral("start"), [&memory, now](const QString& folder) {
        const BareStart b = runBareWindow(true);
        double started = 0.0;
        const Printed p = runChild(QStringLiteral("quenlo_screen_probe"),
                                   {QStringLiteral("--data=") + folder, QStringLiteral("--now=") + now,
                                    QStringLiteral("--screen=") + kProbeDashboard},
                                   &started);
        memory.bareResident.push_back(b.residentMiB);
        memory.resident.push_back(p.number(QStringLiteral("rss_mib")));
        memory.cache.push_back(p.number(QStringLiteral("cache_mib")));
        return Turn{p.number(QStringLiteral("painted_at_ms")) - started, b.ms};
    });
}

void reportMemory(benchmark::State& state) {
    const StartMemory& memory = startMemory();
    for (auto _ : state)
        state.SetIterationTime(0.001);
    if (memory.resident.empty()) {
        state.SkipWithError("the start row measured nothing");
        return;
    }
    state.counters["median_ms"] = median(memory.resident);
    state.counters["floor_ms"] = 2.0 * median(memory.bareResident) + median(memory.cache);
}

// The sqlite3 shell running `sql` on the book at `file`, from its start until it has exited; its
// rows are read as it prints them, as a terminal would.
double runShell(const QString& file, const QString& sql) {
    QProcess shell;
    const double started = monotonicMs();
    shell.start(QStringLiteral("sqlite3"), {file, sql});
    if (!shell.waitForFinished(kProcessWaitMs)) {
        shell.kill();
        shell.waitForFinished();
        throw std::runtime_error("the sqlite3 shell did not finish");
    }
    const double ended = monotonicMs();
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0 ||
        shell.readAllStandardOutput().isEmpty())
        throw std::runtime_error("the sqlite3 shell failed: " +
                                 QString::fromUtf8(shell.readAllStandardError()).trimmed().toStdString());
    return ended - started;
}

// Both from the process's start until it has exited.
double runToExit(const QString& program, const QStringList& arguments) {
    double started = 0.0;
    runChild(program, arguments, &started);
    return monotonicMs() - started;
}

void timeTrialBalance(benchmark::State& state) {
    timeTurns(state, QStringLiteral("trial"), [](const QString& folder) {
        const double shellMs = runShell(QDir(folder).filePath(DatabaseHelper::kFileName),
                                        FinancialStatementsStore::accountFluxSql());
        const double ms =
            runToExit(QStringLiteral("quenlo_trial_balance_probe"), {QStringLiteral("--data=") + folder});
        return Turn{ms, shellMs};
    });
}

} // namespace

void registerStartBenchmarks(const BenchContext& ctx) {
    const QString now = QDateTime(ctx.yearEnd, QTime(18, 0)).toString(Qt::ISODateWithMs);
    describe(
        {kStartRow, 0.0,
         "  floor: a bare Qt Widgets window with one label, at the program's window size, start to painted",
         2.0});
    benchmark::RegisterBenchmark(kStartRow.c_str(), [now](benchmark::State& state) { timeStart(state, now); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kProcesses);
    describe({kMemoryRow, 0.0,
              "  floor: twice the bare window's (at the program's size) resident memory plus the book's page "
              "cache (MiB)",
              1.0});
    benchmark::RegisterBenchmark(kMemoryRow.c_str(), reportMemory)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    describe({kTrialRow, 0.0,
              "  floor: the sqlite3 shell running the same statement on the same book, start to exit (fresh "
              "process)",
              2.0});
    benchmark::RegisterBenchmark(kTrialRow.c_str(), timeTrialBalance)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kProcesses);
}

} // namespace bench
