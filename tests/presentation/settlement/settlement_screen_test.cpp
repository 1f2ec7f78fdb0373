// The receipt and payment screens driven as an operator would: the load, the party picker, FETCH
// BILLS and + ADD ROW, allocate full, the totals and SAVE's state, "Exceeds O/S", the messages,
// the reset and reload after a save, a failed posting, a second press, and the detail slip.
#include "presentation/settlement/settlement_screen_fixture.h"
#include "presentation/settlement/settlement_slip_dialog.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"
#include "support/failing_statement.h"
#include "support/full_disk.h"

#include <optional>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace testing_support;

namespace {

// The exact texts the snack bar shows. Tests compare the whole text, so a change of wording on the
// screen must be made here too. kFault is also used as a prefix: the full-disk and settled-bill
// tests append a sentence after it.
const QString kReceiptSaved = QStringLiteral("Receipt voucher and allocations saved cleanly!");
const QString kPaymentSaved = QStringLiteral("Payment voucher and allocations saved cleanly!");
const QString kFault = QStringLiteral("Voucher sequence encountered an execution fault.");
const QString kMismatch = QStringLiteral("The split total must match the Target Paid Amount exactly.");

// The fixture's SetUp adds MEENA STORES and RAVI DISTRIBUTORS. Adding ZARA TEXTILES here makes the
// receipt screen list two customers while the payment screen lists only the one supplier, so each
// kind shows only its own side's parties.
TEST_F(SettlementScreenTest, OpensWithItsKindsPartiesAndAccounts) {
    addCustomer("ZARA TEXTILES");
    struct Case {
        bool payment;
        QString prompt, trail, saveText, emptyText;
        QStringList parties;
    };
    // One row per kind: the picker prompt, the trail title, the save button text, the
    // empty-history text, and the party names the screen loads, in the order partyAccounts returns
    // them.
    const Case cases[] = {
        {false,
         "Select a Customer Account...",
         "RECEIPT ENTRY",
         "SAVE RECEIPT",
         "No cash receipts found.",
         {"MEENA STORES", "ZARA TEXTILES"}},
        {true,
         "Select a Supplier Account...",
         "PAYMENT ENTRY",
         "SAVE PAYMENT",
         "No cash payments found.",
         {"RAVI DISTRIBUTORS"}},
    };
    // Each open() replaces m_screen, so the receipt screen is destroyed before the payment screen
    // is built and checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trail.toStdString());
        // A screen that failed its load stays loading (see AFailedLoadLeavesTheSpinner), so
        // isLoading being false shows both screens loaded their parties, accounts and history.
        SettlementScreen& screen = c.payment ? payments() : receipts();
        EXPECT_FALSE(screen.isLoading());
        EXPECT_EQ(m_driver.textOf("settlementPartyName"), c.prompt);
        EXPECT_NE(m_driver.showing(c.trail), nullptr);
        EXPECT_EQ(m_driver.textOf("settlementSave"), c.saveText);
        EXPECT_TRUE(m_driver.isShown("settlementHistoryEmpty"));
        EXPECT_EQ(m_driver.textOf("settlementHistoryEmpty"), c.emptyText);
        QStringList names;
        for (const sqlite::Row& party : screen.partyAccounts())
            names << party.value("name").toString();
        EXPECT_EQ(names, c.parties);
        // The cash and bank accounts by name, the first one chosen.
        auto* mode = m_driver.named<QComboBox>("settlementPaymentMode");
        // CITY BANK sits first and is selected, and its code is 1002. PaymentSettlesASupplierBill
        // shows that choosing Cash-in-Hand gives 1001.
        ASSERT_EQ(mode->count(), 2);
        EXPECT_EQ(mode->itemText(0), "CITY BANK");
        EXPECT_EQ(mode->itemText(1), "Cash-in-Hand");
        EXPECT_EQ(screen.selectedPaymentAccountCode(), 1002);
        auto* date = m_driver.named<QLineEdit>("settlementVoucherDate");
        EXPECT_EQ(date->text(), "2026-12-15");
        // The voucher date is shown but cannot be typed over.
        EXPECT_TRUE(date->isReadOnly());
        EXPECT_EQ(m_driver.textOf("settlementAmount"), "0.00");
        // With no party picked, neither FETCH BILLS nor + ADD ROW is enabled. With the amount at
        // 0.00, SAVE stays off too, and the grid shows its prompt instead of rows.
        EXPECT_FALSE(m_driver.named<QWidget>("settlementFetchBills")->isEnabled());
        EXPECT_FALSE(m_driver.named<QWidget>("settlementAddRow")->isEnabled());
        EXPECT_FALSE(saveEnabled());
        EXPECT_TRUE(m_driver.isShown("settlementGridPrompt"));
    }
}

