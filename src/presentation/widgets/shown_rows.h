// A paged list as a model reads it while its view paints: the block of a row asked for is read
// then, from the program's book, and a read that fails is said once, after the paint that asked
// (the view is not re-entered from inside its paint); the rows stay blank from then on.
#pragma once

#include "data/sqlite/paged_rows.h"

#include <QObject>

#include <functional>
#include <optional>

class ShownRows {
public:
    using Failed = std::function<void(const QString& message)>;

    // `failed` is called on `owner`'s thread after the read that failed.
    ShownRows(QObject* owner, Failed failed) : m_owner(owner), m_failed(std::move(failed)) {}

    void reset(PagedRows rows);
    const PagedRows& rows() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }
    // Row `row` as read, or nothing once a read has failed.
    std::optional<PagedRows::At> at(qsizetype row) const;

private:
    QObject* m_owner;
    Failed m_failed;
    PagedRows m_rows;
    mutable bool m_hasFailed = false;
};
