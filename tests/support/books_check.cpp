// The books check: the statements of src/data/books/books.h, each one query over the whole file,
// so they can be checked after a crash too. Every problem names the statement it breaks.
#include "support/books_check.h"

#include "domain/money.h"
#include "domain/number_text.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <cmath>

namespace testing_support {

namespace {

constexpr double kMoneyTolerance = 0.005;
constexpr double kQuantityTolerance = 1e-6;

bool agrees(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

QString num(const QVariant& v) {
    return numtext::real(v.toDouble());
}

// B1: every voucher's signed lines sum to zero.
void unbalancedVouchers(sqlite::Database& db, QStringList& problems) {
    const sqlite::RowSet rows = db.rawQuery(QStringLiteral(
        "SELECT h.id, h.voucher_number, TOTAL(l.amount * l.account_sign) AS net FROM voucher_headers h "
        "LEFT JOIN voucher_lines l ON l.header_id = h.id GROUP BY h.id ORDER BY h.id"));
    for (const sqlite::Row& r : rows) {
        if (!agrees(r.value("net").toDouble(), 0.0, kMoneyTolerance))
            problems << QStringLiteral("B1: voucher %1 (%2) does not balance: lines sum to %3")
                            .arg(r.value("id").toString(), r.value("voucher_number").toString(),
                                 num(r.value("net")));
    }
}

// B2 (a line's account exists), and the rows that belong to a voucher or document (B2, B3).
void danglingRows(sqlite::Database& db, QStringList& problems) {
    for (const sqlite::Row& r : db.rawQuery(QStringLiteral(
             "SELECT l.id, l.account_code FROM voucher_lines l "
             "WHERE NOT EXISTS (SELECT 1 FROM chart_of_accounts a WHERE a.code = l.account_code)")))
        problems << QStringLiteral("B2: journal line %1 points at missing account %2")
                        .arg(r.value("id").toString(), r.value("account_code").toString());
    for (const sqlite::Row& r : db.rawQuery(
             QStringLiteral("SELECT l.id, l.header_id FROM voucher_lines l "
                            "WHERE NOT EXISTS (SELECT 1 FROM voucher_headers h WHERE h.id = l.header_id)")))
        problems << QStringLiteral("B2: journal line %1 points at missing voucher %2")
                        .arg(r.value("id").toString(), r.value("header_id").toString());
    for (const sqlite::Row& r : db.rawQuery(QStringLiteral(
             "SELECT i.id, i.voucher_id FROM inventory_voucher_items i "
             "WHERE NOT EXISTS (SELECT 1 FROM inventory_vouchers v WHERE v.id = i.voucher_id)")))
        problems << QStringLiteral("B3: stock line %1 points at missing document %2")
                        .arg(r.value("id").toString(), r.value("voucher_id").toString());
}

// B2 and B7: each balance moved with its lines, exactly in minor units, and stands on a whole
// minor unit when its lines do (a book written before whole minor units carries its residue in
// both). A party keeps its opening in opening_balance and also books it as a voucher, so only
// other accounts start from their opening_balance.
void driftingBalances(sqlite::Database& db, QStringList& problems) {
    const int places = money::placesOf(
        db.rawQueryFirst(QStringLiteral("SELECT decimal_places FROM company_profile ORDER BY id LIMIT 1"))
            .value(QStringLiteral("decimal_places")));
    QHash<qint64, qint64> lines;
    QSet<qint64> withResidue;
    for (const sqlite::Row& r :
         db.rawQuery(QStringLiteral("SELECT account_code, amount, account_sign FROM voucher_lines"))) {
        const qint64 account = r.value("account_code").toLongLong();
        const double amount = r.value("amount").toDouble();
        lines[account] += money::toMinor(amount, places) * r.value("account_sign").toLongLong();
        if (!money::isWhole(amount, places))
            withResidue.insert(account);
    }
    const sqlite::RowSet rows = db.rawQuery(QStringLiteral(
        "SELECT a.code, a.account_type, COALESCE(a.opening_balance, 0.0) AS opening, "
        "COALESCE(a.current_balance, 0.0) AS current FROM chart_of_accounts a ORDER BY a.code"));
    for (const sqlite::Row& r : rows) {
        const QString type = r.value("account_type").toString();
        const bool party = type == QLatin1String("CUSTOMER") || type == QLatin1String("SUPPLIER");
        const qint64 base = party ? 0 : money::toMinor(r.value("opening").toDouble(), places);
        const qint64 expected = base + lines.value(r.value("code").toLongLong());
        const double current = r.value("current").toDouble();
        if (money::toMinor(current, places) != expected)
            problems << QStringLiteral("B2: account %1: balance %2, but base and lines give %3")
                            .arg(r.value("code").toString(), num(r.value("current")),
                                 numtext::real(money::fromMinor(expected, places)));
        else if (!withResidue.contains(r.value("code").toLongLong()) &&
                 (party || money::isWhole(r.value("opening").toDouble(), places)) &&
                 !money::isWhole(current, places))
            problems << QStringLiteral("B7: account %1: balance %2 is not a whole minor unit (%3)")
                            .arg(r.value("code").toString(), QString::number(current, 'g', 17),
                                 numtext::real(money::fromMinor(expected, places)));
    }
}

QMap<qint64, std::pair<double, double>> stockAndMovements(sqlite::Database& db) {
    QMap<qint64, std::pair<double, double>> out;
    const sqlite::RowSet rows =
        db.rawQuery(QStringLiteral("SELECT p.id, p.stock_quantity, "
                                   "(SELECT TOTAL(i.quantity * i.stock_multiplier) FROM "
                                   "inventory_voucher_items i WHERE i.product_id = p.id) "
                                   "AS moved FROM products p ORDER BY p.id"));
    for (const sqlite::Row& r : rows)
        out.insert(r.value("id").toLongLong(),
                   {r.value("stock_quantity").toDouble(), r.value("moved").toDouble()});
    return out;
}

// B3: each product's stock equals its baseline plus its movements.
void driftingStock(sqlite::Database& db, const StockBaseline& baseline, QStringList& problems) {
    const auto products = stockAndMovements(db);
    for (auto it = products.cbegin(); it != products.cend(); ++it) {
        const double expected = baseline.stockWithoutMovements.value(it.key(), 0.0) + it->second;
        if (!agrees(it->first, expected, kQuantityTolerance))
            problems << QStringLiteral("B3: product %1: stock %2, but baseline and movements give %3")
                            .arg(QString::number(it.key()), numtext::real(it->first),
                                 numtext::real(expected));
    }
}

} // namespace

StockBaseline takeStockBaseline(sqlite::Database& db) {
    StockBaseline baseline;
    const auto products = stockAndMovements(db);
    for (auto it = products.cbegin(); it != products.cend(); ++it)
        baseline.stockWithoutMovements.insert(it.key(), it->first - it->second);
    return baseline;
}

QStringList booksProblems(sqlite::Database& db, const StockBaseline& baseline) {
    QStringList problems;
    unbalancedVouchers(db, problems);
    danglingRows(db, problems);
    driftingBalances(db, problems);
    driftingStock(db, baseline, problems);
    return problems;
}

void expectBooksBalance(sqlite::Database& db, const StockBaseline& baseline) {
    const QStringList problems = booksProblems(db, baseline);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace testing_support
