// The error kinds and their text forms.
#include "base/errors.h"

namespace sqlite {

DatabaseError::DatabaseError(const QString& message, int code, const QString& statement)
    : std::runtime_error(message.toStdString()), m_code(code), m_statement(statement) {}

} // namespace sqlite

namespace errors {

QString operatorText(const std::exception& e) {
    if (const auto* refusal = dynamic_cast<const Refusal*>(&e))
        return QStringLiteral("Exception: ") + refusal->message();
    return QString::fromUtf8(e.what());
}

QString consoleText(const std::exception& e) {
    const QString text = operatorText(e);
    if (const auto* storage = dynamic_cast<const sqlite::DatabaseError*>(&e)) {
        if (!storage->statement().isEmpty())
            return QStringLiteral("%1 (code %2) while running: %3")
                .arg(text, QString::number(storage->code()), storage->statement());
    }
    return text;
}

} // namespace errors
