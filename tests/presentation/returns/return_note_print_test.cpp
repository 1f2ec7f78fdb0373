// The tax split a note posts by the company's regime and both states, and PRINT: the note as it was
// posted (its number, the reference, the account's details, the moment of posting, the tax and
// inter-state flags), read back from the printed PDF.
#include "presentation/returns/return_screen_fixture.h"
#include "support/pdf_reading.h"

#include <QPushButton>

using namespace testing_support;

namespace {

// One row of the state table: the company's regime and state, the supplier's state (or none), and
// what the posted note must hold. `taxLines` are "account|amount|sign" rows from the journal, and
// `split` is the four tax totals in cgst, sgst, igst, vat order.
struct StateCase {
    const char* name;
    QString regime;
    QString companyState;
    std::optional<QString> supplierState; // none: the account has no state_region
    QStringList taxLines;                 // the journal's tax lines
    QString split;                        // cgst|sgst|igst|vat of the note's stock document
    bool interState;
};

// Parameterised over `StateCase`, so each row of the table runs the whole post-and-print path
// below on a fresh screen.
class ReturnNoteStateTest : public ReturnScreenTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ReturnNoteStateTest, TheSplitFollowsTheRegimeAndBothStatesInOneForm) {
    const StateCase& c = GetParam();
    // The supplier still needs some state to be created with, so a row with no state falls back to
    // "TAMIL NADU" here. The next lines then blank it.
    company({.regime = c.regime, .state = c.companyState}, c.supplierState.value_or("TAMIL NADU"));
    // Clearing `state_region` after setup leaves the account truly stateless. This is how the "an
    // account without state" row is reached.
    if (!c.supplierState)
        db().execute("UPDATE chart_of_accounts SET state_region = NULL WHERE code = ?", {m_supplier});
    const qint64 bought = purchase({{m_widget, 10, 100.0}});
    ReturnNoteScreen& screen = open<PurchaseReturnScreen>();
    ASSERT_TRUE(pickAccount(m_supplier));
    ASSERT_TRUE(pickDocument(bought));
    // Two widgets at 100 make a 200 subtotal, and the widget's 18% gives 36 of tax. That 36 goes
    // either as 18 CGST plus 18 SGST, or as 36 IGST, or as 36 VAT, as the table rows expect.
    step(0, +1, 2);
    m_driver.click("returnPostButton");
    ASSERT_TRUE(screen.isPosted()) << snackText().toStdString();
    const QString number = screen.postedNote()->number;
    // `rows` joins each row's columns with "|", which is why `split` is written as one string such
    // as "18.0|18.0|0.0|0.0".
    EXPECT_EQ(rows("SELECT cgst_total, sgst_total, igst_total, vat_total FROM inventory_vouchers WHERE "
                   "voucher_number = ?",
                   {number}),
              QStringList{c.split});
    // Only accounts 2001 to 2004 are read. In the table, 2001 and 2002 carry the same-state pair,
    // 2003 the inter-state tax and 2004 VAT, each with sign -1.
    EXPECT_EQ(
        rows(
            "SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h ON "
            "h.id = l.header_id WHERE h.voucher_number = ? AND l.account_code BETWEEN 2001 AND 2004 ORDER BY "
            "l.id",
            {number}),
        c.taxLines);
    EXPECT_EQ(screen.postedNote()->interState, c.interState);

    m_driver.click("returnPrintButton");
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    const PdfReading pdf(m_dialog.jobs().last().pdf);
    // Only the GST regime is checked on paper. The VAT row prints neither heading, so it is
    // skipped.
    if (c.regime == "INDIAN_GST") {
        // IGST must appear exactly when the note is inter-state, and CGST exactly when it is not.
        EXPECT_EQ(pdf.find("IGST").isEmpty(), !c.interState) << pdf.text().toStdString();
        EXPECT_EQ(pdf.find("CGST").isEmpty(), c.interState) << pdf.text().toStdString();
    }
}

