// PurchaseReturnPosting: a debit note sends goods of an earlier purchase back to the supplier,
// in one transaction.
#pragma once

#include "data/sqlite/database.h"
#include "domain/tax_accounting_engine.h"

#include <optional>

class PurchaseReturnPosting {
public:
    explicit PurchaseReturnPosting(sqlite::Database& db) : m_db(db) {}

    // Yields the note's number. Refuses totals that do not agree with the lines, and a line that
    // would send back more than the purchase brought in.
    QString post(qint64 parentVoucherId, const QString& paymentMode, const QString& notes,
                 const QList<QVariantMap>& lines, qint64 refundAccountCode, double grandTotal,
                 double taxTotal, std::optional<qint64> partyCode, const TaxBreakdownResult& breakdown);

private:
    sqlite::Database& m_db;
};
