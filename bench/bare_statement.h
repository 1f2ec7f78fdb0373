// The floor of a list query: the same SQL prepared once straight on the SQLite C API, stepped to
// the end with every cell read as SQLite hands it over and nothing kept. A list's time beside it
// shows what turning the rows into a RowSet adds to what the file must do anyway.
#pragma once

#include <QString>
#include <QVariantList>

#include <sqlite3.h>

#include <cstddef>

namespace bench {

class BareStatement {
public:
    BareStatement(sqlite3* db, const QString& sql);
    ~BareStatement();
    BareStatement(const BareStatement&) = delete;
    BareStatement& operator=(const BareStatement&) = delete;

    // Binds `args` (integers, reals, texts and NULLs, in order), steps every row reading each cell,
    // and yields the number of rows.
    std::size_t run(const QVariantList& args);

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace bench