// Moving the clock before each bill dates the bills 1 and 2 December, which column 1 shows. The
// clock is then set to 15 December for the voucher itself.
TEST_F(SettlementScreenTest, ReceiptWalkFromTwoBillsToTheSavedVoucher) {
    setNow(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const QString first = creditSaleBill(db(), m_customer, 500.0);
    setNow(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    const QString second = creditSaleBill(db(), m_customer, 300.0);
    setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    SettlementScreen& screen = receipts();

    pickParty("MEENA STORES");
    EXPECT_EQ(m_driver.textOf("settlementPartyName"), "MEENA STORES");
    EXPECT_TRUE(m_driver.isShown("settlementGridPrompt"));
    m_driver.click("settlementFetchBills");
    ASSERT_EQ(grid()->rowCount(), 2);
    // Per row: the bill number; its status tip, which gives the customer's side and the
    // outstanding; the bill date; the type column "Cr", the side a receipt settles on; and an
    // allocation starting at 0.00.
    const QStringList expected[] = {{first, "Dr : ₹500.00", "2026-12-01", "Cr", "0.00"},
                                    {second, "Dr : ₹300.00", "2026-12-02", "Cr", "0.00"}};
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(
            (QStringList{cell(row, 0).data().toString(), cell(row, 0).data(Qt::StatusTipRole).toString(),
                         cell(row, 1).data().toString(), cell(row, 2).data().toString(), allocationOf(row)}),
            expected[row]);

    // The pool is 600 and SAVE is off while any of it is unallocated. Allocate full takes the
    // smaller of the bill's outstanding and what remains. Row 0 gets min(500, 600) = 500, leaving
    // 100. Row 1 gets min(300, 100) = 100, leaving 0.
    m_driver.type("settlementAmount", "600.00");
    EXPECT_FALSE(saveEnabled());
    allocateFull(0);
    EXPECT_EQ(allocationOf(0), "500.00");
    EXPECT_EQ(remaining(), "₹100.00");
    EXPECT_FALSE(remainingSettled());
    allocateFull(1);
    EXPECT_EQ(allocationOf(1), "100.00");
    EXPECT_EQ(remaining(), "₹0.00");
    EXPECT_EQ(allocated(), "₹600.00");
    EXPECT_TRUE(remainingSettled());
    // Remaining at exactly zero is what both marks the label settled and enables SAVE.
    ASSERT_TRUE(saveEnabled());
    // A pool at zero: allocate full changes nothing.
    allocateFull(1);
    EXPECT_EQ(allocationOf(1), "100.00");

    m_driver.type("settlementNarration", "December dues");
    m_driver.click("settlementSave");

    EXPECT_EQ(snackText(&screen), kReceiptSaved);
    EXPECT_EQ(snackColour(&screen), theme::kNoticeSuccess);
    // knockOffs rows read voucher_number|bill_no|amount|account_sign. One receipt clears 500 of
    // the first bill and 100 of the second, both with sign -1.
    EXPECT_EQ(knockOffs(), (QStringList{"REC/26-27/0001|" + first + "|500.0|-1",
                                        "REC/26-27/0001|" + second + "|100.0|-1"}));
    EXPECT_EQ(rows("SELECT narration FROM voucher_headers WHERE voucher_number = 'REC/26-27/0001'"),
              QStringList{"December dues"});
    // The form is back to its opening state; the account chosen stays; the history reloaded.
    EXPECT_EQ(m_driver.textOf("settlementPartyName"), "Select a Customer Account...");
    EXPECT_EQ(m_driver.textOf("settlementAmount"), "0.00");
    EXPECT_EQ(m_driver.textOf("settlementNarration"), "");
    EXPECT_FALSE(screen.isGridActive());
    EXPECT_EQ(grid()->rowCount(), 0);
    // The reset after a save keeps the cash or bank account chosen (1002 here), while the party,
    // amount, narration and grid are cleared.
    EXPECT_EQ(screen.selectedPaymentAccountCode(), 1002);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(m_driver.textOf("settlementHistoryCount"), "1");
    EXPECT_TRUE(m_driver.isShown("settlementHistoryList"));
    // The settled bill is gone; the other keeps what was left of it.
    pickParty("MEENA STORES");
    m_driver.click("settlementFetchBills");
    ASSERT_EQ(grid()->rowCount(), 1);
    // The second bill keeps 300 - 100 = 200 outstanding.
    EXPECT_EQ(cell(0, 0).data(Qt::StatusTipRole).toString(), "Dr : ₹200.00");
}

// A payment mirrors a receipt. The supplier's bill shows as Cr with its 800.00, and its row
// settles on Dr. Choosing Cash-in-Hand before the party switches the paying account to code 1001.
TEST_F(SettlementScreenTest, PaymentSettlesASupplierBill) {
    creditPurchaseBill(db(), m_supplier, 800.0, "SUP-77");
    SettlementScreen& screen = payments();
    m_driver.choose("settlementPaymentMode", "Cash-in-Hand");
    EXPECT_EQ(screen.selectedPaymentAccountCode(), 1001);
    pickParty("RAVI DISTRIBUTORS");
    m_driver.click("settlementFetchBills");
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0).data(Qt::StatusTipRole).toString(), "Cr : ₹800.00");
    EXPECT_EQ(cell(0, 2).data().toString(), "Dr");
    m_driver.type("settlementAmount", "800");
    typeAllocation(0, "800.00");
    EXPECT_EQ(remaining(), "₹0.00");
    ASSERT_TRUE(saveEnabled());
    m_driver.click("settlementSave");
    EXPECT_EQ(snackText(&screen), kPaymentSaved);
    EXPECT_EQ(knockOffs(), QStringList{"PAY/26-27/0001|SUP-77|800.0|1"});
    // The payment's two lines: the cash account with sign -1 and the supplier's own code with sign
    // +1, in line order.
    EXPECT_EQ(rows("SELECT l.account_code, l.account_sign FROM voucher_lines l JOIN voucher_headers h ON "
                   "h.id = l.header_id WHERE h.voucher_type = 'PAYMENT' ORDER BY l.id"),
              (QStringList{"1001|-1", QString::number(m_supplier) + "|1"}));
    pickParty("RAVI DISTRIBUTORS");
    m_driver.click("settlementFetchBills");
    // Once the bill is fully settled, a fetch yields no rows and the grid shows its empty label,
    // not the prompt.
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(m_driver.isShown("settlementGridEmpty"));
}

