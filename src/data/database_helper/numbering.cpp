// Voucher numbers of the data store's own postings: prefix, year pair and counter from
// voucher_sequences, drawn and advanced inside the posting's transaction.
#include "data/database_helper.h"

#include "platform/platform.h"

namespace {

constexpr int kDefaultPadding = 4;

// "26-27" for any day of 2026: the pair follows the calendar year of the day of numbering, not the
// April-to-March financial year.
QString yearPair() {
    const int year = platform::clock().now().date().year();
    const auto twoDigits = [](int n) { return QString::number(n % 100).rightJustified(2, QLatin1Char('0')); };
    return QStringLiteral("%1-%2").arg(twoDigits(year), twoDigits(year + 1));
}

QString formatNumber(const QString& prefix, qint64 counter, int padding) {
    // A counter longer than the padding is written in full.
    return QStringLiteral("%1/%2/%3")
        .arg(prefix, yearPair(), QString::number(counter).rightJustified(padding, QLatin1Char('0')));
}

QString prefixOf(const sqlite::Row& row) {
    const QVariant prefix = row.value(QStringLiteral("prefix"));
    return prefix.isNull() ? QStringLiteral("DOC") : prefix.toString();
}

int paddingOf(const sqlite::Row& row) {
    const QVariant padding = row.value(QStringLiteral("padding_length"));
    return padding.isNull() ? kDefaultPadding : int(padding.toLongLong());
}

sqlite::Row sequenceRow(sqlite::Database& db, const QString& voucherType) {
    return db.rawQueryFirst(
        QStringLiteral("SELECT prefix, last_counter, padding_length FROM voucher_sequences "
                       "WHERE voucher_type = ?"),
        {voucherType});
}

} // namespace

QString DatabaseHelper::getAndIncrementNextVoucherSerialNumber(sqlite::Database& txn,
                                                               const QString& voucherType) {
    // Outside a transaction the counter would move even when the posting later fails, and the
    // number would be lost.
    if (!txn.inTransaction())
        throw sqlite::DatabaseError(
            QStringLiteral("voucher numbers are drawn only inside a posting's transaction"));
    const sqlite::Row row = sequenceRow(txn, voucherType);
    if (row.isEmpty())
        return QStringLiteral("DOC-") + QString::number(platform::clock().now().toMSecsSinceEpoch());

    const QVariant last = row.value(QStringLiteral("last_counter"));
    if (last.isNull())
        throw sqlite::DatabaseError(QStringLiteral("voucher sequence %1 has no counter").arg(voucherType));
    const qint64 next = last.toLongLong() + 1;
    const QString number = formatNumber(prefixOf(row), next, paddingOf(row));
    txn.execute(QStringLiteral("UPDATE voucher_sequences SET last_counter = ? WHERE voucher_type = ?"),
                {next, voucherType});
    return number;
}

QString DatabaseHelper::getNextVoucherNumberPlaceholder() {
    const sqlite::Row row = sequenceRow(database(), QStringLiteral("PURCHASE_BILL"));
    if (row.isEmpty())
        return QStringLiteral("PUR/26-27/0001");
    const qint64 last = row.value(QStringLiteral("last_counter")).toLongLong(); // NULL reads as 0
    return formatNumber(prefixOf(row), last + 1, paddingOf(row));
}
