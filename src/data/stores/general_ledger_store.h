// The general ledger screen's reads: a statement's figures (opening, debits, credits) by
// aggregate, without its lines, and its lines a page at a time in statement order, so that a year
// of a busy account paints its first screenful without reading the year.
#pragma once

#include "data/report_types.h"
#include "data/sqlite/compact_row_set.h"
#include "data/sqlite/database.h"
#include "domain/ledger_statement.h"

#include <functional>
#include <optional>

struct LedgerFigures {
    QString accountName;
    double openingBalance = 0.0;
    double debits = 0.0;  // the lines of sign 1
    double credits = 0.0; // every other line
    double closing() const { return openingBalance + debits - credits; }
};

// The lines of one account over one range, read in pages: every line of the range once, in the
// statement's order (date, then header, then line), over all pages. An account with few lines
// in the range comes whole with the first page.
class LedgerPages {
public:
    LedgerPages() = default; // no lines at all
    LedgerPages(qint64 account, const DayRange& days) : m_account(account), m_days(days), m_atEnd(false) {}

    bool atEnd() const { return m_atEnd; }
    // The statement a page that walks the headers is read with: account, the date the last page
    // ended on (the range's first midnight before any page), the range's end, that date again,
    // the header and the line the last page ended on (twice the header), the newest line id at the
    // first page, and the page's size.
    static const QString& walkStatement();
    // Up to `rows` lines after those already read (keyed as the statement's postingsList, plus
    // header_id and line_id where the pages walk the headers); empty once at the end.
    sqlite::CompactRowSet next(sqlite::Database& db, int rows);

private:
    struct Key {
        QString date;
        qint64 header = -1;
        qint64 line = -1;
    };

    qint64 m_account = 0;
    DayRange m_days;
    bool m_atEnd = true;
    std::optional<Key> m_after; // set once the pages walk the headers
    // The newest journal line when the first page was read: the pages hold the book as it stood
    // then (a statement read whole at once does so anyway).
    qint64 m_newestLine = 0;
};

// The lines of one account over one range for a reader that goes through them more than once, as
// the printed ledger book does: each pass steps one statement over them row by row and holds
// none, and every pass sees the book as it stood at the first (they share one read transaction,
// which the reader's end closes).
class LedgerLineReader {
public:
    LedgerLineReader(sqlite::Database& db, qint64 account, const DayRange& days);
    ~LedgerLineReader();
    LedgerLineReader(const LedgerLineReader&) = delete;
    LedgerLineReader& operator=(const LedgerLineReader&) = delete;

    // Every line of the range in the statement's order (date, then header, then line), as the
    // whole read gives them; throws when the read fails.
    void forEach(const std::function<void(const ledger::Posting& posting)>& each);

private:
    sqlite::Database& m_db;
    qint64 m_account;
    DayRange m_days;
    sqlite::Transaction m_snapshot;
};

class GeneralLedgerStore {
public:
    explicit GeneralLedgerStore(sqlite::Database& db) : m_db(db) {}

    // The statement's figures over the range; throws "Target ledger chart profile not found."
    // for a code no account has.
    LedgerFigures figures(qint64 account, const DayRange& days);

private:
    sqlite::Database& m_db;
};
