// Benchmarks over a generated large book: every report query of the data store and its four
// postings, each posting beside its floor, the product master's list, creation and import, the
// party register and a party's creation, and the screens the operator waits for timed from a
// click in fresh processes, ending with one table of times against their targets.
//   quenlo_bench [--book-scale=N] [benchmark flags]   N > 1 makes a book N times smaller
#include "bench_context.h"
#include "bench_platform.h"
#include "book_copies.h"
#include "book_generator.h"
#include "book_money_check.h"
#include "pdf_benchmarks.h"
#include "results_table.h"

#include "data/database_helper.h"

#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // The PDF benchmarks paint text, which needs the GUI side of Qt, though never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    int scale = 1;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--book-scale=", 13) == 0)
            scale = qMax(1, std::atoi(argv[i] + 13));

    try {
        bench::silenceConsole();
        bench::BookShape shape;
        shape.products /= scale;
        shape.customers /= scale;
        shape.suppliers /= scale;
        shape.vouchers /= scale;
        const QString data = QStringLiteral(QUENLO_BENCH_DATA_DIR);
        QDir().mkpath(data);
        const QString book = bench::ensureBook(data, shape);

        // Rows read a copy of the kept book and write into copies of their own, so each row
        // reads the book as generated.
        bench::useBook(book, QDir(data).filePath(QStringLiteral("work")));

        sqlite::Database& db = DatabaseHelper::instance().database();
        auto count = [&db](const char* table) {
            return db.rawQueryFirst(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(table)))
                .value("n")
                .toLongLong();
        };
        std::printf(
            "Book: %lld products, %lld accounts, %lld stock documents with %lld lines, %lld journal vouchers "
            "with %lld lines, %lld open-bill rows\n",
            count("products"), count("chart_of_accounts"), count("inventory_vouchers"),
            count("inventory_voucher_items"), count("voucher_headers"), count("voucher_lines"),
            count("party_outstanding_ledger"));
        // The books keep whole minor units: no line below the paisa, and every account's trial
        // balance is the sum of its lines rounded one by one.
        const bench::BookMoney bookMoney = bench::checkBookMoney(db, 2);
        std::printf(
            "Money: %lld journal amounts below the paisa; %lld of %lld accounts whose balance differs "
            "from their lines rounded to the paisa\n",
            bookMoney.fractionalLines, bookMoney.accountsOff, bookMoney.accounts);

        const bench::BenchContext ctx = bench::pickContext(shape.year);
        std::printf("Keys: busiest account %lld, busiest customer %lld, busiest product %lld (%s), day %s, "
                    "month %s\n\n",
                    ctx.busiestAccount, ctx.busiestCustomer, ctx.busiestProduct,
                    qPrintable(ctx.busiestProductName), qPrintable(ctx.day.toString(Qt::ISODate)),
                    qPrintable(ctx.monthStart.toString("yyyy-MM")));
        std::fflush(stdout);
        bench::registerQueryBenchmarks(ctx);
        bench::registerPostingBenchmarks(ctx);
        bench::registerPdfBenchmarks();
        bench::registerProductBenchmarks(ctx);
        bench::registerPartyBenchmarks(ctx);
        bench::registerStockViewBenchmarks(ctx);
        bench::registerQuotationBenchmarks(ctx);
        bench::registerSettlementBenchmarks(ctx);
        bench::registerStatementBenchmarks(ctx);
        bench::registerBillingBenchmarks(ctx);
        bench::registerReturnNoteBenchmarks(ctx);
        bench::registerJournalBenchmarks(ctx);
        bench::registerGstAuditBenchmarks(ctx);
        bench::registerPurchaseBenchmarks(ctx);
        bench::registerOutstandingBenchmarks(ctx);
        bench::registerDailySalesBenchmarks(ctx);
        bench::registerRegisterBenchmarks(ctx);
        bench::registerScreenBenchmarks(ctx);
        bench::registerStartBenchmarks(ctx);

        bench::ResultsTable table;
        benchmark::RunSpecifiedBenchmarks(&table);
        table.print();
        std::fflush(stdout);
        // Close the book while the data store's statics are all still alive: the benchmarks'
        // statements go first, then the handle.
        benchmark::ClearRegisteredBenchmarks();
        benchmark::Shutdown();
        DatabaseHelper::instance().resetForTests();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark setup failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
