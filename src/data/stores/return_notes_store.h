// The return note screens' statement: how many units of each line of a reference document may
// still go back, counted exactly as the return postings' guards count them.
#pragma once

#include "data/sqlite/database.h"

class ReturnNotesStore {
public:
    explicit ReturnNotesStore(sqlite::Database& db) : m_db(db) {}

    // The whole units of the product the document still holds for a return (its lines less what
    // the notes filed under it took back), cut down to a whole number, never below 0. A cap shown
    // from here is never more than the posting's guard lets through.
    int returnableCap(qint64 documentId, qint64 productId);
    // The unit the product is kept in, as stored ("PCS" when it has none or is gone).
    QString unitOf(qint64 productId);
    // The caps of `productIds` on the document, in the same order.
    QList<int> returnableCaps(qint64 documentId, const QList<qint64>& productIds);

private:
    sqlite::Database& m_db;
};
