// The error kinds and their text forms.
#include "base/errors.h"

namespace sqlite {

DatabaseError::DatabaseError(const QString& message, int code, const QString& statement)
    : std::runtime_error(message.toStdString()), m_code(code), m_statement(statement) {}

} // namespace sqlite

namespace errors {

namespace {

// SQLite's primary result code for a write the disk (or the file's page limit) has no room for;
// its extended codes carry it in the low byte.
constexpr int kStorageFull = 13;

} // namespace

bool isDiskFull(const std::exception& e) {
    const auto* storage = dynamic_cast<const sqlite::DatabaseError*>(&e);
    return storage && (storage->code() & 0xFF) == kStorageFull;
}

QString operatorText(const std::exception& e) {
    if (const auto* refusal = dynamic_cast<const Refusal*>(&e))
        return QStringLiteral("Exception: ") + refusal->message();
    // A write that finds no room is rolled back whole: the operator is told that, in plain words,
    // rather than SQLite's "database or disk is full".
    if (isDiskFull(e))
        return kDiskFullText;
    return QString::fromUtf8(e.what());
}

QString consoleText(const std::exception& e) {
    // The console keeps SQLite's own words, a full disk's among them.
    const QString text = isDiskFull(e) ? QString::fromUtf8(e.what()) : operatorText(e);
    if (const auto* storage = dynamic_cast<const sqlite::DatabaseError*>(&e)) {
        if (!storage->statement().isEmpty())
            return QStringLiteral("%1 (code %2) while running: %3")
                .arg(text, QString::number(storage->code()), storage->statement());
    }
    return text;
}

} // namespace errors
