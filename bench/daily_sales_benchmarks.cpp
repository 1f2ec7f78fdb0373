// The daily sales report on the large book: one day's load as the screen runs it (the profile,
// the whole-day query, the channel split) and the list model it fills, each shown row's texts
// read once.
#include "bench_context.h"
#include "bench_timing.h"

#include "presentation/registers/daily_sales_report_list.h"
#include "presentation/registers/daily_sales_report_load.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

constexpr double kOneDayMs = 20.0;
constexpr int kShownRows = 40;

} // namespace

void registerDailySalesBenchmarks(const BenchContext& ctx) {
    addTimed("daily sales report (one day)", kOneDayMs, [day = ctx.day] {
        const DailySalesLoad load = readDailySales(day, day);
        DailySalesListModel model;
        model.setReport(load.channels, load.company.moneyFormat());
        model.setSelected(load.rows.isEmpty() ? std::nullopt : std::optional<QVariantMap>(load.rows.first()));
        std::size_t chars = 0;
        for (int r = 0; r < std::min(model.rowCount(), kShownRows); ++r) {
            const QModelIndex i = model.index(r);
            for (int role : {int(Qt::DisplayRole), int(DailySalesListModel::PartyTextRole),
                             int(DailySalesListModel::AmountTextRole), int(DailySalesListModel::DayTextRole),
                             int(DailySalesListModel::TotalTextRole)})
                chars += std::size_t(i.data(role).toString().size());
            chars += i.data(DailySalesListModel::SelectedRole).toBool() ? 1 : 0;
        }
        benchmark::DoNotOptimize(chars);
        return std::size_t(load.rows.size());
    });
}

} // namespace bench
