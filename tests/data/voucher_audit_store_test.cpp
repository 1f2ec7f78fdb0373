// The voucher audit's statements: every header newest first whatever its date, and one voucher's
// lines in written order with their account names, a line on a missing account included.
#include "data/stores/voucher_audit_store.h"
#include "support/books_check.h"
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/small_book.h"

using namespace testing_support;

namespace {

// Each test starts from the fixture's fresh database, and writeBook keeps the three voucher ids so
// expected rows are built from them rather than from assumed numbers.
class VoucherAuditStoreTest : public FreshDatabaseTest {
protected:
    // Builds a new store over the fixture's database on every call, so no store state carries
    // between calls.
    VoucherAuditStore store() { return VoucherAuditStore(db()); }

    void writeBook() {
        SmallBook book(db());
        book.account(100001, "RAVI STORES", "ASSETS", "CUSTOMER");
        // The book is dated so that id order and date order differ: by date, newest first, it
        // would be sale, opening, receipt; by id it is receipt, sale, opening.
        m_older = book.journal("JV/OP/100001", "2027-01-20T10:00:00.000", "JOURNAL", "Opening",
                               {{100001, 500.0, +1}, {3001, 500.0, -1}});
        // The empty narration must come back as an empty field, unlike the NULL narration of the
        // bare header in the first test.
        m_sale = book.journal("INV/26-27/0001", "2027-01-21T10:00:00.000", "SALES_INVOICE", "",
                              {{1001, 1180.0, +1}, {4001, 1000.0, -1}, {2001, 90.0, -1}, {2002, 90.0, -1}});
        // Written last but dated first: the newest by id.
        m_newest = book.journal("REC/26-27/0001", "2026-12-01T09:00:00.000", "RECEIPT", "Part payment",
                                {{1001, 200.0, +1}, {100001, 200.0, -1}});
        // Only the 4001 line gets a quantity, so the lines test reads 2.0 there and 0.0 elsewhere,
        // which shows the column comes from each stored line.
        db().execute("UPDATE voucher_lines SET quantity = 2 WHERE header_id = ? AND account_code = 4001",
                     {m_sale});
    }

    // These stay zero until writeBook runs.
    qint64 m_older = 0, m_sale = 0, m_newest = 0;
};

TEST_F(VoucherAuditStoreTest, HeadersAreEveryVoucherHighestIdFirst) {
    writeBook();
    // A header with no number and no narration comes back with NULLs.
    db().execute("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, narration) "
                 "VALUES (?, ?, ?, ?)",
                 {QVariant(), "2025-01-01T00:00:00.000", "JOURNAL", QVariant()});
    // Inserted last, this header has the highest id, so it must lead the list even though it has
    // the earliest date.
    const qint64 bare = db().lastInsertRowId();
    const std::vector<std::string> expected = {
        std::to_string(bare) + "|NULL|2025-01-01T00:00:00.000|JOURNAL|NULL",
        std::to_string(m_newest) + "|REC/26-27/0001|2026-12-01T09:00:00.000|RECEIPT|Part payment",
        std::to_string(m_sale) + "|INV/26-27/0001|2027-01-21T10:00:00.000|SALES_INVOICE|",
        std::to_string(m_older) + "|JV/OP/100001|2027-01-20T10:00:00.000|JOURNAL|Opening",
    };
    const sqlite::RowSet rows = store().headers();
    EXPECT_EQ(rows.columns(),
              QStringList({"id", "voucher_number", "voucher_date", "voucher_type", "narration"}));
    EXPECT_EQ(table(rows, rows.columns()), expected);
}

TEST_F(VoucherAuditStoreTest, LinesComeInWrittenOrderWithTheirAccountNames) {
    writeBook();
    // The expected order 1001, 4001, 2001, 2002 is the order the lines were written in, not sorted
    // by account code.
    const sqlite::RowSet rows = store().lines(m_sale);
    EXPECT_EQ(rows.columns(),
              QStringList({"account_code", "amount", "account_sign", "quantity", "account_name"}));
    const std::vector<std::string> expected = {
        "1001|1180.0|1|0.0|Cash-in-Hand",
        "4001|1000.0|-1|2.0|Direct Sales Revenue Head",
        "2001|90.0|-1|0.0|Central GST (CGST) Output A/c",
        "2002|90.0|-1|0.0|State GST (SGST) Output A/c",
    };
    EXPECT_EQ(table(rows, rows.columns()), expected);
    // An id past every written header yields an empty set rather than an error.
    EXPECT_TRUE(store().lines(m_sale + 1000).isEmpty());
    // The sale still balances after the quantity update: 1180 debit against 1000 + 90 + 90 credit.
    expectBooksBalance(db());
}

TEST_F(VoucherAuditStoreTest, ALineOnAMissingAccountIsListedWithoutAName) {
    writeBook();
    SmallBook book(db());
    // The account exists only so the journal can post on it. It is deleted next, which leaves the
    // line pointing at no chart row.
    book.account(5099, "SHORT LIVED HEAD", "EXPENSES", "GENERAL_EXPENSE");
    const qint64 header = book.journal("JRN/26-27/0001", "2027-01-22T10:00:00.000", "JOURNAL_ENTRY", "x",
                                       {{5099, 75.0, +1}, {1001, 75.0, -1}});
    db().execute("DELETE FROM chart_of_accounts WHERE code = ?", {5099});
    // The orphaned line is kept in written order with a NULL name, so the store must not drop
    // lines whose account row is gone.
    const std::vector<std::string> expected = {"5099|75.0|1|0.0|NULL", "1001|75.0|-1|0.0|Cash-in-Hand"};
    EXPECT_EQ(
        table(store().lines(header), {"account_code", "amount", "account_sign", "quantity", "account_name"}),
        expected);
}

} // namespace
