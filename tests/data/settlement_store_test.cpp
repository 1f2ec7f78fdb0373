// The settlement posting of receipts and payments: its number, header, two lines and knock-off
// rows, the advance numbers of bills typed without one, the refusals that write nothing, a failure
// inside the transaction, and the reads of the two screens (open bills, past vouchers, a slip).
#include "data/posting_test_fixture.h"
#include "support/failing_statement.h"
#include "support/settlement_scenarios.h"

#include "data/stores/settlement_store.h"

#include <sqlite3.h>

using namespace testing_support;
using settlement::Kind;
using settlement::PostingInput;
using settlement::PostingRow;

namespace {

const QString kNow = QStringLiteral("2026-12-15T10:30:00.000");
const QString kHeaderSql =
    QStringLiteral("SELECT voucher_number, voucher_date, voucher_type, narration FROM voucher_headers "
                   "WHERE voucher_number = ?");
const QString kLinesSql = QStringLiteral(
    "SELECT l.account_code, l.amount, l.account_sign, l.quantity, l.party_link_code FROM voucher_lines l "
    "JOIN voucher_headers h ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id");
const QString kKnockOffSql = QStringLiteral(
    "SELECT p.voucher_number, p.party_code, p.bill_no, p.bill_date, p.amount, p.account_sign, "
    "p.cleared_amount, p.clearing_voucher_id = h.id FROM party_outstanding_ledger p JOIN voucher_headers h "
    "ON h.voucher_number = p.voucher_number WHERE p.voucher_number = ? ORDER BY p.id");

class SettlementStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.cash = 1000, .bank = 2000});
        m_customer = addCustomer("MEENA STORES");
        m_supplier = addSupplier("RAVI DISTRIBUTORS");
    }
    void TearDown() override {
        if (m_opened) {
            EXPECT_EQ(registerDisagreements(db()), QStringList());
        }
        PostingTest::TearDown();
    }

    SettlementStore store() { return SettlementStore(db()); }

    PostingInput receiptOf(double amount, const QList<PostingRow>& rows, const QString& narration = "Counter",
                           qint64 account = 1001) const {
        return {.kind = Kind::Receipt,
                .partyCode = m_customer,
                .cashOrBankCode = account,
                .amount = amount,
                .narration = narration,
                .voucherDate = kNow,
                .rows = rows};
    }
    QString receipt(double amount, const QList<PostingRow>& rows, const QString& narration = "Counter",
                    qint64 account = 1001) {
        return store().postSettlement(receiptOf(amount, rows, narration, account));
    }
    QString payment(double amount, const QList<PostingRow>& rows, qint64 account = 1002) {
        return store().postSettlement({.kind = Kind::Payment,
                                       .partyCode = m_supplier,
                                       .cashOrBankCode = account,
                                       .amount = amount,
                                       .narration = "",
                                       .voucherDate = kNow,
                                       .rows = rows});
    }

    QStringList openBillsOf(qint64 party) {
        QStringList out;
        for (const sqlite::Row& bill : store().openBills(party, 2))
            out << bill.value("bill_no").toString() + "|" + bill.value("bill_date").toString() + "|" +
                       QString::number(bill.value("balance").toDouble());
        return out;
    }

    QString headerIdOf(const QString& number) {
        return rows("SELECT id FROM voucher_headers WHERE voucher_number = ?", {number}).value(0);
    }

    qint64 m_customer = 0;
    qint64 m_supplier = 0;
};

TEST_F(SettlementStoreTest, FirstReceiptAndPaymentOfTheYearTakeTheFirstNumbers) {
    const QString bill = creditSaleBill(db(), m_customer, 100.0);
    creditPurchaseBill(db(), m_supplier, 80.0, "SUP-1");

    EXPECT_EQ(receipt(100.0, {fetchedRow(bill, kNow, "100.00", -1)}), "REC/26-27/0001");
    EXPECT_EQ(payment(80.0, {fetchedRow("SUP-1", "2026-12-10T00:00:00.000", "80.00", -1)}), "PAY/26-27/0001");
    EXPECT_EQ(counter("CASH_RECEIPT"), 1);
    EXPECT_EQ(counter("CASH_PAYMENT"), 1);
}

