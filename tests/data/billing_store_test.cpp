// The sale commit: the rows of one counter sale (stock document and items, journal and balances,
// stock, the customer's open bill, the counter), how the payment mode and the party's state route
// it, and sales refused or failing whole with the counter left where it was.
#include "data/posting_test_fixture.h"
#include "data/stores/billing_store.h"
#include "data/stores/settlement_store.h"
#include "domain/billing_cart.h"
#include "domain/document_moment.h"
#include "support/failing_statement.h"
#include "support/settlement_scenarios.h"

#include <QDir>
#include <QFileInfo>

using namespace testing_support;

namespace {

const QDate kInvoiceDay(2026, 4, 7);
// Sales are stamped with this stored text, and the rows below compare voucher_date to it verbatim.
const QString kSaleDate = QStringLiteral("2026-04-07T10:30:00.000");

// Each test starts from a fresh company with one product, INK; m_baseline, kept by the fixture,
// records stock changes made outside any posting so expectBooksBalance can account for them.
class BillingStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company();
        // As the assertions below read it: INK costs 40, sells at 50, holds 4 in stock and carries
        // 5% tax (selling 3 leaves 1.0, selling 7 leaves -3.0).
        m_ink = product("INK", 40.0, 50.0, 4.0, 5.0);
    }

    // A cart line of INK at the screen's default price and tax; tests override the price or tax to
    // reach other totals.
    BillingCartLine ink(qint64 qty, double price = 50.0, double taxPercent = 5.0) const {
        return {.id = m_ink, .name = "INK", .qty = qty, .price = price, .taxPercent = taxPercent};
    }

    // A request as SAVE makes it: walk-in cash unless changed, costs as the screen loaded them.
    SaleRequest request(const QList<BillingCartLine>& cart) {
        // Party 1001 with the walk-in label and CASH, which the walk-in test shows as the
        // settlement account of a cash sale.
        SaleRequest r;
        r.cart = cart;
        r.moment = moments::storedMoment(kSaleDate);
        r.partyCode = 1001;
        r.partyLabel = billing::kWalkInLabel;
        r.paymentMode = "CASH";
        r.taxEnabled = true;
        return r;
    }

    SaleRequest toCustomer(SaleRequest r, qint64 code, const QString& mode) {
        r.partyCode = code;
        // The customer's whole account row is loaded as the screen would hold it; the label is
        // taken from its name.
        r.customer = db().rawQueryFirst("SELECT * FROM chart_of_accounts WHERE code = ?", {code});
        r.partyLabel = r.customer->value("name").toString();
        r.paymentMode = mode;
        return r;
    }

    // A new store over the same database for every commit, so no state is carried between sales
    // except what is in the database.
    PostedSale commit(const SaleRequest& r) { return BillingStore(db()).commitSale(r); }

    QStringList linesOf(const QString& number) {
        // Lines in the order they were written (l.id), as account|amount|sign, with sign 1 for a
        // debit and -1 for a credit.
        return rows(
            "SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h "
            "ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id",
            {number});
    }

    QStringList openBills() {
        return rows(
            "SELECT voucher_number, party_code, bill_no, bill_date, amount, account_sign, cleared_amount, "
            "clearing_voucher_id FROM party_outstanding_ledger ORDER BY id");
    }

    qint64 m_ink = 0;
};

