// The purchase entry on the large book: the reads it opens with (and makes again after each save)
// taken into its catalogue, and one keystroke of the catalogue search over 10,000 products.
#include "bench_context.h"
#include "bench_timing.h"

#include "presentation/purchase/purchase_catalog_model.h"
#include "presentation/purchase/purchase_entry_load.h"

#include <memory>

namespace bench {

namespace {

constexpr double kLoadMs = 250.0;
constexpr double kKeystrokeMs = 20.0;
constexpr int kCatalogueProducts = 10000;

// Products as the catalogue holds them, whatever size the book was generated at.
QList<QVariantMap> catalogue(int count) {
    QList<QVariantMap> products;
    products.reserve(count);
    for (int i = 0; i < count; ++i)
        products.append(
            {{QStringLiteral("id"), qint64(i + 1)},
             {QStringLiteral("name"), QStringLiteral("Catalogue Item %1").arg(i, 5, 10, QLatin1Char('0'))},
             {QStringLiteral("barcode"), QStringLiteral("89%1").arg(i, 8, 10, QLatin1Char('0'))},
             {QStringLiteral("unit"), QStringLiteral("PCS")},
             {QStringLiteral("purchase_price"), 12.5},
             {QStringLiteral("stock_quantity"), double(i % 9)},
             {QStringLiteral("tax_percent"), 18.0}});
    return products;
}

} // namespace

void registerPurchaseBenchmarks(const BenchContext&) {
    addTimed("PurchaseScreen load: the four reads and the number into the catalogue (whole book)", kLoadMs,
             [] {
                 const PurchaseEntryLoad load = readPurchaseEntry();
                 PurchaseCatalogModel model;
                 model.setProducts(load.products);
                 return std::size_t(load.products.size() + load.suppliers.size() + load.cashBank.size());
             });
    auto model = std::make_shared<PurchaseCatalogModel>();
    model->setProducts(catalogue(kCatalogueProducts));
    // Two queries by turns, so that each keystroke changes what is listed.
    auto turn = std::make_shared<int>(0);
    addTimed("PurchaseScreen catalogue: one keystroke of the search over 10,000 products", kKeystrokeMs,
             [model, turn] {
                 model->setQuery((++*turn % 2) ? QStringLiteral("item 0012") : QStringLiteral("ITEM 001"));
                 return std::size_t(model->rowCount());
             });
}

} // namespace bench
