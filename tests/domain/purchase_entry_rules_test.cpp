// The purchase entry rules: stock badges and quantity texts, what the quantity and cost dialog
// reads, the cart merge and steppers, the totals and their tax split by supplier state and
// regime, the supplier search, the settlement account, and the rows handed to the posting and
// the print.
#include "domain/purchase_entry_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace purchase;

namespace {

// The fixed cost of 40 is the fallback that readCost is expected to return. The id 7, name BOLT
// and unit PCS are what cartLineOf is expected to copy.
QVariantMap product(const QVariant& stock, const QVariant& unit = QStringLiteral("PCS"),
                    const QVariant& cost = 40.0, const QVariant& tax = 18.0) {
    return {{"id", qint64(7)}, {"name", "BOLT"},         {"barcode", "8901"}, {"stock_quantity", stock},
            {"unit", unit},    {"purchase_price", cost}, {"tax_percent", tax}};
}

// A whole value shows bare, and any other value shows exactly three decimals, with the sign kept
// either way.
TEST(PurchaseEntryRulesTest, QuantitiesShowWholeValuesBareAndOthersWithThreeDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.0, "12"}, {-2.0, "-2"}, {0.0, "0"}, {2.25, "2.250"}, {5.5, "5.500"}, {-0.5, "-0.500"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatQuantity(c.value), c.text) << c.value;
}

