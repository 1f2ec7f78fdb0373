// GSTR-1 rows from the list's cells.
#include "presentation/gst/gstr1_rows.h"

namespace gst {

QList<Gstr1Row> gstr1RowsOf(const sqlite::RowSet& rows) {
    // The column indexes are looked up once for the whole set, in the same order as the keys
    // below. The two lists are parallel and must stay so.
    const qsizetype columns[] = {rows.columnIndex("invoice_no"),    rows.columnIndex("party_name"),
                                 rows.columnIndex("party_gstin"),   rows.columnIndex("place_of_supply"),
                                 rows.columnIndex("invoice_value"), rows.columnIndex("cgst_total"),
                                 rows.columnIndex("sgst_total"),    rows.columnIndex("igst_total"),
                                 rows.columnIndex("vat_total")};
    const QStringList keys = {
        QStringLiteral("invoice_no"),      QStringLiteral("party_name"),    QStringLiteral("party_gstin"),
        QStringLiteral("place_of_supply"), QStringLiteral("invoice_value"), QStringLiteral("cgst_total"),
        QStringLiteral("sgst_total"),      QStringLiteral("igst_total"),    QStringLiteral("vat_total")};
    QList<Gstr1Row> read;
    read.reserve(rows.size());
    // One map serves every row. Each row writes the same keys, those whose column was found, so
    // nothing from an earlier row survives into the next, and a column the query lacks never
    // appears as a key.
    QVariantMap cells;
    for (const sqlite::RowView row : rows) {
        // Only the cells the desk reads, under the keys readGstr1Row() knows them by.
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (columns[i] >= 0)
                cells.insert(keys.at(i), row.at(columns[i]));
        read.append(readGstr1Row(cells));
    }
    return read;
}

} // namespace gst
