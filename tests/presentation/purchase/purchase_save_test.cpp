// SAVE, NEW and PRINT of the purchase entry: the refusals before a posting, the rows a saved bill
// stores and the lock on SAVE, a failed posting and a failed reload, the grand total shown being
// the one posted, and the printed bill read back from the copy taken at SAVE.
#include "purchase_screen_fixture.h"

#include "presentation/widgets/app_utils.h"
#include "support/full_disk.h"

#include <QLineEdit>

using namespace testing_support;

namespace {

// Adds helpers to the purchase screen fixture for entering a bill, counting posted documents and
// reading the last print.
class PurchaseSaveTest : public PurchaseScreenTest {
protected:
    // A bill of 30 BOLT at 50 (1500 before tax) with `billNo` typed, on the screen.
    void enterBill(const QString& billNo = "SUP-9", const QString& product = "BOLT") {
        // 30 at 50 is 1500 before tax. At 18% within one state that adds 135 CGST and 135 SGST,
        // for 1770 in all.
        addToCart(product, "30", "50");
        typeBillNo(billNo);
    }
    int documents() {
        // Counts vouchers numbered "PUR/...", which tells how many times a bill was actually
        // posted.
        return int(db().rawQueryFirst(
                           "SELECT COUNT(*) AS n FROM inventory_vouchers WHERE voucher_number LIKE 'PUR/%'")
                       .value("n")
                       .toLongLong());
    }
    QString lastPrintedText() const {
        // An empty job list fails the test here, yet the helper still returns an empty string so
        // the caller's checks run and report too.
        EXPECT_FALSE(m_printer.jobs().isEmpty());
        return m_printer.jobs().isEmpty() ? QString() : pdfToText(m_printer.jobs().last().pdf);
    }
};

TEST_F(PurchaseSaveTest, AnEmptyCartAndABlankBillNumberAreRefusedInEveryModeWithoutAPosting) {
    company();
    storeProduct("BOLT", 50.0, 10);
    const qint64 ravi = supplier("RAVI");
    openScreen();
    // A snapshot of the books; comparing it at the end shows that no refused SAVE wrote anything.
    const QStringList before = everything();
    save();
    EXPECT_EQ(toastText(), "Can not process the empty cart...");
    EXPECT_EQ(toastIcon(), "checkCircleRounded");

    addToCart("BOLT", "2", "50");
    const struct {
        const char* mode;
        const char* billNo;
    } cases[] = {{"UPI", " "}, {"CASH", ""}, {"CASH", "   "}, {"CREDIT", ""}, {"CREDIT", "      "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " [" + c.billNo + "]");
        // The card opens the picker from cash, never from the bank.
        if (QString(c.mode) == "CREDIT")
            pickSupplier(ravi);
        else
            m_driver.click(QStringLiteral("purchaseMode") + c.mode);
        EXPECT_EQ(m_screen->paymentMode(), c.mode);
        typeBillNo(c.billNo);
        save();
        EXPECT_EQ(toastText(), AppUtils::kWarningText);
        EXPECT_EQ(toastIcon(), "warningAmberRounded");
        EXPECT_FALSE(m_screen->isSaved());
        // SAVE stays enabled after a refusal, so the entry can be corrected and saved again.
        EXPECT_TRUE(m_driver.named<QPushButton>("purchaseSaveButton")->isEnabled());
    }
    EXPECT_EQ(everything(), before);
    // The total is written to the console only on a posting (see the credit test), so its absence
    // confirms no posting began.
    EXPECT_TRUE(consoleLines().filter("absoult total purchase value").isEmpty());
}

TEST_F(PurchaseSaveTest, ACreditBillPostsItsRowsLocksSaveAndTheScreenMovesOnToTheNextNumber) {
    company();
    const qint64 bolt = storeProduct("BOLT", 40.0, 10);
    const qint64 ravi = supplier("RAVI", "TAMIL NADU");
    const QString r = QString::number(ravi);
    openScreen();
    // The padded number is stored trimmed as "SUP-9" but left as typed in the field.
    enterBill(" SUP-9 ");
    pickSupplier(ravi);
    // Queues the date that the next click on the bill date field picks.
    m_answers.pickNext(QDate(2026, 12, 1));
    m_driver.click("purchaseBillDate");
    EXPECT_EQ(m_driver.textOf("purchaseGrandTotal"), "₹1770.00");
    save();

    EXPECT_EQ(toastText(), PurchaseScreen::kSaved);
    EXPECT_TRUE(consoleLines().contains("absoult total purchase value : 1500.0"));
    // The voucher date is the fixture's current time. The bill date is the picked day at that same
    // time. The supplier's state gives the CGST/SGST split of 135 each, with IGST 0.
    EXPECT_EQ(
        rows(
            "SELECT voucher_number, party_code, voucher_date, total_amount, payment_mode, voucher_direction, "
            "bill_no, bill_date, cgst_total, sgst_total, igst_total FROM inventory_vouchers"),
        QStringList{
            "PUR/26-27/0001|" + r +
            "|2026-12-15T10:30:05.123|1770.0|CREDIT|INWARD|SUP-9|2026-12-01T10:30:05.123|135.0|135.0|0.0"});
    // A stock multiplier of 1 marks the line as inward.
    EXPECT_EQ(
        rows("SELECT product_id, item_name, quantity, rate, stock_multiplier FROM inventory_voucher_items"),
        QStringList{QString::number(bolt) + "|BOLT|30.0|50.0|1"});
    // 1003 is debited 1500 and 2001 and 2002 135 each, while the supplier's own code is credited
    // 1770 with sign -1. The debits, 1500 + 135 + 135, equal the credit.
    EXPECT_EQ(
        rows("SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h ON "
             "h.id = l.header_id WHERE h.voucher_number = 'PUR/26-27/0001' ORDER BY l.id"),
        (QStringList{"1003|1500.0|1", "2001|135.0|1", "2002|135.0|1", r + "|1770.0|-1"}));
    // A credit bill leaves the supplier's bill as an outstanding amount under its trimmed number.
    EXPECT_EQ(rows("SELECT party_code, bill_no, amount, account_sign FROM party_outstanding_ledger"),
              QStringList{r + "|SUP-9|1770.0|-1"});

    EXPECT_TRUE(m_screen->isSaved());
    EXPECT_FALSE(m_driver.named<QPushButton>("purchaseSaveButton")->isEnabled());
    EXPECT_TRUE(m_driver.named<QPushButton>("purchasePrintButton")->property("armed").toBool());
    // The saved bill shows its own number, not the next one's.
    EXPECT_EQ(m_driver.textOf("purchaseVoucherNumber"), "PUR/26-27/0001");
    // The reload shows the new stock; the bill stays on screen.
    EXPECT_EQ(catalogueModel()->index(0, 0).data(PurchaseCatalogModel::BadgeTextRole).toString(), "40 PCS");
    EXPECT_EQ(cartLines().size(), 1);
    EXPECT_EQ(m_driver.textOf("purchaseBillNo"), " SUP-9 ");
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "RAVI [SUPPLIER]");
}

