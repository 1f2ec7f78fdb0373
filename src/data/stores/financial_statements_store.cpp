// The whole journal summed per account. The order is asked for: GROUP BY promises none, and the
// statements list their accounts by ascending code. Each line is counted in whole minor units (the
// scale, 10^places as a real, is the one argument) and the sum is divided back once, so an
// account's movement is the double nearest its exact sum however many lines it has.
#include "data/stores/financial_statements_store.h"

#include "data/books/money_places.h"
#include "data/sqlite/one_pass_cache.h"

const QString& FinancialStatementsStore::accountFluxSql() {
    static const QString sql = QStringLiteral(
        "SELECT coa.code, coa.name, coa.parent_header, coa.account_type, "
        "COALESCE(SUM(CAST(ROUND(vl.amount * ?1) AS INTEGER) * vl.account_sign), 0) / ?1 AS transaction_flux "
        "FROM chart_of_accounts coa "
        "LEFT JOIN voucher_lines vl ON coa.code = vl.account_code "
        "GROUP BY coa.code ORDER BY coa.code");
    return sql;
}

sqlite::RowSet FinancialStatementsStore::accountFluxRows() {
    // Every journal line is read once: the pass need not keep the journal's pages.
    const sqlite::OnePassCache pass(m_db);
    return m_db.rawQuery(accountFluxSql(), {double(money::scaleOf(books::moneyPlaces(m_db)))});
}

QList<statements::AccountMovement> FinancialStatementsStore::accountMovements() {
    const sqlite::RowSet rows = accountFluxRows();
    QList<statements::AccountMovement> out;
    out.reserve(rows.size());
    for (const sqlite::RowView row : rows)
        out.append(statements::AccountMovement{
            .code = row.at(0).toLongLong(),
            .name = row.at(1).toString(),
            .header = row.at(2).toString(),
            .type = row.at(3).toString(),
            .flux = row.at(4).toDouble(),
        });
    return out;
}
