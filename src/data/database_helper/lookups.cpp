// The lookups that fill the screens' pick lists: accounts, products, the documents a return may
// refer to, and the lines of one stock document.
#include "data/database_helper/lookups.h"

#include "data/shared/query_sql.h"

namespace {
const QString kInward = QStringLiteral("INWARD");
const QString kOutward = QStringLiteral("OUTWARD");
} // namespace

sqlite::RowSet Lookups::chartOfAccounts() {
    return m_db.rawQuery(query_sql::kChartOfAccounts);
}

sqlite::RowSet Lookups::cashAndBankAccounts() {
    return m_db.rawQuery(query_sql::kCashAndBankAccounts, {QStringLiteral("CASH"), QStringLiteral("BANK")});
}

sqlite::RowSet Lookups::products() {
    return m_db.rawQuery(query_sql::kProducts);
}

sqlite::RowSet Lookups::purchaseInvoicesForReturns() {
    return m_db.rawQuery(query_sql::kDocumentsOpenToReturn, {kInward});
}

sqlite::RowSet Lookups::salesInvoicesForReturns() {
    return m_db.rawQuery(query_sql::kDocumentsOpenToReturn, {kOutward});
}

sqlite::RowSet Lookups::documentLines(qint64 voucherId) {
    return m_db.rawQuery(query_sql::kDocumentLines, {voucherId});
}

sqlite::RowSet Lookups::purchaseFormLines(qint64 voucherId) {
    return m_db.rawQuery(query_sql::kPurchaseFormLines, {voucherId});
}