// Case and surrounding blanks in either state do not break a match, and a missing supplier state
// counts as the company's own. Under UAE_VAT all 36 lands in `vat_total` and the note is never
// inter-state, even with two different states.
INSTANTIATE_TEST_SUITE_P(
    States, ReturnNoteStateTest,
    ::testing::Values(StateCase{"same state in small letters with blanks",
                                "INDIAN_GST",
                                "TAMIL NADU",
                                " tamil nadu ",
                                {"2001|18.0|-1", "2002|18.0|-1"},
                                "18.0|18.0|0.0|0.0",
                                false},
                      StateCase{"another state",
                                "INDIAN_GST",
                                "TAMIL NADU",
                                "KERALA",
                                {"2003|36.0|-1"},
                                "0.0|0.0|36.0|0.0",
                                true},
                      StateCase{"an account without state",
                                "INDIAN_GST",
                                "TAMIL NADU",
                                std::nullopt,
                                {"2001|18.0|-1", "2002|18.0|-1"},
                                "18.0|18.0|0.0|0.0",
                                false},
                      // The company's own state stored in small letters is still the supplier's state.
                      StateCase{"the company's state in small letters",
                                "INDIAN_GST",
                                "tamil nadu",
                                "TAMIL NADU",
                                {"2001|18.0|-1", "2002|18.0|-1"},
                                "18.0|18.0|0.0|0.0",
                                false},
                      StateCase{"the company's state in small letters, another state",
                                "INDIAN_GST",
                                " tamil nadu",
                                "KERALA",
                                {"2003|36.0|-1"},
                                "0.0|0.0|36.0|0.0",
                                true},
                      StateCase{"VAT whatever the states",
                                "UAE_VAT",
                                "DUBAI",
                                "KERALA",
                                {"2004|36.0|-1"},
                                "0.0|0.0|0.0|36.0",
                                false}),
    [](const ::testing::TestParamInfo<StateCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes "_"; for example "another state" becomes "another_state".
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return name.toStdString();
    });

class ReturnNotePrintTest : public ReturnScreenTest {};

