// The parties' and heads' stores: codes per block, the opening journal and open bills of a new
// party (a negative opening journalled too), the update, full blocks, and new heads.
#include "data/stores/account_store.h"
#include "data/stores/party_store.h"
#include "domain/number_text.h"
#include "posting_test_fixture.h"

using namespace testing_support;
using parties::OpeningBill;

namespace {

// Each test starts from the company that SetUp makes. Party codes, the capital account 3001 and
// the vouchers all come from that setup.
class PartyStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company();
    }

    // A new PartyStore is built on each call. It holds only the fixture's database handle.
    PartyStore store() { return PartyStore(db()); }

    // Every party is created in KERALA with the fixed kNow timestamp, and that timestamp becomes
    // the opening journal's voucher date.
    qint64 create(const parties::PartyKind& kind, const QString& name, double opening,
                  const QList<OpeningBill>& bills = {}) {
        parties::PartyValues v;
        v.name = name;
        v.state = "KERALA";
        return store().createParty(kind, v, opening, bills, kNow);
    }

    const QString kNow = "2026-12-15T10:30:00.000";
    // The two bills come to 1000.0, the opening most tests pass, so they map the opening exactly.
    const QList<OpeningBill> kBills = {{"B-1", "2026-04-01", 600.0}, {"B-2", "2026-05-01", 400.0}};
};

TEST_F(PartyStoreTest, AnOpeningOverBillsIsJournalledAgainstCapitalWithOneOpenBillPerBill) {
    struct Case {
        const parties::PartyKind& kind;
        qint64 code;
        QStringList lines;
        double balance;
        double capital;
        int billSign;
    };
    // Both cases run against one database. The customer's opening credits capital 3001 to -1000.
    // The supplier's opening then debits it back to 0.0, which is why the capital figures differ.
    const Case cases[] = {
        {parties::customerKind(), 100001, {"100001|1000.0|1", "3001|1000.0|-1"}, 1000.0, -1000.0, 1},
        {parties::supplierKind(), 200001, {"3001|1000.0|1", "200001|1000.0|-1"}, -1000.0, 0.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.type.toStdString());
        EXPECT_EQ(create(c.kind, "MEENA STORES", 1000.0, kBills), c.code);
        const QString number = "JV/OP/" + QString::number(c.code);
        // opening_balance stays 0.0 while current_balance takes the journalled amount: +1000 for
        // the customer and -1000 for the supplier.
        EXPECT_EQ(rows("SELECT parent_header, account_type, opening_balance, current_balance, state_region "
                       "FROM chart_of_accounts WHERE code = ?",
                       {c.code}),
                  QStringList({QStringLiteral("%1|%2|0.0|%3|KERALA")
                                   .arg(c.kind.parentHeader, c.kind.type, numtext::real(c.balance))}));
        EXPECT_EQ(
            rows("SELECT voucher_date, voucher_type, narration FROM voucher_headers WHERE voucher_number = ?",
                 {number}),
            QStringList({kNow + "|JOURNAL|Opening Balance assigned for " + c.kind.type + ": MEENA STORES"}));
        EXPECT_EQ(
            rows(
                "SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h "
                "ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id",
                {number}),
            c.lines);
        EXPECT_DOUBLE_EQ(balance(3001), c.capital);
        // Each bill becomes one open ledger row under the opening journal's number. Its sign is
        // the party's side, +1 for a customer and -1 for a supplier, with nothing cleared and no
        // clearing voucher.
        EXPECT_EQ(rows("SELECT voucher_number, party_code, bill_no, bill_date, amount, account_sign, "
                       "cleared_amount, "
                       "clearing_voucher_id FROM party_outstanding_ledger WHERE party_code = ? ORDER BY id",
                       {c.code}),
                  QStringList({QStringLiteral("%1|%2|B-1|2026-04-01|600.0|%3|0.0|NULL")
                                   .arg(number, QString::number(c.code), QString::number(c.billSign)),
                               QStringLiteral("%1|%2|B-2|2026-05-01|400.0|%3|0.0|NULL")
                                   .arg(number, QString::number(c.code), QString::number(c.billSign))}));
        EXPECT_DOUBLE_EQ(store().openingOf(c.code, c.kind), 1000.0);
    }
}

