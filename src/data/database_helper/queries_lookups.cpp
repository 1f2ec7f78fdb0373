// The lookups that fill the screens' pick lists: accounts, products, the documents a return may
// refer to, and the lines of one stock document.
#include "data/database_helper.h"
#include "data/database_helper/query_sql.h"

namespace {
// The same return-lookup query serves purchases and sales; only the direction bound to it differs,
// INWARD for purchase documents and OUTWARD for sale documents.
const QString kInward = QStringLiteral("INWARD");
const QString kOutward = QStringLiteral("OUTWARD");
} // namespace

sqlite::RowSet DatabaseHelper::getAllChartOfAccounts() {
    return database().rawQuery(query_sql::kChartOfAccounts);
}

// Gives exactly the rows of getAllChartOfAccounts, so both lookups change together.
sqlite::RowSet DatabaseHelper::getAccountsForLedgerLookup() {
    return getAllChartOfAccounts();
}

sqlite::RowSet DatabaseHelper::getCashAndBankAccounts() {
    return database().rawQuery(query_sql::kCashAndBankAccounts,
                               {QStringLiteral("CASH"), QStringLiteral("BANK")});
}

sqlite::RowSet DatabaseHelper::getAllProducts() {
    return database().rawQuery(query_sql::kProducts);
}

sqlite::RowSet DatabaseHelper::getPurchaseInvoicesForReturns() {
    return database().rawQuery(query_sql::kDocumentsOpenToReturn, {kInward});
}

sqlite::RowSet DatabaseHelper::getSalesInvoicesForReturns() {
    return database().rawQuery(query_sql::kDocumentsOpenToReturn, {kOutward});
}

// Sale lines come from the general document-lines query, while purchase lines below come from a
// query of their own, so the two return screens read their lines through different statements.
sqlite::RowSet DatabaseHelper::getSaleItemsForInvoice(qint64 voucherId) {
    return database().rawQuery(query_sql::kDocumentLines, {voucherId});
}

sqlite::RowSet DatabaseHelper::getPurchaseItemsForInvoice(qint64 voucherId) {
    return database().rawQuery(query_sql::kPurchaseFormLines, {voucherId});
}
