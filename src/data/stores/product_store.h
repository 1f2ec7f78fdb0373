// The product master's statements: the product list, the clash reads, a product's creation with
// its opening stock, its update, and the bulk import's one transaction, on the books writer.
#pragma once

#include "data/sqlite/database.h"
#include "domain/product_csv.h"

#include <optional>

class ProductStore {
public:
    explicit ProductStore(sqlite::Database& db) : m_db(db) {}

    // Every product, newest first.
    sqlite::RowSet allProducts();
    // The company's tax_enabled and tax_regime, from the first profile row; nothing before setup.
    std::optional<QVariantMap> taxSettings();
    // The first product (by id) that has this item code or this barcode, other than `exceptId`.
    std::optional<QVariantMap> findClash(const QString& itemCode, const QString& barcode,
                                         std::optional<qint64> exceptId = std::nullopt);
    // A product sheet read and checked line by line against the books (products::readProductCsv
    // with findClash as its clash check), its lookups inside one read transaction.
    products::CsvImport readImportSheet(const QByteArray& bytes, const QString& fileName, double defaultTax,
                                        int places = money::kDefaultPlaces,
                                        const products::ReadProgress& progress = {});

    // Writes the product and, with a stock above zero, its opening stock ("IV-OP-" and "JV/OP-"
    // with `suffix`, dated `now`) in one transaction; yields the product's id.
    qint64 createProduct(const products::ProductEntry& entry, const QString& suffix, const QString& now);
    // Writes the descriptive fields of one product; price, cost and stock are never changed here.
    void updateProduct(qint64 id, const products::ProductEntry& entry);
    // Writes the whole import ("IV-BLK-" and "JV/BLK-STOCK/" with `suffix`) in one transaction.
    // `progress` is told the rows written of the whole, every products::kLinesPerStep rows; what
    // it throws (products::ImportCancelled) rolls the whole import back.
    void importProducts(const products::CsvImport& import, const QString& suffix, const QString& now,
                        const products::ReadProgress& progress = {});

private:
    qint64 insertProduct(const products::ProductEntry& entry, double storedStock);

    sqlite::Database& m_db;
};
