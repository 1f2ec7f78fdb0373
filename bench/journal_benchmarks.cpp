// The expense and journal screens on the large book: the expense history and the recent journals
// as their screens load them into their lists, one audit slip, and a journal entry's posting
// beside its floor; and the generator's journal entries.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "floors.h"
#include "journal_book.h"

#include "data/database_helper.h"
#include "data/stores/expenses_store.h"
#include "data/stores/journal_store.h"
#include "presentation/widgets/voucher_tiles.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>

namespace bench {

namespace {

constexpr double kListMs = 250.0;
constexpr double kAuditSlipMs = 20.0;

// A list as its screen shows it: the rows into the tile model, and the texts of the tiles a
// window shows at once.
std::size_t intoTiles(sqlite::RowSet rows) {
    // Each row becomes a tile titled by its voucher number with its narration beneath.
    VoucherTileModel model([](const sqlite::RowView& row) {
        return VoucherTile{.title = row.value("voucher_number").toString(),
                           .subtitle = row.value("narration").toString()};
    });
    model.setRows(std::move(rows));
    // Only the first 30 tiles are read, as one window shows; qMin keeps a shorter list in range.
    for (int row = 0; row < qMin(model.rowCount(), 30); ++row) {
        VoucherTile tile = model.tileAt(row);
        benchmark::DoNotOptimize(tile);
    }
    // The row count is what the timing reports as the items handled.
    return std::size_t(model.rowCount());
}

} // namespace

// Picks debit and credit at random from ten codes; when they coincide, the credit moves to 1001,
// or to 1002 when the debit is 1001, so no entry posts to one account twice.
void addJournalEntries(int year, int count, std::mt19937_64& random) {
    const qint64 accounts[] = {1001, 1002, 5002, 5003, 5004, 100001, 100002, 200001, 200002, 3001};
    const int kinds = int(std::size(accounts));
    JournalStore store(DatabaseHelper::instance().database());
    const QDate first(year, 1, 1);
    for (int i = 0; i < count; ++i) {
        const qint64 debit = accounts[random() % kinds];
        qint64 credit = accounts[random() % kinds];
        if (credit == debit)
            credit = debit == 1001 ? 1002 : 1001;
        // Spreads entries evenly over the year: with 100000 entries, entry 50000 lands on day 182
        // at 18:00 plus 50000 % 3600 = 3200 seconds, 18:53:20; qMax guards a zero count.
        const QDateTime moment(first.addDays(i * 365 / qMax(count, 1)), QTime(18, 0).addSecs(i % 3600));
        store.post({.debitCode = debit,
                    .creditCode = credit,
                    .amount = double(100 + random() % 50000) / 10.0,
                    .narration = QStringLiteral("Ledger adjustment %1").arg(i + 1),
                    .voucherDate = moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000"))});
    }
}

void registerJournalBenchmarks(const BenchContext& ctx) {
    addTimed("ExpensesStore::expenseHistory into its tiles (the expense history, whole book)", kListMs,
             [] { return intoTiles(ExpensesStore(book()).expenseHistory()); });
    addTimed("JournalStore::recentJournals into its tiles (the recent journals, whole book)", kListMs,
             [] { return intoTiles(JournalStore(book()).recentJournals()); });

    // The 101st journal entry by id, so the book must hold more than 100 of them.
    const qint64 entry =
        book()
            .rawQueryFirst(QStringLiteral("SELECT id FROM voucher_headers WHERE voucher_type = ? "
                                          "ORDER BY id LIMIT 1 OFFSET 100"),
                           {QStringLiteral("JOURNAL_ENTRY")})
            .value("id")
            .toLongLong();
    addTimed("JournalStore::auditSlip (one entry's lines)", kAuditSlipMs,
             [entry] { return std::size_t(JournalStore(book()).auditSlip(entry).size()); });

    // One header, a debit and a credit line, two balance updates and one counter bump: six rows,
    // which must match what post changes, since addBesideFloor checks the two against each other.
    const RowPlan plan{.headers = 1, .lines = 2, .balanceUpdates = 2, .sequenceUpdates = 1};
    const auto post = [] {
        JournalStore(book()).post({.debitCode = 5002,
                                   .creditCode = 1001,
                                   .amount = 250.0,
                                   .narration = QStringLiteral("bench"),
                                   .voucherDate = QStringLiteral("2025-12-31T12:00:00.000")});
    };
    // The maker writes nothing first and yields the same fixed posting on every copy.
    addBesideFloor(
        "JournalStore::post", [post] { return std::function<void()>(post); }, ctx.products, plan);
}

} // namespace bench
