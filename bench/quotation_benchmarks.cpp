// The quotation desk on the large book: the 10,000 quotations the generator saves through the
// desk's own store, then the saved-quotations read the desk opens with and one quotation's items
// as a tap on it reads them.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "book_generator.h"

#include "data/database_helper.h"
#include "data/stores/quotation_store.h"

#include <algorithm>
#include <random>

namespace bench {

namespace {

constexpr double kSavedListMs = 250.0;
constexpr double kItemsMs = 20.0;
constexpr int kQuotations = 10000;
constexpr qint64 kFirstCustomer = 100001;

} // namespace

// The fixed seed makes every book built from the same shape get the same quotations.
void addQuotationsToBook(sqlite::Database& db, const BookShape& shape) {
    std::mt19937_64 random(20261215);
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    // Products are read once and ordered by id, so a given index always picks the same product in
    // the same book.
    const sqlite::RowSet products = db.rawQuery(
        QStringLiteral("SELECT id, name, selling_price, tax_percent, unit FROM products ORDER BY id"));
    const QDate first(shape.year, 1, 1);
    QuotationStore store(db);
    for (int i = 0; i < kQuotations; ++i) {
        QuotationDraft d;
        d.partyCode = kFirstCustomer + pick(0, shape.customers - 1);
        // Spreads the quotations evenly over the year: quotation 5000 is dated 182 days after 1
        // January, and quotation 9999 is dated 364 days after it.
        d.quoteDate = first.addDays(i * 365 / kQuotations);
        d.validUntil = d.quoteDate.addDays(30);
        // Every third quotation carries a note, so the saved list reads both empty and filled
        // notes.
        d.notes = i % 3 == 0 ? QStringLiteral("Prices hold for 30 days") : QString();
        d.taxRegime = QStringLiteral("INDIAN_GST");
        // Between one and ten products are picked. A repeat of a product already in the quotation
        // is skipped rather than added to its quantity, so a quotation can end up with fewer lines
        // than picked, but never with none.
        const int lines = pick(1, 10);
        for (int k = 0; k < lines; ++k) {
            const sqlite::RowView p = products.at(pick(0, int(products.size()) - 1));
            const qint64 id = p.value("id").toLongLong();
            if (std::any_of(d.lines.cbegin(), d.lines.cend(),
                            [id](const QuotationCartLine& l) { return l.productId == id; }))
                continue;
            // Each line gets a quantity from 1 to 20, and the product's selling price, tax and
            // unit as stored.
            d.lines.append(QuotationCartLine{id, p.value("name").toString(), qint64(pick(1, 20)),
                                             p.value("selling_price").toDouble(),
                                             p.value("tax_percent").toDouble(), p.value("unit").toString()});
        }
        // Each draft is saved through the desk's store, so the rows are written the way the desk
        // writes them.
        store.save(d);
    }
}

void registerQuotationBenchmarks(const BenchContext&) {
    sqlite::Database& db = book();
    // Each call builds a fresh store over the book, so store construction is part of the time.
    addTimed("QuotationStore::savedQuotations (the desk's saved list, every quotation)", kSavedListMs,
             [] { return std::size_t(QuotationStore(book()).savedQuotations().size()); });

    // The quotation with the most lines, the last of them to have been saved.
    const qint64 busiest =
        db.rawQueryFirst(QStringLiteral("SELECT voucher_id FROM document_voucher_items GROUP BY "
                                        "voucher_id ORDER BY COUNT(*) DESC, voucher_id DESC "
                                        "LIMIT 1"))
            .value(QStringLiteral("voucher_id"))
            .toLongLong();
    // Times the read of the busiest quotation's items, the one with the most lines, found once at
    // registration.
    addTimed("QuotationStore::quotationItems (one quotation of the most lines)", kItemsMs,
             [busiest] { return std::size_t(QuotationStore(book()).quotationItems(busiest).size()); });
}

} // namespace bench
