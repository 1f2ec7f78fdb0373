// The books check itself: it passes on sound books and names each kind of damage it is there to see.
#include "support/books_check.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"

using namespace testing_support;

namespace {

// Adds nothing to FreshDatabaseTest, so every test here works on the fixture's database and
// helpers as they are.
class BooksCheckTest : public FreshDatabaseTest {};

// An account inserted straight into the chart with an opening balance equal to its current
// balance, and no voucher lines, must not be reported.
TEST_F(BooksCheckTest, SoundBooksPass) {
    setUpCompany({.cash = 5000, .bank = 2500});
    addProduct("WIDGET", 10.0, 12.0, 4.0);
    // A head typed with an opening amount carries it without a voucher.
    db().execute("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, opening_balance, "
                 "current_balance) VALUES (1004, 'Petty Cash', 'ASSETS', 'CASH', 500.0, 500.0)");
    // The stock baseline is taken after the product is added, so the check compares stock against
    // that point and an empty list means no problem of any kind was found.
    EXPECT_EQ(booksProblems(db(), takeStockBaseline(db())), QStringList{});
}

// Each case damages books set up the same way with one SQL script and expects exactly one reported
// problem naming it, tagged with the statement it breaks.
TEST_F(BooksCheckTest, EachKindOfDamageIsNamed) {
    // problem is a substring to find among the reported lines; statement is the tag that line must
    // start with; decimals sets the company's places, 3 for the case whose damage is one unit at
    // three places.
    struct Case {
        const char* label;
        QString damage;
        QString problem;
        QString statement; // of books.h
        int decimals = 2;
    };
    // The 0.004 case stays within half a minor unit of the lines at 2 places, yet must still be
    // reported because the balance is no longer whole; the 0.001 case moves a line and its balance
    // together, so only the voucher's own totals disagree.
    const Case cases[] = {
        {"one-sided voucher",
         "INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) VALUES (1, 1001, 10.0, "
         "1); "
         "UPDATE chart_of_accounts SET current_balance = current_balance + 10.0 WHERE code = 1001",
         "does not balance", "B1"},
        {"balance without a line",
         "UPDATE chart_of_accounts SET current_balance = current_balance + 0.01 WHERE code = 1002",
         "account 1002", "B2"},
        // Within half a minor unit of its lines, yet between two minor units (the drift of a
        // balance kept as a running sum of doubles).
        {"balance off its minor unit",
         "UPDATE chart_of_accounts SET current_balance = current_balance + 0.004 WHERE code = 1002",
         "account 1002", "B7"},
        {"line to a missing account",
         "INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) VALUES (1, 7777, 0.0, 1)",
         "missing account 7777", "B2"},
        {"line without its voucher",
         "INSERT INTO voucher_lines (header_id, account_code, amount, account_sign) VALUES (99, 1001, 0.0, "
         "1)",
         "missing voucher 99", "B2"},
        {"stock without a movement", "UPDATE products SET stock_quantity = stock_quantity + 1", "product 1",
         "B3"},
        // One minor unit off at three places, the balance moved with it: well within 0.005.
        {"voucher a minor unit off",
         "UPDATE chart_of_accounts SET current_balance = current_balance + 0.001 * (SELECT account_sign FROM "
         "voucher_lines WHERE id = 1) WHERE code = (SELECT account_code FROM voucher_lines WHERE id = 1); "
         "UPDATE voucher_lines SET amount = amount + 0.001 WHERE id = 1",
         "does not balance", "B1", 3},
        {"counter behind its documents",
         "INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, narration) "
         "VALUES ('INV/26-27/0007', '2026-06-01T10:00:00.000', 'SALES_INVOICE', 'Sale')",
         "counter SALES_INVOICE stands at 0, but its documents are numbered up to 7", "B4"},
        {"open bill without its posting",
         "INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, bill_date, amount, "
         "account_sign) VALUES ('INV/26-27/0001', 100001, 'INV/26-27/0001', '2026-06-01', 100.0, 1)",
         "open bill 1 of party 100001", "B5"},
        {"party opening kept outside the journal",
         "UPDATE chart_of_accounts SET opening_balance = 300.0, current_balance = 300.0 WHERE code = 100001",
         "account 100001", "B2"},
    };
    // Every case rebuilds the company so one case's damage cannot add a second problem to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        reopen();
        // Removing the file makes setUpCompany start the next case from an empty book rather than
        // the damaged one.
        QFile::remove(dbPath());
        setUpCompany({.cash = 5000, .bank = 2500, .decimals = c.decimals});
        addCustomer("MEENA STORES");
        addProduct("WIDGET", 10.0, 12.0, 4.0);
        const StockBaseline baseline = takeStockBaseline(db());
        // The books must be sound before the damage, so every problem found afterwards comes from
        // c.damage alone.
        ASSERT_EQ(booksProblems(db(), baseline), QStringList{});
        db().execute(c.damage);
        const QStringList problems = booksProblems(db(), baseline);
        // filter keeps lines containing c.problem as a substring; requiring one match fails a kind
        // of damage reported twice or not at all, and prints the full list.
        const QStringList found = problems.filter(c.problem);
        ASSERT_EQ(found.size(), 1) << problems.join('\n').toStdString();
        // For example, the one-sided voucher must produce a line starting "B1: ".
        EXPECT_TRUE(found.first().startsWith(c.statement + ": ")) << found.first().toStdString();
    }
}

} // namespace
