// TaxAccountingEngine: how a tax total divides between the tax heads (CGST, SGST, IGST, VAT) and
// how a cart is totalled. The booking of the parts is the books writer's (data/books/tax_posting.h).
#pragma once

#include "domain/company_settings.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The four parts of a tax split, in this order.
struct TaxBreakdownResult {
    double cgst = 0.0;
    double sgst = 0.0;
    double igst = 0.0;
    double vat = 0.0;
};

// One line of a cart as the tax split reads it: the rate per unit before tax, the whole quantity
// and the tax rate in percent.
struct TaxableLine {
    double price = 0.0;
    qint64 qty = 0;
    double taxPercent = 18.0;
};

// A document's figures in whole minor units (domain/book_figures.h).
struct BookFigures;

// How a document is taxed: the company's regime as stored, whether the supply crosses states, and
// the decimal places of the company's money.
struct TaxTreatment {
    QString regime = company::defaultRegime();
    bool interState = false;
    int places = 2;
};

class TaxAccountingEngine {
public:
    TaxAccountingEngine() = delete;

    // The split of a tax total as it stands (nothing rounded).
    static TaxBreakdownResult computeBreakdown(bool isInterState, const QString& regime, double taxAmount);
    // The split with each head rounded to whole minor units at `places`: within the state CGST and
    // SGST are each half the tax, rounded, so they are always equal; IGST and the single tax are
    // the tax rounded. Heads may therefore add up to a minor unit more than the tax rounded.
    static TaxBreakdownResult computeBreakdown(bool isInterState, const QString& regime, double taxAmount,
                                               int places);
    // A cart's figures as a sale books them: its lines' value and tax (tax only when enabled) summed
    // unrounded, then split and rounded head by head under `treatment`.
    static BookFigures cartFigures(const QList<TaxableLine>& lines, bool taxEnabled,
                                   const TaxTreatment& treatment);
    // The same sums over keyed rows, unrounded. Keys read from each item: price, qty, tax_percent
    // (a qty counts only as a whole number). Yields "subtotal", "tax", "grand_total".
    static QVariantMap calculateTaxBreakdownMetrics(const QList<QVariantMap>& items, bool taxEnabled);
};
