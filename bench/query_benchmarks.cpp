// The report queries on the large book, each for the busiest account, party or product, for one
// day or one month, or over the whole book.
#include "bench_context.h"
#include "bench_timing.h"

#include "data/database_helper.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

namespace {

constexpr double kOneKeyMs = 20.0;
constexpr double kMonthGstMs = 50.0;
constexpr double kWholeBookMs = 250.0;

QString dayStart(const QDate& d) {
    return d.toString("yyyy-MM-dd") + "T00:00:00.000";
}
QString dayEnd(const QDate& d) {
    return d.toString("yyyy-MM-dd") + "T23:59:59.000";
}

} // namespace

BenchContext pickContext(int year) {
    sqlite::Database& db = DatabaseHelper::instance().database();
    BenchContext ctx;
    ctx.products = int(db.rawQueryFirst("SELECT COUNT(*) AS n FROM products").value("n").toLongLong());
    ctx.busiestAccount =
        db.rawQueryFirst("SELECT account_code, COUNT(*) AS n FROM voucher_lines GROUP BY account_code "
                         "ORDER BY n DESC LIMIT 1")
            .value("account_code")
            .toLongLong();
    ctx.busiestCustomer =
        db.rawQueryFirst(
              "SELECT account_code, COUNT(*) AS n FROM voucher_lines WHERE account_code BETWEEN ? AND ? "
              "GROUP BY account_code ORDER BY n DESC LIMIT 1",
              {100000, 199999})
            .value("account_code")
            .toLongLong();
    const sqlite::Row product = db.rawQueryFirst(
        "SELECT i.product_id, p.name, COUNT(*) AS n FROM inventory_voucher_items i JOIN products p ON p.id = "
        "i.product_id GROUP BY i.product_id ORDER BY n DESC LIMIT 1");
    ctx.busiestProduct = product.value("product_id").toLongLong();
    ctx.busiestProductName = product.value("name").toString();
    ctx.day = QDate(year, 6, 17);
    ctx.monthStart = QDate(year, 6, 1);
    ctx.monthEnd = QDate(year, 6, 30);
    ctx.yearStart = QDate(year, 1, 1);
    ctx.yearEnd = QDate(year, 12, 31);
    const QString mid = dayStart(ctx.day);
    ctx.saleId =
        db.rawQueryFirst("SELECT MIN(id) AS id FROM inventory_vouchers WHERE voucher_direction = ? AND "
                         "parent_voucher_id IS NULL AND voucher_date >= ?",
                         {"OUTWARD", mid})
            .value("id")
            .toLongLong();
    ctx.purchaseId =
        db.rawQueryFirst("SELECT MIN(id) AS id FROM inventory_vouchers WHERE voucher_direction = ? AND "
                         "parent_voucher_id IS NULL AND voucher_date >= ?",
                         {"INWARD", mid})
            .value("id")
            .toLongLong();
    return ctx;
}

void registerQueryBenchmarks(const BenchContext& c) {
    DatabaseHelper& h = DatabaseHelper::instance();
    auto& ctx = c;

    addTimed("getAllChartOfAccounts (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getAllChartOfAccounts().size()); });
    addTimed("getAccountsForLedgerLookup (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getAccountsForLedgerLookup().size()); });
    addTimed("getCashAndBankAccounts (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getCashAndBankAccounts().size()); });
    addTimed("getAllProducts (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getAllProducts().size()); });
    addTimed("getPurchaseInvoicesForReturns (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getPurchaseInvoicesForReturns().size()); });
    addTimed("getSalesInvoicesForReturns (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getSalesInvoicesForReturns().size()); });

    addTimed("getSaleItemsForInvoice (one document)", kOneKeyMs,
             [&h, id = ctx.saleId] { return std::size_t(h.getSaleItemsForInvoice(id).size()); });
    addTimed("getPurchaseItemsForInvoice (one document)", kOneKeyMs,
             [&h, id = ctx.purchaseId] { return std::size_t(h.getPurchaseItemsForInvoice(id).size()); });
    addTimed("getHistoricalStockCumulative (busiest product, mid-year)", kOneKeyMs,
             [&h, id = ctx.busiestProduct, at = dayStart(ctx.day)] {
                 benchmark::DoNotOptimize(h.getHistoricalStockCumulative(id, at));
                 return std::size_t(1);
             });
    addTimed("getProductMovementLedger (busiest product)", kOneKeyMs,
             [&h, id = ctx.busiestProduct, name = ctx.busiestProductName] {
                 return std::size_t(h.getProductMovementLedger(id, name).size());
             });

    addTimed("getInventorySalesReport (one day)", kOneKeyMs, [&h, d = ctx.day] {
        return std::size_t(h.getInventorySalesReport(dayStart(d), dayEnd(d)).size());
    });
    addTimed("getInventorySalesReport (one month)", kOneKeyMs, [&h, a = ctx.monthStart, b = ctx.monthEnd] {
        return std::size_t(h.getInventorySalesReport(a, b).size());
    });
    addTimed("getGstr1Report (one month)", kMonthGstMs, [&h, a = ctx.monthStart, b = ctx.monthEnd] {
        return std::size_t(h.getGstr1Report(dayStart(a), dayEnd(b)).size());
    });
    addTimed("getGstr3bSummary (one month)", kMonthGstMs, [&h, a = ctx.monthStart, b = ctx.monthEnd] {
        return std::size_t(h.getGstr3bSummary(dayStart(a), dayEnd(b)).size());
    });
    addTimed("getGstr1Report (whole book)", kWholeBookMs,
             [&h, a = ctx.yearStart, b = ctx.yearEnd] { return std::size_t(h.getGstr1Report(a, b).size()); });
    addTimed("getGstr3bSummary (whole book)", kWholeBookMs, [&h, a = ctx.yearStart, b = ctx.yearEnd] {
        return std::size_t(h.getGstr3bSummary(a, b).size());
    });

    const QDateTime monthFrom(ctx.monthStart, QTime(9, 0)), monthTo(ctx.monthEnd, QTime(18, 0));
    addTimed("generateGeneralLedgerReport (busiest customer, one month)", kOneKeyMs,
             [&h, code = ctx.busiestCustomer, monthFrom, monthTo] {
                 return std::size_t(
                     h.generateGeneralLedgerReport(code, monthFrom, monthTo).postingsList.size());
             });
    addTimed("generateGeneralLedgerReport (busiest account, one month)", kOneKeyMs,
             [&h, code = ctx.busiestAccount, monthFrom, monthTo] {
                 return std::size_t(
                     h.generateGeneralLedgerReport(code, monthFrom, monthTo).postingsList.size());
             });
    addTimed("generateGeneralLedgerReport (busiest account, whole book)", kWholeBookMs,
             [&h, code = ctx.busiestAccount, a = ctx.yearStart, b = ctx.yearEnd] {
                 return std::size_t(
                     h.generateGeneralLedgerReport(code, QDateTime(a, QTime(0, 0)), QDateTime(b, QTime(0, 0)))
                         .postingsList.size());
             });
    addTimed("executeGlobalRetailPriceRecalculation (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.executeGlobalRetailPriceRecalculation(20.0)); });
}

} // namespace bench
