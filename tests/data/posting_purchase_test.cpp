// The purchase posting: the rows a supplier's bill writes, the moving-average cost and markup
// price, the settlement side, the tax split by state and regime, and refused bills.
#include "data/posting_test_fixture.h"
#include "support/posting_scenarios.h"
#include "support/settlement_scenarios.h"

#include "data/stores/settlement_store.h"

using namespace testing_support;

namespace {

// The bill date and the entry date differ, so each check shows which of the two a row takes.
const QString kBillDate = QStringLiteral("2026-12-10T00:00:00.000");
const QString kEntryDate = QStringLiteral("2026-12-15T10:30:00.000");

// An item in the keys the purchase posting reads, with the default name WIDGET.
QVariantMap item(qint64 id, double qty, double cost, const QString& name = QStringLiteral("WIDGET")) {
    return {{"id", id}, {"qty", qty}, {"cost", cost}, {"name", name}};
}

class PurchasePostingTest : public PostingTest {
protected:
    void purchase(const QString& mode, const KeyedRows& items, std::optional<qint64> paymentAccount,
                  std::optional<qint64> party, double subtotal, const QString& billNo, bool taxEnabled) {
        helper().executePurchaseAndAddStock(mode, items, paymentAccount, party, kBillDate, subtotal, billNo,
                                            taxEnabled, kEntryDate);
    }
};

TEST_F(PurchasePostingTest, CreditPurchaseWritesEveryRowOfTheBill) {
    company();
    const qint64 supplier = addSupplier("RAVI DISTRIBUTORS");
    const qint64 widget = product("WIDGET", 50.0, 60.0, 10.0);
    const QString s = QString::number(supplier);
    const QString p = QString::number(widget);

    // The bill number has blanks around it. The voucher and the ledger store it trimmed, but the
    // narration keeps it as typed.
    purchase("CREDIT", {item(widget, 10, 60)}, std::nullopt, supplier, 600.0, " SUP-77 ", true);

    // Ten at 60 is 600. Tax of 108 (18%) is split 54 and 54 within the state, giving a total of
    // 708.
    EXPECT_EQ(
        rows(
            "SELECT parent_voucher_id, voucher_number, voucher_type, party_code, voucher_date, total_amount, "
            "payment_mode, voucher_direction, bill_no, bill_date, tax_regime, cgst_total, sgst_total, "
            "igst_total, vat_total, narration FROM inventory_vouchers"),
        QStringList{"NULL|PUR/26-27/0001|NULL|" + s + "|" + kEntryDate + "|708.0|CREDIT|INWARD|SUP-77|" +
                    kBillDate + "|INDIAN_GST|54.0|54.0|0.0|0.0|NULL"});
    // The item row records the new average cost, 55, as its cost_rate next to the bill's rate of
    // 60.
    EXPECT_EQ(
        rows("SELECT product_id, item_name, quantity, rate, item_reference, stock_multiplier, tax_rate, "
             "tax_amount, cost_rate FROM inventory_voucher_items"),
        QStringList{p + "|WIDGET|10.0|60.0|NULL|1|18.0|108.0|55.0"});
    // The journal header takes the supplier's bill date, while the stock document above takes the
    // entry date.
    EXPECT_EQ(rows("SELECT voucher_number, voucher_date, voucher_type, narration FROM voucher_headers "
                   "WHERE voucher_number LIKE 'PUR/%'"),
              QStringList{"PUR/26-27/0001|" + kBillDate +
                          "|JOURNAL|Inward Purchase Ref PUR/26-27/0001 | Invoice:  SUP-77 "});
    // Stock and both input tax heads are debited, and the supplier is credited the full 708.
    EXPECT_EQ(rows("SELECT l.account_code, l.amount, l.account_sign, l.quantity, l.party_link_code FROM "
                   "voucher_lines l "
                   "JOIN voucher_headers h ON h.id = l.header_id WHERE h.voucher_number = 'PUR/26-27/0001' "
                   "ORDER BY l.id"),
              (QStringList{"1003|600.0|1|0.0|NULL", "2001|54.0|1|0.0|NULL", "2002|54.0|1|0.0|NULL",
                           s + "|708.0|-1|0.0|NULL"}));
    // A credit purchase opens one outstanding bill for the supplier, with sign −1, for the amount
    // owed.
    EXPECT_EQ(
        rows("SELECT voucher_number, party_code, bill_no, bill_date, amount, account_sign, cleared_amount, "
             "clearing_voucher_id FROM party_outstanding_ledger"),
        QStringList{"PUR/26-27/0001|" + s + "|SUP-77|" + kBillDate + "|708.0|-1|0.0|NULL"});
    // (10×50 + 10×60) / 20 = 55, and the price is the 20% markup: 55 × 1.2 = 66.
    EXPECT_EQ(
        rows("SELECT stock_quantity, purchase_price, selling_price FROM products WHERE id = ?", {widget}),
        QStringList{"20.0|55.0|66.0"});
    EXPECT_DOUBLE_EQ(balance(1003), 600.0);
    EXPECT_DOUBLE_EQ(balance(2001), 54.0);
    EXPECT_DOUBLE_EQ(balance(2002), 54.0);
    EXPECT_DOUBLE_EQ(balance(supplier), -708.0);
    EXPECT_EQ(counter("PURCHASE_BILL"), 1);
    EXPECT_TRUE(consoleLines().contains("Total purchase value - db method : 600.0"));
    EXPECT_TRUE(consoleLines().contains("Total purchase value without tax  - db method : 600.0"));
    EXPECT_TRUE(consoleLines().contains("Total purchase value + tax  - db method : 708.0"));
}

TEST_F(PurchasePostingTest, MovingAverageCostAndMarkupPrice) {
    struct Case {
        double stock, cost, qty, rate;
        QString expected; // stock|purchase_price|selling_price
    };
    // (3×10 + 11) / 4 = 10.25, priced at 12.3. From zero stock the cost is the purchase rate. From
    // −2 stock it is also the rate, 12, rather than (−80 + 60) / 3.
    const Case cases[] = {
        {10, 50.0, 10, 60.0, "20.0|55.0|66.0"},
        {3, 10.0, 1, 11.0, "4.0|10.25|12.3"},
        // The cost is kept unrounded, carrying the value the stock was booked at (90.00 and the
        // line's 10.05), and the price follows it.
        {9, 10.0, 1, 10.049, "10.0|10.005|12.01"},
        {0, 40.0, 5, 12.0, "5.0|12.0|14.4"},
        {-2, 40.0, 5, 12.0, "3.0|12.0|14.4"},
    };
    company({.taxEnabled = false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The starting price is cost × 1.2, but every expected price is worked from the new
        // average and not from this value.
        const qint64 id = product("ITEM", c.cost, c.cost * 1.2, c.stock);
        purchase("CASH", {item(id, c.qty, c.rate)}, std::nullopt, std::nullopt, c.qty * c.rate, "B", false);
        EXPECT_EQ(
            rows("SELECT stock_quantity, purchase_price, selling_price FROM products WHERE id = ?", {id}),
            QStringList{c.expected});
    }
}

TEST_F(PurchasePostingTest, MarkupComesFromTheProfileOrIsTwenty) {
    struct Case {
        QVariant markup;
        QString sellingPrice;
    };
    // A markup of 50 gives 15. NULL or an empty string falls back to 20%, giving 12. A zero markup
    // is kept, so the price equals the cost.
    const Case cases[] = {{50.0, "15.0"}, {QVariant(), "12.0"}, {QString(""), "12.0"}, {0.0, "10.0"}};
    company({.taxEnabled = false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sellingPrice.toStdString());
        db().execute("UPDATE company_profile SET default_markup_percent = ?", {c.markup});
        const qint64 id = product("ITEM", 0.0, 0.0, 0.0);
        purchase("CASH", {item(id, 1, 10.0)}, std::nullopt, std::nullopt, 10.0, "B", false);
        EXPECT_EQ(rows("SELECT selling_price FROM products WHERE id = ?", {id}), QStringList{c.sellingPrice});
    }
}

// At three places a cost the books charge as 0.876 is the cost the next sale takes out again, and
// the price follows it at the same places.
TEST_F(PurchasePostingTest, PricesKeepTheCompanysPlacesSoStockAtCostFootsItsAccount) {
    // At three places, the 0.8755 cost is stored as 0.876 and the price as 0.876 × 1.2 = 1.0512,
    // stored as 1.051.
    company({.taxEnabled = false, .decimals = 3});
    const qint64 id = product("TEA", 0.0, 0.0, 0.0);
    purchase("CASH", {item(id, 1, 0.8755)}, std::nullopt, std::nullopt, 0.8755, "B", false);
    EXPECT_EQ(rows("SELECT purchase_price, selling_price FROM products WHERE id = ?", {id}),
              QStringList{"0.876|1.051"});
    EXPECT_EQ(balance(1003), 0.876);

    // Selling the one unit takes out exactly the 0.876 that the stock account took in. Stock at
    // cost and account 1003 both reach zero, and 5001 carries the 0.876.
    recordSale(db(), {{id, 1, 2.0, 0.0}});
    EXPECT_EQ(rows("SELECT stock_quantity * purchase_price FROM products WHERE id = ?", {id}),
              QStringList{"0.0"});
    EXPECT_EQ(balance(1003), 0.0);
    EXPECT_EQ(balance(5001), 0.876);
}

TEST_F(PurchasePostingTest, BlankSupplierBillIsFiledUnderThePurchaseNumber) {
    company({.taxEnabled = false});
    const qint64 supplier = addSupplier("RAVI DISTRIBUTORS");
    const qint64 id = product("WIDGET", 0.0, 0.0, 0.0);

    // An all-blank bill number counts as no number, so the purchase's own number is used as the
    // bill.
    purchase("CREDIT", {item(id, 2, 25.0)}, std::nullopt, supplier, 50.0, "   ", false);

    EXPECT_EQ(rows("SELECT bill_no FROM inventory_vouchers"), QStringList{"PUR/26-27/0001"});
    EXPECT_EQ(rows("SELECT bill_no, amount, account_sign FROM party_outstanding_ledger"),
              QStringList{"PUR/26-27/0001|50.0|-1"});
    // The narration keeps the blanks exactly as they were typed.
    EXPECT_EQ(rows("SELECT narration FROM voucher_headers WHERE voucher_number = 'PUR/26-27/0001'"),
              QStringList{"Inward Purchase Ref PUR/26-27/0001 | Invoice:    "});
}

TEST_F(PurchasePostingTest, SettlementSideFollowsModeAndParty) {
    struct Case {
        QString mode;
        std::optional<qint64> paymentAccount;
        bool withSupplier;
        qint64 creditedAccount; // 0: the supplier
        int openBills;
    };
    // Credit with a supplier credits the supplier and opens a bill. Any other mode, or credit with
    // no supplier, credits the paying account, or cash 1001 when none is given.
    const Case cases[] = {
        {"CREDIT", std::nullopt, true, 0, 1}, {"CASH", std::nullopt, true, 1001, 0},
        {"UPI", 1002, true, 1002, 0},         {"CREDIT", std::nullopt, false, 1001, 0},
        {"CREDIT", 1002, false, 1002, 0},
    };
    company({.taxEnabled = false});
    const qint64 supplier = addSupplier("RAVI DISTRIBUTORS");
    const qint64 id = product("WIDGET", 0.0, 0.0, 0.0);
    int bills = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.mode + (c.withSupplier ? " with supplier" : " alone")).toStdString());
        const qint64 credited = c.creditedAccount == 0 ? supplier : c.creditedAccount;
        const double before = balance(credited);
        purchase(c.mode, {item(id, 1, 40.0)}, c.paymentAccount,
                 c.withSupplier ? std::optional(supplier) : std::nullopt, 40.0, "B-1", false);
        EXPECT_DOUBLE_EQ(balance(credited), before - 40.0);
        bills += c.openBills;
        // Rows carry over from case to case, so the expected count of open bills is a running
        // total.
        EXPECT_EQ(countRows(db(), "party_outstanding_ledger"), bills);
    }
}