TEST_F(PurchaseSaveTest, ASavedBillShowsItsStoredNumberAndTakesNoEditOfItsLinesUntilNew) {
    company();
    const qint64 bolt =
        storeProduct("BOLT", 40.0, 10, 18.0, QStringLiteral("PCS"), QStringLiteral("4000001"));
    storeProduct("HEX NUT", 2.0, 0);
    openScreen();
    m_driver.activate();
    // Clears the search before typing, so each scan is the code alone. qWait(0) lets the queued
    // handling of Enter run before the checks.
    const auto scan = [this] {
        auto* search = m_driver.named<QLineEdit>("purchaseCatalogSearch");
        search->setFocus(Qt::OtherFocusReason);
        search->clear();
        QTest::keyClicks(search, "4000001");
        m_driver.press(Qt::Key_Return);
        QTest::qWait(0);
    };
    enterBill("SUP-5");
    addToCart("HEX NUT", "4", "2");
    save();
    ASSERT_TRUE(m_screen->isSaved());
    EXPECT_EQ(QStringList{m_driver.textOf("purchaseVoucherNumber")},
              rows("SELECT voucher_number FROM inventory_vouchers"));
    const QStringList posted = cartLines();
    const QStringList books = everything();

    // The catalogue's dialog, a scan, the steps, the line dialog and the removal change nothing.
    addToCart("HEX NUT", "9", "2");
    scan();
    step(0, +1);
    step(1, -1);
    auto* cart = m_driver.named<QListView>("purchaseCartList");
    cart->setFocus(Qt::TabFocusReason);
    cart->setCurrentIndex(cart->model()->index(0, 0));
    // An answer is queued, but the asked count stays 2, which shows that F2 never opened the line
    // dialog on a saved bill.
    PurchaseQuantityDialog::testHook().answerNext(RestockAnswer{"1", "1"});
    m_driver.press(Qt::Key_F2);
    m_driver.press(Qt::Key_Delete);
    QTest::qWait(0);
    EXPECT_EQ(PurchaseQuantityDialog::testHook().asked().size(), 2); // the two before SAVE
    EXPECT_EQ(cartLines(), posted);
    EXPECT_EQ(m_driver.textOf("purchaseVoucherNumber"), "PUR/26-27/0001");
    EXPECT_EQ(everything(), books);

    // NEW opens the next bill, whose lines take edits again.
    m_driver.click("purchaseNewButton");
    // NEW moves the number on to 0002, and the scan adds a line again.
    EXPECT_EQ(m_driver.textOf("purchaseVoucherNumber"), "PUR/26-27/0002");
    scan();
    ASSERT_EQ(cartLines().size(), 1);
    EXPECT_EQ(cartLines().first().section('|', 0, 1), QString::number(bolt) + "|1");
}

