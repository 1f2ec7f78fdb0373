// SAVE, PRINT and the profit preview on the counter: the stored sale and the frozen screen, the
// lock of the press, a failing commit, the print of the stored sale (never the cart as edited
// since), and the preview's figures and print under each tax treatment.
#include "presentation/billing/billing_fixture.h"
#include "presentation/widgets/theme.h"
#include "support/failing_statement.h"
#include "support/pdf_reading.h"
#include "support/ui/screenshots.h"

#include <QTimer>

#include <optional>

#include <sqlite3.h>

using namespace testing_support;

namespace {

// Adds to the counter fixture the readers the save tests share: linking a customer through the
// lookup dialog, reading the profit preview's labels, reading a recorded print job as text, and
// sampling SAVE's painted fill.
class BillingSaveTest : public BillingScreenTest {
protected:
    // Links the fixture's customer through the lookup.
    void linkCustomer(qint64 code) {
        m_driver.click("customerButton");
        auto* lookup = dialog<CustomerLookupDialog>();
        ASSERT_NE(lookup, nullptr);
        auto* list = ui::ScreenDriver(lookup).named<QListView>("customerList");
        // Each row's text is the name, a line break, then the type and balance line, so matching
        // the stored name plus "\n" picks this customer's row and not another whose name merely
        // begins with it. The click lands at the row's centre in the viewport, as an operator's
        // would, and qWait(0) lets the lookup close and the screen take the party before the
        // caller goes on.
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QString name =
                db().rawQueryFirst("SELECT name FROM chart_of_accounts WHERE code = ?", {code})
                    .value("name")
                    .toString();
            if (list->model()->index(row, 0).data().toString().startsWith(name + "\n")) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(row, 0)).center());
                QTest::qWait(0);
                return;
            }
        }
        // A non-fatal failure: the test goes on with no party linked by this lookup, so the
        // caller's own checks report as well.
        ADD_FAILURE() << "no customer " << code;
    }

    // Returns a marker text instead of dereferencing a missing preview or label, so a failed
    // comparison names what was absent.
    QString previewText(const QString& name) const {
        auto* preview = dialog<ProfitPreviewDialog>();
        if (!preview)
            return "(no preview)";
        auto* label = preview->findChild<QLabel*>(name);
        return label ? label->text() : "(no " + name + ")";
    }

    // Jobs are indexed in the order m_print recorded them; a print that failed is recorded too,
    // which is why the preview test reads its second job.
    QString printedText(int job) const { return PdfReading(m_print.jobs().at(job).pdf).text(); }

    // SAVE's fill beside its text, as it is painted.
    QColor saveFill() const {
        auto* save = m_driver.named<QPushButton>("saveButton");
        return save->grab().toImage().pixelColor(24, save->height() / 2);
    }
};