struct TaxCase {
    const char* label;
    QString regime;
    QVariant supplierState; // NULL: the account has no state
    bool withSupplier;
    QString split;        // cgst|sgst|igst|vat on the stock document
    QStringList taxLines; // account|amount|sign
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TaxCase& c, std::ostream* os) {
    *os << c.label;
}

class PurchaseTaxTest : public PurchasePostingTest, public ::testing::WithParamInterface<TaxCase> {};

TEST_P(PurchaseTaxTest, InputTaxFollowsStateAndRegime) {
    const TaxCase& c = GetParam();
    company({.regime = c.regime});
    const qint64 supplier = addSupplier("SUPPLIER");
    // Setting the state on the supplier's account lets a NULL case store no state at all.
    db().execute("UPDATE chart_of_accounts SET state_region = ? WHERE code = ?", {c.supplierState, supplier});
    const qint64 id = product("WIDGET", 0.0, 0.0, 0.0, 18.0);

    purchase("CASH", {item(id, 10, 60)}, std::nullopt,
             c.withSupplier ? std::optional(supplier) : std::nullopt, 600.0, "B-1", true);

    EXPECT_EQ(
        rows("SELECT cgst_total, sgst_total, igst_total, vat_total, total_amount FROM inventory_vouchers"),
        QStringList{c.split + "|708.0"});
    EXPECT_EQ(rows("SELECT account_code, amount, account_sign FROM voucher_lines WHERE account_code BETWEEN "
                   "2001 AND "
                   "2004 ORDER BY id"),
              c.taxLines);
}

