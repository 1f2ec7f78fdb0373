// The registers' rules: the period's day test, the list row's texts, the duplicate-invoice sheet,
// the purchase detail and its tax footer, and the print model a stored document gives per kind.
#include "domain/register_reprint.h"
#include "domain/register_rules.h"

#include <gtest/gtest.h>

using namespace registers;

namespace {

// Each summary row is flattened to "label amount", with " (bold)" marking bold rows, so a whole
// summary compares as one string list.
QStringList summaryTexts(const QList<SummaryRow>& rows) {
    QStringList out;
    for (const SummaryRow& r : rows)
        out << r.label + QLatin1Char(' ') + r.amount + (r.bold ? QStringLiteral(" (bold)") : QString());
    return out;
}

// inPeriod compares whole days, so any time on 31 March is inside a 31-31 March period. A period
// whose start is after its end lists nothing readable. Text that gives no date, such as a bad day,
// a short text or an empty string, is listed in every period. A missing value is listed in none,
// and the same goes for a null string, unlike the empty one.
TEST(RegisterRulesTest, TheDayTestTakesWholeDaysAndKeepsUnreadableDates) {
    const QDate march31(2026, 3, 31);
    struct Case {
        QVariant date;
        QDate from, to;
        bool listed;
    };
    const QList<Case> cases = {
        {"2026-03-31T23:59:59.999", march31, march31, true},
        {"2026-03-31T00:00:00.000", march31, march31, true},
        {"2026-04-01T00:00:00.000", march31, march31, false},
        {"2026-03-30T23:59:59.999", march31, march31, false},
        {"2026-03-31", march31, march31, true},
        {"2026-03-31T10:00:00.000", QDate(2026, 4, 1), march31, false}, // from after to
        {"garbage", QDate(2026, 4, 1), march31, true},                  // unreadable: every period
        {"2026-02-30T10:00:00.000", march31, march31, true},            // ten characters, no date
        {"2026-3-31", march31, march31, true},                          // shorter than ten
        {"", march31, march31, true},
        {QVariant(), march31, march31, false}, // missing
        {QVariant(QMetaType(QMetaType::QString)), march31, march31, false},
    };
    for (const Case& c : cases) {
        // The trace names the date and the period start, so a failing case can be told apart.
        SCOPED_TRACE(c.date.toString().toStdString() + " " + c.from.toString().toStdString());
        EXPECT_EQ(inPeriod(c.date, c.from, c.to), c.listed);
    }
}

TEST(RegisterRulesTest, TheListRowTexts) {
    // A null party reads as "Walk-in Customer" and a null number reads as an empty text. listDate
    // keeps the ten-character day of a timestamp and leaves a shorter text as it is.
    EXPECT_EQ(listParty(QVariant()), "Walk-in Customer");
    EXPECT_EQ(listParty("ACME"), "ACME");
    EXPECT_EQ(listNumber(QVariant()), "");
    EXPECT_EQ(listDate("2026-03-31T23:59:59.999"), "2026-03-31");
    EXPECT_EQ(listDate("31/3"), "31/3");
    struct Case {
        QVariant total;
        const char* shown;
    };
    // List amounts round to whole units with the mark and no separator. 99.5 goes up to 100, 99.49
    // goes down to 99, and a null shows 0.
    for (const Case& c :
         QList<Case>{{99.5, "₹100"}, {99.49, "₹99"}, {0.0, "₹0"}, {QVariant(), "₹0"}, {1234.5, "₹1235"}})
        EXPECT_EQ(listAmount(QStringLiteral("₹"), c.total), QString::fromUtf8(c.shown))
            << c.total.toString().toStdString();
}

// duplicateInvoiceLine renames the stored keys: product_id becomes id, item_name becomes name,
// rate becomes price, tax_rate becomes tax_percent and product_unit becomes unit.
TEST(RegisterRulesTest, ASheetLineTruncatesItsQuantityAndFillsItsDefaults) {
    struct Case {
        QVariant quantity, unit, rate, taxRate;
        qint64 qty;
        QString unitShown;
        double price, tax;
    };
    // The quantity loses its fraction and its sign, so 2.7 becomes 2 and -3.0 becomes 3. Null
    // fields fall back to a quantity of 0, "PCS", a price of 0 and a tax of 18.
    const QList<Case> cases = {
        {2.7, "BOX", 10.0, 5.0, 2, "BOX", 10.0, 5.0},
        {-3.0, "KG", 1.5, 12.0, 3, "KG", 1.5, 12.0},
        {QVariant(), QVariant(), QVariant(), QVariant(), 0, "PCS", 0.0, 18.0},
    };
    for (const Case& c : cases) {
        const QVariantMap line = duplicateInvoiceLine({{"product_id", 7},
                                                       {"item_name", "INK"},
                                                       {"quantity", c.quantity},
                                                       {"product_unit", c.unit},
                                                       {"rate", c.rate},
                                                       {"tax_rate", c.taxRate}});
        EXPECT_EQ(line.value("qty").toLongLong(), c.qty);
        EXPECT_EQ(line.value("unit").toString(), c.unitShown);
        EXPECT_DOUBLE_EQ(line.value("price").toDouble(), c.price);
        EXPECT_DOUBLE_EQ(line.value("tax_percent").toDouble(), c.tax);
        EXPECT_EQ(line.value("id").toLongLong(), 7);
        EXPECT_EQ(line.value("name").toString(), "INK");
    }
}

// A stored sale of 236 with 18 of CGST and 18 of SGST, zero IGST and a null VAT, shared by the
// sheet tests below.
QVariantMap sale236() {
    return {{"id", 5},
            {"voucher_number", "INV/26-27/0001"},
            {"voucher_date", "2026-04-02T11:00:00.000"},
            {"total_amount", 236.0},
            {"cgst_total", 18.0},
            {"sgst_total", 18.0},
            {"igst_total", 0.0},
            {"vat_total", QVariant()},
            {"payment_mode", "CASH"}};
}

// The subtotal is the stored total less its tax heads, 236 - 18 - 18 = 200. The decimals argument
// sets the places of both the summary and the line amounts.
TEST(RegisterRulesTest, TheSheetOfATwoByHundredSaleShowsLinesAtTwoDecimalsAndTheSummaryAtTheCompanys) {
    const QList<QVariantMap> lines = {duplicateInvoiceLine({{"product_id", 1},
                                                            {"item_name", "WIDGET"},
                                                            {"quantity", 2.0},
                                                            {"product_unit", "PCS"},
                                                            {"rate", 100.0},
                                                            {"tax_rate", 18.0}})};
    const QVariantMap profile{
        {"company_name", "ACME"}, {"phone", "98765"}, {"gstin", "33ABC"}, {"address", "1 MAIN ST"}};
    struct Case {
        int decimals;
        QStringList summary;
        QString rate, total; // the line's, at the same places as the summary
    };
    const QList<Case> cases = {
        {2,
         {"Taxable Subtotal: ₹200.00", "CGST Central: ₹18.00", "SGST State: ₹18.00",
          "NET INCLUSIVE TOTAL: ₹236.00 (bold)"},
         "₹100.00",
         "₹200.00"},
        {0,
         {"Taxable Subtotal: ₹200", "CGST Central: ₹18", "SGST State: ₹18",
          "NET INCLUSIVE TOTAL: ₹236 (bold)"},
         "₹100",
         "₹200"},
    };
    for (const Case& c : cases) {
        // Passing no party here still gives a payment line, because it comes from the document's
        // own payment_mode.
        const DuplicateInvoice sheet =
            duplicateInvoiceOf(sale236(), profile, lines, std::nullopt, "₹", c.decimals);
        EXPECT_EQ(summaryTexts(sheet.summary), c.summary);
        ASSERT_EQ(sheet.lines.size(), 1);
        EXPECT_EQ(sheet.lines[0].name, "WIDGET");
        // The line's tax text keeps one decimal place whatever the decimals argument is.
        EXPECT_EQ(sheet.lines[0].taxText, "Tax Config Rate: 18.0%");
        EXPECT_EQ(sheet.lines[0].rate, c.rate);
        EXPECT_EQ(sheet.lines[0].qty, "2 PCS");
        EXPECT_EQ(sheet.lines[0].total, c.total);
        EXPECT_EQ(sheet.companyName, "ACME");
        EXPECT_EQ(sheet.companyAddress, "1 MAIN ST");
        // The company's tax line joins the GSTIN and the phone with " | ".
        EXPECT_EQ(sheet.companyTaxLine, "GSTIN: 33ABC | Tel: 98765");
        EXPECT_EQ(sheet.number, "INV/26-27/0001");
        EXPECT_EQ(sheet.date, "2026-04-02");
        EXPECT_EQ(sheet.payment, "PAYMENT: CASH");
    }
}

// With no profile, each company field falls back: address, GSTIN and phone read "N/A". A missing
// voucher number becomes "VCH-" followed by the id, and a missing payment mode reads as CASH.
TEST(RegisterRulesTest, TheSheetsFallbacks) {
    QVariantMap bare{{"id", 9}, {"igst_total", 36.0}, {"vat_total", 5.0}, {"total_amount", 241.0}};
    const DuplicateInvoice sheet = duplicateInvoiceOf(bare, std::nullopt, {}, std::nullopt, "₹", 2);
    EXPECT_EQ(sheet.companyName, "QUENLO ENTERPRISE");
    EXPECT_EQ(sheet.companyAddress, "N/A");
    EXPECT_EQ(sheet.companyTaxLine, "GSTIN: N/A | Tel: N/A");
    EXPECT_EQ(sheet.number, "VCH-9");
    EXPECT_EQ(sheet.date, "");
    EXPECT_EQ(sheet.billTo, "Counter Cash Walk-in");
    EXPECT_FALSE(sheet.phoneLine.has_value());
    EXPECT_EQ(sheet.payment, "PAYMENT: CASH");
    // Heads that are zero or absent get no row. The subtotal is 241 - 36 - 5 = 200.
    EXPECT_EQ(summaryTexts(sheet.summary),
              QStringList({"Taxable Subtotal: ₹200.00", "IGST Inter-state: ₹36.00", "VAT Aggregate: ₹5.00",
                           "NET INCLUSIVE TOTAL: ₹241.00 (bold)"}));

    const QVariantMap supplier{{"name", "SUPPLIES CO"}, {"phone", "4455"}};
    // With no profile, the party's phone gets the "+91 " prefix that the Indian regime also gives.
    const DuplicateInvoice billed = duplicateInvoiceOf(sale236(), std::nullopt, {}, supplier, "₹", 2);
    EXPECT_EQ(billed.billTo, "SUPPLIES CO");
    EXPECT_EQ(billed.phoneLine.value_or(""), "Phone: +91 4455");
    // A party whose name is null is billed as walk-in.
    const DuplicateInvoice nameless =
        duplicateInvoiceOf(sale236(), std::nullopt, {}, QVariantMap{{"name", QVariant()}}, "₹", 2);
    EXPECT_EQ(nameless.billTo, "Counter Cash Walk-in");

    // A null code and 1001 lead to no party lookup, while 1002 and 100001 do.
    EXPECT_FALSE(sheetLooksUpParty(QVariant()));
    EXPECT_FALSE(sheetLooksUpParty(1001));
    EXPECT_TRUE(sheetLooksUpParty(1002));
    EXPECT_TRUE(sheetLooksUpParty(100001));
}

// Outside India the sheet names the tax number and the one tax by the regime's words, and prints
// the party's phone as it is stored.
TEST(RegisterRulesTest, TheSheetOfACompanyOutsideIndiaUsesItsRegimesWords) {
    // The regime chooses the label of the tax number (GSTIN, TRN or Tax ID) and the name of the
    // vat_total row. The Indian and UAE regimes both say "VAT Aggregate".
    struct Case {
        QString regime;
        QString taxLine;
        QString oneTax;
    };
    const Case cases[] = {
        {"INDIAN_GST", "GSTIN: 33ABC | Tel: 98765", "VAT Aggregate: ₹5.00"},
        {"UAE_VAT", "TRN: 33ABC | Tel: 98765", "VAT Aggregate: ₹5.00"},
        {"US_SALES_TAX", "Tax ID: 33ABC | Tel: 98765", "Sales Tax Aggregate: ₹5.00"},
    };
    const QVariantMap doc{{"voucher_number", "INV/1"}, {"vat_total", 5.0}, {"total_amount", 105.0}};
    const QVariantMap party{{"name", "AL NOOR"}, {"phone", "501234567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime.toStdString());
        const QVariantMap profile{{"gstin", "33ABC"}, {"phone", "98765"}, {"tax_regime", c.regime}};
        const DuplicateInvoice sheet = duplicateInvoiceOf(doc, profile, {}, party, "₹", 2);
        EXPECT_EQ(sheet.companyTaxLine, c.taxLine);
        EXPECT_EQ(sheet.phoneLine.value_or(""),
                  c.regime == "INDIAN_GST" ? "Phone: +91 501234567" : "Phone: 501234567");
        // Row 1 is the first row after the subtotal. Here it is the only tax head, because cgst,
        // sgst and igst are missing.
        EXPECT_EQ(summaryTexts(sheet.summary).value(1), c.oneTax);
    }
}

// The footer's total is always the stored total_amount, 118, and never a sum of the heads. A null
// regime is read as Indian, where the vat of 50 is left out. Under UAE the cgst of 9 is left out.
// Zero heads are omitted.
TEST(RegisterRulesTest, ThePurchaseFooterFollowsTheRegime) {
    struct Case {
        QVariant regime;
        double cgst, sgst, igst, vat;
        QStringList footer;
        // The rates the lines charged are printed in the VAT row. Duplicate rates collapse, so {5,
        // 5} shows once as "5%". Distinct ones are joined in order.
        QList<double> rates = {};
        QString mark = "₹";
    };
    const QList<Case> cases = {
        {"INDIAN_GST",
         9,
         9,
         0,
         0,
         {"CGST (Central Split Tax): ₹9.00", "SGST (State Split Tax): ₹9.00",
          "TOTAL PURCHASE: ₹118.00 (bold)"}},
        {"INDIAN_GST",
         0,
         0,
         18,
         0,
         {"IGST (Interstate Total Tax): ₹18.00", "TOTAL PURCHASE: ₹118.00 (bold)"}},
        {QVariant(),
         9,
         9,
         0,
         50,
         {"CGST (Central Split Tax): ₹9.00", "SGST (State Split Tax): ₹9.00",
          "TOTAL PURCHASE: ₹118.00 (bold)"}},
        {"UAE_VAT",
         9,
         0,
         0,
         50,
         {"Purchase Input VAT (5%): ₹50.00", "TOTAL PURCHASE: ₹118.00 (bold)"},
         {5, 5}},
        // Another regime's tax by its own name and the rates its lines charged.
        {"US_SALES_TAX",
         0,
         0,
         0,
         50,
         {"Purchase Input Sales Tax (8.25%, 6%): $50.00", "TOTAL PURCHASE: $118.00 (bold)"},
         {8.25, 6},
         "$"},
        {"UAE_VAT", 0, 0, 0, 0, {"TOTAL PURCHASE: ₹118.00 (bold)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime.toString().toStdString());
        const QVariantMap doc{{"tax_regime", c.regime}, {"cgst_total", c.cgst}, {"sgst_total", c.sgst},
                              {"igst_total", c.igst},   {"vat_total", c.vat},   {"total_amount", 118.0}};
        // The mark passed in is used for every amount, which is why the US case shows "$".
        EXPECT_EQ(summaryTexts(purchaseTaxFooter(doc, c.mark, 2, c.rates)), c.footer);
    }
}

TEST(RegisterRulesTest, ThePurchaseDetailOfAnOpeningStockDocument) {
    const QVariantMap doc{{"id", 4},
                          {"voucher_number", "IV-OP-123456"},
                          {"voucher_date", "2026-04-01T09:00:00.000"},
                          {"payment_mode", "CASH"},
                          {"total_amount", 500.0},
                          {"tax_regime", "INDIAN_GST"}};
    const QList<QVariantMap> lines = {
        {{"item_name", "INK"}, {"quantity", 5.0}, {"rate", 100.0}, {"tax_amount", QVariant()}},
        {{"item_name", QVariant()}, {"quantity", 2.5}, {"rate", 3.0}, {"tax_amount", 1.35}}};
    // At 0 places, a null line tax shows ₹0 and 1.35 shows ₹1, while quantities keep their stored
    // double text, such as "5.0". A null item name shows as an empty text.
    const PurchaseDetail d = purchaseDetailOf(doc, lines, "₹", 0);
    EXPECT_EQ(d.id, 4);
    EXPECT_EQ(d.number, "Purchase Serial Code: IV-OP-123456");
    EXPECT_EQ(d.date, "Timeline Date: 2026-04-01");
    // The document has no party, so the client reads as the walk-in/cash label. The footer holds
    // only the total because no tax head is present.
    EXPECT_EQ(d.client, "Client Account: Walk-in / Cash Customer");
    EXPECT_EQ(d.settlement, "Settlement Mode: CASH | Region State: LOCAL ZONE");
    ASSERT_EQ(d.lines.size(), 2);
    EXPECT_EQ(d.lines[0].name, "INK");
    EXPECT_EQ(d.lines[0].qty, "5.0");
    EXPECT_EQ(d.lines[0].rate, "₹100");
    EXPECT_EQ(d.lines[0].tax, "₹0");
    EXPECT_EQ(d.lines[1].name, "");
    EXPECT_EQ(d.lines[1].qty, "2.5");
    EXPECT_EQ(d.lines[1].tax, "₹1");
    EXPECT_EQ(summaryTexts(d.footer), QStringList{"TOTAL PURCHASE: ₹500 (bold)"});
}

// --- the reprint's print model

const QList<QVariantMap> kLines = {
    {{"product_id", 3},
     {"item_name", "WIDGET"},
     {"quantity", 2.0},
     {"rate", 100.0},
     {"tax_rate", 18.0},
     {"product_unit", "BOX"}},
    {{"product_id", QVariant()},
     {"item_name", "GONE"},
     {"quantity", 1.0},
     {"rate", 5.0},
     {"tax_rate", 12.0},
     {"product_unit", QVariant()}},
};

// The direction and the parent id decide which print kind storedPrintOf returns. The cgst argument
// fills both cgst_total and sgst_total. The bill number and bill date are set here so tests can
// see which kinds use them.
QVariantMap document(const QString& direction, const QVariant& parent, double igst = 0.0,
                     double cgst = 18.0) {
    return {{"id", 10},
            {"voucher_number", "DOC/1"},
            {"voucher_date", "2026-04-02T11:00:00.000"},
            {"voucher_direction", direction},
            {"parent_voucher_id", parent},
            {"party_code", 100001},
            {"payment_mode", "CREDIT"},
            {"bill_no", "SUP-77"},
            {"bill_date", "2026-03-30T10:00:00.000"},
            {"cgst_total", cgst},
            {"sgst_total", cgst},
            {"igst_total", igst},
            {"vat_total", 0.0}};
}

// The CUSTOMER account type is what lets a sale or note print this party's name and details.
const QVariantMap kCustomer{{"code", 100001}, {"name", "RAVI"}, {"address", "2 HILL RD"},
                            {"phone", "999"}, {"gstin", "33X"}, {"account_type", "CUSTOMER"}};

// This is a template because the four print kinds are different types sharing these member names.
// A null product_id gives no productId, a null unit falls back to PCS, and every reprint is
// flagged as a duplicate copy.
template <class Doc> void expectCommon(const Doc& d) {
    ASSERT_EQ(d.items.size(), 2);
    EXPECT_EQ(d.items[0].productId, 3);
    EXPECT_EQ(d.items[0].name, "WIDGET");
    EXPECT_DOUBLE_EQ(d.items[0].price, 100.0);
    EXPECT_EQ(d.items[0].qty, 2);
    EXPECT_EQ(d.items[0].unit, "BOX");
    EXPECT_DOUBLE_EQ(d.items[0].taxPercent, 18.0);
    EXPECT_FALSE(d.items[1].productId.has_value());
    EXPECT_EQ(d.items[1].unit, "PCS");
    EXPECT_EQ(d.paymentMode, "CREDIT");
    EXPECT_EQ(d.partyCode, 100001);
    EXPECT_TRUE(d.duplicateCopy) << "a reprint is a copy";
}

TEST(RegisterReprintTest, ASaleTakesItsNumberDateAndCustomer) {
    // OUTWARD with no parent gives a sales invoice. Its stored CGST of 18 turns tax on, and its
    // IGST of 0 leaves it within the state.
    const StoredPrint p = storedPrintOf(document("OUTWARD", {}), kLines, kCustomer, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<SalesInvoice>(p));
    const auto& s = std::get<SalesInvoice>(p);
    expectCommon(s);
    EXPECT_EQ(s.voucherNumber, "DOC/1");
    EXPECT_EQ(s.voucherDate, QDateTime(QDate(2026, 4, 2), QTime(11, 0)));
    EXPECT_EQ(s.partyName, "RAVI");
    EXPECT_EQ(s.partyAddress, "2 HILL RD");
    EXPECT_EQ(s.partyPhone, "999");
    EXPECT_EQ(s.partyGstin, "33X");
    EXPECT_TRUE(s.taxEnabled);
    EXPECT_FALSE(s.interState);
}

TEST(RegisterReprintTest, ASaleToAnAccountThatIsNoCustomerIsWalkIn) {
    const QList<std::optional<QVariantMap>> parties = {
        std::nullopt, QVariantMap{{"name", "Cash-in-Hand"}, {"account_type", "CASH"}, {"phone", "1"}},
        QVariantMap{{"name", "CITY BANK"}, {"account_type", "BANK"}}};
    for (const auto& party : parties) {
        // std::get throws if the document came out as another kind. Google Test reports that throw
        // as a failure.
        const auto s = std::get<SalesInvoice>(
            storedPrintOf(document("OUTWARD", {}, 36.0, 0.0), kLines, party, std::nullopt));
        // None of these parties is a CUSTOMER account, so each prints as walk-in with an empty
        // phone and address.
        EXPECT_EQ(s.partyName, "Walk-in Customer");
        EXPECT_EQ(s.partyPhone, "");
        EXPECT_EQ(s.partyAddress, "");
        // The stored IGST of 36 alone marks the sale as inter-state.
        EXPECT_TRUE(s.interState) << "the stored IGST";
        EXPECT_TRUE(s.taxEnabled);
    }
}

TEST(RegisterReprintTest, APurchaseTakesOurNumberWithTheSuppliersBesideItAndTheBillDateElseItsOwn) {
    const QVariantMap supplier{{"name", "SUPPLIES CO"}, {"account_type", "SUPPLIER"}, {"phone", "44"}};
    // INWARD with no parent gives a purchase invoice, which takes its date from bill_date rather
    // than voucher_date.
    const auto bill = std::get<PurchaseInvoice>(
        storedPrintOf(document("INWARD", {}, 0.0, 0.0), kLines, supplier, std::nullopt));
    expectCommon(bill);
    EXPECT_EQ(bill.voucherNumber, "DOC/1");
    EXPECT_EQ(bill.supplierBillNo, "SUP-77");
    EXPECT_EQ(bill.voucherDate, QDateTime(QDate(2026, 3, 30), QTime(10, 0)));
    EXPECT_EQ(bill.partyName, "SUPPLIES CO");
    EXPECT_FALSE(bill.taxEnabled) << "no stored tax";

    // With the bill number, bill date and party cleared, the date falls back to voucher_date and
    // the party name to the purchase's own walk-in text, which differs from a sale's.
    QVariantMap opening = document("INWARD", {}, 0.0, 0.0);
    opening["bill_no"] = QVariant();
    opening["bill_date"] = QVariant();
    opening["party_code"] = QVariant();
    const auto stock = std::get<PurchaseInvoice>(storedPrintOf(opening, kLines, std::nullopt, std::nullopt));
    EXPECT_EQ(stock.voucherNumber, "DOC/1");
    EXPECT_EQ(stock.supplierBillNo, "");
    EXPECT_EQ(stock.voucherDate, QDateTime(QDate(2026, 4, 2), QTime(11, 0)));
    EXPECT_FALSE(stock.partyCode.has_value());
    EXPECT_EQ(stock.partyName, "Walk-in / Cash Customer");
}

TEST(RegisterReprintTest, NotesTakeTheirAccountAndTheReferencedNumber) {
    // A parent id turns OUTWARD into a purchase return and INWARD into a sales return. The last
    // argument becomes the referenced original number.
    const auto debit = std::get<PurchaseReturnVoucher>(
        storedPrintOf(document("OUTWARD", 4), kLines, kCustomer, "PUR/26-27/0004"));
    expectCommon(debit);
    EXPECT_EQ(debit.voucherNumber, "DOC/1");
    EXPECT_EQ(debit.originalBillRef, "PUR/26-27/0004");
    EXPECT_EQ(debit.partyName, "RAVI");
    const auto credit = std::get<SalesReturnVoucher>(
        storedPrintOf(document("INWARD", 4, 36.0), kLines, kCustomer, "INV/26-27/0004"));
    expectCommon(credit);
    EXPECT_EQ(credit.originalBillRef, "INV/26-27/0004");
    // A note takes voucher_date even though the stored document also carries a bill_date.
    EXPECT_EQ(credit.voucherDate, QDateTime(QDate(2026, 4, 2), QTime(11, 0)));
    EXPECT_TRUE(credit.interState);
}

} // namespace
