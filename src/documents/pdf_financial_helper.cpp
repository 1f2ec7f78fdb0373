// The two statement layouts and their hand-over to the print dialog.
#include "documents/pdf_financial_helper.h"

#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/table.h"
#include "documents/pdf/text.h"
#include "domain/money.h"
#include "platform/platform.h"
#include "platform/print_dialog.h"

#include <QRawFont>

#include <algorithm>

namespace {

using namespace pdf;

// Points of margin on each side of the A4 page that a4() sets up. The statement's footer band is
// added on top of the bottom margin.
constexpr double kMargin = 32.0;
const QColor kCompanyBlue(0x0D, 0x47, 0xA1);
const QColor kGrey(0x61, 0x61, 0x61);
const QColor kTitle(0x37, 0x47, 0x4F);
const QColor kDivider(0xBD, 0xBD, 0xBD);
const QColor kInk(0x26, 0x32, 0x38); // heading rows, labels
const QColor kCellBorder(0xE0, 0xE0, 0xE0);
const QColor kTotals(0x00, 0x4D, 0x40);
const QColor kBoxRule(0x42, 0x42, 0x42);
const QColor kFooter(0x9E, 0x9E, 0x9E);
const QColor kClosing(0x00, 0x69, 0x5C);
const QColor kRowRule(0xF5, 0xF5, 0xF5);
const QColor kTableRule(0xEE, 0xEE, 0xEE);

// statementTable compares the title exactly with this text. A match gives a Dr/Cr layout that
// drops rows showing nothing in either column. Any other title gives one balance column and an
// empty fourth column.
const QString kTrialBalance = QStringLiteral("Trial Balance");

PageSetup a4() {
    return PageSetup{kA4Portrait, QMarginsF(kMargin, kMargin, kMargin, kMargin)};
}

// Takes its argument by value, so the replace works on a copy. Every "₹" becomes "Rs." and nothing
// else changes, unlike fontSafe, which also drops characters.
QString rupeesAsRs(QString text) {
    return text.replace(QStringLiteral("₹"), QStringLiteral("Rs."));
}

double amountOf(const QVariantMap& row, const char* key) {
    return row.value(QLatin1String(key)).toDouble();
}

// A row amount at the company's decimals: a negative one keeps its sign after the mark, and only
// an amount that shows as zero prints "-".
QString rowAmount(const money::Format& format, double amount) {
    // Zero is judged in minor units at the company's places, not on the raw double. With 2 places,
    // 0.001 is no minor unit and prints "-" rather than "Rs.0.00".
    if (money::toMinor(amount, format.places) == 0)
        return QStringLiteral("-");
    return money::text(amount, format);
}

// The one alignment serves twice: the text aligns its lines within its own width, and the cell
// places content narrower than itself.
TableCell cell(const QString& content, const TextStyle& s, Align align, const QMarginsF& padding) {
    return TableCell{text(content, s, align), padding, align};
}

// The PDF is copied into the lambda by value, so the dialog's callback does not depend on
// `document` outliving this call.
void handOver(const StatementDocument& document, bool fixedLayout) {
    const platform::PdfDocument pdf = document.pdf;
    // Whatever paper the dialog proposes, the document is already laid out: every request
    // yields the same document.
    platform::printDialog().present(
        document.jobName, [pdf] { return pdf; }, fixedLayout);
}

// ---- The financial statement

Node statementHeading(const statements::StatementPrint& s, const QString& dateRun) {
    // Company name upper-cased above a fixed subtitle; the right-hand column is right-aligned to
    // the page edge.
    const Node left =
        column({text(s.companyName.toUpper(), textStyle(20, kCompanyBlue, true)),
                text(QStringLiteral("FINANCIAL REPORTING ARCHITECTURE MODULE"), textStyle(9, kGrey))});
    const Node right = column({text(s.title.toUpper(), textStyle(14, kTitle, true), Align::right),
                               text(QStringLiteral("Date Run: ") + dateRun, textStyle(10), Align::right)},
                              {0.0, CrossAlign::end});
    // The right column takes its natural width, the left one takes what remains, and a 16-point
    // gap separates them.
    return row({flex(left, 1.0, 120.0), natural(right)}, {Justify::spaceBetween, CrossAlign::start, 16.0});
}

Node statementTable(const statements::StatementPrint& s) {
    const money::Format format{rupeesAsRs(s.currencySymbol), s.decimalPlaces};
    // The trial-balance layout turns on this exact title match.
    const bool trialBalance = s.title == kTrialBalance;
    const QMarginsF pad(6, 6, 6, 6);
    const TextStyle head = textStyle(10, Qt::white, true);
    const TextStyle body;

    TableSpec spec;
    spec.head = {cell(QStringLiteral("Code"), head, Align::left, pad),
                 cell(QStringLiteral("Account Description Head"), head, Align::left, pad),
                 cell(rupeesAsRs(s.thirdHeading), head, Align::right, pad),
                 cell(rupeesAsRs(s.fourthHeading), head, Align::right, pad)};
    for (const QVariantMap& r : s.rows) {
        const double dr = amountOf(r, "dr");
        const double cr = amountOf(r, "cr");
        // Rows are skipped by their printed text, so an amount too small to show at the company's
        // places counts as empty here. Rows of other statements are never skipped.
        if (trialBalance && rowAmount(format, dr) == QLatin1String("-") &&
            rowAmount(format, cr) == QLatin1String("-"))
            continue;
        // The trial balance fills third and fourth columns with Dr and Cr; otherwise "balance"
        // goes third and the fourth stays empty.
        const QString first = rowAmount(format, trialBalance ? dr : amountOf(r, "balance"));
        const QString second = trialBalance ? rowAmount(format, cr) : QString();
        spec.body << QList<TableCell>{
            cell(QLatin1Char('#') + r.value(QStringLiteral("code")).toString(), body, Align::left, pad),
            cell(r.value(QStringLiteral("name")).toString(), body, Align::left, pad),
            cell(first, body, Align::right, pad), cell(second, body, Align::right, pad)};
    }
    // The code and amount columns take their widest cell and keep it whole; the description
    // takes the rest and wraps.
    spec.columns = {TableWidth::content(), TableWidth::flex(), TableWidth::content(), TableWidth::content()};
    // A filled head row over a light grid around every cell; the head repeats on each page the
    // table spans.
    spec.headFill = kInk;
    spec.grid = TableLine{0.5, kCellBorder};
    spec.repeatHead = true;
    return table(std::move(spec));
}

// Points between the two totals, so two long totals never touch.
constexpr double kTotalsGap = 12.0;

Node totalsBox(const statements::StatementPrint& s) {
    const TextStyle totals = textStyle(11, kTotals, true);
    // The label wraps; a total keeps whole, drawn smaller rather than broken where its part is
    // too narrow.
    const Node line = row({flex(text(s.totalsLabel, textStyle(10, kInk, true)), 5.0),
                           flex(whole(text(rupeesAsRs(s.firstTotal), totals, Align::right)), 2.0),
                           flex(whole(text(rupeesAsRs(s.secondTotal), totals, Align::right)), 2.0)},
                          // Each total in its own cell, a gap apart: two long ones never run together.
                          {Justify::start, CrossAlign::center, kTotalsGap});
    // The totals row sits in an 8-point padded box between two 1.5-point rules.
    return column(
        {rule(1.5, kBoxRule), box(line, BoxStyle{.padding = QMarginsF(8, 8, 8, 8)}), rule(1.5, kBoxRule)});
}

// The footer sits at the foot of every page; the flow keeps clear of it.
QList<Page> withFooterOnEveryPage(const QList<Node>& flow) {
    const Node footer = text(QStringLiteral("Generated securely via Quenlo ERP Engine Audit Module"),
                             textStyle(8, kFooter), Align::center);
    const PageSetup page = a4();
    // The footer is measured at content width, and the bottom margin grows by its height plus a
    // 12-point clearance. paginate therefore never fills that band. For example, a 10-point footer
    // makes the flow's bottom margin 32 + 10 + 12 = 54.
    const double footerHeight = footer->heightFor(page.contentWidth());
    const double clearance = 12.0;
    PageSetup body = page;
    body.margins.setBottom(page.margins.bottom() + footerHeight + clearance);
    QList<Page> pages = paginate(flow, body, PageMode::multiPage);
    // Each page gets the same footer node, placed so its bottom edge meets the real content
    // bottom, inside the reserved band.
    for (Page& p : pages)
        p.append(Placement{footer, QPointF(page.margins.left(), page.contentBottom() - footerHeight),
                           page.contentWidth()});
    return pages;
}

// The party statement's texts: "₹" as "Rs.", "$" as "USD ", "€" as "EUR ", then only what the
// embedded face itself has a glyph for (a fallback font would not be embedded with it), without
// control characters.
QString fontSafe(const QString& text) {
    // Built once, from the default text style's font; every later call tests glyphs against this
    // one face.
    static const QRawFont face = QRawFont::fromFont(faceFor(TextStyle{})->font);
    QString replaced = text;
    // Replacements run before filtering, so "$" and "€" never reach the glyph test; each gains a
    // trailing space.
    replaced.replace(QStringLiteral("₹"), QStringLiteral("Rs."))
        .replace(QStringLiteral("$"), QStringLiteral("USD "))
        .replace(QStringLiteral("€"), QStringLiteral("EUR "));
    QString out;
    out.reserve(replaced.size());
    // toUcs4 yields whole code points, so a character outside the BMP is tested as one. C0 and C1
    // controls, newlines included, are dropped, which leaves the text one paragraph.
    for (const char32_t c : replaced.toUcs4()) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            continue;
        // ASCII is always kept; other characters stay only where the face has a glyph of its own.
        if (c >= 0x80 && !face.supportsCharacter(c))
            continue;
        out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

// ---- The party statement of account

QString cellText(const QVariantMap& row, const char* key, const QString& missing) {
    // An absent or null value gives `missing` (e.g. "-" for a debit), and either way the text
    // passes through fontSafe.
    const QVariant v = row.value(QLatin1String(key));
    return fontSafe(v.isValid() && !v.isNull() ? v.toString() : missing);
}

Node outstandingTable(const QList<QVariantMap>& rows) {
    const QMarginsF pad(4, 6, 4, 6);
    const TextStyle head = textStyle(9, Qt::white, true);
    const TextStyle body = textStyle(9);
    const TextStyle strong = textStyle(9, Qt::black, true);
    TableSpec spec;
    // Only the particulars wrap: dates, references and amounts keep whole.
    constexpr CellFlow kWhole = CellFlow::whole;
    // Flex shares sum to 17. The five whole columns widen to their widest cells from room the
    // particulars column can spare, and it can shrink only down to its widest word.
    spec.columns = {TableWidth::flex(2, kWhole),   TableWidth::flex(3, kWhole),
                    TableWidth::flex(4),           TableWidth::flex(2.5, kWhole),
                    TableWidth::flex(2.5, kWhole), TableWidth::flex(3, kWhole)};
    const QString heads[] = {"Date", "Ref No", "Particulars", "DEBIT (+)", "CREDIT (-)", "Balance"};
    // Columns 3 to 5 hold amounts and are right-aligned, heads included.
    for (int c = 0; c < 6; ++c)
        spec.head << cell(fontSafe(heads[c]), head, c >= 3 ? Align::right : Align::left, pad);
    for (const QVariantMap& r : rows)
        spec.body << QList<TableCell>{
            cell(cellText(r, "date", {}), body, Align::left, pad),
            cell(cellText(r, "bill_no", {}), strong, Align::left, pad),
            cell(cellText(r, "particulars", {}), body, Align::left, pad),
            cell(cellText(r, "debit", QStringLiteral("-")), body, Align::right, pad),
            cell(cellText(r, "credit", QStringLiteral("-")), body, Align::right, pad),
            cell(cellText(r, "balance", {}), strong, Align::right, pad)};
    spec.headFill = kInk;
    spec.lineBetween = TableLine{0.5, kRowRule};
    spec.lineUnder = TableLine{0.5, kTableRule};
    // The head row prints once, on the table's first page only.
    spec.repeatHead = false;
    return table(std::move(spec));
}

} // namespace

void PdfFinancialHelper::generateAndPrintStatement(const QString& thirdHeading, const QString& fourthHeading,
                                                   const QString& companyName, const QString& currencySymbol,
                                                   const QString& firstTotal, const QString& secondTotal,
                                                   const QString& totalsLabel, const QList<QVariantMap>& rows,
                                                   const QString& title) {
    // Forwards the separate strings into one StatementPrint by designated initializers.
    generateAndPrintStatement(statements::StatementPrint{
        .thirdHeading = thirdHeading,
        .fourthHeading = fourthHeading,
        .companyName = companyName,
        .currencySymbol = currencySymbol,
        .firstTotal = firstTotal,
        .secondTotal = secondTotal,
        .totalsLabel = totalsLabel,
        .rows = rows,
        .title = title,
    });
}

void PdfFinancialHelper::generateAndPrintStatement(const statements::StatementPrint& statement) {
    // Lays out first, then hands the finished document to the dialog with fixedLayout set.
    handOver(layoutStatement(statement), true);
}

StatementDocument PdfFinancialHelper::layoutStatement(const statements::StatementPrint& s) {
    // The run date comes from the platform clock as yyyy-MM-dd.
    const QString dateRun = platform::clock().now().toString(QStringLiteral("yyyy-MM-dd"));
    // Heading, a divider with 9.5 points either side, the table, then the totals box; the footer
    // is added page by page.
    const QList<Node> flow = {statementHeading(s, dateRun),
                              column({gap(9.5), rule(1, kDivider), gap(9.5)}),
                              gap(10),
                              statementTable(s),
                              gap(16),
                              totalsBox(s)};
    // For example, "Trial Balance" becomes "Trial_Balance_Report.pdf".
    const QString jobName =
        QString(s.title).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral("_Report.pdf");
    // writePdf receives pages already paginated with footers, on the same A4 setup used to measure
    // them.
    return StatementDocument{jobName, writePdf(withFooterOnEveryPage(flow), a4(), s.title)};
}

void PdfFinancialHelper::printOutstanding(const QString& partyName, const QString& closingBalance,
                                          const QList<QVariantMap>& rows, const QString& title) {
    handOver(layoutOutstanding(partyName, closingBalance, rows, title), false);
}

StatementDocument PdfFinancialHelper::layoutOutstanding(const QString& partyName,
                                                        const QString& closingBalance,
                                                        const QList<QVariantMap>& rows,
                                                        const QString& title) {
    // Unlike the statement's date, this stamp includes hours and minutes.
    const QString stamp = platform::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString cleanTitle = sanitizeForPdfFont(title);
    // The label wraps between its words; the closing balance keeps whole.
    const Node closingLabel =
        text(sanitizeForPdfFont(QStringLiteral("CONSOLIDATED FINANCIAL CLOSING OUTSTANDING MATRIX:")),
             textStyle(10, kInk, true));
    // The label may shrink only to its widest word and wraps between words; the balance takes its
    // natural width, kept on one line.
    const Node closing = row({flex(closingLabel, 1.0, closingLabel->narrowestWidth()),
                              natural(whole(text(sanitizeForPdfFont(closingBalance),
                                                 textStyle(12, kClosing, true), Align::right)))},
                             {Justify::spaceBetween, CrossAlign::center, 12.0});
    const QList<Node> flow = {
        text(sanitizeForPdfFont(partyName).toUpper(), textStyle(18, kInk, true)),
        gap(4),
        text(cleanTitle, textStyle(12, kGrey, true)),
        gap(4),
        text(sanitizeForPdfFont(QStringLiteral("Generated on: ") + stamp), textStyle(9, kFooter)),
        gap(16),
        rule(1, kCellBorder),
        gap(12),
        outstandingTable(rows),
        gap(16),
        closing,
    };
    // Built from the cleaned title with "_Export" and no file extension.
    const QString jobName =
        QString(cleanTitle).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral("_Export");
    // Here renderPdf paginates the flow itself; these pages carry no footer.
    return StatementDocument{jobName, renderPdf(flow, a4(), PageMode::multiPage, cleanTitle)};
}

// Public entry to the same filter the outstanding layout uses internally.
QString PdfFinancialHelper::sanitizeForPdfFont(const QString& text) {
    return fontSafe(text);
}
