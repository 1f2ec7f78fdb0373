// Voucher numbering. A counter is read and advanced in the caller's transaction, so a posting that
// fails takes its number back with everything else (B4).
#include "data/books/numbering.h"

#include "base/errors.h"
#include "platform/platform.h"

namespace books {

namespace {

constexpr int kDefaultPadding = 4;

// A counter longer than the padding is written in full.
QString formatNumber(const sqlite::Row& row, qint64 counter) {
    const QVariant prefix = row.value(QStringLiteral("prefix"));
    const QVariant padding = row.value(QStringLiteral("padding_length"));
    return QStringLiteral("%1/%2/%3")
        .arg(prefix.isNull() ? QStringLiteral("DOC") : prefix.toString(), yearPair(),
             QString::number(counter).rightJustified(
                 padding.isNull() ? kDefaultPadding : int(padding.toLongLong()), QLatin1Char('0')));
}

sqlite::Row sequenceRow(sqlite::Database& db, const QString& sequence) {
    return db.rawQueryFirst(
        QStringLiteral("SELECT prefix, last_counter, padding_length FROM voucher_sequences "
                       "WHERE voucher_type = ?"),
        {sequence});
}

} // namespace

// The pair follows the calendar year of the day of numbering, not the April-to-March financial year.
QString yearPair() {
    const int year = platform::clock().now().date().year();
    const auto twoDigits = [](int n) { return QString::number(n % 100).rightJustified(2, QLatin1Char('0')); };
    return QStringLiteral("%1-%2").arg(twoDigits(year), twoDigits(year + 1));
}

QString drawNumber(sqlite::Database& db, const QString& sequence) {
    // Outside a transaction the counter would move even when the posting later fails, and the
    // number would be lost.
    if (!db.inTransaction())
        throw Refusal(QStringLiteral("voucher numbers are drawn only inside a posting's transaction"));
    const sqlite::Row row = sequenceRow(db, sequence);
    if (row.isEmpty())
        return QStringLiteral("DOC-") + QString::number(platform::clock().now().toMSecsSinceEpoch());

    const QVariant last = row.value(QStringLiteral("last_counter"));
    if (last.isNull())
        throw Refusal(QStringLiteral("voucher sequence %1 has no counter").arg(sequence));
    const qint64 next = last.toLongLong() + 1;
    const QString number = formatNumber(row, next);
    db.execute(QStringLiteral("UPDATE voucher_sequences SET last_counter = ? WHERE voucher_type = ?"),
               {next, sequence});
    return number;
}

std::optional<QString> peekNumber(sqlite::Database& db, const QString& sequence) {
    const sqlite::Row row = sequenceRow(db, sequence);
    if (row.isEmpty())
        return std::nullopt;
    return formatNumber(row, row.value(QStringLiteral("last_counter")).toLongLong() + 1); // NULL reads as 0
}

} // namespace books
