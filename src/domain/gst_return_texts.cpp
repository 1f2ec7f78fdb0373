// The GST desk's texts. Widths in the report are minimums: a longer value is never cut (beyond
// the party and GSTIN cuts) and pushes the rest of its line to the right.
#include "domain/gst_return_texts.h"

#include "domain/company_settings.h"
#include "domain/money.h"

#include <QLocale>

#include <algorithm>

namespace gst {

namespace {

const QChar kBlank = QLatin1Char(' ');
const QString kLineFeed = QStringLiteral("\n");
// The fixed rule width of the Indian report, and the least width of the fitted report.
constexpr int kReportWidth = 90;

// Returns nullopt for a missing key, which gives an invalid QVariant, and for a null cell. An
// empty string stays an empty string.
std::optional<QString> textOf(const QVariant& cell) {
    if (!cell.isValid() || cell.isNull())
        return std::nullopt;
    return cell.toString();
}

// Missing or null cells count as 0.0, and text that QVariant cannot read as a number also yields
// 0.0.
double amountOf(const QVariant& cell) {
    return cell.isValid() && !cell.isNull() ? cell.toDouble() : 0.0;
}

// Passing false to leftJustified means the text is never truncated, only padded. rightIn below
// works the same way.
QString leftIn(const QString& text, int width) {
    return text.leftJustified(width, kBlank, false);
}

QString rightIn(const QString& text, int width) {
    return text.rightJustified(width, kBlank, false);
}

// Joins the fields with one blank each and ends the line.
QString fields(const QStringList& parts) {
    return parts.join(kBlank) + kLineFeed;
}

// A month's rows run to thousands of lines: each field goes straight onto the end of the text,
// padded where it is short, rather than into a list of its own copies joined afterwards.
void appendLeft(QString& out, const QString& text, int width) {
    out += text;
    if (text.size() < width)
        out.resize(out.size() + width - text.size(), kBlank);
}

void appendRight(QString& out, const QString& text, int width) {
    // The padding goes in before the text, which right-aligns it. A text already at or over width
    // gets none.
    if (text.size() < width)
        out.resize(out.size() + width - text.size(), kBlank);
    out += text;
}

// Commas, quotes and line breaks are the characters that would split or break a comma-separated
// field.
bool needsQuotes(const QString& text) {
    for (const QChar c : text)
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            return true;
    return false;
}

// `text` in double quotes, each inner quote doubled.
void appendQuoted(QString& out, const QString& text) {
    // Example: He said "hi" becomes "He said ""hi""".
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            out += QLatin1Char('"');
        out += c;
    }
    out += QLatin1Char('"');
}

// csvField(text), onto the end of `out`.
void appendField(QString& out, const QString& text) {
    if (needsQuotes(text))
        appendQuoted(out, text);
    else
        out += text;
}

QString reportParty(const Gstr1Row& row) {
    const QString name = partyNameShown(row);
    // Names over 20 characters become 17 characters plus "...", 20 in all, which fits the 22-wide
    // column. Example: a 25-character name prints as its first 17 and the dots.
    return name.size() > 20 ? name.left(17) + QStringLiteral("...") : name;
}

QString reportGstin(const Gstr1Row& row) {
    // A row without a GSTIN reads "B2C RETAIL". Anything longer than 16 characters is cut to 16
    // with no marker, inside the 18-wide column.
    const QString gstin = row.partyGstin.value_or(QStringLiteral("B2C RETAIL"));
    return gstin.size() > 16 ? gstin.left(16) : gstin;
}

} // namespace

Month monthOf(const QDate& day) {
    const QDate first(day.year(), day.month(), 1);
    // Adding a month to the first and stepping back one day gives the true last day, whatever the
    // month's length. Any day in February gives the 1st to the 28th or 29th.
    return {first, first.addMonths(1).addDays(-1)};
}

QString monthTitle(const QDate& day) {
    // A fixed English locale keeps the month name the same whatever the system language, and the
    // title is uppercased.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(day, QStringLiteral("MMMM yyyy"))
        .toUpper();
}

