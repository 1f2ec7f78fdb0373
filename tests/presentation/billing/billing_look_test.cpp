// How the counter looks: the cart with a customer, the loss alert and the profit preview, each
// grabbed whole. With QUENLO_SCREENSHOT_DIR set to a folder the pictures are kept there to be looked at.
#include "presentation/billing/billing_fixture.h"
#include "presentation/widgets/confirm_dialog.h"
#include "support/ui/screenshots.h"

using namespace testing_support;

namespace {

TEST_F(BillingScreenTest, TheCartTheLossAlertAndThePreviewAreGrabbedWhole) {
    open();
    m_driver.click("customerButton");
    auto* lookup = dialog<CustomerLookupDialog>();
    ASSERT_NE(lookup, nullptr);
    ui::grabAndSave(lookup, "billing_customer_lookup");
    auto* list = ui::ScreenDriver(lookup).named<QListView>("customerList");
    // Clicks the centre of the customer list's first row, picking that customer for the bill
    // without typing a search.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    // A zero wait lets the queued events of the pick run before the first line is added.
    QTest::qWait(0);
    // add returns nothing when the line went into the cart, and the dialog left open when it was
    // refused.
    ASSERT_EQ(add("INK", "3", "", "SN-0042 / BATCH 7"), nullptr);
    ASSERT_EQ(add("PEN", "12"), nullptr);
    // The dialog is opened but not confirmed, so it can be grabbed as the clerk sees it and then
    // dismissed.
    AddToCartDialog* adding = tapProduct("PEN");
    ASSERT_NE(adding, nullptr);
    ui::grabAndSave(adding, "billing_add_dialog");
    adding->reject();
    QTest::qWait(0);
    ui::grabAndSave(m_screen.get(), "billing_cart");

    // The alert is built and shown directly, without a sale below cost, so only its look is
    // grabbed.
    ConfirmDialog alert(m_screen.get(),
                        {.title = "Gross Margin Loss Alert",
                         .text = "You are selling \"INK\" for less than its purchase cost price.\n\n"
                                 "Unit Purchase Cost:  ₹40.00\nYour Selling Price:  ₹30.00\n"
                                 "Loss Per Unit:  ₹10.00\n\nDo you want to authorize this sale "
                                 "entry anyway?",
                         .confirmText = "AUTHORIZE LOSS",
                         .destructive = true});
    alert.show();
    ui::grabAndSave(&alert, "billing_loss_alert");
    alert.close();

    save();
    auto* preview = dialog<ProfitPreviewDialog>();
    ASSERT_NE(preview, nullptr);
    ui::grabAndSave(preview, "billing_profit_preview");
    ui::ScreenDriver(preview).click("previewPrintButton");
    QTest::qWait(0);
    ASSERT_EQ(m_print.jobs().size(), 1);
    // One print job from the preview's button, its bytes a PDF document.
    EXPECT_TRUE(m_print.jobs().at(0).pdf.startsWith("%PDF"));
    ui::savePdf(m_print.jobs().at(0).pdf, "billing_invoice");
}

} // namespace
