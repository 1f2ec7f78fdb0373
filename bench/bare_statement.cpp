// Bare statements for the list floors.
#include "bare_statement.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace bench {

namespace {
// Builds the exception text from `what` and the connection's latest SQLite error message, so a
// failure names both the step that failed and SQLite's own reason.
[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}
} // namespace

// Prepares the statement once and keeps it for the object's lifetime. SQLITE_PREPARE_PERSISTENT
// tells SQLite it will be stepped many times. The UTF-8 byte count is passed explicitly, so SQLite
// does not have to scan for a terminator. A failed prepare throws from the constructor.
BareStatement::BareStatement(sqlite3* db, const QString& sql) : m_db(db) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt,
                           nullptr) != SQLITE_OK)
        fail(db, "bare statement");
}

// Finalizes the statement prepared in the constructor. Copying is deleted, so only one object ever
// finalizes a given handle.
BareStatement::~BareStatement() {
    sqlite3_finalize(m_stmt);
}

// Arguments bind to parameters 1, 2, ... in list order. The statement is reset after each run but
// its bindings are not cleared, so every call must pass a full list.
std::size_t BareStatement::run(const QVariantList& args) {
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& a = args.at(i);
        int rc = SQLITE_OK;
        // Null is tested first, so a null QVariant of any type binds NULL. Double and QString have
        // their own cases. Anything else, for example a bool true or an int 7, goes through
        // toLongLong and binds as an integer (1 or 7).
        if (a.isNull())
            rc = sqlite3_bind_null(m_stmt, i + 1);
        else if (a.typeId() == QMetaType::Double)
            rc = sqlite3_bind_double(m_stmt, i + 1, a.toDouble());
        else if (a.typeId() == QMetaType::QString)
            rc = sqlite3_bind_text(m_stmt, i + 1, a.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_int64(m_stmt, i + 1, a.toLongLong());
        if (rc != SQLITE_OK)
            fail(m_db, "bare statement argument");
    }
    // The column count is read once, before stepping, and used for every row.
    const int columns = sqlite3_column_count(m_stmt);
    std::size_t rows = 0;
    sqlite3_int64 integers = 0;
    double reals = 0.0;
    std::size_t textBytes = 0;
    int rc;
    // Each SQLITE_ROW is one row to count and read. The loop ends on the first other result code,
    // which is checked after the reset.
    while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(m_stmt, i)) {
            case SQLITE_INTEGER:
                integers += sqlite3_column_int64(m_stmt, i);
                break;
            case SQLITE_FLOAT:
                reals += sqlite3_column_double(m_stmt, i);
                break;
            case SQLITE_TEXT:
                // Asking for the text first makes SQLite produce the UTF-8 form, and the byte
                // count read next is that form's length. DoNotOptimize keeps the compiler from
                // dropping the read.
                benchmark::DoNotOptimize(sqlite3_column_text(m_stmt, i));
                textBytes += std::size_t(sqlite3_column_bytes(m_stmt, i));
                break;
            default:
                break;
            }
        }
    }
    // The reset comes before the error check, so the statement is ready for the next run even when
    // this one throws.
    sqlite3_reset(m_stmt);
    // Only SQLITE_DONE means every row was read. Any other code that stopped the loop, such as a
    // busy or error result, throws.
    if (rc != SQLITE_DONE)
        fail(m_db, "bare statement step");
    // Handing the sums to DoNotOptimize keeps the per-cell reads from being optimised away, since
    // nothing else uses them.
    benchmark::DoNotOptimize(integers);
    benchmark::DoNotOptimize(reals);
    benchmark::DoNotOptimize(textBytes);
    return rows;
}

} // namespace bench
