// The registers' reprint of a stored document.
#include "domain/register_reprint.h"

#include "domain/stored_values.h"

#include "domain/invoice_print_service.h"
#include "domain/purchase_print_service.h"
#include "domain/purchase_return_print_service.h"
#include "domain/register_rules.h"
#include "domain/sales_return_print_service.h"

namespace registers {

namespace {

// Missing means whatever stored::isMissing judges, used for every optional field below.
constexpr auto missing = stored::isMissing;

QString text(const QVariantMap& row, const char* key) {
    const QVariant v = row.value(QString::fromLatin1(key));
    // A missing value gives empty text rather than the text form of a NULL.
    return missing(v) ? QString() : v.toString();
}

QString partyText(const std::optional<QVariantMap>& party, const char* key) {
    // Without a party, each party field prints empty.
    return party ? text(*party, key) : QString();
}

QDateTime momentOf(const QString& stored) {
    return QDateTime::fromString(stored, Qt::ISODateWithMs);
}

QList<DocumentLine> printLines(const QList<QVariantMap>& lines) {
    QList<DocumentLine> out;
    out.reserve(lines.size());
    for (const QVariantMap& row : lines) {
        // The sheet's reading of a line (whole quantity, "PCS", 18 without a stored rate).
        const QVariantMap line = duplicateInvoiceLine(row);
        const QVariant product = line.value(QStringLiteral("id"));
        out.append(
            {.productId = missing(product) ? std::nullopt : std::optional<qint64>(product.toLongLong()),
             .name = text(line, "name"),
             .price = line.value(QStringLiteral("price")).toDouble(),
             .qty = int(line.value(QStringLiteral("qty")).toLongLong()),
             .unit = line.value(QStringLiteral("unit")).toString(),
             .taxPercent = line.value(QStringLiteral("tax_percent")).toDouble()});
    }
    return out;
}

// The fields every kind fills alike.
template <class Document>
Document common(const QVariantMap& document, const QList<QVariantMap>& lines,
                const std::optional<QVariantMap>& party) {
    Document d;
    const QVariant code = document.value(QStringLiteral("party_code"));
    // The party code is set only when one is stored, so a walk-in document keeps the document's
    // default.
    if (!missing(code))
        d.partyCode = code.toLongLong();
    d.partyName = partyText(party, "name");
    d.partyAddress = partyText(party, "address");
    d.partyPhone = partyText(party, "phone");
    d.partyGstin = partyText(party, "gstin");
    d.paymentMode = text(document, "payment_mode");
    d.items = printLines(lines);
    // Tax shows on the print when the four stored heads sum above 0. Inter-state is chosen by IGST
    // alone. For example, cgst 9, sgst 9 and igst 0 give taxEnabled true and interState false.
    const double taxes = realOr(document.value(QStringLiteral("cgst_total"))) +
                         realOr(document.value(QStringLiteral("sgst_total"))) +
                         realOr(document.value(QStringLiteral("igst_total"))) +
                         realOr(document.value(QStringLiteral("vat_total")));
    d.taxEnabled = taxes > 0;
    d.interState = realOr(document.value(QStringLiteral("igst_total"))) > 0;
    // Every document made here is marked as a duplicate copy.
    d.duplicateCopy = true;
    return d;
}

} // namespace

StoredPrint storedPrintOf(const QVariantMap& document, const QList<QVariantMap>& lines,
                          const std::optional<QVariantMap>& party,
                          const std::optional<QString>& referenceNumber) {
    // The kind is chosen by two stored facts. A parent voucher makes it a return: outward gives a
    // debit note and inward gives a sales return. Otherwise outward gives a sales invoice and
    // inward gives a purchase bill.
    const bool outward = text(document, "voucher_direction") == QLatin1String("OUTWARD");
    const bool isReturn = !missing(document.value(QStringLiteral("parent_voucher_id")));
    const QString number = text(document, "voucher_number");
    const QDateTime date = momentOf(text(document, "voucher_date"));
    if (isReturn) {
        // The generic lambda takes the document by value, so one body fills both return types.
        auto note = [&](auto d) {
            d.voucherNumber = number;
            d.voucherDate = date;
            // A return without a reference number prints an empty original-bill reference.
            d.originalBillRef = referenceNumber.value_or(QString());
            return d;
        };
        if (outward)
            return note(common<PurchaseReturnVoucher>(document, lines, party));
        return note(common<SalesReturnVoucher>(document, lines, party));
    }
    if (outward) {
        // Only a customer's account prints as the buyer: the cash and bank accounts stand for
        // the walk-in counter.
        const bool customer = party && text(*party, "account_type") == QLatin1String("CUSTOMER");
        // A party that is not a customer is passed as none, so its address, phone and GSTIN stay
        // empty before the walk-in name is set.
        SalesInvoice sale = common<SalesInvoice>(document, lines, customer ? party : std::nullopt);
        if (!customer)
            sale.partyName = QStringLiteral("Walk-in Customer");
        sale.voucherNumber = number;
        sale.voucherDate = date;
        return sale;
    }
    PurchaseInvoice bill = common<PurchaseInvoice>(document, lines, party);
    // Our number leads, as in every register; the supplier's stands beside it, each labelled.
    bill.voucherNumber = number;
    bill.supplierBillNo = text(document, "bill_no").trimmed();
    const QString billDate = text(document, "bill_date");
    // The supplier's bill date is preferred; the voucher date is used when no bill date is stored.
    bill.voucherDate = momentOf(billDate.isEmpty() ? text(document, "voucher_date") : billDate);
    if (bill.partyName.isEmpty())
        bill.partyName = QStringLiteral("Walk-in / Cash Customer");
    return bill;
}

bool printStored(const StoredPrint& print) {
    struct Printer {
        bool operator()(const SalesInvoice& d) const { return InvoicePrintService().printSalesInvoice(d); }
        bool operator()(const PurchaseInvoice& d) const {
            return PurchasePrintService().printPurchaseInvoice(d);
        }
        bool operator()(const PurchaseReturnVoucher& d) const {
            return PurchaseReturnPrintService().printPurchaseReturnVoucher(d);
        }
        bool operator()(const SalesReturnVoucher& d) const {
            return SalesReturnPrintService().printSalesReturnVoucher(d);
        }
    };
    // std::visit calls the service matching the variant's held type. A service is made for each
    // print and holds no state.
    return std::visit(Printer{}, print);
}

} // namespace registers
