// Settling the bills of sales paid at the counter in books written before the sale settled them.
#include "data/database_helper/paid_sale_bills.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "data/database_backup.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>

namespace {

// A sale's bill as the counter files it (no voucher number, the sign of a charge, no clearing
// voucher) whose sale was paid (its stock document's mode is not credit), with the sale's journal
// header, lacking the row that settles it. The counter files the bill on the sale's own moment, so
// the stock document and the header are found through their date indexes. `%1` narrows the search.
const QString kUnsettled = QStringLiteral(
    "SELECT p.id, p.party_code, p.bill_no, p.bill_date, p.amount, "
    "(SELECT MIN(h.id) FROM voucher_headers h WHERE h.voucher_date = p.bill_date AND "
    "h.voucher_number = p.bill_no AND h.voucher_type = ?1) AS header_id "
    "FROM party_outstanding_ledger p WHERE p.voucher_number IS NULL AND p.account_sign = 1 "
    "AND p.clearing_voucher_id IS NULL AND p.cleared_amount > 0 "
    "AND EXISTS (SELECT 1 FROM inventory_vouchers v WHERE v.voucher_direction = ?2 AND "
    "v.voucher_date = p.bill_date AND v.voucher_number = p.bill_no AND v.party_code = p.party_code AND "
    "v.payment_mode <> ?3) "
    "AND EXISTS (SELECT 1 FROM voucher_headers h WHERE h.voucher_date = p.bill_date AND "
    "h.voucher_number = p.bill_no AND h.voucher_type = ?1) "
    "AND NOT EXISTS (SELECT 1 FROM party_outstanding_ledger s WHERE s.voucher_number = p.bill_no AND "
    "s.party_code = p.party_code AND s.bill_no = p.bill_no AND s.account_sign = -1) %1");

QVariantList unsettledArguments() {
    return {books::voucher_types::kSalesInvoice, books::directions::kOutward, books::payment_modes::kCredit};
}

} // namespace

bool PaidSaleBills::pending() {
    // The newest paid sale's bill only: an index walk over the counter's bills from the newest.
    const sqlite::Row newest = m_db.rawQueryFirst(
        QStringLiteral("SELECT id FROM party_outstanding_ledger WHERE voucher_number IS NULL AND "
                       "account_sign = 1 AND clearing_voucher_id IS NULL AND cleared_amount > 0 "
                       "ORDER BY id DESC LIMIT 1"));
    if (newest.isEmpty())
        return false;
    QVariantList arguments = unsettledArguments();
    arguments << newest.value(QStringLiteral("id"));
    return !m_db.rawQueryFirst(kUnsettled.arg(QStringLiteral("AND p.id = ?4")), arguments).isEmpty();
}

int PaidSaleBills::settle() {
    return sqlite::inTransaction(m_db, [&] {
        const int places = books::moneyPlaces(m_db);
        int settled = 0;
        for (const sqlite::Row& bill :
             m_db.rawQuery(kUnsettled.arg(QStringLiteral("ORDER BY p.id")), unsettledArguments())) {
            const QVariant header = bill.value(QStringLiteral("header_id"));
            const QString number = bill.value(QStringLiteral("bill_no")).toString();
            books::fileKnockOff(
                m_db, places,
                books::paidSaleSettlement(
                    number, bill.value(QStringLiteral("party_code")).toLongLong(),
                    bill.value(QStringLiteral("bill_date")).toString(),
                    money::Money::of(bill.value(QStringLiteral("amount")).toDouble(), places)),
                header.toLongLong());
            ++settled;
        }
        return settled;
    });
}

QString PaidSaleBills::runAtOpening(sqlite::Database& db, const QString& bookPath) {
    PaidSaleBills bills(db);
    if (!bills.pending())
        return {};
    QString copy;
    try {
        copy = backup::keepCopyBeside(
            db, bookPath,
            QStringLiteral("before_settling_paid_sales_") +
                platform::clock().now().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss")));
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("The paid sales' bills were left open: no copy of the book could be "
                                     "kept first: ") +
                      errors::consoleText(e));
        return {};
    }
    int settled = 0;
    try {
        settled = bills.settle();
    } catch (const std::exception& e) {
        // Rolled back: the book is as the copy has it, which is of no more use.
        QFile::remove(copy);
        platform::log(QStringLiteral("The paid sales' bills were left open: ") + errors::consoleText(e));
        return {};
    }
    platform::log(QStringLiteral("Settled the bills of %1 sales paid at the counter; a copy of the book as "
                                 "it was is kept at %2")
                      .arg(QString::number(settled), copy));
    const QString kept = QDir::toNativeSeparators(copy);
    if (settled == 1)
        return QStringLiteral("This book still listed a sale paid at the counter to a named customer as an "
                              "open bill; it is now settled. A copy of the book as it was is kept at %1.")
            .arg(kept);
    return QStringLiteral("This book still listed %1 sales paid at the counter to named customers as open "
                          "bills; they are now settled. A copy of the book as it was is kept at %2.")
        .arg(QString::number(settled), kept);
}
