// SalesReportScreen: the sales register, every "OUTWARD" stock document (sales and debit notes)
// of a period; a tapped row opens its duplicate-invoice sheet.
#pragma once

#include "presentation/registers/register_screen.h"

class SalesReportScreen : public RegisterScreen {
    Q_OBJECT
public:
    explicit SalesReportScreen(QWidget* parent = nullptr);

protected:
    void showDetail(const QVariantMap& row) override { showInvoiceDrilldownDetailsPopup(row); }

private:
    // Reads the company, the document's lines and its party afresh, then opens the sheet; a
    // failed read leaves the spinner.
    void showInvoiceDrilldownDetailsPopup(const QVariantMap& row);
};
