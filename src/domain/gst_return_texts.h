// The GST desk's figures and texts: the month a moment falls in, each GSTR-1 row's taxable value
// and tax, the comma-separated listing and the fixed-width audit report. Pure text, no screens.
#pragma once

#include "domain/company_settings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace gst {

// The calendar month of `day`: its first and last day (day 0 of the following month).
struct Month {
    QDate first;
    QDate last;
};
Month monthOf(const QDate& day);
// The month as the report names it: the English month name and the year, upper case
// ("FEBRUARY 2028").
QString monthTitle(const QDate& day);

// One outward document of the month as the desk reads it. The texts stay unset where the
// document has no account or the account no value; a missing amount reads as 0.
struct Gstr1Row {
    QString invoiceNo;
    bool hasInvoiceNo = false;
    std::optional<QString> partyName;
    std::optional<QString> partyGstin;
    std::optional<QString> placeOfSupply;
    double invoiceValue = 0.0;
    double cgst = 0.0;
    double sgst = 0.0;
    double igst = 0.0;
    double vat = 0.0; // the one tax of a regime other than Indian GST

    // Every tax head the document holds, so that the taxable value is net of a VAT as of a GST.
    double totalGst() const { return cgst + sgst + igst + vat; }
    double taxable() const { return invoiceValue - totalGst(); }
};
// A row of DatabaseHelper::getGstr1Report, and all of them in their order.
Gstr1Row readGstr1Row(const QVariantMap& row);
QList<Gstr1Row> readGstr1Rows(const QList<QVariantMap>& rows);

struct Gstr1Totals {
    double taxable = 0.0;
    double cgst = 0.0;
    double sgst = 0.0;
    double igst = 0.0;
    double vat = 0.0;
    double gross = 0.0;
    double totalGst() const { return cgst + sgst + igst + vat; }
};
Gstr1Totals totalsOf(const QList<Gstr1Row>& rows);

// What the page and the listing show where a row has no value.
QString invoiceNoShown(const Gstr1Row& row);     // "N/A"
QString partyNameShown(const Gstr1Row& row);     // "Walk-In Customer"
QString gstinStatusShown(const Gstr1Row& row);   // "UNREGISTERED (B2C)"
QString placeOfSupplyShown(const Gstr1Row& row); // "TAMIL NADU"
// A GSTIN status of an unregistered buyer, which the page shows in blue-grey.
bool isB2c(const QString& gstinStatus);

// An amount in the listing and the report: the company's places, a "-" when negative, no grouping.
QString amountText(double value, int places = money::kDefaultPlaces);
// An amount on the desk's pages: the company's mark and places ("₹" and two decimals by default).
QString rupeesText(double value, const company::Settings& company = {});
// A listing field: in double quotes, inner quotes doubled, when it holds a comma, a double quote
// or a line break; as it is otherwise.
QString csvField(const QString& text);

// A text's lines: split at its line feeds, without the empty text after a final one.
QStringList linesOf(const QString& text);

// The desk's words: the Indian returns' names under Indian GST, the company's own tax otherwise.
struct DeskWords {
    QString listCaption;  // "Section 4 & 5: Taxable Outward Supplies", "Taxable Outward Supplies"
    QString exportButton; // "EXPORT GSTR-1 TO EXCEL", "EXPORT VAT LISTING TO EXCEL"
    QString exportDone;   // the message once the listing is written to the console
    QString outwardTitle; // "3.1 Details of Outward Supplies ...", "Details of Outward Supplies ..."
    QString inputTitle;   // "4. Eligible Input Tax Credit (ITC Ledger Status)", "Eligible Input VAT Credit"
    QString reportTitle;  // "QUENLO ERP - GSTR-1 AUDIT REPORT", "QUENLO ERP - VAT AUDIT REPORT"
    QString printTitle;   // the printed report's title: "GSTR-1 Audit Report", "VAT Audit Report"
    QString printJob;     // "GSTR1_Audit_Report.pdf", "VAT_Audit_Report.pdf"
};
DeskWords deskWords(const company::Settings& company);

// The comma-separated listing, every line ending with a line feed: the three GST heads under Indian
// GST, the regime's one tax otherwise, at the company's places.
QString gstr1Listing(const QList<Gstr1Row>& rows, const company::Settings& company = {});
// The fixed-width audit report of the month of `period`, every line ending with a line feed. Under
// Indian GST its columns have their fixed widths, a longer value pushing the rest of its line on;
// under another regime each column is as wide as its widest text, and the rules as wide as the
// lines, so that every figure stands in its column between the rules.
QString gstr1Report(const QList<Gstr1Row>& rows, const QDate& period, const company::Settings& company = {});

} // namespace gst
