// The purchase-return posting (debit note): its rows, the bill it knocks the value off and the cost
// taken out of the average. What it shares with the credit note is in posting_return_test.cpp.
#include "data/posting_test_fixture.h"
#include "support/posting_scenarios.h"

using namespace testing_support;

namespace {

// One timestamp serves as both the purchase's bill date and its entry date, so every stored date
// below equals kNow.
const QString kNow = QStringLiteral("2026-12-15T10:30:00.000");

// This builds one return line in the keys the return posting reads. Tax and max_qty default to
// zero.
QVariantMap line(qint64 id, double qty, double rate, double taxPercent = 0.0, double maxQty = 0.0) {
    return {{"id", id},
            {"name", "WIDGET"},
            {"qty", qty},
            {"purchase_price", rate},
            {"tax_percent", taxPercent},
            {"max_qty", maxQty}};
}

// Tax within the state is split evenly between the first two heads: 18 gives 9 and 9, with no IGST
// or VAT.
TaxBreakdownResult withinState(double tax) {
    return {tax / 2, tax / 2, 0.0, 0.0};
}

class PurchaseReturnTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company();
        m_supplier = addSupplier("RAVI DISTRIBUTORS");
        // The widget starts at zero cost, price and stock, so all of its stock comes from the
        // purchases made in each test.
        m_widget = product("WIDGET", 0.0, 0.0, 0.0);
    }

    // A credit purchase of the given lines (product id, qty, rate), tax off; yields its document id.
    qint64 purchase(const QList<std::tuple<qint64, double, double>>& lines,
                    std::optional<QString> billNo = std::nullopt) {
        KeyedRows items;
        double subtotal = 0.0;
        for (const auto& [id, qty, rate] : lines) {
            items << QVariantMap{{"id", id}, {"qty", qty}, {"cost", rate}, {"name", "WIDGET"}};
            subtotal += qty * rate;
        }
        if (!billNo) // a number of its own: "SB-1", "SB-2", ...
            billNo = nextSupplierBillNo(db());
        helper().executePurchaseAndAddStock("CREDIT", items, std::nullopt, m_supplier, kNow, subtotal,
                                            *billNo, false, kNow);
        // The highest id among PUR vouchers is the purchase just posted, because ids grow with
        // each insert.
        return documentOf("PUR/%");
    }

    qint64 documentOf(const QString& pattern) {
        return db()
            .rawQueryFirst("SELECT MAX(id) AS id FROM inventory_vouchers WHERE voucher_number LIKE ?",
                           {pattern})
            .value("id")
            .toLongLong();
    }

    // A note whose totals agree with its lines (tax split within the state).
    QString note(qint64 purchaseId, const KeyedRows& lines, const QString& mode = "CASH",
                 qint64 refund = 1001) {
        // Net is the sum of qty × price over the lines, and tax is each line's percent of its own
        // net. For 2 × 50 at 18%, that is net 100, tax 18 and total 118.
        double net = 0.0, tax = 0.0;
        for (const QVariantMap& l : lines) {
            net += l["qty"].toDouble() * l["purchase_price"].toDouble();
            tax += l["tax_percent"].toDouble() / 100 * l["qty"].toDouble() * l["purchase_price"].toDouble();
        }
        return helper().executePurchaseReturnAndSubtractStock(purchaseId, mode, "damaged", lines, refund,
                                                              net + tax, tax, m_supplier, withinState(tax));
    }

    qint64 m_supplier = 0;
    qint64 m_widget = 0;
};