// There are three customers: MEENA STORES, Zara Textiles and ANAND AGENCIES. The cases show the
// search ignores surrounding blanks and case ("  zara " finds one). "customer" matches all three,
// so it matches by type as well as name. "ravi", the supplier, lists nothing on a receipt, and the
// none label appears.
TEST_F(SettlementScreenTest, PickerSearchesByNameOrType) {
    addCustomer("Zara Textiles");
    addCustomer("ANAND AGENCIES");
    receipts();
    PartyPickerDialog* d = openPicker();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Select Customer Account");
    struct Case {
        QString query;
        int shown;
    };
    const Case cases[] = {{"", 3}, {"  zara ", 1}, {"AGEN", 1}, {"customer", 3}, {"ravi", 0}, {"stores", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        // A new driver over the dialog each time. type() replaces the search text rather than
        // adding to it, so each case starts from an empty field.
        ui::ScreenDriver(d).type("settlementPartySearch", c.query);
        EXPECT_EQ(d->shownCount(), c.shown);
        EXPECT_EQ(ui::ScreenDriver(d).isShown("settlementPartyNone"), c.shown == 0);
    }
    ui::ScreenDriver(d).type("settlementPartySearch", "zara");
    clickPickerEntry(d, "Zara Textiles");
    // Clicking an entry in a filtered list picks that party, with its name as stored.
    EXPECT_EQ(m_screen->selectedPartyName(), "Zara Textiles");
    // The search starts empty the next time.
    PartyPickerDialog* again = openPicker();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->searchField()->text(), "");
    EXPECT_EQ(again->shownCount(), 3);
    again->reject();
}

// + ADD ROW before any fetch adds a manual row dated today and on Cr. A later fetch replaces the
// whole grid, dropping both manual rows and leaving only the one bill. A row added after the fetch
// is appended, giving two.
TEST_F(SettlementScreenTest, PickingAPartyEmptiesTheGridAndFetchDropsManualRows) {
    creditSaleBill(db(), m_customer, 500.0);
    SettlementScreen& screen = receipts();
    pickParty("MEENA STORES");
    m_driver.click("settlementAddRow");
    EXPECT_TRUE(screen.isGridActive());
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_TRUE(grid()->rows().at(0).manual);
    EXPECT_EQ(cell(0, 1).data().toString(), "2026-12-15");
    EXPECT_EQ(cell(0, 2).data().toString(), "Cr");
    m_driver.click("settlementAddRow");
    m_driver.click("settlementFetchBills");
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_FALSE(grid()->rows().at(0).manual);
    typeAllocation(0, "120");
    EXPECT_EQ(allocationOf(0), "120");
    m_driver.click("settlementAddRow");
    EXPECT_EQ(grid()->rowCount(), 2);

    // The same party again: grid emptied and waiting.
    pickParty("MEENA STORES");
    // Picking even the same party again clears the grid, its allocations and the allocated total.
    EXPECT_FALSE(screen.isGridActive());
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(m_driver.isShown("settlementGridPrompt"));
    EXPECT_EQ(allocated(), "₹0.00");
}