Gstr1Row readGstr1Row(const QVariantMap& cells) {
    Gstr1Row row;
    // hasInvoiceNo separates a null invoice number, shown as "N/A", from an empty one, shown
    // empty.
    if (const std::optional<QString> n = textOf(cells.value(QStringLiteral("invoice_no")))) {
        row.invoiceNo = *n;
        row.hasInvoiceNo = true;
    }
    row.partyName = textOf(cells.value(QStringLiteral("party_name")));
    row.partyGstin = textOf(cells.value(QStringLiteral("party_gstin")));
    row.placeOfSupply = textOf(cells.value(QStringLiteral("place_of_supply")));
    // Absent or null amounts read as zero, so a row always has all five figures.
    row.invoiceValue = amountOf(cells.value(QStringLiteral("invoice_value")));
    row.cgst = amountOf(cells.value(QStringLiteral("cgst_total")));
    row.sgst = amountOf(cells.value(QStringLiteral("sgst_total")));
    row.igst = amountOf(cells.value(QStringLiteral("igst_total")));
    row.vat = amountOf(cells.value(QStringLiteral("vat_total")));
    return row;
}

QList<Gstr1Row> readGstr1Rows(const QList<QVariantMap>& rows) {
    QList<Gstr1Row> read;
    read.reserve(rows.size());
    for (const QVariantMap& row : rows)
        read.append(readGstr1Row(row));
    return read;
}

// Sums in double, in row order. The taxable and gross columns of the reports take their totals
// from here.
Gstr1Totals totalsOf(const QList<Gstr1Row>& rows) {
    Gstr1Totals totals;
    for (const Gstr1Row& row : rows) {
        totals.taxable += row.taxable();
        totals.cgst += row.cgst;
        totals.sgst += row.sgst;
        totals.igst += row.igst;
        totals.vat += row.vat;
        totals.gross += row.invoiceValue;
    }
    return totals;
}

QString invoiceNoShown(const Gstr1Row& row) {
    return row.hasInvoiceNo ? row.invoiceNo : QStringLiteral("N/A");
}

QString partyNameShown(const Gstr1Row& row) {
    return row.partyName.value_or(QStringLiteral("Walk-In Customer"));
}

QString gstinStatusShown(const Gstr1Row& row) {
    return row.partyGstin.value_or(QStringLiteral("UNREGISTERED (B2C)"));
}

QString placeOfSupplyShown(const Gstr1Row& row) {
    return row.placeOfSupply.value_or(company::defaultState());
}

// A substring test, so both the "UNREGISTERED (B2C)" fallback and any status text containing "B2C"
// count.
bool isB2c(const QString& gstinStatus) {
    return gstinStatus.contains(QStringLiteral("B2C"));
}

QString amountText(double value, int places) {
    return money::figure(value, places);
}

QString rupeesText(double value, const company::Settings& company) {
    return money::text(value, company.moneyFormat());
}

// The same quoting the listing applies in place, for a single field.
QString csvField(const QString& text) {
    QString field;
    appendField(field, text);
    return field;
}