// Worked figures: INK at 50 times 3 is 150, 5 % tax adds 7.50, so 157.5 is stored both as the
// voucher total and as the credit bill, and INK's stock of 4 less the 3 sold leaves 1.
TEST_F(BillingSaveTest, SaveStoresTheSaleFreezesTheScreenAndReloads) {
    BillingScreen& screen = open();
    m_driver.click("saveButton");
    EXPECT_EQ(snackText(), "Cannot process an empty cart document transaction.");
    EXPECT_EQ(snackColour(), theme::kNoticeWarning);

    // A linked customer makes the mode CREDIT, which is what puts a row into the outstanding
    // ledger.
    linkCustomer(m_customer);
    ASSERT_EQ(add("INK", "3"), nullptr);
    // Typed after the add so that the search text is part of what the reload must keep.
    m_driver.type("catalogueSearch", "ink");
    save();

    EXPECT_TRUE(screen.isSaved());
    EXPECT_FALSE(screen.isLoading());
    EXPECT_EQ(
        rows("SELECT voucher_number, party_code, total_amount, payment_mode FROM inventory_vouchers WHERE "
             "voucher_direction = 'OUTWARD'"),
        QStringList{"INV/26-27/0001|" + QString::number(m_customer) + "|157.5|CREDIT"});
    EXPECT_EQ(rows("SELECT bill_no, amount, cleared_amount FROM party_outstanding_ledger"),
              QStringList{"INV/26-27/0001|157.5|0.0"});
    EXPECT_EQ(rows("SELECT stock_quantity FROM products WHERE id = ?", {m_ink}), QStringList{"1.0"});
    EXPECT_EQ(snackText(), "Invoice INV/26-27/0001 saved and frozen! Click NEW for next transaction.");
    EXPECT_EQ(snackColour(), theme::kNoticeSuccess);
    // The reload: new stock; the stored sale's own number, party and mode, the cart, the date and
    // the search stay, with every product shown until the search changes.
    EXPECT_EQ(m_driver.textOf("voucherNumberField"), "INV/26-27/0001");
    EXPECT_EQ(screen.catalogueModel()->index(0).data(CatalogueModel::StockTextRole).toString(), "1.0 PCS");
    EXPECT_EQ(screen.partyCode(), std::optional<qint64>(m_customer));
    EXPECT_EQ(screen.paymentMode(), "CREDIT");
    EXPECT_EQ(cartText(), QStringList{"INK x3 @50 []"});
    EXPECT_EQ(m_driver.textOf("catalogueSearch"), "ink");
    EXPECT_EQ(shownNames(), QStringList({"INK", "PEN"}));
    EXPECT_FALSE(m_driver.named<QPushButton>("saveButton")->isEnabled());
    // Frozen, SAVE looks it: grey where it was the tonal fill.
    EXPECT_EQ(saveFill(), theme::kDisabledFill);
    ui::saveScreenshot(m_driver.named<QPushButton>("saveButton")->parentWidget(),
                       QStringLiteral("billing_frozen_actions"));
    EXPECT_NE(dialog<ProfitPreviewDialog>(), nullptr);

    // Frozen: SAVE does nothing until NEW.
    dialog<ProfitPreviewDialog>()->reject();
    m_driver.named<QPushButton>("saveButton")->click();
    // One SALES_INVOICE header still after the press on the frozen screen, so that press posted
    // nothing.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM voucher_headers WHERE voucher_type = 'SALES_INVOICE'"),
              QStringList{"1"});
    // NEW after a stored sale restores SAVE's tonal fill and advances the number to 0002, since
    // 0001 is now used.
    m_driver.click("newButton");
    EXPECT_FALSE(screen.isSaved());
    EXPECT_TRUE(m_driver.named<QPushButton>("saveButton")->isEnabled());
    EXPECT_EQ(saveFill(), theme::kPrimaryContainer);
    EXPECT_EQ(m_driver.textOf("voucherNumberField"), "INV/26-27/0002");
}

// Two clicks queued at zero delay run one after the other inside qWait(20), so the second meets a
// screen already saving or saved. One outward voucher and a sequence counter of 1 show that the
// number was drawn once as well as the sale posted once.
TEST_F(BillingSaveTest, ASecondPressQueuedBehindTheFirstNeverPostsTwice) {
    open();
    ASSERT_EQ(add("INK", "1"), nullptr);
    auto* save = m_driver.named<QPushButton>("saveButton");
    QTimer::singleShot(0, save, &QPushButton::click);
    QTimer::singleShot(0, save, &QPushButton::click);
    QTest::qWait(20);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM inventory_vouchers WHERE voucher_direction = 'OUTWARD'"),
              QStringList{"1"});
    EXPECT_EQ(rows("SELECT last_counter FROM voucher_sequences WHERE voucher_type = 'SALES_INVOICE'"),
              QStringList{"1"});
}