// A state matching in any case and with blanks around it splits into 2001 and 2002. Another state,
// or an empty one, goes whole to 2003. No state, or no supplier, is treated as within the state,
// and VAT goes to 2004.
INSTANTIATE_TEST_SUITE_P(
    States, PurchaseTaxTest,
    ::testing::Values(
        TaxCase{"same_state",
                "INDIAN_GST",
                "TAMIL NADU",
                true,
                "54.0|54.0|0.0|0.0",
                {"2001|54.0|1", "2002|54.0|1"}},
        TaxCase{"same_state_other_case",
                "INDIAN_GST",
                " tamil nadu ",
                true,
                "54.0|54.0|0.0|0.0",
                {"2001|54.0|1", "2002|54.0|1"}},
        TaxCase{"other_state", "INDIAN_GST", "KERALA", true, "0.0|0.0|108.0|0.0", {"2003|108.0|1"}},
        TaxCase{"empty_state", "INDIAN_GST", QString(""), true, "0.0|0.0|108.0|0.0", {"2003|108.0|1"}},
        TaxCase{
            "no_state", "INDIAN_GST", QVariant(), true, "54.0|54.0|0.0|0.0", {"2001|54.0|1", "2002|54.0|1"}},
        TaxCase{"no_supplier",
                "INDIAN_GST",
                "KERALA",
                false,
                "54.0|54.0|0.0|0.0",
                {"2001|54.0|1", "2002|54.0|1"}},
        TaxCase{"vat", "UAE_VAT", "KERALA", true, "0.0|0.0|0.0|108.0", {"2004|108.0|1"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Tax on at a zero rate and tax off at 18% both book only stock against cash, with no tax lines.
TEST_F(PurchasePostingTest, TaxOnAtZeroRatesAndTaxOffBookNoTax) {
    company();
    const qint64 zeroRated = product("RICE", 0.0, 0.0, 0.0, 0.0);
    const qint64 taxed = product("SOAP", 0.0, 0.0, 0.0, 18.0);

    purchase("CASH", {item(zeroRated, 4, 25.0)}, std::nullopt, std::nullopt, 100.0, "B-1", true);
    purchase("CASH", {item(taxed, 4, 25.0)}, std::nullopt, std::nullopt, 100.0, "B-2", false);

    EXPECT_EQ(
        rows("SELECT total_amount, cgst_total, sgst_total, igst_total, vat_total FROM inventory_vouchers "
             "ORDER BY id"),
        (QStringList{"100.0|0.0|0.0|0.0|0.0", "100.0|0.0|0.0|0.0|0.0"}));
    EXPECT_EQ(rows("SELECT tax_rate, tax_amount FROM inventory_voucher_items ORDER BY id"),
              (QStringList{"0.0|0.0", "0.0|0.0"}));
    EXPECT_EQ(
        rows("SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h "
             "ON h.id = l.header_id WHERE h.voucher_type = 'JOURNAL' AND h.voucher_number LIKE 'PUR/%' "
             "ORDER BY l.id"),
        (QStringList{"1003|100.0|1", "1001|100.0|-1", "1003|100.0|1", "1001|100.0|-1"}));
}

TEST_F(PurchasePostingTest, NumbersFollowOneAnother) {
    company({.taxEnabled = false});
    const qint64 id = product("WIDGET", 0.0, 0.0, 0.0);
    // The placeholder shows the next number without using it up, so it reads 0001 before either
    // purchase and 0003 after both.
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0001");
    purchase("CASH", {item(id, 1, 1.0)}, std::nullopt, std::nullopt, 1.0, "A", false);
    purchase("CASH", {item(id, 1, 1.0)}, std::nullopt, std::nullopt, 1.0, "B", false);
    EXPECT_EQ(rows("SELECT voucher_number FROM inventory_vouchers ORDER BY id"),
              (QStringList{"PUR/26-27/0001", "PUR/26-27/0002"}));
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0003");
}

TEST_F(PurchasePostingTest, RefusedBillsWriteNothing) {
    company();
    const qint64 good = product("WIDGET", 10.0, 12.0, 5.0);
    const qint64 oddTax = product("ODD", 10.0, 12.0, 5.0);
    // A tax percent stored as text that is not a number makes any purchase of this product
    // unreadable.
    db().execute("UPDATE products SET tax_percent = 'abc' WHERE id = ?", {oddTax});
    // A purchase that reaches the database first, so the refused ones have earlier rows to keep.
    purchase("CASH", {item(good, 1, 10.0)}, std::nullopt, std::nullopt, 10.0, "OK", true);

    struct Case {
        const char* label;
        KeyedRows items;
        std::optional<qint64> paymentAccount;
        std::optional<qint64> party;
        QString message;
    };
    // Each message is the part of the refusal that names what failed: the missing code, the bad
    // key, or the unreadable value.
    const Case cases[] = {
        {"missing product", {item(good, 1, 10.0), item(987, 1, 10.0)}, std::nullopt, std::nullopt, "987"},
        {"missing supplier", {item(good, 1, 10.0)}, std::nullopt, 299999, "299999"},
        {"missing paying account", {item(good, 1, 10.0)}, 1999, std::nullopt, "1999"},
        {"id as text",
         {QVariantMap{{"id", QString::number(good)}, {"qty", 1}, {"cost", 10.0}}},
         std::nullopt,
         std::nullopt,
         "id"},
        {"no qty", {QVariantMap{{"id", good}, {"cost", 10.0}}}, std::nullopt, std::nullopt, "qty"},
        {"qty as text",
         {QVariantMap{{"id", good}, {"qty", "two"}, {"cost", 10.0}}},
         std::nullopt,
         std::nullopt,
         "qty"},
        {"unreadable tax rate", {item(oddTax, 1, 10.0)}, std::nullopt, std::nullopt, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A party makes the purchase CREDIT, so the supplier check is reached. The other cases
        // post as cash.
        const QString mode = c.party ? "CREDIT" : "CASH";
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(
            helper().executePurchaseAndAddStock(mode, c.items, c.paymentAccount, c.party, kBillDate, 10.0,
                                                "X", true, kEntryDate),
            c.message);
    }
    // The refused bills used no number, so only the first purchase's 0001 has been taken.
    EXPECT_EQ(helper().getNextVoucherNumberPlaceholder(), "PUR/26-27/0002");
}

TEST_F(PurchasePostingTest, MissingItemNameAndCostTakeTheirDefaults) {
    company({.taxEnabled = false});
    const qint64 id = product("WIDGET", 0.0, 0.0, 0.0);
    // The item has no name and no cost. The row falls back to "Item" and a rate of 0, and the
    // stock still rises by 3.
    helper().executePurchaseAndAddStock("CASH", {QVariantMap{{"id", id}, {"qty", 3}}}, std::nullopt,
                                        std::nullopt, kBillDate, 0.0, "B", false, kEntryDate);
    EXPECT_EQ(rows("SELECT item_name, quantity, rate, cost_rate FROM inventory_voucher_items"),
              QStringList{"Item|3.0|0.0|0.0"});
    EXPECT_EQ(rows("SELECT stock_quantity FROM products WHERE id = ?", {id}), QStringList{"3.0"});
}

TEST_F(PurchasePostingTest, EachPurchaseYieldsTheNumberItStored) {
    company({.taxEnabled = false});
    const qint64 id = product("WIDGET", 10.0, 12.0, 0.0);
    // The supplier's bill number is filed as the bill, never yielded as the purchase's own number.
    const QString first = helper().executePurchaseAndAddStock(
        "CASH", {item(id, 1, 10.0)}, std::nullopt, std::nullopt, kBillDate, 10.0, "SUP-1", false, kEntryDate);
    // An empty supplier bill number makes the bill take the purchase's own number, as the second
    // row below shows.
    const QString second = helper().executePurchaseAndAddStock(
        "CASH", {item(id, 2, 10.0)}, std::nullopt, std::nullopt, kBillDate, 20.0, "", false, kEntryDate);
    EXPECT_EQ(first, "PUR/26-27/0001");
    EXPECT_EQ(second, "PUR/26-27/0002");
    EXPECT_EQ(rows("SELECT voucher_number, bill_no FROM inventory_vouchers ORDER BY id"),
              (QStringList{first + "|SUP-1", second + "|" + second}));
    EXPECT_EQ(
        rows("SELECT voucher_number FROM voucher_headers WHERE voucher_number LIKE 'PUR/%' ORDER BY id"),
        (QStringList{first, second}));
}

} // namespace

namespace {

// A supplier's bill number is one bill: a second purchase under a number still open for the
// supplier, in another case or with blanks around it, is refused before anything is written; the
// number of a settled bill, or another supplier's, is free. Each bill then pays in full.
TEST_F(PurchasePostingTest, ASupplierBillNumberStillOpenIsRefused) {
    company();
    const qint64 supplier = addSupplier("RAVI DISTRIBUTORS");
    const qint64 other = addSupplier("CITY WHOLESALE");
    const qint64 widget = product("WIDGET", 50.0, 60.0, 10.0);
    // The two bills, X/1 for 3009 and X/2 for 100, stay open for the supplier, so the refused
    // attempts collide with them.
    purchase("CREDIT", {item(widget, 1, 3009)}, std::nullopt, supplier, 3009.0, "X/1", false);
    purchase("CREDIT", {item(widget, 1, 100)}, std::nullopt, supplier, 100.0, "X/2", false);
    const struct {
        const char* label;
        QString billNo;
        QString filed;
    } refused[] = {{"the same number", "X/1", "X/1"},
                   {"another case and blanks around it", "x/1 ", "X/1"},
                   {"the other bill", " x/2", "X/2"}};
    // Matching ignores case and surrounding blanks. The message repeats the trimmed number as
    // typed and the form it was filed under.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(
            purchase("CREDIT", {item(widget, 1, 147)}, std::nullopt, supplier, 147.0, c.billNo, false),
            "The supplier's bill " + c.billNo.trimmed() + " is already open for this supplier (filed as " +
                c.filed +
                "): each bill of a supplier is entered once. Check the bill number; nothing was "
                "posted.");
    }
    // The refused bills used no counter value, so only the two accepted purchases are counted.
    EXPECT_EQ(counter("PURCHASE_BILL"), 2);
    // Another supplier's bill may carry the number.
    purchase("CREDIT", {item(widget, 1, 50)}, std::nullopt, other, 50.0, "x/1", false);

    // Each bill pays in full under its own number.
    SettlementStore settlements(db());
    // Each payment from cash 1001 clears one bill by its number, for exactly the bill's amount,
    // with the sign the bill was opened with.
    const auto pay = [&](const QString& billNo, const QString& amount) {
        return settlements.postSettlement({.kind = settlement::Kind::Payment,
                                           .partyCode = supplier,
                                           .cashOrBankCode = 1001,
                                           .amount = amount.toDouble(),
                                           .narration = "",
                                           .voucherDate = kEntryDate,
                                           .rows = {fetchedRow(billNo, kBillDate, amount, -1)}});
    };
    pay("X/1", "3009.00");
    pay("X/2", "100.00");
    EXPECT_EQ(settlements.openBills(supplier, 2).size(), 0);
    EXPECT_DOUBLE_EQ(balance(supplier), 0.0);
    // After both payments, the registers agree with one another and nothing is reported.
    EXPECT_EQ(registerDisagreements(db()), QStringList());
    // Settled, its number may be a new bill of the supplier.
    purchase("CREDIT", {item(widget, 1, 147)}, std::nullopt, supplier, 147.0, "x/1", false);
    // The count is four: X/1 and X/2, the other supplier's x/1, and the reused x/1.
    EXPECT_EQ(counter("PURCHASE_BILL"), 4);
}

} // namespace
