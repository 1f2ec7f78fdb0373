// The purchase register's detail dialog and its reprint.
#include "presentation/registers/purchase_report_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/register_store.h"
#include "domain/register_rules.h"
#include "platform/platform.h"
#include "presentation/registers/purchase_detail_dialog.h"

#include <QPointer>
#include <QTimer>

namespace {

// The pause after the indicator closes, before another reprint may start.
constexpr int kReprintSettleMs = 150;

} // namespace

PurchaseReportScreen::PurchaseReportScreen(QWidget* parent)
    : RegisterScreen(purchaseRegisterLook(), parent) {}

void PurchaseReportScreen::showPurchaseDrilldownDetailsPopup(const QVariantMap& listRow) {
    QVariantMap row;
    QList<QVariantMap> lines;
    // The document and its lines are read together; if either read throws, the failure is logged
    // and no dialog opens.
    try {
        row = documentOf(listRow);
        lines = RegisterStore(DatabaseHelper::instance().database())
                    .documentLines(row.value(QStringLiteral("id")).toLongLong())
                    .toMaps();
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Purchase register detail read failed: ") + errors::consoleText(e));
        return;
    }
    // A screen that is no longer shown opens no dialog.
    if (!isVisible())
        return;
    const registers::PurchaseDetail detail =
        registers::purchaseDetailOf(row, lines, currencySymbol(), decimalPlaces());
    // `present` blocks until the dialog closes, so the reprint starts only after it is gone.
    if (PurchaseDetailDialog::present(this, detail) == PurchaseDetailDialog::Choice::Reprint)
        triggerPurchaseReprint(detail.id);
}

void PurchaseReportScreen::triggerPurchaseReprint(qint64 documentId) {
    // The flag goes up before the deferred step, so `isReprinting` already reads true between the
    // dialog's close and the indicator's appearance.
    m_isReprinting = true;
    // One turn of the event loop first, so that the dialog is gone before the indicator shows.
    QTimer::singleShot(0, this, [this, documentId] {
        // If the screen was hidden in the meantime, the flag drops and nothing is printed.
        if (!isVisible()) {
            m_isReprinting = false;
            return;
        }
        // The indicator deletes itself on close. The QPointer turns null if it was already
        // deleted, so the close below is skipped then. `open` does not block, so the print runs
        // while it shows.
        QPointer<ReprintIndicator> indicator = new ReprintIndicator(this);
        indicator->setAttribute(Qt::WA_DeleteOnClose);
        indicator->open();
        const bool printed = printStoredDocument(documentId);
        if (indicator)
            indicator->close();
        if (!printed && isVisible())
            showReprintError();
        // The flag clears 150 ms after the indicator closed, not at once.
        QTimer::singleShot(kReprintSettleMs, this, [this] { m_isReprinting = false; });
    });
}