// FailingStatement makes the named INSERT fail inside the save. It is held in an optional so it
// can be lifted mid-test and the same screen retried. A counter still at 0 shows the numbering
// went back with the failed transaction, and no preview opens for a sale that was not stored.
TEST_F(BillingSaveTest, AFailingCommitWritesNothingAndLeavesTheScreenEditable) {
    BillingScreen& screen = open();
    ASSERT_EQ(add("INK", "2"), nullptr);
    std::optional<FailingStatement> fault(std::in_place, db(), "INSERT INTO voucher_headers");
    save();
    EXPECT_TRUE(fault->failed().contains("INSERT INTO voucher_headers"));
    EXPECT_EQ(snackText(), "Transaction execution error: interrupted");
    EXPECT_EQ(snackColour(), theme::kNoticeError);
    EXPECT_FALSE(screen.isSaved());
    EXPECT_FALSE(screen.isLoading());
    EXPECT_TRUE(m_driver.named<QPushButton>("saveButton")->isEnabled());
    EXPECT_EQ(cartText(), QStringList{"INK x2 @50 []"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM inventory_vouchers WHERE voucher_direction = 'OUTWARD'"),
              QStringList{"0"});
    EXPECT_EQ(rows("SELECT last_counter FROM voucher_sequences WHERE voucher_type = 'SALES_INVOICE'"),
              QStringList{"0"});
    EXPECT_EQ(dialog<ProfitPreviewDialog>(), nullptr);

    // Lifting the fault and saving the untouched cart succeeds, so the failure left nothing behind
    // that blocks a retry.
    fault.reset();
    save();
    EXPECT_TRUE(screen.isSaved());
}

// Fails the catalogue read of the reload that follows a stored sale: armed from inside the sale's
// transaction, it interrupts that one statement once the transaction has ended.
struct ReloadFault {
    // The connection whose prepared statements the progress handler walks and whose autocommit
    // state it reads.
    sqlite3* db = nullptr;
    // Set by the trigger's SQL function once the sale's header row is inserted and never cleared,
    // so every catalogue read is interrupted from then until the handler is removed.
    bool armed = false;
};

// The SQL function the TEMP trigger calls: it returns NULL and only records, through its user
// data, that the header insert ran.
void armReloadFault(sqlite3_context* context, int, sqlite3_value**) {
    static_cast<ReloadFault*>(sqlite3_user_data(context))->armed = true;
    sqlite3_result_null(context);
}

// A SQLite progress handler: a nonzero return interrupts the running statement. It returns nonzero
// only once armed, only in autocommit mode, that is after the sale's transaction has ended, and
// only while a busy statement's text begins with the catalogue query. Nothing before that read is
// interrupted.
int interruptCatalogueRead(void* data) {
    const auto* fault = static_cast<ReloadFault*>(data);
    if (!fault->armed || !sqlite3_get_autocommit(fault->db))
        return 0;
    // Walks every prepared statement of the connection; sqlite3_stmt_busy singles out the ones
    // that are part way through their steps.
    for (sqlite3_stmt* s = sqlite3_next_stmt(fault->db, nullptr); s; s = sqlite3_next_stmt(fault->db, s)) {
        if (sqlite3_stmt_busy(s) &&
            QByteArray(sqlite3_sql(s)).startsWith("SELECT * FROM products ORDER BY name"))
            return 1;
    }
    return 0;
}

// A reload that fails after commit must not read as a failed sale: the message names the stored
// number, the screen stays frozen, a further SAVE posts nothing, and PRINT still finds the stored
// sale.
TEST_F(BillingSaveTest, AReloadFailureAfterTheSaleSaysTheInvoiceWasSavedAndItStillPrints) {
    BillingScreen& screen = open();
    ASSERT_EQ(add("INK", "1"), nullptr);
    ReloadFault fault{.db = db().handle()};
    ASSERT_EQ(sqlite3_create_function(fault.db, "arm_reload_fault", 0, SQLITE_UTF8, &fault, armReloadFault,
                                      nullptr, nullptr),
              SQLITE_OK);
    // A TEMP trigger exists only on this connection; firing after the header insert, it arms the
    // fault from inside the sale's own transaction.
    db().execute(
        "CREATE TEMP TRIGGER arm_fault AFTER INSERT ON voucher_headers BEGIN SELECT arm_reload_fault(); END");
    // With an interval of 1 the handler runs about every virtual machine instruction, so the
    // catalogue read is caught on its first steps.
    sqlite3_progress_handler(fault.db, 1, interruptCatalogueRead, &fault);
    save();
    // Handler and trigger are removed straight after the save, so the checks and the print below
    // read the database normally.
    sqlite3_progress_handler(fault.db, 0, nullptr, nullptr);
    db().execute("DROP TRIGGER arm_fault");

    EXPECT_TRUE(fault.armed);
    EXPECT_TRUE(snackText().startsWith("Invoice INV/26-27/0001 was saved, but the screen could not reload: "))
        << snackText().toStdString();
    EXPECT_TRUE(screen.isSaved());
    EXPECT_FALSE(screen.isLoading());
    EXPECT_FALSE(m_driver.named<QPushButton>("saveButton")->isEnabled());
    EXPECT_EQ(rows("SELECT voucher_number FROM inventory_vouchers WHERE voucher_direction = 'OUTWARD'"),
              QStringList{"INV/26-27/0001"});
    m_driver.named<QPushButton>("saveButton")->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM voucher_headers WHERE voucher_type = 'SALES_INVOICE'"),
              QStringList{"1"});
    m_driver.click("printButton");
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_TRUE(printedText(0).contains("INV/26-27/0001"));
}

