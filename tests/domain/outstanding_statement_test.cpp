// The party statement's arithmetic: running balances in the party's sense, their texts, the
// first-in-first-out ageing at each band edge, and the rows of the printed statement.
#include "domain/outstanding_statement.h"

#include <gtest/gtest.h>

using namespace outstanding;

namespace {

// A fixed clock is passed to buildStatement so each age, and so each band, stays the same whenever
// the tests run.
const QDateTime kNow(QDate(2026, 6, 30), QTime(12, 0));
const QString kRupee = QStringLiteral("₹");

// Gives an ISO timestamp with milliseconds, the given days and extra hours before kNow; a negative
// day count gives a date after kNow.
QString daysAgo(int days, int extraHours = 0) {
    return kNow.addDays(-days).addSecs(-3600 * extraHours).toString(Qt::ISODateWithMs);
}

// Builds one posting; a sign of 1 records a debit and -1 a credit, and the bill number is left
// null unless given.
StatementEntry line(const QVariant& date, const QVariant& voucher, double amount, int sign,
                    const QVariant& billNo = {}) {
    return StatementEntry{
        .billDate = date, .voucherNumber = voucher, .billNo = billNo, .amount = amount, .accountSign = sign};
}

// Formats every row's running balance as the printed statement would, with the Dr or Cr mark
// chosen by the supplier flag.
QStringList balanceTexts(const PartyStatement& s, bool supplier) {
    QStringList out;
    for (const PartyStatementRow& r : s.rows)
        out << lineBalanceText(kRupee, r.balance, 2, supplier);
    return out;
}

// Lists the four bands youngest first, so a whole ageing compares as one vector.
std::vector<double> bands(const AgingBucket& b) {
    return {b.days0To30, b.days31To60, b.days61To90, b.daysOver90};
}

// A debit of 1000 then a credit of 600 run the balance 1000 then 400; the 400 still open dates
// from the 10-day sale, so it lands in the first band. A row with no bill number shows its voucher
// number instead.
TEST(OutstandingStatement, CustomerSaleAndPartReceipt) {
    const PartyStatement s = buildStatement(
        {line(daysAgo(10), "INV/1", 1000, 1), line(daysAgo(5), "RCPT/1", 600, -1, "INV/1")}, false, 2, kNow);
    ASSERT_EQ(s.rows.size(), 2);
    EXPECT_EQ(s.rows[0].dr, 1000.0);
    EXPECT_EQ(s.rows[1].cr, 600.0);
    EXPECT_EQ(balanceTexts(s, false), QStringList({"₹1000.00 Dr", "₹400.00 Dr"}));
    EXPECT_EQ(closingText(kRupee, s.closingBalance, 2, false), "₹400.00 Dr");
    EXPECT_EQ(bands(s.aging), (std::vector<double>{400, 0, 0, 0}));
    EXPECT_EQ(s.rows[1].billNo, "INV/1");
    EXPECT_EQ(s.rows[0].billNo, "INV/1"); // no register row: the voucher number
}

// For a supplier the balance grows on credits, so a 500 purchase reads "500.00 Cr" and ages into
// 31–60 days by its 40-day date. A payment of 700 takes the balance to -200, shown with the
// opposite mark, and a negative position leaves nothing in any band.
TEST(OutstandingStatement, SupplierPurchaseThenOverpayment) {
    const QList<StatementEntry> purchase = {line(daysAgo(40), "PUR/1", 500, -1)};
    PartyStatement s = buildStatement(purchase, true, 2, kNow);
    EXPECT_EQ(s.rows[0].cr, 500.0);
    EXPECT_EQ(s.rows[0].dr, 0.0);
    EXPECT_EQ(balanceTexts(s, true), QStringList({"₹500.00 Cr"}));
    EXPECT_EQ(closingText(kRupee, s.closingBalance, 2, true), "₹500.00 Cr");
    EXPECT_EQ(bands(s.aging), (std::vector<double>{0, 500, 0, 0}));

    s = buildStatement(purchase + QList{line(daysAgo(1), "PAY/1", 700, 1)}, true, 2, kNow);
    EXPECT_EQ(balanceTexts(s, true), QStringList({"₹500.00 Cr", "₹200.00 Dr"}));
    EXPECT_EQ(closingText(kRupee, s.closingBalance, 2, true), "₹200.00 Dr");
    EXPECT_LT(s.closingBalance, 0.0);
    EXPECT_EQ(bands(s.aging), (std::vector<double>{0, 0, 0, 0}));
}

// A zero running balance is written with no side mark (a bare trailing space), while closingText
// always writes the party's own side for zero: Dr for a customer, Cr for a supplier.
TEST(OutstandingStatement, CancellingPostingsCloseAtZeroWithTheOwnMark) {
    struct Case {
        bool supplier;
        const char* closing;
    } cases[] = {{false, "₹0.00 Dr"}, {true, "₹0.00 Cr"}};
    for (const Case& c : cases) {
        // 0.1 + 0.2 - 0.3 leaves a binary residue that must still read as zero.
        const PartyStatement s = buildStatement({line(daysAgo(3), "A", 0.1, c.supplier ? -1 : 1),
                                                 line(daysAgo(3), "B", 0.2, c.supplier ? -1 : 1),
                                                 line(daysAgo(2), "C", 0.3, c.supplier ? 1 : -1)},
                                                c.supplier, 2, kNow);
        EXPECT_EQ(balanceTexts(s, c.supplier).last(), "₹0.00 ") << c.supplier;
        EXPECT_EQ(closingText(kRupee, s.closingBalance, 2, c.supplier), c.closing);
        EXPECT_EQ(bands(s.aging), (std::vector<double>{0, 0, 0, 0}));
    }
}

// With no postings there are no rows, the closing reads zero on the customer's side, and every
// band is empty.
TEST(OutstandingStatement, NoLinesGiveZeroEverything) {
    const PartyStatement s = buildStatement({}, false, 2, kNow);
    EXPECT_TRUE(s.rows.isEmpty());
    EXPECT_EQ(closingText(kRupee, s.closingBalance, 2, false), "₹0.00 Dr");
    EXPECT_EQ(s.aging.total(), 0.0);
}

// Ages count whole days elapsed: 30 days and 23 hours is still 30, so band 0, and a date after
// kNow is also band 0. Each band includes its upper edge (30, 60, 90). A date that does not parse,
// like "N/A", goes to the oldest band, while a date-only text parses as well as a full timestamp.
TEST(OutstandingStatement, AgeingBandEdges) {
    struct Case {
        QString date;
        int band; // 0..3
    } cases[] = {
        {daysAgo(0), 0},           {daysAgo(-5), 0},  {daysAgo(30), 0}, {daysAgo(30, 23), 0},
        {daysAgo(31), 1},          {daysAgo(60), 1},  {daysAgo(61), 2}, {daysAgo(90), 2},
        {daysAgo(91), 3},          {"2026-03-01", 3}, {"N/A", 3},       {"yesterday", 3},
        {daysAgo(45).left(10), 1},
    };
    for (const Case& c : cases) {
        const PartyStatement s = buildStatement({line(c.date, "INV", 125.5, 1)}, false, 2, kNow);
        std::vector<double> expected(4, 0.0);
        expected[c.band] = 125.5;
        EXPECT_EQ(bands(s.aging), expected) << c.date.toStdString();
    }
}

// Trace: the 250 received first clears the 100-day charge of 100, then 150 of the 45-day 200,
// leaving 50 in 31–60 days and the 10-day 300 in 0–30. The order of receipts among the charges
// does not matter; settlement always takes the oldest open charge first. openAmount records what
// each charge row still has open.
TEST(OutstandingStatement, SettlementsClearTheOldestChargesFirst) {
    // Charges aged 100, 45 and 10 days; 250 received (in two parts, one of them before the newest
    // charge) leaves 50 of the middle one and the whole of the newest.
    const PartyStatement s =
        buildStatement({line(daysAgo(100), "INV/1", 100, 1), line(daysAgo(45), "INV/2", 200, 1),
                        line(daysAgo(30), "RCPT/1", 150, -1), line(daysAgo(10), "INV/3", 300, 1),
                        line(daysAgo(2), "RCPT/2", 100, -1)},
                       false, 2, kNow);
    EXPECT_EQ(bands(s.aging), (std::vector<double>{300, 50, 0, 0}));
    EXPECT_EQ(s.rows[0].openAmount, 0.0);
    EXPECT_EQ(s.rows[1].openAmount, 50.0);
    EXPECT_EQ(s.rows[2].openAmount, 0.0);
    EXPECT_DOUBLE_EQ(s.aging.total(), s.closingBalance);
}

// A receipt of 500 made before any charge acts as an advance: a later 200 charge is wholly
// absorbed, leaving 300 Cr and empty bands, while an 800 charge keeps 300 open, aged by the
// charge's own 5-day date.
TEST(OutstandingStatement, AnAdvanceSettlesLaterCharges) {
    struct Case {
        const char* name;
        double charge;
        std::vector<double> bands;
        const char* closing;
    } cases[] = {
        {"advance larger than the charge", 200, {0, 0, 0, 0}, "₹300.00 Cr"},
        {"charge larger than the advance", 800, {300, 0, 0, 0}, "₹300.00 Dr"},
    };
    for (const Case& c : cases) {
        const PartyStatement s = buildStatement(
            {line(daysAgo(70), "RCPT/1", 500, -1), line(daysAgo(5), "INV/1", c.charge, 1)}, false, 2, kNow);
        EXPECT_EQ(bands(s.aging), c.bands) << c.name;
        EXPECT_EQ(closingText(kRupee, s.closingBalance, 2, false), c.closing) << c.name;
    }
}

// Each amount is rounded to the company's places before balances and ages are worked out, so the
// bands match the figures the statement shows.
TEST(OutstandingStatement, AmountsAreRoundedToTheCompanyDecimalsBeforeAgeing) {
    // 100.004 shows as 100.00 and is wholly settled by 100.00.
    PartyStatement s =
        buildStatement({line(daysAgo(5), "INV", 100.004, 1), line(daysAgo(1), "R", 100, -1)}, false, 2, kNow);
    EXPECT_EQ(s.aging.total(), 0.0);
    EXPECT_EQ(balanceTexts(s, false).last(), "₹0.00 ");
    // With no decimals 99.6 reads 100 and the band shows what the line shows.
    s = buildStatement({line(daysAgo(5), "INV", 99.6, 1)}, false, 0, kNow);
    EXPECT_EQ(s.aging.days0To30, 100.0);
    EXPECT_EQ(bandText(kRupee, s.aging.days0To30, 0), "₹100");
}

// A null date, voucher or bill number prints as "N/A", and an amount given as text is read as a
// number. A null sign counts as a debit. A zero sign puts the line on neither side and leaves the
// balance at 40. A debit of -50 lowers the balance to -10 and settles the undated 40. amountCell
// writes "-" for zero and the signed figure otherwise.
TEST(OutstandingStatement, MissingAndOddValues) {
    StatementEntry noSign = line(QVariant(), QVariant(), 40, 1);
    noSign.accountSign = QVariant();
    noSign.amount = QStringLiteral("40");
    const StatementEntry zeroSign = line(daysAgo(1), "Z", 25, 0);
    const StatementEntry negativeDebit = line(daysAgo(1), "NEG", -50, 1, "BILL-9");
    const PartyStatement s = buildStatement({noSign, zeroSign, negativeDebit}, false, 2, kNow);
    ASSERT_EQ(s.rows.size(), 3);
    EXPECT_EQ(s.rows[0].billDate, "N/A");
    EXPECT_EQ(s.rows[0].billNo, "N/A");
    EXPECT_EQ(s.rows[0].voucherNumber, "N/A");
    EXPECT_EQ(s.rows[0].dr, 40.0); // a missing sign counts as a debit
    EXPECT_EQ(s.rows[1].dr + s.rows[1].cr, 0.0);
    EXPECT_EQ(s.rows[1].balance, 40.0);
    EXPECT_EQ(s.rows[2].billNo, "BILL-9");
    EXPECT_EQ(s.rows[2].voucherNumber, "NEG");
    EXPECT_EQ(s.rows[2].balance, -10.0);
    // The negative debit settles the undated charge wholly, so nothing is left open.
    EXPECT_EQ(bands(s.aging), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(amountCell(s.rows[2].dr, 2), "-50.00");
    EXPECT_EQ(amountCell(s.rows[1].dr, 2), "-");
}

// forceToDouble reads numbers and trimmed numeric text; null, empty and non-numeric text all give
// 0 instead of failing.
TEST(OutstandingStatement, ForceToDouble) {
    struct Case {
        QVariant in;
        double out;
    } cases[] = {{QVariant(), 0.0},
                 {QVariant(qint64(5)), 5.0},
                 {2.5, 2.5},
                 {QStringLiteral(" 3.25 "), 3.25},
                 {QStringLiteral("abc"), 0.0},
                 {QString(), 0.0}};
    for (const Case& c : cases)
        EXPECT_EQ(forceToDouble(c.in), c.out) << c.in.toString().toStdString();
}

// printRows passes the stored date text through unchanged, takes the currency symbol from its
// argument, and picks each row's particulars from the supplier flag and the side of the posting,
// so the same rows read differently for a supplier.
TEST(OutstandingStatement, PrintRowsAndTitle) {
    const PartyStatement s = buildStatement({line("2026-06-01T10:00:00.000", "INV/1", 1000, 1),
                                             line("2026-06-02T11:30:00.000", "RCPT/1", 600, -1, "INV/1")},
                                            false, 2, kNow);
    const QList<QVariantMap> rows = printRows(s.rows, kRupee, 2, false);
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap expectedFirst = {{"date", "2026-06-01T10:00:00.000"},
                                       {"bill_no", "INV/1"},
                                       {"particulars", "Outward Sales Checkout / Dr"},
                                       {"debit", "₹1000.00"},
                                       {"credit", "-"},
                                       {"balance", "₹1000.00 Dr"}};
    EXPECT_EQ(rows[0], expectedFirst);
    EXPECT_EQ(rows[1]["particulars"], "Receipt Settlement / Cr");
    EXPECT_EQ(rows[1]["credit"], "₹600.00");
    const QList<QVariantMap> supplierRows = printRows(s.rows, "$", 2, true);
    EXPECT_EQ(supplierRows[0]["particulars"], "Settlement Clearance / Dr");
    EXPECT_EQ(supplierRows[1]["particulars"], "Inward Inventory Invoice / Cr");
    EXPECT_EQ(supplierRows[1]["balance"], "$400.00 Cr");
    EXPECT_EQ(printTitle("customer"), "CUSTOMER STATEMENT OF ACCOUNT");
}

} // namespace

namespace {

// Marks an entry as already covered by the open-bill list, so its own date is not used for ageing;
// entries not marked are aged by their voucher date.
StatementEntry filed(StatementEntry e) {
    e.filed = true;
    return e;
}

// The ageing filled from the open items: an opening keyed today but spread over bills of 100 and
// 40 days back, sales of 70 and 10 days back, a receipt that settled part of the 40-day bill, an
// advance, and a journal to the party in no bill. Each bill lands in the band of its own date; the
// advance and any credit settle the oldest first; the bands add up to the closing position.
TEST(OutstandingStatement, EachOpenBillIsAgedByItsOwnDate) {
    struct Case {
        const char* label;
        bool supplier;
        QList<StatementEntry> lines;
        QList<OpenBillEntry> bills;
        std::vector<double> bands;
    };
    // Signs in the party's own sense: a charge is a debit for a customer and a credit for a
    // supplier.
    const int s = 1;    // a customer's charge is a debit
    const int sup = -1; // a supplier's is a credit
    // Case one: closing 1000 + 300 + 200 - 100 = 1400, and the bills (already net of the receipt)
    // give 200, 500, 300 and 400 by their dates. Case two: the -450 advance clears the 400 bill of
    // 100 days and 50 of the 600, leaving 550 in 31–60. A supplier's bills are negative here yet
    // land in the bands as positive amounts.
    const Case cases[] = {
        {"an opening's bills and two sales",
         false,
         {filed(line(daysAgo(0), "JV/OP/100001", 1000, s)), filed(line(daysAgo(70), "INV/1", 300, s)),
          filed(line(daysAgo(10), "INV/2", 200, s)), filed(line(daysAgo(0), "REC/1", 100, -s))},
         {{daysAgo(100), 400.0}, {daysAgo(40), 500.0}, {daysAgo(70), 300.0}, {daysAgo(10), 200.0}},
         {200, 500, 300, 400}},
        {"an advance settles the oldest bill first",
         false,
         {filed(line(daysAgo(0), "JV/OP/100001", 1000, s)), filed(line(daysAgo(1), "REC/2", 450, -s))},
         {{daysAgo(100), 400.0}, {daysAgo(40), 600.0}, {daysAgo(1), -450.0}},
         {0, 550, 0, 0}},
        {"a journal to the party in no bill, by its voucher date",
         false,
         {filed(line(daysAgo(70), "INV/1", 300, s)), line(daysAgo(35), "JE/1", 80, s)},
         {{daysAgo(70), 300.0}},
         {0, 80, 300, 0}},
        {"a supplier's bills",
         true,
         {filed(line(daysAgo(20), "PUR/1", 800, sup)), filed(line(daysAgo(95), "PUR/2", 150, sup))},
         {{daysAgo(20), -800.0}, {daysAgo(95), -150.0}},
         {800, 0, 0, 150}},
        {"nothing open",
         false,
         {filed(line(daysAgo(5), "INV/1", 100, s)), filed(line(daysAgo(1), "R", 100, -s))},
         {},
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const PartyStatement statement = buildStatement(c.lines, c.bills, c.supplier, 2, kNow);
        EXPECT_EQ(bands(statement.aging), c.bands);
        // The bands add up to the closing balance, or to zero when the closing is negative, since
        // an advance leaves nothing to age.
        EXPECT_DOUBLE_EQ(statement.aging.total(), std::max(0.0, statement.closingBalance));
    }
}

} // namespace