TEST_F(SettlementStoreTest, ReceiptOverTwoBillsWritesEveryRow) {
    setNow(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const QString first = creditSaleBill(db(), m_customer, 500.0);
    setNow(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    const QString second = creditSaleBill(db(), m_customer, 300.0);
    setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    const QString c = QString::number(m_customer);
    const double cashBefore = balance(1001);

    const QString number = receipt(600.0,
                                   {fetchedRow(first, "2026-12-01T09:00:00.000", "500.00", -1),
                                    fetchedRow(second, "2026-12-02T09:00:00.000", " 100.00 ", -1)},
                                   "  Part settlement  ");

    EXPECT_EQ(number, "REC/26-27/0001");
    EXPECT_EQ(rows(kHeaderSql, {number}), QStringList{number + "|" + kNow + "|RECEIPT|Part settlement"});
    EXPECT_EQ(rows(kLinesSql, {number}), (QStringList{"1001|600.0|1|0.0|NULL", c + "|600.0|-1|0.0|" + c}));
    EXPECT_EQ(rows(kKnockOffSql, {number}),
              (QStringList{number + "|" + c + "|" + first + "|2026-12-01T09:00:00.000|500.0|-1|500.0|1",
                           number + "|" + c + "|" + second + "|2026-12-02T09:00:00.000|100.0|-1|100.0|1"}));
    EXPECT_DOUBLE_EQ(balance(1001), cashBefore + 600.0);
    EXPECT_DOUBLE_EQ(balance(m_customer), 200.0);
    // The first bill is settled; the second keeps what the receipt left of it.
    EXPECT_EQ(openBillsOf(m_customer), QStringList{second + "|2026-12-02T09:00:00.000|200"});
}

TEST_F(SettlementStoreTest, PaymentSettlesTheSupplierBill) {
    creditPurchaseBill(db(), m_supplier, 800.0, "SUP-77");
    const QString s = QString::number(m_supplier);
    ASSERT_EQ(openBillsOf(m_supplier), QStringList{"SUP-77|2026-12-10T00:00:00.000|-800"});
    const double bankBefore = balance(1002);

    const QString number = payment(800.0, {fetchedRow("SUP-77", "2026-12-10T00:00:00.000", "800.00", -1)});

    EXPECT_EQ(rows(kHeaderSql, {number}), QStringList{number + "|" + kNow + "|PAYMENT|"});
    EXPECT_EQ(rows(kLinesSql, {number}), (QStringList{"1002|800.0|-1|0.0|NULL", s + "|800.0|1|0.0|" + s}));
    EXPECT_EQ(rows(kKnockOffSql, {number}),
              QStringList{number + "|" + s + "|SUP-77|2026-12-10T00:00:00.000|800.0|1|800.0|1"});
    EXPECT_DOUBLE_EQ(balance(1002), bankBefore - 800.0);
    EXPECT_DOUBLE_EQ(balance(m_supplier), 0.0);
    EXPECT_EQ(openBillsOf(m_supplier), QStringList());
}

TEST_F(SettlementStoreTest, RowsThatAllocateNothingWriteNoKnockOff) {
    const QString bill = creditSaleBill(db(), m_customer, 250.0);
    // Rows at 0, empty and unreadable text count as 0; the advance row on the other side takes the amount.
    const QString number = receipt(250.0, {fetchedRow(bill, kNow, "0.00", -1), fetchedRow(bill, kNow, "", -1),
                                           manualRow("X-1", "2026-12-01", "abc", -1),
                                           manualRow("  OLD-9  ", " 2026-11-30 ", "250", -1)});
    EXPECT_EQ(rows("SELECT bill_no, bill_date, amount, account_sign FROM party_outstanding_ledger "
                   "WHERE voucher_number = ?",
                   {number}),
              QStringList{"OLD-9|2026-11-30|250.0|-1"});
}

TEST_F(SettlementStoreTest, SplitIsComparedInWholeMinorUnits) {
    const QString bill = creditSaleBill(db(), m_customer, 0.30);
    // 0.1 + 0.2 is not 0.3 in doubles; in paise it is.
    const QString number =
        receipt(0.30, {fetchedRow(bill, kNow, "0.10", -1), manualRow("SPLIT-2", "", "0.20", -1)});
    EXPECT_EQ(
        rows("SELECT amount FROM party_outstanding_ledger WHERE voucher_number = ? ORDER BY id", {number}),
        (QStringList{"0.1", "0.2"}));
}

TEST_F(SettlementStoreTest, RefusalsWriteNothing) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    const auto input = [&](double amount, const QList<PostingRow>& rows) {
        return PostingInput{.kind = Kind::Receipt,
                            .partyCode = m_customer,
                            .cashOrBankCode = 1001,
                            .amount = amount,
                            .narration = "x",
                            .voucherDate = kNow,
                            .rows = rows};
    };
    PostingInput noParty = input(100, {manualRow("A", "", "100", -1)});
    noParty.partyCode.reset();
    PostingInput noAccount = input(100, {manualRow("A", "", "100", -1)});
    noAccount.cashOrBankCode.reset();
    PostingInput missingAccount = input(100, {manualRow("A", "", "100", -1)});
    missingAccount.cashOrBankCode = 1999;
    PostingInput missingParty = input(100, {manualRow("A", "", "100", -1)});
    missingParty.partyCode = 100999;

    struct Case {
        const char* label;
        PostingInput in;
        QString expected;
    };
    const Case cases[] = {
        // The bill allocated 500 and a manual row of -400 once knocked the whole bill off for 100.
        {"negative allocation",
         input(100, {fetchedRow(bill, kNow, "500", -1), manualRow("", "", "-400", -1)}), "below 0"},
        {"amount zero", input(0, {}), "above 0"},
        // Less than half a paisa is no amount: it would post a receipt of 0.00.
        {"amount below half a minor unit", input(0.004, {manualRow("A", "", "0.004", -1)}), "above 0"},
        {"amount of 10^13", input(1e13, {manualRow("A", "", "1e13", -1)}), "Amount is too large."},
        {"amount below zero", input(-100, {manualRow("A", "", "100", +1)}), "above 0"},
        {"amount not a number", input(std::nan(""), {}), "above 0"},
        {"amount infinite", input(INFINITY, {manualRow("A", "", "100", -1)}), "above 0"},
        {"split short by a paisa", input(100, {fetchedRow(bill, kNow, "99.99", -1)}), "0.01"},
        {"split over", input(100, {fetchedRow(bill, kNow, "100.01", -1)}), "-0.01"},
        {"nothing allocated", input(100, {}), "100.00"},
        {"allocation too large", input(100, {fetchedRow(bill, kNow, "1e14", -1)}), "too large"},
        {"side not a sign", input(100, {fetchedRow(bill, kNow, "100", 0)}), "side 0"},
        {"no party", noParty, "No party"},
        {"no cash or bank account", noAccount, "No cash or bank"},
        {"missing cash account", missingAccount, "1999"},
        {"missing party account", missingParty, "100999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().postSettlement(c.in), c.expected);
    }
    // Nothing drawn a number: the next receipt is still the first.
    EXPECT_EQ(receipt(500.0, {fetchedRow(bill, kNow, "500", -1)}), "REC/26-27/0001");
}

TEST_F(SettlementStoreTest, FailureOnTheLastKnockOffLeavesNoTrace) {
    const QString first = creditSaleBill(db(), m_customer, 500.0);
    const QString second = creditSaleBill(db(), m_customer, 300.0);
    const auto post = [&] {
        return receipt(900.0, {fetchedRow(first, kNow, "500", -1), fetchedRow(second, kNow, "300", -1),
                               manualRow("LAST", "", "100", -1)});
    };
    // The receipt's writes, counted on one that is rolled back: the last is the last knock-off.
    const int writes = writesOf(db(), [&] { post(); });
    const QStringList before = everything();
    FailingStatement fault(db(), writes);
    EXPECT_THROW(post(), sqlite::DatabaseError);
    EXPECT_TRUE(fault.failed().startsWith("INSERT INTO party_outstanding_ledger"))
        << fault.failed().toStdString();
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(counter("CASH_RECEIPT"), 0);
}

TEST_F(SettlementStoreTest, NumberForms) {
    struct Case {
        const char* label;
        const char* sequenceSql; // run on the sequence row before the posting
        QDateTime now;
        QString receipt, payment;
    };
    const QDateTime december(QDate(2026, 12, 15), QTime(10, 30));
    const QDateTime february(QDate(2027, 2, 3), QTime(8, 0));
    const QString millis = QString::number(december.toMSecsSinceEpoch());
    const Case cases[] = {
        {"padding of six", "UPDATE voucher_sequences SET padding_length = 6", december, "REC/26-27/000001",
         "PAY/26-27/000001"},
        {"a counter longer than its padding",
         "UPDATE voucher_sequences SET last_counter = 9999 WHERE voucher_type LIKE 'CASH_%'", december,
         "REC/26-27/10000", "PAY/26-27/10000"},
        {"the calendar year, not the financial one", "SELECT 1", february, "REC/27-28/0001",
         "PAY/27-28/0001"},
        {"no sequence row", "DELETE FROM voucher_sequences WHERE voucher_type LIKE 'CASH_%'", december,
         "REC-" + millis, "PAY-" + millis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each form on a book of its own: a counter set back under numbers already drawn from it
        // would draw them again (B4).
        reopen();
        QFile::remove(dbPath());
        company({.cash = 1000, .bank = 2000});
        m_customer = addCustomer("MEENA STORES");
        m_supplier = addSupplier("RAVI DISTRIBUTORS");
        db().execute("DELETE FROM voucher_sequences WHERE voucher_type LIKE 'CASH_%'");
        db().execute(
            "INSERT INTO voucher_sequences (voucher_type, prefix, last_counter, padding_length) VALUES "
            "('CASH_RECEIPT', 'REC', 0, 4), ('CASH_PAYMENT', 'PAY', 0, 4)");
        db().execute(QString::fromLatin1(c.sequenceSql));
        const QStringList sequencesBefore = rows("SELECT * FROM voucher_sequences ORDER BY voucher_type");
        setNow(c.now);
        EXPECT_EQ(receipt(10.0, {manualRow("R", "", "10", -1)}), c.receipt);
        EXPECT_EQ(payment(10.0, {manualRow("P", "", "10", -1)}), c.payment);
        if (c.receipt.contains('-' + millis)) {
            EXPECT_EQ(rows("SELECT * FROM voucher_sequences ORDER BY voucher_type"), sequencesBefore);
        }
        expectBooksBalance(db());
    }
}

TEST_F(SettlementStoreTest, AdvancesWithoutABillNumberNeverShareOne) {
    // The clock stands still, so every advance reads the same four digits.
    const QString digits =
        QString::number(QDateTime(QDate(2026, 12, 15), QTime(10, 30)).toMSecsSinceEpoch()).mid(9);
    ASSERT_EQ(digits.size(), 4);
    const auto advance = [&](int step) {
        return "ADVANCE-" + QString::number((digits.toInt() + step) % 10000).rightJustified(4, '0');
    };
    const QString bills = "SELECT bill_no, amount, account_sign FROM party_outstanding_ledger WHERE "
                          "voucher_number = ? ORDER BY id";

    const QString first = receipt(250.0, {manualRow("  ", "2026-12-15", "250.00", -1)});
    EXPECT_EQ(rows(bills, {first}), QStringList{advance(0) + "|250.0|-1"});
    // Two blank rows of one voucher, and a party that already holds the first number.
    const QString second = receipt(300.0, {manualRow("", "", "100", -1), manualRow("", "", "200", -1)});
    EXPECT_EQ(rows(bills, {second}), (QStringList{advance(1) + "|100.0|-1", advance(2) + "|200.0|-1"}));
    // Another party's advances do not count against this one's.
    const QString third = payment(40.0, {manualRow("", "", "40", -1)});
    EXPECT_EQ(rows(bills, {third}), QStringList{advance(0) + "|40.0|1"});
    // Each advance is a bill of its own, open on the credit side.
    EXPECT_EQ(openBillsOf(m_customer).size(), 3);
}

TEST_F(SettlementStoreTest, CreditItemOnTheOtherSideAddsToTheAmount) {
    const QString first = creditSaleBill(db(), m_customer, 500.0);
    const QString second = creditSaleBill(db(), m_customer, 300.0);
    receipt(150.0, {manualRow("ADV-OLD", "2026-12-01", "150", -1)});
    ASSERT_EQ(openBillsOf(m_customer).size(), 3);

    // 650 received, and the earlier advance of 150 ("Dr" on the grid) settles the rest of 800.
    receipt(650.0, {fetchedRow("ADV-OLD", "2026-12-01", "150", +1), fetchedRow(first, kNow, "500", -1),
                    fetchedRow(second, kNow, "300", -1)});
    EXPECT_EQ(openBillsOf(m_customer), QStringList());
    EXPECT_DOUBLE_EQ(balance(m_customer), 0.0);
}

TEST_F(SettlementStoreTest, OpenBillsLeaveOutWhatNetsBelowHalfAPaisa) {
    setNow(QDateTime(QDate(2026, 12, 3), QTime(9, 0)));
    const QString later = creditSaleBill(db(), m_customer, 100.0);
    // A bill filed before the books kept whole paise still carries its residue.
    db().execute(QStringLiteral("UPDATE party_outstanding_ledger SET amount = 100.004 WHERE bill_no = ?"),
                 {later});
    setNow(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const QString earlier = creditSaleBill(db(), m_customer, 70.0);
    setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    // Oldest first, each bill at the earliest date of its rows.
    EXPECT_EQ(openBillsOf(m_customer), (QStringList{earlier + "|2026-12-01T09:00:00.000|70",
                                                    later + "|2026-12-03T09:00:00.000|100.004"}));

    // "Allocate full" writes 100.00; the 0.004 left is settled.
    receipt(100.0, {fetchedRow(later, "2026-12-03T09:00:00.000", "100.00", -1)});
    EXPECT_EQ(openBillsOf(m_customer), QStringList{earlier + "|2026-12-01T09:00:00.000|70"});
    // A paisa left still counts as open.
    receipt(69.99, {fetchedRow(earlier, "2026-12-01T09:00:00.000", "69.99", -1)});
    EXPECT_EQ(openBillsOf(m_customer), QStringList{earlier + "|2026-12-01T09:00:00.000|0.01"});
}

// The screen checks "Exceeds O/S" against the bills as it fetched them; the posting reads each bill
// again inside its transaction, so a second receipt from the same fetched grid cannot settle a bill
// past zero.
TEST_F(SettlementStoreTest, AnAllocationBeyondWhatTheBillStillOwesIsRefused) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    const QString other = creditSaleBill(db(), m_customer, 300.0);
    creditPurchaseBill(db(), m_supplier, 800.0, "SUP-9");
    const QList<PostingRow> fetched = {fetchedRow(bill, kNow, "500.00", -1)};
    receipt(500.0, fetched);
    const QString settled =
        "Bill " + bill + " is already settled. Fetch the bills again; nothing was posted.";
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(receipt(500.0, fetched), settled);

    // Partly settled since the fetch: what is left is the most it takes, rows of one bill together.
    receipt(100.0, {fetchedRow(other, kNow, "100", -1)});
    const QString beyond =
        "Bill " + other +
        " has only 200.00 outstanding, less than the 300.00 allocated to it. Fetch the bills "
        "again; nothing was posted.";
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(receipt(300.0, {fetchedRow(other, kNow, "300.00", -1)}), beyond);
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        receipt(300.0, {fetchedRow(other, kNow, "150", -1), fetchedRow(other, kNow, "150", -1)}), beyond);
    // Up to what is left passes; an advance row beside it is a bill of its own and is not read.
    receipt(300.0, {fetchedRow(other, kNow, "200.00", -1), manualRow("ADV-1", "2026-12-15", "100", -1)});
    EXPECT_EQ(openBillsOf(m_customer), QStringList{"ADV-1|2026-12-15|-100"});

    const QList<PostingRow> supplierRows = {fetchedRow("SUP-9", "2026-12-10T00:00:00.000", "800", -1)};
    payment(800.0, supplierRows);
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(payment(800.0, supplierRows),
                                       "Bill SUP-9 is already settled. Fetch the bills again");
    EXPECT_EQ(counter("CASH_RECEIPT"), 3);
    EXPECT_EQ(counter("CASH_PAYMENT"), 1);
    EXPECT_DOUBLE_EQ(balance(m_customer), -100.0);
    EXPECT_DOUBLE_EQ(balance(m_supplier), 0.0);
}

// Two copies of the program are two connections to one file: each re-reads inside its own
// transaction, which SQLite runs one at a time, so the second finds the first's knock-off.
TEST_F(SettlementStoreTest, AStaleGridOnASecondConnectionIsRefused) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    const std::shared_ptr<sqlite::Database> second = sqlite::Database::openPlain(dbPath());
    SettlementStore secondStore(*second);
    ASSERT_EQ(secondStore.openBills(m_customer, 2).size(), 1);
    ASSERT_EQ(store().openBills(m_customer, 2).size(), 1);
    const PostingInput input = receiptOf(500.0, {fetchedRow(bill, kNow, "500", -1)}, "");
    EXPECT_EQ(secondStore.postSettlement(input), "REC/26-27/0001");
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().postSettlement(input), "Bill " + bill + " is already settled");
    EXPECT_EQ(store().openBills(m_customer, 2).size(), 0);
    EXPECT_DOUBLE_EQ(balance(m_customer), 0.0);
}

