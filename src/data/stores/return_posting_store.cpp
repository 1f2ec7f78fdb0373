// The return postings. What the two notes share is written once below; what they book differently
// is the table `kinds`, one row per note.
#include "data/stores/return_posting_store.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "data/shared/posting_support.h"
#include "domain/number_text.h"
#include "platform/platform.h"

#include <QHash>

#include <algorithm>

using money::Money;
using returns_posting::Kind;
using returns_posting::Line;
using returns_posting::Request;
using sqlite::Database;

namespace {

// A line as the note books it: its tax, and the cost its goods carry.
struct BookedLine {
    Line line;
    double taxAmount = 0.0;
    double costRate = 0.0; // the product's purchase price now (credit note)
    Money value;           // what the line moves the stock account by (B8)
};

// What a debit note and a credit note book differently.
struct KindBooking {
    QString sequence;
    QString voucherType;
    QString noteName;  // opens a refused total's message
    QString guardText; // opens a refused quantity's message
    QString rateKey;   // the line key the screen hands the rate in
    QString direction; // the stock document's
    int stockMultiplier;
    int settlementSign; // the supplier or refund account is debited, the customer credited
    int taxSign;        // the tax heads go back to the side their document did not book them on
    int registerSign;
    QString registerBillColumn;  // the column of the returned document the register row is filed under
    bool registerCleared;        // the row is cleared at once (it knocks off the purchase's bill)
    bool operatorTextOnDocument; // the operator's text: the stock document's narration, else the header's
    bool consoleLines;
    bool costOfGoods;     // the goods' cost moves from cost of sales back to stock
    bool reaverageCost;   // the product's cost is re-averaged without the returned goods
    bool settlementFirst; // the settlement line opens the voucher, else follows the value and tax
    // A line's tax, each note multiplying in its own order (the stored figure depends on it).
    double (*lineTax)(const Line&);
};

const KindBooking& bookingOf(Kind kind) {
    static const KindBooking purchaseReturn{
        books::sequences::kPurchaseReturn,
        books::voucher_types::kPurchaseReturn,
        QStringLiteral("Debit note"),
        QStringLiteral("Debit Note Guard Constraint Breach: Attempted to return more than purchased ("),
        QStringLiteral("purchase_price"),
        books::directions::kOutward,
        -1,
        +1,
        -1,
        +1,
        QStringLiteral("bill_no"),
        true,
        false,
        true,
        false,
        true,
        true,
        [](const Line& l) { return (l.taxRate / 100) * (l.qty * l.rate); }};
    static const KindBooking salesReturn{
        books::sequences::kSalesReturn,
        books::voucher_types::kJournal,
        QStringLiteral("Credit note"),
        QStringLiteral("Credit Note Guard Constraint Breach: Attempted to return more than sold ("),
        QStringLiteral("selling_price"),
        books::directions::kInward,
        +1,
        -1,
        +1,
        -1,
        QStringLiteral("voucher_number"),
        false,
        true,
        false,
        true,
        false,
        false,
        [](const Line& l) { return l.qty * l.rate * (l.taxRate / 100); }};
    return kind == Kind::PurchaseReturn ? purchaseReturn : salesReturn;
}

QString headerNarration(const Request& r, const QString& number) {
    if (r.kind == Kind::PurchaseReturn)
        return QStringLiteral("Purchase Return Debit Note Ref ") + number + QStringLiteral(" | Notes: ") +
               r.note;
    return QStringLiteral("Sales Return Ref ") + number + QStringLiteral(" | Linked Inv ID: #") +
           QString::number(r.parentVoucherId);
}

void log(const KindBooking& kind, const QString& line) {
    if (kind.consoleLines)
        platform::log(line);
}

// Nothing goes back that its document did not bring, counting every earlier note filed under it
// and the lines of this note already written.
void guardQuantity(Database& db, const KindBooking& kind, qint64 documentId, const Line& line) {
    const double remaining = books::returnableQuantity(db, documentId, line.productId);
    if (line.qty > remaining)
        throw Refusal(kind.guardText + numtext::real(remaining) + QStringLiteral(" max)."));
}

// The average cost without the returned goods: the stock value less the line's booked value,
// over the stock left, unrounded (B8); never below 0, and the return's rate when no stock remains
// to carry an average.
double averageCostAfter(const books::ProductStock& product, const BookedLine& booked, int places) {
    const Line& line = booked.line;
    if (!(product.stock - line.qty > 0))
        return line.rate;
    const Money before = books::stockValue(product.stock, product.purchasePrice, places);
    return books::costValuing(before - booked.value, product.stock - line.qty, places).value_or(0.0);
}

// What the goods going back take off their products' stock values beyond the lines' booked values:
// nothing while a cost can carry what stays, else the value no cost can (no stock left above zero,
// or a value below zero). It moves between the stock account and the cost of goods (B8). The
// lines are followed in turn, as they are written.
Money valueNoCostCarries(Database& db, const QList<BookedLine>& booked, int places) {
    QHash<qint64, books::ProductStock> products;
    Money beyond;
    for (const BookedLine& b : booked) {
        if (!products.contains(b.line.productId))
            products.insert(b.line.productId, books::productStock(db, b.line.productId));
        books::ProductStock& product = products[b.line.productId];
        const double cost = averageCostAfter(product, b, places);
        const Money before = books::stockValue(product.stock, product.purchasePrice, places);
        product.stock -= b.line.qty;
        product.purchasePrice = cost;
        beyond += before - books::stockValue(product.stock, cost, places) - b.value;
    }
    return beyond;
}

void writeLine(Database& db, const KindBooking& kind, const Request& r, qint64 documentId,
               const BookedLine& booked, int places) {
    guardQuantity(db, kind, r.parentVoucherId, booked.line);
    const posting::ItemLine item{booked.line.productId, booked.line.name, booked.line.qty, booked.line.rate,
                                 booked.line.taxRate,   booked.taxAmount, booked.costRate};
    if (kind.reaverageCost) {
        const double cost = averageCostAfter(books::productStock(db, booked.line.productId), booked, places);
        books::insertStockLine(db, documentId, posting::stockLineOf(item, kind.stockMultiplier, cost),
                               {.purchasePrice = cost});
    } else {
        books::insertStockLine(db, documentId,
                               posting::stockLineOf(item, kind.stockMultiplier, booked.costRate));
    }
}

} // namespace

