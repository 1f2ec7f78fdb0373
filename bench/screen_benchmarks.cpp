// What the operator waits for, each screen timed in fresh processes of the screen probe on a copy
// of the book: from a launcher's click (for the general ledger, the account's) to the end of the
// first paint of what it opened, its process's first open included. A row takes the median of
// its processes. The ledger book of the same statement is timed from its print click to its
// preview, with the memory it takes over the painted statement's.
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

#include <functional>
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

// The probe's printed line, its words in pairs of a name and a number.
QStringList runProbeFor(const QString& folder, const QString& screen, const ProbeKeys& keys,
                        const QString& expected) {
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
        !out.startsWith(expected + ' '))
        throw std::runtime_error("the screen probe failed: " +
                                 QString::fromUtf8(probe.readAllStandardError()).trimmed().toStdString());
    return out.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

double numberAfter(const QStringList& words, const QString& name) {
    const qsizetype at = words.indexOf(name);
    if (at < 0 || at + 1 >= words.size())
        throw std::runtime_error("the screen probe printed no " + name.toStdString());
    return words[at + 1].toDouble();
}

double runProbe(const QString& folder, const QString& screen, const ProbeKeys& keys) {
    return numberAfter(runProbeFor(folder, screen, keys, QStringLiteral("painted_ms")),
                       QStringLiteral("painted_ms"));
}

// The ledger book's memory, from the book row's processes, for the memory row that follows it.
struct BookMemory {
    std::vector<double> peak, own;
};
BookMemory& bookMemory() {
    static BookMemory kept;
    return kept;
}

const std::string kBookRow = "ledger book of the busiest account over its busiest year: print click to its "
                             "preview (fresh process)";
const std::string kBookMemoryRow = "  its peak resident memory, in MiB (fresh process)";
// What the book may take over the statement it prints, whatever its length: a few pages laid out,
// the PDF writer's own state and the pictures the preview keeps.
constexpr double kBookMemoryOverScreenMiB = 96.0;
constexpr double kBookTargetMs = 20000.0;
constexpr int kBookProcesses = 3;

// Runs `turn` once per iteration on the row's own copy of the book; the row takes the median of
// its times. A failure skips the row with its message.
void timeProbes(benchmark::State& state, const QString& copy,
                const std::function<double(const QString&)>& turn) {
    // The probes only read; their copy still keeps the run's reading copy out of any other
    // process's hands.
    const QString folder = freshCopy(copy);
    std::vector<double> ms;
    for (auto _ : state) {
        try {
            ms.push_back(turn(folder));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.SetIterationTime(ms.back() / 1000.0);
    }
    QDir(folder).removeRecursively();
    state.counters["median_ms"] = median(ms);
}

void timeBook(benchmark::State& state, const ProbeKeys& keys) {
    BookMemory& memory = bookMemory();
    memory = {};
    timeProbes(state, QStringLiteral("book"), [&](const QString& folder) {
        const QStringList words = runProbeFor(folder, kProbeLedgerBook, keys, QStringLiteral("book_ms"));
        memory.peak.push_back(numberAfter(words, QStringLiteral("peak_mib")));
        memory.own.push_back(numberAfter(words, QStringLiteral("own_mib")));
        state.counters["pages"] = numberAfter(words, QStringLiteral("pages"));
        return numberAfter(words, QStringLiteral("book_ms"));
    });
}

void reportBookMemory(benchmark::State& state) {
    const BookMemory& memory = bookMemory();
    for (auto _ : state)
        state.SetIterationTime(0.001);
    if (memory.peak.empty()) {
        state.SkipWithError("the ledger book row measured nothing");
        return;
    }
    state.counters["median_ms"] = median(memory.peak);
    state.counters["floor_ms"] = median(memory.own) + kBookMemoryOverScreenMiB;
}

} // namespace

void registerScreenBenchmarks(const BenchContext& ctx) {
    const ProbeKeys keys{.account = ctx.busiestAccount,
                         .year = busiestYearOf(ctx.busiestAccount),
                         .now = QDateTime(ctx.yearEnd, QTime(18, 0)).toString(Qt::ISODateWithMs)};
    for (const ProbeScreen& s : probeScreens()) {
        const std::string name = s.row.toStdString() + " (fresh process)";
        describe({name, kPaintedMs, {}});
        benchmark::RegisterBenchmark(
            name.c_str(),
            [s, keys](benchmark::State& state) {
                timeProbes(state, QStringLiteral("probe"),
                           [&](const QString& folder) { return runProbe(folder, s.name, keys); });
            })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(kProcesses);
    }
    describe({kBookRow, kBookTargetMs, {}});
    benchmark::RegisterBenchmark(kBookRow.c_str(), [keys](benchmark::State& state) { timeBook(state, keys); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kBookProcesses);
    describe({kBookMemoryRow, 0.0,
              "  floor: the resident memory at the painted statement plus " +
                  std::to_string(int(kBookMemoryOverScreenMiB)) + " MiB",
              1.0});
    benchmark::RegisterBenchmark(kBookMemoryRow.c_str(), reportBookMemory)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
}

} // namespace bench
