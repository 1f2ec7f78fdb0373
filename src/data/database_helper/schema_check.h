// SchemaCheck: SQLite's quick check over every page of the book, run on a connection and a thread
// of its own while the program goes on: on a large book it reads the whole file, which a start
// does not wait for.
#pragma once

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

struct sqlite3;

class SchemaCheck {
public:
    // Starts checking the book at `path` at once.
    explicit SchemaCheck(QString path);
    // Stops a check still under way and waits for its thread.
    ~SchemaCheck();
    SchemaCheck(const SchemaCheck&) = delete;
    SchemaCheck& operator=(const SchemaCheck&) = delete;

    bool finished() const { return m_finished.load(); }
    // Waits for the end; yields what the check found wrong (SQLite's own lines), or empty when the
    // pages hold together.
    QString result();

    // What another thread uses to stop a check under way.
    struct Stopper {
        std::mutex lock;
        sqlite3* connection = nullptr;
        bool stopped = false;
    };
    // The check itself, on the calling thread: what is wrong with the pages of `path`, or empty
    // (also when it was stopped through `stopper`).
    static QString run(const QString& path, Stopper* stopper = nullptr);

private:
    QString m_path;
    QString m_result;
    std::atomic<bool> m_finished{false};
    Stopper m_stopper;
    std::thread m_thread;
};
