// The A4 trade-document layout, top to bottom: heading, party, lines table, terms and summary,
// and the signature row at the foot of the last page.
#include "documents/pdf_invoice_helper.h"

#include "data/database_helper.h"
#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/text.h"
#include "documents/pdf_invoice_content.h"
#include "domain/money.h"
#include "domain/number_text.h"
#include "platform/platform.h"
#include "platform/print_dialog.h"

#include <algorithm>

namespace {

using namespace pdf;

// Grey for secondary text: addresses, phones, captions and the signature rules.
const QColor kSecondary(0x47, 0x55, 0x69); // #475569
const QColor kRule(0xE2, 0xE8, 0xF0);      // #E2E8F0, rules and the reference box
const QColor kShaded(0xF8, 0xFA, 0xFC);    // #F8FAFC, every second body row
// Kept on every side of the page; heading subtracts it twice from the page width, so the page
// setup and the heading must use the same value.
constexpr double kMargin = 32.0;
// The summary column's fixed width; the terms text beside it takes whatever is left.
constexpr double kSummaryWidth = 200.0;
constexpr double kBlockGap = 16.0; // between two blocks of a row, so that they never touch

// A value as the caller handed it, for the console.
QString asReceived(const QVariant& value) {
    // An invalid or null value logs as "null", so it is not mistaken for an empty string.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    // Doubles go through numtext::real rather than QVariant's own text conversion; every other
    // type, strings included, logs as its toString text.
    if (value.typeId() == QMetaType::Double)
        return numtext::real(value.toDouble());
    return value.toString();
}

// Logs each row's raw name and tax_percent as handed in, before any fallback. It runs after the
// content has been read, so a document refused for its date logs nothing.
void logDiagnostics(const QList<A4PrintRow>& lines, ErpDocumentType type) {
    platform::log(QStringLiteral("==== PDF TAX DEBUG ===="));
    platform::log(QStringLiteral("Document Type: ") + toString(type));
    for (const A4PrintRow& row : lines)
        platform::log(asReceived(row.value(QStringLiteral("name"))) + QStringLiteral(" -> tax_percent=") +
                      asReceived(row.value(QStringLiteral("tax_percent"))));
}

// A copy printed again says so on every page, so that no page of it passes for the original.
Node duplicateMark(const A4InvoiceContent& content) {
    // The frame and the words share the document kind's accent colour.
    const BoxStyle frame{1.0, content.accent(), 4.0, QMarginsF(6, 3, 6, 3), QColor()};
    // The gap below keeps the mark apart from the content it heads on each page.
    return column(
        {box(text(QStringLiteral("DUPLICATE COPY"), textStyle(9, content.accent(), true), Align::center),
             frame),
         gap(10)});
}

// Renders the flow over as many A4 pages as it needs. On a duplicate copy the mark becomes the
// running head, so it repeats on every page rather than only the first.
A4Document layout(const QList<Node>& flow, const A4InvoiceContent& content) {
    PageSetup setup{kA4Portrait, QMarginsF(kMargin, kMargin, kMargin, kMargin)};
    if (content.duplicateCopy)
        setup.runningHead = duplicateMark(content);
    // One name serves as both the print job's name and the title given to renderPdf.
    const QString jobName = content.jobName();
    return A4Document{jobName, renderPdf(flow, setup, PageMode::multiPage, jobName)};
}

} // namespace

// Reads the company profile from the database and the clock's now for an undated document. A
// Refusal from reading, or any failure from layout or dialog, reaches the caller.
// handOverToPrintDialog returns true whenever it returns at all.
bool PdfInvoiceHelper::generateAndPrintA4Invoice(const QList<A4PrintRow>& lines, ErpDocumentType type,
                                                 const A4PrintHeader& header, const A4PrintParty& party) {
    const A4InvoiceContent content = readA4InvoiceContent(
        lines, type, header, party, company::settingsOf(DatabaseHelper::instance().getCompanyProfile()),
        platform::clock().now());
    logDiagnostics(lines, type);
    return handOverToPrintDialog(layout(pageFlow(content), content));
}

// Builds the same document without touching the database, the log or the dialog: the caller
// supplies the company map, and company::settingsOf turns it into settings.
A4Document PdfInvoiceHelper::layoutA4Invoice(const QList<A4PrintRow>& lines, ErpDocumentType type,
                                             const A4PrintHeader& header, const A4PrintParty& party,
                                             const std::optional<QVariantMap>& company) {
    const A4InvoiceContent content = readA4InvoiceContent(
        lines, type, header, party, company::settingsOf(company), platform::clock().now());
    return layout(pageFlow(content), content);
}

bool PdfInvoiceHelper::handOverToPrintDialog(const A4Document& document) {
    // The lambda keeps its own copy of the bytes, so the dialog does not depend on document
    // staying alive.
    const QByteArray pdf = document.pdf;
    // Closing the preview without printing is the operator's choice, not a failure: the
    // document reached the dialog either way. Failures arrive as exceptions.
    platform::printDialog().present(
        document.jobName, [pdf] { return pdf; }, true);
    return true;
}