// A row typed by hand under the number of an open bill of the party settles that bill: it is held
// to what the bill still owes, as a fetched row is. A number the party has no bill under stays an
// advance of its own.
TEST_F(SettlementStoreTest, ManualRowsNamingAnOpenBillCannotSettleItPastZero) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    const QString other = creditSaleBill(db(), m_customer, 300.0);
    receipt(500.0, {manualRow(bill, "", "500", -1)});
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(receipt(500.0, {manualRow(" " + bill + " ", "", "500", -1)}),
                                       "Bill " + bill + " is already settled. Fetch the bills again");

    receipt(100.0, {manualRow(other, "2026-12-15", "100", -1)});
    const QString beyond =
        "Bill " + other + " has only 200.00 outstanding, less than the 250.00 allocated to it.";
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(receipt(250.0, {manualRow(other, "", "250", -1)}), beyond);
    // Fetched and typed rows of one bill count together.
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        receipt(250.0, {fetchedRow(other, kNow, "150", -1), manualRow(other, "", "100", -1)}), beyond);
    receipt(200.0, {fetchedRow(other, kNow, "120", -1), manualRow(other, "", "80", -1)});
    EXPECT_EQ(openBillsOf(m_customer), QStringList());

    // A new reference on the side that uses up the amount is an advance; a row that adds to a
    // settled bill (the "Dr" side of a receipt) is refused.
    receipt(100.0, {manualRow("NEW-REF", "2026-12-15", "100", -1)});
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        receipt(100.0, {manualRow(bill, "", "50", +1), manualRow("NEW-REF-2", "", "150", -1)}),
        "Row 1 would add to bill " + bill + " instead of settling it; nothing was posted.");
    EXPECT_EQ(openBillsOf(m_customer).size(), 1);

    // A payment's typed row against the supplier's bill, twice.
    creditPurchaseBill(db(), m_supplier, 800.0, "SUP-9");
    payment(800.0, {manualRow("SUP-9", "", "800", -1)});
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(payment(800.0, {manualRow("SUP-9", "", "800", -1)}),
                                       "Bill SUP-9 is already settled");
    EXPECT_EQ(openBillsOf(m_supplier), QStringList());
    EXPECT_DOUBLE_EQ(balance(m_supplier), 0.0);
}