// The amount and the allocation are both 500.01, so the totals agree and SAVE is enabled. The bill
// owes only 500.00, so the check at the press marks the cell "Exceeds O/S", posts nothing and
// shows no snack.
TEST_F(SettlementScreenTest, AnAllocationAboveTheBillIsRefusedAtSave) {
    const QString bill = fetchOneBillOnReceipts("500.01");
    SettlementScreen& screen = *m_screen;
    typeAllocation(0, "500.01");
    // The totals let SAVE through; the check at the press does not.
    ASSERT_TRUE(saveEnabled());
    m_driver.click("settlementSave");
    EXPECT_EQ(cell(0, AllocationGridModel::AllocateColumn).data(AllocationGridModel::ErrorRole).toString(),
              "Exceeds O/S");
    EXPECT_EQ(knockOffs(), QStringList());
    EXPECT_EQ(snackText(&screen), "");

    // The mark shows only while the value is wrong: a valid allocation clears it at once, before
    // any press, and with the split incomplete the screen says what remains.
    m_driver.type("settlementAmount", "500.00");
    EXPECT_EQ(m_driver.textOf("settlementSaveHint"), "₹0.01 is allocated beyond the amount; reduce the split "
                                                     "before saving.");
    typeAllocation(0, "400.00");
    EXPECT_EQ(cell(0, AllocationGridModel::AllocateColumn).data(AllocationGridModel::ErrorRole).toString(),
              "");
    // An allocation of 400 against an amount of 500 leaves 100, so SAVE goes off and the hint
    // gives the 100.00.
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(m_driver.isShown("settlementSaveHint"));
    EXPECT_EQ(m_driver.textOf("settlementSaveHint"), "₹100.00 remains to allocate before saving.");
    typeAllocation(0, "500.00");
    EXPECT_TRUE(saveEnabled());
    EXPECT_FALSE(m_driver.isShown("settlementSaveHint"));
    m_driver.click("settlementSave");
    EXPECT_EQ(snackText(&screen), kReceiptSaved);
    EXPECT_EQ(knockOffs(), QStringList{"REC/26-27/0001|" + bill + "|500.0|-1"});
}

// The same typed text goes to the amount field and to the allocation editor, and both keep the
// same characters. A minus sign is dropped. A third decimal is dropped at the company's two
// places. The e of "1e5" is refused, leaving "15". "nan" is refused whole. "7.5" is kept as typed.
TEST_F(SettlementScreenTest, FieldsTakeOnlyUnsignedAmountsOfTheCompanyDecimals) {
    receipts();
    pickParty("MEENA STORES");
    m_driver.click("settlementAddRow");
    struct Case {
        QString typed, kept;
    };
    const Case cases[] = {{"-400", "400"}, {"12.345", "12.34"}, {"1e5", "15"}, {"nan", ""}, {"7.5", "7.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        keyIn("settlementAmount", c.typed);
        EXPECT_EQ(m_driver.textOf("settlementAmount"), c.kept);
        typeAllocation(0, c.typed);
        EXPECT_EQ(allocationOf(0), c.kept);
    }
}

// As doubles, 0.10 + 0.20 is not exactly 0.30. Compared as whole paise, 10 + 20 = 30, so nothing
// remains and SAVE is enabled.
TEST_F(SettlementScreenTest, SplitsAreComparedInWholePaise) {
    creditSaleBill(db(), m_customer, 0.30);
    receipts();
    pickParty("MEENA STORES");
    m_driver.click("settlementFetchBills");
    m_driver.click("settlementAddRow");
    m_driver.type("settlementAmount", "0.30");
    typeAllocation(0, "0.10");
    typeAllocation(1, "0.20");
    EXPECT_EQ(remaining(), "₹0.00");
    EXPECT_TRUE(saveEnabled());
    // A manual row's allocate full writes 0 in company decimals.
    allocateFull(1);
    EXPECT_EQ(allocationOf(1), "0.20"); // the pool is 0: nothing changes
    // Clearing row 1 makes the pool 0.20. Allocate full on the manual row still writes 0.00 rather
    // than taking the pool, so 0.20 remains and SAVE goes off.
    typeAllocation(1, "0");
    allocateFull(1);
    EXPECT_EQ(allocationOf(1), "0.00");
    EXPECT_EQ(remaining(), "₹0.20");
    EXPECT_FALSE(saveEnabled());
}

// The first receipt posts 200 on a manual row with no bill to clear, leaving the customer a credit
// of 200 under ADV-7. The second receipt uses that credit against the 500 bill.
TEST_F(SettlementScreenTest, CreditItemOfTheCustomerAddsToThePool) {
    creditSaleBill(db(), m_customer, 500.0);
    SettlementScreen& screen = receipts();
    // An advance received earlier under its own bill number, typed as a short date.
    pickParty("MEENA STORES");
    m_driver.click("settlementAddRow");
    typeInto(0, AllocationGridModel::BillColumn, "ADV-7");
    EXPECT_EQ(editorOf(0, AllocationGridModel::DateColumn)->text(), "2026-12-15");
    // A short date is accepted in the date cell, and it is shown back exactly as typed.
    typeInto(0, AllocationGridModel::DateColumn, "2025-03");
    m_driver.type("settlementAmount", "200");
    typeAllocation(0, "200");
    m_driver.click("settlementSave");
    ASSERT_EQ(snackText(&screen), kReceiptSaved);

    pickParty("MEENA STORES");
    m_driver.click("settlementFetchBills");
    ASSERT_EQ(grid()->rowCount(), 2);
    // Oldest first: the advance, shown whole with its short date, on "Dr"; then the bill.
    EXPECT_EQ(cell(0, 0).data().toString(), "ADV-7");
    EXPECT_EQ(cell(0, 1).data().toString(), "2025-03");
    EXPECT_EQ(cell(0, 0).data(Qt::StatusTipRole).toString(), "Cr : ₹200.00");
    EXPECT_EQ(cell(0, 2).data().toString(), "Dr");
    // Allocate full on a credit item adds its outstanding to the pool instead of taking from it.
    // With the amount at 300, allocating the 200 advance leaves 300 + 200 = 500 to allocate, which
    // the 500 bill then takes whole.
    m_driver.type("settlementAmount", "300");
    allocateFull(0); // outstanding 200 against a pool of 300
    EXPECT_EQ(remaining(), "₹500.00");
    allocateFull(1);
    EXPECT_EQ(allocationOf(1), "500.00");
    EXPECT_EQ(remaining(), "₹0.00");
    m_driver.click("settlementSave");
    EXPECT_EQ(snackText(&screen), kReceiptSaved);
    // Counts the customer's bills whose signed sum is half a paisa or more from zero. Zero means
    // the advance and the bill were both fully cleared.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM (SELECT bill_no FROM party_outstanding_ledger WHERE party_code = ? "
                   "GROUP BY bill_no HAVING ABS(SUM(amount * account_sign)) >= 0.005)",
                   {m_customer}),
              QStringList{"0"});
    EXPECT_DOUBLE_EQ(balance(m_customer), 0.0);
}

