// The keys read once at the load, a block read on from the key before it, and the last few blocks
// kept for the rows a view paints again.
#include "data/sqlite/paged_rows.h"

#include "data/sqlite/row_set.h"
#include "data/sqlite/statement.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Enough for the rows in view and those either side of them while scrolling.
constexpr size_t kRecentBlocks = 6;

// The running column summed row by row from `start`, one figure per row.
std::vector<double> runningOf(const sqlite::CompactRowSet& rows, qsizetype column, double start) {
    std::vector<double> running;
    if (column < 0)
        return running;
    running.reserve(size_t(rows.size()));
    double sum = start;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        sum += rows.real(r, column);
        running.push_back(sum);
    }
    return running;
}

} // namespace

PagedRows::PagedRows(sqlite::Database& db, std::shared_ptr<PagedSource> source, int keyColumns, int blockRows,
                     const QString& runningColumn, double runningStart)
    : m_source(std::move(source)), m_blockRows(std::max(1, blockRows)), m_runningColumn(runningColumn) {
    PagedSource::Opening opening = m_source->open(db);
    if (opening.whole) {
        Block whole{0, std::move(*opening.whole), {}};
        whole.running =
            runningOf(whole.rows, m_runningColumn.isEmpty() ? -1 : whole.rows.columnIndex(m_runningColumn),
                      runningStart);
        m_count = whole.rows.size();
        m_blockRows = int(std::max<qsizetype>(1, m_count));
        m_whole = std::move(whole);
        return;
    }
    sqlite::Statement keys(db, opening.keysSql);
    keys.bind(opening.keysArgs);
    const int running =
        m_runningColumn.isEmpty() ? -1 : int(sqlite::columnIndexIn(keys.columnNames(), m_runningColumn));
    double sum = runningStart;
    qsizetype r = 0;
    for (; keys.step(); ++r) {
        if (r % m_blockRows == 0)
            m_runningBefore.push_back(sum);
        if (running >= 0)
            sum += keys.value(running).toDouble();
        if ((r + 1) % m_blockRows == 0) {
            sqlite::Args key;
            key.reserve(keyColumns);
            for (int c = 0; c < keyColumns; ++c)
                key.append(keys.value(c));
            m_after.push_back(std::move(key));
        }
    }
    m_count = r;
    // A block is read on from the key that ends the block before it; the last block ends no other.
    if (m_count > 0 && m_count % m_blockRows == 0)
        m_after.pop_back();
}

PagedRows::Block PagedRows::read(sqlite::Database& db, qsizetype index) const {
    std::optional<sqlite::Args> after;
    if (index > 0)
        after = m_after[size_t(index - 1)];
    Block b{index, m_source->rowsAfter(db, after, m_blockRows), {}};
    // The keys fixed the rows at the load; a block reads no more of them than the load counted.
    const qsizetype expected = std::min<qsizetype>(m_blockRows, m_count - index * m_blockRows);
    if (b.rows.size() < expected)
        throw std::runtime_error("the list changed under its pages");
    b.running = runningOf(b.rows, m_runningColumn.isEmpty() ? -1 : b.rows.columnIndex(m_runningColumn),
                          m_runningBefore[size_t(index)]);
    return b;
}

const PagedRows::Block& PagedRows::block(sqlite::Database& db, qsizetype index) const {
    const auto hit =
        std::find_if(m_recent.begin(), m_recent.end(), [index](const Block& b) { return b.index == index; });
    if (hit != m_recent.end()) {
        std::rotate(m_recent.begin(), hit, hit + 1);
        return m_recent.front();
    }
    Block fresh = read(db, index);
    if (m_recent.size() >= kRecentBlocks)
        m_recent.pop_back();
    m_recent.insert(m_recent.begin(), std::move(fresh));
    return m_recent.front();
}

PagedRows::At PagedRows::at(sqlite::Database& db, qsizetype row) const {
    const Block& b = m_whole ? *m_whole : block(db, row / m_blockRows);
    const qsizetype inBlock = m_whole ? row : row % m_blockRows;
    return {&b.rows, inBlock, b.running.empty() ? 0.0 : b.running[size_t(inBlock)]};
}

std::vector<sqlite::CompactRowSet> PagedRows::whole(sqlite::Database& db) const {
    std::vector<sqlite::CompactRowSet> blocks;
    if (m_whole) {
        blocks.push_back(m_whole->rows);
        return blocks;
    }
    const qsizetype count = (m_count + m_blockRows - 1) / m_blockRows;
    blocks.reserve(size_t(count));
    for (qsizetype b = 0; b < count; ++b)
        blocks.push_back(read(db, b).rows);
    return blocks;
}

sqlite::RowSet PagedRows::wholeRows(sqlite::Database& db) const {
    const std::vector<sqlite::CompactRowSet> blocks = whole(db);
    if (blocks.empty())
        return {};
    sqlite::RowSet rows(blocks.front().columns());
    rows.reserve(m_count);
    QVariantList cells;
    for (const sqlite::CompactRowSet& block : blocks)
        for (qsizetype r = 0; r < block.size(); ++r) {
            cells.clear();
            for (qsizetype c = 0; c < block.columnCount(); ++c)
                cells.append(block.cell(r, c));
            rows.appendRow(cells);
        }
    return rows;
}