// At three places the bills must come to the opening to the thousandth: 99.995 of 100.000 is
// refused with nothing written; bills that add up are filed.
TEST_F(PartyStoreTest, BillsThatDoNotAddUpToTheOpeningAreRefused) {
    // At three places the bills must match the opening to the thousandth. A difference of 0.005 is
    // enough for a refusal.
    db().execute("UPDATE company_profile SET decimal_places = 3");
    const struct {
        const char* label;
        QList<OpeningBill> bills;
        QString spread;
    } refusedCases[] = {
        {"short by five thousandths", {{"OB-1", "2026-11-10", 99.995}}, "99.995"},
        {"over by one", {{"OB-1", "2026-11-10", 60.0}, {"OB-2", "2026-12-01", 40.001}}, "100.001"},
    };
    for (const auto& c : refusedCases) {
        SCOPED_TRACE(c.label);
        // The refusal message shows the bills' sum and the opening, both written at the company's
        // three places.
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(create(parties::customerKind(), "OMAN TRADING", 100.0, c.bills),
                                           "The bills add up to " + c.spread +
                                               ", not the opening balance of 100.000. Map the bills again; "
                                               "nothing was saved.");
    }
    // 60.001 + 39.999 comes to exactly 100.000, so these bills are accepted and stored unrounded.
    const qint64 code = create(parties::customerKind(), "OMAN TRADING", 100.0,
                               {{"OB-1", "2026-11-10", 60.001}, {"OB-2", "2026-12-01", 39.999}});
    EXPECT_EQ(rows("SELECT bill_no, bill_date, amount FROM party_outstanding_ledger WHERE party_code = ? "
                   "ORDER BY id",
                   {code}),
              (QStringList{"OB-1|2026-11-10|60.001", "OB-2|2026-12-01|39.999"}));
}

TEST_F(PartyStoreTest, CodesFollowTheHighestOfTheirOwnBlock) {
    EXPECT_EQ(create(parties::customerKind(), "A", 0), 100001);
    EXPECT_EQ(create(parties::supplierKind(), "B", 0), 200001);
    // A customer code of 100050 is written directly. The next customer code follows the highest
    // code in the customer block, so it is 100051.
    db().execute(
        "INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (100050, 'X', "
        "'ASSETS', 'CUSTOMER')");
    EXPECT_EQ(create(parties::customerKind(), "C", 0), 100051);
    // The supplier block is counted on its own, so the customer row does not move the supplier
    // code past 200002.
    EXPECT_EQ(create(parties::supplierKind(), "D", 0), 200002);
}

TEST_F(PartyStoreTest, ANegativeOpeningIsJournalledTheOtherWayWithoutBills) {
    // kBills is passed here, but a negative opening files no bills. Only the reversed journal is
    // written: capital debited 250 and the party credited 250.
    const qint64 code = create(parties::customerKind(), "CREDIT CUSTOMER", -250.0, kBills);
    EXPECT_DOUBLE_EQ(balance(code), -250.0);
    EXPECT_DOUBLE_EQ(balance(3001), 250.0);
    EXPECT_EQ(
        rows("SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h ON "
             "h.id = l.header_id WHERE h.voucher_number = 'JV/OP/100001' ORDER BY l.id"),
        QStringList({"3001|250.0|1", "100001|250.0|-1"}));
    EXPECT_EQ(countRows(db(), "party_outstanding_ledger"), 0);
    EXPECT_DOUBLE_EQ(store().openingOf(code, parties::customerKind()), -250.0);
}

TEST_F(PartyStoreTest, NoOpeningWritesTheAccountAlone) {
    const qint64 code = create(parties::supplierKind(), "PLAIN", 0.0);
    EXPECT_EQ(rows("SELECT current_balance, opening_balance FROM chart_of_accounts WHERE code = ?", {code}),
              QStringList({"0.0|0.0"}));
    // The only header is JV/OP-BAL/0001, the same one the heads test finds, so a zero opening
    // writes no journal of its own.
    EXPECT_EQ(rows("SELECT voucher_number FROM voucher_headers"), QStringList({"JV/OP-BAL/0001"}));
    EXPECT_DOUBLE_EQ(store().openingOf(code, parties::supplierKind()), 0.0);
}

TEST_F(PartyStoreTest, AMissingCapitalAccountIsMadeAgain) {
    // With 3001 removed, the first opening recreates the capital account. Its current balance then
    // carries the 1000 credit as -1000.
    db().execute("DELETE FROM chart_of_accounts WHERE code = 3001"); // the company has no openings
    create(parties::customerKind(), "FIRST", 1000.0, kBills);
    EXPECT_EQ(rows("SELECT name, parent_header, account_type, opening_balance, current_balance FROM "
                   "chart_of_accounts WHERE code = 3001"),
              QStringList({"Owner's Capital Contribution / Equity|EQUITY|EQUITY|0.0|-1000.0"}));
}

