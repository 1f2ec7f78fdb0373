// The full disk: the book file's write method swapped for one that refuses once.
#include "support/full_disk.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testing_support {

namespace {

// One full disk at a time: the swapped methods must outlive every call SQLite makes through them.
sqlite3_file* g_file = nullptr;
const sqlite3_io_methods* g_original = nullptr;
sqlite3_io_methods g_refusing;
bool g_armed = false;
bool g_struck = false;

int refusingWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (g_armed) {
        g_armed = false;
        g_struck = true;
        return SQLITE_FULL;
    }
    return g_original->xWrite(file, data, amount, offset);
}

} // namespace

FullDisk::FullDisk(sqlite::Database& db) {
    if (g_file)
        throw std::logic_error("one full disk at a time");
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        throw std::runtime_error("the book's file cannot be reached");
    g_file = file;
    g_original = file->pMethods;
    g_refusing = *g_original;
    g_refusing.xWrite = refusingWrite;
    g_armed = true;
    g_struck = false;
    file->pMethods = &g_refusing;
}

FullDisk::~FullDisk() {
    if (g_file && g_file->pMethods == &g_refusing)
        g_file->pMethods = g_original;
    g_file = nullptr;
    g_armed = false;
}

bool FullDisk::struck() const {
    return g_struck;
}

} // namespace testing_support
