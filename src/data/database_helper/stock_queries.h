// StockQueries: stock at a moment, the item movement ledger, the sales register and the bulk
// re-price.
#pragma once

#include "data/sqlite/database.h"

#include <QDate>

class StockQueries {
public:
    explicit StockQueries(sqlite::Database& db) : m_db(db) {}

    // Signed stock of a product over the documents dated up to and including `moment`.
    double stockAt(qint64 productId, const QString& moment);
    // Lines of the product's id or of its item name, oldest first, with their running total.
    sqlite::RowSet movementLedger(qint64 productId, const QString& itemName);
    // "OUTWARD" documents dated within [from, to] (both texts included), newest first.
    sqlite::RowSet salesRegister(const QString& from, const QString& to);
    // The same over whole days, up to the midnight after `lastDay`.
    sqlite::RowSet salesRegister(const QDate& firstDay, const QDate& lastDay);
    // Raises every cost above 0 by `markupPercent` into the selling price; yields the products changed.
    int reprice(double markupPercent);

private:
    sqlite::Database& m_db;
};
