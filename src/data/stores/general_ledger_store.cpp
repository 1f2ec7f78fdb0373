// A statement's figures from the sums the opening already keeps, and its lines in pages that walk
// the range's headers in date order from where the last page ended.
#include "data/stores/general_ledger_store.h"

#include "data/database_helper/ledger_lines.h"
#include "data/database_helper/query_sql.h"
#include "data/sqlite/statement.h"

namespace {

// Up to this many lines in the range's run of headers, the range is read whole at once: sorting
// them costs less than a page walked header by header.
constexpr qint64 kWholeUpTo = 2000;

// The headers of the range in date and id order from their date index, each one's lines of the
// account in id order from the account's index, from just after the line a page ended on: nothing
// is sorted, and a page stops as soon as it is full. The ids are written +h.id and +l.id so that
// SQLite takes no range on them instead of the dates. A line written after the statement was
// loaded (an id above the newest one then) is left for the next load, as its figures are.
const QString kLinesAfter = QStringLiteral(
    "SELECT h.voucher_number, h.voucher_date, h.voucher_type, h.narration, l.amount, l.account_sign, "
    "h.id AS header_id, l.id AS line_id "
    "FROM voucher_headers h CROSS JOIN voucher_lines l ON l.header_id = h.id AND l.account_code = ? "
    "WHERE h.voucher_date >= ? AND h.voucher_date < ? "
    "AND (h.voucher_date > ? OR +h.id > ? OR (+h.id = ? AND l.id > ?)) AND +l.id <= ? "
    "ORDER BY h.voucher_date ASC, h.id ASC, l.id ASC LIMIT ?");

const QString kNewestLine = QStringLiteral("SELECT COALESCE(MAX(id), 0) AS n FROM voucher_lines");

qint64 integer(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    return db.rawQueryFirst(sql, args).value(QStringLiteral("n")).toLongLong();
}

} // namespace

const QString& LedgerPages::walkStatement() {
    return kLinesAfter;
}

sqlite::CompactRowSet LedgerPages::next(sqlite::Database& db, int rows) {
    if (m_atEnd)
        return {};
    if (!m_after) {
        const sqlite::Row range = db.rawQueryFirst(query_sql::kHeadersInRange, {m_days.from, m_days.until});
        const qint64 lines = integer(db, query_sql::kAccountLinesInIdsUpTo,
                                     {m_account, range.value(QStringLiteral("first_id")),
                                      range.value(QStringLiteral("last_id")), kWholeUpTo});
        if (lines < kWholeUpTo) {
            const ledger_lines::Read whole = ledger_lines::readFor(db, m_account, m_days);
            m_atEnd = true;
            return db.compactQuery(whole.sql, whole.args);
        }
        m_after = Key{m_days.from, -1, -1};
        m_newestLine = integer(db, kNewestLine, {});
    }
    const Key& k = *m_after;
    sqlite::CompactRowSet page =
        db.compactQuery(kLinesAfter, {m_account, k.date, m_days.until, k.date, k.header, k.header, k.line,
                                      m_newestLine, rows});
    if (page.size() < rows)
        m_atEnd = true;
    if (!page.isEmpty()) {
        const qsizetype last = page.size() - 1;
        m_after = Key{page.text(last, page.columnIndex("voucher_date")),
                      page.integer(last, page.columnIndex("header_id")),
                      page.integer(last, page.columnIndex("line_id"))};
    }
    return page;
}

LedgerFigures GeneralLedgerStore::figures(qint64 account, const DayRange& days) {
    const ledger_lines::Head head = ledger_lines::headOf(m_db, account, days);
    const ledger_lines::RangeTotals totals = ledger_lines::rangeTotals(m_db, account, days);
    return {head.accountName, head.openingBalance, totals.debits, totals.credits};
}

LedgerLineReader::LedgerLineReader(sqlite::Database& db, qint64 account, const DayRange& days)
    : m_db(db), m_account(account), m_days(days), m_snapshot(db, sqlite::Transaction::Mode::Deferred) {}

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
