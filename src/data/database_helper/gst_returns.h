// GstReturns: the GSTR-1 invoice listing and the GSTR-3B sums over [from, to] both included, or
// over whole days.
#pragma once

#include "data/report_types.h"

class GstReturns {
public:
    explicit GstReturns(sqlite::Database& db) : m_db(db) {}

    sqlite::RowSet gstr1(const QString& from, const QString& to);
    sqlite::RowSet gstr1(const QDate& firstDay, const QDate& lastDay);
    Gstr3bSummary gstr3b(const QString& from, const QString& to);
    Gstr3bSummary gstr3b(const QDate& firstDay, const QDate& lastDay);

private:
    sqlite::Database& m_db;
};
