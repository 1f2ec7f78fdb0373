// The ledger book's layout: the head with the period and the stamp, the account block with its
// opening, the postings table, the totals and the closing box.
#include "documents/ledger_book_pdf.h"

#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/table.h"
#include "documents/pdf/text.h"
#include "platform/pdf_document.h"
#include "platform/platform.h"
#include "platform/print_dialog.h"

namespace {

using namespace pdf;

constexpr double kMargin = 32.0;
constexpr qsizetype kCountingStep = 512;
const QColor kGrey(0x75, 0x75, 0x75);
const QColor kRule(0xE0, 0xE0, 0xE0);
const QColor kHeadFill(0x26, 0x32, 0x38);
const QColor kOpeningFill(0xE3, 0xF2, 0xFD);
const QColor kClosingFill(0xF5, 0xF5, 0xF5);
const QColor kVoucherBlue(0x15, 0x65, 0xC0);
const QColor kDebitGreen(0x2E, 0x7D, 0x32);
const QColor kCreditRed(0xC6, 0x28, 0x28);

TableCell cell(const QString& content, const TextStyle& s, Align align = Align::left) {
    return TableCell{text(content, s, align), QMarginsF(4, 5, 4, 5), align};
}

Node heading(const LedgerBookRequest& r) {
    const QString period = QStringLiteral("Statement Period: ") + ledger::dayText(r.from) +
                           QStringLiteral(" to ") + ledger::dayText(r.to);
    const QString stamp = platform::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return row(
        {flex(column({text(QStringLiteral("Velquor GENERAL LEDGER BOOK"), textStyle(14, Qt::black, true)),
                      text(period, textStyle(10, kGrey))},
                     {2.0})),
         natural(text(QStringLiteral("Generated: ") + stamp, textStyle(9, kGrey), Align::right))},
        {Justify::spaceBetween, CrossAlign::start, 12.0});
}

// The book's currency mark (every "₹" as "Rs.") at the request's decimals.
money::Format bookFormat(const LedgerBookRequest& r) {
    return money::Format{ledger::bookMark(r.currencySymbol), r.decimalPlaces};
}

// The opening and the closing: a bold line on a rounded fill.
Node balanceBox(const QString& line, double size, const QColor& fill) {
    return box(text(line, textStyle(size, Qt::black, true)), BoxStyle{.border = 0.0,
                                                                      .borderColor = Qt::black,
                                                                      .radius = 4.0,
                                                                      .padding = QMarginsF(10, 8, 10, 8),
                                                                      .fill = fill});
}

Node accountBlock(const LedgerBookRequest& r, const money::Format& format) {
    const Node who =
        column({text(QStringLiteral("ACCOUNT PROFILE DETAILS:"), textStyle(9, kGrey, true)),
                text(r.accountName, textStyle(13, Qt::black, true)),
                text(QStringLiteral("Account Ledger Head System Code: ") + QString::number(r.accountCode),
                     textStyle(10))},
               {2.0});
    const Node opening =
        balanceBox(QStringLiteral("PERIOD OPENING: ") + money::drCr(r.opening, format), 11, kOpeningFill);
    return row({flex(who), natural(opening)}, {Justify::spaceBetween, CrossAlign::center, 12.0});
}

void forEachPosting(const LedgerBookRequest& r, const LedgerPostingSink& each) {
    if (r.source) {
        r.source(each);
        return;
    }
    for (const ledger::Posting& p : r.postings)
        each(p);
}

// What the reads of the postings found: the first read sums the totals and counts the lines,
// the later ones count how far the layout has come.
struct BookRead {
    bool counted = false;
    ledger::TotalsSum sum;
    qsizetype lines = 0;
    qsizetype laidOut = 0;
};

Node postingsTable(const LedgerBookRequest& r, const money::Format& format, BookRead& read) {
    TableSpec spec;
    // Only the narration wraps: dates, voucher numbers and amounts keep whole.
    constexpr CellFlow kWhole = CellFlow::whole;
    spec.columns = {TableWidth::flex(2, kWhole), TableWidth::flex(3, kWhole), TableWidth::flex(5),
                    TableWidth::flex(2, kWhole), TableWidth::flex(2, kWhole)};
    const TextStyle head = textStyle(10, Qt::white, true);
    const QString heads[] = {QStringLiteral("DATE"), QStringLiteral("VOUCHER NO."),
                             QStringLiteral("PARTICULARS / NARRATION"), QStringLiteral("DEBIT (Dr)"),
                             QStringLiteral("CREDIT (Cr)")};
    for (int c = 0; c < 5; ++c)
        spec.head << cell(heads[c], head, c >= 3 ? Align::right : Align::left);
    spec.streamedBody = [&r, format, &read](const TableRowSink& sink) {
        const TextStyle dash = textStyle(10, kGrey);
        const bool first = !read.counted;
        read.laidOut = 0;
        forEachPosting(r, [&](const ledger::Posting& p) {
            if (first) {
                read.sum.add(p.amount, p.accountSign);
                // While the lines are still being counted there is no page to tell of.
                if (++read.lines % kCountingStep == 0 && r.progress)
                    r.progress(read.lines, 0);
            }
            ++read.laidOut;
            const bool debit = p.accountSign == 1;
            const TableCell amountCell = cell(money::text(p.amount, format),
                                              textStyle(10, debit ? kDebitGreen : kCreditRed), Align::right);
            const TableCell none = cell(QStringLiteral("--"), dash, Align::right);
            sink(
                QList<TableCell>{cell(ledger::postingDay(p.voucherDate), textStyle(9)),
                                 cell(ledger::voucherText(p.voucherNumber), textStyle(9, kVoucherBlue, true)),
                                 cell(ledger::narrationText(p.narration), textStyle(9)),
                                 debit ? amountCell : none, debit ? none : amountCell});
        });
        read.counted = true;
    };
    spec.headFill = kHeadFill;
    spec.grid = TableLine{0.5, kRule};
    spec.repeatHead = false;
    return table(std::move(spec));
}

} // namespace

