// A small book for the report queries, written row by row with plain INSERTs so the figures a
// test expects follow from what it wrote and from nothing else.
#pragma once

#include "support/fresh_database.h"
#include "support/schema_probe.h"

#include <QList>

#include <string>
#include <vector>

namespace queries_fixture {

// One journal line: `amount` is written as given, and `sign` sets its direction. `journal` stores
// the sign beside the amount and moves the account's balance by `amount * sign`.
struct Line {
    qint64 account;
    double amount;
    int sign; // +1 debit, -1 credit
};

// The four tax heads of a document. They default to zero, so a document written without taxes
// stores 0.0 under each head, not NULL.
struct Taxes {
    double cgst = 0.0;
    double sgst = 0.0;
    double igst = 0.0;
    double vat = 0.0;
};

// Writes rows straight through the borrowed database with plain INSERTs and UPDATEs. It does no
// checks, so the test chooses codes and parties and must keep them consistent itself.
class Book {
public:
    explicit Book(sqlite::Database& db) : m_db(db) {}

    // The opening figure is bound to both opening_balance and current_balance, so an account
    // starts with its current balance at its opening and only `journal` moves it afterwards.
    // Returns the code it was given, since the code is the key the other calls take.
    qint64 account(qint64 code, const QString& name, const QString& parent, const QString& type,
                   const QVariant& opening = 0.0, const QVariant& gstin = {},
                   const QString& state = QStringLiteral("TAMIL NADU")) {
        m_db.execute(
            QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                           "opening_balance, current_balance, gstin, state_region) VALUES (?, ?, ?, ?, ?, ?, "
                           "?, ?)"),
            {code, name, parent, type, opening, opening, gstin, state});
        return code;
    }

    // `cost` is a QVariant so a test can write a product with a NULL purchase price.
    qint64 product(const QString& name, const QVariant& cost, double price, double stock = 0.0) {
        // The counter makes barcode and item code distinct within one Book: the third product gets
        // "BC3" and "IC3". A second Book on the same database starts again at 1.
        ++m_products;
        m_db.execute(
            QStringLiteral("INSERT INTO products (barcode, item_code, name, purchase_price, selling_price, "
                           "stock_quantity) VALUES (?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("BC%1").arg(m_products), QStringLiteral("IC%1").arg(m_products), name, cost,
             price, stock});
        return m_db.lastInsertRowId();
    }

    // A journal voucher with its lines; each line moves its account's running balance.
    qint64 journal(const QVariant& number, const QString& date, const QString& type, const QString& narration,
                   const QList<Line>& lines) {
        // The header, its lines and every balance update are committed together by the `commit()`
        // below.
        sqlite::Transaction tx(m_db);
        m_db.execute(
            QStringLiteral("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, "
                           "narration) VALUES (?, ?, ?, ?)"),
            {number, date, type, narration});
        // Read straight after the header INSERT, before a line INSERT changes the last row id.
        const qint64 header = m_db.lastInsertRowId();
        for (const Line& l : lines) {
            m_db.execute(
                QStringLiteral("INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) "
                               "VALUES (?, ?, ?, ?)"),
                {header, l.account, l.amount, l.sign});
            // The running balance moves by the signed amount: a credit line of 500 (sign -1)
            // lowers current_balance by 500.
            m_db.execute(
                QStringLiteral("UPDATE chart_of_accounts SET current_balance = current_balance + ? WHERE "
                               "code = ?"),
                {l.amount * l.sign, l.account});
        }
        tx.commit();
        return header;
    }

    qint64 document(const QVariant& number, const QString& date, const QString& direction,
                    const QVariant& party, double total, const Taxes& taxes = {}, const QVariant& parent = {},
                    const QString& mode = QStringLiteral("CASH")) {
        // The regime is fixed to INDIAN_GST. `party` and `parent` are QVariants, so an empty one
        // writes NULL: a document with no party, or one that answers no earlier document.
        m_db.execute(
            QStringLiteral("INSERT INTO inventory_vouchers (parent_voucher_id, voucher_number, party_code, "
                           "voucher_date, total_amount, payment_mode, voucher_direction, tax_regime, "
                           "cgst_total, sgst_total, igst_total, vat_total) VALUES (?, ?, ?, ?, ?, ?, ?, "
                           "'INDIAN_GST', ?, ?, ?, ?)"),
            {parent, number, party, date, total, mode, direction, taxes.cgst, taxes.sgst, taxes.igst,
             taxes.vat});
        return m_db.lastInsertRowId();
    }

    // A stock line; `multiplier` is +1 for stock in, -1 for stock out.
    qint64 item(qint64 voucher, qint64 product, const QString& name, double qty, int multiplier, double rate,
                const QVariant& costRate = 0.0, double taxRate = 18.0) {
        // tax_amount is worked out here rather than passed in: quantity 2 at rate 50 with the
        // default 18% gives 2 * 50 * 18 / 100 = 18.0.
        m_db.execute(
            QStringLiteral(
                "INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, "
                "rate, stock_multiplier, tax_rate, tax_amount, cost_rate) VALUES (?, ?, ?, ?, ?, "
                "?, ?, ?, ?)"),
            {voucher, product, name, qty, rate, multiplier, taxRate, qty * rate * taxRate / 100.0, costRate});
        return m_db.lastInsertRowId();
    }

private:
    sqlite::Database& m_db;
    // Counts the products this Book has written. It is used only to make their barcodes and item
    // codes.
    int m_products = 0;
};

// Each row as the texts of `keys` joined by "|" (NULL for a missing value, reals in real-number
// form), so a failing comparison prints readably.
template <class Rows> std::vector<std::string> rowTexts(const Rows& rows, const QStringList& keys) {
    std::vector<std::string> out;
    // Keeps the order of `rows`, so a test comparing these vectors also checks the order of the
    // rows.
    for (const auto& r : rows) {
        QStringList values;
        for (const QString& k : keys)
            values << testing_support::valueText(r.value(k));
        // One row becomes a text such as "INV/1|1180.0|100001".
        out.push_back(values.join(QLatin1Char('|')).toStdString());
    }
    return out;
}
// These concrete overloads let a caller pass a braced list such as `{map}`: a braced list cannot
// deduce the template's `Rows` by itself.
inline std::vector<std::string> table(const sqlite::RowSet& rows, const QStringList& keys) {
    return rowTexts(rows, keys);
}
inline std::vector<std::string> table(const QList<QVariantMap>& rows, const QStringList& keys) {
    return rowTexts(rows, keys);
}

// The keys of one row as a map holds them (sorted), joined by ",".
inline std::string keysOf(const QVariantMap& row) {
    // QVariantMap keeps its keys sorted, so this text checks the exact set of columns whatever
    // order the query selected them in.
    return row.keys().join(QLatin1Char(',')).toStdString();
}

// Turns a QString into std::string so a failing gtest comparison prints it as text.
inline std::string str(const QString& s) {
    return s.toStdString();
}

} // namespace queries_fixture
