// Receipts and payments of the large book. Each settles a party's oldest open bills in full and
// the last of them in part, so the register keeps bills open, part-paid and settled.
#include "settlement_generator.h"

#include "bench_platform.h"
#include "data/stores/settlement_store.h"

#include <cmath>

namespace bench {

namespace {

constexpr int kReceiptsPerDay = 6;
constexpr int kPaymentsPerDay = 3;

// Parties of the block [low, high) with a bill still open, in a random order.
QList<qint64> partiesWithOpenBills(sqlite::Database& db, qint64 low, qint64 high, int count,
                                   std::mt19937_64& random) {
    const sqlite::RowSet rows = db.rawQuery(
        QStringLiteral(
            "SELECT party_code FROM party_outstanding_ledger WHERE party_code >= ? AND party_code < ? "
            "AND party_code % 97 = ? GROUP BY party_code"),
        {low, high, qint64(random() % 97)});
    QList<qint64> out;
    for (qsizetype i = 0; i < rows.size() && out.size() < count; ++i)
        out << rows.value(i, "party_code").toLongLong();
    return out;
}

void settleOne(sqlite::Database& db, settlement::Kind kind, qint64 party, const QString& date,
               std::mt19937_64& random) {
    SettlementStore store(db);
    const sqlite::RowSet bills = store.openBills(party, 2);
    QList<settlement::PostingRow> rows;
    double amount = 0.0;
    const int take = 1 + int(random() % 3);
    for (qsizetype i = 0; i < bills.size() && rows.size() < take; ++i) {
        const double balance = bills.value(i, "balance").toDouble();
        // Only the party's own bills (a customer's debits, a supplier's credits) are paid here.
        if ((kind == settlement::Kind::Receipt) != (balance > 0))
            continue;
        double part = std::round(std::abs(balance) * 100.0) / 100.0;
        if (rows.size() + 1 == take && random() % 2 == 0)
            part = std::round(part * 50.0) / 100.0;
        if (part <= 0.0)
            continue;
        amount += part;
        rows << settlement::PostingRow{.manual = false,
                                       .allocationText = QString::number(part, 'f', 2),
                                       .side = settlement::fetchedSide(kind, balance),
                                       .billNo = bills.value(i, "bill_no").toString(),
                                       .billDate = bills.value(i, "bill_date").toString()};
    }
    if (rows.isEmpty())
        return;
    store.postSettlement({.kind = kind,
                          .partyCode = party,
                          .cashOrBankCode = random() % 2 ? 1001 : 1002,
                          .amount = std::round(amount * 100.0) / 100.0,
                          .narration = QStringLiteral("Settlement of open bills"),
                          .voucherDate = date,
                          .rows = rows});
}

} // namespace

void addDaySettlements(sqlite::Database& db, const QDate& day, std::mt19937_64& random) {
    const QDateTime close(day, QTime(20, 30));
    setNow(close);
    const QString date = close.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    for (qint64 customer : partiesWithOpenBills(db, 100001, 200000, kReceiptsPerDay, random))
        settleOne(db, settlement::Kind::Receipt, customer, date, random);
    for (qint64 supplier : partiesWithOpenBills(db, 200001, 300000, kPaymentsPerDay, random))
        settleOne(db, settlement::Kind::Payment, supplier, date, random);
}

} // namespace bench
