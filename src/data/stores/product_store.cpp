// The product master's statements. A product with opening stock is written at stock 0 and raised
// by its stock line, so that its stock always equals its movements (B3 of books.h); a product
// without opening stock keeps its stock of 0. Whatever reaches these writes is checked once more
// here, so that no caller can post an amount the books cannot keep or a stock no movement explains.
#include "data/stores/product_store.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "domain/company_settings.h"
#include "domain/number_readers.h"

#include <cmath>

using products::ProductEntry;

namespace {

// An absent text is bound as SQL NULL rather than as an empty string.
QVariant orNull(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

// The stock document behind an opening: a cash, inward document under the Indian GST regime whose
// total is the stock's kept value. Both the single product and the bulk import write one.
books::StockDocument openingDocument(const QString& number, const QString& now, money::Money total) {
    return {.number = number,
            .date = now,
            .total = total,
            .paymentMode = books::payment_modes::kCash,
            .direction = books::directions::kInward,
            .regime = company::kIndianGst};
}

// The product's opening stock line. The quantity is the whole stock, and both rate and cost rate
// are the cost. The multiplier of +1 makes the line's stock (quantity times multiplier) raise the
// product by that quantity.
books::StockLine openingLine(qint64 productId, const ProductEntry& entry) {
    return {.productId = productId,
            .name = entry.name,
            .quantity = double(entry.stock),
            .rate = entry.costRate,
            .multiplier = +1,
            .costRate = entry.costRate};
}

// Stock at its value moves from the owner's capital into the stock account.
books::Voucher openingVoucher(const QString& number, const QString& now, const QString& narration,
                              money::Money value, double units) {
    // A journal voucher dated `now` under the caller's number and narration.
    books::Voucher voucher(number, now, books::voucher_types::kJournal, narration);
    // The debit side goes to the stock account with sign +1 and carries the units alongside the
    // value.
    voucher.add(books::JournalLine{books::accounts::kStockInventory, value, +1, units});
    // The credit of the same value to the owner's capital keeps the voucher balanced.
    voucher.credit(books::accounts::kOwnersCapital, value);
    return voucher;
}

// The refusal names the item code, cut to products::kLongestCode characters so that an overlong
// code cannot swell the message.
void requireKeepable(const ProductEntry& entry) {
    if (const std::optional<QString> why = products::refusalOf(entry))
        throw Refusal(QStringLiteral("%1: %2 Nothing was written.")
                          .arg(entry.itemCode.left(products::kLongestCode), *why));
}

// The sheet is checked in full before any write. This covers its own problems first, then every
// row as a single product would be, then the total value.
void requirePostable(const products::CsvImport& import) {
    if (!import.postable())
        throw Refusal(
            QStringLiteral("The file cannot be posted until it is corrected. %1 Nothing was written.")
                .arg(import.problems.join(QLatin1Char(' '))));
    // The value is summed again here from cost times stock, not taken on trust from
    // import.valuation.
    double valuation = 0.0;
    for (const ProductEntry& row : import.rows) {
        requireKeepable(row);
        valuation += row.costRate * double(row.stock);
    }
    // Written as !(x < limit) so that a NaN or infinite sum is refused too, since every comparison
    // with NaN is false.
    if (!(std::fabs(valuation) < numread::kLargestMagnitude) ||
        !(std::fabs(import.valuation) < numread::kLargestMagnitude))
        throw Refusal(
            QStringLiteral("Ledger Valuation: %1 Nothing was written.").arg(numread::kTooLargeText));
}

} // namespace

// Newest product first, by id.
sqlite::RowSet ProductStore::allProducts() {
    return m_db.rawQuery(QStringLiteral("SELECT * FROM products ORDER BY id DESC"));
}

// The first company_profile row, or nothing on a file without one.
std::optional<QVariantMap> ProductStore::taxSettings() {
    const sqlite::Row row = m_db.rawQueryFirst(QStringLiteral("SELECT * FROM company_profile LIMIT 1"));
    if (row.isEmpty())
        return std::nullopt;
    return row;
}

// The lowest-id product sharing either the item code or the barcode. With exceptId, that product
// is skipped, so an edit does not clash with itself.
std::optional<QVariantMap> ProductStore::findClash(const QString& itemCode, const QString& barcode,
                                                   std::optional<qint64> exceptId) {
    const sqlite::Row row =
        exceptId
            ? m_db.rawQueryFirst(QStringLiteral("SELECT * FROM products WHERE (item_code = ? OR barcode = ?) "
                                                "AND id != ? ORDER BY id LIMIT 1"),
                                 {itemCode, barcode, *exceptId})
            : m_db.rawQueryFirst(
                  QStringLiteral(
                      "SELECT * FROM products WHERE item_code = ? OR barcode = ? ORDER BY id LIMIT 1"),
                  {itemCode, barcode});
    if (row.isEmpty())
        return std::nullopt;
    return row;
}

products::CsvImport ProductStore::readImportSheet(const QByteArray& bytes, const QString& fileName,
                                                  double defaultTax, int places,
                                                  const products::ReadProgress& progress) {
    // A sheet of a hundred thousand lines makes as many lookups; each on its own would lock the
    // file and check for a journal to roll back, which costs more than the lookup.
    sqlite::Transaction reading(m_db, sqlite::Transaction::Mode::Deferred);
    // For each line, the reader is handed the name of the product its code or barcode clashes
    // with, or nothing when there is none.
    products::CsvImport import = products::readProductCsv(
        bytes, fileName, defaultTax,
        [this](const QString& code, const QString& barcode) {
            const std::optional<QVariantMap> clash = findClash(code, barcode);
            return clash ? std::optional<QString>(clash->value(QStringLiteral("name")).toString())
                         : std::nullopt;
        },
        places, progress);
    // All the lookups happen before this commit, inside the one deferred transaction.
    reading.commit();
    return import;
}

// `storedStock` is written instead of entry.stock, so a caller can insert at 0 and let a stock
// line raise it.
qint64 ProductStore::insertProduct(const ProductEntry& entry, double storedStock) {
    // A plain insert: a clash fails the whole transaction instead of replacing (and orphaning) a product.
    m_db.execute(
        QStringLiteral("INSERT INTO products (name, item_code, barcode, alternate_code, selling_price, "
                       "purchase_price, stock_quantity, tax_percent, unit) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {entry.name, entry.itemCode, entry.barcode, orNull(entry.alternateCode), entry.sellingPrice,
         entry.costRate, storedStock, entry.taxPercent, entry.unit});
    // The new product's id, taken from the connection that just made the insert.
    return m_db.lastInsertRowId();
}

qint64 ProductStore::createProduct(const ProductEntry& entry, const QString& suffix, const QString& now) {
    requireKeepable(entry);
    return sqlite::inTransaction(m_db, [&] {
        // A stock of zero or below is stored as it is, with no document, line or voucher. For
        // example, -3 is stored as -3.
        if (entry.stock <= 0)
            return insertProduct(entry, double(entry.stock));
        // With stock 5 at cost 12.50, the product is inserted at 0. The value 62.50 becomes
        // document IV-OP-<suffix>, a line of 5 units, and voucher JV/OP-<suffix> debiting stock
        // 62.50 for 5 units against capital. Any failure rolls all of it back.
        const qint64 id = insertProduct(entry, 0.0);
        const int places = books::moneyPlaces(m_db);
        const money::Money value = books::keptAmount(entry.costRate * double(entry.stock), places);
        const qint64 document = books::insertStockDocument(
            m_db, places, openingDocument(QStringLiteral("IV-OP-") + suffix, now, value));
        books::insertStockLine(m_db, document, openingLine(id, entry));
        openingVoucher(QStringLiteral("JV/OP-") + suffix, now,
                       QStringLiteral("Opening stock valuation assigned for new single catalog listing: ") +
                           entry.name,
                       value, double(entry.stock))
            .post(m_db, places);
        return id;
    });
}

// The entry is checked with cost and stock zeroed, so only its other fields are judged. The UPDATE
// below leaves purchase_price and stock_quantity as stored.
void ProductStore::updateProduct(qint64 id, const ProductEntry& entry) {
    // Cost and stock are not written here: only the price and tax are checked.
    ProductEntry written = entry;
    written.costRate = 0.0;
    written.stock = 0;
    requireKeepable(written);
    m_db.execute(
        QStringLiteral("UPDATE products SET name = ?, item_code = ?, barcode = ?, alternate_code = ?, "
                       "selling_price = ?, tax_percent = ?, unit = ? WHERE id = ?"),
        {entry.name, entry.itemCode, entry.barcode, orNull(entry.alternateCode), entry.sellingPrice,
         entry.taxPercent, entry.unit, id});
}

void ProductStore::importProducts(const products::CsvImport& import, const QString& suffix,
                                  const QString& now, const products::ReadProgress& progress) {
    // The sheet is refused before the transaction opens, so a refusal writes nothing at all.
    requirePostable(import);
    sqlite::inTransaction(m_db, [&] {
        const int places = books::moneyPlaces(m_db);
        // One document carries every stocked row of the sheet, valued at the sheet's total kept at
        // the company's places.
        const money::Money valuation = books::keptAmount(import.valuation, places);
        const qint64 document = books::insertStockDocument(
            m_db, places, openingDocument(QStringLiteral("IV-BLK-") + suffix, now, valuation));
        const qint64 total = import.rows.size();
        for (qint64 n = 0; n < total; ++n) {
            // Progress is reported at row 0 and then every products::kLinesPerStep rows. No call
            // is made with n equal to total.
            if (progress && n % products::kLinesPerStep == 0)
                progress(n, total);
            const ProductEntry& row = import.rows.at(n);
            // Rows without positive stock get no stock line.
            if (row.stock <= 0) {
                insertProduct(row, double(row.stock));
                continue;
            }
            const qint64 id = insertProduct(row, 0.0);
            books::insertStockLine(m_db, document, openingLine(id, row));
        }
        // The valuation voucher is posted only for a sheet valued above zero. It carries the
        // sheet's total units rather than a count of rows.
        if (import.valuation > 0)
            openingVoucher(
                QStringLiteral("JV/BLK-STOCK/") + suffix, now,
                QStringLiteral("Consolidated valuation of stock items processed via bulk CSV import. "
                               "Total items: ") +
                    QString::number(import.rows.size()),
                valuation, double(import.units))
                .post(m_db, places);
    });
}
