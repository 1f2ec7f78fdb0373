// The secondary indexes of the file: they serve the ledger, register, GST and stock reads on a
// large book and the lookups of the postings. They add no table, column or row, so a file that
// carries them is the same file format as one that does not.
#include "data/database_helper/index_set.h"

#include <QSet>

namespace {

struct IndexSpec {
    const char* name;
    const char* table;
    QStringList columns;
};

// Each index names its use; the column order is what the reads filter, join and sort on.
const QList<IndexSpec>& indexSpecs() {
    static const QList<IndexSpec> specs = {
        // An account's journal lines: the ledger statement and its opening movement read amount
        // and sign straight from the index and visit the header only for its date. The line's id
        // keeps the lines of one header in the order they were written, so a statement read
        // header by header needs no sort.
        {"idx_voucher_lines_account",
         "voucher_lines",
         {"account_code", "header_id", "id", "amount", "account_sign"}},
        // The lines of one voucher, and one account's line in each voucher of a run of dates
        // (the ledger of a busy account walks the headers).
        {"idx_voucher_lines_header", "voucher_lines", {"header_id", "account_code"}},
        {"idx_voucher_headers_date", "voucher_headers", {"voucher_date"}},
        // Registers, GST returns and the return pickers: one direction over a run of dates. The
        // GST returns' figures and what a register row shows ride along, so a month's returns and
        // a period's register read the index alone, in date and id order.
        {"idx_inventory_vouchers_direction_date",
         "inventory_vouchers",
         {"voucher_direction", "voucher_date", "id", "total_amount", "cgst_total", "sgst_total", "igst_total",
          "vat_total", "voucher_number", "party_code", "payment_mode"}},
        // A register's list: one direction's documents, highest id first, with what a row shows,
        // read from the index alone. A fresh process reads a third of the pages the table holds.
        {"idx_inventory_vouchers_register",
         "inventory_vouchers",
         {"voucher_direction", "id", "voucher_number", "voucher_date", "payment_mode", "total_amount",
          "party_code"}},
        // Returns made against a document (the return guards).
        {"idx_inventory_vouchers_parent", "inventory_vouchers", {"parent_voucher_id"}},
        {"idx_inventory_voucher_items_voucher", "inventory_voucher_items", {"voucher_id"}},
        // Stock at a moment and the movement ledger (which also matches by item name).
        {"idx_inventory_voucher_items_product", "inventory_voucher_items", {"product_id"}},
        {"idx_inventory_voucher_items_item_name", "inventory_voucher_items", {"item_name"}},
        // A party's open bills.
        {"idx_party_outstanding_ledger_party", "party_outstanding_ledger", {"party_code", "bill_no"}},
        // One quotation's items, in the order they were saved (the row id rides in the index).
        {"idx_document_voucher_items_voucher", "document_voucher_items", {"voucher_id"}},
        // The register rows filed under a voucher number, first by id (the outstanding statement
        // looks one up per journal line of the party).
        {"idx_party_outstanding_ledger_voucher", "party_outstanding_ledger", {"voucher_number"}},
        // The dashboard's low-stock list at every start: the few products at or below the level,
        // without reading the whole product table.
        {"idx_products_stock", "products", {"stock_quantity"}},
    };
    return specs;
}

QSet<QString> columnsOf(sqlite::Database& db, const QString& table) {
    QSet<QString> names;
    for (const sqlite::Row& c : db.rawQuery(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
        names.insert(c.value(QStringLiteral("name")).toString());
    return names;
}

// The columns of an existing index in order; empty when there is no index of that name.
QStringList indexColumns(sqlite::Database& db, const QString& index) {
    QStringList names;
    for (const sqlite::Row& c : db.rawQuery(QStringLiteral("PRAGMA index_info(\"%1\")").arg(index)))
        names << c.value(QStringLiteral("name")).toString();
    return names;
}

} // namespace

void IndexSet::ensure() {
    sqlite::inTransaction(m_db, [&] {
        for (const IndexSpec& spec : indexSpecs()) {
            const QString table = QString::fromLatin1(spec.table);
            // A file of our version may still lack a table (it is used as it is): an index
            // over something missing is left out rather than failing the open.
            const QSet<QString> present = columnsOf(m_db, table);
            bool complete = !present.isEmpty();
            for (const QString& column : spec.columns)
                complete = complete && present.contains(column);
            if (!complete)
                continue;
            const QString name = QString::fromLatin1(spec.name);
            // An index of ours made by an earlier build over other columns is made anew.
            const QStringList existing = indexColumns(m_db, name);
            if (existing == spec.columns)
                continue;
            if (!existing.isEmpty())
                m_db.execute(QStringLiteral("DROP INDEX %1").arg(name));
            m_db.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                             .arg(name, table, spec.columns.join(QStringLiteral(", "))));
        }
    });
}
