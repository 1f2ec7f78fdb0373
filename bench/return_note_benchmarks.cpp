// The return note screens on the large book: a reference pick, which reads the document's lines
// and the returnable cap of each.
#include "bench_context.h"
#include "bench_timing.h"

#include "data/database_helper.h"
#include "data/stores/return_notes_store.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

constexpr double kReferencePickMs = 20.0;

// The lines of `documentId` and their caps, as the pick reads them.
std::size_t capsOf(qint64 documentId, bool purchase) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    const QList<QVariantMap> items = purchase ? helper.getPurchaseItemsForInvoice(documentId).toMaps()
                                              : helper.getSaleItemsForInvoice(documentId).toMaps();
    QList<qint64> products;
    for (const QVariantMap& item : items)
        products << item.value(QStringLiteral("product_id")).toLongLong();
    const QList<int> caps = ReturnNotesStore(helper.database()).returnableCaps(documentId, products);
    benchmark::DoNotOptimize(caps.data());
    return std::size_t(items.size());
}

} // namespace

void registerReturnNoteBenchmarks(const BenchContext& ctx) {
    addTimed("ReturnNotesStore::returnableCaps of a purchase's lines (debit note pick)", kReferencePickMs,
             [id = ctx.purchaseId] { return capsOf(id, true); });
    addTimed("ReturnNotesStore::returnableCaps of a sale's lines (credit note pick)", kReferencePickMs,
             [id = ctx.saleId] { return capsOf(id, false); });
}

} // namespace bench