// A receipt's rows only settle: a fetched bill's row switched to the side that adds to it is
// refused, and a reference typed in another case with blanks around it is the bill itself, held
// to what it owes; no bill is left below zero or owing more than it owed.
TEST_F(SettlementStoreTest, AFlippedRowOrALookAlikeReferenceNeverLeavesABillOwingMoreThanBilled) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    const QString typed = " " + bill.toLower() + " ";
    const auto owedByBill = [this] {
        return rows(
            "SELECT bill_no, SUM(amount * account_sign), (SELECT amount FROM party_outstanding_ledger f "
            "WHERE f.bill_no = p.bill_no ORDER BY f.id LIMIT 1) FROM party_outstanding_ledger p "
            "GROUP BY bill_no ORDER BY bill_no");
    };

    // The bill's row switched from Cr to Dr with 100 and 200 typed by hand: an advance of 200
    // standing for a receipt of 100, and the invoice owing 600.
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        receipt(100.0, {fetchedRow(bill, kNow, "100", +1), manualRow("", "", "200", -1)}),
        "Row 1 would add to bill " + bill + " instead of settling it; nothing was posted.");
    // Typed by hand on the side that adds, the row is refused too.
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        receipt(100.0, {manualRow(typed, "", "300", +1), manualRow("NEW-REF", "", "400", -1)}),
        "Row 1 would add to bill " + bill + " instead of settling it; nothing was posted.");
    EXPECT_EQ(owedByBill(), QStringList{bill + "|500.0|500.0"});

    // The look-alike reference settles the bill under its own number.
    const QString number = receipt(200.0, {manualRow(typed, "2026-12-15", "200", -1)});
    EXPECT_EQ(
        rows("SELECT bill_no, amount, account_sign FROM party_outstanding_ledger WHERE voucher_number = ?",
             {number}),
        QStringList{bill + "|200.0|-1"});
    EXPECT_EQ(owedByBill(), QStringList{bill + "|300.0|500.0"});
    // Held to what it still owes, with the fetched row or without it.
    const QString beyond =
        "Bill " + bill + " has only 300.00 outstanding, less than the 400.00 allocated to it.";
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(receipt(400.0, {manualRow(bill.toLower(), "", "400", -1)}), beyond);
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        receipt(400.0, {fetchedRow(bill, kNow, "250", -1), manualRow(typed, "", "150", -1)}), beyond);
    // Not even what a receipt took off may be added back: a receipt only settles.
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        receipt(100.0, {manualRow(typed, "", "150", +1), manualRow("NEW-REF", "", "250", -1)}),
        "Row 1 would add to bill " + bill + " instead of settling it; nothing was posted.");
    receipt(300.0, {fetchedRow(bill, kNow, "300", -1)});
    EXPECT_EQ(owedByBill(), QStringList{bill + "|0.0|500.0"});
}