TEST_F(PurchaseSaveTest, AWalkInBillIsSettledFromCashOrTheFirstBank) {
    const struct {
        const char* mode;
        qint64 settlement;
    } cases[] = {{"CASH", 1001}, {"UPI", 1002}};
    // With tax off, the total is the bare 1500 and no tax lines are posted.
    company({.taxEnabled = false});
    storeProduct("BOLT", 50.0, 0);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh navigator and screen for each case. Distinct bill numbers W-1 and W-2 match the
        // voucher numbers 0001 and 0002 built from n.
        m_navigator.reset();
        openScreen();
        enterBill("W-" + QString::number(++n));
        m_driver.click(QStringLiteral("purchaseMode") + c.mode);
        save();
        EXPECT_EQ(toastText(), PurchaseScreen::kSaved);
        const QString number = QStringLiteral("PUR/26-27/000") + QString::number(n);
        EXPECT_EQ(rows("SELECT payment_mode, party_code, total_amount FROM inventory_vouchers WHERE "
                       "voucher_number = ?",
                       {number}),
                  QStringList{QString(c.mode) + "|NULL|1500.0"});
        EXPECT_EQ(rows("SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN "
                       "voucher_headers h ON "
                       "h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id",
                       {number}),
                  (QStringList{"1003|1500.0|1", QString::number(c.settlement) + "|1500.0|-1"}));
    }
    // Walk-in bills carry a NULL party and leave nothing outstanding.
    EXPECT_TRUE(rows("SELECT * FROM party_outstanding_ledger").isEmpty());
}

