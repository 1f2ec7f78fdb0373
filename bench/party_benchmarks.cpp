// The party master on the large book: the register as its screen loads and searches it, and a
// customer's creation with an opening spread over two bills beside its floor.
#include "bench_context.h"
#include "bench_timing.h"
#include "floors.h"

#include "data/database_helper.h"
#include "data/stores/party_store.h"
#include "domain/party_rules.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace bench {

namespace {

constexpr double kPartyRegisterMs = 250.0;

} // namespace

void registerPartyBenchmarks(const BenchContext& ctx) {
    // What the register does on opening: every party, the text of each line, and the search the
    // operator left (one that matches part of the book).
    addTimed("PartyStore::allParties, list lines and a search (the party register)", kPartyRegisterMs, [] {
        const QList<QVariantMap> all =
            PartyStore(DatabaseHelper::instance().database()).allParties().toMaps();
        QList<parties::PartyListLine> lines;
        lines.reserve(all.size());
        std::size_t matches = 0;
        for (const QVariantMap& party : all) {
            lines.append(parties::partyListLine(party, {QStringLiteral("₹"), 2}));
            matches += parties::matchesSearch(party, QStringLiteral("33")) ? 1 : 0;
        }
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(matches);
        return std::size_t(all.size());
    });

    // A new customer each call: the account, its opening voucher of two lines moving two balances,
    // and two open bills.
    const QList<parties::OpeningBill> bills = {{"OB-1", "2025-03-31", 600.0}, {"OB-2", "2025-03-31", 400.0}};
    auto creation = [bills] {
        parties::PartyValues v;
        v.name = QStringLiteral("BENCH CUSTOMER");
        v.state = QStringLiteral("TAMIL NADU");
        PartyStore(DatabaseHelper::instance().database())
            .createParty(parties::customerKind(), v, 1000.0, bills,
                         QStringLiteral("2025-12-31T10:00:00.000"));
    };
    RowPlan plan;
    plan.accounts = 1;
    plan.headers = 1;
    plan.lines = 2;
    plan.balanceUpdates = 2;
    plan.openBills = 2;
    addBesideFloor(
        "PartyStore::createParty (opening over two bills)",
        [creation] { return std::function<void()>(creation); }, ctx.products, plan);
}

} // namespace bench