// The posting reads each bill again once it holds the file for writing, never before: a receipt
// of the same bill that another copy of the program commits while this one waits for the file is
// seen, and this one is refused.
TEST_F(SettlementStoreTest, TheBillsAreReadAgainOnlyOnceThePostingHoldsTheFile) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    const std::shared_ptr<sqlite::Database> other = sqlite::Database::openPlain(dbPath());
    const PostingInput input = receiptOf(500.0, {manualRow(bill, "", "500", -1)});
    other->execute("BEGIN IMMEDIATE");
    EXPECT_EQ(SettlementStore(*other).postSettlement(input), "REC/26-27/0001");
    struct Waiting {
        sqlite::Database* other;
        int calls = 0;
    } waiting{other.get()};
    // The other copy commits once this one has started to wait for it.
    sqlite3_busy_handler(
        db().handle(),
        [](void* data, int) {
            auto* w = static_cast<Waiting*>(data);
            if (w->calls++ == 0)
                sqlite3_exec(w->other->handle(), "COMMIT", nullptr, nullptr, nullptr);
            return w->calls < 1000 ? 1 : 0;
        },
        &waiting);
    try {
        store().postSettlement(input);
        ADD_FAILURE() << "the second receipt of the bill was accepted";
    } catch (const Refusal& e) {
        EXPECT_TRUE(e.message().contains("Bill " + bill + " is already settled"))
            << e.message().toStdString();
    }
    sqlite3_busy_timeout(db().handle(), 5000);
    EXPECT_GE(waiting.calls, 1);
    EXPECT_EQ(rows("SELECT voucher_number FROM voucher_headers WHERE voucher_type = 'RECEIPT'"),
              QStringList{"REC/26-27/0001"});
    EXPECT_EQ(openBillsOf(m_customer), QStringList());
    EXPECT_DOUBLE_EQ(balance(m_customer), 0.0);
}