TEST_F(PartyStoreTest, AFullBlockIsRefusedWithNothingWritten) {
    // Code 199999 is the top of the customer block. The next code would fall outside the block, so
    // the creation is refused.
    db().execute(
        "INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (199999, 'LAST', "
        "'ASSETS', 'CUSTOMER')");
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(create(parties::customerKind(), "ONE TOO MANY", 1000.0, kBills),
                                       "No free CUSTOMER code left (100001 to 199999).");
}

// Whoever hands it the party, the store keeps no name that reads other than it shows.
TEST_F(PartyStoreTest, ANameWithAnInvisibleMarkOrAControlCharacterIsRefused) {
    const qint64 code = create(parties::customerKind(), "KEPT", 0.0);
    struct Case {
        QString name;
        QString message;
    };
    // U+200B is a zero-width space and U+202E a right-to-left override. Both are invisible format
    // characters, while the tab is a control character. Create and update each refuse all three.
    const Case cases[] = {
        {QStringLiteral("ANAND") + QChar(0x200B), "The name holds an invisible format character."},
        {QChar(0x202E) + QStringLiteral("DNANA"), "The name holds an invisible format character."},
        {QStringLiteral("AN\tAND"), "The name holds a control character."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(create(parties::customerKind(), c.name, 1000.0, kBills),
                                           c.message);
        parties::PartyValues v;
        v.name = c.name;
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().updateParty(code, v), c.message);
    }
}

TEST_F(PartyStoreTest, AnUpdateChangesTheDetailsOnly) {
    const qint64 code = create(parties::customerKind(), "OLD NAME", 1000.0, kBills);
    parties::PartyValues v;
    v.name = "NEW NAME";
    v.phone = "98400";
    v.gstin = "33ABCDE";
    v.creditLimit = 5000.0;
    v.state = "";
    store().updateParty(code, v);
    // Only the details change. The 1000 opening stays in current_balance. The empty state is
    // stored as an empty string, while address and email, never set, read NULL.
    EXPECT_EQ(
        rows("SELECT name, parent_header, account_type, opening_balance, current_balance, phone, address, "
             "gstin, email, credit_limit, state_region FROM chart_of_accounts WHERE code = ?",
             {code}),
        QStringList({"NEW NAME|ASSETS|CUSTOMER|0.0|1000.0|98400|NULL|33ABCDE|NULL|5000.0|"}));
}

TEST_F(PartyStoreTest, HeadsTakeTheNextCodeOfTheirCategoryWithoutAJournal) {
    AccountStore heads(db());
    // The capital balance is recorded first, so the test can show that a head's opening is not
    // journalled against capital.
    const double capital = balance(3001);
    EXPECT_EQ(heads.addHead("ASSETS", "CASH", "Petty Cash", 2500.0), 1004);
    EXPECT_EQ(heads.addHead("LIABILITIES", "GENERAL_EXPENSE", "Loan", 0.0), 2005);
    EXPECT_EQ(heads.addHead("EQUITY", "EQUITY", "Partner", 0.0), 3002);
    EXPECT_EQ(heads.addHead("INCOME", "REVENUE", "Commission", 0.0), 4002);
    EXPECT_EQ(heads.addHead("EXPENSES", "GENERAL_EXPENSE", "Rent", 0.0), 5002);
    // A head's opening is written to both opening_balance and current_balance, unlike a party's
    // opening, whose opening_balance stays 0.0.
    EXPECT_EQ(rows("SELECT name, parent_header, account_type, opening_balance, current_balance FROM "
                   "chart_of_accounts WHERE code = 1004"),
              QStringList({"Petty Cash|ASSETS|CASH|2500.0|2500.0"}));
    EXPECT_DOUBLE_EQ(balance(3001), capital);
    EXPECT_EQ(rows("SELECT voucher_number FROM voucher_headers"), QStringList({"JV/OP-BAL/0001"}));

    // Code 5999 is the last code under EXPENSES, so the next expense head has no free code and is
    // refused.
    db().execute(
        "INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (5999, 'LAST', "
        "'EXPENSES', 'GENERAL_EXPENSE')");
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(heads.addHead("EXPENSES", "GENERAL_EXPENSE", "Overflow", 0.0),
                                       "No free G/L code left under EXPENSES (5001 to 5999).");

    // The opening is a balance of the books: whole minor units, and within what they keep.
    EXPECT_EQ(heads.addHead("ASSETS", "CASH", "Till", 100.555), 1005);
    EXPECT_EQ(rows("SELECT opening_balance, current_balance FROM chart_of_accounts WHERE code = 1005"),
              QStringList({"100.56|100.56"}));
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(heads.addHead("ASSETS", "CASH", "Vault", 1e13),
                                       "Amount is too large.");
}

} // namespace
