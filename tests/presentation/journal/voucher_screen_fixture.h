// Fixture of the expense and journal screen tests: the masters' fixture (a set-up company, the
// dialogs answered, the books check after every test) with the voucher screens' own dialogs
// answered too, expense heads as the chart of accounts adds them, and the lists' tiles as text.
#pragma once

#include "data/stores/account_store.h"
#include "presentation/journal/account_picker_dialog.h"
#include "presentation/journal/journal_audit_slip_dialog.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/widgets/voucher_tiles.h"

#include <QCoreApplication>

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
