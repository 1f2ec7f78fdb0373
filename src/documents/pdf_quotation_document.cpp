// The quotation document, top to bottom: head, party and dates, the lines table, terms and
// totals, and the foot row pushed to the bottom of the last page. Amounts carry the company's mark
// ("₹" as "Rs.") and places, and the tax lines the regime's words.
#include "documents/pdf_quotation_document.h"

#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/table.h"
#include "documents/pdf/text.h"
#include "domain/company_settings.h"
#include "domain/ledger_statement.h"
#include "domain/money.h"
#include "domain/number_text.h"

namespace {

using namespace pdf;

const QColor kGrey(0x61, 0x61, 0x61);      // secondary texts
const QColor kRuleGrey(0x9E, 0x9E, 0x9E);  // the rules of the page and under the table
const QColor kLightGrey(0xE0, 0xE0, 0xE0); // between the table's rows
const QColor kHeadFill(0xEE, 0xEE, 0xEE);  // the table's head row
const QColor kBlue(0x15, 0x65, 0xC0);
const QColor kOrange(0xE6, 0x51, 0x00);
// Every side of the A4 page gets this same 32 pt margin in the page setup of layout().
constexpr double kMargin = 32.0;
// Each side of every cell in the lines table gets this 6 pt padding, so a cell's text sits 6 pt
// inside its borders in both directions.
constexpr double kCellPadding = 6.0;
// The space between the two sides of halves(), of the head row and of the foot row.
constexpr double kHalfGap = 16.0;

// The argument order differs from TextStyle's field order: italic comes last here but third in the
// struct, so style(9, false, Qt::black, true) gives 9 pt, not bold, black and italic.
TextStyle style(double size, bool bold = false, const QColor& color = Qt::black, bool italic = false) {
    return TextStyle{size, bold, italic, color};
}

// Only a missing row, a missing key or a null value falls back; any other value is taken as its
// text.
QString textOr(const std::optional<QVariantMap>& row, const char* key, const QString& fallback) {
    if (!row)
        return fallback;
    const QVariant value = row->value(QString::fromLatin1(key));
    return value.isNull() ? fallback : value.toString();
}

// The three company texts the head and the foot print, resolved from the profile once per layout.
struct Company {
    QString name;
    QString gstin;
    QString address;
};

// Each field falls back on its own, so a profile holding only a name still prints the default tax
// number and address.
Company companyOf(const std::optional<QVariantMap>& profile) {
    return {textOr(profile, "company_name", QStringLiteral("Velquor Enterprises Ltd")),
            textOr(profile, "gstin", QStringLiteral("27AAAAA0000A1Z5")),
            textOr(profile, "address", QStringLiteral("Corporate HQ, Industrial Growth Zone, Phase-II"))};
}

// Two halves of equal width side by side.
Node halves(Node left, Node right) {
    // Both sides get flex weight 1, so they share the width equally; both hang from the top, with
    // kHalfGap between them.
    return row({flex(std::move(left)), flex(std::move(right))},
               {Justify::start, CrossAlign::start, kHalfGap});
}

// The tax number's caption: "Tax ID / GSTIN: " under Indian GST, the regime's name otherwise.
QString taxNumberCaption(const company::Settings& settings) {
    return settings.isIndianGst() ? QStringLiteral("Tax ID / GSTIN: ")
                                  : settings.taxNumberLabel() + QStringLiteral(": ");
}

// The company's name, address and tax number go on the left; the document title and its reference
// number go on the right.
Node head(const Company& company, const company::Settings& settings, const QString& number) {
    const Node left =
        column({text(company.name, style(15, true)), text(company.address, style(9, false, kGrey)),
                text(taxNumberCaption(settings) + company.gstin, style(9, false, kGrey))});
    // CrossAlign::end together with Align::right lines the title and the reference up on the right
    // edge, whatever their widths.
    const Node right =
        column({text(QStringLiteral("COMMERCIAL QUOTATION"), style(15, true, kBlue), Align::right),
                text(QStringLiteral("Doc Ref: ") + number, style(11, true), Align::right)},
               {0.0, CrossAlign::end});
    // The company side flexes with weight 1 and a 150 pt floor, and the title side keeps its
    // natural width. spaceBetween pushes the title to the right margin.
    return row({flex(left, 1.0, 150.0), natural(right)},
               {Justify::spaceBetween, CrossAlign::start, kHalfGap});
}

// Without a customer row, the address falls back to the registry text and the phone, email and tax
// number each fall back to "N/A".
Node partyAndDates(const SavedQuotation& q, const company::Settings& settings,
                   const std::optional<QVariantMap>& customer) {
    const QString address =
        textOr(customer, "address", QStringLiteral("Address not specified in account registry"));
    const QString na = QStringLiteral("N/A");
    const Node party = column({
        text(QStringLiteral("QUOTED CUSTOMER LINK:"), style(9, true, kGrey)),
        text(q.partyLabel, style(11, true)),
        text(QStringLiteral("Address: ") + address, style(9)),
        text(QStringLiteral("Contact: ") + textOr(customer, "phone", na) + QStringLiteral(" Email : ") +
                 textOr(customer, "email", na),
             style(9)),
        text(QStringLiteral("Customer %1: ").arg(settings.taxNumberLabel()) + textOr(customer, "gstin", na),
             style(9, true)),
    });
    // Only the date part of each date-time is printed; the validity deadline stands out in bold
    // orange.
    const Node dates =
        column({text(QStringLiteral("VOUCHER DATE: ") + quotations::displayDate(q.quoteDate.date()),
                     style(10), Align::right),
                text(QStringLiteral("VALIDITY DEADLINE: ") + quotations::displayDate(q.validUntil.date()),
                     style(10, true, kOrange), Align::right)},
               {0.0, CrossAlign::end});
    return halves(party, dates);
}

// The alignment goes to the text and to the cell alike, and the padding is the same on all four
// sides.
TableCell cell(const QString& content, const TextStyle& look, Align align) {
    return TableCell{text(content, look, align),
                     QMarginsF(kCellPadding, kCellPadding, kCellPadding, kCellPadding), align};
}

// The column weights 5 : 2 : 2.5 : 2.5 add up to 12. The description therefore gets 5/12 of the
// table width (about 42%), and each of the other columns gets 2/12 or 2.5/12.
Node linesTable(const SavedQuotation& q, const QString& mark, int places) {
    TableSpec spec;
    // Only the description wraps: quantities, rates and totals keep whole.
    constexpr CellFlow kWhole = CellFlow::whole;
    spec.columns = {TableWidth::flex(5), TableWidth::flex(2, kWhole), TableWidth::flex(2.5, kWhole),
                    TableWidth::flex(2.5, kWhole)};
    const TextStyle headLook = style(9, true);
    spec.head = {cell(QStringLiteral("ITEM DESCRIPTION"), headLook, Align::left),
                 cell(QStringLiteral("QTY"), headLook, Align::center),
                 cell(QStringLiteral("RATE (%1)").arg(mark), headLook, Align::right),
                 cell(QStringLiteral("TOTAL (%1)").arg(mark), headLook, Align::right)};
    // The body has one row per quotation line, in the quotation's order.
    spec.body.reserve(q.lines.size());
    for (const QuotationCartLine& l : q.lines) {
        // A line with an empty unit prints the quotation default unit after its quantity.
        const QString unit = l.unit.isEmpty() ? quotations::kDefaultUnit : l.unit;
        // Rate and total are figured to the company's decimal places. The line total comes from
        // the line's own amount() and is the only bold body cell.
        spec.body << QList<TableCell>{
            cell(l.name, style(9.5), Align::left),
            cell(quotations::printedQuantityText(l.quantity) + QLatin1Char(' ') + unit, style(9.5),
                 Align::center),
            cell(money::figure(l.rate, places), style(9.5), Align::right),
            cell(money::figure(l.amount(), places), style(9.5, true), Align::right)};
    }
    spec.headFill = kHeadFill;
    spec.lineUnder = TableLine{1.0, kRuleGrey};
    spec.lineBetween = TableLine{0.5, kLightGrey};
    // With repeatHead, each page the table continues on starts again with the filled head row.
    spec.repeatHead = true;
    return table(std::move(spec));
}

// The label wraps between its words; the amount keeps whole, drawn smaller only when even the
// label's widest word leaves it too little room.
Node totalLine(const QString& label, const QString& amount, const TextStyle& labelLook,
               const TextStyle& valueLook) {
    const Node caption = text(label, labelLook);
    // spaceBetween keeps the label at the left and the amount at the right. Centring on the cross
    // axis keeps the amount level with the middle of a label that has wrapped onto several lines.
    return row({flex(caption, 1.0, caption->narrowestWidth()),
                natural(whole(text(amount, valueLook, Align::right)))},
               {Justify::spaceBetween, CrossAlign::center, 8.0});
}

Node termsAndTotals(const SavedQuotation& q, const company::Settings& settings, const QString& mark) {
    // All amounts in the totals use the company's decimal places.
    const int places = settings.places;
    auto amount = [places](double value) { return money::figure(value, places); };
    // For example, caption("Sub Total") with the mark "Rs." gives "Sub Total (Rs.):".
    auto caption = [&mark](const QString& what) { return QStringLiteral("%1 (%2):").arg(what, mark); };
    // Notes made only of spaces count as none and print the standard text; any other notes print
    // as stored, untrimmed.
    const QString notes =
        q.notes.trimmed().isEmpty()
            ? QStringLiteral("Standard conditions apply. Prices are bound to selected configurations.")
            : q.notes;
    const Node terms = column({text(QStringLiteral("TERMS & NARRATION:"), style(8, true, kGrey)), gap(3),
                               text(notes, style(9, false, Qt::black, true))});

    const TextStyle label = style(9);
    const TextStyle value = style(9);
    QList<Node> totals = {totalLine(caption(QStringLiteral("Sub Total")), amount(q.subtotal), label, value)};
    // Under Indian GST the tax total is halved into two equal lines, for example 180.00 into CGST
    // 90.00 and SGST 90.00. Any other regime gets a single line named with its tax label.
    if (settings.isIndianGst()) {
        totals << totalLine(caption(QStringLiteral("CGST Total")), amount(q.taxTotal / 2.0), label, value)
               << totalLine(caption(QStringLiteral("SGST Total")), amount(q.taxTotal / 2.0), label, value);
    } else {
        totals << totalLine(caption(settings.taxLabel() + QStringLiteral(" Total")), amount(q.taxTotal),
                            label, value);
    }
    // A thin rule between two 3 pt gaps separates the grand total, which is printed larger with
    // its amount in bold blue.
    totals << gap(3) << rule(0.5, kRuleGrey) << gap(3)
           << totalLine(caption(QStringLiteral("GRAND TOTAL")), amount(q.grandTotal), style(10, true),
                        style(12, true, kBlue));
    // CrossAlign::stretch gives each total line the full width of its half, which lets
    // spaceBetween carry the amounts to the right edge.
    return halves(terms, column(totals, {2.0, CrossAlign::stretch}));
}

Node footRow(const Company& company) {
    const Node issued = text(QStringLiteral("Issued dynamically via Velquor Engine Cloud Pipeline"),
                             style(8, false, kGrey, true));
    // The 35 pt gap leaves blank room for a signature between "For <company>" and the signatory
    // caption.
    const Node signatory = column(
        {text(QStringLiteral("For ") + company.name, style(9, true), Align::right), gap(35),
         text(QStringLiteral("AUTHORIZED SIGNATORY"), style(8, true), Align::right),
         text(QStringLiteral("Verification Stamp Seal Required"), style(7, false, kGrey), Align::right)},
        {0.0, CrossAlign::end});
    // This follows the same pattern as the head: the left text flexes with a 120 pt floor, and the
    // signatory block keeps its natural width at the right.
    return row({flex(issued, 1.0, 120.0), natural(signatory)},
               {Justify::spaceBetween, CrossAlign::start, kHalfGap});
}

} // namespace