TEST_F(ReturnNotePrintTest, PrintPrintsTheNoteAsPostedOnEveryPressWhateverTheDay) {
    // `debit` chooses the purchase-return screen and the bought document; otherwise the
    // sales-return screen and the sold one are used.
    struct Case {
        bool debit;
        QString number;
        QString jobName;
        QString title;
    };
    // The expected job name is the title with its spaces dropped, then the number with "/" turned
    // to "_", then ".pdf".
    const QList<Case> cases = {
        {true, "PRN/26-27/0001", "DEBITNOTE(PURCHASERETURN)_PRN_26-27_0001.pdf",
         "DEBIT NOTE (PURCHASE RETURN)"},
        {false, "SRN/26-27/0001", "CREDITNOTE(SALESRETURN)_SRN_26-27_0001.pdf", "CREDIT NOTE (SALES RETURN)"},
    };
    company();
    // Both parties get the same address, phone and GSTIN, so each kind's PDF can be searched for
    // the same strings.
    for (const qint64 party : {m_supplier, m_customer})
        db().execute("UPDATE chart_of_accounts SET address = '4 Bazaar Street', phone = '9000000001', "
                     "gstin = '33ABCDE1234F1Z5' WHERE code = ?",
                     {party});
    // The note prints the unit the product is kept in, as the invoice does.
    db().execute("UPDATE products SET unit = 'KGS' WHERE id = ?", {m_gadget});
    // The widget and gadget are bought and sold once each, and both loop cases take their
    // documents from these.
    const qint64 bought = purchase({{m_widget, 10, 100.0}, {m_gadget, 5, 20.0}});
    const qint64 sold = sale({{m_widget, 4, 200.0}, {m_gadget, 2, 50.0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        // The clock is set before each posting, so the note's `postedAt` must be this moment even
        // though the reprint happens a day later.
        setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
        // The cast gives both branches of the conditional the common `ReturnNoteScreen&` type.
        ReturnNoteScreen& screen = c.debit ? static_cast<ReturnNoteScreen&>(open<PurchaseReturnScreen>())
                                           : open<SalesReturnScreen>();
        const qint64 document = c.debit ? bought : sold;
        ASSERT_TRUE(pickAccount(c.debit ? m_supplier : m_customer));
        ASSERT_TRUE(pickDocument(document));
        // Only the gadget line, at row 1, is stepped to 2.
        step(1, +1, 2); // the widget line stays at 0 and is not printed
        m_driver.click("returnPostButton");
        ASSERT_TRUE(screen.isPosted()) << snackText().toStdString();

        // A reprint the next day still prints the posting's day.
        setNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
        // Jobs pile up across both loop cases, so the count is measured from here.
        const int before = m_dialog.jobs().size();
        m_driver.click("returnPrintButton");
        m_driver.click("returnPrintButton");
        ASSERT_EQ(m_dialog.jobs().size(), before + 2);
        EXPECT_EQ(m_dialog.jobs().last().jobName, c.jobName);
        // Both presses must give PDFs of the same size.
        EXPECT_EQ(m_dialog.jobs()[before].pdf.size(), m_dialog.jobs().last().pdf.size());

        const returns::PostedNote& note = *screen.postedNote();
        EXPECT_EQ(note.number, c.number);
        EXPECT_EQ(note.referenceNumber, numberOf(document));
        EXPECT_EQ(note.postedAt, QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
        // The same voucher conversion is used for both kinds here. Only the gadget line, with a
        // quantity of 2, survives into it.
        const PurchaseReturnVoucher printed = returns::purchaseReturnVoucherOf(note);
        EXPECT_EQ(printed.originalBillRef, numberOf(document));
        EXPECT_EQ(printed.partyAddress, "4 Bazaar Street");
        ASSERT_EQ(printed.items.size(), 1);
        EXPECT_EQ(printed.items[0].unit, "KGS");
        EXPECT_EQ(printed.items[0].qty, 2);
        EXPECT_EQ(printed.items[0].productId, m_gadget);

        const PdfReading pdf(m_dialog.jobs().last().pdf);
        EXPECT_EQ(pdf.find(c.title).size(), 1);
        EXPECT_EQ(pdf.find(c.number).size(), 1) << pdf.text().toStdString();
        EXPECT_EQ(pdf.find("Date: 2026-12-15").size(), 1) << pdf.text().toStdString();
        // The reprint day must not leak onto the paper.
        EXPECT_TRUE(pdf.find("2026-12-16").isEmpty());
        EXPECT_EQ(pdf.find("4 Bazaar Street").size(), 1);
        EXPECT_EQ(pdf.find("Contact: 9000000001").size(), 1);
        EXPECT_EQ(pdf.find("Party GSTIN: 33ABCDE1234F1Z5").size(), 1);
        EXPECT_EQ(pdf.find("GADGET").size(), 1);
        EXPECT_EQ(pdf.find("2 KGS").size(), 1) << pdf.text().toStdString();
        // The product's KGS unit is the only unit printed; no "Pcs" appears.
        EXPECT_TRUE(pdf.find("Pcs").isEmpty());
        // The widget line was left at 0, so it does not reach the PDF.
        EXPECT_TRUE(pdf.find("WIDGET").isEmpty());
    }
}

TEST_F(ReturnNotePrintTest, AnAccountWithoutAddressPhoneOrGstinPrintsNotApplicable) {
    company();
    // The sale is made on account 1001, which the screen shows as "Cash-in-Hand" and which has no
    // address, phone or GSTIN set.
    const qint64 sold = sale({{m_widget, 2, 100.0}}, 1001);
    ReturnNoteScreen& screen = open<SalesReturnScreen>();
    ASSERT_TRUE(pickAccount(1001));
    ASSERT_TRUE(pickDocument(sold));
    step(0, +1);
    m_driver.click("returnPostButton");
    ASSERT_TRUE(screen.isPosted()) << snackText().toStdString();
    EXPECT_EQ(text("returnEntity"), "ENTITY: Cash-in-Hand");
    const SalesReturnVoucher printed = returns::salesReturnVoucherOf(*screen.postedNote());
    EXPECT_EQ(printed.partyName, "Cash-in-Hand");
    // Each missing detail of the account becomes the text "N/A" rather than an empty field.
    EXPECT_EQ(printed.partyAddress, "N/A");
    EXPECT_EQ(printed.partyPhone, "N/A");
    EXPECT_EQ(printed.partyGstin, "N/A");
    EXPECT_EQ(printed.partyCode, 1001);
    EXPECT_EQ(printed.paymentMode, "CASH");
    m_driver.click("returnPrintButton");
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    const PdfReading pdf(m_dialog.jobs().last().pdf);
    // The printed name is in capitals, unlike the screen's "Cash-in-Hand".
    EXPECT_EQ(pdf.find("CASH-IN-HAND").size(), 1) << pdf.text().toStdString();
    EXPECT_EQ(pdf.find("Contact: N/A").size(), 1) << pdf.text().toStdString();
}

} // namespace
