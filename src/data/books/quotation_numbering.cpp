// Quotation numbers. The counter moves in the caller's transaction, so a save that fails gives
// its number back (B4).
#include "data/books/quotation_numbering.h"

#include "base/errors.h"
#include "data/books/codes.h"
#include "domain/quotation_rules.h"

namespace books {

QString drawQuotationNumber(sqlite::Database& db) {
    if (!db.inTransaction())
        throw Refusal(QStringLiteral("voucher numbers are drawn only inside a posting's transaction"));
    const sqlite::Row row =
        db.rawQueryFirst(QStringLiteral("SELECT prefix, last_counter, padding_length FROM voucher_sequences "
                                        "WHERE voucher_type = ?"),
                         {sequences::kQuotation});
    const QString prefix =
        row.isEmpty() ? quotations::kFallbackPrefix : row.value(QStringLiteral("prefix")).toString();
    const qint64 next = row.value(QStringLiteral("last_counter")).toLongLong() + 1;
    const int padding = row.isEmpty() ? quotations::kFallbackPadding
                                      : int(row.value(QStringLiteral("padding_length")).toLongLong());
    // Without the row this changes nothing, so the fallback number repeats.
    db.execute(QStringLiteral("UPDATE voucher_sequences SET last_counter = ? WHERE voucher_type = ?"),
               {next, sequences::kQuotation});
    return quotations::quotationNumber(prefix, next, padding);
}

} // namespace books
