// The return note screens' action area: the rows a posted note writes (on credit, in cash), the
// tax split by the states and the regime, tax off, the guards' refusals that leave everything as
// it was, the lock from the press, NEW RETURN, and PRINT of the note as it was posted.
#include "presentation/returns/return_screen_fixture.h"
#include "support/books_snapshot.h"
#include "support/pdf_reading.h"

#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;

namespace {

// The fixture's clock, in the form the posted notes store it in voucher_date.
const QString kNow = QStringLiteral("2026-12-15T10:30:00.000");
// The notice colour shown once a note is posted.
const QColor kTeal = QColor(0x00, 0x89, 0x7B);

class ReturnNotePostingTest : public ReturnScreenTest {
protected:
    // Picks the account and the document and raises each line by its quantity.
    void prepare(qint64 account, qint64 document, const QList<int>& quantities) {
        ASSERT_TRUE(pickAccount(account));
        ASSERT_TRUE(pickDocument(document));
        for (int row = 0; row < quantities.size(); ++row)
            step(row, +1, quantities[row]);
    }
    void post() { m_driver.click("returnPostButton"); }

    // Each row comes back as one string, with its columns joined by "|" and NULL standing for a
    // null.
    QStringList noteDocument(const QString& number) {
        return rows("SELECT parent_voucher_id, party_code, voucher_date, total_amount, payment_mode, "
                    "voucher_direction, tax_regime, cgst_total, sgst_total, igst_total, vat_total, narration "
                    "FROM inventory_vouchers WHERE voucher_number = ?",
                    {number});
    }
    QStringList noteItems(const QString& number) {
        return rows(
            "SELECT i.product_id, i.quantity, i.rate, i.stock_multiplier, i.tax_rate, i.tax_amount FROM "
            "inventory_voucher_items i JOIN inventory_vouchers v ON v.id = i.voucher_id WHERE "
            "v.voucher_number = ? ORDER BY i.id",
            {number});
    }
    QStringList journal(const QString& number) {
        return rows(
            "SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h "
            "ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id",
            {number});
    }
    QStringList openBills(const QString& number) {
        return rows("SELECT party_code, bill_no, amount, account_sign FROM party_outstanding_ledger WHERE "
                    "voucher_number = ?",
                    {number});
    }
    // With no sequence row, the joined text is empty and toLongLong gives 0.
    qint64 counter(const QString& type) {
        return rows("SELECT last_counter FROM voucher_sequences WHERE voucher_type = ?", {type})
            .join("")
            .toLongLong();
    }
    // The whole book, used to show that a refused post changes nothing.
    QStringList everything() { return booksSnapshot(db()); }
    static QString n(qint64 v) { return QString::number(v); }
};

// Two widgets at 100 make 200, and 18% of that is 36, split as 18 CGST and 18 SGST, for 236. The
// supplier is debited 236, and stock (1003) and the two tax accounts are credited. The gadget,
// left at zero, writes no item.
TEST_F(ReturnNotePostingTest, ADebitNoteOnCreditWritesItsRowsAndLocksTheScreen) {
    company();
    const qint64 bought = purchase({{m_widget, 10, 100.0}, {m_gadget, 4, 20.0}});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    prepare(m_supplier, bought, {2, 0});
    post();

    const QString number = "PRN/26-27/0001";
    EXPECT_EQ(snackText(), "Debit Note authorized and logged safely to ledger! Actions unlocked below.");
    EXPECT_EQ(snackColour(), kTeal);
    EXPECT_EQ(noteDocument(number), QStringList{n(bought) + "|" + n(m_supplier) + "|" + kNow +
                                                "|236.0|CREDIT|OUTWARD|INDIAN_GST|18.0|18.0|0.0|0.0|NULL"});
    EXPECT_EQ(noteItems(number), QStringList{n(m_widget) + "|2.0|100.0|-1|18.0|36.0"});
    EXPECT_EQ(journal(number),
              (QStringList{n(m_supplier) + "|236.0|1", "1003|200.0|-1", "2001|18.0|-1", "2002|18.0|-1"}));
    EXPECT_EQ(rows("SELECT narration FROM voucher_headers WHERE voucher_number = ?", {number}),
              QStringList{"Purchase Return Debit Note Ref PRN/26-27/0001 | Notes: Return Ref Inward: " +
                          numberOf(bought)});
    // The note's open bill is filed against the purchase's bill number SB-1, on the debit side.
    EXPECT_EQ(openBills(number), QStringList{n(m_supplier) + "|SB-1|236.0|1"});
    EXPECT_EQ(counter("PURCHASE_RETURN"), 1);

    EXPECT_TRUE(screen.isPosted());
    EXPECT_EQ(text("returnNotes"), "Doc: PRN/26-27/0001 | Ref Inward: " + numberOf(bought));
    for (const char* input :
         {"returnSearch", "returnAccounts", "returnDocuments", "returnLines", "returnNotes"})
        EXPECT_FALSE(m_driver.named(input)->isEnabled()) << input;
    EXPECT_FALSE(shown("returnPostButton"));
    EXPECT_TRUE(shown("returnPrintButton"));
    EXPECT_TRUE(shown("returnNewButton"));
    // The picks and lines stay; a pick or a step now changes nothing.
    EXPECT_EQ(screen.selectedInvoice()->value("id").toLongLong(), bought);
    EXPECT_EQ(screen.returnLines()[0].qty, 2);
    step(0, +1);
    EXPECT_EQ(screen.returnLines()[0].qty, 2);
    // Picking the cash account is either refused or leaves the selected account as it was.
    EXPECT_FALSE(pickAccount(1001) && screen.selectedAccount()->value("code").toLongLong() == 1001);
    // The reload after the posting shows what is left: 8 widgets.
    EXPECT_EQ(ReturnNotesStore(db()).returnableCap(bought, m_widget), 8);
}

// Two widgets sold at 200 make 400, and 18% gives 36 + 36, for 472. Sales (4001) and the taxes are
// debited and the customer credited. Stock (1003) comes back at its purchase cost, 2 × 100 = 200,
// against 5001.
TEST_F(ReturnNotePostingTest, ACreditNoteOnCreditWritesItsRows) {
    company();
    purchase({{m_widget, 10, 100.0}});
    const qint64 sold = sale({{m_widget, 5, 200.0}});
    open<SalesReturnScreen>();
    prepare(m_customer, sold, {2});
    // Clearing the console first makes the cart line that posting prints the first line.
    clearConsole();
    post();

    const QString number = "SRN/26-27/0001";
    EXPECT_EQ(snackText(), "Credit Note posted successfully! Actions unlocked below.");
    EXPECT_EQ(snackColour(), kTeal);
    ASSERT_FALSE(consoleLines().isEmpty());
    EXPECT_EQ(consoleLines().first(), "This is active [{id: " + n(m_widget) +
                                          ", name: WIDGET, selling_price: 200.0, tax_percent: 18.0, "
                                          "max_allowed_qty: 5, qty: 2}]");
    EXPECT_EQ(noteDocument(number),
              QStringList{
                  n(sold) + "|" + n(m_customer) + "|" + kNow +
                  "|472.0|CREDIT|INWARD|INDIAN_GST|36.0|36.0|0.0|0.0|Return Ref Inward: " + numberOf(sold)});
    EXPECT_EQ(noteItems(number), QStringList{n(m_widget) + "|2.0|200.0|1|18.0|72.0"});
    EXPECT_EQ(journal(number), (QStringList{"4001|400.0|1", "2001|36.0|1", "2002|36.0|1",
                                            n(m_customer) + "|472.0|-1", "1003|200.0|1", "5001|200.0|-1"}));
    EXPECT_EQ(openBills(number), QStringList{n(m_customer) + "|" + numberOf(sold) + "|472.0|-1"});
    EXPECT_EQ(counter("SALES_RETURN"), 1);
    EXPECT_EQ(text("returnNotes"), "Doc: SRN/26-27/0001 | Ref Inward: " + numberOf(sold));
}

// The rates are not round numbers. The three totals must match the stored row, with the subtotal
// shown as total less tax, and NEW RETURN clears them to zero.
TEST_F(ReturnNotePostingTest, APostedNoteShowsItsStoredFiguresUntilNewReturn) {
    company();
    const qint64 bought = purchase({{m_widget, 10, 100.5}});
    const qint64 sold = sale({{m_widget, 5, 200.25}});
    const struct {
        bool debit;
        qint64 account;
        qint64 document;
        QString number;
    } notes[] = {{true, m_supplier, bought, "PRN/26-27/0001"}, {false, m_customer, sold, "SRN/26-27/0001"}};
    for (const auto& note : notes) {
        SCOPED_TRACE(note.number.toStdString());
        ReturnNoteScreen& screen = note.debit ? open<PurchaseReturnScreen>()
                                              : static_cast<ReturnNoteScreen&>(open<SalesReturnScreen>());
        prepare(note.account, note.document, {3});
        post();
        ASSERT_TRUE(screen.isPosted());
        const QVariantMap stored =
            db().rawQueryFirst("SELECT total_amount, cgst_total + sgst_total + igst_total + vat_total AS tax "
                               "FROM inventory_vouchers WHERE voucher_number = ?",
                               {note.number});
        const double total = stored.value("total_amount").toDouble();
        const double tax = stored.value("tax").toDouble();
        EXPECT_EQ(text("returnGrandTotal"), returns::moneyText(total, {"₹", 2}));
        EXPECT_EQ(text("returnTaxPool"), returns::moneyText(tax, {"₹", 2}));
        EXPECT_EQ(text("returnSubtotal"), returns::moneyText(total - tax, {"₹", 2}));
        m_driver.click("returnNewButton");
        EXPECT_EQ(text("returnGrandTotal"), "₹0.00");
    }
}

// Once posted, the totals are the note as the book holds it, read back from its stored row, not
// the figures the screen posted from: here the book keeps the note a unit above them (as it is
// written), and that is what shows.
TEST_F(ReturnNotePostingTest, APostedNotesTotalsAreReadBackFromTheBook) {
    company();
    const qint64 bought = purchase({{m_widget, 10, 100.0}});
    const qint64 sold = sale({{m_widget, 5, 200.0}});
    // For return notes only, this trigger raises the stored total by 1 and CGST and SGST by 0.5
    // each. The debit note's 300 | 54 | 354 is therefore stored as 300 | 55 | 355, and the credit
    // note's 600 | 108 | 708 as 600 | 109 | 709.
    db().execute(
        "CREATE TEMP TRIGGER kept_otherwise AFTER INSERT ON inventory_vouchers WHEN NEW.voucher_number "
        "LIKE 'PRN/%' OR NEW.voucher_number LIKE 'SRN/%' BEGIN UPDATE inventory_vouchers SET total_amount = "
        "total_amount + 1, cgst_total = cgst_total + 0.5, sgst_total = sgst_total + 0.5 WHERE id = NEW.id; "
        "END");
    const struct {
        bool debit;
        qint64 account;
        qint64 document;
        const char* posted; // subtotal|tax|total as the screen works them out
        const char* shown;  // the same, as the book holds them
    } notes[] = {{true, m_supplier, bought, "₹300.00|₹54.00|₹354.00", "₹300.00|₹55.00|₹355.00"},
                 {false, m_customer, sold, "₹600.00|₹108.00|₹708.00", "₹600.00|₹109.00|₹709.00"}};
    for (const auto& note : notes) {
        SCOPED_TRACE(note.posted);
        ReturnNoteScreen& screen = note.debit ? open<PurchaseReturnScreen>()
                                              : static_cast<ReturnNoteScreen&>(open<SalesReturnScreen>());
        prepare(note.account, note.document, {3});
        const auto shown = [this] {
            return text("returnSubtotal") + "|" + text("returnTaxPool") + "|" + text("returnGrandTotal");
        };
        EXPECT_EQ(shown(), note.posted);
        post();
        ASSERT_TRUE(screen.isPosted());
        EXPECT_EQ(shown(), note.shown);
    }
}

// A sale against the cash account 1001 is returned in cash. The refund goes through 1001 in the
// journal, 200 + 36 = 236, and no open bill is left.
TEST_F(ReturnNotePostingTest, ANoteAgainstTheCashAccountSettlesThroughIt) {
    company();
    purchase({{m_widget, 10, 100.0}});
    const qint64 sold = sale({{m_widget, 3, 200.0}}, 1001);
    ReturnNoteScreen& screen = open<SalesReturnScreen>();
    prepare(1001, sold, {1});
    EXPECT_EQ(screen.paymentMode(), "CASH");
    EXPECT_EQ(screen.refundAccountCode(), 1001);
    post();

    const QString number = "SRN/26-27/0001";
    EXPECT_EQ(
        noteDocument(number),
        QStringList{n(sold) + "|1001|" + kNow +
                    "|236.0|CASH|INWARD|INDIAN_GST|18.0|18.0|0.0|0.0|Return Ref Inward: " + numberOf(sold)});
    EXPECT_EQ(journal(number), (QStringList{"4001|200.0|1", "2001|18.0|1", "2002|18.0|1", "1001|236.0|-1",
                                            "1003|100.0|1", "5001|100.0|-1"}));
    EXPECT_TRUE(openBills(number).isEmpty());
}

// With tax off, 3 × 100 = 300 posts with no tax lines or tax amounts, though the regime is still
// stored as INDIAN_GST.
TEST_F(ReturnNotePostingTest, WithTaxOffTheNoteCarriesNoTax) {
    company({.taxEnabled = false});
    const qint64 bought = purchase({{m_widget, 10, 100.0}});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    prepare(m_supplier, bought, {3});
    post();
    const QString number = "PRN/26-27/0001";
    EXPECT_EQ(noteDocument(number), QStringList{n(bought) + "|" + n(m_supplier) + "|" + kNow +
                                                "|300.0|CREDIT|OUTWARD|INDIAN_GST|0.0|0.0|0.0|0.0|NULL"});
    EXPECT_EQ(noteItems(number), QStringList{n(m_widget) + "|3.0|100.0|-1|0.0|0.0"});
    EXPECT_EQ(journal(number), (QStringList{n(m_supplier) + "|300.0|1", "1003|300.0|-1"}));
    ASSERT_TRUE(screen.postedNote().has_value());
    EXPECT_FALSE(screen.postedNote()->taxEnabled);
}

// A post with every quantity at zero is refused in amber and leaves the book unchanged. Only the
// sales return screen prints its empty cart to the console.
TEST_F(ReturnNotePostingTest, AllQuantitiesAtZeroPostNothing) {
    company();
    const qint64 bought = purchase({{m_widget, 10, 100.0}});
    const qint64 sold = sale({{m_widget, 2, 100.0}});
    for (const bool debit : {true, false}) {
        SCOPED_TRACE(debit);
        ReturnNoteScreen& screen =
            debit ? static_cast<ReturnNoteScreen&>(open<PurchaseReturnScreen>()) : open<SalesReturnScreen>();
        prepare(debit ? m_supplier : m_customer, debit ? bought : sold, {});
        const QStringList before = everything();
        clearConsole();
        post();
        EXPECT_EQ(snackText(), "Verification Error: Returns cart payload count must be greater than zero.");
        EXPECT_EQ(snackColour(), QColor(0xFF, 0xC1, 0x07));
        EXPECT_EQ(everything(), before);
        EXPECT_FALSE(screen.isPosted());
        EXPECT_EQ(consoleLines(), debit ? QStringList() : QStringList{"This is active []"});
    }
}

// Another return of all but one unit leaves only 1 returnable. Posting the full quantity is then
// refused in red, the book and the sequence counter stay unchanged, and the screen stays editable
// with its picks, quantity and notes.
TEST_F(ReturnNotePostingTest, AGuardRefusalShowsInRedAndLeavesEverythingAsItWas) {
    company();
    const qint64 bought = purchase({{m_widget, 5, 100.0}});
    const qint64 sold = sale({{m_widget, 3, 200.0}});
    struct Case {
        bool debit;
        QString sequence;
        QString message;
    };
    const QList<Case> cases = {
        {true, "PURCHASE_RETURN",
         "Threshold Guard Failure: Exception: Debit Note Guard Constraint Breach: Attempted to return more "
         "than purchased (1.0 max)."},
        {false, "SALES_RETURN",
         "Threshold Guard Failure: Exception: Credit Note Guard Constraint Breach: Attempted to return more "
         "than sold (1.0 max)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence.toStdString());
        ReturnNoteScreen& screen = c.debit ? static_cast<ReturnNoteScreen&>(open<PurchaseReturnScreen>())
                                           : open<SalesReturnScreen>();
        const qint64 document = c.debit ? bought : sold;
        const int cap = c.debit ? 5 : 3;
        prepare(c.debit ? m_supplier : m_customer, document, {cap});
        m_driver.type("returnNotes", "short shipment");
        // Meanwhile another note takes back all but one unit.
        const QVariantMap line{{"id", m_widget},
                               {"name", "WIDGET"},
                               {"qty", double(cap - 1)},
                               {c.debit ? "purchase_price" : "selling_price", 1.0},
                               {"tax_percent", 0.0}};
        // Posts the competing return straight through the database helper, without the screen.
        if (c.debit)
            DatabaseHelper::instance().executePurchaseReturnAndSubtractStock(
                document, "CASH", "", {line}, 1001, cap - 1.0, 0.0, m_supplier, {});
        else
            DatabaseHelper::instance().executeSalesReturnAndAddStock(document, "CASH", "", {line}, 1001,
                                                                     cap - 1.0, 0.0, m_customer, {});
        // The snapshot is taken after the competing return, so it measures only the refused post.
        const QStringList before = everything();
        const qint64 counted = counter(c.sequence);
        post();
        EXPECT_EQ(snackText(), c.message);
        EXPECT_EQ(snackColour(), QColor(0xD3, 0x2F, 0x2F));
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(counter(c.sequence), counted);
        EXPECT_FALSE(screen.isPosted());
        EXPECT_FALSE(screen.postedNote().has_value());
        EXPECT_EQ(screen.selectedInvoice()->value("id").toLongLong(), document);
        EXPECT_EQ(screen.returnLines()[0].qty, cap);
        EXPECT_EQ(text("returnNotes"), "short shipment");
        EXPECT_TRUE(shown("returnPostButton"));
        EXPECT_TRUE(m_driver.named<QPushButton>("returnPostButton")->isEnabled());
        EXPECT_TRUE(m_driver.named("returnLines")->isEnabled());
    }
}

// Two clicks are queued before either runs. The second runs after the first has posted, and it
// must post nothing: the counter stays at 1 and the bill has a single return.
TEST_F(ReturnNotePostingTest, AClickQueuedBehindThePostingPostsNothingMore) {
    company();
    const qint64 bought = purchase({{m_widget, 10, 100.0}});
    open<PurchaseReturnScreen>();
    prepare(m_supplier, bought, {1});
    auto* button = m_driver.named<QPushButton>("returnPostButton");
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter("PURCHASE_RETURN"), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM inventory_vouchers WHERE parent_voucher_id = ?", {bought}),
              QStringList{"1"});
}

// NEW RETURN clears the picks, lines, notes and search, and lists every account again. The mode
// text keeps its last value, and the post button shows but stays disabled until there is something
// to post.
TEST_F(ReturnNotePostingTest, NewReturnClearsThePicksAndBringsBackThePostingButton) {
    company();
    const qint64 bought = purchase({{m_widget, 10, 100.0}});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    m_driver.type("returnSearch", "ravi");
    prepare(m_supplier, bought, {1});
    post();
    ASSERT_TRUE(screen.isPosted());
    m_driver.click("returnNewButton");
    EXPECT_FALSE(screen.isPosted());
    EXPECT_FALSE(screen.selectedAccount().has_value());
    EXPECT_FALSE(screen.selectedInvoice().has_value());
    EXPECT_TRUE(screen.returnLines().isEmpty());
    EXPECT_TRUE(screen.accountInvoices().isEmpty());
    EXPECT_EQ(text("returnEntity"), "ENTITY: None Selected");
    EXPECT_EQ(text("returnMode"), "MODE: CREDIT"); // the last mode stays until the next pick
    EXPECT_EQ(text("returnNotes"), "");
    EXPECT_EQ(text("returnSearch"), "");
    EXPECT_EQ(shownCodes(), (QList<qint64>{1002, 1001, m_supplier}));
    EXPECT_TRUE(shown("returnPostButton"));
    EXPECT_FALSE(m_driver.named<QPushButton>("returnPostButton")->isEnabled());
    EXPECT_FALSE(shown("returnPrintButton"));
    EXPECT_TRUE(m_driver.named("returnSearch")->isEnabled());
    EXPECT_TRUE(shown("returnLinesPrompt"));
}

} // namespace
