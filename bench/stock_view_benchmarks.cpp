// The stock document views on the large book: the item ledger of the busiest product as the
// screen shows it (and its oldest movements, at the list's end, at once), the audit's and the
// inspector's document lists and one document's lines, each with the model the screen fills, and
// one keystroke of the audit's search over the whole book's documents.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"

#include "data/database_helper.h"
#include "data/stores/item_ledger_store.h"
#include "data/stores/stock_audit_store.h"
#include "domain/stock_views.h"
#include "presentation/stock/item_movement_model.h"
#include "presentation/widgets/row_set_model.h"
#include "presentation/widgets/stock_view_parts.h"

#include <memory>

#include <benchmark/benchmark.h>

namespace bench {

namespace {

constexpr double kWholeBookMs = 250.0;
constexpr double kOneKeyMs = 20.0;
// A keystroke answers within one frame.
constexpr double kKeystrokeMs = 16.7;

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

// The texts of the last `rows` rows of a model's first column, as a view scrolled to its end paints them.
std::size_t lastRows(const QAbstractItemModel& model, int rows) {
    std::size_t chars = 0;
    for (int r = std::max(0, model.rowCount() - rows); r < model.rowCount(); ++r)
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
    addTimed("item ledger (busiest product): load and its oldest rows at once", kOneKeyMs, [product, name] {
        ItemMovementModel model;
        model.setMovements(PagedRows(book(), std::make_shared<MovementPages>(product, name),
                                     MovementPages::kKeyColumns, ItemMovementModel::kBlockRows,
                                     QStringLiteral("stock")));
        return lastRows(model, 40);
    });
    // The audit's list as the screen holds it, searched by turns for two texts, so that each
    // keystroke changes what is listed; the texts are made at the first search, before the timing.
    auto audit = std::make_shared<RowSetModel>(
        QList<RowSetColumn>{RowSetColumn(QStringLiteral("VOUCHER"), QStringLiteral("voucher_number"))});
    audit->setRows(StockAuditStore(book()).auditDocuments());
    auto listed = std::make_shared<RowRuleProxy>();
    listed->setSourceModel(audit.get());
    listed->setSearched([](const sqlite::RowView& row) {
        return QVariantList{row.value("voucher_number"), row.value("party_name")};
    });
    listed->setSearch(QStringLiteral("inv"));
    auto turn = std::make_shared<int>(0);
    addTimed("inventory audit search: one keystroke (whole book)", kKeystrokeMs, [audit, listed, turn] {
        listed->setSearch((++*turn % 2) ? QStringLiteral("inv/2") : QStringLiteral("inv/"));
        return lastRows(*listed, 40);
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