// PRINT before any save is refused and records no job. The job name carries the number with its
// slashes turned to underscores, while the printed text keeps the slashes; neither PEN nor the
// next number, 0002, appears in it.
TEST_F(BillingSaveTest, PrintPrintsTheStoredSaleNotTheCartAsEditedSince) {
    open();
    m_driver.click("printButton");
    EXPECT_EQ(snackText(), "Please SAVE the invoice before generating the print document.");
    EXPECT_EQ(snackColour(), theme::kNoticeWarning);
    EXPECT_TRUE(m_print.jobs().isEmpty());

    linkCustomer(m_customer);
    ASSERT_EQ(add("INK", "3"), nullptr);
    save();
    dialog<ProfitPreviewDialog>()->reject();
    // After the save nothing edits the stored sale's lines.
    EXPECT_TRUE(tapsChangeNothing("PEN"));
    m_driver.click("printButton");
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_TRUE(m_print.jobs().at(0).jobName.contains("INV_26-27_0001"))
        << m_print.jobs().at(0).jobName.toStdString();
    const QString text = printedText(0);
    EXPECT_TRUE(text.contains("INV/26-27/0001"));
    EXPECT_FALSE(text.contains("INV/26-27/0002"));
    EXPECT_TRUE(text.contains("MEENA STORES"));
    EXPECT_TRUE(text.contains("4 BAZAAR ST"));
    EXPECT_TRUE(text.contains("CREDIT"));
    EXPECT_TRUE(text.contains("INK"));
    EXPECT_FALSE(text.contains("PEN"));
}

// A customer from another state makes the stored sale inter-state, so its print carries an IGST
// head and no CGST. The preview's own print button both prints and closes the preview; qWait(0)
// lets the close finish.
TEST_F(BillingSaveTest, AnInterStateSalePrintsIgst) {
    const qint64 kerala = addCustomer("KOCHI MART", "kerala");
    open();
    linkCustomer(kerala);
    ASSERT_EQ(add("INK", "2"), nullptr);
    save();
    ASSERT_TRUE(m_screen->postedSale().has_value());
    EXPECT_TRUE(m_screen->postedSale()->interState);
    ui::ScreenDriver(dialog<ProfitPreviewDialog>()).click("previewPrintButton");
    QTest::qWait(0);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(dialog<ProfitPreviewDialog>(), nullptr);
    const QString text = printedText(0);
    EXPECT_TRUE(text.contains("IGST"));
    EXPECT_FALSE(text.contains("CGST"));
    EXPECT_TRUE(text.contains("KOCHI MART"));
}

