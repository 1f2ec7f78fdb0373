// How a print model becomes the keyed maps the A4 writer takes: one row per line, the header
// and the party. The four documents map alike; a document without tax hands every line over
// at tax percent 0.
#pragma once

#include "model/purchase_invoice_model.h"
#include "model/purchase_return_model.h"
#include "model/sales_invoice_model.h"
#include "model/sales_return_model.h"

#include <QVariantMap>

// Keys product_id (none when unknown), name, price, qty, unit, tax_percent.
using A4PrintRow = QVariantMap;
// Keys voucher_number, voucher_date (local ISO-8601 text), payment_mode; a debit note adds
// original_bill_ref and a credit note original_invoice_ref; an inter-state document adds
// inter_state = true, a duplicate copy duplicate_copy = true, and a purchase bill with the
// supplier's number supplier_bill_no.
using A4PrintHeader = QVariantMap;
// Keys id (the party's account code, none without a linked party), name, address, phone, gstin.
using A4PrintParty = QVariantMap;

namespace a4_detail {
A4PrintRow row(const std::optional<qint64>& productId, const QString& name, double price, int qty,
               const QString& unit, double taxPercent, bool taxEnabled);
}

// Any of the four line records (they share their fields), given its document's tax flag.
template <class Line> A4PrintRow toA4PrintRow(const Line& line, bool taxEnabled) {
    return a4_detail::row(line.productId, line.name, line.price, line.qty, line.unit, line.taxPercent,
                          taxEnabled);
}

// The document's lines in order, each through toA4PrintRow with the document's tax flag.
template <class Document> QList<A4PrintRow> toA4PrintRows(const Document& document) {
    QList<A4PrintRow> rows;
    rows.reserve(document.items.size());
    for (const auto& line : document.items)
        rows.append(toA4PrintRow(line, document.taxEnabled));
    return rows;
}

A4PrintHeader toA4PrintHeader(const SalesInvoice& document);
A4PrintHeader toA4PrintHeader(const PurchaseInvoice& document);
A4PrintHeader toA4PrintHeader(const SalesReturnVoucher& document);
A4PrintHeader toA4PrintHeader(const PurchaseReturnVoucher& document);

namespace a4_detail {
A4PrintParty party(const std::optional<qint64>& code, const QString& name, const QString& address,
                   const QString& phone, const QString& gstin);
}

template <class Document> A4PrintParty toA4PrintParty(const Document& document) {
    return a4_detail::party(document.partyCode, document.partyName, document.partyAddress,
                            document.partyPhone, document.partyGstin);
}