// The FullDisk guard lives only for the one press, and struck() confirms the save actually hit the
// full disk. The message is kFault plus a sentence. Comparing snapshots of everything() shows no
// row was written. The allocation is kept for another try.
TEST_F(SettlementScreenTest, AFullDiskIsSaidAfterThePrefixAndNothingIsWritten) {
    fetchOneBillOnReceipts("500");
    SettlementScreen& screen = *m_screen;
    allocateFull(0);
    const QStringList before = everything();
    {
        FullDisk full(db());
        m_driver.click("settlementSave");
        EXPECT_TRUE(full.struck());
    }
    EXPECT_EQ(snackText(&screen), kFault + " The disk is full: nothing was saved.");
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(allocationOf(0), "500.00");
}

// The FailingStatement is held in an optional so it can be dropped halfway through. While it is
// held, inserts into party_outstanding_ledger fail.
TEST_F(SettlementScreenTest, AFailedPostingKeepsTheFormAndWritesNothing) {
    fetchOneBillOnReceipts("500");
    SettlementScreen& screen = *m_screen;
    allocateFull(0);
    std::optional<FailingStatement> fault(std::in_place, db(), "INSERT INTO party_outstanding_ledger");
    const QStringList before = everything();
    m_driver.click("settlementSave");
    EXPECT_EQ(snackText(&screen), kFault);
    EXPECT_EQ(everything(), before);
    // The receipt counter staying at 0 shows the failed posting did not take a voucher number.
    EXPECT_EQ(rows("SELECT last_counter FROM voucher_sequences WHERE voucher_type = 'CASH_RECEIPT'"),
              QStringList{"0"});
    EXPECT_EQ(screen.selectedPartyCode(), m_customer);
    EXPECT_EQ(allocationOf(0), "500.00");
    EXPECT_EQ(m_driver.textOf("settlementAmount"), "500");
    EXPECT_TRUE(saveEnabled());
    // failed() confirms the posting reached the failing insert, and the console shows the posting
    // was reported as interrupted.
    EXPECT_FALSE(fault->failed().isEmpty());
    EXPECT_FALSE(consoleLines().filter("interrupted").isEmpty());

    // With the fault gone, the same kept form posts on one more press, with no re-entry needed.
    fault.reset();
    m_driver.click("settlementSave");
    EXPECT_EQ(snackText(&screen), kReceiptSaved);
}

// A second connection opened on the same file posts a receipt that clears the bill. The screen's
// grid still holds the fetch made before that. The press must refuse naming the bill, change no
// table, and keep the party, allocation and amount.
TEST_F(SettlementScreenTest, ABillSettledSinceTheFetchIsRefusedNamingItAndTheFormIsKept) {
    const QString bill = fetchOneBillOnReceipts("500");
    SettlementScreen& screen = *m_screen;
    allocateFull(0);
    // Another copy of the program, on a connection of its own, settles the bill from the same fetch.
    const std::shared_ptr<sqlite::Database> other = sqlite::Database::openPlain(dbPath());
    SettlementStore(*other).postSettlement({.kind = settlement::Kind::Receipt,
                                            .partyCode = m_customer,
                                            .cashOrBankCode = 1001,
                                            .amount = 500.0,
                                            .voucherDate = "2026-12-15T10:00:00.000",
                                            .rows = {fetchedRow(bill, "", "500", -1)}});
    const QStringList before = everyTable(db());
    m_driver.click("settlementSave");
    EXPECT_EQ(snackText(&screen),
              kFault + " Bill " + bill + " is already settled. Fetch the bills again; nothing was posted.");
    EXPECT_EQ(everyTable(db()), before);
    EXPECT_EQ(screen.selectedPartyCode(), m_customer);
    EXPECT_EQ(allocationOf(0), "500.00");
    EXPECT_EQ(m_driver.textOf("settlementAmount"), "500");
    EXPECT_TRUE(saveEnabled());
    // Fetched again, the grid no longer offers the bill.
    m_driver.click("settlementFetchBills");
    EXPECT_EQ(grid()->rowCount(), 0);
}

