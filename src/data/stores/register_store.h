// The sales and purchase registers' statements: every stock document of one direction with its
// party's name, phone and state, a document's lines for its detail views, and what a reprint of
// the stored document reads (its lines with their units, its party, the document it refers to).
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/sqlite/database.h"

#include <optional>

// What a reprint of one stored document prints from.
struct StoredDocumentSource {
    QVariantMap document;                   // registerDocument's row
    QList<QVariantMap> lines;               // its lines as stored, each with product_unit
    std::optional<QVariantMap> party;       // the account under party_code, when there is one
    std::optional<QString> referenceNumber; // the voucher_number of parent_voucher_id's document
};

class RegisterStore {
public:
    explicit RegisterStore(sqlite::Database& db) : m_db(db) {}

    // Every document whose voucher_direction is `direction` ("OUTWARD" or "INWARD"), highest id
    // first, as the list shows it: id, voucher_number, voucher_date, payment_mode, total_amount
    // and party_name (NULL without a party account).
    // In compact form: a register lists every document of the book.
    sqlite::CompactRowSet registerVouchers(const QString& direction);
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