// Three INK at 50 and 5%: subtotal 150, tax 7.5 split into halves of 3.75, total 157.5; cost of
// goods 3 × 40 = 120.
TEST_F(BillingStoreTest, WalkInCashSaleWritesEveryRow) {
    const PostedSale sale = commit(request({ink(3)}));
    const QString doc = QString::number(sale.stockDocumentId);
    const QString p = QString::number(m_ink);

    EXPECT_EQ(sale.number, "INV/26-27/0001");
    // Intra-state GST fills cgst and sgst only; a sale has no bill number, bill date or parent
    // voucher.
    EXPECT_EQ(
        rows("SELECT voucher_number, party_code, voucher_date, total_amount, payment_mode, "
             "voucher_direction, tax_regime, cgst_total, sgst_total, igst_total, vat_total, voucher_type, "
             "narration, bill_no, bill_date, parent_voucher_id FROM inventory_vouchers"),
        QStringList{"INV/26-27/0001|1001|" + kSaleDate +
                    "|157.5|CASH|OUTWARD|INDIAN_GST|3.75|3.75|0.0|0.0|NULL|NULL|NULL|NULL|NULL"});
    // stock_multiplier -1 marks an outward movement; cost_rate 40 is the product's cost at commit,
    // giving the 120 cost of goods.
    EXPECT_EQ(
        rows("SELECT voucher_id, product_id, item_name, quantity, rate, item_reference, stock_multiplier, "
             "tax_rate, tax_amount, cost_rate FROM inventory_voucher_items"),
        QStringList{doc + "|" + p + "|INK|3.0|50.0||-1|5.0|7.5|40.0"});
    EXPECT_EQ(
        rows("SELECT voucher_number, voucher_date, voucher_type, narration FROM voucher_headers "
             "WHERE voucher_number = ?",
             {sale.number}),
        QStringList{"INV/26-27/0001|" + kSaleDate +
                    "|SALES_INVOICE|Aggregated POS Counter checkout sale to Walk-In / Cash in Hand Client "
                    "(Inv Ref ID: #" +
                    doc + ")"});
    // The journal balances twice over: 157.5 debit against 150 + 3.75 + 3.75 credit, then 120 cost
    // of goods (5001) against 120 off stock (1003).
    EXPECT_EQ(linesOf(sale.number), (QStringList{"1001|157.5|1", "4001|150.0|-1", "2001|3.75|-1",
                                                 "2002|3.75|-1", "5001|120.0|1", "1003|120.0|-1"}));
    EXPECT_EQ(
        rows("SELECT DISTINCT l.quantity, l.party_link_code FROM voucher_lines l JOIN voucher_headers h "
             "ON h.id = l.header_id WHERE h.voucher_number = ?",
             {sale.number}),
        QStringList{"0.0|NULL"});
    // Balances move by the lines' signs: debits raise and credits lower, so the credited accounts
    // read negative.
    EXPECT_EQ(
        rows("SELECT code, current_balance FROM chart_of_accounts WHERE code IN "
             "(1001, 1003, 2001, 2002, 4001, 5001) ORDER BY code"),
        (QStringList{"1001|157.5", "1003|-120.0", "2001|-3.75", "2002|-3.75", "4001|-150.0", "5001|120.0"}));
    // Stock falls from 4 to 1; neither price is changed by a sale.
    EXPECT_EQ(
        rows("SELECT stock_quantity, purchase_price, selling_price FROM products WHERE id = ?", {m_ink}),
        QStringList{"1.0|40.0|50.0"});
    // A walk-in cash sale leaves no open bill.
    EXPECT_EQ(openBills(), QStringList());
    EXPECT_EQ(counter("SALES_INVOICE"), 1);

    // What the preview and the print are handed.
    EXPECT_DOUBLE_EQ(sale.costOfGoods, 120.0);
    EXPECT_FALSE(sale.interState);
    EXPECT_EQ(sale.journalId,
              db().rawQueryFirst("SELECT id FROM voucher_headers WHERE voucher_number = ?", {sale.number})
                  .value("id")
                  .toLongLong());
    EXPECT_EQ(sale.number, "INV/26-27/0001");
    EXPECT_EQ(sale.date, kSaleDate);
    EXPECT_EQ(sale.paymentMode, "CASH");
    EXPECT_DOUBLE_EQ(sale.figures.total, 157.5);
    EXPECT_DOUBLE_EQ(sale.figures.subtotal, 150.0);
    EXPECT_DOUBLE_EQ(sale.figures.taxes.cgst, 3.75);
    EXPECT_DOUBLE_EQ(sale.figures.taxes.sgst, 3.75);
    EXPECT_DOUBLE_EQ(sale.figures.taxes.igst, 0.0);
    EXPECT_DOUBLE_EQ(sale.figures.taxes.vat, 0.0);
    ASSERT_EQ(sale.lines.size(), 1);
    EXPECT_EQ(sale.lines.at(0).qty, 3);
}

