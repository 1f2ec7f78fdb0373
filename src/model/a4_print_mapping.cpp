// The print-model to A4-map conversions that do not depend on the line type.
#include "model/a4_print_mapping.h"

namespace {

// An unset optional becomes an invalid QVariant, so the key is still present but carries no value.
QVariant orNone(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

// Local wall-clock text without an offset, as every stored date of this program.
QString localIso(const QDateTime& moment) {
    // The stamp is moved to the local clock before formatting, with milliseconds kept and no zone
    // suffix.
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// The inter-state and duplicate marks travel only when set, so a plain header stays as it always was.
template <class Document> A4PrintHeader header(const Document& d) {
    // Shared by the four toA4PrintHeader overloads; an invalid voucher date leaves voucher_date as
    // an empty QVariant rather than an empty text.
    A4PrintHeader h{{QStringLiteral("voucher_number"), d.voucherNumber},
                    {QStringLiteral("voucher_date"),
                     d.voucherDate.isValid() ? QVariant(localIso(d.voucherDate)) : QVariant()},
                    {QStringLiteral("payment_mode"), d.paymentMode}};
    // A key that is absent means false, so these two are inserted only when true.
    if (d.interState)
        h.insert(QStringLiteral("inter_state"), true);
    if (d.duplicateCopy)
        h.insert(QStringLiteral("duplicate_copy"), true);
    return h;
}

} // namespace

namespace a4_detail {

A4PrintRow row(const std::optional<qint64>& productId, const QString& name, double price, int qty,
               const QString& unit, double taxPercent, bool taxEnabled) {
    // With tax off every line hands over tax percent 0: a line at 18 on an untaxed document goes
    // to the writer at 0.0.
    return {{QStringLiteral("product_id"), orNone(productId)},
            {QStringLiteral("name"), name},
            {QStringLiteral("price"), price},
            {QStringLiteral("qty"), qty},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("tax_percent"), taxEnabled ? taxPercent : 0.0}};
}

A4PrintParty party(const std::optional<qint64>& code, const QString& name, const QString& address,
                   const QString& phone, const QString& gstin) {
    return {{QStringLiteral("id"), orNone(code)},
            {QStringLiteral("name"), name},
            {QStringLiteral("address"), address},
            {QStringLiteral("phone"), phone},
            {QStringLiteral("gstin"), gstin}};
}

} // namespace a4_detail

A4PrintHeader toA4PrintHeader(const SalesInvoice& d) {
    return header(d);
}

A4PrintHeader toA4PrintHeader(const PurchaseInvoice& d) {
    A4PrintHeader h = header(d);
    // The supplier's number is added only when one was recorded; an empty one leaves the key out.
    if (!d.supplierBillNo.isEmpty())
        h.insert(QStringLiteral("supplier_bill_no"), d.supplierBillNo);
    return h;
}

A4PrintHeader toA4PrintHeader(const SalesReturnVoucher& d) {
    A4PrintHeader h = header(d);
    // Unlike supplier_bill_no, the reference is inserted even when it is empty.
    h.insert(QStringLiteral("original_invoice_ref"), d.originalBillRef);
    return h;
}

A4PrintHeader toA4PrintHeader(const PurchaseReturnVoucher& d) {
    A4PrintHeader h = header(d);
    h.insert(QStringLiteral("original_bill_ref"), d.originalBillRef);
    return h;
}
