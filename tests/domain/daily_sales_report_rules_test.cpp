// The daily sales report's rules: the channel of each payment mode, the channels' totals, the
// selection across reloads and the texts of a row and of the snapshot card with their fallbacks.
#include "domain/daily_sales_report_rules.h"

#include <gtest/gtest.h>

using namespace daily_sales;

namespace {

// sale builds a row with only the columns the channel rules read. The mode or the total may be
// passed as a NULL QVariant to stand for a NULL cell.
QVariantMap sale(qint64 id, const QVariant& mode, const QVariant& total) {
    return {{"id", id}, {"payment_mode", mode}, {"total_amount", total}};
}

// idsOf reduces rows to their ids in order, so a channel's members and their order compare as one
// list.
QList<qint64> idsOf(const QList<QVariantMap>& rows) {
    QList<qint64> ids;
    for (const QVariantMap& row : rows)
        ids << row.value("id").toLongLong();
    return ids;
}

// The payment mode picks its channel without regard to letter case but otherwise matches exactly.
// UPI and BANK go to Bank, and CREDIT goes to Credit. Anything else falls to Cash, including NULL,
// empty text, a leading space, the combined "UPI / BANK" and the near word "CREDITS".
TEST(DailySalesChannels, EachPaymentModeFindsItsChannel) {
    struct Case {
        QVariant mode;
        Channel channel;
    };
    const Case cases[] = {
        {"UPI", Channel::Bank},    {"upi", Channel::Bank},        {"BANK", Channel::Bank},
        {"Bank", Channel::Bank},   {"CREDIT", Channel::Credit},   {"credit", Channel::Credit},
        {"CASH", Channel::Cash},   {"cash", Channel::Cash},       {QVariant(), Channel::Cash},
        {"", Channel::Cash},       {"UPI / BANK", Channel::Cash}, {" UPI", Channel::Cash},
        {"CHEQUE", Channel::Cash}, {"CREDITS", Channel::Cash},
    };
    for (const Case& c : cases)
        EXPECT_EQ(channelOf(c.mode), c.channel) << c.mode.toString().toStdString();
}

// The rows come in descending id order, and each channel keeps that order. Cash is 1200 + 300.5 =
// 1500.5, with the NULL mode of row 6 counted as cash. Bank is 99 + 1.25 + 10 = 110.25. Credit is
// 118, since the NULL total of row 4 adds 0. The grand total is the sum of the three.
TEST(DailySalesChannels, SplitKeepsTheOrderAndAddsEachChannel) {
    const QList<QVariantMap> rows = {
        sale(9, "UPI", 99.0),       sale(8, "CASH", 1200.0), sale(7, "credit", 118.0),
        sale(6, QVariant(), 300.5), sale(5, "upi", 1.25),    sale(4, "CREDIT", QVariant()),
        sale(3, "BANK", 10.0),
    };
    const ChannelSplit split = splitByChannel(rows);
    EXPECT_EQ(idsOf(split.rows(Channel::Cash)), QList<qint64>({8, 6}));
    EXPECT_EQ(idsOf(split.rows(Channel::Bank)), QList<qint64>({9, 5, 3}));
    EXPECT_EQ(idsOf(split.rows(Channel::Credit)), QList<qint64>({7, 4}));
    EXPECT_DOUBLE_EQ(split.total(Channel::Cash), 1500.5);
    EXPECT_DOUBLE_EQ(split.total(Channel::Bank), 110.25);
    EXPECT_DOUBLE_EQ(split.total(Channel::Credit), 118.0) << "a missing total adds 0";
    EXPECT_DOUBLE_EQ(split.grandTotal(), 1500.5 + 110.25 + 118.0);
    EXPECT_FALSE(split.isEmpty());

    // An empty input gives a split in which each channel of kChannels has no rows and a zero
    // total.
    const ChannelSplit none = splitByChannel({});
    EXPECT_TRUE(none.isEmpty());
    for (Channel c : kChannels) {
        EXPECT_TRUE(none.rows(c).isEmpty());
        EXPECT_EQ(none.total(c), 0.0);
    }
}

// The section title joins the channel's icon and caption with the row count in brackets. The total
// writes the given symbol straight before the figure, so a space appears only when the symbol
// carries one, as "AED " does.
TEST(DailySalesChannels, TwoCashDocumentsTitleAndTotalTheirSection) {
    const ChannelSplit split = splitByChannel({sale(2, "CASH", 1200.0), sale(1, "CASH", 300.5)});
    const int count = int(split.rows(Channel::Cash).size());
    EXPECT_EQ(sectionTitle(Channel::Cash, count), "💵 CASH SALES (2)");
    EXPECT_EQ(sectionTotal({"₹", 2}, split.total(Channel::Cash)), "Total: ₹1500.50");
    EXPECT_EQ(sectionTitle(Channel::Bank, 0), "🏦 BANK / UPI SALES (0)");
    EXPECT_EQ(sectionTitle(Channel::Credit, 13), "💳 CREDIT SALES (13)");
    EXPECT_EQ(sectionTotal({"AED ", 2}, 0.0), "Total: AED 0.00");
}

// While the reload has rows, selectionAfterLoad keeps the earlier selection, even a document no
// longer listed. With nothing selected it takes the first listed row, id 12 here, and an empty
// reload clears the selection.
TEST(DailySalesSelection, TheCardKeepsItsDocumentUntilAPeriodIsEmpty) {
    const QVariantMap a = sale(10, "CASH", 1.0), b = sale(11, "UPI", 2.0), c = sale(12, "CASH", 3.0);
    struct Case {
        const char* what;
        std::optional<QVariantMap> before;
        QList<QVariantMap> rows;
        std::optional<qint64> after;
    };
    const Case cases[] = {
        {"nothing selected: the newest row", std::nullopt, {c, b, a}, 12},
        {"nothing selected, no rows", std::nullopt, {}, std::nullopt},
        {"still listed: kept", b, {c, b, a}, 11},
        {"no longer listed: kept all the same", a, {c, b}, 10},
        {"an empty period clears it", b, {}, std::nullopt},
    };
    for (const Case& k : cases) {
        const std::optional<QVariantMap> after = selectionAfterLoad(k.before, k.rows);
        // Presence is asserted first, so the id is read only when both sides hold a value.
        ASSERT_EQ(after.has_value(), k.after.has_value()) << k.what;
        if (after) {
            EXPECT_EQ(after->value("id").toLongLong(), *k.after) << k.what;
        }
    }
    // The kept document is the earlier row itself, not the listed row of the same id.
    QVariantMap renamed = b;
    // renamed shares b's id but has a total of 99. The result still reads 2.0, so the earlier map
    // is returned as it was, not refreshed from the reload.
    renamed["total_amount"] = 99.0;
    EXPECT_EQ(selectionAfterLoad(b, {renamed})->value("total_amount").toDouble(), 2.0);
}

// Highlighting compares ids only, so a row with the same id but another mode and total counts as
// selected. With no selection nothing is highlighted, and two NULL ids do not count as equal.
TEST(DailySalesSelection, ARowIsHighlightedByItsId) {
    const QVariantMap a = sale(10, "CASH", 1.0);
    EXPECT_TRUE(isSelected(a, sale(10, "UPI", 5.0)));
    EXPECT_FALSE(isSelected(a, sale(11, "CASH", 1.0)));
    EXPECT_FALSE(isSelected(std::nullopt, a));
    EXPECT_FALSE(isSelected(QVariantMap{{"id", QVariant()}}, QVariantMap{{"id", QVariant()}}));
}

// A NULL number shows "INV-XXXX" and a NULL party shows the walk-in label after "Whom Made: ". The
// day is cut from an ISO moment with or without fractions, text in another form passes through
// whole, and NULL gives empty text. amountText uses the given places with no digit grouping.
TEST(DailySalesTexts, RowTextsAndTheirFallbacks) {
    EXPECT_EQ(rowNumber("INV/26-27/0007"), "INV/26-27/0007");
    EXPECT_EQ(rowNumber(QVariant()), "INV-XXXX");
    EXPECT_EQ(rowParty("RAVI STORES"), "Whom Made: RAVI STORES");
    EXPECT_EQ(rowParty(QVariant()), "Whom Made: Walk-in Retail Consumer");
    const std::pair<QVariant, QString> days[] = {
        {"2026-12-14T15:05:00.000", "2026-12-14"},
        {"2026-12-14T15:05:00.123456", "2026-12-14"},
        {"2026-12-14", "2026-12-14"},
        {"14/12/2026 15:05", "14/12/2026 15:05"},
        {QVariant(), ""},
    };
    for (const auto& [date, day] : days)
        EXPECT_EQ(rowDay(date), day) << date.toString().toStdString();
    EXPECT_EQ(amountText({"₹", 2}, 1180.0), "₹1180.00");
    EXPECT_EQ(amountText({"₹", 2}, 2.345), "₹2.35") << "ties away from zero";
    EXPECT_EQ(amountText({"$", 2}, 1234567.5), "$1234567.50");
    EXPECT_EQ(amountText({"RO", 3}, 12.605), "RO12.605");
}

// cardDateTime writes day, short month, year and a twelve-hour clock with AM or PM, and drops
// seconds without rounding, so 23:59:59.400123 shows 11:59 PM. A bare date counts as midnight,
// 00:00 shows 12:00 AM and 12:30 shows 12:30 PM. Text that does not parse, including a month 13,
// is shown as stored, and NULL shows "N/A".
TEST(DailySalesTexts, TheCardWritesTheMomentInTwelveHours) {
    const std::pair<QVariant, QString> cases[] = {
        {"2026-12-14T15:05:00.000", "14 Dec 2026, 03:05 PM"},
        {"2026-12-14T00:00:00.000", "14 Dec 2026, 12:00 AM"},
        {"2026-01-02T09:41:07.999", "02 Jan 2026, 09:41 AM"},
        {"2026-12-14T12:30:00", "14 Dec 2026, 12:30 PM"},
        {"2026-12-14T23:59:59.400123", "14 Dec 2026, 11:59 PM"},
        {"2026-12-14", "14 Dec 2026, 12:00 AM"},
        {"not a date", "not a date"},
        {"2026-13-40T10:00:00.000", "2026-13-40T10:00:00.000"},
        {QVariant(), "N/A"},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(cardDateTime(stored), shown) << stored.toString().toStdString();
}

TEST(DailySalesTexts, TheCardFallsBackWhereTheDocumentHasNoValue) {
    // In this walk-in sale every column but the id is NULL, so each field of the card must take
    // its fallback.
    const QVariantMap walkIn = {{"id", 3},
                                {"voucher_number", QVariant()},
                                {"voucher_date", QVariant()},
                                {"total_amount", QVariant()},
                                {"payment_mode", QVariant()},
                                {"party_code", QVariant()},
                                {"party_name", QVariant()}};
    // The reference and the date show "N/A" and the customer shows the walk-in cash label. The
    // account shows code 1001, the classification CASH, and the amount zero in the given currency
    // and places.
    const SnapshotCard none = snapshotOf(walkIn, {"₹", 2});
    EXPECT_EQ(none.reference, "N/A");
    EXPECT_EQ(none.dateTime, "N/A");
    EXPECT_EQ(none.customer, "Walk-in Cash Customer");
    EXPECT_EQ(none.account, "Code: 1001");
    EXPECT_EQ(none.classification, "CASH");
    EXPECT_EQ(none.amount, "₹0.00");

    // With values present the card shows them: the moment in twelve hours and the party code after
    // "Code: ". It shows the payment mode as stored, lower case "upi", rather than the channel's
    // name.
    const QVariantMap sold = {{"id", 4},
                              {"voucher_number", "INV/26-27/0042"},
                              {"voucher_date", "2026-12-14T15:05:00.000"},
                              {"total_amount", 1180.0},
                              {"payment_mode", "upi"},
                              {"party_code", qint64(100001)},
                              {"party_name", "RAVI STORES"}};
    const SnapshotCard card = snapshotOf(sold, {"Rs.", 2});
    EXPECT_EQ(card.reference, "INV/26-27/0042");
    EXPECT_EQ(card.dateTime, "14 Dec 2026, 03:05 PM");
    EXPECT_EQ(card.customer, "RAVI STORES");
    EXPECT_EQ(card.account, "Code: 100001");
    EXPECT_EQ(card.classification, "upi") << "the mode as stored";
    EXPECT_EQ(card.amount, "Rs.1180.00");
}

} // namespace
