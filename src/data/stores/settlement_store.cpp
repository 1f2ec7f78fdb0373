// The settlement posting and the reads of the receipt and payment screens. The voucher and its
// knock-off rows land together (B5, B6 of books.h); the knock-offs move no balance, the party line
// having moved the party's once.
#include "data/stores/settlement_store.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "domain/number_readers.h"
#include "platform/platform.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

using money::Money;
using settlement::Kind;
using settlement::PostingInput;
using settlement::PostingRow;

namespace {

// What a receipt and a payment book differently.
struct KindBooking {
    QString sequence;
    QString voucherType;
    QString fallbackPrefix; // the number when the sequence has no row: this and the millisecond clock
    int cashSign;           // the cash or bank line's side; the party line takes the other
};

const KindBooking& bookingOf(Kind kind) {
    static const KindBooking receipt{books::sequences::kCashReceipt, books::voucher_types::kReceipt,
                                     QStringLiteral("REC-"), +1};
    static const KindBooking payment{books::sequences::kCashPayment, books::voucher_types::kPayment,
                                     QStringLiteral("PAY-"), -1};
    return kind == Kind::Receipt ? receipt : payment;
}

const QString kAdvancePrefix = QStringLiteral("ADVANCE-");

QString clockMillis() {
    return QString::number(platform::clock().now().toMSecsSinceEpoch());
}

Refusal refused(const QString& why) {
    return Refusal(why + QStringLiteral("; nothing was posted."));
}

// A row's allocation, read from its digits: 0 for empty or unreadable text, which allocates
// nothing; refused below 0 and beyond what the books keep.
Money allocationOf(const PostingRow& row, int index, int places) {
    const money::TypedMoney reading = money::readMoney(row.allocationText, places);
    if (reading.refusal == money::TypedMoney::Refusal::TooLarge)
        throw refused(QStringLiteral("Row %1: %2").arg(QString::number(index + 1), numread::kTooLargeText));
    const Money value = reading.value.value_or(Money());
    if (value < Money())
        throw refused(QStringLiteral("Row %1 allocates %2, below 0")
                          .arg(QString::number(index + 1), row.allocationText.trimmed()));
    if (row.side != 1 && row.side != -1)
        throw refused(QStringLiteral("Row %1 has the side %2 (only +1 or -1)")
                          .arg(QString::number(index + 1), QString::number(row.side)));
    return value;
}

// The amount and each row's allocation, checked before any statement, so that a refused
// settlement has not even drawn its number.
struct SoundInput {
    Money amount;
    QList<Money> allocations;
};

SoundInput requireSound(const PostingInput& in, int decimals) {
    if (!in.partyCode)
        throw refused(QStringLiteral("No party account is chosen"));
    if (!in.cashOrBankCode)
        throw refused(QStringLiteral("No cash or bank account is chosen"));
    // Compared in minor units: an amount that rounds to nothing would post a voucher of 0.
    SoundInput sound{books::voucherAmount(in.amount, decimals), {}};
    QList<settlement::Allocation> split;
    for (int i = 0; i < in.rows.size(); ++i) {
        sound.allocations << allocationOf(in.rows.at(i), i, decimals);
        split << settlement::Allocation{sound.allocations.last().minor(), in.rows.at(i).side};
    }
    const qint64 pool = settlement::remainingPool(sound.amount.minor(), split);
    if (pool != 0)
        throw refused(QStringLiteral("The allocations leave %1 of the amount unallocated")
                          .arg(settlement::minorText(pool, decimals)));
    return sound;
}

// The bill each row names: a fetched row the register's number as fetched; a row typed by hand
// the party's bill whose number it is ignoring case and surrounding blanks (settlement::namedBill),
// else its own trimmed text, a bill of its own. Read inside the posting's transaction, so that a
// bill filed since the grid was filled is found.
QStringList namedBills(sqlite::Database& db, const PostingInput& in) {
    QStringList filed;
    const bool typedAny = std::any_of(in.rows.cbegin(), in.rows.cend(), [](const PostingRow& row) {
        return row.manual && !row.billNo.trimmed().isEmpty();
    });
    if (typedAny)
        for (const sqlite::Row& bill : db.rawQuery(
                 QStringLiteral("SELECT DISTINCT bill_no FROM party_outstanding_ledger WHERE party_code = ? "
                                "ORDER BY bill_no"),
                 {*in.partyCode}))
            filed << bill.value(QStringLiteral("bill_no")).toString();
    QStringList names;
    for (const PostingRow& row : in.rows) {
        if (!row.manual) {
            names << row.billNo;
            continue;
        }
        const QString named = settlement::namedBill(row.billNo, filed);
        names << (named.isEmpty() ? row.billNo.trimmed() : named);
    }
    return names;
}

// What the rows of one posting do to one bill: what they take off it, with the first row that
// would add to it and may not.
struct NamedBill {
    qint64 settles = 0;
    int firstAdding = -1;
};

QString sideOfAdvance(Kind kind) {
    return settlement::sideText(kind, settlement::manualSide(kind));
}

// A receipt or payment only settles. Each bill a row names is read again inside the posting's
// transaction (the grid may have been fetched before another receipt, another copy of the
// program, or a row typed by hand under the bill's number settled it): rows on the side that
// settles it may take it to zero, not past it, nor settle a bill no longer open. A row on the side
// that adds to a bill is refused, naming the row, unless it is an advance: typed by hand on the
// side that uses up the amount, under a number the party has no bill under or the number of an
// advance (a bill a receipt or payment opened) that it adds to. Runs after requireSound, so every
// allocation text reads as a number of zero or more.
void requireRowsOnlySettle(sqlite::Database& db, const PostingInput& in, const QStringList& names,
                           int decimals) {
    QMap<QString, QList<int>> rowsOf; // in order of bill number, for a stable first refusal
    for (int i = 0; i < in.rows.size(); ++i)
        if (!names.at(i).isEmpty() && settlement::typedMinor(in.rows.at(i).allocationText, decimals) > 0)
            rowsOf[names.at(i)] << i;
    for (auto it = rowsOf.cbegin(); it != rowsOf.cend(); ++it) {
        const sqlite::Row filed = db.rawQueryFirst(
            QStringLiteral(
                "SELECT COUNT(*) AS filed, SUM(amount * account_sign) AS balance, "
                "(SELECT account_sign FROM party_outstanding_ledger WHERE party_code = ?1 AND "
                "bill_no = ?2 ORDER BY id LIMIT 1) AS side, "
                "(SELECT clearing_voucher_id IS NULL FROM party_outstanding_ledger WHERE party_code = ?1 "
                "AND bill_no = ?2 ORDER BY id LIMIT 1) AS documented "
                "FROM party_outstanding_ledger WHERE party_code = ?1 AND bill_no = ?2"),
            {*in.partyCode, it.key()});
        const bool exists = filed.value(QStringLiteral("filed")).toLongLong() > 0;
        if (!exists) {
            // A number the party has no bill under: only an advance may take it.
            for (const int i : *it)
                if (in.rows.at(i).side != settlement::manualSide(in.kind))
                    throw refused(QStringLiteral("Row %1 would raise a bill %2 that the party does not owe; "
                                                 "a new number takes only an advance (%3)")
                                      .arg(QString::number(i + 1), it.key(), sideOfAdvance(in.kind)));
            continue;
        }
        // The bill's side is the side of what it owes now; a settled bill keeps the side it was
        // opened on.
        const qint64 balance = Money::of(filed.value(QStringLiteral("balance")).toDouble(), decimals).minor();
        const int billSide = balance != 0 ? (balance < 0 ? -1 : +1)
                                          : (filed.value(QStringLiteral("side")).toInt() < 0 ? -1 : +1);
        const bool advance = filed.value(QStringLiteral("documented")).toLongLong() == 0;
        NamedBill bill;
        for (const int i : *it) {
            const PostingRow& row = in.rows.at(i);
            const qint64 allocation = settlement::typedMinor(row.allocationText, decimals);
            const bool furtherAdvance = row.manual && advance && row.side == settlement::manualSide(in.kind);
            if (settlement::knockOffSign(in.kind, row.side) != billSide)
                bill.settles += allocation;
            else if (!furtherAdvance && bill.firstAdding < 0)
                bill.firstAdding = i;
        }
        if (bill.firstAdding >= 0)
            throw refused(QStringLiteral("Row %1 would add to bill %2 instead of settling it")
                              .arg(QString::number(bill.firstAdding + 1), it.key()));
        const qint64 owed = std::max<qint64>(0, balance * billSide);
        if (bill.settles > 0 && owed == 0)
            throw refused(QStringLiteral("Bill %1 is already settled. Fetch the bills again").arg(it.key()));
        if (bill.settles > owed)
            throw refused(QStringLiteral("Bill %1 has only %2 outstanding, less than the %3 allocated to it. "
                                         "Fetch the bills again")
                              .arg(it.key(), settlement::minorText(owed, decimals),
                                   settlement::minorText(bill.settles, decimals)));
    }
}

QString drawSettlementNumber(sqlite::Database& db, const KindBooking& booking) {
    const bool sequenced =
        !db.rawQueryFirst(QStringLiteral("SELECT 1 AS found FROM voucher_sequences WHERE voucher_type = ?"),
                          {booking.sequence})
             .isEmpty();
    if (!sequenced)
        return booking.fallbackPrefix + clockMillis();
    return books::drawNumber(db, booking.sequence);
}

// "ADVANCE-" and the clock's digits from the tenth on. Digits the party already files a bill
// under, in the register or earlier in this voucher, step on to the next free value, so that two
// advances never merge into one bill.
QString advanceBillNo(sqlite::Database& db, qint64 party, QSet<QString>& taken) {
    const QString digits = clockMillis().mid(9);
    const int width = int(qMax<qsizetype>(1, digits.size()));
    qint64 modulus = 1;
    for (int i = 0; i < width && modulus < 1000000000; ++i)
        modulus *= 10;
    qint64 value = digits.toLongLong() % modulus;
    for (qint64 tries = 0; tries < modulus; ++tries, value = (value + 1) % modulus) {
        const QString billNo =
            kAdvancePrefix + QString::number(value).rightJustified(width, QLatin1Char('0'));
        if (taken.contains(billNo))
            continue;
        if (!db.rawQueryFirst(QStringLiteral("SELECT 1 AS found FROM party_outstanding_ledger WHERE "
                                             "party_code = ? AND bill_no = ? LIMIT 1"),
                              {party, billNo})
                 .isEmpty())
            continue;
        return billNo;
    }
    throw refused(QStringLiteral("No advance number is free for the party"));
}

} // namespace

