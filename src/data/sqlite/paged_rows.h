// A list that can run to the whole book, known whole from its load and read a block of rows at a
// time as they are shown. The load reads every row's key once (in the list's order, no other
// column): that gives the list's length and the key each block reads on from, so any block,
// the last as soon as the first, is one keyed read, never an OFFSET walked from the start. The
// keys read at the load fix the rows: a row written since is in no block.
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/sqlite/database.h"

#include <memory>
#include <optional>
#include <vector>

// What one list reads: its keys at the load, and a block after a key.
class PagedSource {
public:
    virtual ~PagedSource() = default;

    struct Opening {
        // The statement of every row's key in the list's order: the columns rowsAfter reads on
        // from, in its order (and the running column, for a list with one). The load steps
        // through it once and keeps only each block's last key and running figure.
        QString keysSql;
        sqlite::Args keysArgs;
        // The whole list, where it is short enough to come with the load (the keys then unread).
        std::optional<sqlite::CompactRowSet> whole;
    };
    virtual Opening open(sqlite::Database& db) = 0;
    // Up to `rows` rows after the row keyed `after` (from the first without one), in the list's
    // order; `after` holds the key columns of open's keys.
    virtual sqlite::CompactRowSet rowsAfter(sqlite::Database& db, const std::optional<sqlite::Args>& after,
                                            int rows) = 0;
};

class PagedRows {
public:
    // A row and the block that holds it, valid until the next read.
    struct At {
        const sqlite::CompactRowSet* block = nullptr;
        qsizetype row = 0;
        double running = 0.0; // the running column summed through this row, in the list's order
    };

    PagedRows() = default; // no rows
    // Reads the keys of `source` (throws when that fails). `keyColumns` of them key a block's
    // start; `runningColumn`, when named, is summed into a running figure that starts at
    // `runningStart`, as a whole read summing row by row would give it.
    PagedRows(sqlite::Database& db, std::shared_ptr<PagedSource> source, int keyColumns, int blockRows,
              const QString& runningColumn = {}, double runningStart = 0.0);

    qsizetype size() const { return m_count; }
    int blockRows() const { return m_blockRows; }
    // Row `row` (below size()), reading its block when it is not among the last few read; throws
    // when that read fails.
    At at(sqlite::Database& db, qsizetype row) const;
    // Every row in order, as the blocks that hold them (for the printed book and tools).
    std::vector<sqlite::CompactRowSet> whole(sqlite::Database& db) const;
    // The same as one list, for tools and tests.
    sqlite::RowSet wholeRows(sqlite::Database& db) const;

private:
    struct Block {
        qsizetype index = -1;
        sqlite::CompactRowSet rows;
        std::vector<double> running;
    };
    const Block& block(sqlite::Database& db, qsizetype index) const;
    Block read(sqlite::Database& db, qsizetype index) const;

    std::shared_ptr<PagedSource> m_source;
    qsizetype m_count = 0;
    int m_blockRows = 1;
    QString m_runningColumn;
    std::vector<sqlite::Args> m_after;   // block b (from 1) reads on after m_after[b - 1]
    std::vector<double> m_runningBefore; // the running figure before block b's first row
    std::optional<Block> m_whole;        // a list that came whole with its load
    mutable std::vector<Block> m_recent; // the last blocks read, the latest first
};
