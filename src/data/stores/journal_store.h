// The journal voucher screen's statements: the next number as a preview, the two-line posting,
// the list of journal entries and the lines of one of them.
#pragma once

#include "data/sqlite/database.h"

struct JournalEntry {
    qint64 debitCode = 0;
    qint64 creditCode = 0;
    double amount = 0.0;
    QString narration; // as it is to be stored (the screen fills in its default)
    QString voucherDate;
};

class JournalStore {
public:
    explicit JournalStore(sqlite::Database& db) : m_db(db) {}

    // The number the next posting will store. A file without a "JOURNAL_ENTRY" sequence numbers
    // every entry JV/<year pair>/0001.
    QString previewNumber();

    // Posts a "JOURNAL_ENTRY" voucher: the header, the debit line with its balance move, the credit
    // line with its, then the counter step, in one transaction. The number is drawn inside it, so
    // it is the counter's at that moment; a missing account writes nothing. Yields the number stored.
    QString post(const JournalEntry& entry);

    // Every "JOURNAL_ENTRY" voucher, newest first: id, voucher_number, voucher_date, narration and
    // voucher_total (the debit line's amount).
    sqlite::RowSet recentJournals();

    // The lines of one voucher in the order they were stored, each with account_name; a line whose
    // account is gone is left out.
    sqlite::RowSet auditSlip(qint64 headerId);

private:
    sqlite::Database& m_db;
};
