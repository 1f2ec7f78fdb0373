// Open bills and their knock-offs.
#include "data/books/open_bills.h"

#include "base/errors.h"
#include "data/books/money_places.h"
#include "domain/money.h"

namespace books {

namespace {

// B7: what a bill stands at and what is cleared of it, in whole minor units.
OpenBill inMinorUnits(OpenBill bill, int places) {
    bill.amount = money::round(bill.amount, places);
    bill.clearedAmount = money::round(bill.clearedAmount, places);
    return bill;
}

} // namespace

qint64 fileOpenBill(sqlite::Database& db, const OpenBill& given) {
    const OpenBill bill = inMinorUnits(given, moneyPlaces(db));
    db.execute(
        QStringLiteral("INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, "
                       "bill_date, amount, account_sign, cleared_amount) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {bill.voucherNumber.isNull() ? QVariant() : QVariant(bill.voucherNumber), bill.partyCode, bill.billNo,
         bill.billDate, bill.amount, bill.sign, bill.clearedAmount});
    return db.lastInsertRowId();
}

qint64 fileKnockOff(sqlite::Database& db, const OpenBill& given, qint64 clearingVoucherId) {
    const OpenBill bill = inMinorUnits(given, moneyPlaces(db));
    db.execute(QStringLiteral("INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, "
                              "bill_date, amount, account_sign, cleared_amount, clearing_voucher_id) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {bill.voucherNumber, bill.partyCode, bill.billNo, bill.billDate, bill.amount, bill.sign,
                bill.clearedAmount, clearingVoucherId});
    return db.lastInsertRowId();
}

void knockOff(sqlite::Database& db, qint64 billId, double amount) {
    const int changed = db.rawUpdate(
        QStringLiteral(
            "UPDATE party_outstanding_ledger SET cleared_amount = cleared_amount + ? WHERE id = ?"),
        {money::round(amount, moneyPlaces(db)), billId});
    if (changed == 0)
        throw Refusal(
            QStringLiteral("No open bill has the id %1; nothing was posted.").arg(QString::number(billId)));
}

} // namespace books
