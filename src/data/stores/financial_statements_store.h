// The financial reports' statement: every account once, with the signed sum of all its journal
// lines, in ascending code.
#pragma once

#include "data/sqlite/database.h"
#include "domain/financial_statements.h"

class FinancialStatementsStore {
public:
    explicit FinancialStatementsStore(sqlite::Database& db) : m_db(db) {}

    // The statement accountFluxRows() runs (the benchmarks time it bare).
    static const QString& accountFluxSql();

    // One row per chart_of_accounts row (code, name, parent_header, account_type,
    // transaction_flux), an account without lines at 0.0, ordered by code.
    sqlite::RowSet accountFluxRows();
    // The same rows as the statements read them; an account without a type has an empty one.
    QList<statements::AccountMovement> accountMovements();

private:
    sqlite::Database& m_db;
};
