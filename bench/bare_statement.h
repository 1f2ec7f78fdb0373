// The floor of a list query: its SQL prepared once on the bare SQLite C API and stepped to the end,
// every cell read as SQLite hands it over and nothing kept.
#pragma once

#include <QString>
#include <QVariantList>

#include <sqlite3.h>

#include <cstddef>

namespace bench {

// A list's time beside it shows what making the RowSet adds to what the file must do anyway.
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
