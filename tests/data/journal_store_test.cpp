// The journal posting: the voucher, its two lines and balance moves and the counter step, the
// number drawn in the posting's own transaction (never a stale preview), a missing account
// refused whole, and the lists the journal screen reads back.
#include "data/posting_test_fixture.h"
#include "data/stores/journal_store.h"

#include <cmath>

using namespace testing_support;

namespace {

class JournalStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.cash = 5000});
        m_rent = expenseHead("Shop Rent");
    }

    JournalStore store() { return JournalStore(db()); }

    QString post(qint64 debit, qint64 credit, double amount, const QString& narration = "Adjustment",
                 const QString& date = "2026-12-10T10:30:00.000") {
        return store().post({.debitCode = debit,
                             .creditCode = credit,
                             .amount = amount,
                             .narration = narration,
                             .voucherDate = date});
    }

    QStringList voucher(const QString& number) {
        return rows("SELECT h.voucher_number, h.voucher_date, h.voucher_type, h.narration, l.account_code, "
                    "l.amount, l.account_sign, l.quantity, l.party_link_code FROM voucher_headers h "
                    "JOIN voucher_lines l ON l.header_id = h.id WHERE h.voucher_number = ? ORDER BY l.id",
                    {number});
    }

    qint64 m_rent = 0;
};

TEST_F(JournalStoreTest, PostingWritesTheVoucherMovesBothBalancesAndStepsTheCounter) {
    EXPECT_EQ(store().previewNumber(), "JRN/26-27/0001");
    const QString number = post(m_rent, 1001, 250.0, "Rent for December");

    EXPECT_EQ(number, "JRN/26-27/0001");
    const QString head = "JRN/26-27/0001|2026-12-10T10:30:00.000|JOURNAL_ENTRY|Rent for December|";
    EXPECT_EQ(voucher(number), (QStringList{head + QString::number(m_rent) + "|250.0|1|0.0|NULL",
                                            head + "1001|250.0|-1|0.0|NULL"}));
    EXPECT_DOUBLE_EQ(balance(m_rent), 250.0);
    EXPECT_DOUBLE_EQ(balance(1001), 4750.0);
    EXPECT_EQ(counter("JOURNAL_ENTRY"), 1);
    EXPECT_EQ(store().previewNumber(), "JRN/26-27/0002");
}

// The number comes from the counter at the moment of posting, whatever was previewed before.
TEST_F(JournalStoreTest, NumberIsDrawnWhenThePostingRuns) {
    setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 50)));
    const QString previewed = store().previewNumber();
    EXPECT_EQ(previewed, "JRN/26-27/0001");

    // The screen stayed open over New Year's Eve.
    setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 5)));
    EXPECT_EQ(post(m_rent, 1001, 10.0), "JRN/27-28/0001");
    // A second posting on the same preview does not repeat the first number.
    EXPECT_EQ(post(m_rent, 1001, 10.0), "JRN/27-28/0002");
    EXPECT_EQ(counter("JOURNAL_ENTRY"), 2);
    EXPECT_EQ(
        rows("SELECT voucher_number FROM voucher_headers WHERE voucher_type = 'JOURNAL_ENTRY' ORDER BY id"),
        (QStringList{"JRN/27-28/0001", "JRN/27-28/0002"}));
}

TEST_F(JournalStoreTest, WithoutItsSequenceEveryEntryTakesTheFallbackNumber) {
    db().execute("DELETE FROM voucher_sequences WHERE voucher_type = 'JOURNAL_ENTRY'");
    const QStringList sequencesBefore = rows("SELECT * FROM voucher_sequences ORDER BY voucher_type");

    EXPECT_EQ(store().previewNumber(), "JV/26-27/0001");
    EXPECT_EQ(post(m_rent, 1001, 10.0), "JV/26-27/0001");
    EXPECT_EQ(post(m_rent, 1001, 20.0), "JV/26-27/0001");
    EXPECT_EQ(rows("SELECT * FROM voucher_sequences ORDER BY voucher_type"), sequencesBefore);
}

