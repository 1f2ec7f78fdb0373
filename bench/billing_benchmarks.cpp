// The counter on the large book: what the screen loads when it opens (into its catalogue model),
// one keystroke of the catalogue search over every product, and a five-line credit sale beside its
// floor, a bare transaction writing the same rows.
#include "bench_context.h"
#include "bench_timing.h"
#include "floors.h"

#include "data/database_helper.h"
#include "data/stores/billing_store.h"
#include "presentation/billing/billing_load.h"
#include "presentation/billing/catalogue_model.h"

#include <memory>

namespace bench {

namespace {

constexpr double kLoadMs = 250.0;
constexpr double kFilterMs = 20.0;
constexpr qint64 kCustomer = 100002;

void registerLoad() {
    addTimed("BillingScreen load: number, products, accounts, bank, profile into the catalogue", kLoadMs, [] {
        BillingLoad load = readBillingLoad();
        CatalogueModel catalogue;
        catalogue.setProducts(std::move(load.products));
        return std::size_t(catalogue.rowCount() + load.customers.size());
    });
    auto loaded = std::make_shared<CatalogueModel>();
    loaded->setProducts(BillingStore(DatabaseHelper::instance().database()).catalogue());
    // Two queries by turns, so that each keystroke changes what is shown.
    auto turn = std::make_shared<int>(0);
    addTimed("BillingScreen catalogue: one keystroke of the search (every product)", kFilterMs,
             [loaded, turn] {
                 loaded->setQuery((++*turn % 2) ? QStringLiteral("product 0012") : QStringLiteral("sku-001"));
                 return std::size_t(loaded->rowCount());
             });
}

SaleRequest creditSale(const BenchContext& ctx) {
    sqlite::Database& db = DatabaseHelper::instance().database();
    SaleRequest r;
    r.moment = QDateTime(QDate(2025, 12, 31), QTime(16, 0));
    r.partyCode = kCustomer;
    r.customer =
        db.rawQueryFirst(QStringLiteral("SELECT * FROM chart_of_accounts WHERE code = ?"), {kCustomer});
    r.partyLabel = r.customer->value(QStringLiteral("name")).toString();
    r.paymentMode = QStringLiteral("CREDIT");
    r.taxEnabled = true;
    for (int i = 0; i < 5; ++i) {
        const int id = 1 + (ctx.products / 5 * i + 3) % ctx.products;
        const sqlite::Row p = db.rawQueryFirst(
            QStringLiteral(
                "SELECT name, unit, purchase_price, selling_price, tax_percent FROM products WHERE id = ?"),
            {id});
        r.cart << BillingCartLine{.id = id,
                                  .name = p.value(QStringLiteral("name")).toString(),
                                  .qty = 2,
                                  .unit = p.value(QStringLiteral("unit")).toString(),
                                  .price = p.value(QStringLiteral("selling_price")).toDouble(),
                                  .taxPercent = p.value(QStringLiteral("tax_percent")).toDouble()};
    }
    return r;
}

void registerSale(const BenchContext& ctx) {
    const SaleRequest request = creditSale(ctx);
    // Settlement, revenue, CGST, SGST, cost of goods and stock: six lines, each moving a balance.
    const RowPlan plan{.documents = 1,
                       .documentItems = 5,
                       .headers = 1,
                       .lines = 6,
                       .balanceUpdates = 6,
                       .productUpdates = 5,
                       .openBills = 1,
                       .sequenceUpdates = 1};
    const auto post = [request] { BillingStore(DatabaseHelper::instance().database()).commitSale(request); };
    addBesideFloor(
        "BillingStore::commitSale (5 lines, on credit)", [post] { return std::function<void()>(post); },
        ctx.products, plan);
}

} // namespace

void registerBillingBenchmarks(const BenchContext& ctx) {
    registerLoad();
    registerSale(ctx);
}

} // namespace bench
