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
    explicit BookFault(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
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

// What a screen shows: "Exception: " and the message for a refusal, SQLite's message alone for a
// storage error, the plain text of anything else.
QString operatorText(const std::exception& e);
// The diagnostic form: as above, plus the statement a storage error was running.
QString consoleText(const std::exception& e);

} // namespace errors
