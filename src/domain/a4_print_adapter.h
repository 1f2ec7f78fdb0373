// The one way a print model reaches the A4 writer, shared by the four print services: a console
// line with the number, the model mapped to rows, header and party, the writer, and every failure
// caught into one console line and the answer false. A service is then one line:
//     return printThroughA4Writer(bill, {ErpDocumentType::purchaseInvoice, "<start>", "<failure>"});
// The writer itself belongs to the data store (it reads the company profile); the program hands
// it to the pipeline at start, so that the rules never reach into the store.
#pragma once

#include "model/a4_print_mapping.h"
#include "model/erp_document_type.h"

#include <QString>

#include <functional>

struct A4PrintPipeline {
    ErpDocumentType type;
    QString startLine;   // written with the document number before anything else
    QString failureLine; // written with the error when the print fails
};

// The A4 writer: reads the company, lays the document out and hands it to the print dialog; true
// once the dialog is done with it, and every failure thrown.
using A4Writer = std::function<bool(const QList<A4PrintRow>& lines, ErpDocumentType type,
                                    const A4PrintHeader& header, const A4PrintParty& party)>;
// Installs the writer every print goes through; until one is installed (or after nullptr) each
// print fails with a console line saying there is none.
void setA4Writer(A4Writer writer);

namespace a4_print_detail {

struct Handover {
    QList<A4PrintRow> lines;
    A4PrintHeader header;
    A4PrintParty party;
};

// Runs the pipeline; `mapModel` runs inside its error trap, so a failing mapping fails the print.
bool run(const A4PrintPipeline& pipeline, const QString& number, const std::function<Handover()>& mapModel);

} // namespace a4_print_detail

// True once the document reached the print dialog (printed or closed there), false after any
// failure, which reaches the console alone.
template <class Document>
bool printThroughA4Writer(const Document& document, const A4PrintPipeline& pipeline) {
    return a4_print_detail::run(pipeline, document.voucherNumber, [&document] {
        return a4_print_detail::Handover{toA4PrintRows(document), toA4PrintHeader(document),
                                         toA4PrintParty(document)};
    });
}
