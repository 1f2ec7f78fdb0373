// A posted document's figures.
#include "domain/posted_figures.h"

#include "domain/book_figures.h"

namespace posted {

Figures figuresOf(const QVariantMap& row, int places) {
    const auto amount = [&row](const char* column) { return row.value(QLatin1String(column)).toDouble(); };
    Figures f;
    f.cgst = amount("cgst_total");
    f.sgst = amount("sgst_total");
    f.igst = amount("igst_total");
    f.vat = amount("vat_total");
    f.total = amount("total_amount");
    const money::Money tax = TaxHeads::of({f.cgst, f.sgst, f.igst, f.vat}, places).sum();
    f.tax = tax.toDouble(places);
    f.subtotal = (money::Money::of(f.total, places) - tax).toDouble(places);
    return f;
}

} // namespace posted