// A fetched bill's type cell is neither editable nor settable through setData. Its row keeps "Cr".
TEST_F(SettlementScreenTest, AFetchedBillKeepsItsSideAndALookAlikeReferenceCountsAsThatBill) {
    const QString bill = fetchOneBillOnReceipts("600");
    SettlementScreen& screen = *m_screen;
    // The bill's row stays on the side that settles it.
    const QModelIndex type = cell(0, AllocationGridModel::TypeColumn);
    EXPECT_FALSE(type.flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(grid()->setData(type, +1));
    EXPECT_EQ(type.data().toString(), "Cr");

    // A row typed by hand under the bill's number, in another case and between blanks, counts
    // with the bill's own row against its 500.00.
    typeAllocation(0, "400");
    m_driver.click("settlementAddRow");
    typeInto(1, AllocationGridModel::BillColumn, " " + bill.toLower() + " ");
    typeAllocation(1, "200");
    ASSERT_TRUE(saveEnabled());
    const QStringList before = everyTable(db());
    m_driver.click("settlementSave");
    for (const int row : {0, 1})
        EXPECT_EQ(
            cell(row, AllocationGridModel::AllocateColumn).data(AllocationGridModel::ErrorRole).toString(),
            "Exceeds O/S");
    EXPECT_EQ(everyTable(db()), before);

    // Within what the bill owes, the two rows settle it under its own number.
    m_driver.type("settlementAmount", "500");
    typeAllocation(1, "100");
    m_driver.click("settlementSave");
    ASSERT_EQ(snackText(&screen), kReceiptSaved);
    const QString number =
        rows("SELECT voucher_number FROM voucher_headers WHERE voucher_type = 'RECEIPT'").value(0);
    EXPECT_EQ(knockOffs(),
              (QStringList{number + "|" + bill + "|400.0|-1", number + "|" + bill + "|100.0|-1"}));
}

// A book written before a supplier's bill number was one bill can hold "CW/1010" and "cw/1010 "
// as two bills: each fetched row is held to its own outstanding, not to its look-alike's.
TEST_F(SettlementScreenTest, LookAlikeFetchedBillsAreEachHeldToTheirOwnOutstanding) {
    // The second bill is renamed in the ledger to "cw/1010 ", so two distinct bills look alike
    // once case and blanks are ignored.
    creditPurchaseBill(db(), m_supplier, 2205.0, "CW/1010", "2026-12-01T00:00:00.000");
    creditPurchaseBill(db(), m_supplier, 213.73, "CW/1011", "2026-12-02T00:00:00.000");
    db().execute("UPDATE party_outstanding_ledger SET bill_no = 'cw/1010 ' WHERE bill_no = 'CW/1011'");
    SettlementScreen& screen = payments();
    pickParty("RAVI DISTRIBUTORS");
    m_driver.click("settlementFetchBills");
    ASSERT_EQ(grid()->rowCount(), 2);
    ASSERT_EQ(cell(0, 0).data().toString(), "CW/1010");
    m_driver.type("settlementAmount", "2205.00");
    // Allocating all 2205 to CW/1010 is not marked, because only CW/1010's own outstanding counts.
    // After the save, only the look-alike remains, and it keeps its stored text exactly.
    allocateFull(0);
    EXPECT_EQ(allocationOf(0), "2205.00");
    m_driver.click("settlementSave");
    EXPECT_EQ(cell(0, AllocationGridModel::AllocateColumn).data(AllocationGridModel::ErrorRole).toString(),
              "");
    ASSERT_EQ(snackText(&screen), kPaymentSaved);
    pickParty("RAVI DISTRIBUTORS");
    m_driver.click("settlementFetchBills");
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0).data().toString(), "cw/1010 ");
}

// A row typed by hand off the advance's side must settle a fetched bill of its number: on a
// receipt a "Dr" row under a new number is marked at SAVE and nothing is posted; the posting
// refuses it too, naming the row, when the grid is not asked.
TEST_F(SettlementScreenTest, AManualRowThatWouldRaiseABillIsRefused) {
    // A type of +1 puts the manual row on Dr. With the amount at 100, SAVE is enabled with 100 on
    // the Dr row and 200 on another, so the Dr row counts against the total: 200 - 100 = 100.
    fetchOneBillOnReceipts("100");
    m_driver.click("settlementAddRow");
    typeInto(1, AllocationGridModel::BillColumn, "DRTEST");
    ASSERT_TRUE(grid()->setData(cell(1, AllocationGridModel::TypeColumn), +1));
    typeAllocation(1, "100");
    m_driver.click("settlementAddRow");
    typeAllocation(2, "200");
    ASSERT_TRUE(saveEnabled());
    const QStringList before = everyTable(db());
    m_driver.click("settlementSave");
    // The Dr row under a number no fetched bill has is marked with kRaisesText at the press, and
    // the tables stay unchanged.
    EXPECT_EQ(cell(1, AllocationGridModel::AllocateColumn).data(AllocationGridModel::ErrorRole).toString(),
              AllocationGridModel::kRaisesText);
    EXPECT_EQ(everyTable(db()), before);
    // Back on the advance's side, the row is an advance and the receipt posts.
    ASSERT_TRUE(grid()->setData(cell(1, AllocationGridModel::TypeColumn), -1));
    // Row 1, back on -1, now adds 100 by itself, so row 2 must go to 0 for the split to equal the
    // amount.
    typeAllocation(2, "0");
    m_driver.click("settlementSave");
    EXPECT_EQ(snackText(m_screen.get()), kReceiptSaved);
}

