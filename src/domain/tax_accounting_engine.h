// TaxAccountingEngine: how a tax total divides between the tax heads (CGST, SGST, IGST, VAT),
// how a cart is totalled, and how the parts are booked to accounts 2001 to 2004.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace sqlite {
class Database;
}

// The four parts of a tax split, in this order. Nothing is rounded.
struct TaxBreakdownResult {
    double cgst = 0.0;
    double sgst = 0.0;
    double igst = 0.0;
    double vat = 0.0;
};

class TaxAccountingEngine {
public:
    TaxAccountingEngine() = delete;

    static TaxBreakdownResult computeBreakdown(bool isInterState, const QString& regime, double taxAmount);
    // Keys read from each item: price, qty, tax_percent. Yields "subtotal", "tax", "grand_total".
    static QVariantMap calculateTaxBreakdownMetrics(const QList<QVariantMap>& items, bool taxEnabled);
    // One journal line per part above zero, on `txn` (inside the caller's transaction), each
    // moving its account's running balance by part x accountSign; the lines land together or not
    // at all. Defined with the books writer, since it writes.
    static void postTaxLiabilityBalances(int accountSign, qint64 headerId,
                                         const TaxBreakdownResult& breakdown, sqlite::Database& txn,
                                         double taxTotal);
};
