// The book's money check: one pass over the journal lines.
#include "book_money_check.h"

#include "domain/money.h"

#include <QHash>

namespace bench {

BookMoney checkBookMoney(sqlite::Database& db, int places) {
    BookMoney result;
    QHash<qint64, double> summed;  // the statements' sum of the lines as stored
    QHash<qint64, qint64> rounded; // each line rounded to the minor unit first, as a ledger tool does
    const sqlite::RowSet lines =
        db.rawQuery(QStringLiteral("SELECT account_code, amount, account_sign FROM voucher_lines"));
    for (const QVariantMap& line : lines.toMaps()) {
        const qint64 account = line.value(QStringLiteral("account_code")).toLongLong();
        const double amount = line.value(QStringLiteral("amount")).toDouble();
        const int sign = int(line.value(QStringLiteral("account_sign")).toLongLong());
        if (!money::isWhole(amount, places))
            ++result.fractionalLines;
        summed[account] += amount * sign;
        rounded[account] += money::toMinor(amount, places) * sign;
    }
    result.accounts = summed.size();
    for (auto it = summed.cbegin(); it != summed.cend(); ++it)
        if (money::toMinor(it.value(), places) != rounded.value(it.key()))
            ++result.accountsOff;
    return result;
}

} // namespace bench
