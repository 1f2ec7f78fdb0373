// a purchase bill through the shared A4 print pipeline.
#include "domain/purchase_print_service.h"

#include "domain/a4_print_adapter.h"

bool PurchasePrintService::printPurchaseInvoice(const PurchaseInvoice& document) const {
    return printThroughA4Writer(
        document, {ErpDocumentType::purchaseInvoice,
                   QStringLiteral("Domain executing print pipeline for Purchase Bill: "),
                   QStringLiteral("ERR: Purchase print pipeline crashed inside Domain layer: ")});
}
