// The books writer on its own: vouchers that balance and vouchers that do not, lines on missing
// accounts, lines with a quantity or a party link, stock lines and their products, open bills and
// numbering. Every refusal leaves every table as it was.
#include "data/books/books.h"
#include "domain/number_text.h"
#include "posting_test_fixture.h"

#include <limits>

using namespace testing_support;
using books::JournalLine;
using books::Voucher;
using money::Money;

namespace {

// Every amount here is made at 2 places, the same places passed to post and the other books calls
// in this file.
Money m(double amount) {
    return Money::of(amount, 2);
}

// Each test starts with cash 1000 and bank 500 and one customer whose code serves as a party
// account and party link.
class BooksWriterTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.cash = 1000, .bank = 500});
        m_customer = addCustomer("MEENA STORES");
    }

    // Runs post inside its own transaction at 2 places and returns the header id that post gives
    // back.
    qint64 post(const Voucher& voucher) {
        return sqlite::inTransaction(db(), [&] { return voucher.post(db(), 2); });
    }

    qint64 m_customer = 0;
};

// Debit lines are written with sign +1 and credit lines with -1. The lines are 250 on the debit
// side and 200 + 50 on the credit side, so the voucher balances.
TEST_F(BooksWriterTest, ABalancedVoucherWritesHeaderLinesInOrderAndMovesEachBalance) {
    const double cashBefore = balance(1001);
    Voucher voucher("JV/TEST/1", "2026-12-15T10:00:00.000", "JOURNAL_ENTRY", "Moved to the bank");
    voucher.debit(1002, m(250.0)).credit(1001, m(200.0));
    // A line added directly keeps its quantity and party link; lines made by debit or credit are
    // written with quantity 0.0 and no party link, as the rows below expect.
    voucher.add(JournalLine{
        .account = 1001, .amount = m(50.0), .sign = -1, .quantity = 3.0, .partyLink = m_customer});
    const qint64 header = post(voucher);

    EXPECT_EQ(
        rows("SELECT voucher_number, voucher_date, voucher_type, narration FROM voucher_headers WHERE id = ?",
             {header}),
        QStringList({"JV/TEST/1|2026-12-15T10:00:00.000|JOURNAL_ENTRY|Moved to the bank"}));
    // ORDER BY id checks that the lines are stored in the order they were added.
    EXPECT_EQ(rows("SELECT account_code, amount, account_sign, quantity, party_link_code FROM voucher_lines "
                   "WHERE header_id = ? ORDER BY id",
                   {header}),
              QStringList({"1002|250.0|1|0.0|NULL", "1001|200.0|-1|0.0|NULL",
                           "1001|50.0|-1|3.0|" + QString::number(m_customer)}));
    // Both credit lines hit cash, so it falls by 200 + 50 = 250, and the bank rises from 500 to
    // 750.
    EXPECT_DOUBLE_EQ(balance(1001), cashBefore - 250.0);
    EXPECT_DOUBLE_EQ(balance(1002), 750.0);
}

