// The outstanding statement's query on small books written row by row: one party's lines oldest
// first (same-day lines by header id), the bill number of the first register row by id under the
// line's voucher number, and the register lookup served by its index.
#include "data/posting_test_fixture.h"
#include "data/stores/outstanding_store.h"
#include "data/stores/party_store.h"
#include "data/stores/settlement_store.h"
#include "support/books_check.h"
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/settlement_scenarios.h"
#include "support/small_book.h"

using namespace testing_support;

namespace {

constexpr qint64 kCash = 1001, kRevenue = 4001, kStock = 1003;
constexpr qint64 kCustomer = 100001, kOther = 100002, kSupplier = 200001;

class OutstandingStoreTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        m_book = std::make_unique<SmallBook>(db());
        m_book->account(kCustomer, "RAVI STORES", "ASSETS", "CUSTOMER");
        m_book->account(kOther, "ANITHA & CO", "ASSETS", "CUSTOMER");
        m_book->account(kSupplier, "MEENA TRADERS", "LIABILITIES", "SUPPLIER");
    }
    void TearDown() override {
        expectBooksBalance(db());
        FreshDatabaseTest::TearDown();
    }
    void fileRow(const QString& voucher, qint64 party, const QString& billNo, double amount, int sign,
                 double cleared) {
        db().execute("INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, bill_date, "
                     "amount, account_sign, cleared_amount) VALUES (?, ?, ?, '2026-01-01', ?, ?, ?)",
                     {voucher, party, billNo, amount, sign, cleared});
    }
    std::unique_ptr<SmallBook> m_book;
};

const QStringList kKeys = {"bill_date",    "voucher_number", "amount",
                           "account_sign", "bill_no",        "cleared_amount"};

TEST_F(OutstandingStoreTest, OnePartysLinesOldestFirstWithTheFirstRegisterRowByVoucherNumber) {
    // Written out of date order; two on one day, the later header first in the listing only by id.
    m_book->journal("RCPT/2", "2026-03-05T09:00:00.000", "RECEIPT", "r",
                    {{kCash, 600, 1}, {kCustomer, 600, -1}});
    m_book->journal("INV/1", "2026-03-01T10:00:00.000", "SALES", "s",
                    {{kCustomer, 1000, 1}, {kRevenue, 1000, -1}});
    m_book->journal("INV/3", "2026-03-05T09:00:00.000", "SALES", "s",
                    {{kCustomer, 50, 1}, {kRevenue, 50, -1}});
    m_book->journal("INV/9", "2026-03-02T10:00:00.000", "SALES", "s", {{kOther, 70, 1}, {kRevenue, 70, -1}});
    m_book->journal(QVariant(), "2026-03-06T10:00:00.000", "JOURNAL", "j",
                    {{kCustomer, 5, -1}, {kCash, 5, 1}});
    fileRow("INV/1", kCustomer, "INV/1", 1000, 1, 0.0);
    // The receipt's knock-off rows: the lower id is the one the line reads.
    fileRow("RCPT/2", kCustomer, "INV/1", 600, -1, 600.0);
    fileRow("RCPT/2", kCustomer, "OP-7", 10, -1, 10.0);

    const sqlite::RowSet rows = OutstandingStore(db()).statementRows(kCustomer);
    EXPECT_EQ(rows.columns(), kKeys);
    EXPECT_EQ(table(rows, kKeys), (std::vector<std::string>{
                                      "2026-03-01T10:00:00.000|INV/1|1000.0|1|INV/1|0.0",
                                      "2026-03-05T09:00:00.000|RCPT/2|600.0|-1|INV/1|600.0",
                                      "2026-03-05T09:00:00.000|INV/3|50.0|1|NULL|NULL",
                                      "2026-03-06T10:00:00.000|NULL|5.0|-1|NULL|NULL",
                                  }));
    const QList<outstanding::StatementEntry> entries = OutstandingStore(db()).statementEntries(kCustomer);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[1].billNo.toString(), "INV/1");
    EXPECT_EQ(entries[1].accountSign.toInt(), -1);
    EXPECT_DOUBLE_EQ(entries[0].amount.toDouble(), 1000.0);
    EXPECT_TRUE(entries[3].voucherNumber.isNull());
}

TEST_F(OutstandingStoreTest, APartyWithoutLinesYieldsNoRows) {
    m_book->journal("PUR/1", "2026-03-01T10:00:00.000", "PURCHASE", "p",
                    {{kStock, 500, 1}, {kSupplier, 500, -1}});
    EXPECT_EQ(OutstandingStore(db()).statementRows(kCustomer).size(), 0);
    EXPECT_EQ(OutstandingStore(db()).statementRows(kSupplier).size(), 1);
}

TEST_F(OutstandingStoreTest, TheRegisterIsLookedUpThroughItsVoucherNumberIndex) {
    QStringList steps;
    for (const sqlite::Row& r :
         db().rawQuery("EXPLAIN QUERY PLAN " + OutstandingStore::statementSql(), {kCustomer}))
        steps << r.value("detail").toString();
    EXPECT_TRUE(steps.join(" / ").contains("idx_party_outstanding_ledger_voucher"))
        << steps.join(" / ").toStdString();
}

} // namespace

namespace {

// The ageing of a customer whose opening was spread over bills of 100 and 40 days back and who
// bought on credit 70 and 10 days back, with a receipt settling part of the 40-day bill: each bill
// stands in the band of its own date, not in the opening's keying day's, and the bands add up to
// the open bills and the closing position.
class OutstandingAgeingTest : public PostingTest {};

TEST_F(OutstandingAgeingTest, EachBillIsAgedByItsOwnDate) {
    company();
    const QDateTime today(QDate(2027, 1, 5), QTime(10, 0));
    const auto daysBack = [&](int days) { return today.addDays(-days); };
    setNow(daysBack(70));
    const qint64 customer = PartyStore(db()).createParty(
        parties::customerKind(), {.name = "KAVYA TEXTILES", .state = "TAMIL NADU"}, 1000.0,
        {{"OB-101", daysBack(100).date().toString(Qt::ISODate), 400.0},
         {"OB-102", daysBack(40).date().toString(Qt::ISODate), 600.0}},
        today.toString(Qt::ISODateWithMs));
    creditSaleBill(db(), customer, 300.0);
    setNow(daysBack(10));
    creditSaleBill(db(), customer, 200.0);
    setNow(today);
    SettlementStore(db()).postSettlement({.kind = settlement::Kind::Receipt,
                                          .partyCode = customer,
                                          .cashOrBankCode = 1001,
                                          .amount = 100.0,
                                          .narration = "",
                                          .voucherDate = today.toString(Qt::ISODateWithMs),
                                          .rows = {fetchedRow("OB-102", "", "100", -1)}});

    OutstandingStore store(db());
    const outstanding::PartyStatement statement = outstanding::buildStatement(
        store.statementEntries(customer), store.openBills(customer, 2), false, 2, today);
    const outstanding::AgingBucket& a = statement.aging;
    EXPECT_EQ((std::vector<double>{a.days0To30, a.days31To60, a.days61To90, a.daysOver90}),
              (std::vector<double>{200, 500, 300, 400}));
    EXPECT_DOUBLE_EQ(a.total(), 1400.0);
    EXPECT_DOUBLE_EQ(statement.closingBalance, 1400.0);
    EXPECT_EQ(registerDisagreements(db()), QStringList());
}

} // namespace
