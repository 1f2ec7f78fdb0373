// The rows a view paints, read from the program's book.
#include "presentation/widgets/shown_rows.h"

#include "base/errors.h"
#include "data/database_helper.h"

void ShownRows::reset(PagedRows rows) {
    m_rows = std::move(rows);
    // Fresh rows clear the failure, so rows are read again.
    m_hasFailed = false;
}

std::optional<PagedRows::At> ShownRows::at(qsizetype row) const {
    if (m_hasFailed || row < 0 || row >= m_rows.size())
        return std::nullopt;
    try {
        return m_rows.at(DatabaseHelper::instance().database(), row);
    } catch (const std::exception& e) {
        m_hasFailed = true;
        // Queued, so `failed` runs on the owner's thread after the current paint returns. Later
        // reads return nothing early, so only the first failure is reported.
        QMetaObject::invokeMethod(
            m_owner, [failed = m_failed, message = errors::operatorText(e)] { failed(message); },
            Qt::QueuedConnection);
        return std::nullopt;
    }
}
