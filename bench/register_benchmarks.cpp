// The sales and purchase registers on the large book: a year into the list model as a register
// opens (its keys and its first block), the same year's end shown at once, a change of the period,
// and what the duplicate-invoice sheet reads of one sale (the stored document and its lines); and
// the general ledger's paged list of the busiest account's year, its end shown at once.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "list_floor.h"

#include "data/database_helper.h"
#include "data/shared/ledger_lines.h"
#include "data/stores/general_ledger_store.h"
#include "data/stores/register_store.h"
#include "domain/register_rules.h"
#include "presentation/ledgers/ledger_postings_model.h"
#include "presentation/registers/register_list_model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace bench {

namespace {

constexpr double kRegisterMs = 250.0;
constexpr double kSheetLinesMs = 20.0;
// ledger-cli's register of the busiest account over the same year of the same generated book,
// from its start to its last line, on the machine the bench's targets were set on (it is not
// installed where the bench runs, so its time is kept here): the year's list of every row's text
// is to take a twentieth of it at most.
constexpr double kLedgerCliYearRegisterMs = 6270.0;
constexpr double kTimesFasterThanLedgerCli = 20.0;
// What making the list and its texts may add to the bare read of its lines.
constexpr double kYearTextsTimesFloor = 4.0;
constexpr int kYearTextsTurns = 9;

RegisterStore store() {
    return RegisterStore(DatabaseHelper::instance().database());
}

RegisterPages yearOf(const QString& direction, const BenchContext& ctx) {
    return RegisterPages(direction, ctx.yearStart, ctx.yearEnd, store().newestDocumentId());
}

// The list of the busiest account's year as the general ledger opens it.
void loadYear(LedgerPostingsModel& model, qint64 account, const BenchContext& ctx) {
    model.setPostings(
        PagedRows(DatabaseHelper::instance().database(),
                  std::make_shared<LedgerPages>(account, DayRange::ofDays(ctx.yearStart, ctx.yearEnd)),
                  LedgerPages::kKeyColumns, LedgerPostingsModel::kBlockRows),
        money::Format{QStringLiteral("₹"), 2});
}

// The text of every cell of every row, as a view scrolled over the whole list paints them.
std::size_t everyRow(const QAbstractItemModel& model) {
    std::size_t chars = 0;
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            chars += std::size_t(model.index(r, c).data().toString().size());
    benchmark::DoNotOptimize(chars);
    return std::size_t(model.rowCount());
}

// The texts of the last `rows` rows, as a view brought to its end paints them.
std::size_t lastRows(const QAbstractItemModel& model, int rows, int column) {
    std::size_t chars = 0;
    for (int r = std::max(0, model.rowCount() - rows); r < model.rowCount(); ++r)
        chars += std::size_t(model.index(r, column).data().toString().size());
    benchmark::DoNotOptimize(chars);
    return std::size_t(model.rowCount());
}

void addRegister(const std::string& name, const QString& direction, const BenchContext& ctx) {
    addTimed(name + " (a year, its first rows)", kRegisterMs, [direction, ctx] {
        RegisterListModel model;
        model.setPages(yearOf(direction, ctx));
        return std::size_t(model.rowCount());
    });
    addTimed(name + " (a year, its last rows at once)", kRegisterMs, [direction, ctx] {
        RegisterListModel model;
        model.setPages(yearOf(direction, ctx));
        return lastRows(model, 40, 0);
    });
}

} // namespace

void registerRegisterBenchmarks(const BenchContext& ctx) {
    addRegister("sales register", QStringLiteral("OUTWARD"), ctx);
    addRegister("purchase register", QStringLiteral("INWARD"), ctx);

    const qint64 account = ctx.busiestAccount;
    addTimed("general ledger (busiest account, a year): load and its last rows at once", kRegisterMs,
             [account, ctx] {
                 LedgerPostingsModel model;
                 loadYear(model, account, ctx);
                 return lastRows(model, 40, 2);
             });
    addBesideBareReads(
        "general ledger (busiest account, a year): load and every row's text",
        kLedgerCliYearRegisterMs / kTimesFasterThanLedgerCli,
        "  floor: the year's lines of the account read on a bare statement", kYearTextsTimesFloor,
        kYearTextsTurns,
        [account, ctx] {
            LedgerPostingsModel model;
            loadYear(model, account, ctx);
            return everyRow(model);
        },
        [account, ctx] {
            const ledger_lines::Read read =
                ledger_lines::readFor(book(), account, DayRange::ofDays(ctx.yearStart, ctx.yearEnd));
            return std::vector<BareRead>{{read.sql, read.args}};
        });

    auto loaded = std::make_shared<RegisterListModel>();
    // A month and the whole year by turns, so that each filter changes what is listed.
    auto turn = std::make_shared<int>(0);
    addTimed("register period filter (whole book)", kRegisterMs, [loaded, turn, ctx] {
        const qint64 newest = store().newestDocumentId();
        if (++*turn % 2)
            loaded->setPages(RegisterPages(QStringLiteral("OUTWARD"), ctx.monthStart, ctx.monthEnd, newest));
        else
            loaded->setPages(RegisterPages(QStringLiteral("OUTWARD"), ctx.yearStart, ctx.yearEnd, newest));
        return std::size_t(loaded->rowCount());
    });

    // What the sheet reads of its document: the whole stored row, then its lines with their units.
    addTimed("duplicate invoice lines (one document)", kSheetLinesMs, [ctx] {
        RegisterStore sheet = store();
        const QVariantMap document = sheet.registerDocument(ctx.saleId);
        QList<QVariantMap> lines;
        for (const QVariantMap& row :
             sheet.invoiceLines(document.value(QStringLiteral("id")).toLongLong()).toMaps())
            lines.append(registers::duplicateInvoiceLine(row));
        return std::size_t(lines.size());
    });
}

} // namespace bench
