// Makes one chosen statement of a posting fail, as a full disk or a lost file would, without a
// trigger written for the purpose: while it is alive, the connection's writes (statements that
// change the file, transaction control aside) are counted as they start, and the one numbered
// `failing` is interrupted, so it throws a storage error ("interrupted") from wherever the posting
// runs it. With `failing` 0 nothing fails and the count tells how many writes a posting makes.
// Chosen by its text instead, the write that fails is the `occurrence`-th whose SQL contains
// `statement` (say "INSERT INTO voucher_headers").
#pragma once

#include "data/sqlite/database.h"

#include <functional>

namespace testing_support {

class FailingStatement {
public:
    FailingStatement(sqlite::Database& db, int failing);
    FailingStatement(sqlite::Database& db, const QString& statement, int occurrence = 1);
    ~FailingStatement();
    FailingStatement(const FailingStatement&) = delete;
    FailingStatement& operator=(const FailingStatement&) = delete;

    // The writes started so far.
    int writes() const { return m_writes; }
    // The text of the statement that was made to fail; empty while none has.
    const QString& failed() const { return m_failed; }

private:
    static int onTrace(unsigned type, void* self, void* statement, void* sql);
    static int onProgress(void* self);

    sqlite::Database& m_db;
    int m_failing;
    QString m_statement; // empty: the write is chosen by its number among all writes
    int m_writes = 0;
    int m_matches = 0;
    bool m_failNow = false;
    QString m_failed;
};

// How many writes `post` makes, counted on a run inside a transaction that is then rolled back.
int writesOf(sqlite::Database& db, const std::function<void()>& post);

} // namespace testing_support