// Three clicks are queued and then delivered during the wait. The count of RECEIPT headers shows
// exactly one voucher was posted.
TEST_F(SettlementScreenTest, QueuedPressesPostOnce) {
    fetchOneBillOnReceipts("500");
    allocateFull(0);
    auto* save = m_driver.named<QPushButton>("settlementSave");
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(save, &QPushButton::click, Qt::QueuedConnection);
    QTest::qWait(50);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM voucher_headers WHERE voucher_type = 'RECEIPT'"), QStringList{"1"});
}

// A split of 400 against 500 disables SAVE. Enabling the button by hand and clicking it shows the
// press checks the split itself: it shows the mismatch message in the error colour and posts no
// knock-off.
TEST_F(SettlementScreenTest, SaveChecksTheSplitAgainBeforePosting) {
    fetchOneBillOnReceipts("500");
    SettlementScreen& screen = *m_screen;
    typeAllocation(0, "400");
    EXPECT_FALSE(saveEnabled());
    // A press that reaches the button anyway is checked again.
    auto* save = m_driver.named<QPushButton>("settlementSave");
    save->setEnabled(true);
    save->click();
    EXPECT_EQ(knockOffs(), QStringList());
    EXPECT_EQ(snackText(&screen), kMismatch);
    EXPECT_EQ(snackColour(&screen), theme::kNoticeError);
}

// Two vouchers are posted through the store rather than the screen, so each screen's history holds
// exactly the one that openTheOneSlip needs. The receipt uses account 1001 (Cash-in-Hand) and the
// payment uses 1002 (CITY BANK).
TEST_F(SettlementScreenTest, PastVoucherOpensItsSlip) {
    const QString bill = creditSaleBill(db(), m_customer, 500.0);
    creditPurchaseBill(db(), m_supplier, 80.0, "SUP-1");
    SettlementStore store(db());
    store.postSettlement({.kind = settlement::Kind::Receipt,
                          .partyCode = m_customer,
                          .cashOrBankCode = 1001,
                          .amount = 300,
                          .narration = "",
                          .voucherDate = "2026-12-14T09:00:00.000",
                          .rows = {fetchedRow(bill, "", "250", -1), manualRow("ADV", "", "50", -1)}});
    store.postSettlement({.kind = settlement::Kind::Payment,
                          .partyCode = m_supplier,
                          .cashOrBankCode = 1002,
                          .amount = 80,
                          .narration = "Cleared",
                          .voucherDate = "2026-12-14T10:00:00.000",
                          .rows = {fetchedRow("SUP-1", "", "80", -1)}});
    struct Case {
        bool payment;
        QStringList lines; // title, number, date, party, mode, narration, total caption, total
        QStringList bills;
    };
    // The receipt's empty narration is shown as "--". The receipt's rows show Cr and the payment's
    // row shows Dr, matching the sign -1 they were posted with on each kind.
    const Case cases[] = {
        {false,
         {"RECEIPT VOUCHER DETAILED SLIP", "REC/26-27/0001", "2026-12-14", "MEENA STORES", "Cash-in-Hand",
          "--", "TOTAL RECEIPT AMOUNT", "₹300.00"},
         {bill + "|Cr|₹250.00", "ADV|Cr|₹50.00"}},
        {true,
         {"PAYMENT VOUCHER DETAILED SLIP", "PAY/26-27/0001", "2026-12-14", "RAVI DISTRIBUTORS", "CITY BANK",
          "Cleared", "TOTAL PAYMENT AMOUNT", "₹80.00"},
         {"SUP-1|Dr|₹80.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.first().toStdString());
        if (c.payment)
            payments();
        else
            receipts();
        SettlementSlipDialog* slip = openTheOneSlip();
        ASSERT_NE(slip, nullptr);
        ui::ScreenDriver in(slip);
        EXPECT_EQ((QStringList{in.textOf("slipTitle"), in.textOf("slipNumber"), in.textOf("slipDate"),
                               in.textOf("slipParty"), in.textOf("slipMode"), in.textOf("slipNarration"),
                               in.textOf("slipTotalCaption"), in.textOf("slipTotal")}),
                  c.lines);
        EXPECT_NE(in.showing(c.payment ? "Paid To:" : "Received From:"), nullptr);
        QStringList shown;
        QAbstractItemModel* bills = slip->bills()->model();
        for (int row = 0; row < bills->rowCount(); ++row)
            shown << bills->index(row, 0).data().toString() + "|" + bills->index(row, 1).data().toString() +
                         "|" + bills->index(row, 2).data().toString();
        EXPECT_EQ(shown, c.bills);
        // The first row's side is green on a payment and in the error colour on a receipt.
        EXPECT_EQ(bills->index(0, 1).data(Qt::ForegroundRole).value<QColor>(),
                  c.payment ? theme::kLedgerGreen : theme::kNoticeError);
        in.click("slipDone");
        // Done must close and remove the slip. The wait ends only once no SettlementSlipDialog is
        // left under the screen.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return m_screen->findChild<SettlementSlipDialog*>() == nullptr; }));
    }
}

TEST_F(SettlementScreenTest, AtThreeDecimalsTheBillsAndTheSlipsBreakdownKeepTheCompanysThree) {
    // The company's places are raised to three straight in the profile, before the bill and
    // voucher exist.
    db().execute("UPDATE company_profile SET decimal_places = 3");
    const QString bill = creditSaleBill(db(), m_customer, 500.125);
    // The 500.125 bill gets 250 of this receipt, leaving 250.125. The 50.125 manual row stays open
    // as a credit.
    SettlementStore(db()).postSettlement(
        {.kind = settlement::Kind::Receipt,
         .partyCode = m_customer,
         .cashOrBankCode = 1001,
         .amount = 300.125,
         .narration = "",
         .voucherDate = "2026-12-14T09:00:00.000",
         .rows = {fetchedRow(bill, "", "250", -1), manualRow("ADV", "", "50.125", -1)}});
    receipts();

    // The slip's total and its breakdown are at the company's places.
    SettlementSlipDialog* slip = openTheOneSlip();
    ASSERT_NE(slip, nullptr);
    ui::ScreenDriver in(slip);
    EXPECT_EQ(in.textOf("slipTotal"), "₹300.125");
    QAbstractItemModel* bills = slip->bills()->model();
    ASSERT_EQ(bills->rowCount(), 2);
    EXPECT_EQ(bills->index(0, 2).data().toString(), "₹250.000");
    EXPECT_EQ(bills->index(1, 2).data().toString(), "₹50.125");
    in.click("slipDone");
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_screen->findChild<SettlementSlipDialog*>() == nullptr; }));

    // The bill's outstanding, the allocation and the totals all take the company's three.
    pickParty("MEENA STORES");
    m_driver.click("settlementFetchBills");
    // The sale's bill and the advance the manual row left open.
    ASSERT_EQ(grid()->rowCount(), 2);
    // The test does not assume which of the two rows comes first, so it finds the sale's row by
    // its bill number.
    const int saleRow = cell(0, 0).data().toString() == bill ? 0 : 1;
    EXPECT_EQ(cell(saleRow, 0).data().toString(), bill);
    EXPECT_EQ(cell(saleRow, 0).data(Qt::StatusTipRole).toString(), "Dr : ₹250.125");
    EXPECT_EQ(cell(1 - saleRow, 0).data(Qt::StatusTipRole).toString(), "Cr : ₹50.125");
    // 100.5 is under the bill's 250.125, so allocate full takes all of it. It is shown at three
    // places as 100.500, and nothing remains.
    m_driver.type("settlementAmount", "100.5");
    allocateFull(saleRow);
    EXPECT_EQ(allocationOf(saleRow), "100.500");
    EXPECT_EQ(allocated(), "₹100.500");
    EXPECT_EQ(remaining(), "₹0.000");
}

