// The stored sale's invoice.
#include "presentation/billing/sale_invoice.h"

namespace {

// Gives the value under `key` in the customer row as text. It returns an empty string when the
// sale has no customer row, or when the key is absent or holds null.
QString textOf(const std::optional<QVariantMap>& row, const QString& key) {
    if (!row)
        return QString();
    const QVariant v = row->value(key);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// The number, date, party code, payment mode and both tax switches are copied straight from the
// stored sale. The party's details come only from the linked customer row, and each is blank when
// there is none.
SalesInvoice invoiceOf(const PostedSale& sale) {
    SalesInvoice invoice;
    invoice.voucherNumber = sale.number;
    invoice.voucherDate = sale.moment;
    invoice.partyCode = sale.partyCode;
    const QString name = textOf(sale.customer, QStringLiteral("name"));
    // An empty name prints as "Walk-in Customer", whether no customer is linked or the row's name
    // is blank or null.
    invoice.partyName = name.isEmpty() ? QStringLiteral("Walk-in Customer") : name;
    invoice.partyAddress = textOf(sale.customer, QStringLiteral("address"));
    invoice.partyPhone = textOf(sale.customer, QStringLiteral("phone"));
    invoice.partyGstin = textOf(sale.customer, QStringLiteral("gstin"));
    invoice.paymentMode = sale.paymentMode;
    invoice.taxEnabled = sale.taxEnabled;
    invoice.interState = sale.interState;
    // Each stored line becomes one invoice item, in the same order. A blank name prints as "Item"
    // and a blank unit as "PCS".
    for (const BillingCartLine& line : sale.lines)
        invoice.items << InvoiceItem{.name = line.name.isEmpty() ? QStringLiteral("Item") : line.name,
                                     .price = line.price,
                                     .qty = int(line.qty),
                                     .unit = line.unit.isEmpty() ? QStringLiteral("PCS") : line.unit,
                                     .taxPercent = line.taxPercent};
    return invoice;
}
