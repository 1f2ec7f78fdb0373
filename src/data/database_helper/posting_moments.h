// PostingMoments: the moment a new document stands at, by the one rule of domain/document_moment.h
// over the latest posting the books already hold on its day.
#pragma once

#include "data/sqlite/database.h"

#include <QDateTime>

class PostingMoments {
public:
    explicit PostingMoments(sqlite::Database& db) : m_db(db) {}

    // The latest voucher or stock document dated on `day`; invalid when the day has none.
    QDateTime lastPostingOn(const QDate& day);
    // The moment a document shown under `shownDay` is dated at when saved at `now`.
    QDateTime momentFor(const QDate& shownDay, bool dayPicked, const QDateTime& now);
    // The same at the clock's now: what a screen's SAVE dates its document at.
    QDateTime momentNow(const QDate& shownDay, bool dayPicked);

private:
    sqlite::Database& m_db;
};
