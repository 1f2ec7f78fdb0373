// VoucherNumbering: the data store's view of the voucher counters, drawn and peeked through the
// books' numbering.
#pragma once

#include "data/sqlite/database.h"

class VoucherNumbering {
public:
    explicit VoucherNumbering(sqlite::Database& db) : m_db(db) {}

    // The number the next purchase bill would get; writes nothing.
    QString nextPurchaseBillNumber() const;
    // Draws the next number of `voucherType` and advances its counter, inside the caller's open
    // transaction.
    QString draw(const QString& voucherType);

private:
    sqlite::Database& m_db;
};
