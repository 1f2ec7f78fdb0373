// How the two return screens look with lines picked and once posted: nothing cut or pushed out of
// the window, and a picture of each and its printed note (into $QUENLO_SCREENSHOTS when it is
// set) to look at.
#include "presentation/returns/return_screen_fixture.h"
#include "support/ui/layout_faults.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace testing_support;

namespace {

class ReturnNoteLookTest : public ReturnScreenTest {
protected:
    // Processes pending events so the screen is laid out before it is grabbed. The PNG is written
    // only when QUENLO_SCREENSHOTS names a folder, which is created if missing, and layout faults
    // are checked every time.
    void snap(const QString& name) {
        QCoreApplication::processEvents();
        const QImage image = m_screen->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString folder = qEnvironmentVariable("QUENLO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(image.save(folder + "/" + name + ".png"));
        }
        EXPECT_EQ(ui::layoutFaults(m_screen.get()).join('\n').toStdString(), "") << name.toStdString();
    }
};

TEST_F(ReturnNoteLookTest, BothScreensShowEverythingUnpostedWithLinesAndPosted) {
    company();
    // Gives the supplier an address so it is laid out along with the rest.
    db().execute("UPDATE chart_of_accounts SET address = '4 Bazaar Street, Madurai' WHERE code = ?",
                 {m_supplier});
    const qint64 bought = purchase({{m_widget, 10, 100.0}, {m_gadget, 6, 24.5}});
    // A second purchase, SB-2, so there is more than one purchase document.
    purchase({{m_gadget, 2, 24.5}}, std::nullopt, "SB-2");
    const qint64 sold = sale({{m_widget, 4, 180.0}, {m_gadget, 3, 40.0}});
    // The first pass covers the debit note on the purchase return screen, the second the credit
    // note on the sales return screen.
    for (const bool debit : {true, false}) {
        const QString kind = debit ? "debit_note" : "credit_note";
        ReturnNoteScreen& screen =
            debit ? static_cast<ReturnNoteScreen&>(open<PurchaseReturnScreen>()) : open<SalesReturnScreen>();
        ASSERT_TRUE(pickAccount(debit ? m_supplier : m_customer));
        ASSERT_TRUE(pickDocument(debit ? bought : sold));
        // Raises the first line by 2 and the second by 1, so both lines show quantities.
        step(0, +1, 2);
        step(1, +1, 1);
        snap(kind + "_unposted");
        m_driver.click("returnPostButton");
        ASSERT_TRUE(screen.isPosted()) << snackText().toStdString();
        snap(kind + "_posted");
        m_driver.click("returnPrintButton");
        // The last job is this pass's note. Its PDF is written only when the screenshot folder is
        // set.
        ASSERT_FALSE(m_dialog.jobs().isEmpty());
        const QString folder = qEnvironmentVariable("QUENLO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QFile pdf(folder + "/" + kind + ".pdf");
            ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
            pdf.write(m_dialog.jobs().last().pdf);
        }
    }
}

} // namespace