// Which account is debited and which party is recorded depend on the mode and on whether a
// customer is named; every case sells one INK for 52.5 (50 + 2.5 tax).
TEST_F(BillingStoreTest, SettlementAndOpenBillFollowThePartyAndMode) {
    const qint64 meena = addCustomer("MEENA STORES");
    const QString m = QString::number(meena);
    struct Case {
        const char* name;
        std::optional<qint64> customer;
        qint64 party;
        const char* mode;
        QString settlement;
        QString partyCode;
        QString openBillCleared; // empty: no open bill
    };
    const Case cases[] = {
        {"walk-in UPI", std::nullopt, 1002, "UPI", "1002", "1002", ""},
        {"no party at all", std::nullopt, 0, "CASH", "1001", "NULL", ""},
        {"customer on credit", meena, meena, "CREDIT", m, m, "0.0"},
        {"customer paying cash", meena, meena, "CASH", "1001", m, "52.5"},
        {"customer paying by UPI", meena, meena, "UPI", "1002", m, "52.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaleRequest r = request({ink(1)});
        if (c.customer)
            r = toCustomer(r, *c.customer, c.mode);
        r.paymentMode = c.mode;
        // Set after toCustomer so the no-party case ends with no party code at all rather than the
        // walk-in 1001.
        r.partyCode = c.party ? std::optional<qint64>(c.party) : std::nullopt;
        // Only the bills this sale adds are compared, since earlier cases leave theirs in the
        // register.
        const qint64 billsBefore = rows("SELECT id FROM party_outstanding_ledger").size();
        const PostedSale sale = commit(r);

        EXPECT_EQ(linesOf(sale.number).value(0), c.settlement + "|52.5|1");
        EXPECT_EQ(rows("SELECT party_code, payment_mode FROM inventory_vouchers WHERE id = ?",
                       {sale.stockDocumentId}),
                  QStringList{c.partyCode + "|" + c.mode});
        const QStringList bills = openBills().mid(billsBefore);
        if (QString(c.openBillCleared).isEmpty())
            EXPECT_EQ(bills, QStringList());
        else if (QString(c.mode) == "CREDIT")
            EXPECT_EQ(bills, QStringList{"NULL|" + m + "|" + sale.number + "|" + kSaleDate + "|52.5|1|" +
                                         c.openBillCleared + "|NULL"});
        else // paid at the counter: the bill and the sale's own settlement of it
            EXPECT_EQ(bills, (QStringList{"NULL|" + m + "|" + sale.number + "|" + kSaleDate + "|52.5|1|" +
                                              c.openBillCleared + "|NULL",
                                          sale.number + "|" + m + "|" + sale.number + "|" + kSaleDate +
                                              "|52.5|-1|52.5|" + QString::number(sale.journalId)}));
        expectBooksBalance(db(), m_baseline);
        // The sold unit is put back so every case sells from the same stock; the baseline is told,
        // so the balance check does not mistake it for a posting.
        db().execute("UPDATE products SET stock_quantity = stock_quantity + 1 WHERE id = ?", {m_ink});
        m_baseline.stockWithoutMovements[m_ink] += 1;
    }
    // Five commits, five counter steps.
    EXPECT_EQ(counter("SALES_INVOICE"), 5);
}

// A sale paid at the counter is no open bill of its customer: FETCH BILLS lists only the credit
// sale, and the register agrees with the customer's balance, which the paid sales never moved.
TEST_F(BillingStoreTest, SalesPaidAtTheCounterAreNoOpenBill) {
    const qint64 meena = addCustomer("MEENA STORES");
    QStringList numbers;
    for (const char* mode : {"CASH", "UPI", "CREDIT"}) {
        SaleRequest r = toCustomer(request({ink(1)}), meena, mode);
        numbers << commit(r).number;
        db().execute("UPDATE products SET stock_quantity = stock_quantity + 1 WHERE id = ?", {m_ink});
        m_baseline.stockWithoutMovements[m_ink] += 1;
    }
    QStringList open;
    for (const sqlite::Row& bill : SettlementStore(db()).openBills(meena, 2))
        open << bill.value("bill_no").toString();
    EXPECT_EQ(open, QStringList{numbers.at(2)});
    EXPECT_EQ(registerDisagreements(db()), QStringList());
    // Only the credit sale moved the customer's balance: 52.5 from one unit, none from the cash
    // and UPI sales.
    EXPECT_DOUBLE_EQ(balance(meena), 52.5);
    expectBooksBalance(db(), m_baseline);
}

// A book written before the counter settled its paid sales' bills: the opening files each
// settlement once, after keeping a copy of the book beside it, and moves no balance and no line.
TEST_F(BillingStoreTest, AnOldBooksPaidSalesAreSettledWhenItIsOpened) {
    const qint64 meena = addCustomer("MEENA STORES");
    QStringList numbers;
    for (const char* mode : {"CASH", "UPI", "CREDIT"}) {
        numbers << commit(toCustomer(request({ink(1)}), meena, mode)).number;
        db().execute("UPDATE products SET stock_quantity = stock_quantity + 1 WHERE id = ?", {m_ink});
        m_baseline.stockWithoutMovements[m_ink] += 1;
    }
    // As earlier versions left it: the paid bills cleared, and nothing settling them.
    db().execute("DELETE FROM party_outstanding_ledger WHERE account_sign = -1");
    const QString registerSql = "SELECT * FROM party_outstanding_ledger ORDER BY id";
    const QString balancesSql = "SELECT code, current_balance FROM chart_of_accounts ORDER BY code";
    const QString journalSql = "SELECT * FROM voucher_lines ORDER BY id";
    const QStringList oldRegister = rows(registerSql);
    const QStringList balances = rows(balancesSql);
    const QStringList journal = rows(journalSql);
    // Before reopening, all three sales, paid or not, appear as open bills.
    ASSERT_EQ(SettlementStore(db()).openBills(meena, 2).size(), 3);
    const QDir folder = QFileInfo(dbPath()).absoluteDir();
    const QStringList filesBefore = folder.entryList(QDir::Files);

    reopen();
    // db() after reopen performs the opening, which is where the settlement happens and the notice
    // is left.
    db();
    const QString notice = helper().takeOpeningNotice();
    QStringList open;
    for (const sqlite::Row& bill : SettlementStore(db()).openBills(meena, 2))
        open << bill.value("bill_no").toString();
    EXPECT_EQ(open, QStringList{numbers.at(2)});
    EXPECT_EQ(rows("SELECT bill_no, amount, account_sign, cleared_amount FROM party_outstanding_ledger "
                   "WHERE account_sign = -1 ORDER BY id"),
              (QStringList{numbers.at(0) + "|52.5|-1|52.5", numbers.at(1) + "|52.5|-1|52.5"}));
    EXPECT_EQ(rows(balancesSql), balances);
    EXPECT_EQ(rows(journalSql), journal);
    EXPECT_EQ(registerDisagreements(db()), QStringList());
    // The copy beside the book holds it as it was.
    QStringList kept = folder.entryList(QDir::Files);
    for (const QString& name : filesBefore)
        kept.removeAll(name);
    ASSERT_EQ(kept.size(), 1) << kept.join(", ").toStdString();
    EXPECT_TRUE(kept.at(0).contains("before_settling_paid_sales_")) << kept.at(0).toStdString();
    EXPECT_EQ(rowsAsText(*sqlite::Database::openPlain(folder.filePath(kept.at(0))), registerSql),
              oldRegister);
    // Two of the three sales were paid at the counter, hence "2 sales".
    EXPECT_EQ(notice, "This book still listed 2 sales paid at the counter to named customers as open bills; "
                      "they are now settled. A copy of the book as it was is kept at " +
                          QDir::toNativeSeparators(folder.filePath(kept.at(0))) + ".");

    // Once settled, the next opening finds nothing to do.
    reopen();
    db();
    EXPECT_EQ(helper().takeOpeningNotice(), "");
    // No second copy is made, and the register keeps its 3 bills plus 2 settlements.
    EXPECT_EQ(folder.entryList(QDir::Files).size(), filesBefore.size() + 1);
    EXPECT_EQ(rows(registerSql).size(), 5);
}

// States are compared ignoring case and surrounding blanks; an empty state text counts as another
// state, while a missing (null) one counts as the same; UAE VAT never splits by state; with tax
// off no tax line is written.
TEST_F(BillingStoreTest, TaxGoesWhereThePartysStateAndTheRegimeSendIt) {
    struct Case {
        const char* name;
        QString regime;
        QString companyState;   // as stored
        QVariant customerState; // invalid: a walk-in sale
        bool taxEnabled;
        bool interState;
        QStringList taxLines;
        QString totals; // cgst|sgst|igst|vat of the stock document
    };
    const QStringList halves{"2001|3.75|-1", "2002|3.75|-1"};
    // One INK at 150 and 5%: tax 7.5, halved to 3.75 each within the state, whole to 2003 across
    // states, or to 2004 under VAT.
    const Case cases[] = {
        {"walk-in", "INDIAN_GST", "TAMIL NADU", QVariant(), true, false, halves, "3.75|3.75|0.0|0.0"},
        {"another state",
         "INDIAN_GST",
         "TAMIL NADU",
         "KERALA",
         true,
         true,
         {"2003|7.5|-1"},
         "0.0|0.0|7.5|0.0"},
        {"another state in small letters",
         "INDIAN_GST",
         "TAMIL NADU",
         "kerala",
         true,
         true,
         {"2003|7.5|-1"},
         "0.0|0.0|7.5|0.0"},
        {"the same state in small letters and blanks", "INDIAN_GST", "TAMIL NADU", " tamil nadu ", true,
         false, halves, "3.75|3.75|0.0|0.0"},
        {"company state stored in small letters", "INDIAN_GST", "tamil nadu ", "TAMIL NADU", true, false,
         halves, "3.75|3.75|0.0|0.0"},
        {"walk-in with company state in small letters", "INDIAN_GST", " tamil nadu", QVariant(), true, false,
         halves, "3.75|3.75|0.0|0.0"},
        {"customer without a state", "INDIAN_GST", "TAMIL NADU", QVariant(QMetaType(QMetaType::QString)),
         true, false, halves, "3.75|3.75|0.0|0.0"},
        {"customer whose state is empty text",
         "INDIAN_GST",
         "TAMIL NADU",
         "",
         true,
         true,
         {"2003|7.5|-1"},
         "0.0|0.0|7.5|0.0"},
        {"UAE VAT to another state",
         "UAE_VAT",
         "TAMIL NADU",
         "KERALA",
         true,
         false,
         {"2004|7.5|-1"},
         "0.0|0.0|0.0|7.5"},
        {"tax off", "INDIAN_GST", "TAMIL NADU", "KERALA", false, true, {}, "0.0|0.0|0.0|0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("UPDATE company_profile SET tax_regime = ?, state_region = ?",
                     {c.regime, c.companyState});
        SaleRequest r = request({ink(1, 150.0)});
        // An invalid QVariant marks a walk-in case: no customer is made and the sale stays on the
        // cash default.
        if (c.customerState.isValid()) {
            const qint64 code = addCustomer(QString("CUSTOMER ") + c.name);
            db().execute("UPDATE chart_of_accounts SET state_region = ? WHERE code = ?",
                         {c.customerState, code});
            r = toCustomer(r, code, "CREDIT");
        }
        r.taxEnabled = c.taxEnabled;
        const PostedSale sale = commit(r);

        EXPECT_EQ(sale.interState, c.interState);
        // A credit sale debits the customer's own code; the walk-in cases pay cash into 1001.
        QStringList want{r.paymentMode == "CREDIT" ? QString::number(*r.partyCode) + "|" : "1001|"};
        const QString total = c.taxEnabled ? "157.5" : "150.0";
        want[0] += total + "|1";
        // Tax lines sit between revenue and cost of goods; the one INK's cost of 40 moves from
        // 1003 to 5001.
        want << "4001|150.0|-1" << c.taxLines << "5001|40.0|1"
             << "1003|40.0|-1";
        EXPECT_EQ(linesOf(sale.number), want);
        EXPECT_EQ(
            rows("SELECT tax_regime, cgst_total, sgst_total, igst_total, vat_total FROM inventory_vouchers "
                 "WHERE id = ?",
                 {sale.stockDocumentId}),
            QStringList{c.regime + "|" + c.totals});
        // The items carry their rate and tax whether tax is on or off.
        EXPECT_EQ(rows("SELECT tax_rate, tax_amount FROM inventory_voucher_items WHERE voucher_id = ?",
                       {sale.stockDocumentId}),
                  QStringList{"5.0|7.5"});
        expectBooksBalance(db(), m_baseline);
        // Restores the sold unit, as in the settlement test.
        db().execute("UPDATE products SET stock_quantity = stock_quantity + 1 WHERE id = ?", {m_ink});
        m_baseline.stockWithoutMovements[m_ink] += 1;
    }
}

// The cost of goods is what the sale takes off the stock at the products' costs when it is
// committed, as the stock account holds them, whatever cost the screen loaded.
TEST_F(BillingStoreTest, CostOfGoodsIsTheFallOfTheStockValueAtTodaysCost) {
    // A product costing 0, so selling it moves no stock value.
    const qint64 free = product("SAMPLE", 0.0, 10.0, 5.0);
    const BillingCartLine sample{.id = free, .name = "SAMPLE", .qty = 2, .price = 10.0, .taxPercent = 0.0};

    const PostedSale noCost = commit(request({sample}));
    EXPECT_DOUBLE_EQ(noCost.costOfGoods, 0.0);
    // With zero cost of goods no 5001/1003 lines are written at all, only the sale and its
    // revenue.
    EXPECT_EQ(linesOf(noCost.number), (QStringList{"1001|20.0|1", "4001|20.0|-1"}));
    EXPECT_EQ(
        rows("SELECT cost_rate FROM inventory_voucher_items WHERE voucher_id = ?", {noCost.stockDocumentId}),
        QStringList{"0.0"});

    // The product costs 40 by the time of the commit, whatever the screen showed before.
    const PostedSale mixed = commit(request({ink(2), sample}));
    // 2 × 40 for INK plus 2 × 0 for SAMPLE.
    EXPECT_DOUBLE_EQ(mixed.costOfGoods, 80.0);
    EXPECT_EQ(linesOf(mixed.number).mid(4), (QStringList{"5001|80.0|1", "1003|80.0|-1"}));
    EXPECT_EQ(
        rows("SELECT item_name, cost_rate FROM inventory_voucher_items WHERE voucher_id = ? ORDER BY id",
             {mixed.stockDocumentId}),
        (QStringList{"INK|40.0", "SAMPLE|0.0"}));
}

TEST_F(BillingStoreTest, OversellingTakesStockBelowZeroAndKeepsTheReference) {
    BillingCartLine line = ink(7);
    line.itemReference = "SN-001";
    const PostedSale sale = commit(request({line}));
    // 4 in stock less 7 sold: a sale is not refused for lack of stock.
    EXPECT_EQ(rows("SELECT stock_quantity FROM products WHERE id = ?", {m_ink}), QStringList{"-3.0"});
    EXPECT_EQ(rows("SELECT item_reference FROM inventory_voucher_items WHERE voucher_id = ?",
                   {sale.stockDocumentId}),
              QStringList{"SN-001"});
}

TEST_F(BillingStoreTest, EachSaleDrawsItsOwnNumberInsideItsTransaction) {
    BillingStore store(db());
    // Previewing a number draws nothing: the counter stays until a sale commits.
    EXPECT_EQ(store.nextInvoiceNumber(), std::optional<QString>("INV/26-27/0001"));
    const PostedSale first = commit(request({ink(1)}));
    // The screen still shows the number it previewed before the first sale; the second draws anew.
    const PostedSale second = commit(request({ink(1)}));
    EXPECT_EQ(first.number, "INV/26-27/0001");
    EXPECT_EQ(second.number, "INV/26-27/0002");
    EXPECT_EQ(store.nextInvoiceNumber(), std::optional<QString>("INV/26-27/0003"));

    // Without its sequence row a sale is numbered from the millisecond clock and no counter moves.
    db().execute("DELETE FROM voucher_sequences WHERE voucher_type = 'SALES_INVOICE'");
    EXPECT_EQ(store.nextInvoiceNumber(), std::nullopt);
    const PostedSale unnumbered = commit(request({ink(1)}));
    EXPECT_EQ(unnumbered.number, "DOC-" + QString::number(m_now->toMSecsSinceEpoch()));
    EXPECT_EQ(rows("SELECT voucher_number FROM inventory_vouchers ORDER BY id").last(), unnumbered.number);
}

TEST_F(BillingStoreTest, RefusedSalesWriteNothing) {
    const qint64 meena = addCustomer("MEENA STORES");
    {
        SCOPED_TRACE("a negative tax percent");
        // Each refusal must leave every table as it was; the counter check at the end confirms no
        // number was used either.
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(commit(request({ink(1, 50.0, -5.0)})), "negative tax rate");
    }
    {
        SCOPED_TRACE("a price that is not a number");
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(commit(request({ink(1, std::nan(""))})), "not a number");
    }
    {
        SCOPED_TRACE("a product that is gone");
        BillingCartLine gone = ink(1);
        gone.id = 9999;
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(commit(request({ink(1), gone})), "No product has the id 9999");
    }
    {
        // Each figure is below the bound; the invoice's total is not.
        SCOPED_TRACE("a total of 10^13 or more");
        // Each line figure is below 10^13, but 1000 × 9,999,999,999,999.99 is near 10^16.
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(commit(request({ink(1000, 9999999999999.99, 18.0)})),
                                           "Amount is too large.");
    }
    {
        SCOPED_TRACE("a customer account that is gone");
        SaleRequest r = toCustomer(request({ink(1)}), meena, "CREDIT");
        // A party code with no account behind it, while the customer row still names the real
        // customer.
        r.partyCode = 100999;
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(commit(r), "No account has the code 100999");
    }
    EXPECT_EQ(counter("SALES_INVOICE"), 0);
}

TEST_F(BillingStoreTest, AFailingStatementUndoesTheWholeSale) {
    const qint64 meena = addCustomer("MEENA STORES");
    const SaleRequest sale = toCustomer(request({ink(1)}), meena, "CREDIT");
    // Every write the sale makes (its document, item, header, lines and balances, stock, open bill
    // and counter), each failing in turn; the count comes from a sale that is rolled back.
    const int writes = writesOf(db(), [&] { commit(sale); });
    ASSERT_GE(writes, 10);
    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE(failing);
        const QStringList before = everything();
        // Fails the nth write of the next commit; the sale must throw and leave everything as it
        // was, whichever write fails.
        FailingStatement fault(db(), failing);
        EXPECT_THROW(commit(sale), sqlite::DatabaseError);
        EXPECT_EQ(everything(), before) << fault.failed().toStdString();
    }
    // No failed attempt consumed an invoice number.
    EXPECT_EQ(counter("SALES_INVOICE"), 0);
}

} // namespace
