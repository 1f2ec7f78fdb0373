// The posted purchase bill and its stored figures, read back through the posted document store.
#include "presentation/purchase/posted_purchase.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/posted_document_store.h"
#include "platform/platform.h"

namespace {

std::optional<posted::Figures> storedFiguresOf(const QString& number, int decimals) {
    try {
        if (const std::optional<QVariantMap> row =
                PostedDocumentStore(DatabaseHelper::instance().database()).postedDocument(number))
            return posted::figuresOf(*row, decimals);
    } catch (const std::exception& e) {
        // The bill is posted; the screen then shows the totals it posted from.
        platform::log(QStringLiteral("Purchase Read-Back Exception: ") + errors::consoleText(e));
    }
    return std::nullopt;
}

} // namespace

void PostedPurchase::record(const PurchaseInvoice& bill, const QString& number, int decimals) {
    m_bill = bill;
    m_bill->voucherNumber = number;
    m_figures = storedFiguresOf(number, decimals);
}

void PostedPurchase::clear() {
    m_bill.reset();
    m_figures.reset();
}

purchase::InwardTaxMetrics PostedPurchase::totalsOr(const purchase::InwardTaxMetrics& preview) const {
    if (!m_figures)
        return preview;
    const posted::Figures& f = *m_figures;
    return {.subtotal = f.subtotal,
            .total_tax = f.tax,
            .cgst = f.cgst,
            .sgst = f.sgst,
            .igst = f.igst,
            .vat = f.vat,
            .grand_total = f.total};
}
