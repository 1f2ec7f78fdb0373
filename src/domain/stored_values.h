// Reading the cells of a stored row: a missing cell (NULL, or a column the row does not have)
// and its text with a fallback.
#pragma once

#include <QString>
#include <QVariant>

namespace stored {

inline bool isMissing(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

inline QString textOr(const QVariant& value, const QString& fallback) {
    return isMissing(value) ? fallback : value.toString();
}

} // namespace stored
