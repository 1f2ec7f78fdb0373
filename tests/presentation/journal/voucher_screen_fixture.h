// Fixture of the expense and journal screen tests: the masters' fixture (a set-up company, the
// dialogs answered, the books check after every test) with the voucher screens' own dialogs
// answered too, expense heads as the chart of accounts adds them, and the lists' tiles as text.
#pragma once

#include "data/stores/account_store.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/journal/account_picker_dialog.h"
#include "presentation/journal/journal_audit_slip_dialog.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/voucher_tiles.h"

#include <QCoreApplication>
#include <QPushButton>

namespace testing_support {

class VoucherScreenTest : public LedgerScreenTest {
protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        AccountPickerDialog::testHook().reset();
        JournalAuditSlipDialog::testHook().reset();
    }
    void TearDown() override {
        AccountPickerDialog::testHook().reset();
        JournalAuditSlipDialog::testHook().reset();
        LedgerScreenTest::TearDown();
    }

    qint64 expenseHead(const QString& name) {
        return AccountStore(db()).addHead("EXPENSES", "GENERAL_EXPENSE", name, 0.0);
    }

    // Each tile as "title|subtitle|amount|note".
    static QStringList tiles(const VoucherTileModel* model) {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row) {
            const VoucherTile tile = model->tileAt(row);
            out << QStringList{tile.title, tile.subtitle, tile.amount, tile.note}.join('|');
        }
        return out;
    }

    // Shows the dashboard in `nav` and presses its card or chip that reads `text`; yields the page
    // it opened (nullptr when none did).
    static QWidget* launchFromDashboard(Navigator& nav, const QString& text) {
        auto* dashboard = new DashboardScreen;
        nav.push(dashboard);
        nav.resize(1400, 900);
        nav.show();
        for (QWidget* card : dashboard->findChildren<QWidget*>("launcherCard"))
            if (card->property("launcherTitle").toString() == text)
                QTest::mouseClick(card, Qt::LeftButton);
        for (QPushButton* chip : dashboard->findChildren<QPushButton*>("launcherChip"))
            if (chip->text() == text)
                chip->click();
        return nav.depth() == 2 ? nav.top() : nullptr;
    }

    // Clicks queued as events, as a person's second click lands while the first is still being
    // handled; then lets them all be delivered.
    static void queueClicks(QObject* button, int clicks) {
        for (int i = 0; i < clicks; ++i)
            QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
    }
    static void deliverQueued() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace testing_support