TEST_F(PurchaseSaveTest, ASecondClickOrAQueuedPressNeverPostsTheBillTwiceAndNewUnlocksSave) {
    company();
    storeProduct("BOLT", 50.0, 0);
    openScreen();
    enterBill();
    auto* saveButton = m_driver.named<QPushButton>("purchaseSaveButton");
    // Two presses queued before the first is handled.
    QMetaObject::invokeMethod(saveButton, &QPushButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(saveButton, &QPushButton::click, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    save();
    EXPECT_EQ(documents(), 1);
    EXPECT_TRUE(m_screen->isSaved());

    m_driver.click("purchaseNewButton");
    EXPECT_EQ(toastText(), "New purchase entry enabled..");
    EXPECT_TRUE(saveButton->isEnabled());
    EXPECT_TRUE(m_screen->purchaseCart().isEmpty());
    // NEW returns the card to walk-in and enables only the CASH and UPI chips.
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "Walk-in / Immediate Purchase");
    EXPECT_EQ(enabledChips(), QStringList({"CASH", "UPI"}));
    // The bill number stays for the next bill; PRINT waits for its save.
    EXPECT_EQ(m_driver.textOf("purchaseBillNo"), "SUP-9");
    m_driver.click("purchasePrintButton");
    EXPECT_EQ(toastText(), "Please Save the purchase bill before Print");
    EXPECT_TRUE(m_printer.jobs().isEmpty());
    addToCart("BOLT", "1", "50");
    save();
    // The new bill posts as a second document, so the SAVE lock was lifted.
    EXPECT_EQ(documents(), 2);
}

TEST_F(PurchaseSaveTest, AFailedPostingWritesNothingAndUnlocksSaveForAnotherTry) {
    company();
    const qint64 bolt = storeProduct("BOLT", 50.0, 0);
    // A non-numeric tax rate makes the posting fail with a "not a number" error, which is logged
    // once.
    db().execute("UPDATE products SET tax_percent = 'abc' WHERE id = ?", {bolt});
    openScreen();
    enterBill();
    const QStringList before = everything();
    save();
    EXPECT_EQ(toastText(), AppUtils::kErrorText);
    EXPECT_EQ(toastIcon(), "errorOutlineRounded");
    const QStringList failures = consoleLines().filter("Purchase Submission Exception: ");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains("not a number")) << failures.first().toStdString();
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(m_screen->isSaved());
    EXPECT_TRUE(m_driver.named<QPushButton>("purchaseSaveButton")->isEnabled());

    // After the rate is repaired, the next SAVE posts exactly one document, so the failed try left
    // nothing behind.
    db().execute("UPDATE products SET tax_percent = 18.0 WHERE id = ?", {bolt});
    save();
    EXPECT_EQ(toastText(), PurchaseScreen::kSaved);
    EXPECT_EQ(documents(), 1);
}

TEST_F(PurchaseSaveTest, AFullDiskIsSaidAfterTheToastsTextAndNothingIsWritten) {
    company();
    storeProduct("BOLT", 50.0, 0);
    openScreen();
    enterBill();
    const QStringList before = everything();
    {
        // While this object is in scope, writes to the database fail; struck() confirms the
        // failure was actually hit.
        FullDisk full(db());
        save();
        EXPECT_TRUE(full.struck());
    }
    // The disk-full sentence follows the general error text in the toast.
    EXPECT_EQ(toastText(), AppUtils::kErrorText + " The disk is full: nothing was saved.");
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(m_screen->isSaved());
}

TEST_F(PurchaseSaveTest, AReloadFailingAfterThePostingKeepsTheSuccessAndTheSavedBill) {
    company();
    storeProduct("BOLT", 50.0, 0);
    openScreen();
    enterBill();
    // Statements fail only around this SAVE. The document is still posted, so the failure fell
    // after the posting, on the reload.
    failStatements(true);
    save();
    stopFailingStatements();
    EXPECT_EQ(documents(), 1);
    EXPECT_EQ(toastText(), PurchaseScreen::kSaved);
    EXPECT_TRUE(consoleLines().filter("Purchase Submission Exception").isEmpty())
        << consoleLines().join('\n').toStdString();
    EXPECT_TRUE(m_screen->isSaved());
    // The failed reload shows a retry button and the text "interrupted", while the save still
    // counts as a success.
    EXPECT_TRUE(m_driver.isShown("purchaseRetryButton"));
    EXPECT_EQ(m_driver.textOf("purchaseFailureText"), "interrupted");

    m_driver.click("purchaseRetryButton");
    EXPECT_TRUE(m_driver.isShown("purchaseCartList"));
    // After the retry the cart is back and SAVE stays locked. A further save posts nothing new,
    // and PRINT still works.
    EXPECT_FALSE(m_driver.named<QPushButton>("purchaseSaveButton")->isEnabled());
    save();
    EXPECT_EQ(documents(), 1);
    m_driver.click("purchasePrintButton");
    EXPECT_EQ(m_printer.jobs().size(), 1);
}

