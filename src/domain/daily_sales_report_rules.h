// The daily sales report's rules without any widget or SQL: which channel a sale's payment mode
// puts it in, the channels' totals, which document the snapshot card keeps across reloads, and
// the texts of a list row and of the card with their fallbacks.
#pragma once

#include "domain/money.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace daily_sales {

enum class Channel { Cash, Bank, Credit };
inline constexpr Channel kChannels[] = {Channel::Cash, Channel::Bank, Channel::Credit};

// The channel of a stored payment mode, upper-cased ("CASH" when missing): "CREDIT" is credit,
// "UPI" and "BANK" are bank / UPI, anything else is cash.
Channel channelOf(const QVariant& paymentMode);
// A stored total as a real, 0 when missing.
double amountOf(const QVariant& totalAmount);

// The report's rows split by channel, each channel in the order the rows came.
class ChannelSplit {
public:
    void add(const QVariantMap& row);
    const QList<QVariantMap>& rows(Channel channel) const { return m_rows[int(channel)]; }
    double total(Channel channel) const { return m_totals[int(channel)]; }
    // The three channels' totals added up.
    double grandTotal() const;
    bool isEmpty() const;

private:
    QList<QVariantMap> m_rows[3];
    double m_totals[3] = {0.0, 0.0, 0.0};
};

ChannelSplit splitByChannel(const QList<QVariantMap>& rows);

// The document on the card after a load returned `rows` (newest first): the first row when
// nothing was selected, nothing when no row came back, else the earlier selection as it was,
// listed or not.
std::optional<QVariantMap> selectionAfterLoad(const std::optional<QVariantMap>& selected,
                                              const QList<QVariantMap>& rows);
// Whether the list shows `row` as the selected one: its id is the selected document's.
bool isSelected(const std::optional<QVariantMap>& selected, const QVariantMap& row);

// Every amount of the report: the company's mark and places.
QString amountText(const money::Format& format, double amount);

// A channel's section: its title with the count ("💵 CASH SALES (2)") and its total.
QString sectionTitle(Channel channel, int count);
QString sectionTotal(const money::Format& format, double total);
inline const QString kEmptyChannelNotice =
    QStringLiteral("No outward sales documents matching this channel criteria.");

// A list row: the number ("INV-XXXX" when missing), "Whom Made: " and the party
// ("Walk-in Retail Consumer" when missing), the day (the date up to its first "T").
QString rowNumber(const QVariant& voucherNumber);
QString rowParty(const QVariant& partyName);
QString rowDay(const QVariant& voucherDate);

// The snapshot card of one document, value by value.
struct SnapshotCard {
    QString reference;      // the number, "N/A" when missing
    QString dateTime;       // "dd MMM yyyy, hh:mm AM"; the stored text when unreadable; "N/A"
    QString customer;       // "Walk-in Cash Customer" when there is no party name
    QString account;        // "Code: " and the party's code, 1001 when missing
    QString classification; // the payment mode as stored, "CASH" when missing
    QString amount;         // the total, 0 when missing
};
SnapshotCard snapshotOf(const QVariantMap& row, const money::Format& format);
// A stored date-time as the card writes it, in the en_US month names.
QString cardDateTime(const QVariant& voucherDate);

} // namespace daily_sales
