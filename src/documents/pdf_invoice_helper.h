// PdfInvoiceHelper: the one writer of the four A4 trade documents (sales invoice, purchase bill,
// credit note, debit note). It reads the company itself, lays the document out on A4 pages and
// hands the PDF to the print dialog. Layout and hand-over are separate steps, so each can be had
// alone (the benchmarks time the layout; tests read its bytes).
#pragma once

#include "documents/pdf/table.h"
#include "model/a4_print_mapping.h"
#include "model/erp_document_type.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <optional>

struct A4InvoiceContent;

// A laid-out document, ready for the print dialog.
struct A4Document {
    QString jobName;
    QByteArray pdf;
};

class PdfInvoiceHelper {
public:
    PdfInvoiceHelper() = delete;

    // Reads the company profile, writes the diagnostics to the console, lays the document out
    // and hands it over. True once the print dialog is done with it, printed or closed; every
    // failure (the profile, the layout, the dialog) is thrown to the caller.
    static bool generateAndPrintA4Invoice(const QList<A4PrintRow>& lines, ErpDocumentType type,
                                          const A4PrintHeader& header, const A4PrintParty& party);

    // The layout alone, for the given company profile (none: before setup, every company text at
    // its default). The table continues on further pages when the lines do not fit on one.
    static A4Document layoutA4Invoice(const QList<A4PrintRow>& lines, ErpDocumentType type,
                                      const A4PrintHeader& header, const A4PrintParty& party,
                                      const std::optional<QVariantMap>& company);

    // Gives the document to the print dialog at its own page size; true once the dialog is done.
    static bool handOverToPrintDialog(const A4Document& document);

private:
    static QList<pdf::Node> pageFlow(const A4InvoiceContent& content);
    static pdf::Node heading(const A4InvoiceContent& content);
    static pdf::Node partyBlock(const A4InvoiceContent& content);
    static pdf::Node linesTable(const A4InvoiceContent& content);
    static pdf::Node termsAndSummary(const A4InvoiceContent& content);
    static pdf::Node signatureRow(const A4InvoiceContent& content);
    // A summary line: the label (9 pt) at the left, the value (10 pt) at the right, 2 pt above
    // and below.
    static pdf::Node buildSummaryRow(const QString& label, const QString& value, bool isBold = false,
                                     const QColor& color = Qt::black);
    // A table cell padded 4 pt at the sides and 6 pt above and below: a head cell white 8 pt
    // bold, a body cell black 9 pt.
    static pdf::TableCell paddedCell(const QString& text, bool isHeader = false, bool alignRight = false);
};
