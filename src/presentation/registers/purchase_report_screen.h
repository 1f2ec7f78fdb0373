// PurchaseReportScreen: the purchase register, every "INWARD" stock document (purchase bills,
// credit notes and opening stock) of a period; a tapped row opens its purchase detail dialog,
// from which the stored document is reprinted.
#pragma once

#include "presentation/registers/register_screen.h"

class PurchaseReportScreen : public RegisterScreen {
    Q_OBJECT
public:
    explicit PurchaseReportScreen(QWidget* parent = nullptr);

    // A reprint is under way: from the dialog's close until 150 ms after its indicator closed.
    bool isReprinting() const { return m_isReprinting; }

protected:
    void showDetail(const QVariantMap& row) override { showPurchaseDrilldownDetailsPopup(row); }

private:
    // Reads the document's lines and opens the dialog; a failed read opens nothing.
    void showPurchaseDrilldownDetailsPopup(const QVariantMap& row);
    // After the dialog closed: the indicator, the print of the stored document, the indicator closed.
    void triggerPurchaseReprint(qint64 documentId);

    bool m_isReprinting = false;
};
