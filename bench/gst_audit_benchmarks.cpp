// The GST desk and the voucher audit on the large book: one month's two GST queries with the
// listing and the report built from them, every journal header into the audit's list model, and
// the lines of the voucher that has the most.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "list_floor.h"

#include "data/database_helper.h"
#include "data/shared/query_sql.h"
#include "data/stores/voucher_audit_store.h"
#include "domain/gst_return_texts.h"
#include "domain/voucher_audit_rules.h"
#include "presentation/audit/voucher_header_model.h"
#include "presentation/gst/gstr1_rows.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

constexpr double kGstDeskMs = 40.0;
// The desk's reads against the same statements run bare: what making the lists adds.
constexpr double kGstReadsTimesFloor = 1.5;
constexpr int kGstTurns = 30;
constexpr double kAuditHeadersMs = 250.0;
constexpr double kAuditLinesMs = 20.0;

} // namespace

void registerGstAuditBenchmarks(const BenchContext& ctx) {
    sqlite::Database& db = book();
    addTimed("GST desk (one month)", kGstDeskMs, [ctx] {
        DatabaseHelper& helper = DatabaseHelper::instance();
        const QList<gst::Gstr1Row> rows =
            gst::gstr1RowsOf(helper.getGstr1Report(ctx.monthStart, ctx.monthEnd));
        const Gstr3bSummary summary = helper.getGstr3bSummary(ctx.monthStart, ctx.monthEnd);
        const QString listing = gst::gstr1Listing(rows);
        const QString report = gst::gstr1Report(rows, ctx.monthStart);
        benchmark::DoNotOptimize(summary.size());
        benchmark::DoNotOptimize(listing.size() + report.size());
        return std::size_t(rows.size());
    });

    const DayRange month = DayRange::ofDays(ctx.monthStart, ctx.monthEnd);
    addBesideBareReads(
        "GST desk reads (one month)", kGstDeskMs, "  floor: the desk's three statements on bare statements",
        kGstReadsTimesFloor, kGstTurns,
        [ctx] {
            DatabaseHelper& helper = DatabaseHelper::instance();
            const sqlite::RowSet rows = helper.getGstr1Report(ctx.monthStart, ctx.monthEnd);
            const Gstr3bSummary summary = helper.getGstr3bSummary(ctx.monthStart, ctx.monthEnd);
            // The summary is one row of sums for each direction.
            return std::size_t(rows.size()) + std::size_t(summary.size());
        },
        [month] {
            return std::vector<BareRead>{
                {query_sql::kGstr1WholeDays, {QStringLiteral("OUTWARD"), month.from, month.until}},
                {query_sql::kGstr3bSalesWholeDays, {QStringLiteral("OUTWARD"), month.from, month.until}},
                {query_sql::kGstr3bCreditWholeDays, {QStringLiteral("INWARD"), month.from, month.until}}};
        });

    addTimed("voucher audit headers (whole book)", kAuditHeadersMs, [] {
        VoucherHeaderModel model;
        model.setRows(VoucherAuditStore(book()).headers());
        return std::size_t(model.rowCount());
    });

    const qint64 busiest =
        db.rawQueryFirst(QStringLiteral("SELECT header_id FROM voucher_lines GROUP BY header_id "
                                        "ORDER BY COUNT(*) DESC, header_id LIMIT 1"))
            .value(QStringLiteral("header_id"))
            .toLongLong();
    addTimed("voucher audit lines (one voucher)", kAuditLinesMs, [busiest] {
        const sqlite::RowSet lines = VoucherAuditStore(book()).lines(busiest);
        audit::Totals totals;
        for (const sqlite::RowView& line : lines)
            totals.add(line.value("amount"), line.value("account_sign"));
        benchmark::DoNotOptimize(totals.debit + totals.credit);
        return std::size_t(lines.size());
    });
}

} // namespace bench
