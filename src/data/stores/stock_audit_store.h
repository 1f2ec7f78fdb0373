// The stock document views' statements: the inventory audit's document list and lines, and the
// inspector's document list and lines. Every list holds every stock document of the book, newest
// first; lines keep the order they were written in.
#pragma once

#include "data/sqlite/database.h"

class StockAuditStore {
public:
    explicit StockAuditStore(sqlite::Database& db) : m_db(db) {}

    // The list's compact rows: id, voucher_number, voucher_date, voucher_type, voucher_direction and
    // party_name (NULL without a party account).
    sqlite::RowSet auditDocuments();
    // The rest of one document: payment_mode, tax_regime, the four tax totals, total_amount and
    // narration; an empty map when it is gone.
    QVariantMap auditDocument(qint64 documentId);
    // id, product_id, item_name, quantity, rate, stock_multiplier, tax_rate, tax_amount, cost_rate.
    sqlite::RowSet auditLines(qint64 documentId);

    // The list's compact rows: id, voucher_number, voucher_date, payment_mode, voucher_direction,
    // total_amount and counterparty_name.
    sqlite::RowSet inspectorDocuments();
    // Every column of one document and counterparty_name; an empty map when it is gone.
    QVariantMap inspectorDocument(qint64 documentId);
    // Every column of the document's lines.
    sqlite::RowSet inspectorLines(qint64 documentId);

private:
    sqlite::Database& m_db;
};
