// The quotation's print: the company profile and the customer's row read, the document laid out
// and presented, every failure kept to the console.
#include "presentation/quotations/quotation_print.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "documents/pdf_quotation_document.h"
#include "platform/platform.h"
#include "platform/print_dialog.h"

void printQuotation(const SavedQuotation& quotation, const QString& taxRegime,
                    const sqlite::RowSet& customers) {
    std::optional<QVariantMap> company;
    try {
        company = DatabaseHelper::instance().getCompanyProfile();
    } catch (const std::exception&) {
        company.reset(); // the document prints the company's fallbacks
    }
    std::optional<QVariantMap> customer;
    for (const sqlite::RowView& row : customers)
        if (row.value("code") == quotation.partyCode) {
            customer = row.toMap();
            break;
        }
    try {
        const QByteArray pdf = PdfQuotationDocument::layout(quotation, taxRegime, company, customer);
        platform::printDialog().present(
            quotations::printJobName(quotation.number), [pdf] { return pdf; }, true);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Quotation print failed: ") + errors::consoleText(e));
    }
}
