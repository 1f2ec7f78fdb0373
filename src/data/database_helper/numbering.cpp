// The data store's numbering operations, over the books' numbering.
#include "data/database_helper.h"

#include "data/books/codes.h"
#include "data/books/numbering.h"

QString DatabaseHelper::getAndIncrementNextVoucherSerialNumber(sqlite::Database& txn,
                                                               const QString& voucherType) {
    // The draw goes through the caller's handle, so the drawn number is taken inside whatever
    // transaction that caller has open.
    return books::drawNumber(txn, voucherType);
}

QString DatabaseHelper::getNextVoucherNumberPlaceholder() {
    // This only peeks, so the sequence is left as it is. A purchase-bill sequence that gives no
    // number makes the field show this fixed text instead.
    return books::peekNumber(database(), books::sequences::kPurchaseBill)
        .value_or(QStringLiteral("PUR/26-27/0001"));
}
