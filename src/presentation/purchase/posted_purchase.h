// The purchase bill as it was posted: the copy PRINT prints whatever was edited since, and the
// figures as stored, which the frozen screen shows until NEW.
#pragma once

#include "domain/posted_figures.h"
#include "domain/purchase_entry_rules.h"
#include "model/purchase_invoice_model.h"

#include <optional>

class PostedPurchase {
public:
    // Keeps `bill`, posted under `number` (the document number it prints under, the supplier's
    // bill number beside it), and reads its stored figures back at `decimals`.
    void record(const PurchaseInvoice& bill, const QString& number, int decimals);
    void clear();

    // The copy taken when the bill was posted, or null before a post.
    const PurchaseInvoice* bill() const { return m_bill ? &*m_bill : nullptr; }
    // Our voucher number the bill was posted under; empty before a post.
    QString number() const { return m_bill ? m_bill->voucherNumber : QString(); }
    // The stored figures, or `preview` (the figures posted from) when they could not be read back.
    purchase::InwardTaxMetrics totalsOr(const purchase::InwardTaxMetrics& preview) const;

private:
    std::optional<PurchaseInvoice> m_bill;
    std::optional<posted::Figures> m_figures;
};
