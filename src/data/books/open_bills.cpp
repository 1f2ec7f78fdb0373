// Open bills and their knock-offs.
#include "data/books/open_bills.h"

#include "base/errors.h"
#include "data/books/money_places.h"

using money::Money;

namespace books {

namespace {

// B7: what a bill stands at and what is cleared of it stay within the bound.
void requireFits(const OpenBill& bill, int places) {
    // Both figures are checked before either writer touches the table, so a bill beyond the bound
    // is refused with nothing written.
    books::requireFits(bill.amount, places);
    books::requireFits(bill.clearedAmount, places);
}

} // namespace

qint64 fileOpenBill(sqlite::Database& db, int places, const OpenBill& bill) {
    requireFits(bill, places);
    // A null voucherNumber is bound as a null QVariant, so the column gets NULL rather than empty
    // text; amounts are stored as doubles at `places`.
    db.execute(
        QStringLiteral("INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, "
                       "bill_date, amount, account_sign, cleared_amount) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {bill.voucherNumber.isNull() ? QVariant() : QVariant(bill.voucherNumber), bill.partyCode, bill.billNo,
         bill.billDate, bill.amount.toDouble(places), bill.sign, bill.clearedAmount.toDouble(places)});
    return db.lastInsertRowId();
}

qint64 fileKnockOff(sqlite::Database& db, int places, const OpenBill& bill, qint64 clearingVoucherId) {
    requireFits(bill, places);
    // Unlike fileOpenBill, voucherNumber is bound as it stands, and the row also carries the
    // clearing header's id.
    db.execute(QStringLiteral("INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, "
                              "bill_date, amount, account_sign, cleared_amount, clearing_voucher_id) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {bill.voucherNumber, bill.partyCode, bill.billNo, bill.billDate, bill.amount.toDouble(places),
                bill.sign, bill.clearedAmount.toDouble(places), clearingVoucherId});
    return db.lastInsertRowId();
}

OpenBill paidSaleSettlement(const QString& invoiceNumber, qint64 customer, const QString& billDate,
                            Money total) {
    // Amount and cleared amount are both `total`, so the row is written already cleared in full,
    // on the -1 side.
    return {.voucherNumber = invoiceNumber,
            .partyCode = customer,
            .billNo = invoiceNumber,
            .billDate = billDate,
            .amount = total,
            .sign = -1,
            .clearedAmount = total};
}

void knockOff(sqlite::Database& db, int places, qint64 billId, Money amount) {
    // The increment is checked before the bill is read, and the new sum is checked again before it
    // is written.
    books::requireFits(amount, places);
    const sqlite::Row bill = db.rawQueryFirst(
        QStringLiteral("SELECT cleared_amount FROM party_outstanding_ledger WHERE id = ?"), {billId});
    // An unknown id throws before any update, so no row changes.
    if (bill.isEmpty())
        throw Refusal(
            QStringLiteral("No open bill has the id %1; nothing was posted.").arg(QString::number(billId)));
    // In minor units, as a balance moves (B7): what is cleared stays whole however often it grows.
    const Money cleared = Money::of(bill.value(QStringLiteral("cleared_amount")).toDouble(), places) + amount;
    // For example, 100.00 already cleared at 2 places is 10000 minor; adding 5000 gives 15000,
    // written back as 150.00.
    books::requireFits(cleared, places);
    db.execute(QStringLiteral("UPDATE party_outstanding_ledger SET cleared_amount = ? WHERE id = ?"),
               {cleared.toDouble(places), billId});
}

} // namespace books
