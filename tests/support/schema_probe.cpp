// Schema and row probes for tests. The expected format is written out here column by column,
// apart from the creation statements, so that a slip in either shows.
#include "support/schema_probe.h"

#include "data/sqlite/statement.h"
#include "domain/number_text.h"

#include <QFile>

#include <stdexcept>

namespace testing_support {

const QMap<QString, QStringList>& expectedSchema() {
    // The map is built once, on the first call, and lives as long as the program, so the returned
    // reference stays valid.
    static const QMap<QString, QStringList> schema = {
        {"currency_master",
         {"currency_code|TEXT|0|NULL|1", "name|TEXT|1|NULL|0", "symbol|TEXT|1|NULL|0",
          "sub_unit|TEXT|0|NULL|0", "decimal_places|INTEGER|0|2|0"}},
        {"region_master",
         {"id|INTEGER|0|NULL|1", "region_code|TEXT|0|NULL|0", "country_name|TEXT|1|NULL|0",
          "tax_regime|TEXT|1|NULL|0", "tax_label|TEXT|1|NULL|0", "standard_rate|REAL|0|18.0|0"}},
        {"tax_component_master",
         {"id|INTEGER|0|NULL|1", "region_id|INTEGER|0|NULL|0", "component_name|TEXT|0|NULL|0",
          "rate|REAL|0|NULL|0"}},
        {"transaction_tax",
         {"id|INTEGER|0|NULL|1", "invoice_id|TEXT|0|NULL|0", "region_id|INTEGER|0|NULL|0",
          "tax_amount|REAL|0|NULL|0", "tax_breakup|TEXT|0|NULL|0", "created_at|TEXT|0|CURRENT_TIMESTAMP|0"}},
        {"chart_of_accounts",
         {"code|INTEGER|0|NULL|1", "name|TEXT|1|NULL|0", "parent_header|TEXT|1|NULL|0",
          "account_type|TEXT|1|NULL|0", "opening_balance|REAL|0|0.0|0", "current_balance|REAL|0|0.0|0",
          "phone|TEXT|0|NULL|0", "address|TEXT|0|NULL|0", "gstin|TEXT|0|NULL|0", "email|TEXT|0|NULL|0",
          "credit_limit|REAL|0|0.0|0", "state_region|TEXT|0|'TAMIL NADU'|0"}},
        {"voucher_headers",
         {"id|INTEGER|0|NULL|1", "voucher_number|TEXT|0|NULL|0", "voucher_date|TEXT|1|NULL|0",
          "voucher_type|TEXT|1|NULL|0", "narration|TEXT|0|NULL|0"}},
        {"voucher_lines",
         {"id|INTEGER|0|NULL|1", "header_id|INTEGER|1|NULL|0", "account_code|INTEGER|1|NULL|0",
          "amount|REAL|1|NULL|0", "account_sign|INTEGER|1|NULL|0", "quantity|REAL|0|0.0|0",
          "party_link_code|INTEGER|0|NULL|0"}},
        {"inventory_vouchers",
         {"id|INTEGER|0|NULL|1", "parent_voucher_id|INTEGER|0|NULL|0", "voucher_number|TEXT|0|NULL|0",
          "voucher_type|TEXT|0|NULL|0", "party_code|INTEGER|0|NULL|0", "voucher_date|TEXT|1|NULL|0",
          "total_amount|REAL|1|NULL|0", "payment_mode|TEXT|1|NULL|0", "voucher_direction|TEXT|1|NULL|0",
          "bill_no|TEXT|0|NULL|0", "bill_date|TEXT|0|NULL|0", "tax_regime|TEXT|1|NULL|0",
          "cgst_total|REAL|0|0.0|0", "sgst_total|REAL|0|0.0|0", "igst_total|REAL|0|0.0|0",
          "vat_total|REAL|0|0.0|0", "narration|TEXT|0|NULL|0"}},
        {"inventory_voucher_items",
         {"id|INTEGER|0|NULL|1", "voucher_id|INTEGER|1|NULL|0", "product_id|INTEGER|1|NULL|0",
          "item_name|TEXT|1|NULL|0", "quantity|REAL|1|NULL|0", "rate|REAL|1|NULL|0",
          "item_reference|TEXT|0|NULL|0", "stock_multiplier|INTEGER|1|NULL|0", "tax_rate|REAL|0|0.0|0",
          "tax_amount|REAL|0|0.0|0", "cost_rate|REAL|0|0.0|0"}},
        {"document_vouchers",
         {"id|INTEGER|0|NULL|1", "parent_voucher_id|INTEGER|0|NULL|0", "voucher_number|TEXT|0|NULL|0",
          "voucher_type|TEXT|0|NULL|0", "party_code|INTEGER|0|NULL|0", "voucher_date|TEXT|1|NULL|0",
          "total_amount|REAL|1|NULL|0", "payment_mode|TEXT|1|NULL|0", "voucher_direction|TEXT|1|NULL|0",
          "bill_no|TEXT|0|NULL|0", "bill_date|TEXT|0|NULL|0", "tax_regime|TEXT|1|NULL|0",
          "cgst_total|REAL|0|0.0|0", "sgst_total|REAL|0|0.0|0", "igst_total|REAL|0|0.0|0",
          "vat_total|REAL|0|0.0|0", "valid_until|TEXT|0|NULL|0", "document_status|TEXT|0|'OPEN'|0",
          "narration|TEXT|0|NULL|0"}},
        {"document_voucher_items",
         {"id|INTEGER|0|NULL|1", "voucher_id|INTEGER|1|NULL|0", "product_id|INTEGER|1|NULL|0",
          "item_name|TEXT|1|NULL|0", "quantity|REAL|1|NULL|0", "rate|REAL|1|NULL|0",
          "stock_multiplier|INTEGER|1|NULL|0", "tax_rate|REAL|0|0.0|0", "tax_amount|REAL|0|0.0|0",
          "cost_rate|REAL|0|0.0|0"}},
        {"party_outstanding_ledger",
         {"id|INTEGER|0|NULL|1", "voucher_number|TEXT|0|NULL|0", "party_code|INTEGER|1|NULL|0",
          "bill_no|TEXT|1|NULL|0", "bill_date|TEXT|1|NULL|0", "amount|REAL|1|NULL|0",
          "account_sign|INTEGER|1|NULL|0", "cleared_amount|REAL|0|0.0|0",
          "clearing_voucher_id|INTEGER|0|NULL|0"}},
        {"company_profile",
         {"id|INTEGER|0|1|1",
          "company_name|TEXT|1|NULL|0",
          "logo_path|TEXT|0|NULL|0",
          "phone|TEXT|1|NULL|0",
          "address|TEXT|0|NULL|0",
          "gstin|TEXT|0|NULL|0",
          "email|TEXT|0|NULL|0",
          "currency_code|TEXT|0|'Rs.'|0",
          "currency_symbol|TEXT|0|'₹'|0",
          "decimal_places|INTEGER|0|2|0",
          "fy_start_date|TEXT|0|NULL|0",
          "fy_end_date|TEXT|0|NULL|0",
          "tax_enabled|INTEGER|0|0|0",
          "region_id|INTEGER|0|NULL|0",
          "tax_rate|REAL|0|18.0|0",
          "tax_regime|TEXT|0|'INDIAN_GST'|0",
          "state_region|TEXT|0|'TAMIL NADU'|0",
          "default_markup_percent|REAL|0|20.0|0",
          "auto_backup_on_close|INTEGER|0|1|0",
          "backup_path|TEXT|0|NULL|0",
          "invoice_print_mode|TEXT|0|'PREVIEW'|0",
          "pos_printer_name|TEXT|0|'Epson TM-T88VI'|0"}},
        {"products",
         {"id|INTEGER|0|NULL|1", "barcode|TEXT|0|NULL|0", "item_code|TEXT|0|NULL|0",
          "alternate_code|TEXT|0|NULL|0", "name|TEXT|1|NULL|0", "unit|TEXT|0|'PCS'|0",
          "purchase_price|REAL|1|NULL|0", "selling_price|REAL|1|NULL|0", "stock_quantity|REAL|1|NULL|0",
          "tax_percent|REAL|0|18.0|0"}},
        {"voucher_sequences",
         {"voucher_type|TEXT|0|NULL|1", "prefix|TEXT|1|NULL|0", "last_counter|INTEGER|1|NULL|0",
          "padding_length|INTEGER|1|NULL|0"}},
    };
    return schema;
}

// sqlite_master also lists SQLite's own tables, such as sqlite_sequence once it exists, so they
// are among the names.
QStringList tablesOf(sqlite::Database& db) {
    QStringList names;
    for (const auto& r : db.rawQuery("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        names << r.value("name").toString();
    // The list is sorted again with QString's comparison, so the order tests see is the one Qt
    // gives.
    names.sort();
    return names;
}

// The schema rows (tables, indexes and any other entries with their SQL) come first without a
// prefix, so a changed CREATE statement shows too. Then each table's rows follow, with the tables
// in name order.
QStringList everyTable(sqlite::Database& db) {
    QStringList out =
        rowsAsText(db, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
    for (const QString& table : tablesOf(db))
        for (const QString& row :
             rowsAsText(db, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
            out << table + QLatin1Char(':') + row;
    return out;
}

QStringList columnsOf(sqlite::Database& db, const QString& table) {
    QStringList cols;
    // The fields are joined in the same order expectedSchema writes them: name, type, notnull,
    // default, pk.
    for (const auto& r : db.rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        cols << QStringList{r.value("name").toString(), r.value("type").toString(),
                            QString::number(r.value("notnull").toLongLong()),
                            valueText(r.value("dflt_value")), QString::number(r.value("pk").toLongLong())}
                    .join('|');
    return cols;
}

// An invalid QVariant and a SQL NULL both print as NULL, so the text cannot tell them apart.
QString valueText(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    // Only doubles take the form numtext::real gives. Integers and text keep QVariant's own
    // toString.
    if (v.typeId() == QMetaType::Double)
        return numtext::real(v.toDouble());
    return v.toString();
}

QStringList rowsAsText(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    // Rows as maps lose the column order, so read the statement directly.
    sqlite::Statement stmt(db, sql);
    stmt.bind(args);
    QStringList out;
    // The loop takes one row per step until step reports no more. The column count is read from
    // the statement for each row.
    while (stmt.step()) {
        QStringList values;
        for (int i = 0; i < stmt.columnCount(); ++i)
            values << valueText(stmt.value(i));
        out << values.join('|');
    }
    return out;
}

// The count is aliased to n so the first row can be read by name. An empty table gives 0.
qint64 countRows(sqlite::Database& db, const QString& table) {
    return db.rawQueryFirst(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(table))
        .value("n")
        .toLongLong();
}

// Reads rootpage and page_size over a plain connection, closes it, and only then writes the file
// directly through QFile.
void overwriteRootPage(const QString& path, const QString& table) {
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        // The connection ends with this scope, before QFile opens the same path.
        auto db = sqlite::Database::openPlain(path);
        // A name that sqlite_master does not hold gives an empty row, whose rootpage reads as 0.
        page = db->rawQueryFirst("SELECT rootpage FROM sqlite_master WHERE name = ?", {table})
                   .value("rootpage")
                   .toLongLong();
        pageSize = db->rawQueryFirst("PRAGMA page_size").value("page_size").toLongLong();
    }
    QFile file(path);
    // Pages are numbered from 1, so page p starts at byte (p-1)*pageSize; root page 3 with
    // 4096-byte pages starts at 8192. Page 1 holds the file header and the schema, so a rootpage
    // below 2, including the 0 of an unknown name, throws. A failed open or seek, or a short
    // write, also throws.
    if (page < 2 || !file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * pageSize) ||
        file.write(QByteArray(int(pageSize), char(0x5a))) != pageSize)
        throw std::runtime_error("the page could not be overwritten");
}

} // namespace testing_support
