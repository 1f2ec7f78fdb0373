// A small book written row by row with plain INSERTs, for the tests of the data store's reads and
// of the screens that show them: the figures a test expects follow from what it wrote and nothing else.
#pragma once

#include "data/sqlite/database.h"

#include <QList>

namespace testing_support {

struct BookLine {
    qint64 account;
    double amount;
    int sign; // +1 debit, -1 credit
};

struct BookTaxes {
    double cgst = 0.0;
    double sgst = 0.0;
    double igst = 0.0;
    double vat = 0.0;
};

class SmallBook {
public:
    explicit SmallBook(sqlite::Database& db) : m_db(db) {}

    // An account whose running balance starts at its opening; yields its code.
    qint64 account(qint64 code, const QString& name, const QString& parent, const QString& type,
                   const QVariant& opening = 0.0, const QVariant& gstin = {},
                   const QString& state = QStringLiteral("TAMIL NADU"));
    // A product with its own barcode and item code; yields its id.
    qint64 product(const QString& name, const QVariant& cost, double price, double stock = 0.0);
    // A journal voucher with its lines; each line moves its account's running balance, and a
    // number of the program's form keeps its counter at it. Yields the header id.
    qint64 journal(const QVariant& number, const QString& date, const QString& type, const QString& narration,
                   const QList<BookLine>& lines);
    // A stock document (tax regime "INDIAN_GST"); yields its id.
    qint64 document(const QVariant& number, const QString& date, const QString& direction,
                    const QVariant& party, double total, const BookTaxes& taxes = {},
                    const QVariant& parent = {}, const QString& mode = QStringLiteral("CASH"));
    // A stock line; `multiplier` is +1 for stock in, -1 for stock out. Yields its id.
    qint64 item(qint64 voucher, qint64 product, const QString& name, double qty, int multiplier, double rate,
                const QVariant& costRate = 0.0, double taxRate = 18.0);

private:
    void keepCounterAt(const QVariant& number);

    sqlite::Database& m_db;
    int m_products = 0;
};

} // namespace testing_support
