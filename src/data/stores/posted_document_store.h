// The statement of the screens that freeze a stock document once it is posted (purchase entry and
// the two return notes): the document as it was stored, read back by its number.
#pragma once

#include "data/sqlite/database.h"

#include <optional>

class PostedDocumentStore {
public:
    explicit PostedDocumentStore(sqlite::Database& db) : m_db(db) {}

    // The stock document last stored under `voucherNumber`: id, voucher_number, party_code,
    // payment_mode, total_amount and the four tax heads; nothing when there is none.
    std::optional<QVariantMap> postedDocument(const QString& voucherNumber);

private:
    sqlite::Database& m_db;
};
