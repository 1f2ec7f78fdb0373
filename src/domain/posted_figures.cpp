// A posted document's figures.
#include "domain/posted_figures.h"

#include "domain/money.h"

namespace posted {

Figures figuresOf(const QVariantMap& row, int places) {
    const auto amount = [&row](const char* column) { return row.value(QLatin1String(column)).toDouble(); };
    Figures f;
    f.cgst = amount("cgst_total");
    f.sgst = amount("sgst_total");
    f.igst = amount("igst_total");
    f.vat = amount("vat_total");
    f.total = amount("total_amount");
    const qint64 taxMinor = money::toMinor(f.cgst, places) + money::toMinor(f.sgst, places) +
                            money::toMinor(f.igst, places) + money::toMinor(f.vat, places);
    f.tax = money::fromMinor(taxMinor, places);
    f.subtotal = money::fromMinor(money::toMinor(f.total, places) - taxMinor, places);
    return f;
}

} // namespace posted
