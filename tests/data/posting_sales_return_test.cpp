// The sales-return posting (credit note): its rows, revenue, tax and cost of goods reversed and the
// customer's open bill lowered. What it shares with the debit note is in posting_return_test.cpp.
#include "data/posting_test_fixture.h"
#include "support/posting_scenarios.h"

using namespace testing_support;

namespace {

const QString kNow = QStringLiteral("2026-12-15T10:30:00.000");

// Builds a line as the credit-note screen hands it in. The price goes under selling_price, which
// note() reads back. A max_qty of 1000 keeps the screen's own cap from coming into play.
QVariantMap line(qint64 id, double qty, double price, double taxPercent = 0.0) {
    return {{"id", id},
            {"name", "WIDGET"},
            {"qty", qty},
            {"selling_price", price},
            {"tax_percent", taxPercent},
            {"max_qty", 1000}};
}

class SalesReturnTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company();
        m_customer = addCustomer("MEENA STORES");
        // The WIDGET is priced as cost 60.0, price 100.0 and 10 in stock, so a sale of 5 followed
        // by a return of 2 leaves the 7.0 checked below.
        m_widget = product("WIDGET", 60.0, 100.0, 10.0);
    }

    // A note whose totals agree with its lines (tax split within the state).
    QString note(qint64 saleId, const KeyedRows& lines, const QString& mode = "CASH", qint64 refund = 1001,
                 std::optional<qint64> party = std::nullopt) {
        // Tax is worked out line by line. For example, 2 at 100.0 at 18 % gives net 200.0 and tax
        // 36.0, which becomes a split of 18.0/18.0 and a total of 236.0.
        double net = 0.0, tax = 0.0;
        for (const QVariantMap& l : lines) {
            net += l["qty"].toDouble() * l["selling_price"].toDouble();
            tax += l["qty"].toDouble() * l["selling_price"].toDouble() * (l["tax_percent"].toDouble() / 100);
        }
        const TaxBreakdownResult split{tax / 2, tax / 2, 0.0, 0.0};
        // With no party given, the note names the test's customer, even for a cash refund.
        return helper().executeSalesReturnAndAddStock(saleId, mode, "Customer changed mind", lines, refund,
                                                      net + tax, tax,
                                                      party ? party : std::optional(m_customer), split);
    }

    // Every line of the note's journal comes back in the order it was written, so the tests check
    // both the booking order and the amounts.
    QStringList linesOf(const QString& number) {
        return rows(
            "SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h "
            "ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id",
            {number});
    }

    qint64 m_customer = 0;
    qint64 m_widget = 0;
};

TEST_F(SalesReturnTest, CashNoteWritesEveryRow) {
    // The sale records 5 at 100.0 with 18 % tax, which leaves stock at 5.
    const qint64 sale = recordSale(db(), {{m_widget, 5, 100.0, 18.0}}, m_customer, "CASH");
    const QString c = QString::number(m_customer);
    const QString p = QString::number(m_widget);
    const double cashBefore = balance(1001);
    const double stockAccountBefore = balance(1003);

    const QString number = note(sale, {line(m_widget, 2, 100.0, 18.0)});

    EXPECT_EQ(number, "SRN/26-27/0001");
    // The note points back at the sale through parent_voucher_id and moves goods INWARD. Its total
    // of 236.0 is net 200.0 plus tax 36.0, and it carries no bill number of its own.
    EXPECT_EQ(
        rows(
            "SELECT parent_voucher_id, voucher_number, voucher_type, party_code, voucher_date, total_amount, "
            "payment_mode, voucher_direction, bill_no, bill_date, tax_regime, cgst_total, sgst_total, "
            "igst_total, vat_total, narration FROM inventory_vouchers WHERE voucher_number = ?",
            {number}),
        QStringList{QString::number(sale) + "|SRN/26-27/0001|NULL|" + c + "|" + kNow +
                    "|236.0|CASH|INWARD|NULL|NULL|INDIAN_GST|18.0|18.0|0.0|0.0|Customer changed mind"});
    // A stock_multiplier of 1 brings the 2 back into stock. The cost_rate of 60.0 is the product's
    // purchase price.
    EXPECT_EQ(
        rows("SELECT i.product_id, i.item_name, i.quantity, i.rate, i.stock_multiplier, i.tax_rate, "
             "i.tax_amount, "
             "i.cost_rate FROM inventory_voucher_items i JOIN inventory_vouchers v ON v.id = i.voucher_id "
             "WHERE v.voucher_number = ?",
             {number}),
        QStringList{p + "|WIDGET|2.0|100.0|1|18.0|36.0|60.0"});
    EXPECT_EQ(rows("SELECT voucher_number, voucher_date, voucher_type, narration FROM voucher_headers "
                   "WHERE voucher_number = ?",
                   {number}),
              QStringList{"SRN/26-27/0001|" + kNow +
                          "|JOURNAL|Sales Return Ref SRN/26-27/0001 | Linked Inv ID: #" +
                          QString::number(sale)});
    // The GROUP BY collapses every journal line into one row, proving that none of them carries a
    // quantity or a party link.
    EXPECT_EQ(rows("SELECT l.quantity, l.party_link_code FROM voucher_lines l JOIN voucher_headers h "
                   "ON h.id = l.header_id WHERE h.voucher_number = ? GROUP BY 1, 2",
                   {number}),
              QStringList{"0.0|NULL"});
    // Revenue (200.0) and both tax heads (18.0 each) are reversed against the 236.0 cash refund.
    // Stock gains 2 × 60.0 = 120.0 against cost of goods, so the +1 and -1 sides both sum to
    // 356.0.
    EXPECT_EQ(linesOf(number), (QStringList{"4001|200.0|1", "2001|18.0|1", "2002|18.0|1", "1001|236.0|-1",
                                            "1003|120.0|1", "5001|120.0|-1"}));
    // A cash note leaves no open item for the customer.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM party_outstanding_ledger WHERE voucher_number = ?", {number}),
              QStringList{"0"});
    EXPECT_EQ(
        rows("SELECT stock_quantity, purchase_price, selling_price FROM products WHERE id = ?", {m_widget}),
        QStringList{"7.0|60.0|100.0"});
    EXPECT_DOUBLE_EQ(balance(1001), cashBefore - 236.0);
    EXPECT_DOUBLE_EQ(balance(1003), stockAccountBefore + 120.0);
    // The sales-return counter advanced once, matching the 0001 suffix.
    EXPECT_EQ(counter("SALES_RETURN"), 1);
}