TEST_F(PurchaseReturnTest, CashNoteWritesEveryRow) {
    const qint64 bought = purchase({{m_widget, 10, 50.0}});
    const QString s = QString::number(m_supplier);
    const QString p = QString::number(m_widget);
    const QString b = QString::number(bought);
    const double cashBefore = balance(1001);
    // The console is cleared after the purchase, so consoleLines below holds only the note's
    // trace.
    clearConsole();

    const QString number = helper().executePurchaseReturnAndSubtractStock(
        bought, "CASH", "damaged", {line(m_widget, 2, 50.0, 18.0, 10)}, 1001, 118.0, 18.0, m_supplier,
        withinState(18.0));

    // Debit notes number on their own counter, so the first note is 0001 even after a purchase has
    // used its number.
    EXPECT_EQ(number, "PRN/26-27/0001");
    // The note points to its purchase through parent_voucher_id, moves stock OUTWARD, carries no
    // bill number, and stores the 18 of tax as 9 and 9.
    EXPECT_EQ(
        rows(
            "SELECT parent_voucher_id, voucher_number, voucher_type, party_code, voucher_date, total_amount, "
            "payment_mode, voucher_direction, bill_no, bill_date, tax_regime, cgst_total, sgst_total, "
            "igst_total, vat_total, narration FROM inventory_vouchers WHERE voucher_number = ?",
            {number}),
        QStringList{b + "|PRN/26-27/0001|NULL|" + s + "|" + kNow +
                    "|118.0|CASH|OUTWARD|NULL|NULL|INDIAN_GST|9.0|9.0|0.0|0.0|NULL"});
    // A multiplier of −1 takes the two units out of stock at cost 50, with 18 of tax on the 100.
    EXPECT_EQ(
        rows("SELECT i.product_id, i.item_name, i.quantity, i.rate, i.stock_multiplier, i.tax_rate, "
             "i.tax_amount, "
             "i.cost_rate FROM inventory_voucher_items i JOIN inventory_vouchers v ON v.id = i.voucher_id "
             "WHERE v.voucher_number = ?",
             {number}),
        QStringList{p + "|WIDGET|2.0|50.0|-1|18.0|18.0|50.0"});
    EXPECT_EQ(rows("SELECT voucher_number, voucher_date, voucher_type, narration FROM voucher_headers "
                   "WHERE voucher_number = ?",
                   {number}),
              QStringList{"PRN/26-27/0001|" + kNow +
                          "|PURCHASE_RETURN|Purchase Return Debit Note Ref PRN/26-27/0001 | Notes: damaged"});
    // Cash is debited the full 118. The stock account 1003 and the tax heads 2001 and 2002 are
    // credited, which reverses what the purchase booked.
    EXPECT_EQ(rows("SELECT l.account_code, l.amount, l.account_sign, l.quantity, l.party_link_code FROM "
                   "voucher_lines l "
                   "JOIN voucher_headers h ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id",
                   {number}),
              (QStringList{"1001|118.0|1|0.0|NULL", "1003|100.0|-1|0.0|NULL", "2001|9.0|-1|0.0|NULL",
                           "2002|9.0|-1|0.0|NULL"}));
    // A cash note settles on the spot, so it adds nothing to the supplier's outstanding ledger.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM party_outstanding_ledger WHERE voucher_number = ?", {number}),
              QStringList{"0"});
    // Ten bought less two returned leaves 8. The cost stays 50 because the return's rate equals
    // the average, and 60 is the price the purchase set.
    EXPECT_EQ(
        rows("SELECT stock_quantity, purchase_price, selling_price FROM products WHERE id = ?", {m_widget}),
        QStringList{"8.0|50.0|60.0"});
    EXPECT_DOUBLE_EQ(balance(1001), cashBefore + 118.0);
    EXPECT_EQ(counter("PURCHASE_RETURN"), 1);
    EXPECT_EQ(consoleLines(),
              (QStringList{"entered db operations", "absolute : 100.0",
                           "taxdata : TaxBreakdownResult(cgst: 9.0, sgst: 9.0, igst: 0.0, vat: 0.0)",
                           "grandTotalWithTaxes: 118.0", "grass tax pool : 18.0",
                           "entered ledger entry section", "entering stock area : 100.0"}));
}

TEST_F(PurchaseReturnTest, CreditNoteKnocksTheValueOffThePurchaseBill) {
    struct Case {
        QString billNo;
        QString filedUnder; // empty: the purchase number
    };
    // A named supplier bill files under its own number. An empty one files under the purchase's
    // voucher number.
    const Case cases[] = {{"SB-9", "SB-9"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.billNo.toStdString());
        const qint64 bought = purchase({{m_widget, 5, 20.0}}, c.billNo);
        const QString purchaseNumber =
            db().rawQueryFirst("SELECT voucher_number FROM inventory_vouchers WHERE id = ?", {bought})
                .value("voucher_number")
                .toString();
        const QString billNo = c.filedUnder.isEmpty() ? purchaseNumber : c.filedUnder;
        const double owedBefore = balance(m_supplier);

        const QString number = note(bought, {line(m_widget, 1, 20.0)}, "CREDIT");

        // Both the purchase (5 × 20 = 100, sign −1) and the note (20, sign +1) sit under the same
        // bill. The note's entry is stored already cleared in full.
        EXPECT_EQ(rows("SELECT voucher_number, party_code, bill_no, bill_date, amount, account_sign, "
                       "cleared_amount, "
                       "clearing_voucher_id FROM party_outstanding_ledger WHERE bill_no = ? ORDER BY id",
                       {billNo}),
                  (QStringList{purchaseNumber + "|" + QString::number(m_supplier) + "|" + billNo + "|" +
                                   kNow + "|100.0|-1|0.0|NULL",
                               number + "|" + QString::number(m_supplier) + "|" + billNo + "|" + kNow +
                                   "|20.0|1|20.0|NULL"}));
        // The supplier's balance is negative while money is owed, so the note's 20 brings it 20
        // toward zero.
        EXPECT_DOUBLE_EQ(balance(m_supplier), owedBefore + 20.0);
    }
}

TEST_F(PurchaseReturnTest, ReturnedGoodsLeaveTheAverageCost) {
    struct Case {
        double stock, cost, qty, rate;
        QString expected; // stock|purchase_price|selling_price
    };
    // The average comes back out: (10×50 − 2×60) / 8 = 47.5. The selling price stays where the
    // purchase set it (60, 12, 12) in every case.
    const Case cases[] = {
        {10, 50.0, 2, 60.0, "8.0|47.5|60.0"},
        {2, 10.0, 2, 12.0, "0.0|12.0|12.0"}, // nothing left: the return's rate
        {3, 10.0, 2, 50.0, "1.0|0.0|12.0"},  // (30 - 100) / 1 would be below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const qint64 id = product("ITEM", 0.0, 0.0, 0.0);
        const qint64 bought = purchase({{id, c.stock, c.cost}});
        note(bought, {line(id, c.qty, c.rate)});
        EXPECT_EQ(
            rows("SELECT stock_quantity, purchase_price, selling_price FROM products WHERE id = ?", {id}),
            QStringList{c.expected});
        // The return's item row records as its cost_rate the product's purchase_price after the
        // return.
        EXPECT_EQ(rows("SELECT cost_rate FROM inventory_voucher_items WHERE product_id = ? AND "
                       "stock_multiplier = -1",
                       {id}),
                  rows("SELECT purchase_price FROM products WHERE id = ?", {id}));
    }
}

} // namespace
