// Stock at a moment, the item movement ledger, the sales register and the bulk re-price.
#include "data/database_helper/stock_queries.h"

#include "data/books/money_places.h"
#include "data/report_types.h"
#include "data/shared/query_sql.h"

double StockQueries::stockAt(qint64 productId, const QString& moment) {
    const sqlite::Row row = m_db.rawQueryFirst(query_sql::kStockAtMoment, {productId, moment});
    return row.value(QStringLiteral("stock_balance")).toDouble();
}

namespace {
double realOrZero(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}
QVariant textOr(const QVariant& v, const QString& fallback) {
    return v.isNull() ? QVariant(fallback) : v;
}
} // namespace

sqlite::RowSet StockQueries::movementLedger(qint64 productId, const QString& itemName) {
    // The product's own lines, and by name only the lines no living product owns (no product id,
    // or a product since deleted), so another product of the same name is never merged in. Lines
    // of one date keep their stored order.
    const sqlite::RowSet lines = m_db.rawQuery(query_sql::kMovementLedgerLines, {productId, itemName});
    const qsizetype product = lines.columnIndex(u"product_id"), name = lines.columnIndex(u"item_name"),
                    stockColumn = lines.columnIndex(u"stock"), rate = lines.columnIndex(u"rate"),
                    costRate = lines.columnIndex(u"cost_rate"), number = lines.columnIndex(u"voucher_number"),
                    date = lines.columnIndex(u"voucher_date");
    const QString untracked = QStringLiteral("SYS-TRK"), undated = QStringLiteral("-");

    sqlite::RowSet ledger({QStringLiteral("product_id"), QStringLiteral("item_name"), QStringLiteral("stock"),
                           QStringLiteral("rate"), QStringLiteral("cost_rate"),
                           QStringLiteral("voucher_number"), QStringLiteral("voucher_date"),
                           QStringLiteral("running_total")});
    ledger.reserve(lines.size());
    double runningTotal = 0.0;
    for (const sqlite::RowView line : lines) {
        const double stock = realOrZero(line.at(stockColumn));
        runningTotal += stock;
        ledger.appendRow({line.at(product), line.at(name), stock, realOrZero(line.at(rate)),
                          realOrZero(line.at(costRate)), textOr(line.at(number), untracked),
                          textOr(line.at(date), undated), runningTotal});
    }
    return ledger;
}

sqlite::RowSet StockQueries::salesRegister(const QString& from, const QString& to) {
    return m_db.rawQuery(query_sql::kSalesRegisterBetween, {QStringLiteral("OUTWARD"), from, to});
}

sqlite::RowSet StockQueries::salesRegister(const QDate& firstDay, const QDate& lastDay) {
    const DayRange days = DayRange::ofDays(firstDay, lastDay);
    return m_db.rawQuery(query_sql::kSalesRegisterWholeDays,
                         {QStringLiteral("OUTWARD"), days.from, days.until});
}

int StockQueries::reprice(double markupPercent) {
    return m_db.rawUpdate(query_sql::kReprice, {markupPercent, books::moneyPlaces(m_db)});
}
