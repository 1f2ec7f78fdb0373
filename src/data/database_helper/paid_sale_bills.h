// PaidSaleBills: a step of the book's opening for books written before a sale paid at the counter
// (cash or UPI) to a named customer settled its own bill. Such a bill was filed with its whole
// amount cleared but no row settling it, so every reader that adds a bill's rows up took it for
// open. The step files the sale's own settlement of each (books::paidSaleSettlement), after
// keeping a copy of the book beside it; balances and the journal are not touched, since the sale's
// journal never charged the customer.
#pragma once

#include "data/sqlite/database.h"

#include <QString>

class PaidSaleBills {
public:
    explicit PaidSaleBills(sqlite::Database& db) : m_db(db) {}

    // Whether the book still has a paid sale's bill without its settlement. Asks only of the newest
    // such bill: this program files every one with its settlement, so a book that lacks one there
    // was written (or written into last) by an earlier version.
    bool pending();
    // Files the missing settlements in one transaction; yields how many bills it settled.
    int settle();
    // The opening's step: when pending, keeps a copy beside the book at `bookPath` and settles.
    // Yields what the operator is told, or empty text when there was nothing to do. A copy that
    // cannot be kept leaves the book as it was (the step runs again at the next opening).
    static QString runAtOpening(sqlite::Database& db, const QString& bookPath);

private:
    sqlite::Database& m_db;
};