QStringList linesOf(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only one trailing empty piece is dropped, the one left by a final line feed. "a\n" gives
    // ["a"], and an empty text gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The header row names three tax columns under Indian GST and one labelled by taxLabel otherwise,
// and every data row and the totals row follow the same choice. The party name is always quoted.
// Invoice number, status and place are quoted only when needed, and amounts are never quoted.
QString gstr1Listing(const QList<Gstr1Row>& rows, const company::Settings& company) {
    const int places = company.places;
    const bool gst = company.isIndianGst();
    const QString taxHeads = gst ? QStringLiteral("CGST,SGST,IGST") : company.taxLabel();
    QString listing = QStringLiteral("Invoice No,Party/Customer Name,%1 Status,Place of Supply,"
                                     "Taxable Amount,%2,Gross Total Value")
                          .arg(company.taxNumberLabel(), taxHeads) +
                      kLineFeed;
    const auto heads = [&](double cgst, double sgst, double igst, double vat) {
        return gst ? QStringList{amountText(cgst, places), amountText(sgst, places), amountText(igst, places)}
                   : QStringList{amountText(vat, places)};
    };
    // About 112 characters per row are reserved so a long month does not keep reallocating.
    listing.reserve(listing.size() + rows.size() * 112);
    const QChar comma = QLatin1Char(',');
    for (const Gstr1Row& row : rows) {
        appendField(listing, row.invoiceNo);
        listing += comma;
        appendQuoted(listing, partyNameShown(row));
        listing += comma;
        appendField(listing, gstinStatusShown(row));
        listing += comma;
        appendField(listing, placeOfSupplyShown(row));
        listing += comma;
        listing += amountText(row.taxable(), places);
        listing += comma;
        if (gst) {
            for (const double head : {row.cgst, row.sgst, row.igst}) {
                listing += amountText(head, places);
                listing += comma;
            }
        } else {
            listing += amountText(row.vat, places);
            listing += comma;
        }
        listing += amountText(row.invoiceValue, places);
        listing += kLineFeed;
    }
    const Gstr1Totals totals = totalsOf(rows);
    const QStringList sums = QStringList{amountText(totals.taxable, places)} +
                             heads(totals.cgst, totals.sgst, totals.igst, totals.vat) +
                             QStringList{amountText(totals.gross, places)};
    // The four commas leave the party, status and place columns empty, so the sums start under
    // Taxable Amount.
    listing += QStringLiteral("TOTAL SUMMARY,,,,") + sums.join(QLatin1Char(',')) + kLineFeed;
    return listing;
}

DeskWords deskWords(const company::Settings& company) {
    if (company.isIndianGst())
        return {.listCaption = QStringLiteral("Section 4 & 5: Taxable Outward Supplies"),
                .exportButton = QStringLiteral("EXPORT GSTR-1 TO EXCEL"),
                .exportDone = QStringLiteral("📊 GSTR-1 Excel Spreadsheet generated successfully! Output "
                                             "compiled to console log trace."),
                .outwardTitle = QStringLiteral("3.1 Details of Outward Supplies (Output Tax Liabilities)"),
                .inputTitle = QStringLiteral("4. Eligible Input Tax Credit (ITC Ledger Status)"),
                .reportTitle = QStringLiteral("QUENLO ERP - GSTR-1 AUDIT REPORT"),
                .printTitle = QStringLiteral("GSTR-1 Audit Report"),
                .printJob = QStringLiteral("GSTR1_Audit_Report.pdf")};
    const QString tax = company.taxLabel();
    QString job = tax;
    // Blanks become underscores in the print job's file name. A tax label "Sales Tax" gives
    // "Sales_Tax_Audit_Report.pdf".
    job.replace(kBlank, QLatin1Char('_'));
    return {.listCaption = QStringLiteral("Taxable Outward Supplies"),
            .exportButton = QStringLiteral("EXPORT %1 LISTING TO EXCEL").arg(tax.toUpper()),
            .exportDone = QStringLiteral("📊 %1 listing generated successfully! Output compiled to "
                                         "console log trace.")
                              .arg(tax),
            .outwardTitle = QStringLiteral("Details of Outward Supplies (Output Tax Liabilities)"),
            .inputTitle = QStringLiteral("Eligible Input %1 Credit").arg(tax),
            .reportTitle = QStringLiteral("QUENLO ERP - %1 AUDIT REPORT").arg(tax.toUpper()),
            .printTitle = QStringLiteral("%1 Audit Report").arg(tax),
            .printJob = QStringLiteral("%1_Audit_Report.pdf").arg(job)};
}

namespace {

// The report of a regime other than Indian GST: the Indian report's columns, each widened to its
// widest text, and the rules and the title lines as wide as the widest line.
QString fittedReport(const QList<Gstr1Row>& rows, const QDate& period, const company::Settings& company) {
    const int places = company.places;
    const Gstr1Totals totals = totalsOf(rows);
    QList<QStringList> lines;
    lines << QStringList{QStringLiteral("INV NO"),
                         QStringLiteral("PARTY NAME"),
                         company.taxNumberLabel().toUpper() + QStringLiteral(" STATUS"),
                         QStringLiteral("TAXABLE AMT"),
                         QStringLiteral("TOTAL ") + company.taxLabel().toUpper(),
                         QStringLiteral("GROSS VALUE")};
    for (const Gstr1Row& row : rows)
        lines << QStringList{invoiceNoShown(row),
                             reportParty(row),
                             reportGstin(row),
                             amountText(row.taxable(), places),
                             amountText(row.totalGst(), places),
                             amountText(row.invoiceValue, places)};
    const QStringList sums{amountText(totals.taxable, places), amountText(totals.totalGst(), places),
                           amountText(totals.gross, places)};
    // Starting widths are the Indian report's columns. Each column then grows to its widest
    // heading or cell.
    QList<int> widths = {12, 22, 18, 12, 10, 12};
    for (const QStringList& line : lines)
        for (int i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], int(line[i].size()));
    // The sums sit only under the last three columns, hence the offset of 3.
    for (int i = 0; i < sums.size(); ++i)
        widths[i + 3] = std::max(widths[i + 3], int(sums[i].size()));
    const auto lineOf = [&](const QStringList& line) {
        return fields({leftIn(line[0], widths[0]), leftIn(line[1], widths[1]), leftIn(line[2], widths[2]),
                       rightIn(line[3], widths[3]), rightIn(line[4], widths[4]),
                       rightIn(line[5], widths[5])});
    };
    // Total width is the columns plus one blank between each pair. The starting widths give 86
    // plus 5, that is 91.
    int width = int(widths.size()) - 1;
    for (int w : widths)
        width += w;
    const QString heading = deskWords(company).reportTitle;
    const QString periodLine = QStringLiteral("PERIOD: ") + monthTitle(period);
    // The title and period lines are indented 34 blanks, so the rules also grow to cover the
    // longer of them.
    width = std::max({width, kReportWidth, 34 + int(heading.size()), 34 + int(periodLine.size())});
    const QString doubleRule = QString(width, QLatin1Char('=')) + kLineFeed;
    const QString singleRule = QString(width, QLatin1Char('-')) + kLineFeed;
    QString report = doubleRule;
    report += leftIn(QString(34, kBlank) + heading, width) + kLineFeed;
    report += leftIn(QString(34, kBlank) + periodLine, width) + kLineFeed;
    report += doubleRule;
    report += lineOf(lines.first());
    report += singleRule;
    for (qsizetype i = 1; i < lines.size(); ++i)
        report += lineOf(lines[i]);
    report += singleRule;
    // The label spans the first three columns and the two blanks between them, so the sums align
    // under their columns.
    report += fields({leftIn(QStringLiteral("SUMMARY TOTALS"), widths[0] + widths[1] + widths[2] + 2),
                      rightIn(sums[0], widths[3]), rightIn(sums[1], widths[4]), rightIn(sums[2], widths[5])});
    report += doubleRule;
    return report;
}

} // namespace

