// The daily sales report's channels, selection and texts.
#include "domain/daily_sales_report_rules.h"

#include "domain/stored_values.h"

#include "domain/money.h"

#include <QDateTime>
#include <QLocale>

namespace daily_sales {

namespace {

using stored::textOr;
constexpr auto missing = stored::isMissing;

} // namespace

Channel channelOf(const QVariant& paymentMode) {
    // A missing mode is cash; the mode is upper-cased but not trimmed, so "upi" is bank and " UPI"
    // is cash.
    const QString mode = textOr(paymentMode, QStringLiteral("CASH")).toUpper();
    if (mode == QLatin1String("CREDIT"))
        return Channel::Credit;
    if (mode == QLatin1String("UPI") || mode == QLatin1String("BANK"))
        return Channel::Bank;
    return Channel::Cash;
}

double amountOf(const QVariant& totalAmount) {
    return missing(totalAmount) ? 0.0 : totalAmount.toDouble();
}

void ChannelSplit::add(const QVariantMap& row) {
    // The enum's value indexes both arrays: Cash 0, Bank 1, Credit 2.
    const int channel = int(channelOf(row.value(QStringLiteral("payment_mode"))));
    m_rows[channel].append(row);
    // The row and its amount are added together, so each channel's total is always the sum of its
    // own rows.
    m_totals[channel] += amountOf(row.value(QStringLiteral("total_amount")));
}

double ChannelSplit::grandTotal() const {
    return m_totals[0] + m_totals[1] + m_totals[2];
}

bool ChannelSplit::isEmpty() const {
    return m_rows[0].isEmpty() && m_rows[1].isEmpty() && m_rows[2].isEmpty();
}

ChannelSplit splitByChannel(const QList<QVariantMap>& rows) {
    ChannelSplit split;
    for (const QVariantMap& row : rows)
        split.add(row);
    return split;
}

std::optional<QVariantMap> selectionAfterLoad(const std::optional<QVariantMap>& selected,
                                              const QList<QVariantMap>& rows) {
    if (rows.isEmpty())
        return std::nullopt;
    if (!selected)
        return rows.first();
    // The earlier map is returned as it was, not the matching reloaded row, so its values stay
    // those of the earlier load.
    return selected;
}

bool isSelected(const std::optional<QVariantMap>& selected, const QVariantMap& row) {
    if (!selected)
        return false;
    const QVariant id = selected->value(QStringLiteral("id"));
    const QVariant rowId = row.value(QStringLiteral("id"));
    // A missing id on either side never matches; ids compare as integers, so a text "7" matches 7.
    return !missing(id) && !missing(rowId) && id.toLongLong() == rowId.toLongLong();
}

QString amountText(const money::Format& format, double amount) {
    return money::text(amount, format);
}

QString sectionTitle(Channel channel, int count) {
    // Indexed by the channel's value, so the titles keep the enum's order.
    static const QString titles[] = {QStringLiteral("💵 CASH SALES"), QStringLiteral("🏦 BANK / UPI SALES"),
                                     QStringLiteral("💳 CREDIT SALES")};
    return titles[int(channel)] + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
}

QString sectionTotal(const money::Format& format, double total) {
    return QStringLiteral("Total: ") + amountText(format, total);
}

QString rowNumber(const QVariant& voucherNumber) {
    return textOr(voucherNumber, QStringLiteral("INV-XXXX"));
}

QString rowParty(const QVariant& partyName) {
    return QStringLiteral("Whom Made: ") + textOr(partyName, QStringLiteral("Walk-in Retail Consumer"));
}

QString rowDay(const QVariant& voucherDate) {
    const QString date = textOr(voucherDate, QString());
    // A missing date gives ""; a bare day with no "T" comes back whole.
    const qsizetype t = date.indexOf(QLatin1Char('T'));
    return t < 0 ? date : date.left(t);
}

QString cardDateTime(const QVariant& voucherDate) {
    if (missing(voucherDate))
        return QStringLiteral("N/A");
    const QString stored = voucherDate.toString();
    const QDateTime moment = QDateTime::fromString(stored, Qt::ISODateWithMs);
    // Text that does not read as an ISO date-time is shown as stored.
    if (!moment.isValid())
        return stored;
    // A fixed en_US locale keeps the month names and AM/PM in English whatever the system's
    // locale; "hh" with "AP" gives a 12-hour clock.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(moment, QStringLiteral("dd MMM yyyy, hh:mm AP"));
}

SnapshotCard snapshotOf(const QVariantMap& row, const money::Format& format) {
    // Each field falls back on its own text, which differs from the list row's: a missing party
    // shows "Walk-in Cash Customer" here but "Walk-in Retail Consumer" in the list.
    return SnapshotCard{
        .reference = textOr(row.value(QStringLiteral("voucher_number")), QStringLiteral("N/A")),
        .dateTime = cardDateTime(row.value(QStringLiteral("voucher_date"))),
        .customer = textOr(row.value(QStringLiteral("party_name")), QStringLiteral("Walk-in Cash Customer")),
        .account = QStringLiteral("Code: ") +
                   textOr(row.value(QStringLiteral("party_code")), QStringLiteral("1001")),
        .classification = textOr(row.value(QStringLiteral("payment_mode")), QStringLiteral("CASH")),
        .amount = amountText(format, amountOf(row.value(QStringLiteral("total_amount")))),
    };
}

} // namespace daily_sales
