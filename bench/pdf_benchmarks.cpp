// The A4 writer from rows to PDF bytes for a 10-line and a 200-line invoice, and beside them the
// floor: one bare QPainter pass that paints the 200 lines' texts, fills and rules on a QPdfWriter
// with the same font and page breaks, measuring nothing. The writer's cost over the floor is its
// own reading, measuring and pagination.
#include "pdf_benchmarks.h"
#include "results_table.h"

#include "documents/pdf_invoice_helper.h"
#include "domain/number_text.h"
#include "platform/fonts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

namespace {

QList<A4PrintRow> invoiceRows(int count) {
    QList<A4PrintRow> rows;
    for (int i = 1; i <= count; ++i)
        rows << A4PrintRow{{"product_id", i},   {"name", QStringLiteral("PRODUCT %1 FAMILY PACK").arg(i)},
                           {"price", 49.5 + i}, {"qty", 1 + i % 7},
                           {"unit", "PCS"},     {"tax_percent", i % 3 == 0 ? 12.0 : 18.0}};
    return rows;
}

// The header, party and company are fixed for every write, so two readings differ only in their
// rows.
const A4PrintHeader kHeader{{"voucher_number", "INV/26-27/0042"},
                            {"voucher_date", "2026-12-15T10:30:00.000"},
                            {"payment_mode", "CREDIT"}};
const A4PrintParty kParty{{"id", 100001},
                          {"name", "RAVI STORES"},
                          {"address", "4 Bazaar Street, Madurai"},
                          {"phone", "9000000001"},
                          {"gstin", "33ABCDE1234F1Z5"}};
const QVariantMap kCompany{{"company_name", "ACME TRADERS"},
                           {"address", "12 MARKET ROAD"},
                           {"phone", "9876543210"},
                           {"gstin", "33AAAAA0000A1Z0"},
                           {"tax_regime", "INDIAN_GST"}};

// Only the PDF bytes of the layout are kept; the rest of its result is dropped.
QByteArray writeInvoice(const QList<A4PrintRow>& rows) {
    return PdfInvoiceHelper::layoutA4Invoice(rows, ErpDocumentType::salesInvoice, kHeader, kParty, kCompany)
        .pdf;
}

// Latin-1 keeps each byte as one character; the pattern requires a character other than "s" after
// "/Page", so the "/Type /Pages" tree node is not counted as a page.
int pagesIn(const QByteArray& pdf) {
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The same 200 lines painted straight onto the writer: a head row on each page, six texts, a
// fill and a rule per line, a new page every `perPage` lines.
QByteArray barePass(const QList<A4PrintRow>& rows, int perPage) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one unit is one point, so the coordinates below are points on a
    // margin-free A4 page of about 595 by 842.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QFont font(platform::documentFontFamily());
    font.setPointSizeF(9);
    font.setHintingPreference(QFont::PreferNoHinting);
    QFont bold = font;
    bold.setBold(true);
    QPainter painter(&writer);
    // The left edges of the six columns, in points; head texts and cells share them.
    const double x[] = {36, 66, 450, 490, 520, 559};
    double y = 32;
    for (int i = 0; i < rows.size(); ++i) {
        if (i % perPage == 0) {
            if (i > 0)
                writer.newPage();
            y = 32;
            painter.fillRect(QRectF(32, y, 531, 21), QColor(0x0F, 0x17, 0x2A));
            painter.setFont(bold);
            painter.setPen(Qt::white);
            const char* heads[] = {"#", "ITEM DESCRIPTION", "RATE", "QTY", "TAX %", "AMOUNT"};
            for (int c = 0; c < 6; ++c)
                painter.drawText(QPointF(x[c], y + 14), QString::fromLatin1(heads[c]));
            y += 21;
        }
        const A4PrintRow& r = rows[i];
        // Odd lines get a light band, so the shading alternates line by line.
        if (i % 2)
            painter.fillRect(QRectF(32, y, 531, 22.5), QColor(0xF8, 0xFA, 0xFC));
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Quantity is read as a double for the amount and as an int for its text.
        const double price = r.value("price").toDouble(), qty = r.value("qty").toDouble();
        const QString cells[] = {QString::number(i + 1),
                                 r.value("name").toString(),
                                 numtext::fixed(price, 2),
                                 QStringLiteral("%1 PCS").arg(r.value("qty").toInt()),
                                 QString::number(r.value("tax_percent").toDouble()) + "%",
                                 numtext::fixed(price * qty, 2)};
        for (int c = 0; c < 6; ++c)
            painter.drawText(QPointF(x[c], y + 14.4), cells[c]);
        // A half-point rule laid at the foot of each 22.5-point line.
        painter.fillRect(QRectF(32, y + 22.25, 531, 0.5), QColor(0xE2, 0xE8, 0xF0));
        y += 22.5;
    }
    // Ending the painter finishes the document into the buffer before its bytes are returned.
    painter.end();
    return bytes;
}

// Every row repeats `run` until at least one second of time has passed and reports in
// milliseconds.
void addRow(const std::string& name, double targetMs, std::function<void()> run) {
    describe({name, targetMs, {}});
    benchmark::RegisterBenchmark(name.c_str(),
                                 [run](benchmark::State& state) {
                                     for (auto _ : state)
                                         run();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
}

} // namespace

void registerPdfBenchmarks() {
    const QList<A4PrintRow> ten = invoiceRows(10);
    const QList<A4PrintRow> twoHundred = invoiceRows(200);
    const int pages = pagesIn(writeInvoice(twoHundred)); // also loads the fonts before any timing
    // Ceiling division, so the bare pass breaks pages as evenly as the writer's page count allows:
    // 200 lines over 6 pages gives 34 a page, five pages of 34 and a last of 30.
    const int perPage = (200 + pages - 1) / pages;
    addRow("A4 invoice, 10 lines: rows to PDF bytes", 20.0,
           [ten] { benchmark::DoNotOptimize(writeInvoice(ten)); });
    addRow("A4 invoice, 200 lines (" + std::to_string(pages) + " pages): rows to PDF bytes", 50.0,
           [twoHundred] { benchmark::DoNotOptimize(writeInvoice(twoHundred)); });
    // The rows are captured by value, so each turn paints the same 200 lines at the same page
    // length.
    addRow("  floor: bare QPainter pass, the same 200 lines on a QPdfWriter", 0.0,
           [twoHundred, perPage] { benchmark::DoNotOptimize(barePass(twoHundred, perPage)); });
}

} // namespace bench
