// Reading an A4 trade document's inputs: fallbacks for every missing value, the totals and the
// tax split, and the texts that depend on the document kind and the company's tax regime.
#include "documents/pdf_invoice_content.h"

#include "domain/book_figures.h"
#include "domain/money.h"

#include "base/errors.h"
#include "domain/number_text.h"

#include <cmath>

namespace {

struct Kind {
    const char* titleWithTax;
    const char* titleWithoutTax;
    const char* partyLabel;
    const char* accent;
};

// By ErpDocumentType, in its order.
const Kind kKinds[] = {
    {"TAX INVOICE", "COMMERCIAL INVOICE", "BILL TO (CUSTOMER):", "#0F172A"},
    {"PURCHASE BILL", "INBOUND VOUCHER", "SUPPLIER / VENDOR:", "#16A34A"},
    {"CREDIT NOTE (SALES RETURN)", "CREDIT NOTE (SALES RETURN)", "CUSTOMER DETAILS:", "#DC2626"},
    {"DEBIT NOTE (PURCHASE RETURN)", "DEBIT NOTE (PURCHASE RETURN)", "VENDOR DETAILS:", "#D97706"},
};

const Kind& kindOf(ErpDocumentType type) {
    return kKinds[static_cast<int>(type)];
}

// A value that is there and not blank, as text; none otherwise.
std::optional<QString> present(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QString text = value.toString();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

QString textOr(const QVariantMap& map, const char* key, const QString& fallback) {
    return present(map.value(QLatin1String(key))).value_or(fallback);
}

bool isNumberType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A number held as one or as text that reads as one; infinities and NaN are no amounts to print.
std::optional<double> readReal(const QVariant& value) {
    double number = 0.0;
    if (isNumberType(value.typeId())) {
        number = value.toDouble();
    } else if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// A whole number of units, 0 for anything else (2.5, "two", none).
qint64 readWhole(const QVariant& value) {
    const std::optional<double> number = readReal(value);
    if (!number || std::trunc(*number) != *number || std::abs(*number) > 1e15)
        return 0;
    return qint64(*number);
}

A4Line readLine(const A4PrintRow& row) {
    A4Line line;
    line.name = textOr(row, "name", QStringLiteral("Product Line Item Description"));
    line.price = readReal(row.value(QStringLiteral("price"))).value_or(0.0);
    line.qty = readWhole(row.value(QStringLiteral("qty")));
    line.unit = textOr(row, "unit", QStringLiteral("PCS"));
    line.taxPercent = readReal(row.value(QStringLiteral("tax_percent"))).value_or(0.0);
    return line;
}

// The calendar day of the header's date-time text, or of `now` when the header has none.
QString dayOf(const QVariant& value, const QDateTime& now) {
    const QString text = present(value).value_or(now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    if (text.size() < 10)
        throw Refusal(QStringLiteral("the document date \"%1\" holds no calendar day").arg(text));
    return text.left(10);
}

TaxLabels labelsOf(const company::Settings& company) {
    if (company.isUaeVat())
        return TaxLabels::uaeVat;
    if (company.isIndianGst())
        return TaxLabels::indianGst;
    return TaxLabels::other;
}

QString shownOr(const QString& text, const QString& fallback) {
    return text.trimmed().isEmpty() ? fallback : text;
}

} // namespace

A4InvoiceContent readA4InvoiceContent(const QList<A4PrintRow>& rows, ErpDocumentType type,
                                      const A4PrintHeader& header, const A4PrintParty& party,
                                      const company::Settings& company, const QDateTime& now) {
    A4InvoiceContent c;
    c.type = type;
    c.companyName = shownOr(company.name, QStringLiteral("QUENLO ENTERPRISE"));
    c.companyPhone = shownOr(company.phone, QStringLiteral("N/A"));
    c.companyGstin = shownOr(company.taxNumber, QStringLiteral("NOT APPLICABLE"));
    c.companyAddress = shownOr(company.address, QStringLiteral("Quenlo Solutions Inc."));
    c.labels = labelsOf(company);
    c.currencyMark = company.currencyMark;
    c.places = company.places;

    c.number = textOr(header, "voucher_number", QStringLiteral("N/A"));
    c.date = dayOf(header.value(QStringLiteral("voucher_date")), now);
    c.paymentMode = textOr(header, "payment_mode", QStringLiteral("CASH")).toUpper();
    c.interState = header.value(QStringLiteral("inter_state")).toBool();
    c.duplicateCopy = header.value(QStringLiteral("duplicate_copy")).toBool();
    c.supplierBillNo = textOr(header, "supplier_bill_no", QString());

    c.partyName = textOr(party, "name", QStringLiteral("Walk-in Transactions"));
    c.partyAddress = textOr(party, "address", QStringLiteral("Counter Cash Walk-In Snapshot Balance Matrix"));
    c.partyPhone = textOr(party, "phone", QString());
    c.partyGstin = textOr(party, "gstin", QString());

    double value = 0.0;
    double tax = 0.0;
    for (const A4PrintRow& row : rows) {
        const A4Line line = readLine(row);
        value += line.amount();
        tax += line.amount() * line.taxPercent / 100.0;
        c.lines.append(line);
    }
    // The figures the posting stored: one split, rounded head by head, so the page adds up. Across
    // states under Indian GST the whole tax is IGST, as the books and the returns have it.
    const BookFigures f = BookFigures::of({company.regime, c.interState, c.places}, value, tax);
    c.subtotal = f.real(f.taxable);
    c.tax = f.real(f.tax);
    c.split = f.headsAsBreakdown();
    return c;
}

double A4InvoiceContent::grandTotal() const {
    return money::round(subtotal + tax, places);
}

QString A4InvoiceContent::title() const {
    const Kind& k = kindOf(type);
    return QString::fromUtf8(hasTax() ? k.titleWithTax : k.titleWithoutTax);
}

QString A4InvoiceContent::partyLabel() const {
    return QString::fromUtf8(kindOf(type).partyLabel);
}

QColor A4InvoiceContent::accent() const {
    return QColor(QLatin1String(kindOf(type).accent));
}

QString A4InvoiceContent::companyTaxIdLabel() const {
    switch (labels) {
    case TaxLabels::uaeVat:
        return QStringLiteral("TRN: ");
    case TaxLabels::other:
        return QStringLiteral("TAX ID: ");
    case TaxLabels::indianGst:
        break;
    }
    return QStringLiteral("GSTIN: ");
}

QString A4InvoiceContent::partyTaxIdLabel() const {
    return QStringLiteral("Party ") + companyTaxIdLabel();
}

QString A4InvoiceContent::taxColumnLabel() const {
    return labels == TaxLabels::uaeVat ? QStringLiteral("VAT %") : QStringLiteral("TAX %");
}

QList<std::pair<QString, double>> A4InvoiceContent::taxRows() const {
    switch (labels) {
    case TaxLabels::uaeVat:
        return {{QStringLiteral("VAT"), split.vat}};
    case TaxLabels::other:
        return {{QStringLiteral("TAX"), split.vat}};
    case TaxLabels::indianGst:
        break;
    }
    if (interState)
        return {{QStringLiteral("IGST"), split.igst}};
    return {{QStringLiteral("CGST"), split.cgst}, {QStringLiteral("SGST"), split.sgst}};
}

QString A4InvoiceContent::jobName() const {
    QString title = this->title();
    title.remove(QLatin1Char(' '));
    // A job name names a document, never a place: nothing in it may read as a folder or a
    // character that a file name cannot hold.
    QString safeNumber = number;
    for (QChar& ch : safeNumber) {
        if (QStringLiteral("/\\:*?\"<>|").contains(ch) || ch.category() == QChar::Other_Control)
            ch = QLatin1Char('_');
    }
    return QStringLiteral("%1_%2.pdf").arg(title, safeNumber);
}
