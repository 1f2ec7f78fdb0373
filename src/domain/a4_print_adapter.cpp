// The shared print pipeline of the four A4 print services.
#include "domain/a4_print_adapter.h"

#include "data/errors.h"
#include "data/pdf_invoice_helper.h"
#include "platform/platform.h"

namespace a4_print_detail {

bool run(const A4PrintPipeline& pipeline, const QString& number, const std::function<Handover()>& mapModel) {
    try {
        platform::log(pipeline.startLine + number);
        const Handover h = mapModel();
        return PdfInvoiceHelper::generateAndPrintA4Invoice(h.lines, pipeline.type, h.header, h.party);
    } catch (const std::exception& e) {
        platform::log(pipeline.failureLine + errors::consoleText(e));
    } catch (...) {
        platform::log(pipeline.failureLine + QStringLiteral("unknown error"));
    }
    return false;
}

} // namespace a4_print_detail
