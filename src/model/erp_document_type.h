// The kind of an A4 trade document. The A4 writer picks titles and colours by it, so the order
// of the values is part of its meaning.
#pragma once

#include <QString>

enum class ErpDocumentType {
    salesInvoice,    // sales invoice
    purchaseInvoice, // purchase bill
    salesReturn,     // credit note
    purchaseReturn,  // debit note
};

// "ErpDocumentType." and the value's name, e.g. "ErpDocumentType.salesReturn"; the A4 writer
// prints it on the console.
QString toString(ErpDocumentType type);
