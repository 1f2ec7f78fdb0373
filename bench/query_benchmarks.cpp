// The report queries on the large book, each for the busiest account, party or product, for one
// day or one month, or over the whole book; the long whole-book lists beside the bare statement
// of their SQL.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "list_floor.h"
#include "results_table.h"

#include "data/database_helper.h"
#include "data/shared/ledger_lines.h"
#include "data/shared/query_sql.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

namespace {

constexpr double kOneKeyMs = 20.0;
constexpr double kMonthGstMs = 50.0;
constexpr double kWholeBookMs = 250.0;
// The long lists a screen shows whole: fast in themselves and close to what SQLite needs to step them.
constexpr double kWholeBookListMs = 150.0;
constexpr double kListTimesFloor = 2.0;
constexpr int kListTurns = 15;

// Gives the ISO text of a day's midnight, used as the lower bound of a day or month; 17 June 2024
// gives "2024-06-17T00:00:00.000".
QString dayStart(const QDate& d) {
    return d.toString("yyyy-MM-dd") + "T00:00:00.000";
}
// Gives the upper bound of a day as the same text form, at 23:59:59.000 of that day.
QString dayEnd(const QDate& d) {
    return d.toString("yyyy-MM-dd") + "T23:59:59.000";
}

// A whole-book list beside the bare statement of its SQL.
void addBesideFloor(const std::string& name, std::function<std::size_t()> call,
                    std::function<BareRead()> read) {
    // The floor row is named after the first word of the list's row, which is the method name:
    // "getGstr1Report (whole book)" gives "  floor: getGstr1Report's SQL on a bare statement". The
    // single bare read is wrapped in the one-element vector that addBesideBareReads expects.
    addBesideBareReads(
        name, kWholeBookListMs, "  floor: " + name.substr(0, name.find(' ')) + "'s SQL on a bare statement",
        kListTimesFloor, kListTurns, std::move(call), [read] { return std::vector<BareRead>{read()}; });
}

// The statement the ledger reads the account's lines of the range with, and its arguments.
BareRead ledgerLinesRead(qint64 account, const DayRange& days) {
    // Takes the SQL and arguments from ledger_lines::readFor, so the floor times the statement
    // that the ledger read is built from.
    const ledger_lines::Read read = ledger_lines::readFor(book(), account, days);
    return {read.sql, read.args};
}

// The ledger report takes date-times, so a day is given as its noon.
QDateTime noon(const QDate& day) {
    return QDateTime(day, QTime(12, 0));
}

// The month of `year` whose ledger of `account` takes longest, by the median of a few reads of
// each; every month's median is printed, since each is held to the same target.
QDate slowestLedgerMonth(qint64 account, int year) {
    // The nine reads of each month run here, while benchmarks are being registered, so that is 108
    // ledger reads before any row is timed.
    DatabaseHelper& h = DatabaseHelper::instance();
    QDate slowest;
    double slowestMs = -1.0;
    // Prints one line of twelve medians, such as " Jan 8.2 Feb 7.9 ...", ended by the newline
    // printed after the loop.
    std::printf("Month ledgers of account %lld (median of 9 reads, ms):", account);
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        std::vector<double> ms;
        for (int i = 0; i < 9; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(
                h.generateGeneralLedgerReport(account, noon(first), noon(first.addMonths(1).addDays(-1))));
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        const double m = median(ms);
        std::printf(" %s %.1f", qPrintable(first.toString(QStringLiteral("MMM"))), m);
        // The comparison is strict, so on a tie the earlier month is kept. Since slowestMs starts
        // below any time, January is always taken first and the result is never an invalid date.
        if (m > slowestMs) {
            slowestMs = m;
            slowest = first;
        }
    }
    std::printf("\n");
    // Flushes so the line shows before the benchmark library's own output.
    std::fflush(stdout);
    return slowest;
}

} // namespace

