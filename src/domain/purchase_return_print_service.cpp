// a debit note (purchase return) through the shared A4 print pipeline.
#include "domain/purchase_return_print_service.h"

#include "domain/a4_print_adapter.h"

bool PurchaseReturnPrintService::printPurchaseReturnVoucher(const PurchaseReturnVoucher& document) const {
    return printThroughA4Writer(document, {ErpDocumentType::purchaseReturn,
                                           QStringLiteral("Domain processing pipeline for Debit Note: "),
                                           QStringLiteral("ERR: Purchase return print pipeline failed: ")});
}