// The flexSpace before the signature row takes up the leftover height, which pushes the signatures
// to the foot of the last page.
QList<Node> PdfInvoiceHelper::pageFlow(const A4InvoiceContent& c) {
    return {heading(c),    gap(20), rule(1, kRule),     gap(10),     partyBlock(c),  gap(20),
            linesTable(c), gap(15), termsAndSummary(c), flexSpace(), signatureRow(c)};
}

// Company block on the left, title and references on the right.
Node PdfInvoiceHelper::heading(const A4InvoiceContent& c) {
    const Node name = text(c.companyName.toUpper(), textStyle(16, c.accent(), true));
    QList<Node> company = {name, gap(4), text(c.companyAddress, textStyle(9, kSecondary)),
                           text(QStringLiteral("Phone: ") + c.companyPhone, textStyle(9, kSecondary))};
    // The company's tax id appears only when the tax is above zero, not merely when the company
    // has a tax number.
    if (c.hasTax())
        company << text(c.companyTaxIdLabel() + c.companyGstin, textStyle(9, c.accent(), true));

    QList<Node> references = {
        text(QStringLiteral("Doc No: ") + c.number, textStyle(9, Qt::black, true), Align::right)};
    if (!c.supplierBillNo.isEmpty())
        references << text(QStringLiteral("Supplier Bill No: ") + c.supplierBillNo,
                           textStyle(9, Qt::black, true), Align::right);
    references << text(QStringLiteral("Date: ") + c.date, textStyle(9), Align::right)
               << text(QStringLiteral("Payment Mode: ") + c.paymentMode, textStyle(9), Align::right);
    // CrossAlign::end right-aligns the reference lines inside their box.
    const Node reference = column(references, {0.0, CrossAlign::end});
    const BoxStyle frame{1.0, kRule, 4.0, QMarginsF(6, 6, 6, 6), QColor()};
    const Node title = text(c.title(), textStyle(18, c.accent(), true), Align::right);
    const Node referenceBox = box(reference, frame);
    const Node document = column({title, gap(6), referenceBox}, {0.0, CrossAlign::end});
    // The company's name keeps one line: a long title (a return note's) wraps in what the name
    // leaves it, down to its longest word and its references; a name longer than that wraps.
    const double room = kA4Portrait.width() - 2 * kMargin - kBlockGap;
    // The right-hand side needs at least the title's narrowest wrap or the reference box's natural
    // width, whichever is wider.
    const double documentLeast = std::max(title->narrowestWidth(), referenceBox->naturalWidth());
    // For example, with room 500 and documentLeast 180, nameRoom is 320: a 400-wide name gets a
    // 320 basis and wraps, while a 120-wide name is raised to 150. If documentLeast were 400, room
    // minus it would be 100, and the clamp would still leave the name 150.
    const double nameRoom = std::clamp(room - documentLeast, 150.0, room);
    return row(
        {flex(column(company), 1.0, std::clamp(name->naturalWidth(), 150.0, nameRoom)), natural(document)},
        {Justify::spaceBetween, CrossAlign::start, kBlockGap});
}

// The party's name is upper-cased. A tax-id line needs both tax above zero and a party number.
Node PdfInvoiceHelper::partyBlock(const A4InvoiceContent& c) {
    QList<Node> lines = {text(c.partyLabel(), textStyle(8, kSecondary, true)), gap(2),
                         text(c.partyName.toUpper(), textStyle(12, c.accent(), true)),
                         text(c.partyAddress, textStyle(9, kSecondary))};
    if (!c.partyPhone.isEmpty())
        lines << text(QStringLiteral("Contact: ") + c.partyPhone, textStyle(9, kSecondary));
    if (c.hasTax() && !c.partyGstin.isEmpty())
        lines << text(c.partyTaxIdLabel() + c.partyGstin, textStyle(9, c.accent(), true));
    return column(lines);
}

