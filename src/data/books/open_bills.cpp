// Open bills and their knock-offs.
#include "data/books/open_bills.h"

#include "base/errors.h"
#include "data/books/money_places.h"
#include "domain/money.h"

namespace books {

namespace {

// B7: what a bill stands at and what is cleared of it, in whole minor units.
OpenBill inMinorUnits(OpenBill bill, int places) {
    bill.amount = keptAmount(bill.amount, places);
    bill.clearedAmount = keptAmount(bill.clearedAmount, places);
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
    const int places = moneyPlaces(db);
    const double added = keptAmount(amount, places);
    const sqlite::Row bill = db.rawQueryFirst(
        QStringLiteral("SELECT cleared_amount FROM party_outstanding_ledger WHERE id = ?"), {billId});
    if (bill.isEmpty())
        throw Refusal(
            QStringLiteral("No open bill has the id %1; nothing was posted.").arg(QString::number(billId)));
    // In minor units, as a balance moves (B7): what is cleared stays whole however often it grows.
    const qint64 cleared = money::toMinor(bill.value(QStringLiteral("cleared_amount")).toDouble(), places) +
                           money::toMinor(added, places);
    db.execute(QStringLiteral("UPDATE party_outstanding_ledger SET cleared_amount = ? WHERE id = ?"),
               {money::fromMinor(cleared, places), billId});
}

} // namespace books
