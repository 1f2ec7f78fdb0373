// The sales invoice through the shared A4 print pipeline.
#include "domain/invoice_print_service.h"

#include "domain/a4_print_adapter.h"

bool InvoicePrintService::printSalesInvoice(const SalesInvoice& invoice) const {
    return printThroughA4Writer(
        invoice,
        {ErpDocumentType::salesInvoice, QStringLiteral("Domain executing print pipeline for invoice: "),
         QStringLiteral("ERR: Print handling failed inside Domain printing layers: ")});
}