QString gstr1Report(const QList<Gstr1Row>& rows, const QDate& period, const company::Settings& company) {
    // Any other regime gets a report whose columns widen to fit. Only Indian GST uses the fixed
    // widths below.
    if (!company.isIndianGst())
        return fittedReport(rows, period, company);
    const int places = company.places;
    const QString doubleRule = QString(kReportWidth, QLatin1Char('=')) + kLineFeed;
    const QString singleRule = QString(kReportWidth, QLatin1Char('-')) + kLineFeed;
    QString report = doubleRule;
    // The title line has a fixed indent of 34 blanks and fixed trailing padding, whatever the rule
    // width.
    report += QString(34, kBlank) + QStringLiteral("QUENLO ERP - GSTR-1 AUDIT REPORT") + QString(24, kBlank) +
              kLineFeed;
    report += QString(34, kBlank) + QStringLiteral("PERIOD: ") + monthTitle(period) + QString(32, kBlank) +
              kLineFeed;
    report += doubleRule;
    report += fields({leftIn(QStringLiteral("INV NO"), 12), leftIn(QStringLiteral("PARTY NAME"), 22),
                      leftIn(company.taxNumberLabel().toUpper() + QStringLiteral(" STATUS"), 18),
                      rightIn(QStringLiteral("TAXABLE AMT"), 12),
                      rightIn(QStringLiteral("TOTAL ") + company.taxLabel().toUpper(), 10),
                      rightIn(QStringLiteral("GROSS VALUE"), 12)});
    report += singleRule;
    // Reserves one rule width plus a line feed per row, and eight extra lines for the rules, sums
    // and headings.
    report.reserve(report.size() + (rows.size() + 8) * (kReportWidth + 1));
    for (const Gstr1Row& row : rows) {
        // Each field is padded to the heading's width, so short values line up under it. A longer
        // value pushes the rest of its line right.
        appendLeft(report, invoiceNoShown(row), 12);
        report += kBlank;
        appendLeft(report, reportParty(row), 22);
        report += kBlank;
        appendLeft(report, reportGstin(row), 18);
        report += kBlank;
        appendRight(report, amountText(row.taxable(), places), 12);
        report += kBlank;
        appendRight(report, amountText(row.totalGst(), places), 10);
        report += kBlank;
        appendRight(report, amountText(row.invoiceValue, places), 12);
        report += kLineFeed;
    }
    report += singleRule;
    const Gstr1Totals totals = totalsOf(rows);
    // 54 is 12 + 22 + 18 plus the two separating blanks, so the sums line up under the taxable,
    // tax and gross columns.
    report += fields(
        {leftIn(QStringLiteral("SUMMARY TOTALS"), 54), rightIn(amountText(totals.taxable, places), 12),
         rightIn(amountText(totals.totalGst(), places), 10), rightIn(amountText(totals.gross, places), 12)});
    report += doubleRule;
    return report;
}

} // namespace gst
