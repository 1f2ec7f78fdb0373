// The statement trace counts the writes; the progress handler, asked at every step of the running
// statement, interrupts the chosen one. A rollback that follows is never a write, so it runs.
#include "support/failing_statement.h"

#include <sqlite3.h>

namespace testing_support {

FailingStatement::FailingStatement(sqlite::Database& db, int failing) : m_db(db), m_failing(failing) {
    sqlite3_trace_v2(m_db.handle(), SQLITE_TRACE_STMT, &FailingStatement::onTrace, this);
    sqlite3_progress_handler(m_db.handle(), 1, &FailingStatement::onProgress, this);
}

FailingStatement::FailingStatement(sqlite::Database& db, const QString& statement, int occurrence)
    : FailingStatement(db, occurrence) {
    m_statement = statement;
}

FailingStatement::~FailingStatement() {
    sqlite3_progress_handler(m_db.handle(), 0, nullptr, nullptr);
    sqlite3_trace_v2(m_db.handle(), 0, nullptr, nullptr);
}

int FailingStatement::onTrace(unsigned type, void* self, void* statement, void* /*sql*/) {
    auto* me = static_cast<FailingStatement*>(self);
    if (type != SQLITE_TRACE_STMT)
        return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    // BEGIN, SAVEPOINT, RELEASE, COMMIT and ROLLBACK count as read-only: they are never made to fail.
    const bool write = sqlite3_stmt_readonly(stmt) == 0;
    me->m_failNow = false;
    if (!write)
        return 0;
    ++me->m_writes;
    const QString sql = QString::fromUtf8(sqlite3_sql(stmt));
    if (me->m_statement.isEmpty())
        me->m_failNow = me->m_writes == me->m_failing;
    else
        me->m_failNow = sql.contains(me->m_statement) && ++me->m_matches == me->m_failing;
    if (me->m_failNow)
        me->m_failed = sql;
    return 0;
}

int FailingStatement::onProgress(void* self) {
    return static_cast<FailingStatement*>(self)->m_failNow ? 1 : 0;
}

int writesOf(sqlite::Database& db, const std::function<void()>& post) {
    sqlite::Transaction undone(db);
    FailingStatement counting(db, 0);
    post();
    return counting.writes();
}

} // namespace testing_support