// 10.10 at 5 % is 0.505 of tax: one IGST head of 0.51, or two halves of 0.25 within the state. The
// frozen screen shows the sale as stored, never re-totalled as a walk-in sale within the state.
TEST_F(BillingSaveTest, TheFrozenScreenShowsTheStoredSaleItsPartyModeAndEveryTotal) {
    // Tax is turned on under Indian GST for this test only, so the rounding of the 0.505 decides
    // the stored heads.
    db().execute("UPDATE company_profile SET tax_enabled = 1, tax_regime = 'INDIAN_GST'");
    stocked("DYE", "DYE-01", 8.0, 10.10, 10, 5.0);
    const qint64 kerala = addCustomer("KOCHI MART", "kerala");
    BillingScreen& screen = open();
    linkCustomer(kerala);
    ASSERT_EQ(add("DYE", "1"), nullptr);
    save();
    dialog<ProfitPreviewDialog>()->reject();
    ASSERT_TRUE(screen.isSaved());

    const QVariantMap stored = db().rawQueryFirst("SELECT total_amount, cgst_total, sgst_total, igst_total, "
                                                  "party_code, payment_mode FROM inventory_vouchers "
                                                  "WHERE voucher_direction = 'OUTWARD'");
    EXPECT_EQ(stored.value("total_amount").toDouble(), 10.61);
    EXPECT_EQ(stored.value("igst_total").toDouble(), 0.51);
    EXPECT_EQ(stored.value("cgst_total").toDouble(), 0.0);
    EXPECT_EQ(stored.value("party_code").toLongLong(), kerala);
    EXPECT_EQ(stored.value("payment_mode").toString(), "CREDIT");
    EXPECT_EQ(m_driver.textOf("subtotalValue"), "₹10.10");
    EXPECT_EQ(m_driver.textOf("taxValue"), "₹0.51");
    EXPECT_EQ(m_driver.textOf("grandTotalValue"), "₹10.61");
    EXPECT_EQ(m_driver.textOf("customerButton"), "KOCHI MART");
    EXPECT_EQ(screen.paymentMode(), "CREDIT");
    EXPECT_EQ(screen.partyCode(), std::optional<qint64>(kerala));
    EXPECT_TRUE(m_driver.named<QPushButton>("chipCredit")->isChecked());
    // The party and mode cannot be chosen again until NEW; the catalogue reloaded meanwhile.
    for (const char* name : {"chipCash", "chipUpi", "chipCredit", "customerButton"})
        EXPECT_FALSE(m_driver.named<QPushButton>(name)->isEnabled()) << name;
    // Its lines cannot be edited until NEW: no add, no line dialog, no removal.
    EXPECT_TRUE(tapsChangeNothing("PEN"));
    EXPECT_EQ(m_driver.textOf("grandTotalValue"), "₹10.61");

    // NEW clears the frozen sale: the walk-in party returns, the total is zero and the chips can
    // be chosen again.
    m_driver.click("newButton");
    EXPECT_EQ(m_driver.textOf("customerButton"), "Walk-In / Cash in Hand Client");
    EXPECT_EQ(m_driver.textOf("grandTotalValue"), "₹0.00");
    EXPECT_TRUE(m_driver.named<QPushButton>("chipCash")->isEnabled());
}

// One row of the preview table: the tax setup, who buys, an optional typed price, and the texts
// the preview must show.
struct PreviewCase {
    const char* name;
    QString regime;
    bool taxEnabled;
    QString customerState; // empty: a walk-in sale
    // Empty: the add dialog's own price, the selling price of 50.
    const char* price;
    bool authorise; // a price below cost, sold anyway
    // Profit is price less cost over the line, and margin is profit over cost: 3 x (50 - 40) = 30,
    // and 30 / 120 = 25.0 %.
    QString profit;
    QString margin;
    QStringList taxRows; // label=value
    QString customer;
    QString grand;
};

