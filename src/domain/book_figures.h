// A document's money as the books keep it, in money::Money: the tax split's heads and the figures
// a posting writes. Every posting, its preview and its print take their figures from here (a
// screen or a print reads them back as doubles at the figures' places), so the three agree.
#pragma once

#include "domain/minor_units.h"
#include "domain/tax_accounting_engine.h"

// A split's heads in whole minor units.
struct TaxHeads {
    money::Money cgst;
    money::Money sgst;
    money::Money igst;
    money::Money vat;

    // Each part of `split` by the one rounding rule (a NaN part is no minor unit).
    static TaxHeads of(const TaxBreakdownResult& split, int places);
    money::Money sum() const { return cgst + sgst + igst + vat; }
    TaxBreakdownResult toBreakdown(int places) const;
};

// The taxable value, each tax head, the tax as its heads add up and the total as taxable plus the
// heads, at `places`.
struct BookFigures {
    int places = money::kDefaultPlaces;
    money::Money taxable;
    TaxHeads heads;
    money::Money tax;
    money::Money total;

    // From a document's unrounded taxable value and tax (finite numbers): within the state CGST
    // and SGST are each half the tax, rounded, so they are always equal; IGST and the single tax
    // are the tax rounded.
    static BookFigures of(const TaxTreatment& treatment, double taxable, double taxAmount);
    // One of these figures as the double a screen or a print shows.
    double real(money::Money figure) const { return figure.toDouble(places); }
    TaxBreakdownResult headsAsBreakdown() const { return heads.toBreakdown(places); }
};
