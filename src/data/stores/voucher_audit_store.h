// The voucher audit's two statements: every journal header, newest first, and one voucher's lines
// with their account names.
#pragma once

#include "data/sqlite/database.h"

class VoucherAuditStore {
public:
    explicit VoucherAuditStore(sqlite::Database& db) : m_db(db) {}

    // id, voucher_number, voucher_date, voucher_type, narration of every header, highest id first.
    sqlite::RowSet headers();
    // account_code, amount, account_sign, quantity, account_name of the voucher's lines in the
    // order they were written; a line whose account is missing comes with a NULL account_name.
    sqlite::RowSet lines(qint64 headerId);

private:
    sqlite::Database& m_db;
};
