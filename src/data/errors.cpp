// Text forms of the data store's errors.
#include "data/errors.h"

#include "data/sqlite/database.h"

namespace errors {

QString operatorText(const std::exception& e) {
    // A refusal is recognised by its dynamic type and marked with a prefix; any other exception,
    // storage errors included, reads as its own what() text.
    if (const auto* refusal = dynamic_cast<const Refusal*>(&e))
        return QStringLiteral("Exception: ") + refusal->message();
    return QString::fromUtf8(e.what());
}

QString consoleText(const std::exception& e) {
    const QString text = operatorText(e);
    // Only a storage error with statement text gets the code and statement appended; with an empty
    // statement the console reads as the screen does.
    if (const auto* storage = dynamic_cast<const sqlite::DatabaseError*>(&e)) {
        if (!storage->statement().isEmpty())
            return QStringLiteral("%1 (code %2) while running: %3")
                .arg(text, QString::number(storage->code()), storage->statement());
    }
    return text;
}

} // namespace errors
