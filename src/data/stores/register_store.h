// The sales and purchase registers' statements: the stock documents of one direction in a period
// with their party's name as a paged list, one document with its party's name, phone and state, a
// document's lines for its detail views, and what a reprint of the stored document reads (its lines with
// their units, its party, the document it refers to).
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/sqlite/database.h"
#include "data/sqlite/paged_rows.h"

#include <QDate>

#include <optional>

// What a reprint of one stored document prints from.
struct StoredDocumentSource {
    QVariantMap document;                   // registerDocument's row
    QList<QVariantMap> lines;               // its lines as stored, each with product_unit
    std::optional<QVariantMap> party;       // the account under party_code, when there is one
    std::optional<QString> referenceNumber; // the voucher_number of parent_voucher_id's document
};

// The documents of one direction that a register lists for a period, as a paged list keyed by
// id, highest id first: those whose date's first ten characters are a day (YYYY-MM-DD) within the
// period, and those whose date does not read as a day, which every period lists; never one without
// a date. The list holds the book as it stood when the register was loaded: a document written
// since (a higher id than `newestId`) waits for the next load.
class RegisterPages : public PagedSource {
public:
    static constexpr int kKeyColumns = 1;

    RegisterPages(const QString& direction, const QDate& fromDay, const QDate& toDay, qint64 newestId)
        : m_direction(direction), m_from(fromDay.toString(Qt::ISODate)), m_to(toDay.toString(Qt::ISODate)),
          m_below(newestId + 1) {}

    Opening open(sqlite::Database& db) override;
    // The documents as the list shows them: id, voucher_number, voucher_date, payment_mode,
    // total_amount and party_name (NULL without a party account).
    sqlite::CompactRowSet rowsAfter(sqlite::Database& db, const std::optional<sqlite::Args>& after,
                                    int rows) override;

private:
    QString m_direction;
    QString m_from;
    QString m_to;
    qint64 m_below = 0; // the list holds the ids below this one
};

class RegisterStore {
public:
    explicit RegisterStore(sqlite::Database& db) : m_db(db) {}

    // The highest id of any stock document, 0 in a book without one: where a load's pages start.
    qint64 newestDocumentId();
    // One document as its detail views read it: every column of inventory_vouchers, then
    // party_name, party_phone and party_state (NULL without a party account); an empty map when it
    // is gone.
    QVariantMap registerDocument(qint64 documentId);
    // The duplicate invoice's lines: every column of the document's lines whose product still
    // exists, with that product's unit as product_unit, in the order they were written.
    sqlite::RowSet invoiceLines(qint64 documentId);
    // The purchase detail's lines: every column of the document's lines, in the order written.
    sqlite::RowSet documentLines(qint64 documentId);
    // The chart_of_accounts row of `code`, or nothing.
    std::optional<QVariantMap> account(qint64 code);
    // What a reprint of one stored document reads; its document is empty when it is gone.
    StoredDocumentSource storedDocument(qint64 documentId);

private:
    sqlite::Database& m_db;
};
