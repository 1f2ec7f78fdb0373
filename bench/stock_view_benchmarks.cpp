// The stock document views on the large book: the item ledger of the busiest product as the
// screen shows it, and the audit's and the inspector's document lists and one document's lines,
// each with the model the screen fills.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"

#include "data/database_helper.h"
#include "data/stores/stock_audit_store.h"
#include "domain/stock_views.h"
#include "presentation/widgets/row_set_model.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

constexpr double kWholeBookMs = 250.0;
constexpr double kOneKeyMs = 20.0;

// What a list model costs the screen: the rows in, and each shown row's text read once.
std::size_t intoModel(sqlite::RowSet rows) {
    RowSetModel model({RowSetColumn(QStringLiteral("VOUCHER"), QStringLiteral("voucher_number"))});
    model.setRows(std::move(rows));
    std::size_t chars = 0;
    for (int r = 0; r < std::min(model.rowCount(), 40); ++r)
        chars += std::size_t(model.index(r, 0).data().toString().size());
    benchmark::DoNotOptimize(chars);
    return std::size_t(model.rowCount());
}

} // namespace

void registerStockViewBenchmarks(const BenchContext& ctx) {
    const qint64 product = ctx.busiestProduct;
    const QString name = ctx.busiestProductName;
    addTimed("item ledger (busiest product)", kOneKeyMs, [product, name] {
        const QList<QVariantMap> ledger =
            DatabaseHelper::instance().getProductMovementLedger(product, name).toMaps();
        const QList<stock_views::ItemMovementDisplayRow> rows = stock_views::itemMovementDisplayRows(ledger);
        benchmark::DoNotOptimize(rows.data());
        return std::size_t(rows.size());
    });
    addTimed("inventory audit documents (whole book)", kWholeBookMs,
             [] { return intoModel(StockAuditStore(book()).auditDocuments()); });
    addTimed("inventory inspector documents (whole book)", kWholeBookMs,
             [] { return intoModel(StockAuditStore(book()).inspectorDocuments()); });
    const qint64 document = ctx.saleId;
    addTimed("inventory audit lines (one document)", kOneKeyMs,
             [document] { return std::size_t(StockAuditStore(book()).auditLines(document).size()); });
    addTimed("inventory inspector lines (one document)", kOneKeyMs,
             [document] { return std::size_t(StockAuditStore(book()).inspectorLines(document).size()); });
}

} // namespace bench
