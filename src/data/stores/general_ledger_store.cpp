// A statement's figures from the sums the opening already keeps, and its lines in blocks that walk
// the range's headers in date order from the key the block before ended on.
#include "data/stores/general_ledger_store.h"

#include "data/books/money_places.h"
#include "data/shared/ledger_lines.h"
#include "data/shared/query_sql.h"
#include "data/sqlite/statement.h"

namespace {

// Up to this many lines in the range's run of headers, the range is read whole at once: sorting
// them costs less than blocks walked header by header.
constexpr qint64 kWholeUpTo = 2000;

// The headers of the range in date and id order from their date index, each one's lines of the
// account in id order from the account's index, from just after the line a block ended on: nothing
// is sorted, and a block stops as soon as it is full. The ids are written +h.id and +l.id so that
// SQLite takes no range on them instead of the dates. A line written after the statement was
// loaded (an id above the newest one then) is left for the next load, as its figures are.
const QString kLinesAfter = QStringLiteral(
    "SELECT h.voucher_number, h.voucher_date, h.voucher_type, h.narration, l.amount, l.account_sign, "
    "h.id AS header_id, l.id AS line_id "
    "FROM voucher_headers h CROSS JOIN voucher_lines l ON l.header_id = h.id AND l.account_code = ? "
    "WHERE h.voucher_date >= ? AND h.voucher_date < ? "
    "AND (h.voucher_date > ? OR +h.id > ? OR (+h.id = ? AND l.id > ?)) AND +l.id <= ? "
    "ORDER BY h.voucher_date ASC, h.id ASC, l.id ASC LIMIT ?");

// The walk's keys alone, read once at the load: the same plan, no text read.
const QString kLineKeys = QStringLiteral(
    "SELECT h.voucher_date, h.id AS header_id, l.id AS line_id "
    "FROM voucher_headers h CROSS JOIN voucher_lines l ON l.header_id = h.id AND l.account_code = ? "
    "WHERE h.voucher_date >= ? AND h.voucher_date < ? AND +l.id <= ? "
    "ORDER BY h.voucher_date ASC, h.id ASC, l.id ASC");

const QString kNewestLine = QStringLiteral("SELECT COALESCE(MAX(id), 0) AS n FROM voucher_lines");

qint64 integer(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    return db.rawQueryFirst(sql, args).value(QStringLiteral("n")).toLongLong();
}

} // namespace

const QString& LedgerPages::walkStatement() {
    return kLinesAfter;
}

const QString& LedgerPages::keysStatement() {
    return kLineKeys;
}

PagedSource::Opening LedgerPages::open(sqlite::Database& db) {
    if (!m_run)
        m_run = ledger_lines::headerRunOf(db, m_days);
    const qint64 lines = integer(db, query_sql::kAccountLinesInIdsUpTo,
                                 {m_account, m_run->firstId, m_run->lastId, kWholeUpTo});
    if (lines < kWholeUpTo) {
        const ledger_lines::Read whole = ledger_lines::readFor(db, m_account, m_days, *m_run);
        return {{}, {}, db.compactQuery(whole.sql, whole.args)};
    }
    m_newestLine = integer(db, kNewestLine, {});
    return {kLineKeys, {m_account, m_days.from, m_days.until, m_newestLine}, std::nullopt};
}

sqlite::CompactRowSet LedgerPages::rowsAfter(sqlite::Database& db, const std::optional<sqlite::Args>& after,
                                             int rows) {
    const sqlite::Args key = after.value_or(sqlite::Args{m_days.from, -1, -1});
    return db.compactQuery(
        kLinesAfter, {m_account, key[0], m_days.until, key[0], key[1], key[1], key[2], m_newestLine, rows});
}

LedgerFigures GeneralLedgerStore::figures(qint64 account, const DayRange& days) {
    return figures(account, days, ledger_lines::headerRunOf(m_db, days));
}

LedgerFigures GeneralLedgerStore::figures(qint64 account, const DayRange& days,
                                          const ledger_lines::HeaderRun& run) {
    const int places = books::moneyPlaces(m_db);
    const ledger_lines::Head head = ledger_lines::headOf(m_db, account, days, places);
    const ledger_lines::RangeTotals totals = ledger_lines::rangeTotals(m_db, account, days, run, places);
    return {head.accountName, head.openingBalance, totals.debits.toDouble(places),
            totals.credits.toDouble(places), places};
}

LedgerStatementPages GeneralLedgerStore::statement(qint64 account, const DayRange& days, int blockRows) {
    // For a busy account the load passes over a year's lines more than once (its totals, then its
    // keys), meeting each page of the account's index and the headers' once per pass. A fresh
    // process would grow its page cache by every one of them, a newly mapped page of memory at a
    // time, which costs more than reading them again from the file system's cache: the passes
    // recycle a small cache instead. Both passes start from the range's run of headers, which is
    // counted once for them.
    const sqlite::OnePassCache pass(m_db);
    const ledger_lines::HeaderRun run = ledger_lines::headerRunOf(m_db, days);
    LedgerFigures totals = figures(account, days, run);
    PagedRows postings(m_db, std::make_shared<LedgerPages>(account, days, run), LedgerPages::kKeyColumns,
                       blockRows);
    return {std::move(totals), std::move(postings)};
}

LedgerLineReader::LedgerLineReader(sqlite::Database& db, qint64 account, const DayRange& days)
    : m_db(db), m_account(account), m_days(days), m_pass(db),
      m_snapshot(db, sqlite::Transaction::Mode::Deferred) {}

LedgerLineReader::~LedgerLineReader() {
    // Nothing was written under it by the reader; whatever else was is kept.
    try {
        m_snapshot.commit();
    } catch (...) {
    }
}

void LedgerLineReader::forEach(const std::function<void(const ledger::Posting& posting)>& each) {
    const ledger_lines::Read read = ledger_lines::readFor(m_db, m_account, m_days);
    sqlite::Statement statement(m_db, read.sql);
    statement.bind(read.args);
    const QStringList columns = statement.columnNames();
    const int number = int(columns.indexOf(QStringLiteral("voucher_number")));
    const int date = int(columns.indexOf(QStringLiteral("voucher_date")));
    const int narration = int(columns.indexOf(QStringLiteral("narration")));
    const int amount = int(columns.indexOf(QStringLiteral("amount")));
    const int sign = int(columns.indexOf(QStringLiteral("account_sign")));
    while (statement.step())
        each(ledger::Posting{.voucherNumber = statement.value(number),
                             .voucherDate = statement.value(date).toString(),
                             .narration = statement.value(narration),
                             .amount = statement.value(amount).toDouble(),
                             .accountSign = int(statement.value(sign).toLongLong())});
}
