// The quick check on its own connection, read-only, with SQLite's small default page cache: the
// pages it reads pass through and do not stay in the program's memory.
#include "data/database_helper/schema_check.h"

#include <QFile>
#include <QStringList>

#include <sqlite3.h>

namespace {

// More lines than this say no more to the operator than that the book is damaged.
constexpr int kMostLines = 5;

QString connectionError(sqlite3* db, int rc) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

} // namespace

SchemaCheck::SchemaCheck(QString path) : m_path(std::move(path)) {
    m_thread = std::thread([this] {
        m_result = run(m_path, &m_stopper);
        m_finished = true;
    });
}

SchemaCheck::~SchemaCheck() {
    {
        const std::lock_guard<std::mutex> hold(m_stopper.lock);
        m_stopper.stopped = true;
        if (m_stopper.connection)
            sqlite3_interrupt(m_stopper.connection);
    }
    if (m_thread.joinable())
        m_thread.join();
}

QString SchemaCheck::result() {
    if (m_thread.joinable())
        m_thread.join();
    return m_result;
}

QString SchemaCheck::run(const QString& path, Stopper* stopper) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        const QString why = connectionError(db, rc);
        sqlite3_close(db);
        return why;
    }
    sqlite3_busy_timeout(db, 5000);
    if (stopper) {
        const std::lock_guard<std::mutex> hold(stopper->lock);
        if (stopper->stopped) {
            sqlite3_close(db);
            return {};
        }
        stopper->connection = db;
    }
    QStringList found;
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(5)", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (line && qstrcmp(line, "ok") != 0 && found.size() < kMostLines)
                found << QString::fromUtf8(line);
        }
    }
    // Stopped before its end, the check found nothing either way.
    const bool stopped = rc == SQLITE_INTERRUPT;
    if (rc != SQLITE_DONE && !stopped)
        found << connectionError(db, rc);
    sqlite3_finalize(stmt);
    if (stopper) {
        const std::lock_guard<std::mutex> hold(stopper->lock);
        stopper->connection = nullptr;
    }
    sqlite3_close(db);
    return stopped ? QString() : found.join(QStringLiteral("; "));
}
