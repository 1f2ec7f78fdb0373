// The sales and purchase registers on the large book: a year's first page into the list model as a
// register opens, the same year read to its end as the list is scrolled, a change of the period,
// and what the duplicate-invoice sheet reads of one sale (the stored document and its lines).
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

RegisterPages yearOf(const QString& direction, const BenchContext& ctx) {
    return RegisterPages(direction, ctx.yearStart, ctx.yearEnd, store().newestDocumentId());
}

void addRegister(const std::string& name, const QString& direction, const BenchContext& ctx) {
    addTimed(name + " (a year, its first page)", kRegisterMs, [direction, ctx] {
        RegisterListModel model;
        model.setPages(yearOf(direction, ctx));
        return std::size_t(model.rowCount());
    });
    addTimed(name + " (a year, scrolled to its end)", kRegisterMs, [direction, ctx] {
        RegisterListModel model;
        model.setPages(yearOf(direction, ctx));
        model.fetchAll();
        return std::size_t(model.rowCount());
    });
}

} // namespace

void registerRegisterBenchmarks(const BenchContext& ctx) {
    addRegister("sales register", QStringLiteral("OUTWARD"), ctx);
    addRegister("purchase register", QStringLiteral("INWARD"), ctx);

    auto loaded = std::make_shared<RegisterListModel>();
    // A month and the whole year by turns, so that each filter changes what is listed.
    auto turn = std::make_shared<int>(0);
    addTimed("register period filter (whole book)", kRegisterMs, [loaded, turn, ctx] {
        const qint64 newest = store().newestDocumentId();
        if (++*turn % 2)
            loaded->setPages(RegisterPages(QStringLiteral("OUTWARD"), ctx.monthStart, ctx.monthEnd, newest));
        else
            loaded->setPages(RegisterPages(QStringLiteral("OUTWARD"), ctx.yearStart, ctx.yearEnd, newest));
        return std::size_t(loaded->rowCount());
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
