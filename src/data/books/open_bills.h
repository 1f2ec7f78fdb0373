// The outstanding register: a party's open bills, written and knocked off only with the voucher
// that raises or settles them (B5 of books.h).
#pragma once

#include "data/sqlite/database.h"

namespace books {

// One row of party_outstanding_ledger: a positive amount with its side in the sign.
struct OpenBill {
    QString voucherNumber; // a null text leaves the column NULL (a counter sale's bill)
    qint64 partyCode = 0;
    QString billNo;
    QString billDate;
    double amount = 0.0;
    int sign = +1;
    double clearedAmount = 0.0;
};

// Yields the row's id.
qint64 fileOpenBill(sqlite::Database& db, const OpenBill& bill);
// Files the knock-off row a receipt or payment writes against one bill, marked with the id of its
// voucher's header; yields the row's id.
qint64 fileKnockOff(sqlite::Database& db, const OpenBill& bill, qint64 clearingVoucherId);
// Adds `amount` to what is cleared of the bill with that id; refuses an id that does not exist.
void knockOff(sqlite::Database& db, qint64 billId, double amount);

} // namespace books