// Fixed widths total 200 without the tax column and 245 with it; the description takes the rest of
// the row.
Node PdfInvoiceHelper::linesTable(const A4InvoiceContent& c) {
    const bool taxColumn = c.hasTax();
    TableSpec spec;
    // Only the description wraps; positions, rates, quantities and amounts keep whole.
    constexpr CellFlow kWhole = CellFlow::whole;
    spec.columns = {TableWidth::fixed(30, kWhole), TableWidth::flex(), TableWidth::fixed(60, kWhole),
                    TableWidth::fixed(40, kWhole)};
    spec.head = {paddedCell(QStringLiteral("#"), true), paddedCell(QStringLiteral("ITEM DESCRIPTION"), true),
                 paddedCell(QStringLiteral("RATE"), true, true),
                 paddedCell(QStringLiteral("QTY"), true, true)};
    // The tax column goes in before AMOUNT in both head and body, so each body row has as many
    // cells as the head.
    if (taxColumn) {
        spec.columns << TableWidth::fixed(45, kWhole);
        spec.head << paddedCell(c.taxColumnLabel(), true, true);
    }
    spec.columns << TableWidth::fixed(70, kWhole);
    spec.head << paddedCell(QStringLiteral("AMOUNT"), true, true);

    spec.body.reserve(c.lines.size());
    for (qsizetype i = 0; i < c.lines.size(); ++i) {
        const A4Line& l = c.lines[i];
        // Positions count from 1; the quantity prints with its unit, e.g. "3 PCS".
        QList<TableCell> cells = {
            paddedCell(QString::number(i + 1)), paddedCell(l.name),
            paddedCell(money::figure(l.price, c.places), false, true),
            paddedCell(QStringLiteral("%1 %2").arg(QString::number(l.qty), l.unit), false, true)};
        if (taxColumn)
            cells << paddedCell(numtext::percent(l.taxPercent), false, true);
        cells << paddedCell(money::figure(l.amount(), c.places), false, true);
        spec.body << cells;
    }
    // The head is filled with the accent colour and body rows alternate white and shaded.
    // repeatHead puts the head row again at the top of each continued page.
    spec.headFill = c.accent();
    spec.bodyFills = {QColor(Qt::white), kShaded};
    spec.lineUnder = TableLine{1.0, c.accent()};
    spec.lineBetween = TableLine{0.5, kRule};
    spec.repeatHead = true;
    return table(std::move(spec));
}

Node PdfInvoiceHelper::termsAndSummary(const A4InvoiceContent& c) {
    const Node terms =
        column({text(QStringLiteral("Terms & Conditions:"), textStyle(8, kSecondary, true)), gap(3),
                text(QStringLiteral("1. Value and ledger metrics mapped dynamically across modules."),
                     textStyle(7, kSecondary)),
                text(QStringLiteral("2. Any disputes subject to structural compliance arbitration."),
                     textStyle(7, kSecondary))});

    // The summary lists the subtotal, then tax rows only when tax is above zero, then the total
    // under a rule. E.g. subtotal 100 and tax 18 give grandTotal round(118, places), printed after
    // the currency mark.
    QList<Node> summary = {
        buildSummaryRow(QStringLiteral("Gross Subtotal"), money::figure(c.subtotal, c.places))};
    if (c.hasTax()) {
        for (const auto& [label, amount] : c.taxRows())
            summary << buildSummaryRow(label, money::figure(amount, c.places));
    }
    summary << gap(2) << rule(1, kRule) << gap(2)
            << buildSummaryRow(
                   QStringLiteral("Net Payable Total"),
                   QStringLiteral("%1 %2").arg(c.currencyMark, money::figure(c.grandTotal(), c.places)), true,
                   c.accent());
    // The terms flex; the summary keeps exactly kSummaryWidth.
    return row({flex(terms), fixed(kSummaryWidth, column(summary))},
               {Justify::spaceBetween, CrossAlign::start, kBlockGap});
}

// Receiver on the left and signatory on the right, each on its own rule (120 and 140 wide),
// centred against each other vertically.
Node PdfInvoiceHelper::signatureRow(const A4InvoiceContent& c) {
    const Node receiver = column({text(QStringLiteral("Receiver Signature & Seal"), textStyle(8, kSecondary)),
                                  gap(25), line(120, 0.5, kSecondary)},
                                 {0.0, CrossAlign::start});
    const Node signatory = column(
        {text(QStringLiteral("For ") + c.companyName, textStyle(8, c.accent(), true), Align::right), gap(25),
         line(140, 0.5, kSecondary), gap(3),
         text(QStringLiteral("Authorized Personnel Signatory"), textStyle(8, kSecondary), Align::right)},
        {0.0, CrossAlign::end});
    return row({natural(receiver), natural(signatory)},
               {Justify::spaceBetween, CrossAlign::center, kBlockGap});
}

Node PdfInvoiceHelper::buildSummaryRow(const QString& label, const QString& value, bool isBold,
                                       const QColor& color) {
    // The label wraps between its words; the figure keeps whole, drawn smaller only when even
    // the label's widest word leaves it too little room.
    const Node caption = text(label, textStyle(9, color, isBold));
    // The caption's flex basis is its narrowest wrap, so it never shrinks below its widest word.
    const Node line = row({flex(caption, 1.0, caption->narrowestWidth()),
                           natural(whole(text(value, textStyle(10, color, isBold), Align::right)))},
                          {Justify::spaceBetween, CrossAlign::center, 8.0});
    // A zero-width, unfilled box only adds 2 points above and below each summary line.
    return box(line, BoxStyle{0.0, Qt::black, 0.0, QMarginsF(0, 2, 0, 2), QColor()});
}

// Head cells are 8-point bold white, for the accent fill; body cells are 9-point. The one
// alignment is given to both the text and the cell, with 4 points of padding across and 6 down.
TableCell PdfInvoiceHelper::paddedCell(const QString& text, bool isHeader, bool alignRight) {
    const Align align = alignRight ? Align::right : Align::left;
    const TextStyle look = isHeader ? textStyle(8, Qt::white, true) : textStyle(9);
    return TableCell{pdf::text(text, look, align), QMarginsF(4, 6, 4, 6), align};
}