TEST_F(SalesReturnTest, CreditNoteLowersTheCustomersInvoice) {
    const qint64 sale = recordSale(db(), {{m_widget, 5, 100.0, 18.0}}, m_customer, "CREDIT");
    const QString invoice =
        db().rawQueryFirst("SELECT voucher_number FROM inventory_vouchers WHERE id = ?", {sale})
            .value("voucher_number")
            .toString();
    // The customer's id doubles as its account code, as the filter below relies on.
    const double owedBefore = balance(m_customer);

    const QString number = note(sale, {line(m_widget, 2, 100.0, 18.0)}, "CREDIT");

    // The customer's account is credited the full 236.0 in place of cash.
    EXPECT_EQ(linesOf(number).filter(QString::number(m_customer) + "|"),
              QStringList{QString::number(m_customer) + "|236.0|-1"});
    // The open item cites the returned invoice as its bill and starts with nothing cleared.
    EXPECT_EQ(
        rows("SELECT voucher_number, party_code, bill_no, bill_date, amount, account_sign, cleared_amount, "
             "clearing_voucher_id FROM party_outstanding_ledger WHERE voucher_number = ?",
             {number}),
        QStringList{number + "|" + QString::number(m_customer) + "|" + invoice + "|" + kNow +
                    "|236.0|-1|0.0|NULL"});
    EXPECT_DOUBLE_EQ(balance(m_customer), owedBefore - 236.0);
}

TEST_F(SalesReturnTest, CostOfGoodsOnlyWhenThereIsACost) {
    const qint64 free = product("SAMPLE", 0.0, 100.0, 10.0);
    // SAMPLE costs 0.0 and is sold at 0.0 beside 5 WIDGETs.
    const qint64 sale = recordSale(db(), {{m_widget, 5, 100.0}, {free, 5, 0.0}});

    // A product that cost nothing brings no cost back; a note at price 0 still reverses revenue.
    const QString noCost = note(sale, {line(free, 1, 100.0)});
    // Even at price 0, the note still writes revenue and cash lines of 0.0.
    const QString noValue = note(sale, {line(free, 1, 0.0)});
    // Only the WIDGET brings cost back (1 × 60.0). SAMPLE adds 100.0 of revenue but no cost.
    const QString mixed = note(sale, {line(m_widget, 1, 100.0), line(free, 1, 100.0)});

    EXPECT_EQ(linesOf(noCost), (QStringList{"4001|100.0|1", "1001|100.0|-1"}));
    EXPECT_EQ(linesOf(noValue), (QStringList{"4001|0.0|1", "1001|0.0|-1"}));
    EXPECT_EQ(linesOf(mixed), (QStringList{"4001|200.0|1", "1001|200.0|-1", "1003|60.0|1", "5001|60.0|-1"}));
}

TEST_F(SalesReturnTest, GoodsComeBackAtTodaysCost) {
    const qint64 sale = recordSale(db(), {{m_widget, 5, 100.0}});
    // The cost changes after the sale and before the note.
    db().execute("UPDATE products SET purchase_price = 72.5 WHERE id = ?", {m_widget});

    const QString number = note(sale, {line(m_widget, 2, 100.0)});

    // Cost comes back as 2 × 72.5 = 145.0 at the price current when the note posts, not the 60.0
    // in force at the sale.
    EXPECT_EQ(linesOf(number),
              (QStringList{"4001|200.0|1", "1001|200.0|-1", "1003|145.0|1", "5001|145.0|-1"}));
    // Only the note's inward row is expected here.
    EXPECT_EQ(
        rows("SELECT cost_rate FROM inventory_voucher_items WHERE product_id = ? AND stock_multiplier = 1",
             {m_widget}),
        QStringList{"72.5"});
    // Posting the note leaves both of the product's prices as they were.
    EXPECT_EQ(rows("SELECT purchase_price, selling_price FROM products WHERE id = ?", {m_widget}),
              QStringList{"72.5|100.0"});
}

} // namespace
