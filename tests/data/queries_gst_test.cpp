// The GST returns over a month: the GSTR-1 listing of outward documents and the GSTR-3B sums of
// outward tax and input credit, with the figures worked out from the documents written here.
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/schema_probe.h"
#include "support/small_book.h"

using namespace testing_support;

namespace {

// Writes a month of inventory documents through SmallBook and keeps their ids, so each test can
// work out its expected GST figures from these rows alone.
class GstQueryTest : public testing_support::FreshDatabaseTest {
protected:
    // Every report call goes through the process-wide helper instance.
    DatabaseHelper& helper() { return DatabaseHelper::instance(); }

    // December's documents, and one on each side of the month.
    void writeDecember() {
        SmallBook book(db());
        // RAVI STORES has a GSTIN and the default state. KERALA MART has no GSTIN and another
        // state, so its GSTR-1 row shows NULL for the GSTIN and KERALA as the place of supply.
        book.account(100001, "RAVI STORES", "ASSETS", "CUSTOMER", 0.0, "33ABCDE1234F1Z5");
        book.account(100002, "KERALA MART", "ASSETS", "CUSTOMER", 0.0, QVariant(), "KERALA");
        book.account(200001, "ASHOK SUPPLIES", "LIABILITIES", "SUPPLIER");
        m_purchase =
            book.document("PUR/1", "2026-12-02T10:00:00.000", "INWARD", 200001, 1180.0, {90, 90, 0, 0});
        // INV/1 and INV/2 share a timestamp, so their expected order does not follow from the date
        // alone.
        m_sale = book.document("INV/1", "2026-12-03T11:00:00.000", "OUTWARD", 100001, 1180.0, {90, 90, 0, 0});
        m_interState =
            book.document("INV/2", "2026-12-03T11:00:00.000", "OUTWARD", 100002, 2360.0, {0, 0, 360, 0});
        // Party 1001 is not written here. Its name in the expected rows, Cash-in-Hand, comes from
        // the account the fresh database already holds.
        m_walkIn = book.document("INV/3", "2026-12-20T18:00:00.000", "OUTWARD", 1001, 100.0);
        // The debit note is outward supply; the credit note and the opening stock are inward.
        m_debitNote = book.document("PRN/1", "2026-12-22T09:00:00.000", "OUTWARD", 200001, 590.0,
                                    {45, 45, 0, 0}, m_purchase);
        book.document("SRN/1", "2026-12-23T09:00:00.000", "INWARD", 100001, 118.0, {9, 9, 0, 0}, m_sale);
        // The opening stock has no party and no tax. It is inward, so it falls among the
        // input-credit documents but adds nothing to their sums.
        book.document("IV-OP-000001", "2026-12-01T00:00:00.000", "INWARD", {}, 5000.0);
        // A VAT amount is summed under its own head, never under a GST one.
        m_vat = book.document("INV/4", "2026-12-31T23:59:59.500", "OUTWARD", 1001, 210.0, {0, 0, 0, 10});
        // INV/0 and PUR/0 lie one millisecond outside December on either side. Their large taxes
        // would show at once in any sum that let them in.
        book.document("INV/0", "2026-11-30T23:59:59.999", "OUTWARD", 100001, 9999.0, {500, 500, 0, 0});
        book.document("PUR/0", "2027-01-01T00:00:00.000", "INWARD", 200001, 9999.0, {500, 500, 0, 0});
    }

