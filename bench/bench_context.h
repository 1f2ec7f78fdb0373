// What the benchmarks time on the book: the keys they ask for, picked from the book itself so that
// each "one account, party, product" is the busiest of its kind, and "one day / month" a full one.
#pragma once

#include <QDate>
#include <QString>

namespace bench {

struct BenchContext {
    int products = 0;
    qint64 busiestAccount = 0;  // the account with the most journal lines
    qint64 busiestCustomer = 0; // the customer with the most journal lines
    qint64 busiestProduct = 0;  // the product with the most stock lines
    QString busiestProductName;
    qint64 saleId = 0;     // a sale from the middle of the year
    qint64 purchaseId = 0; // a purchase from the middle of the year
    QDate day;             // a working day in the middle of the year
    QDate monthStart, monthEnd;
    QDate yearStart, yearEnd;
};

BenchContext pickContext(int year);
void registerQueryBenchmarks(const BenchContext& ctx);
void registerPostingBenchmarks(const BenchContext& ctx);
void registerProductBenchmarks(const BenchContext& ctx);
void registerPartyBenchmarks(const BenchContext& ctx);
void registerStockViewBenchmarks(const BenchContext& ctx);
void registerQuotationBenchmarks(const BenchContext& ctx);
void registerSettlementBenchmarks(const BenchContext& ctx);
void registerStatementBenchmarks(const BenchContext& ctx);
void registerBillingBenchmarks(const BenchContext& ctx);
void registerReturnNoteBenchmarks(const BenchContext& ctx);
void registerJournalBenchmarks(const BenchContext& ctx);
void registerGstAuditBenchmarks(const BenchContext& ctx);
void registerPurchaseBenchmarks(const BenchContext& ctx);
void registerOutstandingBenchmarks(const BenchContext& ctx);
void registerDailySalesBenchmarks(const BenchContext& ctx);
void registerRegisterBenchmarks(const BenchContext& ctx);
void registerScreenBenchmarks(const BenchContext& ctx);
void registerStartBenchmarks(const BenchContext& ctx);

} // namespace bench
