// The kinds of error the program raises, and how each reads to the operator and on the
// console. A refusal is the system's own decision (a guard, a check); a book fault says why the
// book itself cannot be used; a storage error is SQLite's
// (sqlite::DatabaseError), whose statement text only ever reaches the console. All sit below the
// data store, so that the rules can raise and read them without reaching for it.
#pragma once

#include <QString>

#include <stdexcept>

class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A book the program will not use as it stands: one it cannot read, one that is damaged or
// incomplete, another program's file. Its message is whole sentences for the operator (what is
// wrong, what was kept, where the newest backup is), shown as it is.
class BookFault : public std::runtime_error {
public:
    // `newBookOffered`: the file cannot be read as a book at all (empty, not a database, its
    // pages unreadable), so the operator may set it aside and start a new book in its place.
    explicit BookFault(const QString& message, bool newBookOffered = false)
        : std::runtime_error(message.toStdString()), m_newBookOffered(newBookOffered) {}
    QString message() const { return QString::fromUtf8(what()); }
    bool newBookOffered() const { return m_newBookOffered; }

private:
    bool m_newBookOffered;
};

namespace sqlite {

// Every failure of the SQLite layer: SQLite's message (the text an operator may read), its result
// code when there is one, and the statement it was running, which is for the console only.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, int code = 0, const QString& statement = {});
    QString message() const { return QString::fromUtf8(what()); }
    int code() const { return m_code; }
    QString statement() const { return m_statement; }

private:
    int m_code;
    QString m_statement;
};

} // namespace sqlite

namespace errors {

inline const QString kDiskFullText = QStringLiteral("The disk is full: nothing was saved.");
// A storage error of a write the disk had no room for (SQLite's SQLITE_FULL and its extended codes).
bool isDiskFull(const std::exception& e);

// What a screen shows: "Exception: " and the message for a refusal, kDiskFullText for a disk with
// no room, SQLite's message alone for any other storage error, the plain text of anything else.
QString operatorText(const std::exception& e);
// The diagnostic form: as above, plus the statement a storage error was running.
QString consoleText(const std::exception& e);

} // namespace errors
