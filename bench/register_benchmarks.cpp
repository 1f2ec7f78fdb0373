// The sales and purchase registers on the large book: each register's one query into its list
// model, a change of the period over the whole sales book in memory, and what the duplicate-invoice
// sheet reads of one sale (the stored document and its lines).
#include "bench_context.h"
#include "bench_timing.h"

#include "data/database_helper.h"
#include "data/stores/register_store.h"
#include "domain/register_rules.h"
#include "presentation/registers/register_list_model.h"

#include <memory>

namespace bench {

namespace {

constexpr double kRegisterMs = 250.0;
constexpr double kSheetLinesMs = 20.0;

RegisterStore store() {
    return RegisterStore(DatabaseHelper::instance().database());
}

void addRegister(const std::string& name, const QString& direction, const BenchContext& ctx) {
    addTimed(name, kRegisterMs, [direction, ctx] {
        RegisterListModel model;
        model.setPeriod(ctx.yearStart, ctx.yearEnd);
        model.setRows(store().registerVouchers(direction));
        return std::size_t(model.allRows().size());
    });
}

} // namespace

void registerRegisterBenchmarks(const BenchContext& ctx) {
    addRegister("sales register (whole book)", QStringLiteral("OUTWARD"), ctx);
    addRegister("purchase register (whole book)", QStringLiteral("INWARD"), ctx);

    auto loaded = std::make_shared<RegisterListModel>();
    loaded->setRows(store().registerVouchers(QStringLiteral("OUTWARD")));
    // A month and the whole year by turns, so that each filter changes what is listed.
    auto turn = std::make_shared<int>(0);
    addTimed("register period filter (whole book)", kRegisterMs, [loaded, turn, ctx] {
        if (++*turn % 2)
            loaded->setPeriod(ctx.monthStart, ctx.monthEnd);
        else
            loaded->setPeriod(ctx.yearStart, ctx.yearEnd);
        return std::size_t(loaded->allRows().size());
    });

    // What the sheet reads of its document: the whole stored row, then its lines with their units.
    addTimed("duplicate invoice lines (one document)", kSheetLinesMs, [ctx] {
        RegisterStore sheet = store();
        const QVariantMap document = sheet.registerDocument(ctx.saleId);
        QList<QVariantMap> lines;
        for (const QVariantMap& row :
             sheet.invoiceLines(document.value(QStringLiteral("id")).toLongLong()).toMaps())
            lines.append(registers::duplicateInvoiceLine(row));
        return std::size_t(lines.size());
    });
}

} // namespace bench