TEST_F(SettlementScreenTest, AFailedLoadLeavesTheSpinner) {
    // Hiding voucher_lines makes the screen's load fail. The screen stays loading, shows its
    // spinner and logs the error.
    db().execute("ALTER TABLE voucher_lines RENAME TO voucher_lines_hidden");
    SettlementScreen& screen = receipts();
    EXPECT_TRUE(screen.isLoading());
    EXPECT_TRUE(m_driver.isShown("settlementSpinner"));
    EXPECT_FALSE(consoleLines().filter("Settlement Load Error").isEmpty());
    // The screen is destroyed and the table is restored before TearDown, whose register check
    // reads voucher_lines.
    m_screen.reset();
    db().execute("ALTER TABLE voucher_lines_hidden RENAME TO voucher_lines");
}

// The RECEIPT and PAYMENT cards are each found in the dashboard's launcher grid by title label. A
// click must push a settlement screen of the matching kind as the second page. Popping returns to
// the dashboard for the next card.
TEST_F(SettlementScreenTest, DashboardCardsOpenTheTwoScreens) {
    Navigator nav;
    auto* dash = new DashboardScreen;
    nav.push(dash);
    nav.show();
    for (const QString& title : {QStringLiteral("RECEIPT"), QStringLiteral("PAYMENT")}) {
        SCOPED_TRACE(title.toStdString());
        QWidget* card = nullptr;
        for (QWidget* w : dash->findChild<QWidget*>("launcherGrid")->findChildren<QWidget*>("launcherCard"))
            if (w->findChild<QLabel*>("launcherCardTitle")->text() == title)
                card = w;
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card, Qt::LeftButton);
        ASSERT_EQ(nav.depth(), 2);
        auto* screen = qobject_cast<SettlementScreen*>(nav.currentWidget());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->kind().trail, title + " ENTRY");
        nav.pop();
    }
}

} // namespace