// Rows typed by hand on both screens, each posted alone and checked in the posting itself: a new
// number is an advance on the side that uses up the amount and refused on the other, where it would
// raise a bill no document made; the number of an open bill in another case settles that bill on
// its settling side and is refused on the side that raises it. A refused row writes nothing.
TEST_F(SettlementStoreTest, ManualRowsOnlySettleOrFileAnAdvance) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    creditPurchaseBill(db(), m_supplier, 800.0, "CW/1102");
    const QString lower = " " + bill.toLower() + " ";
    struct Case {
        const char* label;
        Kind kind;
        QList<PostingRow> rows;
        double amount;
        QString refusal;  // empty: posted
        QString knockOff; // bill_no|amount|account_sign of the one knock-off when posted
    };
    const Case cases[] = {
        {"receipt, Cr new number: an advance",
         Kind::Receipt,
         {manualRow("ADV-CR", "", "100", -1)},
         100,
         "",
         "ADV-CR|100.0|-1"},
        // "DRTEST" flipped to Dr with a larger advance beside it: the customer would owe a bill
        // that no sale made.
        {"receipt, Dr new number",
         Kind::Receipt,
         {manualRow("DRTEST", "", "100", +1), manualRow("", "", "200", -1)},
         100,
         "Row 1 would raise a bill DRTEST that the party does not owe; a new number takes only an advance "
         "(Cr); nothing was posted.",
         ""},
        {"receipt, Cr on the open bill in another case",
         Kind::Receipt,
         {manualRow(lower, "", "120", -1)},
         120,
         "",
         bill + "|120.0|-1"},
        {"receipt, Dr on the open bill in another case",
         Kind::Receipt,
         {manualRow(lower, "", "50", +1), manualRow("ADV-2", "", "150", -1)},
         100,
         "Row 1 would add to bill " + bill + " instead of settling it; nothing was posted.",
         ""},
        {"receipt, Cr beyond the open bill",
         Kind::Receipt,
         {manualRow(lower, "", "400", -1)},
         400,
         "Bill " + bill + " has only 380.00 outstanding, less than the 400.00 allocated to it.",
         ""},
        {"payment, Dr new number: an advance",
         Kind::Payment,
         {manualRow("PADV", "", "60", -1)},
         60,
         "",
         "PADV|60.0|1"},
        {"payment, Cr new number",
         Kind::Payment,
         {manualRow("CRTEST", "", "100", +1), manualRow("", "", "200", -1)},
         100,
         "Row 1 would raise a bill CRTEST that the party does not owe; a new number takes only an advance "
         "(Dr); nothing was posted.",
         ""},
        {"payment, Dr on the open bill in another case",
         Kind::Payment,
         {manualRow("cw/1102 ", "", "300", -1)},
         300,
         "",
         "CW/1102|300.0|1"},
        {"payment, Cr on the open bill in another case",
         Kind::Payment,
         {manualRow("cw/1102", "", "10", +1), manualRow("", "", "20", -1)},
         10,
         "Row 1 would add to bill CW/1102 instead of settling it; nothing was posted.",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PostingInput in = receiptOf(c.amount, c.rows);
        if (c.kind == Kind::Payment) {
            in.kind = Kind::Payment;
            in.partyCode = m_supplier;
            in.cashOrBankCode = 1002;
        }
        if (!c.refusal.isEmpty()) {
            EXPECT_REFUSED_AND_NOTHING_WRITTEN(store().postSettlement(in), c.refusal);
            continue;
        }
        const QString number = store().postSettlement(in);
        EXPECT_EQ(rows("SELECT bill_no, amount, account_sign FROM party_outstanding_ledger WHERE "
                       "voucher_number = ?",
                       {number}),
                  QStringList{c.knockOff});
    }
    // What the bills owe after the postings that passed (a bill's date is the earliest of its rows).
    EXPECT_EQ(openBillsOf(m_customer), (QStringList{"ADV-CR||-100", bill + "||380"}));
    EXPECT_EQ(openBillsOf(m_supplier), (QStringList{"CW/1102||-500", "PADV||60"}));
}

