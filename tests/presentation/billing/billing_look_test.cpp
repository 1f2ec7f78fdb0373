// How the counter looks: the cart with a customer, the loss alert and the profit preview, each
// grabbed whole. With QUENLO_SHOTS set to a folder the pictures are kept there to be looked at.
#include "presentation/billing/billing_fixture.h"
#include "presentation/widgets/confirm_dialog.h"

#include <QDir>
#include <QFile>

using namespace testing_support;

namespace {

void keep(QWidget* w, const QString& name) {
    const QImage image = w->grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 300);
    const QString folder = qEnvironmentVariable("QUENLO_SHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(folder).filePath(name + ".png")));
    }
}

TEST_F(BillingScreenTest, TheCartTheLossAlertAndThePreviewAreGrabbedWhole) {
    open();
    m_driver.click("customerButton");
    auto* lookup = dialog<CustomerLookupDialog>();
    ASSERT_NE(lookup, nullptr);
    keep(lookup, "billing_customer_lookup");
    auto* list = ui::ScreenDriver(lookup).named<QListView>("customerList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QTest::qWait(0);
    ASSERT_EQ(add("INK", "3", "", "SN-0042 / BATCH 7"), nullptr);
    ASSERT_EQ(add("PEN", "12"), nullptr);
    AddToCartDialog* adding = tapProduct("PEN");
    ASSERT_NE(adding, nullptr);
    keep(adding, "billing_add_dialog");
    adding->reject();
    QTest::qWait(0);
    keep(m_screen.get(), "billing_cart");

    ConfirmDialog alert(m_screen.get(),
                        {.title = "Gross Margin Loss Alert",
                         .text = "You are selling \"INK\" for less than its purchase cost price.\n\n"
                                 "Unit Purchase Cost:  ₹40.00\nYour Selling Price:  ₹30.00\n"
                                 "Loss Per Unit:  ₹10.00\n\nDo you want to authorize this sale "
                                 "entry anyway?",
                         .confirmText = "AUTHORIZE LOSS",
                         .destructive = true});
    alert.show();
    keep(&alert, "billing_loss_alert");
    alert.close();

    save();
    auto* preview = dialog<ProfitPreviewDialog>();
    ASSERT_NE(preview, nullptr);
    keep(preview, "billing_profit_preview");
    ui::ScreenDriver(preview).click("previewPrintButton");
    QTest::qWait(0);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_TRUE(m_print.jobs().at(0).pdf.startsWith("%PDF"));
    const QString folder = qEnvironmentVariable("QUENLO_SHOTS");
    if (!folder.isEmpty()) {
        QFile pdf(QDir(folder).filePath("billing_invoice.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(m_print.jobs().at(0).pdf);
    }
}

} // namespace
