// What an A4 trade document shows, read from the writer's keyed inputs and the company profile
// with every fallback applied: the texts, the lines with their amounts, the totals and the tax
// split. No layout here; pdf_invoice_helper paints it.
#pragma once

#include "domain/company_settings.h"
#include "domain/money.h"
#include "domain/tax_accounting_engine.h"
#include "model/a4_print_mapping.h"
#include "model/erp_document_type.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

struct A4Line {
    QString name;
    double price = 0.0;
    qint64 qty = 0;
    QString unit;
    double taxPercent = 0.0;
    double amount() const { return price * double(qty); }
};

// Which tax labels a company's regime prints with.
enum class TaxLabels { indianGst, uaeVat, other };

struct A4InvoiceContent {
    ErpDocumentType type = ErpDocumentType::salesInvoice;
    QString companyName; // as stored; the heading upper-cases it, the "For " line does not
    QString companyAddress;
    QString companyPhone;
    QString companyGstin;
    TaxLabels labels = TaxLabels::indianGst;
    QString currencyMark = company::defaultMark(); // the company's one mark, which the total prints with
    int places = money::kDefaultPlaces;            // the company's decimal places: every amount and rate

    QString number;
    QString date; // YYYY-MM-DD
    QString paymentMode;
    bool interState = false;
    bool duplicateCopy = false; // every page carries the duplicate mark
    QString supplierBillNo;     // empty: no "Supplier Bill No: " line

    QString partyName;
    QString partyAddress;
    QString partyPhone; // empty: no "Contact: " line
    QString partyGstin; // empty: no party tax-id line

    QList<A4Line> lines;
    double subtotal = 0.0;
    double tax = 0.0;
    TaxBreakdownResult split;

    // Tax above zero, not merely tax switched on.
    bool hasTax() const { return tax > 0.0; }
    double grandTotal() const;

    QString title() const;
    QString partyLabel() const;
    QColor accent() const;
    QString companyTaxIdLabel() const; // "GSTIN: ", "TRN: ", "TAX ID: "
    QString partyTaxIdLabel() const;   // "Party GSTIN: ", "Party TRN: ", "Party TAX ID: "
    QString taxColumnLabel() const;    // "TAX %" or "VAT %"
    // The summary's tax rows with their amounts, in print order.
    QList<std::pair<QString, double>> taxRows() const;
    // The title without blanks, "_", the number with path characters made "_", ".pdf".
    QString jobName() const;
};

// Reads the writer's inputs. `company` holds the company's settings (their defaults before setup);
// `now` dates an undated document. Throws Refusal for a date text too short to hold a calendar day.
A4InvoiceContent readA4InvoiceContent(const QList<A4PrintRow>& rows, ErpDocumentType type,
                                      const A4PrintHeader& header, const A4PrintParty& party,
                                      const company::Settings& company, const QDateTime& now);