TEST_F(SettlementStoreTest, PastVouchersAndTheirSlips) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    creditPurchaseBill(db(), m_supplier, 80.0, "SUP-1");
    const QString r1 = receipt(200.0, {fetchedRow(bill, kNow, "200", -1)}, "first", 1001);
    const QString r2 =
        receipt(300.0, {fetchedRow(bill, kNow, "250", -1), manualRow("ADV", "", "50", -1)}, "second", 1002);
    const QString p1 = payment(80.0, {fetchedRow("SUP-1", "", "80", -1)});
    const QStringList keys = {"voucher_number", "voucher_date", "narration",
                              "total_received", "asset_name",   "party_link_code"};
    const auto text = [](const sqlite::RowSet& set, const QStringList& keys) {
        QStringList out;
        for (const sqlite::Row& row : set) {
            QStringList cells;
            for (const QString& key : keys)
                cells << row.value(key).toString();
            out << cells.join('|');
        }
        return out;
    };
    const QString c = QString::number(m_customer);
    const QString s = QString::number(m_supplier);
    EXPECT_EQ(text(store().pastVouchers(Kind::Receipt), QStringList{"customer_name"} + keys),
              (QStringList{"MEENA STORES|" + r2 + "|" + kNow + "|second|300|CITY BANK|" + c,
                           "MEENA STORES|" + r1 + "|" + kNow + "|first|200|Cash-in-Hand|" + c}));
    EXPECT_EQ(text(store().pastVouchers(Kind::Payment), QStringList{"supplier_name"} + keys),
              QStringList{"RAVI DISTRIBUTORS|" + p1 + "|" + kNow + "||80|CITY BANK|" + s});
    EXPECT_EQ(text(store().knockOffsOf(headerIdOf(r2).toLongLong()), {"bill_no", "amount", "account_sign"}),
              (QStringList{bill + "|250|-1", "ADV|50|-1"}));
    EXPECT_EQ(text(store().knockOffsOf(headerIdOf(p1).toLongLong()), {"bill_no", "amount", "account_sign"}),
              QStringList{"SUP-1|80|1"});
}

} // namespace
