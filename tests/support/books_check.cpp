// The books check: the statements of src/data/books/books.h, each one query over the whole file,
// so they can be checked after a crash too. Every problem names the statement it breaks.
#include "support/books_check.h"

#include "domain/money.h"
#include "domain/number_text.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

constexpr double kQuantityTolerance = 1e-6;

bool agrees(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

QString num(const QVariant& v) {
    return numtext::real(v.toDouble());
}

int moneyPlaces(sqlite::Database& db) {
    return money::placesOf(
        db.rawQueryFirst(QStringLiteral("SELECT decimal_places FROM company_profile ORDER BY id LIMIT 1"))
            .value(QStringLiteral("decimal_places")));
}

// B1: every voucher's signed lines sum to zero in minor units at the company's places, each line
// counted as the books read it (less than half a minor unit off is no minor unit off).
void unbalancedVouchers(sqlite::Database& db, int places, QStringList& problems) {
    QMap<qint64, qint64> net;
    QHash<qint64, QString> numbers;
    for (const sqlite::Row& r : db.rawQuery(
             QStringLiteral("SELECT h.id, h.voucher_number, l.amount, l.account_sign FROM voucher_headers h "
                            "LEFT JOIN voucher_lines l ON l.header_id = h.id ORDER BY h.id, l.id"))) {
        const qint64 id = r.value("id").toLongLong();
        numbers.insert(id, r.value("voucher_number").toString());
        net[id] +=
            money::toMinor(r.value("amount").toDouble(), places) * r.value("account_sign").toLongLong();
    }
    for (auto it = net.cbegin(); it != net.cend(); ++it) {
        if (it.value() != 0)
            problems << QStringLiteral("B1: voucher %1 (%2) does not balance: lines sum to %3")
                            .arg(QString::number(it.key()), numbers.value(it.key()),
                                 money::figure(money::fromMinor(it.value(), places), places));
    }
}

// B4: no counter stands behind a number drawn from it that a document carries, or it would draw
// that number again. A number reads prefix/years/counter. (A counter ahead of its documents is
// left alone: a quotation may be deleted after its number was drawn.)
void driftingCounters(sqlite::Database& db, QStringList& problems) {
    if (db.rawQueryFirst(QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'table' AND "
                                        "name = 'voucher_sequences'"))
            .value("n")
            .toLongLong() == 0)
        return;
    QHash<QString, qint64> highest;
    for (const sqlite::Row& r : db.rawQuery(QStringLiteral(
             "SELECT voucher_number FROM voucher_headers UNION SELECT voucher_number FROM inventory_vouchers "
             "UNION SELECT voucher_number FROM document_vouchers"))) {
        const QStringList parts = r.value("voucher_number").toString().split(QLatin1Char('/'));
        bool ok = false;
        const qint64 counter = parts.size() == 3 ? parts.at(2).toLongLong(&ok) : 0;
        if (ok)
            highest[parts.at(0)] = std::max(highest.value(parts.at(0)), counter);
    }
    for (const sqlite::Row& r : db.rawQuery(QStringLiteral(
             "SELECT voucher_type, prefix, last_counter FROM voucher_sequences ORDER BY voucher_type"))) {
        const qint64 counter = r.value("last_counter").toLongLong();
        const qint64 numbered = highest.value(r.value("prefix").toString());
        if (counter < numbered)
            problems << QStringLiteral("B4: counter %1 stands at %2, but its documents are numbered up to %3")
                            .arg(r.value("voucher_type").toString(), QString::number(counter),
                                 QString::number(numbered));
    }
}

// B5: every open bill came with the voucher that raised it (the bill's voucher number, or for a
// sale's bill the sale's own number in bill_no), and a knock-off names the header of the voucher
// that settled it.
void strayOpenBills(sqlite::Database& db, QStringList& problems) {
    for (const sqlite::Row& r : db.rawQuery(QStringLiteral(
             "SELECT b.id, b.party_code, COALESCE(b.voucher_number, b.bill_no) AS raised_by, "
             "b.clearing_voucher_id FROM party_outstanding_ledger b "
             "WHERE NOT EXISTS (SELECT 1 FROM voucher_headers h "
             "  WHERE h.voucher_number = COALESCE(b.voucher_number, b.bill_no)) "
             "OR (b.clearing_voucher_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM voucher_headers h "
             "  WHERE h.id = b.clearing_voucher_id)) "
             "ORDER BY b.id")))
        problems << QStringLiteral("B5: open bill %1 of party %2 has no posting of its own (voucher %3%4)")
                        .arg(r.value("id").toString(), r.value("party_code").toString(),
                             r.value("raised_by").toString(),
                             r.value("clearing_voucher_id").isNull()
                                 ? QString()
                                 : QStringLiteral(", settled by header ") +
                                       r.value("clearing_voucher_id").toString());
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
void driftingBalances(sqlite::Database& db, int places, QStringList& problems) {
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
    const int places = moneyPlaces(db);
    unbalancedVouchers(db, places, problems);
    danglingRows(db, problems);
    driftingBalances(db, places, problems);
    driftingStock(db, baseline, problems);
    driftingCounters(db, problems);
    strayOpenBills(db, problems);
    return problems;
}

void expectBooksBalance(sqlite::Database& db, const StockBaseline& baseline) {
    const QStringList problems = booksProblems(db, baseline);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace testing_support
