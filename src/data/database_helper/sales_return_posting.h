// SalesReturnPosting: a credit note takes goods of an earlier sale back from the customer, in one
// transaction.
#pragma once

#include "data/sqlite/database.h"
#include "domain/tax_accounting_engine.h"

#include <optional>

class SalesReturnPosting {
public:
    explicit SalesReturnPosting(sqlite::Database& db) : m_db(db) {}

    // Yields the note's number. Refuses totals that do not agree with the lines, and a line that
    // would take back more than the sale sold.
    QString post(qint64 parentVoucherId, const QString& paymentMode, const QString& narration,
                 const QList<QVariantMap>& lines, qint64 refundAccountCode, double grandTotal,
                 double taxTotal, std::optional<qint64> partyCode, const TaxBreakdownResult& breakdown);

private:
    sqlite::Database& m_db;
};
