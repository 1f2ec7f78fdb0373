// The stock account against the stock it stands for: after every purchase, sale and return, account
// 1003 holds exactly the sum over the products of their stock valued at their cost, at every
// number of places and with averages that fall between minor units.
#include "data/books/books.h"
#include "data/posting_test_fixture.h"
#include "domain/minor_units.h"
#include "domain/return_note_rules.h"
#include "support/posting_scenarios.h"

using namespace testing_support;
using money::Money;

namespace {

const QString kNow = QStringLiteral("2026-12-15T10:30:00.000");

struct Shape {
    const char* label;
    int places;
    double firstRates[2];  // of the first purchase, per product
    double secondRates[2]; // of the second, which makes the averages odd
};

class StockAtCostTest : public PostingTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.taxEnabled = false, .decimals = GetParam().places});
        m_customer = addCustomer("MEENA STORES");
        m_supplier = addSupplier("RAVI AGENCIES");
        m_products[0] = product("SOAP", 0.0, 20.0, 0.0, 0.0);
        m_products[1] = product("OIL", 0.0, 30.0, 0.0, 0.0);
    }

    int places() const { return GetParam().places; }

    // The stock account and the products' stock at their costs, each valued in minor units.
    void expectStockAtCost(const char* after) {
        SCOPED_TRACE(after);
        Money atCost;
        for (const QVariantMap& p :
             db().rawQuery(QStringLiteral("SELECT stock_quantity, purchase_price FROM products")).toMaps())
            atCost += Money::of(p.value("stock_quantity").toDouble() * p.value("purchase_price").toDouble(),
                                places());
        EXPECT_EQ(Money::of(balance(books::accounts::kStockInventory), places()).minor(), atCost.minor());
    }

    void purchase(const QString& billNo, const double (&rates)[2], const double (&quantities)[2]) {
        KeyedRows rows;
        double subtotal = 0.0;
        for (int i = 0; i < 2; ++i) {
            rows << QVariantMap{
                {"id", m_products[i]}, {"qty", quantities[i]}, {"cost", rates[i]}, {"name", "X"}};
            subtotal += quantities[i] * rates[i];
        }
        helper().executePurchaseAndAddStock("CREDIT", rows, std::nullopt, m_supplier, kNow, subtotal, billNo,
                                            false, kNow);
    }

    // A debit note against the second bill (SUP-2), at its rates, of `quantities` of each product.
    void returnToSupplier(const int (&quantities)[2]) {
        const qint64 bought =
            db().rawQueryFirst(QStringLiteral("SELECT id FROM inventory_vouchers WHERE bill_no = 'SUP-2'"))
                .value("id")
                .toLongLong();
        QList<returns::ReturnLine> lines;
        for (int i = 0; i < 2; ++i)
            lines << returns::ReturnLine{.id = m_products[i],
                                         .name = "X",
                                         .price = GetParam().secondRates[i],
                                         .taxPercent = 0.0,
                                         .maxAllowedQty = quantities[i],
                                         .qty = quantities[i]};
        const returns::NotePosting debit = notePosting(returns::debitNote(), lines, m_supplier);
        helper().executePurchaseReturnAndSubtractStock(bought, "CREDIT", "Short expiry", debit.lines, 1001,
                                                       debit.grandTotal, debit.taxTotal, m_supplier,
                                                       debit.split);
    }

    qint64 m_customer = 0, m_supplier = 0;
    qint64 m_products[2] = {};
};

TEST_P(StockAtCostTest, TheStockAccountIsTheStockAtCostAfterEveryPosting) {
    const Shape& s = GetParam();
    purchase("SUP-1", s.firstRates, {25, 3});
    expectStockAtCost("the first purchase");
    purchase("SUP-2", s.secondRates, {24, 5});
    expectStockAtCost("the second purchase");

    const qint64 sale = recordSale(db(), {{m_products[0], 7, 20.0, 0.0}, {m_products[1], 1, 30.0, 0.0}},
                                   m_customer, "CREDIT");
    expectStockAtCost("a sale of both");
    recordSale(db(), {{m_products[0], 11, 20.0, 0.0}, {m_products[0], 2, 20.0, 0.0}});
    expectStockAtCost("a sale of one product on two lines");

    const returns::NotePosting credit = notePosting(returns::creditNote(),
                                                    {{.id = m_products[0],
                                                      .name = "SOAP",
                                                      .price = 20.0,
                                                      .taxPercent = 0.0,
                                                      .maxAllowedQty = 7,
                                                      .qty = 3}},
                                                    m_customer);
    helper().executeSalesReturnAndAddStock(sale, "CREDIT", "Damaged", credit.lines, 1001, credit.grandTotal,
                                           credit.taxTotal, m_customer, credit.split);
    expectStockAtCost("a sales return");

    returnToSupplier({5, 2});
    expectStockAtCost("a purchase return");

    // What is left goes, and the account comes to nothing with it.
    recordSale(db(), {{m_products[0], 25 + 24 - 7 - 13 + 3 - 5, 20.0, 0.0},
                      {m_products[1], 3 + 5 - 1 - 2, 30.0, 0.0}});
    expectStockAtCost("the last of the stock sold");
    EXPECT_EQ(Money::of(balance(books::accounts::kStockInventory), places()), Money());
}

// Goods returned to the supplier that leave no stock of the product: no cost can carry a value
// for nothing, so what the stock held beyond the note's value goes to the cost of goods.
TEST_P(StockAtCostTest, AReturnThatEmptiesTheStockLeavesTheAccountAtNothing) {
    const Shape& s = GetParam();
    purchase("SUP-1", s.firstRates, {3, 1});
    purchase("SUP-2", s.secondRates, {2, 1});
    recordSale(db(), {{m_products[0], 3, 20.0, 0.0}, {m_products[1], 1, 30.0, 0.0}});
    expectStockAtCost("a sale of all but the second bill");

    returnToSupplier({2, 1});
    expectStockAtCost("the return of the rest");
    EXPECT_EQ(Money::of(balance(books::accounts::kStockInventory), places()), Money());
}

INSTANTIATE_TEST_SUITE_P(Places, StockAtCostTest,
                         testing::Values(Shape{"NoPlaces", 0, {3, 10}, {4, 11}},
                                         Shape{"TwoPlaces", 2, {3.20, 10.25}, {3.36, 10.85}},
                                         Shape{"ThreePlaces", 3, {0.517, 10.251}, {0.521, 10.853}}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