BenchContext pickContext(int year) {
    sqlite::Database& db = DatabaseHelper::instance().database();
    BenchContext ctx;
    ctx.products = int(db.rawQueryFirst("SELECT COUNT(*) AS n FROM products").value("n").toLongLong());
    // Orders only by the line count, so if accounts tie, the query does not fix which one is
    // returned.
    ctx.busiestAccount =
        db.rawQueryFirst("SELECT account_code, COUNT(*) AS n FROM voucher_lines GROUP BY account_code "
                         "ORDER BY n DESC LIMIT 1")
            .value("account_code")
            .toLongLong();
    // Customers are the accounts coded 100000 to 199999; the quotation generator numbers them from
    // 100001.
    ctx.busiestCustomer =
        db.rawQueryFirst(
              "SELECT account_code, COUNT(*) AS n FROM voucher_lines WHERE account_code BETWEEN ? AND ? "
              "GROUP BY account_code ORDER BY n DESC LIMIT 1",
              {100000, 199999})
            .value("account_code")
            .toLongLong();
    // Joins products so that the busiest product's name comes back with it, because the movement
    // ledger is called with both the id and the name.
    const sqlite::Row product = db.rawQueryFirst(
        "SELECT i.product_id, p.name, COUNT(*) AS n FROM inventory_voucher_items i JOIN products p ON p.id = "
        "i.product_id GROUP BY i.product_id ORDER BY n DESC LIMIT 1");
    ctx.busiestProduct = product.value("product_id").toLongLong();
    ctx.busiestProductName = product.value("name").toString();
    // The day and month are fixed in June of the book's year, and the year bounds span that whole
    // calendar year.
    ctx.day = QDate(year, 6, 17);
    ctx.monthStart = QDate(year, 6, 1);
    ctx.monthEnd = QDate(year, 6, 30);
    ctx.yearStart = QDate(year, 1, 1);
    ctx.yearEnd = QDate(year, 12, 31);
    const QString mid = dayStart(ctx.day);
    // Takes the lowest id among top-level outward documents dated on or after the day. If there
    // are none, MIN yields NULL and the id reads as 0.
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
    // The reference stays valid because the lambdas below capture only values and h, not ctx.
    auto& ctx = c;

    addTimed("getAllChartOfAccounts (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getAllChartOfAccounts().size()); });
    addTimed("getAccountsForLedgerLookup (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getAccountsForLedgerLookup().size()); });
    addTimed("getCashAndBankAccounts (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getCashAndBankAccounts().size()); });
    addTimed("getAllProducts (whole book)", kWholeBookMs,
             [&h] { return std::size_t(h.getAllProducts().size()); });
    // Both return lists run the same statement, query_sql::kDocumentsOpenToReturn, with only the
    // direction argument differing: INWARD here and OUTWARD for sales.
    addBesideFloor(
        "getPurchaseInvoicesForReturns (whole book)",
        [&h] { return std::size_t(h.getPurchaseInvoicesForReturns().size()); },
        [] {
            return BareRead{query_sql::kDocumentsOpenToReturn, {QStringLiteral("INWARD")}};
        });
    addBesideFloor(
        "getSalesInvoicesForReturns (whole book)",
        [&h] { return std::size_t(h.getSalesInvoicesForReturns().size()); },
        [] {
            return BareRead{query_sql::kDocumentsOpenToReturn, {QStringLiteral("OUTWARD")}};
        });

    addTimed("getSaleItemsForInvoice (one document)", kOneKeyMs,
             [&h, id = ctx.saleId] { return std::size_t(h.getSaleItemsForInvoice(id).size()); });
    addTimed("getPurchaseItemsForInvoice (one document)", kOneKeyMs,
             [&h, id = ctx.purchaseId] { return std::size_t(h.getPurchaseItemsForInvoice(id).size()); });
    addTimed("getHistoricalStockCumulative (busiest product, mid-year)", kOneKeyMs,
             [&h, id = ctx.busiestProduct, at = dayStart(ctx.day)] {
                 // The result is not a list, so the row counts as one item; DoNotOptimize keeps
                 // the call from being dropped.
                 benchmark::DoNotOptimize(h.getHistoricalStockCumulative(id, at));
                 return std::size_t(1);
             });
    addTimed("getProductMovementLedger (busiest product)", kOneKeyMs,
             [&h, id = ctx.busiestProduct, name = ctx.busiestProductName] {
                 return std::size_t(h.getProductMovementLedger(id, name).size());
             });

    // The day row passes the text bounds while the month row passes QDates, so each times a
    // different argument form of the same report.
    addTimed("getInventorySalesReport (one day)", kOneKeyMs, [&h, d = ctx.day] {
        return std::size_t(h.getInventorySalesReport(dayStart(d), dayEnd(d)).size());
    });
    addTimed("getInventorySalesReport (one month)", kOneKeyMs, [&h, a = ctx.monthStart, b = ctx.monthEnd] {
        return std::size_t(h.getInventorySalesReport(a, b).size());
    });
    // The month's GST reads run from midnight of its first day to 23:59:59 of its last.
    addTimed("getGstr1Report (one month)", kMonthGstMs, [&h, a = ctx.monthStart, b = ctx.monthEnd] {
        return std::size_t(h.getGstr1Report(dayStart(a), dayEnd(b)).size());
    });
    addTimed("getGstr3bSummary (one month)", kMonthGstMs, [&h, a = ctx.monthStart, b = ctx.monthEnd] {
        return std::size_t(h.getGstr3bSummary(dayStart(a), dayEnd(b)).size());
    });
    // One DayRange serves both the GST floor's arguments and the ledger floor's lines read, so
    // each floor covers the year its call reads.
    const DayRange year = DayRange::ofDays(ctx.yearStart, ctx.yearEnd);
    addBesideFloor(
        "getGstr1Report (whole book)",
        [&h, a = ctx.yearStart, b = ctx.yearEnd] { return std::size_t(h.getGstr1Report(a, b).size()); },
        [year] {
            return BareRead{query_sql::kGstr1WholeDays, {QStringLiteral("OUTWARD"), year.from, year.until}};
        });
    addTimed("getGstr3bSummary (whole book)", kWholeBookMs, [&h, a = ctx.yearStart, b = ctx.yearEnd] {
        return std::size_t(h.getGstr3bSummary(a, b).size());
    });

    // The monthly ledger rows pass 09:00 of the first day to 18:00 of the last as their bounds.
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
    addBesideFloor(
        "generateGeneralLedgerReport (busiest account, whole book)",
        [&h, code = ctx.busiestAccount, a = ctx.yearStart, b = ctx.yearEnd] {
            return std::size_t(h.generateGeneralLedgerReport(code, noon(a), noon(b)).postingsList.size());
        },
        [code = ctx.busiestAccount, year] { return ledgerLinesRead(code, year); });
    // Every month is held to the target; the row times the slowest of them.
    const QDate slowest = slowestLedgerMonth(ctx.busiestAccount, ctx.yearStart.year());
    // The name is built when the row is registered, so it carries the month found above, such as
    // "...: March)".
    addTimed("generateGeneralLedgerReport (busiest account, its slowest month: " +
                 slowest.toString(QStringLiteral("MMMM")).toStdString() + ")",
             kOneKeyMs, [&h, code = ctx.busiestAccount, slowest] {
                 return std::size_t(h.generateGeneralLedgerReport(code, noon(slowest),
                                                                  noon(slowest.addMonths(1).addDays(-1)))
                                        .postingsList.size());
             });
    // Each call re-prices every product; on its own copy, so the other rows read the prices generated.
    addWritingTimed(
        "executeGlobalRetailPriceRecalculation (whole book)", kWholeBookMs,
        [] {
            // addWritingTimed is given a maker that returns the call; the call returns the count
            // from executeGlobalRetailPriceRecalculation as the row's size.
            return std::function<std::size_t()>([] {
                return std::size_t(DatabaseHelper::instance().executeGlobalRetailPriceRecalculation(20.0));
            });
        },
        20);
}

} // namespace bench