// Each bad voucher must throw with its message and change no table, whether post runs in its own
// transaction or the Refusal is caught inside one that then commits.
TEST_F(BooksWriterTest, WhatCannotBeBookedIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* label;
        QList<JournalLine> lines;
        const char* message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The zero-amount case shows a missing account is refused even when the line moves nothing.
    // The first case's message gives both totals, 100.0 against 0.0.
    const Case cases[] = {
        {"one side only", {{1001, m(100.0), +1}}, "does not balance: debits 100.0, credits 0.0"},
        {"off by a cent", {{1001, m(100.0), +1}, {1002, m(99.99), -1}}, "does not balance"},
        {"a missing account", {{1001, m(100.0), +1}, {1999, m(100.0), -1}}, "No account has the code 1999"},
        {"a missing account on a zero line",
         {{1001, m(0.0), +1}, {7777, m(0.0), -1}},
         "No account has the code 7777"},
        {"a quantity that is not a number",
         {{1001, m(5.0), +1, nan}, {1002, m(5.0), -1}},
         "whose quantity is not a number"},
        {"a sign that is neither side", {{1001, m(10.0), 2}, {1002, m(20.0), -1}}, "with the sign 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Voucher voucher("JV/BAD", "2026-12-15T10:00:00.000", "JOURNAL_ENTRY", c.label);
        voucher.add(c.lines);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(post(voucher), c.message);
        // Caught inside a transaction that goes on, the refusal still wrote nothing.
        const QStringList before = everything();
        sqlite::inTransaction(db(), [&] { EXPECT_THROW(voucher.post(db(), 2), Refusal); });
        EXPECT_EQ(everything(), before);
    }
}

// m(0.1 + 0.2) becomes 0.30 at 2 places despite the double's error, and 0.004 is below half a
// minor unit. Debits and credits both come to 0.30, so the voucher posts.
TEST_F(BooksWriterTest, HalfAMinorUnitStillBalances) {
    Voucher voucher("JV/ROUND", "2026-12-15T10:00:00.000", "JOURNAL_ENTRY", "rounding");
    voucher.debit(1002, m(0.1 + 0.2)).credit(1001, m(0.3)).debit(1002, m(0.004)).credit(1001, m(0.0));
    EXPECT_NO_THROW(post(voucher));
    // All four lines are kept, including the credit of 0.0, so lines whose amount is zero are not
    // dropped.
    EXPECT_EQ(
        rows("SELECT COUNT(*) FROM voucher_lines WHERE header_id = (SELECT MAX(id) FROM voucher_headers)"),
        QStringList({"4"}));
}

// The four heads go to accounts 2001 to 2004 in that order, all on the one sign given. A zero head
// gives no line, and so does the -1.0 head in the last case.
TEST_F(BooksWriterTest, TaxLinesGoToTheirAccountsOnTheirSide) {
    struct Case {
        TaxBreakdownResult split;
        int sign;
        QStringList lines;
    };
    const Case cases[] = {
        {{9.0, 9.0, 0.0, 0.0}, +1, {"2001|9.0|1", "2002|9.0|1"}},
        {{0.0, 0.0, 18.0, 0.0}, -1, {"2003|18.0|-1"}},
        {{0.0, 0.0, 0.0, 5.0}, -1, {"2004|5.0|-1"}},
        {{0.0, 0.0, 0.0, 0.0}, +1, {}},
        {{-1.0, 4.0, 0.0, 0.0}, +1, {"2002|4.0|1"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        // Each line is rendered as account|amount|sign, with the amount read back at 2 places, to
        // compare with the expected strings.
        for (const JournalLine& line : books::taxLines(c.sign, TaxHeads::of(c.split, 2)))
            got << QStringLiteral("%1|%2|%3")
                       .arg(QString::number(line.account), numtext::real(line.amount.toDouble(2)),
                            QString::number(line.sign));
        EXPECT_EQ(got, c.lines);
    }
}

// The widget starts with a stock of 4.0. A line with multiplier -1 takes its quantity off, and a
// line left at the default is stored with multiplier 1 and adds: 4 - 2 + 5 = 7.
TEST_F(BooksWriterTest, AStockLineMovesItsProductAndAMissingProductIsRefused) {
    const qint64 widget = product("WIDGET", 10.0, 12.0, 4.0);
    sqlite::inTransaction(db(), [&] {
        const qint64 doc = books::insertStockDocument(db(), 2,
                                                      {.number = "IV-TEST-1",
                                                       .date = "2026-12-15T10:00:00.000",
                                                       .total = m(20.0),
                                                       .paymentMode = "CASH",
                                                       .direction = "OUTWARD",
                                                       .regime = "INDIAN_GST"});
        books::insertStockLine(db(), doc,
                               {.productId = widget,
                                .name = "WIDGET",
                                .quantity = 2.0,
                                .rate = 10.0,
                                .multiplier = -1,
                                .reference = "REF-9"});
        // The third argument updates the product's purchase and selling prices, read back below as
        // 9.5 and 11.4.
        books::insertStockLine(db(), doc,
                               {.productId = widget, .name = "WIDGET", .quantity = 5.0, .rate = 9.0},
                               {.purchasePrice = 9.5, .sellingPrice = 11.4});
    });
    EXPECT_EQ(
        rows("SELECT stock_quantity, purchase_price, selling_price FROM products WHERE id = ?", {widget}),
        QStringList({"7.0|9.5|11.4"}));
    // The second line was given no reference, and it is stored as NULL.
    EXPECT_EQ(
        rows("SELECT quantity, stock_multiplier, item_reference FROM inventory_voucher_items ORDER BY id"),
        QStringList({"2.0|-1|REF-9", "5.0|1|NULL"}));

    // The document is inserted before its line is refused; since nothing is written, the refusal
    // undoes that insert as well.
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        sqlite::inTransaction(db(),
                              [&] {
                                  const qint64 doc =
                                      books::insertStockDocument(db(), 2,
                                                                 {.number = "IV-TEST-2",
                                                                  .date = "2026-12-15T11:00:00.000",
                                                                  .paymentMode = "CASH",
                                                                  .direction = "INWARD",
                                                                  .regime = "INDIAN_GST"});
                                  books::insertStockLine(db(), doc, {.productId = 4242, .name = "GONE"});
                              }),
        "No product has the id 4242");
}

// returnableQuantity sums the document's quantities of a product and subtracts those on documents
// whose parentId is it: 6 + 4 = 10, then 10 - 3 - 2.5 = 4.5.
TEST_F(BooksWriterTest, TheReturnableQuantityCountsTheDocumentLessEveryDocumentFiledUnderIt) {
    const qint64 widget = product("WIDGET", 10.0, 12.0, 100.0);
    const qint64 other = product("OTHER", 10.0, 12.0, 100.0);
    sqlite::inTransaction(db(), [&] {
        const books::StockDocument head{.number = "PUR-1",
                                        .date = "2026-12-01T10:00:00.000",
                                        .paymentMode = "CASH",
                                        .direction = "INWARD",
                                        .regime = "INDIAN_GST"};
        const qint64 purchase = books::insertStockDocument(db(), 2, head);
        books::insertStockLine(db(), purchase, {.productId = widget, .name = "W", .quantity = 6.0});
        books::insertStockLine(db(), purchase, {.productId = widget, .name = "W", .quantity = 4.0});
        books::insertStockLine(db(), purchase, {.productId = other, .name = "O", .quantity = 1.0});
        EXPECT_DOUBLE_EQ(books::returnableQuantity(db(), purchase, widget), 10.0);

        // Both notes copy the purchase's head, number included, and differ only in parentId and
        // direction.
        books::StockDocument note = head;
        note.parentId = purchase;
        note.direction = "OUTWARD";
        const qint64 first = books::insertStockDocument(db(), 2, note);
        books::insertStockLine(db(), first,
                               {.productId = widget, .name = "W", .quantity = 3.0, .multiplier = -1});
        const qint64 second = books::insertStockDocument(db(), 2, note);
        books::insertStockLine(db(), second,
                               {.productId = widget, .name = "W", .quantity = 2.5, .multiplier = -1});
        EXPECT_DOUBLE_EQ(books::returnableQuantity(db(), purchase, widget), 4.5);
        // No note carries OTHER, so its single 1.0 stays whole.
        EXPECT_DOUBLE_EQ(books::returnableQuantity(db(), purchase, other), 1.0);
        EXPECT_DOUBLE_EQ(books::returnableQuantity(db(), second, widget),
                         2.5); // nothing filed under the note
    });
}

// The sale is posted in the same transaction that files the bill. Each knockOff adds to
// cleared_amount and leaves amount alone: 200 + 50.5 = 250.5 of 500.
TEST_F(BooksWriterTest, OpenBillsAreFiledAndKnockedOffAndAMissingBillIsRefused) {
    const qint64 id = sqlite::inTransaction(db(), [&] {
        // The sale that raises the bill (B5), numbered from its counter (B4).
        books::Voucher(books::drawNumber(db(), "SALES_INVOICE"), "2026-12-15T10:00:00.000", "SALES_INVOICE",
                       "Sale")
            .debit(m_customer, m(500.0))
            .credit(4001, m(500.0))
            .post(db(), 2);
        // The OpenBill fields are the voucher number, party, bill number, date, amount, sign and
        // cleared amount; a default Money() starts the cleared amount, which reads back as 200 +
        // 50.5 after both knock-offs.
        return books::fileOpenBill(db(), 2,
                                   {"INV/26-27/0001", m_customer, "INV/26-27/0001", "2026-12-15T10:00:00.000",
                                    m(500.0), +1, Money()});
    });
    sqlite::inTransaction(db(), [&] {
        books::knockOff(db(), 2, id, m(200.0));
        books::knockOff(db(), 2, id, m(50.5));
    });
    EXPECT_EQ(
        rows("SELECT voucher_number, party_code, bill_no, amount, account_sign, cleared_amount "
             "FROM party_outstanding_ledger"),
        QStringList({QStringLiteral("INV/26-27/0001|%1|INV/26-27/0001|500.0|1|250.5").arg(m_customer)}));
    // Only one bill was filed, so id + 1 names none.
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        sqlite::inTransaction(db(), [&] { books::knockOff(db(), 2, id + 1, m(1.0)); }),
        "No open bill has the id");
}

// Drawing a number outside a transaction is refused, while peekNumber only shows the next number
// without taking it.
TEST_F(BooksWriterTest, NumbersAreDrawnOnlyInsideATransactionAndGivenBackWithIt) {
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(books::drawNumber(db(), "EXPENSES"),
                                       "only inside a posting's transaction");
    EXPECT_EQ(books::peekNumber(db(), "EXPENSES"), std::optional<QString>("EXP/26-27/0001"));
    EXPECT_THROW(sqlite::inTransaction(db(),
                                       [&] {
                                           EXPECT_EQ(books::drawNumber(db(), "EXPENSES"), "EXP/26-27/0001");
                                           throw Refusal("the posting failed after drawing its number");
                                       }),
                 Refusal);
    // The throw rolled back the transaction, and the counter with it, so the same number is drawn
    // again below.
    EXPECT_EQ(counter("EXPENSES"), 0);
    // A number drawn in a posting that lands is kept by its document (B4).
    EXPECT_EQ(sqlite::inTransaction(db(),
                                    [&] {
                                        const QString number = books::drawNumber(db(), "EXPENSES");
                                        books::Voucher(number, "2026-12-15T10:00:00.000", "EXPENSES", "Power")
                                            .debit(1001, m(1.0))
                                            .credit(1002, m(1.0))
                                            .post(db(), 2);
                                        return number;
                                    }),
              "EXP/26-27/0001");
    // A sequence name with no counter gives no number rather than an error.
    EXPECT_EQ(books::peekNumber(db(), "NO_SUCH_SEQUENCE"), std::nullopt);
}

} // namespace