TEST_F(PurchaseSaveTest, TheGrandTotalShownIsTheOnePosted) {
    const struct {
        const char* label;
        QVariant productTax;
        std::optional<QVariant> supplierState;
        const char* shownTotal;
        const char* storedTaxes; // cgst|sgst|igst
    } cases[] = {
        {"a product without a tax rate at 18 %", QVariant(), std::nullopt, "₹1770.00", "135.0|135.0|0.0"},
        {"a product at 5 %", 5.0, std::nullopt, "₹1575.00", "37.5|37.5|0.0"},
        {"a supplier with an emptied state", 18.0, QVariant(""), "₹1770.00", "0.0|0.0|270.0"},
        {"a supplier in the state typed loosely", 18.0, QVariant(" tamil nadu "), "₹1770.00",
         "135.0|135.0|0.0"},
        {"a supplier with no state", 18.0, QVariant(), "₹1770.00", "135.0|135.0|0.0"},
        {"a supplier in another state", 18.0, QVariant("KERALA"), "₹1770.00", "0.0|0.0|270.0"},
    };
    company();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ++n;
        m_navigator.reset();
        // A distinct product and supplier per case, so each addToCart and pick finds only that
        // case's record.
        const QString product = "BOLT " + QString::number(n);
        storeProduct(product, 50.0, 0, c.productTax);
        const std::optional<qint64> code =
            c.supplierState ? std::optional<qint64>(supplier("RAVI " + QString::number(n), *c.supplierState))
                            : std::nullopt;
        openScreen();
        enterBill("B-" + QString::number(n), product);
        if (code)
            pickSupplier(*code);
        EXPECT_EQ(m_driver.textOf("purchaseGrandTotal"), c.shownTotal);
        save();
        ASSERT_EQ(toastText(), PurchaseScreen::kSaved);
        const QStringList stored = rows("SELECT total_amount, cgst_total, sgst_total, igst_total FROM "
                                        "inventory_vouchers WHERE bill_no = ?",
                                        {"B-" + QString::number(n)});
        ASSERT_EQ(stored.size(), 1);
        // The stored total, printed with ₹ at 2 places, must equal the text shown before SAVE.
        EXPECT_EQ("₹" + QString::number(stored.first().section('|', 0, 0).toDouble(), 'f', 2), c.shownTotal);
        EXPECT_EQ(stored.first().section('|', 1), c.storedTaxes);
    }
}