sqlite::RowSet SettlementStore::openBills(qint64 partyCode, int decimals) {
    return m_db.rawQuery(
        QStringLiteral("SELECT bill_no, MIN(bill_date) AS bill_date, SUM(amount * account_sign) AS balance "
                       "FROM party_outstanding_ledger WHERE party_code = ? GROUP BY bill_no "
                       "HAVING ABS(SUM(amount * account_sign)) >= ? ORDER BY MIN(bill_date) ASC"),
        {partyCode, settlement::halfMinorUnit(decimals)});
}

sqlite::RowSet SettlementStore::pastVouchers(Kind kind) {
    if (kind == Kind::Receipt)
        return m_db.rawQuery(
            QStringLiteral(
                "SELECT vh.id, vh.voucher_number, vh.voucher_date, vh.narration, vl_cust.amount AS "
                "total_received, "
                "coa.name AS customer_name, asset.name AS asset_name, vl_cust.party_link_code "
                "FROM voucher_headers vh "
                "INNER JOIN voucher_lines vl_cust ON vl_cust.header_id = vh.id AND vl_cust.account_sign = -1 "
                "AND vl_cust.party_link_code IS NOT NULL "
                "INNER JOIN chart_of_accounts coa ON vl_cust.party_link_code = coa.code "
                "INNER JOIN voucher_lines mode_line ON mode_line.header_id = vh.id AND "
                "mode_line.account_sign = 1 "
                "INNER JOIN chart_of_accounts asset ON mode_line.account_code = asset.code "
                "WHERE vh.voucher_type = ? ORDER BY vh.id DESC"),
            {books::voucher_types::kReceipt});
    return m_db.rawQuery(
        QStringLiteral(
            "SELECT vh.id, vh.voucher_number, vh.voucher_date, vh.narration, vl_cust.amount AS "
            "total_received, "
            "coa.name AS supplier_name, asset.name AS asset_name, vl_cust.party_link_code "
            "FROM voucher_headers vh "
            "INNER JOIN voucher_lines vl_cust ON vl_cust.header_id = vh.id AND vl_cust.account_sign = 1 "
            "AND vl_cust.party_link_code IS NOT NULL "
            "INNER JOIN chart_of_accounts coa ON vl_cust.party_link_code = coa.code "
            "INNER JOIN voucher_lines mode_line ON mode_line.header_id = vh.id AND mode_line.account_sign = "
            "-1 "
            "INNER JOIN chart_of_accounts asset ON mode_line.account_code = asset.code "
            "WHERE vh.voucher_type = ? ORDER BY vh.id DESC"),
        {books::voucher_types::kPayment});
}

