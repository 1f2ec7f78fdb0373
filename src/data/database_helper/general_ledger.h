// GeneralLedger: the general ledger statement of one account over a run of whole days.
#pragma once

#include "data/report_types.h"

class GeneralLedger {
public:
    explicit GeneralLedger(sqlite::Database& db) : m_db(db) {}

    // Only the calendar days of the two moments count. Throws "Target ledger chart profile not
    // found." for a code no account has.
    LedgerStatementReport statement(qint64 accountCode, const QDateTime& firstDay, const QDateTime& lastDay);

private:
    sqlite::Database& m_db;
};
