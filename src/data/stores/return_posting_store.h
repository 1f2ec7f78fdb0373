// The two return postings, one posting over the table of what a debit note (goods back to the
// supplier) and a credit note (goods back from the customer) book differently. Each note numbers
// itself, writes its stock document and lines, its journal voucher and, on credit, its register
// row, all in one transaction (B6 of books.h).
#pragma once

#include "data/sqlite/database.h"
#include "domain/tax_accounting_engine.h"

#include <optional>

namespace returns_posting {

enum class Kind { PurchaseReturn, SalesReturn };

// One returned product as the screen hands it in: the rate is the purchase price on a debit note
// and the selling price on a credit note.
struct Line {
    qint64 productId = 0;
    QString name;
    double qty = 0.0;
    double rate = 0.0;
    double taxRate = 18.0;
};

struct Request {
    Kind kind = Kind::PurchaseReturn;
    qint64 parentVoucherId = 0; // the purchase or sale the goods came with
    QString paymentMode;        // "CASH", "UPI" or "CREDIT"
    QString note;               // the operator's text
    QList<Line> lines;
    qint64 refundAccountCode = 0;
    double grandTotal = 0.0;
    double taxTotal = 0.0;
    std::optional<qint64> partyCode;
    TaxBreakdownResult breakdown;
};

// The lines as the screens hand them in (id required; name, qty, the rate under the kind's key and
// tax_percent as the postings default them); a line that cannot be read is refused.
QList<Line> linesOf(Kind kind, const QList<QVariantMap>& rows);

} // namespace returns_posting

class ReturnPostingStore {
public:
    explicit ReturnPostingStore(sqlite::Database& db) : m_db(db) {}

    // Yields the note's number. Refuses totals that do not agree with the lines, and a line that
    // would take back more than its document still holds.
    QString post(const returns_posting::Request& request);

private:
    sqlite::Database& m_db;
};