sqlite::RowSet SettlementStore::knockOffsOf(qint64 headerId) {
    return m_db.rawQuery(QStringLiteral("SELECT bill_no, amount, account_sign FROM party_outstanding_ledger "
                                        "WHERE clearing_voucher_id = ? ORDER BY id"),
                         {headerId});
}

QString SettlementStore::postSettlement(const PostingInput& in) {
    const KindBooking& booking = bookingOf(in.kind);
    return sqlite::inTransaction(m_db, [&] {
        const int places = books::moneyPlaces(m_db);
        const SoundInput sound = requireSound(in, places);
        const QStringList names = namedBills(m_db, in);
        requireRowsOnlySettle(m_db, in, names, places);
        const qint64 party = *in.partyCode;
        const QString number = drawSettlementNumber(m_db, booking);
        const qint64 headerId =
            books::Voucher(number, in.voucherDate, booking.voucherType, in.narration.trimmed())
                .add(books::JournalLine{
                    .account = *in.cashOrBankCode, .amount = sound.amount, .sign = booking.cashSign})
                .add(books::JournalLine{
                    .account = party, .amount = sound.amount, .sign = -booking.cashSign, .partyLink = party})
                .post(m_db, places);

        QSet<QString> advances;
        for (int i = 0; i < in.rows.size(); ++i) {
            const Money allocation = sound.allocations.at(i);
            if (!(allocation > Money()))
                continue;
            const PostingRow& row = in.rows.at(i);
            QString billNo = names.at(i);
            if (billNo.isEmpty()) {
                billNo = advanceBillNo(m_db, party, advances);
                advances.insert(billNo);
            }
            books::fileKnockOff(m_db, places,
                                {.voucherNumber = number,
                                 .partyCode = party,
                                 .billNo = billNo,
                                 .billDate = row.manual ? row.billDate.trimmed() : row.billDate,
                                 .amount = allocation,
                                 .sign = settlement::knockOffSign(in.kind, row.side),
                                 .clearedAmount = allocation},
                                headerId);
        }
        return number;
    });
}