namespace returns_posting {

QList<Line> linesOf(Kind kind, const QList<QVariantMap>& rows) {
    QList<Line> lines;
    for (const QVariantMap& row : rows) {
        const posting::ItemLine read = posting::readReturnLine(row, bookingOf(kind).rateKey);
        lines << Line{read.productId, read.name, read.qty, read.rate, read.taxRate};
    }
    return lines;
}

} // namespace returns_posting

QString ReturnPostingStore::post(const Request& r) {
    const KindBooking& kind = bookingOf(r.kind);
    log(kind, QStringLiteral("entered db operations"));
    return sqlite::inTransaction(m_db, [&] {
        const QString number = books::drawNumber(m_db, kind.sequence);
        const company::Settings company = posting::companySettings(m_db);
        const int places = company.places;

        QList<BookedLine> booked;
        double netValue = 0.0;
        Money cost;
        QHash<qint64, double> comingBack; // of each product, by the note's lines before
        for (const Line& line : r.lines) {
            BookedLine b{line, kind.lineTax(line), 0.0, Money()};
            if (kind.costOfGoods) {
                // Goods come back at the cost the books carry now, not at the cost of the day they
                // left: the stock account takes the rise of the product's stock value at it.
                const books::ProductStock product = books::productStock(m_db, line.productId);
                b.costRate = product.purchasePrice;
                const double stock = product.stock + comingBack.value(line.productId);
                b.value = books::stockValue(stock + line.qty, b.costRate, places) -
                          books::stockValue(stock, b.costRate, places);
                comingBack[line.productId] += line.qty;
                cost += b.value;
            }
            netValue += line.qty * line.rate;
            log(kind, QStringLiteral("absolute : ") + numtext::real(netValue));
            booked << b;
        }
        log(kind, QStringLiteral("taxdata : ") + posting::textOf(r.breakdown));
        log(kind, QStringLiteral("grandTotalWithTaxes: ") + numtext::real(r.grandTotal));
        log(kind, QStringLiteral("grass tax pool : ") + numtext::real(r.taxTotal));
        // A debit note books its value line only above 0; a credit note's revenue line always.
        const double bookedValue = kind.costOfGoods || netValue > 0 ? netValue : 0.0;
        const posting::NoteMoney note = posting::requireReturnTotalsAgree(
            kind.noteName, netValue, bookedValue, r.grandTotal, r.taxTotal, r.breakdown, places);
        books::requireFits(cost, places);
        if (kind.reaverageCost && netValue > 0) {
            // The stock account gives up the note's value: each product's stock value its line's.
            QList<std::pair<double, double>> quantities;
            for (const BookedLine& b : booked)
                quantities << std::pair{b.line.qty, b.line.rate};
            const QList<Money> values = books::lineValues(quantities, note.value, places);
            for (qsizetype i = 0; i < booked.size(); ++i)
                booked[i].value = values.at(i);
        }

        const qint64 documentId = books::insertStockDocument(
            m_db, places,
            {.parentId = r.parentVoucherId,
             .number = number,
             .partyCode = r.partyCode,
             .date = posting::nowText(),
             .total = note.grandTotal,
             .paymentMode = r.paymentMode,
             .direction = kind.direction,
             .regime = company.regime,
             .taxes = note.heads,
             .narration = kind.operatorTextOnDocument ? std::optional<QString>(r.note) : std::nullopt});
        log(kind, QStringLiteral("entered ledger entry section"));

        const bool onCredit = r.paymentMode == books::payment_modes::kCredit && r.partyCode.has_value();
        const books::JournalLine settlement{onCredit ? *r.partyCode : r.refundAccountCode, note.grandTotal,
                                            kind.settlementSign};
        books::Voucher voucher(number, posting::nowText(), kind.voucherType, headerNarration(r, number));
        if (kind.settlementFirst)
            voucher.add(settlement);
        if (kind.costOfGoods) {
            voucher.debit(books::accounts::kSalesRevenue, note.value);
        } else {
            log(kind, QStringLiteral("entering stock area : ") + numtext::real(netValue));
            if (netValue > 0)
                voucher.credit(books::accounts::kStockInventory, note.value);
        }
        voucher.add(note.taxLines(kind.taxSign));
        if (!kind.settlementFirst)
            voucher.add(settlement);
        if (kind.costOfGoods && cost > Money())
            voucher.debit(books::accounts::kStockInventory, cost)
                .credit(books::accounts::kCostOfGoodsSold, cost);
        if (kind.reaverageCost) {
            const Money beyond = valueNoCostCarries(m_db, booked, places);
            if (beyond > Money())
                voucher.debit(books::accounts::kCostOfGoodsSold, beyond)
                    .credit(books::accounts::kStockInventory, beyond);
            else if (beyond < Money())
                voucher.debit(books::accounts::kStockInventory, -beyond)
                    .credit(books::accounts::kCostOfGoodsSold, -beyond);
        }
        voucher.post(m_db, places);

        if (onCredit) {
            // Filed under the returned document's own number, the row lowers that document's bill.
            const QVariant billNo =
                m_db.rawQueryFirst(QStringLiteral("SELECT %1 AS bill FROM inventory_vouchers WHERE id = ?")
                                       .arg(kind.registerBillColumn),
                                   {r.parentVoucherId})
                    .value(QStringLiteral("bill"));
            books::fileOpenBill(m_db, places,
                                {number, *r.partyCode,
                                 billNo.isNull() ? QStringLiteral("") : billNo.toString(), posting::nowText(),
                                 note.grandTotal, kind.registerSign,
                                 kind.registerCleared ? note.grandTotal : Money()});
        }

        for (const BookedLine& line : booked)
            writeLine(m_db, kind, r, documentId, line, places);
        return number;
    });
}