namespace ledger_book {

StatementDocument layout(const LedgerBookRequest& r) {
    const money::Format format = bookFormat(r);
    // The table reads the postings once as it is made: the totals are known before the flow.
    BookRead read;
    read.sum = ledger::TotalsSum(format.places);
    const Node postings = postingsTable(r, format, read);
    const ledger::Totals totals = read.sum.closedAt(r.opening);
    const Node closing = balanceBox(QStringLiteral("STATEMENT CLOSING RUNNING BALANCE: ") +
                                        money::drCr(totals.closing, format),
                                    12, kClosingFill);
    const QList<Node> flow = {
        heading(r),
        gap(8),
        rule(0.5, kRule),
        gap(12),
        accountBlock(r, format),
        gap(14),
        postings,
        gap(12),
        text(QStringLiteral("Total Dr: ") + money::text(totals.debits, format),
             textStyle(10, kDebitGreen, true), Align::right),
        gap(4),
        text(QStringLiteral("Total Cr: ") + money::text(totals.credits, format),
             textStyle(10, kCreditRed, true), Align::right),
        gap(10),
        row({flex(gap(0)), natural(closing)}),
    };
    const PageSetup page{kA4Portrait, QMarginsF(kMargin, kMargin, kMargin, kMargin)};
    const QString jobName = ledger::jobName(r.accountName);
    PageWritten written;
    if (r.progress)
        written = [&r, &read](int) { r.progress(read.laidOut, read.lines); };
    // Past a few hundred pages the PDF goes on in a temporary file, so that a year of the busiest
    // account is never held whole, here or in the preview.
    platform::PdfSpool spool;
    renderPdfTo(spool, flow, page, PageMode::multiPage, jobName, written);
    return StatementDocument{jobName, spool.finish()};
}

void print(const LedgerBookRequest& request) {
    present(layout(request));
}

void present(const StatementDocument& document) {
    const platform::PdfDocument pdf = document.pdf;
    // The book is laid out on A4 already: whatever paper the dialog proposes, it gets this document.
    platform::printDialog().present(
        document.jobName, [pdf] { return pdf; }, true);
}

} // namespace ledger_book