QByteArray PdfQuotationDocument::layout(const SavedQuotation& q, const QString& taxRegime,
                                        const std::optional<QVariantMap>& companyProfile,
                                        const std::optional<QVariantMap>& customer) {
    const Company company = companyOf(companyProfile);
    // The settings are not const because the regime is overwritten next; the company texts and the
    // settings both come from the same profile row.
    company::Settings settings = company::settingsOf(companyProfile);
    // The tax lines follow the regime the quotation was priced under.
    settings.regime = taxRegime.trimmed().toUpper();
    // The currency mark is read into the form it takes in the books, and that text is what the
    // table heads and total captions print.
    const QString mark = ledger::bookMark(settings.currencyMark);
    // flexSpace takes up whatever height is left on the last page, so the closing rule and the
    // foot row sit at its bottom.
    const QList<Node> flow = {head(company, settings, q.number),
                              rule(1.0, kRuleGrey),
                              gap(10),
                              partyAndDates(q, settings, customer),
                              gap(16),
                              linesTable(q, mark, settings.places),
                              gap(16),
                              termsAndTotals(q, settings, mark),
                              flexSpace(),
                              rule(1.0, kRuleGrey),
                              gap(8),
                              footRow(company)};
    const PageSetup setup{kA4Portrait, QMarginsF(kMargin, kMargin, kMargin, kMargin)};
    // The job name is derived from the quotation number, so it is the same every time one
    // quotation is printed.
    return renderPdf(flow, setup, PageMode::multiPage, quotations::printJobName(q.number));
}
