// The purchase entry as a person sees it, at a desktop's size and at a small laptop's: a taxed cart
// on credit and the saved bill show every text whole and every control inside the window. With
// QUENLO_SCREENSHOT_DIR set to a folder, each state is also saved there as a PNG to look at.
#include "purchase_screen_fixture.h"

#include "support/ui/layout_faults.h"
#include "support/ui/screenshots.h"

using namespace testing_support;

namespace {

TEST_F(PurchaseScreenTest, ATaxedCartAndTheSavedBillShowEverythingWhole) {
    company();
    storeProduct("STAINLESS STEEL HEX BOLT M8 X 40 FULL THREAD GRADE A2", 12.5, 4, 18.0, "PCS");
    storeProduct("HEX NUT M8", 1.2, 0.0, 5.0, "PCS");
    storeProduct("WASHER", 0.5, 240.0, 12.0, "PCS");
    storeProduct("LUBRICANT", 180.0, 2.25, 18.0, "kg");
    const qint64 ravi = supplier("RAVI DISTRIBUTORS", "KERALA", "9840012345", "4 Harbour Road, Kochi");
    for (const QSize size : {QSize(1366, 768), QSize(1024, 700)}) {
        SCOPED_TRACE(size.width());
        m_navigator.reset();
        openScreen();
        m_navigator->resize(size);
        addToCart("STAINLESS STEEL HEX BOLT M8 X 40 FULL THREAD GRADE A2", "120", "12.5");
        addToCart("HEX NUT M8", "500", "1.2");
        addToCart("LUBRICANT", "3", "180");
        pickSupplier(ravi);
        // One bill per size: a supplier's bill number still open is not taken twice.
        typeBillNo(size.width() == 1366 ? "RD/2026/4471" : "RD/2026/4472");
        QCoreApplication::processEvents();
        EXPECT_EQ(ui::layoutFaults(m_screen).join('\n').toStdString(), "");
        ui::saveScreenshot(m_navigator.get(), QStringLiteral("purchase_cart_%1").arg(size.width()));

        save();
        ASSERT_TRUE(m_screen->isSaved());
        QCoreApplication::processEvents();
        EXPECT_EQ(ui::layoutFaults(m_screen).join('\n').toStdString(), "");
        ui::saveScreenshot(m_navigator.get(), QStringLiteral("purchase_saved_%1").arg(size.width()));
        m_driver.click("purchasePrintButton");
        if (!m_printer.jobs().isEmpty())
            ui::savePdf(m_printer.jobs().last().pdf, "purchase_bill");
        m_driver.click("purchaseNewButton");
    }
}

} // namespace