TEST_F(JournalStoreTest, MissingAccountRefusesTheWholeEntry) {
    post(m_rent, 1001, 50.0);
    struct Case {
        qint64 debit, credit;
        QString code;
    };
    const Case cases[] = {{5999, 1001, "5999"}, {m_rent, 1999, "1999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(post(c.debit, c.credit, 75.0), c.code);
    }
    EXPECT_EQ(post(m_rent, 1001, 1.0), "JRN/26-27/0002");
}

// Any account may stand on either side; a party's line carries no link and files no open bill.
TEST_F(JournalStoreTest, PartyAndSystemAccountsOnEitherSide) {
    const qint64 customer = addCustomer("RAVI STORES");
    const qint64 supplier = addSupplier("ZENITH MILLS");
    struct Case {
        const char* label;
        qint64 debit, credit;
    };
    const Case cases[] = {
        {"customer debited from cash", customer, 1001},
        {"supplier credited against stock", 1003, supplier},
        {"tax against capital", 2001, 3001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const double debitBefore = balance(c.debit);
        const double creditBefore = balance(c.credit);
        const QString number = post(c.debit, c.credit, 125.5);
        EXPECT_DOUBLE_EQ(balance(c.debit), debitBefore + 125.5);
        EXPECT_DOUBLE_EQ(balance(c.credit), creditBefore - 125.5);
        EXPECT_EQ(
            rows("SELECT l.account_code, l.account_sign, l.party_link_code FROM voucher_lines l "
                 "JOIN voucher_headers h ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id",
                 {number}),
            (QStringList{QString::number(c.debit) + "|1|NULL", QString::number(c.credit) + "|-1|NULL"}));
    }
    EXPECT_EQ(countRows(db(), "party_outstanding_ledger"), 0);
}

// The screen refuses these under the field; the store refuses them too, before a number is drawn,
// for any caller: an amount that comes to nothing at the company's places would store a voucher of
// 0.00 (or one the other way round) and use up a number.
TEST_F(JournalStoreTest, AnAmountOfNothingOrBelowOrTooLargeIsRefusedWritingNothing) {
    struct Case {
        double amount;
        QString message;
    };
    const Case cases[] = {
        {0.0, "The amount must be above 0; nothing was posted."},
        {0.0049, "The amount must be above 0; nothing was posted."},
        {-0.005, "The amount must be above 0; nothing was posted."},
        {-250.0, "The amount must be above 0; nothing was posted."},
        {std::nan(""), "The amount must be above 0; nothing was posted."},
        {1e13, "Amount is too large."},
        {-1e13, "Amount is too large."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(post(m_rent, 1001, c.amount), c.message);
    }
    EXPECT_EQ(counter("JOURNAL_ENTRY"), 0);
    // Half a minor unit is a whole one.
    EXPECT_EQ(post(m_rent, 1001, 0.005), "JRN/26-27/0001");
    EXPECT_EQ(voucher("JRN/26-27/0001").filter("|0.01|").size(), 2);
}

TEST_F(JournalStoreTest, RecentJournalsListOnlyJournalEntriesNewestFirst) {
    post(m_rent, 1001, 100.0, "First", "2026-12-01T09:00:00.000");
    helper().executeExpensePayment(m_rent, "Not a journal", 1001, 40.0);
    post(1002, 1001, 300.0, "", "2026-11-01T09:00:00.000");

    const sqlite::RowSet recent = store().recentJournals();
    EXPECT_EQ(recent.columns(),
              (QStringList{"id", "voucher_number", "voucher_date", "narration", "voucher_total"}));
    QStringList shown;
    for (const sqlite::RowView row : recent)
        shown << row.value("voucher_number").toString() + "|" + row.value("narration").toString() + "|" +
                     valueText(row.value("voucher_total"));
    // Newest by id, not by date.
    EXPECT_EQ(shown, (QStringList{"JRN/26-27/0002||300.0", "JRN/26-27/0001|First|100.0"}));
}

TEST_F(JournalStoreTest, AuditSlipListsTheLinesAndLeavesOutAnAccountThatIsGone) {
    const qint64 customer = addCustomer("RAVI STORES");
    post(customer, 1001, 80.0);
    const qint64 id =
        db().rawQueryFirst("SELECT MAX(id) AS id FROM voucher_headers").value("id").toLongLong();

    const auto slip = [&] {
        QStringList out;
        for (const sqlite::RowView row : store().auditSlip(id))
            out << row.value("account_code").toString() + "|" + row.value("account_name").toString() + "|" +
                       valueText(row.value("amount")) + "|" + row.value("account_sign").toString();
        return out;
    };
    EXPECT_EQ(slip(),
              (QStringList{QString::number(customer) + "|RAVI STORES|80.0|1", "1001|Cash-in-Hand|80.0|-1"}));
    EXPECT_EQ(store().auditSlip(id).columns(),
              (QStringList{"id", "header_id", "account_code", "amount", "account_sign", "quantity",
                           "party_link_code", "account_name"}));

    // The account goes, its line stays in the journal; the books check is not run on such a file.
    db().execute("DELETE FROM chart_of_accounts WHERE code = ?", {customer});
    EXPECT_EQ(slip(), QStringList{"1001|Cash-in-Hand|80.0|-1"});
    m_opened = false;
}

} // namespace
