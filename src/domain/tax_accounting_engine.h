// TaxAccountingEngine: how a tax total divides between the tax heads (CGST, SGST, IGST, VAT) and
// how a cart is totalled. The booking of the parts is the books writer's (data/books/tax_posting.h).
#pragma once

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

// A document's money as the books hold it, all in whole minor units: the taxable value, each tax
// head, the tax as its heads add up, and the total as taxable plus the heads. Every posting, its
// preview and its print take their figures from here, so the three always agree.
struct DocumentFigures {
    double taxable = 0.0;
    TaxBreakdownResult heads;
    double tax = 0.0;
    double total = 0.0;
};

// How a document is taxed: the company's regime as stored, whether the supply crosses states, and
// the decimal places of the company's money.
struct TaxTreatment {
    QString regime = QStringLiteral("INDIAN_GST");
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
    // The document's figures from its unrounded taxable value and tax.
    static DocumentFigures documentFigures(bool isInterState, const QString& regime, double taxable,
                                           double taxAmount, int places);
    static DocumentFigures documentFigures(const TaxTreatment& treatment, double taxable, double taxAmount) {
        return documentFigures(treatment.interState, treatment.regime, taxable, taxAmount, treatment.places);
    }
    // Keys read from each item: price, qty, tax_percent. Yields "subtotal", "tax", "grand_total".
    static QVariantMap calculateTaxBreakdownMetrics(const QList<QVariantMap>& items, bool taxEnabled);
};
