// The four postings of the data store on the large book, each beside its floor: a bare
// transaction that writes as many rows of the same tables. Both run on the program's own
// connection with its own durability settings, so the file's syncs weigh on both alike, and on
// the row's own copy of the book.
#include "bench_context.h"
#include "bench_timing.h"
#include "floors.h"

#include "data/database_helper.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

constexpr qint64 kSupplier = 200002;
constexpr qint64 kCustomer = 100002;
constexpr double kHuge = 1e9; // the reference documents never run out of returnable stock

struct Posting {
    std::string name;
    RowPlan plan;
    // Made on the row's own copy of the book, after the documents returned against are written.
    std::function<std::function<void()>(qint64 purchase, qint64 sale)> make;
};

KeyedRows purchaseCart(const BenchContext& ctx) {
    KeyedRows cart;
    for (int i = 0; i < 6; ++i) {
        const int id = 1 + (ctx.products / 7 * i) % ctx.products;
        cart << QVariantMap{
            {"id", id}, {"qty", 10}, {"cost", 100.0}, {"name", QStringLiteral("PRODUCT %1").arg(id)}};
    }
    return cart;
}

KeyedRows returnLines(const QString& priceKey) {
    KeyedRows lines;
    for (int id : {11, 12})
        lines << QVariantMap{{"id", id},
                             {"name", QStringLiteral("PRODUCT %1").arg(id)},
                             {"qty", 1},
                             {priceKey, 100.0},
                             {"tax_percent", 18.0},
                             {"max_qty", kHuge}};
    return lines;
}

// A purchase and a sale with more of products 11 and 12 than any number of benchmark returns takes back.
std::pair<qint64, qint64> referenceDocuments() {
    DatabaseHelper& h = DatabaseHelper::instance();
    sqlite::Database& db = h.database();
    KeyedRows bulk;
    for (int id : {11, 12})
        bulk << QVariantMap{
            {"id", id}, {"qty", kHuge}, {"cost", 100.0}, {"name", QStringLiteral("PRODUCT %1").arg(id)}};
    h.executePurchaseAndAddStock("CREDIT", bulk, std::nullopt, kSupplier, "2025-12-31T10:00:00.000",
                                 2 * kHuge * 100.0, "BENCH-BULK", true, "2025-12-31T10:00:00.000");
    const qint64 purchase =
        db.rawQueryFirst("SELECT MAX(id) AS id FROM inventory_vouchers").value("id").toLongLong();

    const qint64 sale = sqlite::inTransaction(db, [&] {
        db.execute(
            "INSERT INTO inventory_vouchers (voucher_number, party_code, voucher_date, total_amount, "
            "payment_mode, "
            "voucher_direction, tax_regime) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {"INV/BENCH-BULK", kCustomer, "2025-12-31T11:00:00.000", 0.0, "CREDIT", "OUTWARD", "INDIAN_GST"});
        const qint64 id = db.lastInsertRowId();
        for (int product : {11, 12})
            db.execute(
                "INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
                "stock_multiplier, tax_rate) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {id, product, QStringLiteral("PRODUCT %1").arg(product), kHuge, 100.0, -1, 18.0});
        return id;
    });
    return {purchase, sale};
}

} // namespace

void registerPostingBenchmarks(const BenchContext& ctx) {
    const KeyedRows cart = purchaseCart(ctx);
    const KeyedRows debitLines = returnLines("purchase_price");
    const KeyedRows creditLines = returnLines("selling_price");
    const TaxBreakdownResult split = TaxAccountingEngine::computeBreakdown(false, "INDIAN_GST", 36.0);

    const std::vector<Posting> postings = {
        {"executePurchaseAndAddStock (6 lines, on credit)",
         {1, 6, 1, 4, 4, 6, 1, 1},
         [cart](qint64, qint64) {
             return [cart] {
                 DatabaseHelper::instance().executePurchaseAndAddStock(
                     "CREDIT", cart, std::nullopt, kSupplier, "2025-12-31T10:00:00.000", 6000.0, "BENCH-BILL",
                     true, "2025-12-31T10:00:00.000");
             };
         }},
        {"executePurchaseReturnAndSubtractStock (2 lines, on credit)",
         {1, 2, 1, 4, 4, 2, 1, 1},
         [debitLines, split](qint64 purchase, qint64) {
             return [purchase, debitLines, split] {
                 DatabaseHelper::instance().executePurchaseReturnAndSubtractStock(
                     purchase, "CREDIT", "bench", debitLines, 1001, 236.0, 36.0, kSupplier, split);
             };
         }},
        {"executeSalesReturnAndAddStock (2 lines, on credit)",
         {1, 2, 1, 6, 6, 2, 1, 1},
         [creditLines, split](qint64, qint64 sale) {
             return [sale, creditLines, split] {
                 DatabaseHelper::instance().executeSalesReturnAndAddStock(
                     sale, "CREDIT", "bench", creditLines, 1001, 236.0, 36.0, kCustomer, split);
             };
         }},
        {"executeExpensePayment",
         {0, 0, 1, 2, 2, 0, 0, 1},
         [](qint64, qint64) {
             return [] {
                 DatabaseHelper::instance().executeExpensePayment(5002, "bench", 1001, 250.0,
                                                                  QStringLiteral("2025-12-31T12:00:00.000"));
             };
         }},
    };

    for (const Posting& p : postings)
        addBesideFloor(
            p.name,
            [make = p.make] {
                const auto [purchase, sale] = referenceDocuments();
                return make(purchase, sale);
            },
            ctx.products, p.plan);
}

} // namespace bench
