// The dialog that confirms a saved quotation: its number, customer, lines and totals as saved,
// and the way to print it. Its two buttons are the ways out (Escape closes it as "CLOSE & RESET
// WORKSPACE" does); it has no close button.
#pragma once

#include "domain/quotation_rules.h"

#include <QDialog>

class QuotationSuccessDialog : public QDialog {
    Q_OBJECT
public:
    // The lines' rates show at `places`, the company's decimal places; the totals at two.
    QuotationSuccessDialog(QWidget* screen, const SavedQuotation& quotation, const money::Format& format);

    const SavedQuotation& quotation() const { return m_quotation; }

Q_SIGNALS:
    // "PRINT QUOTATION": the dialog has closed; the print is the screen's.
    void printRequested(const SavedQuotation& quotation);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildBand();
    QWidget* buildBody();

    SavedQuotation m_quotation;
    money::Format m_money;
    bool m_closing = false;
};
