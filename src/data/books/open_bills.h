// The outstanding register: a party's open bills, written and knocked off only with the voucher
// that raises or settles them (B5 of books.h).
#pragma once

#include "data/sqlite/database.h"
#include "domain/minor_units.h"

namespace books {

// One row of party_outstanding_ledger: a positive amount with its side in the sign.
struct OpenBill {
    QString voucherNumber; // a null text leaves the column NULL (a counter sale's bill)
    qint64 partyCode = 0;
    QString billNo;
    QString billDate;
    money::Money amount;
    int sign = +1;
    money::Money clearedAmount;
};

// Each yields the row's id and refuses an amount beyond money::largestMinor at the posting's
// `places` ("Amount is too large.").
qint64 fileOpenBill(sqlite::Database& db, int places, const OpenBill& bill);
// Files the knock-off row a receipt or payment writes against one bill, marked with the id of its
// voucher's header.
qint64 fileKnockOff(sqlite::Database& db, int places, const OpenBill& bill, qint64 clearingVoucherId);
// The row that settles a sale paid at the counter (cash or UPI) to a named customer: the sale's
// own knock-off of its bill, under the invoice number as its voucher and its bill, so that the
// bill's rows net to zero. Filed with fileKnockOff, marked with the sale's journal header.
OpenBill paidSaleSettlement(const QString& invoiceNumber, qint64 customer, const QString& billDate,
                            money::Money total);
// Adds `amount` to what is cleared of the bill with that id; refuses an id that does not exist.
void knockOff(sqlite::Database& db, int places, qint64 billId, money::Money amount);

} // namespace books
