// The purchase bill's number shown ahead of its save, and a number drawn for the caller's posting.
#include "data/database_helper/voucher_numbering.h"

#include "data/books/codes.h"
#include "data/books/numbering.h"

QString VoucherNumbering::draw(const QString& voucherType) {
    return books::drawNumber(m_db, voucherType);
}

QString VoucherNumbering::nextPurchaseBillNumber() const {
    return books::peekNumber(m_db, books::sequences::kPurchaseBill)
        .value_or(QStringLiteral("PUR/26-27/0001"));
}
