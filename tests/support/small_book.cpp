// The small-book writer: each call is the INSERT (and for a journal line the balance move) it names.
#include "support/small_book.h"

namespace testing_support {

// The opening is written to both opening_balance and current_balance, so the running balance
// equals the opening until a journal moves it. A null gstin stores NULL.
qint64 SmallBook::account(qint64 code, const QString& name, const QString& parent, const QString& type,
                          const QVariant& opening, const QVariant& gstin, const QString& state) {
    m_db.execute(
        QStringLiteral("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                       "opening_balance, current_balance, gstin, state_region) VALUES (?, ?, ?, ?, ?, ?, "
                       "?, ?)"),
        {code, name, parent, type, opening, opening, gstin, state});
    // The code passed in is the table's key, so it is returned as is.
    return code;
}

qint64 SmallBook::product(const QString& name, const QVariant& cost, double price, double stock) {
    // The counter belongs to this instance and gives BC1/IC1, BC2/IC2 and so on. A second
    // SmallBook on the same database starts again at 1.
    ++m_products;
    m_db.execute(
        QStringLiteral("INSERT INTO products (barcode, item_code, name, purchase_price, selling_price, "
                       "stock_quantity) VALUES (?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("BC%1").arg(m_products), QStringLiteral("IC%1").arg(m_products), name, cost, price,
         stock});
    return m_db.lastInsertRowId();
}

qint64 SmallBook::journal(const QVariant& number, const QString& date, const QString& type,
                          const QString& narration, const QList<BookLine>& lines) {
    // One transaction holds the header, every line, every balance move and the counter update, and
    // commits them together at the end.
    sqlite::Transaction tx(m_db);
    m_db.execute(QStringLiteral("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, "
                                "narration) VALUES (?, ?, ?, ?)"),
                 {number, date, type, narration});
    const qint64 header = m_db.lastInsertRowId();
    for (const BookLine& l : lines) {
        m_db.execute(
            QStringLiteral("INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) "
                           "VALUES (?, ?, ?, ?)"),
            {header, l.account, l.amount, l.sign});
        // Each line moves its account by amount times sign: 500 at sign -1 lowers current_balance
        // by 500.
        m_db.execute(QStringLiteral(
                         "UPDATE chart_of_accounts SET current_balance = current_balance + ? WHERE code = ?"),
                     {l.amount * l.sign, l.account});
    }
    keepCounterAt(number);
    tx.commit();
    return header;
}

// A number of the program's form (prefix/years/counter) was drawn from its prefix's counter, which
// therefore stands at least at it, as the writer would leave it (B4).
void SmallBook::keepCounterAt(const QVariant& number) {
    // Only a number with three parts separated by "/" and an integer last part counts.
    // "JV/2526/0007" raises the counter of prefix JV to 7 if it stood lower.
    const QStringList parts = number.toString().split(QLatin1Char('/'));
    bool ok = false;
    // A null number, or one without two slashes, leaves ok false, so nothing is written.
    const qint64 counter = parts.size() == 3 ? parts.at(2).toLongLong(&ok) : 0;
    // MAX never lowers a counter, and a prefix with no voucher_sequences row updates nothing.
    if (ok)
        m_db.execute(QStringLiteral("UPDATE voucher_sequences SET last_counter = MAX(last_counter, ?) "
                                    "WHERE prefix = ?"),
                     {counter, parts.at(0)});
}

qint64 SmallBook::document(const QVariant& number, const QString& date, const QString& direction,
                           const QVariant& party, double total, const BookTaxes& taxes,
                           const QVariant& parent, const QString& mode) {
    // voucher_type and the bill fields are not written, so they take their column defaults. Unlike
    // journal, no transaction wraps this insert and its counter update.
    m_db.execute(
        QStringLiteral("INSERT INTO inventory_vouchers (parent_voucher_id, voucher_number, party_code, "
                       "voucher_date, total_amount, payment_mode, voucher_direction, tax_regime, "
                       "cgst_total, sgst_total, igst_total, vat_total) VALUES (?, ?, ?, ?, ?, ?, ?, "
                       "'INDIAN_GST', ?, ?, ?, ?)"),
        {parent, number, party, date, total, mode, direction, taxes.cgst, taxes.sgst, taxes.igst, taxes.vat});
    const qint64 id = m_db.lastInsertRowId();
    keepCounterAt(number);
    return id;
}

qint64 SmallBook::item(qint64 voucher, qint64 product, const QString& name, double qty, int multiplier,
                       double rate, const QVariant& costRate, double taxRate) {
    // tax_amount is derived as qty × rate × taxRate / 100: 2 units at 50.0 and 18 give 18.0.
    m_db.execute(
        QStringLiteral("INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, "
                       "rate, stock_multiplier, tax_rate, tax_amount, cost_rate) VALUES (?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)"),
        {voucher, product, name, qty, rate, multiplier, taxRate, qty * rate * taxRate / 100.0, costRate});
    return m_db.lastInsertRowId();
}

} // namespace testing_support
