// a credit note (sales return) through the shared A4 print pipeline.
#include "domain/sales_return_print_service.h"

#include "domain/a4_print_adapter.h"

bool SalesReturnPrintService::printSalesReturnVoucher(const SalesReturnVoucher& document) const {
    return printThroughA4Writer(document, {ErpDocumentType::salesReturn,
                                           QStringLiteral("Domain processing pipeline for Credit Note: "),
                                           QStringLiteral("ERR: Sales return print pipeline failed: ")});
}
