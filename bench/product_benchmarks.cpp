// The product master on the large book: the list it opens with and one keystroke of its search,
// a creation with opening stock beside its floor, and an import of a sheet of 100,000 lines
// (reading, the checks with their one lookup a line, and the one transaction) beside its floor.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "floors.h"

#include "data/database_helper.h"
#include "data/stores/product_store.h"
#include "domain/product_csv.h"
#include "presentation/products/product_list_model.h"

#include <memory>
#include <stdexcept>

namespace bench {

namespace {

constexpr double kListMs = 250.0;
constexpr double kKeystrokeMs = 100.0;
constexpr int kSheetLines = 100000;
const QString kNow = QStringLiteral("2025-12-31T15:00:00.000");

ProductStore store() {
    return ProductStore(DatabaseHelper::instance().database());
}

products::ProductEntry openingEntry(const QString& code) {
    return {.name = QStringLiteral("BENCH ITEM ") + code,
            .itemCode = code,
            .barcode = code + QStringLiteral("-BC"),
            .sellingPrice = 15.0,
            .costRate = 12.5,
            .stock = 4,
            .taxPercent = 18.0};
}

// A sheet of `lines` products, each with stock, under codes that start with `prefix`.
QByteArray sheet(const QString& prefix, int lines) {
    QString text = QStringLiteral("Name,SKU,Barcode,Alternate,Selling,Cost,Stock\n");
    text.reserve(lines * 56);
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("Sheet item %1 %2,%1-%2,%1-B%2,,12.5,10,3\n").arg(prefix, QString::number(i));
    return text.toUtf8();
}

void importSheet(const QByteArray& bytes) {
    ProductStore products = store();
    products.importProducts(products.readImportSheet(bytes, QStringLiteral("bench.csv"), 18.0),
                            QStringLiteral("900001"), kNow);
}

void registerList() {
    addTimed("InventoryScreen list: allProducts into the list model (whole book)", kListMs, [] {
        ProductListModel model;
        model.setProducts(store().allProducts().toMaps());
        return std::size_t(model.rowCount());
    });
    auto loaded = std::make_shared<ProductListModel>();
    loaded->setProducts(store().allProducts().toMaps());
    // Two queries by turns, so that each keystroke changes what is shown.
    auto turn = std::make_shared<int>(0);
    addTimed(
        "InventoryScreen list: one keystroke of the live search (whole book)", kKeystrokeMs, [loaded, turn] {
            loaded->setQuery((++*turn % 2) ? QStringLiteral("product 0012") : QStringLiteral("product 001"));
            return std::size_t(loaded->rowCount());
        });
}

void registerCreation(const BenchContext& ctx) {
    const auto makeCreate = [] {
        auto serial = std::make_shared<int>(0);
        return std::function<void()>([serial] {
            const products::ProductEntry entry = openingEntry(QStringLiteral("BENCH-NEW-%1").arg(++*serial));
            ProductStore products = store();
            if (products.findClash(entry.itemCode, entry.barcode))
                throw std::runtime_error("bench product clashes");
            products.createProduct(entry, QStringLiteral("900001"), kNow);
        });
    };
    const RowPlan plan{.documents = 1,
                       .documentItems = 1,
                       .headers = 1,
                       .lines = 2,
                       .balanceUpdates = 2,
                       .productUpdates = 1,
                       .productInserts = 1};
    addBesideFloor("ProductStore: clash read and createProduct with opening stock", makeCreate, ctx.products,
                   plan);
}

RowPlan importPlan(int lines) {
    return {.documents = 1,
            .documentItems = lines,
            .headers = 1,
            .lines = 2,
            .balanceUpdates = 2,
            .productUpdates = lines,
            .productInserts = lines};
}

// Each turn of the import and of its floor writes into a fresh copy of the book, so both write
// into the book as it was generated, not into one that earlier turns have grown by 100,000
// products each.
void registerImport(const BenchContext& ctx) {
    const std::string name = "Bulk import: read, check and post a sheet of 100,000 lines";
    const int products = ctx.products;
    const RowPlan plan = importPlan(kSheetLines);
    const auto make = [products, plan] {
        auto floor = std::make_shared<std::unique_ptr<Floor>>();
        const auto freshFloor = [floor, products] {
            floor->reset();
            switchToFreshCopy();
            *floor = std::make_unique<Floor>(DatabaseHelper::instance().database().handle(), products);
        };
        // The rows are checked on a short sheet of the same shape.
        freshFloor();
        const QByteArray shortSheet = sheet(QStringLiteral("CHECK"), 10);
        requireSameRows(
            "Bulk import", [shortSheet] { importSheet(shortSheet); },
            [floor] { (*floor)->write(importPlan(10)); }, importPlan(10).total());
        // Each turn reads a sheet of its own codes; making it is not timed.
        auto serial = std::make_shared<int>(0);
        auto bytes = std::make_shared<QByteArray>();
        return WritingTurns{.post = [bytes] { importSheet(*bytes); },
                            .floor = [floor, plan] { (*floor)->write(plan); },
                            .prepare =
                                [serial, bytes, floor] {
                                    floor->reset();
                                    switchToFreshCopy();
                                    *bytes = sheet(QStringLiteral("S%1").arg(++*serial), kSheetLines);
                                },
                            .prepareFloor = freshFloor};
    };
    addWritingPair(
        name, "  floor: one bare transaction inserting the same " + std::to_string(plan.total()) + " rows",
        make, true, 5);
}

} // namespace

void registerProductBenchmarks(const BenchContext& ctx) {
    registerList();
    registerCreation(ctx);
    registerImport(ctx);
}

} // namespace bench
