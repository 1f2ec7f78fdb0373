// The general ledger screen's reads: a statement's figures (opening, debits, credits) by
// aggregate, without its lines, and its lines as a paged list in statement order, so that a year
// of a busy account paints its first screenful (or its last) without reading the year.
#pragma once

#include "data/report_types.h"
#include "data/shared/ledger_lines.h"
#include "data/sqlite/compact_row_set.h"
#include "data/sqlite/database.h"
#include "data/sqlite/one_pass_cache.h"
#include "data/sqlite/paged_rows.h"
#include "domain/ledger_statement.h"

#include <functional>
#include <optional>

struct LedgerFigures {
    QString accountName;
    double openingBalance = 0.0;
    double debits = 0.0;                // the lines of sign 1
    double credits = 0.0;               // every other line
    int places = money::kDefaultPlaces; // the books' places, which the figures are whole at
    // Counted in minor units, so it is exact at every size the books hold.
    double closing() const {
        return (money::Money::of(openingBalance, places) + money::Money::of(debits, places) -
                money::Money::of(credits, places))
            .toDouble(places);
    }
};

// The lines of one account over one range as a paged list: every line of the range once, in the
// statement's order (date, then header, then line), keyed by (voucher_date, header_id, line_id).
// An account with few lines in the range comes whole with the load. The list holds the book as it
// stood at the load (a statement read whole at once does so anyway): a line written since waits for
// the next load, as the figures do.
class LedgerPages : public PagedSource {
public:
    static constexpr int kKeyColumns = 3;

    // `run`: the range's headers, when the load that makes the list has counted them already.
    LedgerPages(qint64 account, const DayRange& days,
                std::optional<ledger_lines::HeaderRun> run = std::nullopt)
        : m_account(account), m_days(days), m_run(std::move(run)) {}

    // The statement a block that walks the headers is read with: account, the date the last block
    // ended on (the range's first midnight for the first block), the range's end, that date again,
    // the header and the line the last block ended on (twice the header), the newest line id at
    // the load, and the block's size.
    static const QString& walkStatement();
    // The keys of the walked lines, in the walk's order: account, the range's first midnight and
    // its end, the newest line id at the load.
    static const QString& keysStatement();

    Opening open(sqlite::Database& db) override;
    // Keyed as the statement's postingsList, plus header_id and line_id where the blocks walk the
    // headers.
    sqlite::CompactRowSet rowsAfter(sqlite::Database& db, const std::optional<sqlite::Args>& after,
                                    int rows) override;

private:
    qint64 m_account = 0;
    DayRange m_days;
    std::optional<ledger_lines::HeaderRun> m_run; // counted at open() when not given
    qint64 m_newestLine = 0;                      // the newest journal line at the load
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
    // A book's passes over a year's lines keep few of their pages: the next pass finds them in
    // the file system's cache, and the book's memory does not grow with its length.
    sqlite::OnePassCache m_pass;
    sqlite::Transaction m_snapshot;
};

// A statement as the screen opens it: its figures and its lines as a paged list.
struct LedgerStatementPages {
    LedgerFigures figures;
    PagedRows postings;
};

class GeneralLedgerStore {
public:
    explicit GeneralLedgerStore(sqlite::Database& db) : m_db(db) {}

    // The statement's figures over the range; throws "Target ledger chart profile not found."
    // for a code no account has.
    LedgerFigures figures(qint64 account, const DayRange& days);
    // The figures and the paged lines (blocks of `blockRows`) together, as a click on an account
    // loads them; throws as figures() does.
    LedgerStatementPages statement(qint64 account, const DayRange& days, int blockRows);

private:
    LedgerFigures figures(qint64 account, const DayRange& days, const ledger_lines::HeaderRun& run);

    sqlite::Database& m_db;
};