TEST_F(BillingSaveTest, ThePreviewShowsWhatTheSaleEarned) {
    const PreviewCase cases[] = {
        {"within the state",
         "INDIAN_GST",
         true,
         "TAMIL NADU",
         "",
         false,
         "₹30.00",
         "25.0 %",
         {"CGST=₹3.75", "SGST=₹3.75"},
         "MEENA STORES",
         "₹157.50"},
        {"walk-in",
         "INDIAN_GST",
         true,
         "",
         "",
         false,
         "₹30.00",
         "25.0 %",
         {"CGST=₹3.75", "SGST=₹3.75"},
         "Walk-In Customer",
         "₹157.50"},
        {"across states",
         "INDIAN_GST",
         true,
         "KERALA",
         "",
         false,
         "₹30.00",
         "25.0 %",
         {"IGST=₹7.50"},
         "MEENA STORES",
         "₹157.50"},
        {"VAT",
         "UAE_VAT",
         true,
         "KERALA",
         "",
         false,
         "₹30.00",
         "25.0 %",
         {"VAT=₹7.50"},
         "MEENA STORES",
         "₹157.50"},
        {"tax off",
         "INDIAN_GST",
         false,
         "TAMIL NADU",
         "",
         false,
         "₹30.00",
         "25.0 %",
         {},
         "MEENA STORES",
         "₹150.00"},
        {"below cost",
         "INDIAN_GST",
         true,
         "",
         "30",
         true,
         "₹-30.00",
         "-25.0 %",
         {"CGST=₹2.25", "SGST=₹2.25"},
         "Walk-In Customer",
         "₹94.50"},
    };
    // 100 on hand lets each of the six saves of three units pass the day's stock check.
    stocked("BULK INK", "BULK-01", 40.0, 50.0, 100, 5.0);
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("UPDATE company_profile SET tax_regime = ?, tax_enabled = ?",
                     {c.regime, c.taxEnabled ? 1 : 0});
        db().execute("UPDATE chart_of_accounts SET state_region = ? WHERE code = ?",
                     {c.customerState, m_customer});
        open();
        if (!c.customerState.isEmpty())
            linkCustomer(m_customer);
        // Pre-answers the below-cost question, so the add goes through at the loss.
        if (c.authorise)
            m_answers.confirmNext(true);
        ASSERT_EQ(add("BULK INK", "3", c.price), nullptr);
        save();
        ASSERT_NE(dialog<ProfitPreviewDialog>(), nullptr);
        EXPECT_EQ(previewText("previewTitle"), "SALE COMPLETED");
        EXPECT_EQ(previewText("previewInvoice"), "Invoice : " + m_screen->postedSale()->number);
        EXPECT_EQ(previewText("profitValue"), c.profit);
        EXPECT_EQ(previewText("marginValue"), c.margin);
        EXPECT_EQ(previewText("previewCustomer"), c.customer);
        EXPECT_EQ(previewText("previewPaymentMode"), c.customerState.isEmpty() ? "CASH" : "CREDIT");
        EXPECT_EQ(previewText("previewSubtotal"), c.authorise ? "₹90.00" : "₹150.00");
        EXPECT_EQ(previewText("previewGrandTotal"), c.grand);
        QStringList shownTax;
        // Only the heads the preview created are collected, in this fixed order, and compared with
        // the case's list; an absent label means that head is not shown.
        for (const QString label : {"CGST", "SGST", "IGST", "VAT"})
            if (dialog<ProfitPreviewDialog>()->findChild<QLabel*>("previewTax" + label))
                shownTax << label + "=" + previewText("previewTax" + label);
        EXPECT_EQ(shownTax, c.taxRows);
        // The box's gain property is expected true exactly when the profit text carries no minus
        // sign.
        EXPECT_EQ(dialog<ProfitPreviewDialog>()->findChild<QFrame*>("profitBox")->property("gain").toBool(),
                  !QString(c.profit).contains('-'));
        auto* lines = dialog<ProfitPreviewDialog>()->findChild<QTableView*>("previewLines");
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->model()->index(0, 0).data().toString(), "BULK INK");
        EXPECT_EQ(lines->model()->index(0, 1).data().toString(), "3");
        // Column 3 holds the line amount: 3 x 50 = 150.00, or 90.00 at the authorised price of 30.
        EXPECT_EQ(lines->model()->index(0, 3).data().toString(), c.authorise ? "90.00" : "150.00");
        ui::ScreenDriver(dialog<ProfitPreviewDialog>()).click("previewCloseButton");
        QTest::qWait(0);
        EXPECT_EQ(dialog<ProfitPreviewDialog>(), nullptr);
    }
    // Closing the preview never prints, so six saves leave no print job.
    EXPECT_TRUE(m_print.jobs().isEmpty());
}

TEST_F(BillingSaveTest, ThePreviewPrintsTheWalkInSaleAndStaysOpenWhenThePrintFails) {
    open();
    ASSERT_EQ(add("INK", "1"), nullptr);
    save();
    // A failed print leaves the preview open for a retry, and the one that succeeds closes it.
    m_print.script().failWith = QStringLiteral("printer offline");
    ui::ScreenDriver(dialog<ProfitPreviewDialog>()).click("previewPrintButton");
    QTest::qWait(0);
    EXPECT_NE(dialog<ProfitPreviewDialog>(), nullptr);
    m_print.script().failWith.reset();
    ui::ScreenDriver(dialog<ProfitPreviewDialog>()).click("previewPrintButton");
    QTest::qWait(0);
    EXPECT_EQ(dialog<ProfitPreviewDialog>(), nullptr);
    ASSERT_EQ(m_print.jobs().size(), 2);
    const QString text = printedText(1);
    EXPECT_TRUE(text.contains("Walk-in Customer", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains("INV/26-27/0001"));
    EXPECT_TRUE(text.contains("CASH"));
}

TEST_F(BillingSaveTest, NoPreviewWhenThePrintModeIsPos) {
    // With the print mode set to POS the save still stores and freezes, but no preview opens.
    db().execute("UPDATE company_profile SET invoice_print_mode = 'POS'");
    open();
    ASSERT_EQ(add("INK", "1"), nullptr);
    save();
    EXPECT_TRUE(m_screen->isSaved());
    EXPECT_EQ(dialog<ProfitPreviewDialog>(), nullptr);
}

} // namespace
