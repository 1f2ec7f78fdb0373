// A posted document's figures.
#include "domain/posted_figures.h"

#include "domain/book_figures.h"

namespace posted {

Figures figuresOf(const QVariantMap& row, int places) {
    const auto amount = [&row](const char* column) { return row.value(QLatin1String(column)).toDouble(); };
    return figuresOf({amount("cgst_total"), amount("sgst_total"), amount("igst_total"), amount("vat_total")},
                     amount("total_amount"), places);
}

Figures figuresOf(const TaxBreakdownResult& heads, double total, int places) {
    Figures f;
    f.cgst = heads.cgst;
    f.sgst = heads.sgst;
    f.igst = heads.igst;
    f.vat = heads.vat;
    f.total = total;
    // The heads are summed in minor units and the subtotal is subtracted the same way, so a total
    // of 118.00 with 9.00 and 9.00 gives exactly 100.00.
    const money::Money tax = TaxHeads::of({f.cgst, f.sgst, f.igst, f.vat}, places).sum();
    f.tax = tax.toDouble(places);
    f.subtotal = (money::Money::of(f.total, places) - tax).toDouble(places);
    return f;
}

} // namespace posted
