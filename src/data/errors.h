// The two kinds of error the data store raises, and how each reads to the operator and on the
// console. A refusal is the system's own decision (a guard, a check); a storage error is SQLite's
// (sqlite::DatabaseError), whose statement text only ever reaches the console.
#pragma once

#include <QString>

#include <stdexcept>

class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

namespace errors {

// What a screen shows: "Exception: " and the message for a refusal, SQLite's message alone for a
// storage error, the plain text of anything else.
QString operatorText(const std::exception& e);
// The diagnostic form: as above, plus the statement a storage error was running.
QString consoleText(const std::exception& e);

} // namespace errors
