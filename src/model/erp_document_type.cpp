// The text form of the A4 document kinds.
#include "model/erp_document_type.h"

QString toString(ErpDocumentType type) {
    // A value outside the four enumerators matches no case and keeps this starting name, so the
    // result then reads "ErpDocumentType.salesInvoice".
    const char* name = "salesInvoice";
    switch (type) {
    case ErpDocumentType::salesInvoice:
        name = "salesInvoice";
        break;
    case ErpDocumentType::purchaseInvoice:
        name = "purchaseInvoice";
        break;
    case ErpDocumentType::salesReturn:
        name = "salesReturn";
        break;
    case ErpDocumentType::purchaseReturn:
        name = "purchaseReturn";
        break;
    }
    return QStringLiteral("ErpDocumentType.") + QLatin1String(name);
}
