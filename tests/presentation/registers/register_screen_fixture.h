// The registers' screen tests: a set-up company, a fixed clock, the dialogs answered, a fake
// print dialog, and a register opened and shown as the navigator shows it.
#pragma once

#include "presentation/registers/duplicate_invoice_sheet.h"
#include "presentation/registers/purchase_detail_dialog.h"
#include "presentation/registers/purchase_report_screen.h"
#include "presentation/registers/register_list_model.h"
#include "presentation/registers/sales_report_screen.h"
#include "presentation/widgets/theme.h"
#include "support/company_fixture.h"
#include "support/fake_print_dialog.h"
#include "support/fresh_database.h"
#include "support/small_book.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"
#include "support/ui/snack_reading.h"

#include <QListView>
#include <QTest>

namespace testing_support {

// Each register test gets a fresh database, a fixed clock, a set-up company, dialog answers, a
// print dialog that captures jobs, and at most one open screen.
class RegisterScreenTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        // Fixing the clock at 2026-12-14 10:30 makes the default period run from 2026-11-14 to
        // 2026-12-14.
        setNow(QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
        setUpCompany();
        // Both dialogs' hooks are reset on set-up and on tear-down, so queued answers and recorded
        // asks never carry from one test into the next.
        DuplicateInvoiceSheet::testHook().reset();
        PurchaseDetailDialog::testHook().reset();
    }
    void TearDown() override {
        DuplicateInvoiceSheet::testHook().reset();
        PurchaseDetailDialog::testHook().reset();
        // Destroys the screen before the base tear-down runs.
        m_screen.reset();
        FreshDatabaseTest::TearDown();
    }

public:
    // A new screen replaces any open one. It is built before the assignment destroys the old one,
    // and it is given a fixed 1200 × 860 size so layouts and sheet heights come out the same on
    // every machine.
    template <class Screen> Screen& open() {
        m_screen = std::make_unique<Screen>();
        m_screen->resize(1200, 860);
        m_screen->show();
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can only be used in
        // functions returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
        return static_cast<Screen&>(*m_screen);
    }

protected:
    RegisterScreen& screen() const { return *m_screen; }
    // The driver is built anew on each call around whatever screen is open at the time.
    ui::ScreenDriver driver() const { return ui::ScreenDriver(m_screen.get()); }
    // Control names are the screen's objectName followed by the control's suffix, for example the
    // screen's name plus "List".
    QString name(const char* control) const { return m_screen->objectName() + QString::fromLatin1(control); }

    // The listed rows' texts under one role, top to bottom.
    QStringList listed(int role) const {
        QStringList out;
        // Reads the model rather than the view, so rows not yet drawn are counted too.
        const RegisterListModel* m = m_screen->vouchers();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r).data(role).toString();
        return out;
    }
    // Clicks the centre of the row's rectangle as the view draws it, so the row must lie within
    // the viewport.
    void clickRow(int row) const {
        auto* view = driver().named<QListView>(name("List"));
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QString snackText() const { return ui::shownSnackText(m_screen.get()); }
    QColor snackColour() const { return ui::snackColourOf(m_screen.get()); }

    // m_answers supplies the date picks the screens ask for; m_print captures each print job's
    // PDF.
    ui::DialogAnswers m_answers;
    ScopedFakePrintDialog m_print;
    std::unique_ptr<RegisterScreen> m_screen;
};

} // namespace testing_support