// The status thresholds are: 0 or below is Out, above 0 up to exactly 5 is Low, and above 5 is
// Healthy. A stock stored as the text "7" reads as 7. Text that is not a number reads as 0 and so
// is Out. A missing unit shows PCS, and units are upper-cased.
TEST(PurchaseEntryRulesTest, TheStockBadgeCarriesTheStatusAndTheUnitInUpperCase) {
    const struct {
        const char* label;
        QVariant stock;
        QVariant unit;
        StockStatus status;
        const char* badge;
    } cases[] = {
        {"exactly five is low", 5.0, "PCS", StockStatus::Low, "5 PCS"},
        {"five and a half is healthy", 5.5, "PCS", StockStatus::Healthy, "5.500 PCS"},
        {"nothing is out", 0.0, "PCS", StockStatus::Out, "0 PCS"},
        {"below nothing is out", -3.0, "PCS", StockStatus::Out, "-3 PCS"},
        {"just above nothing is low", 0.25, "PCS", StockStatus::Low, "0.250 PCS"},
        {"a whole real", 12.0, "PCS", StockStatus::Healthy, "12 PCS"},
        {"a fraction in kilograms", 2.25, "kg", StockStatus::Low, "2.250 KG"},
        {"no unit", 8.0, QVariant(), StockStatus::Healthy, "8 PCS"},
        {"no stock", QVariant(), "box", StockStatus::Out, "0 BOX"},
        {"stock stored as text", QStringLiteral("7"), "PCS", StockStatus::Healthy, "7 PCS"},
        {"stock that is not a number", QStringLiteral("lots"), "PCS", StockStatus::Out, "0 PCS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QVariantMap p = product(c.stock, c.unit);
        EXPECT_EQ(stockStatus(stockOf(p)), c.status);
        EXPECT_EQ(stockBadgeText(p), c.badge);
    }
}

// A match is a case-insensitive part of the name or the barcode, after trimming the query. The
// item code is not searched, so "sku77" misses. "bolt m9" misses because the query is matched
// whole, not word by word.
TEST(PurchaseEntryRulesTest, TheCatalogueSearchLooksAtNameAndBarcodeOnly) {
    const CatalogueKey key =
        catalogueKeyOf({{"name", "Steel Bolt M8"}, {"barcode", "AB-8901"}, {"item_code", "SKU77"}});
    const struct {
        const char* typed;
        bool matches;
    } cases[] = {{"", true},     {"   ", true},    {"bolt", true}, {"  STEEL ", true}, {"ab-89", true},
                 {"8901", true}, {"sku77", false}, {"nut", false}, {"bolt m9", false}};
    for (const auto& c : cases)
        EXPECT_EQ(matchesCatalogue(key, catalogueQuery(c.typed)), c.matches) << c.typed;
    // A product without name or barcode is found by nothing but the empty search.
    EXPECT_TRUE(matchesCatalogue(catalogueKeyOf({}), catalogueQuery("")));
    EXPECT_FALSE(matchesCatalogue(catalogueKeyOf({}), catalogueQuery("a")));
}

// Only a trimmed whole number is taken. Blank, decimal, exponent or word input gives 1. Zero and
// negative numbers pass through unchanged, and mergeIntoCart refuses them later.
TEST(PurchaseEntryRulesTest, TheDialogReadsAWholeQuantityOrOne) {
    const struct {
        const char* typed;
        qint64 qty;
    } cases[] = {{"5", 5}, {" 3 ", 3}, {"", 1}, {"2.5", 1}, {"abc", 1}, {"1e2", 1}, {"0", 0}, {"-1", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(readQuantity(c.typed), c.qty) << c.typed;
}

// The fallback is the product's purchase_price, 40 here. It is used for blank, unreadable,
// negative, NaN, infinite or overflowing input. Zero is a valid cost and is kept.
TEST(PurchaseEntryRulesTest, ACostThatIsNotANumberOrIsNegativeIsThePurchasePrice) {
    const struct {
        const char* typed;
        double cost;
    } cases[] = {{"12.5", 12.5}, {" 7 ", 7.0},    {"0", 0.0},    {"", 40.0},    {"abc", 40.0},
                 {"-3", 40.0},   {"-0.01", 40.0}, {"nan", 40.0}, {"inf", 40.0}, {"1e400", 40.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readCost(c.typed, product(1.0)), c.cost) << c.typed;
    // Without a purchase price an unreadable cost is 0.
    EXPECT_DOUBLE_EQ(readCost("-5", product(1.0, "PCS", QVariant())), 0.0);
}

// A line copies id, name, quantity and the given cost. A NULL unit becomes PCS, a NULL tax becomes
// 18, and a tax stored as text is read as a number.
TEST(PurchaseEntryRulesTest, ALineTakesTheProductsTaxOrEighteenWhenItHasNone) {
    const struct {
        const char* label;
        QVariant tax;
        double percent;
    } cases[] = {{"its own rate", 5.0, 5.0},
                 {"a zero rate", 0.0, 0.0},
                 {"no rate", QVariant(), 18.0},
                 {"a rate stored as text", QStringLiteral("12"), 12.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CartLine line = cartLineOf(product(1.0, QVariant(), 40.0, c.tax), 2, 9.5);
        EXPECT_EQ(line.id, 7);
        EXPECT_EQ(line.name, "BOLT");
        EXPECT_EQ(line.unit, "PCS");
        EXPECT_EQ(line.qty, 2);
        EXPECT_DOUBLE_EQ(line.cost, 9.5);
        EXPECT_DOUBLE_EQ(line.taxPercent, c.percent);
    }
}

// Merging the same id replaces its quantity and cost: 5 then 3 gives 3, not 8. The line keeps its
// first position. A quantity of 0 or below returns false and leaves the cart as it was, whether or
// not the id is already there.
TEST(PurchaseEntryRulesTest, TheSameProductKeepsOneLineWithTheLastQuantityAndCost) {
    QList<CartLine> cart;
    EXPECT_TRUE(mergeIntoCart(cart, {.id = 1, .name = "A", .qty = 5, .cost = 10.0}));
    EXPECT_TRUE(mergeIntoCart(cart, {.id = 2, .name = "B", .qty = 1, .cost = 4.0}));
    EXPECT_TRUE(mergeIntoCart(cart, {.id = 1, .name = "A", .qty = 3, .cost = 12.0}));
    ASSERT_EQ(cart.size(), 2);
    EXPECT_EQ(cart.at(0).id, 1);
    EXPECT_EQ(cart.at(0).qty, 3);
    EXPECT_DOUBLE_EQ(cart.at(0).cost, 12.0);
    EXPECT_EQ(cart.at(1).id, 2);
    for (const qint64 none : {qint64(0), qint64(-1)}) {
        EXPECT_FALSE(mergeIntoCart(cart, {.id = 1, .qty = none, .cost = 1.0}));
        EXPECT_FALSE(mergeIntoCart(cart, {.id = 9, .qty = none, .cost = 1.0}));
    }
    ASSERT_EQ(cart.size(), 2);
    EXPECT_EQ(cart.at(0).qty, 3);
}

// Stepping down from a quantity of 1 removes the line and shifts the later rows up. An index past
// the end is ignored.
TEST(PurchaseEntryRulesTest, PlusRaisesMinusLowersAndRemovesALineOfOne) {
    QList<CartLine> cart{{.id = 1, .qty = 2}, {.id = 2, .qty = 1}};
    stepLine(cart, 0, +1);
    EXPECT_EQ(cart.at(0).qty, 3);
    stepLine(cart, 0, -1);
    EXPECT_EQ(cart.at(0).qty, 2);
    stepLine(cart, 1, -1);
    ASSERT_EQ(cart.size(), 1);
    EXPECT_EQ(cart.at(0).id, 1);
    stepLine(cart, 5, +1); // a row that is gone changes nothing
    EXPECT_EQ(cart.size(), 1);
}

// The lines are 10 x 50 = 500 at 18% (tax 90) and 4 x 25 = 100 at 5% (tax 5), so the subtotal is
// 600 and the tax 95. Under INDIAN_GST a walk-in, a NULL state or a matching state (trimmed, any
// case) splits 95 into 47.5 + 47.5. An empty state counts as another state and puts the whole 95
// in IGST. The other regimes put all of it in vat.
TEST(PurchaseEntryRulesTest, TheSplitFollowsTheSupplierStateAsThePostingReadsIt) {
    const QList<CartLine> cart{{.id = 1, .qty = 10, .cost = 50.0, .taxPercent = 18.0},
                               {.id = 2, .qty = 4, .cost = 25.0, .taxPercent = 5.0}};
    const double tax = 90.0 + 5.0;
    const struct {
        const char* label;
        QString regime;
        std::optional<QVariantMap> supplier;
        double cgst, sgst, igst, vat;
    } cases[] = {
        {"walk-in", "INDIAN_GST", std::nullopt, tax / 2, tax / 2, 0, 0},
        {"same state", "INDIAN_GST", QVariantMap{{"state_region", "TAMIL NADU"}}, tax / 2, tax / 2, 0, 0},
        {"same state typed loosely", "INDIAN_GST", QVariantMap{{"state_region", " tamil nadu "}}, tax / 2,
         tax / 2, 0, 0},
        {"no state stored", "INDIAN_GST", QVariantMap{{"state_region", QVariant()}}, tax / 2, tax / 2, 0, 0},
        {"another state", "INDIAN_GST", QVariantMap{{"state_region", "KERALA"}}, 0, 0, tax, 0},
        {"an emptied state", "INDIAN_GST", QVariantMap{{"state_region", ""}}, 0, 0, tax, 0},
        {"US sales tax", "US_SALES_TAX", QVariantMap{{"state_region", "KERALA"}}, 0, 0, 0, tax},
        {"UAE VAT", "UAE_VAT", std::nullopt, 0, 0, 0, tax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString state = supplierStateOf(c.supplier, "TAMIL NADU");
        const InwardTaxMetrics m =
            inwardTaxMetrics(cart, c.regime, isInterState(c.regime, "TAMIL NADU", state));
        EXPECT_DOUBLE_EQ(m.subtotal, 600.0);
        EXPECT_DOUBLE_EQ(m.total_tax, tax);
        EXPECT_DOUBLE_EQ(m.grand_total, 600.0 + tax);
        EXPECT_DOUBLE_EQ(m.cgst, c.cgst);
        EXPECT_DOUBLE_EQ(m.sgst, c.sgst);
        EXPECT_DOUBLE_EQ(m.igst, c.igst);
        EXPECT_DOUBLE_EQ(m.vat, c.vat);
    }
    // An empty cart totals 0.
    const InwardTaxMetrics empty = inwardTaxMetrics({}, "INDIAN_GST", false);
    EXPECT_DOUBLE_EQ(empty.grand_total, 0.0);
}

// A supplier matches when the trimmed, case-folded query is part of its name, phone or state.
// "ravi kerala" fails because no single field holds both words. A row with NULL name and phone
// matches nothing non-empty.
TEST(PurchaseEntryRulesTest, ThePickerFindsSuppliersByPartOfNamePhoneOrStateInAnyCase) {
    const QVariantMap ravi{
        {"name", "RAVI DISTRIBUTORS"}, {"phone", "98400 12345"}, {"state_region", "KERALA"}};
    const struct {
        const char* typed;
        bool found;
    } cases[] = {{"", true},      {"ravi", true},        {" Distrib ", true}, {"12345", true},
                 {"400 1", true}, {"kerala", true},      {"ERAL", true},      {"tamil", false},
                 {"999", false},  {"ravi kerala", false}};
    for (const auto& c : cases)
        EXPECT_EQ(matchesSupplier(ravi, supplierQuery(c.typed)), c.found) << c.typed;
    EXPECT_FALSE(matchesSupplier({{"name", QVariant()}, {"phone", QVariant()}}, supplierQuery("a")));
}

// A supplier without a state shows the company's state. Only an exact upper-case "SUPPLIER"
// account type counts as a supplier.
TEST(PurchaseEntryRulesTest, SupplierTextsShowTheStateAndTypeOrTheCompanysState) {
    const QVariantMap s{{"name", "RAVI"}, {"account_type", "SUPPLIER"}, {"state_region", "KERALA"}};
    EXPECT_EQ(supplierEntryDetail(s, "TAMIL NADU"), "State: KERALA | SUPPLIER");
    EXPECT_EQ(supplierEntryDetail({{"account_type", "SUPPLIER"}}, "TAMIL NADU"),
              "State: TAMIL NADU | SUPPLIER");
    EXPECT_EQ(supplierCardText(s), "RAVI [SUPPLIER]");
    EXPECT_TRUE(isSupplierAccount(s));
    EXPECT_FALSE(isSupplierAccount({{"account_type", "supplier"}}));
    EXPECT_FALSE(isSupplierAccount({{"account_type", "SUNDRY_CREDITORS"}}));
}

// CASH settles to the cash account's code. UPI settles to the first BANK account in list order, or
// to 1002 when there is none. CREDIT settles to no account. The bank card shows the first bank's
// name whatever the mode, "Default Bank Ledger" with no bank, and "Linked Bank Account" for a bank
// with a NULL name.
TEST(PurchaseEntryRulesTest, TheSettlementAccountAndTheBankCardFollowTheMode) {
    const QVariantMap cash{{"code", qint64(1001)}, {"name", "Cash-in-Hand"}, {"account_type", "CASH"}};
    const QVariantMap bank{{"code", qint64(1002)}, {"name", "CITY BANK"}, {"account_type", "BANK"}};
    const QVariantMap second{{"code", qint64(1009)}, {"name", "ANOTHER BANK"}, {"account_type", "BANK"}};
    const QVariantMap unnamed{{"code", qint64(1007)}, {"name", QVariant()}, {"account_type", "BANK"}};
    const struct {
        const char* label;
        QString mode;
        QList<QVariantMap> accounts;
        std::optional<qint64> settlement;
        const char* bankCard;
    } cases[] = {
        {"cash", "CASH", {cash, bank}, 1001, "CITY BANK"},
        {"the first bank", "UPI", {cash, second, bank}, 1009, "ANOTHER BANK"},
        {"no bank", "UPI", {cash}, 1002, "Default Bank Ledger"},
        {"a bank without a name", "UPI", {unnamed}, 1007, "Linked Bank Account"},
        {"credit", "CREDIT", {cash, bank}, std::nullopt, "CITY BANK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(settlementAccount(c.mode, c.accounts), c.settlement);
        EXPECT_EQ(bankCardText(c.accounts), c.bankCard);
    }
}

// Posting rows copy every field under snake_case keys, with id and qty as 64-bit integers, and
// keep the empty name and unit as they are. Print items replace an empty name with "Item" and an
// empty unit with "PCS".
TEST(PurchaseEntryRulesTest, ThePostingAndThePrintGetEveryLineInCartOrder) {
    const QList<CartLine> cart{
        {.id = 4, .name = "NUT", .unit = "BOX", .qty = 3, .cost = 2.5, .taxPercent = 12.0},
        {.id = 2, .name = "", .unit = "", .qty = 1, .cost = 0.0, .taxPercent = 0.0}};
    const QList<QVariantMap> rows = postingRows(cart);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), (QVariantMap{{"id", qint64(4)},
                                       {"name", "NUT"},
                                       {"unit", "BOX"},
                                       {"qty", qint64(3)},
                                       {"cost", 2.5},
                                       {"tax_percent", 12.0}}));
    EXPECT_EQ(rows.at(1).value("id").toLongLong(), 2);
    const QList<PurchaseItem> items = printItemsOf(cart);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).productId, 4);
    EXPECT_EQ(items.at(0).name, "NUT");
    EXPECT_DOUBLE_EQ(items.at(0).price, 2.5);
    EXPECT_EQ(items.at(0).qty, 3);
    EXPECT_EQ(items.at(0).unit, "BOX");
    EXPECT_DOUBLE_EQ(items.at(0).taxPercent, 12.0);
    EXPECT_EQ(items.at(1).name, "Item");
    EXPECT_EQ(items.at(1).unit, "PCS");
}

// The mark is prefixed as given, and amounts are fixed to the company's decimals: 2.345 shows as
// 2.35 and 7 shows as "7" at 0 places. -0.001 rounds to "₹0.00", with no minus sign.
TEST(PurchaseEntryRulesTest, AmountsCarryTheMarkAndTheCompanysDecimals) {
    EXPECT_EQ(money("₹", 1234.5, 2), "₹1234.50");
    EXPECT_EQ(money("AED ", 2.345, 2), "AED 2.35");
    EXPECT_EQ(money("$", 7.0, 0), "$7");
    EXPECT_EQ(money("₹", -0.001, 2), "₹0.00");
}

} // namespace
