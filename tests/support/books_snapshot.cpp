// The books snapshot, read through the schema probe's row texts.
#include "support/books_snapshot.h"

#include "support/schema_probe.h"

namespace testing_support {

QStringList tableRows(sqlite::Database& db, const QStringList& tables) {
    QStringList out;
    // The names are the tests' own constants, never outside text.
    for (const QString& table : tables)
        for (const QString& row :
             rowsAsText(db, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
            out << table + QLatin1Char(':') + row;
    return out;
}

QStringList booksSnapshot(sqlite::Database& db) {
    return tableRows(db, {"voucher_headers", "voucher_lines", "inventory_vouchers", "inventory_voucher_items",
                          "products", "party_outstanding_ledger", "chart_of_accounts", "voucher_sequences"});
}

} // namespace testing_support