TEST_F(PurchaseSaveTest, PrintPrintsTheBillAsPostedWhateverWasEditedAfterwards) {
    company();
    storeProduct("BOLT", 50.0, 0);
    storeProduct("HEX NUT", 2.0, 0);
    const qint64 ravi =
        supplier("Ravi Traders", "KERALA", "9840012345", "4 Harbour Road, Kochi", "32ABCDE1234F1Z5");
    openScreen();
    // PRINT is refused until the bill is saved.
    m_driver.click("purchasePrintButton");
    EXPECT_EQ(toastText(), "Please Save the purchase bill before Print");
    EXPECT_TRUE(m_printer.jobs().isEmpty());

    enterBill(" SUP-77 ");
    pickSupplier(ravi);
    m_answers.pickNext(QDate(2026, 12, 1));
    m_driver.click("purchaseBillDate");
    save();
    ASSERT_TRUE(m_screen->isSaved());
    // Edits after the posting: another line, a step, the bill number emptied, another bill date.
    addToCart("HEX NUT", "9", "2");
    step(0, +1);
    typeBillNo("");
    m_answers.pickNext(QDate(2026, 12, 9));
    m_driver.click("purchaseBillDate");
    m_driver.click("purchasePrintButton");

    ASSERT_EQ(m_printer.jobs().size(), 1);
    // Printed under our voucher number, the supplier's bill number labelled beside it.
    EXPECT_EQ(m_printer.jobs().first().jobName, "PURCHASEBILL_PUR_26-27_0001.pdf");
    const QString text = lastPrintedText();
    for (const char* expected :
         {"PURCHASE BILL", "SUPPLIER / VENDOR:", "PUR/26-27/0001", "Supplier Bill No: SUP-77", "2026-12-01",
          "RAVI TRADERS", "4 Harbour Road, Kochi", "Contact: 9840012345", "Party GSTIN: 32ABCDE1234F1Z5",
          "BOLT", "IGST", "1770.00"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // The supplier's name as stored: the card's tag is the screen's, not the paper's.
    for (const char* absent : {"HEX NUT", "2026-12-09", "PUR/26-27/0002", "CGST", "[SUPPLIER]", "SUPPLIER]"})
        EXPECT_FALSE(text.contains(absent)) << absent << "\n" << text.toStdString();
    // The posted document carries IGST, as the print does.
    EXPECT_EQ(rows("SELECT igst_total FROM inventory_vouchers"), QStringList{"270.0"});
}

TEST_F(PurchaseSaveTest, TheFrozenBillShowsItsSupplierModeAndFiguresAsStoredUntilNew) {
    company();
    storeProduct("BOLT", 50.0, 0);
    storeProduct("HEX NUT", 2.0, 0);
    const qint64 ravi = supplier("Ravi Traders", "KERALA");
    openScreen();
    enterBill("SUP-78");
    pickSupplier(ravi);
    save();
    ASSERT_TRUE(m_screen->isSaved());
    // The interstate supplier puts the full 270 under IGST on top of 1500.
    const QStringList posted{"Sub-Total Inward Value: ₹1500.00", "IGST (Inward Interstate Total): ₹270.00",
                             "GRAND TOTAL BILL VALUE: ₹1770.00"};
    EXPECT_EQ(rows("SELECT total_amount, igst_total FROM inventory_vouchers"), QStringList{"1770.0|270.0"});
    EXPECT_EQ(totalsShown(), posted);
    // What is done on the screen since changes none of it: another line, a step, the card.
    addToCart("HEX NUT", "9", "2");
    step(0, +1);
    // Clicking the card on a frozen bill keeps the supplier, the CREDIT mode and the single
    // enabled chip.
    m_driver.click("purchaseSupplierCard");
    EXPECT_EQ(totalsShown(), posted);
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "Ravi Traders [SUPPLIER]");
    EXPECT_EQ(m_screen->paymentMode(), "CREDIT");
    EXPECT_EQ(enabledChips(), QStringList{"CREDIT"});

    m_driver.click("purchaseNewButton");
    EXPECT_EQ(m_driver.textOf("purchaseSupplierCardText"), "Walk-in / Immediate Purchase");
    // NEW clears the frozen totals, so the grand total falls back to 0.00.
    EXPECT_EQ(totalsShown().last(), "GRAND TOTAL BILL VALUE: ₹0.00");
}

TEST_F(PurchaseSaveTest, AWalkInBankBillPrintsTheBankAsTheParty) {
    // The company's bank name appears as the party on a UPI walk-in print, with no contact or
    // GSTIN lines.
    company({.bankName = "CITY BANK"});
    storeProduct("BOLT", 50.0, 0);
    openScreen();
    enterBill("W-1");
    m_driver.click("purchaseModeUPI");
    save();
    m_driver.click("purchasePrintButton");
    const QString text = lastPrintedText();
    EXPECT_TRUE(text.contains("CITY BANK")) << text.toStdString();
    EXPECT_TRUE(text.contains("Counter Cash Walk-In Snapshot Balance Matrix")) << text.toStdString();
    EXPECT_FALSE(text.contains("Contact:"));
    EXPECT_FALSE(text.contains("Party GSTIN:"));
}

} // namespace

namespace {

// The supplier's bill keyed a second time, in another case: the books' refusal is shown in its own
// words, nothing is written, and the focus waits in the bill number for the correction.
TEST_F(PurchaseSaveTest, ASupplierBillAlreadyOpenIsRefusedInItsOwnWords) {
    company();
    storeProduct("BOLT", 40.0, 10);
    const qint64 ravi = supplier("RAVI", "TAMIL NADU");
    openScreen();
    enterBill("CW/1102");
    pickSupplier(ravi);
    save();
    ASSERT_EQ(toastText(), PurchaseScreen::kSaved);
    m_driver.click("purchaseNewButton");
    // The same number in lower case with a trailing space is still refused for this supplier. The
    // message quotes the number as typed, trimmed, and as filed.
    enterBill("cw/1102 ");
    pickSupplier(ravi);
    const QStringList before = everything();
    save();
    EXPECT_EQ(toastText(),
              "The supplier's bill cw/1102 is already open for this supplier (filed as CW/1102): "
              "each bill of a supplier is entered once. Check the bill number; nothing was "
              "posted.");
    EXPECT_EQ(toastIcon(), "errorOutlineRounded");
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(m_screen->isSaved());
    // After the refusal the focus goes to the bill number field for the correction.
    EXPECT_EQ(QApplication::focusWidget(), m_driver.named<QWidget>("purchaseBillNo"));
}

} // namespace
