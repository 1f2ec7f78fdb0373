// A register's reprint of a stored document: the print model its stored rows give, by kind (a
// sale, a purchase or opening stock, a debit note, a credit note), and its print through that
// kind's print service.
#pragma once

#include "model/purchase_invoice_model.h"
#include "model/purchase_return_model.h"
#include "model/sales_invoice_model.h"
#include "model/sales_return_model.h"

#include <QVariantMap>

#include <optional>
#include <variant>

namespace registers {

using StoredPrint = std::variant<SalesInvoice, PurchaseInvoice, PurchaseReturnVoucher, SalesReturnVoucher>;

// The print model of the register row `document` (every column of its stock document) over its
// stored `lines` (each with product_unit), its party's account row and the number of the document
// it refers to. An "OUTWARD" document with a parent is a debit note, an "INWARD" one a credit
// note; without a parent, "OUTWARD" is a sale and "INWARD" a purchase or opening stock. The tax
// flag follows the stored taxes, the inter-state flag the stored IGST. Every kind prints as a
// duplicate copy; a purchase under our voucher number, with the supplier's bill number beside it.
StoredPrint storedPrintOf(const QVariantMap& document, const QList<QVariantMap>& lines,
                          const std::optional<QVariantMap>& party,
                          const std::optional<QString>& referenceNumber);

// Prints the model through its kind's service: false when the service answers false.
bool printStored(const StoredPrint& print);

} // namespace registers