    qint64 m_purchase = 0, m_sale = 0, m_interState = 0, m_walkIn = 0, m_debitNote = 0, m_vat = 0;
};

// The column order of the expected row texts. It differs from the sorted key list checked below.
const QStringList kGstr1Keys = {"invoice_no", "invoice_date", "invoice_value",  "cgst_total",
                                "sgst_total", "igst_total",   "vat_total",      "party_code",
                                "party_name", "party_gstin",  "place_of_supply"};

TEST_F(GstQueryTest, Gstr1ListsTheMonthsOutwardDocumentsOldestFirst) {
    writeDecember();
    const std::vector<std::string> upToLastSecond = {
        "INV/1|2026-12-03T11:00:00.000|1180.0|90.0|90.0|0.0|0.0|100001|RAVI STORES|33ABCDE1234F1Z5|TAMIL "
        "NADU",
        "INV/2|2026-12-03T11:00:00.000|2360.0|0.0|0.0|360.0|0.0|100002|KERALA MART|NULL|KERALA",
        "INV/3|2026-12-20T18:00:00.000|100.0|0.0|0.0|0.0|0.0|1001|Cash-in-Hand|NULL|TAMIL NADU",
        "PRN/1|2026-12-22T09:00:00.000|590.0|45.0|45.0|0.0|0.0|200001|ASHOK SUPPLIES|NULL|TAMIL NADU",
    };
    const sqlite::RowSet byText = helper().getGstr1Report(QStringLiteral("2026-12-01T00:00:00.000"),
                                                          QStringLiteral("2026-12-31T23:59:59.000"));
    EXPECT_EQ(table(byText, kGstr1Keys), upToLastSecond);
    ASSERT_FALSE(byText.isEmpty());
    // Checks that a row carries exactly these eleven columns, sorted as QVariantMap holds them.
    EXPECT_EQ(keysOf(byText.first()),
              "cgst_total,igst_total,invoice_date,invoice_no,invoice_value,party_code,"
              "party_gstin,party_name,place_of_supply,sgst_total,vat_total");

    std::vector<std::string> wholeMonth = upToLastSecond;
    wholeMonth.push_back(
        "INV/4|2026-12-31T23:59:59.500|210.0|0.0|0.0|0.0|10.0|1001|Cash-in-Hand|NULL|TAMIL NADU");
    // Read by dates, the last day is taken in whole, so INV/4 at 23:59:59.500 is added at the end,
    // oldest first.
    EXPECT_EQ(table(helper().getGstr1Report(QDate(2026, 12, 1), QDate(2026, 12, 31)), kGstr1Keys),
              wholeMonth);
}

TEST_F(GstQueryTest, Gstr1LeavesThePartyFieldsEmptyWithoutAnAccount) {
    SmallBook book(db());
    // Party 555555 has no account, and INV/10 has no party at all. In both cases the account
    // fields come back NULL while the document rows are still listed.
    book.document("INV/9", "2026-12-05T10:00:00.000", "OUTWARD", 555555, 50.0);
    book.document("INV/10", "2026-12-06T10:00:00.000", "OUTWARD", {}, 60.0);
    EXPECT_EQ(table(helper().getGstr1Report(QDate(2026, 12, 1), QDate(2026, 12, 31)),
                    {"invoice_no", "party_code", "party_name", "party_gstin", "place_of_supply"}),
              (std::vector<std::string>{"INV/9|555555|NULL|NULL|NULL", "INV/10|NULL|NULL|NULL|NULL"}));
}

TEST_F(GstQueryTest, Gstr3bSumsOutwardTaxAndInputCredit) {
    writeDecember();
    const QStringList salesKeys = {"gross_turnover", "out_cgst", "out_sgst", "out_igst", "out_vat"};
    const QStringList itcKeys = {"itc_cgst", "itc_sgst", "itc_igst", "itc_vat"};

    // Outward: INV/1, INV/2, INV/3 and the debit note PRN/1 (INV/4 lies after 23:59:59.000).
    // Inward: PUR/1, the credit note SRN/1 and the opening stock.
    const Gstr3bSummary byText = helper().getGstr3bSummary(QStringLiteral("2026-12-01T00:00:00.000"),
                                                           QStringLiteral("2026-12-31T23:59:59.000"));
    // Sorted map keys: exactly the two groups, itc and sales.
    EXPECT_EQ(byText.keys(), QStringList({"itc", "sales"}));
    // 1180 + 2360 + 100 + 590 = 4230. Output CGST is 90 from INV/1 plus 45 from PRN/1, which makes
    // 135. Input CGST is 90 from PUR/1 plus 9 from SRN/1, which makes 99.
    const double gross = 1180.0 + 2360.0 + 100.0 + 590.0;
    EXPECT_EQ(table({byText.value("sales").toMap()}, salesKeys),
              (std::vector<std::string>{
                  QStringLiteral("%1|135.0|135.0|360.0|0.0").arg(gross, 0, 'f', 1).toStdString()}));
    EXPECT_EQ(table({byText.value("itc").toMap()}, itcKeys), (std::vector<std::string>{"99.0|99.0|0.0|0.0"}));

    // The whole month adds INV/4's 210 to the turnover and its 10 to the VAT, none to a GST head.
    const Gstr3bSummary month = helper().getGstr3bSummary(QDate(2026, 12, 1), QDate(2026, 12, 31));
    // 4230 + 210 = 4440. INV/4's VAT of 10 lands only under out_vat, and the input credit does not
    // change.
    EXPECT_DOUBLE_EQ(month.value("sales").toMap().value("gross_turnover").toDouble(), gross + 210.0);
    EXPECT_DOUBLE_EQ(month.value("sales").toMap().value("out_cgst").toDouble(), 135.0);
    EXPECT_DOUBLE_EQ(month.value("sales").toMap().value("out_vat").toDouble(), 10.0);
    EXPECT_EQ(table({month.value("itc").toMap()}, itcKeys), (std::vector<std::string>{"99.0|99.0|0.0|0.0"}));
}

TEST_F(GstQueryTest, Gstr3bOfAMonthWithoutDocumentsHoldsNullSums) {
    writeDecember();
    // June has none of the documents written above, so every sum runs over no rows and comes back
    // NULL rather than 0.
    const Gstr3bSummary empty = helper().getGstr3bSummary(QDate(2026, 6, 1), QDate(2026, 6, 30));
    const QVariantMap sales = empty.value("sales").toMap();
    const QVariantMap itc = empty.value("itc").toMap();
    // The keys are present even when their values are NULL, sorted as the map holds them.
    EXPECT_EQ(sales.keys(), QStringList({"gross_turnover", "out_cgst", "out_igst", "out_sgst", "out_vat"}));
    EXPECT_EQ(itc.keys(), QStringList({"itc_cgst", "itc_igst", "itc_sgst", "itc_vat"}));
    for (const QVariant& v : sales.values() + itc.values())
        EXPECT_TRUE(v.isNull());

    // Only outward documents: the input-credit sums stay NULL while the sales sums do not.
    SmallBook(db()).document("INV/J", "2026-06-15T10:00:00.000", "OUTWARD", 1001, 10.0);
    const Gstr3bSummary oneSide = helper().getGstr3bSummary(QDate(2026, 6, 1), QDate(2026, 6, 30));
    // With a single 10.0 sale in June, the turnover becomes 10.0, but no inward document exists to
    // give an input-credit sum.
    EXPECT_DOUBLE_EQ(oneSide.value("sales").toMap().value("gross_turnover").toDouble(), 10.0);
    EXPECT_TRUE(oneSide.value("itc").toMap().value("itc_cgst").isNull());
}

} // namespace
