// The duplicate-invoice sheet of the sales register: a stored sale or debit note laid out as a
// compact tax invoice (company, party, lines with their units, the stored tax summary), modal over
// the register at 85 % of its window's height, resizable between 60 % and 95 %.
#pragma once

#include "domain/register_rules.h"
#include "presentation/widgets/dialog_hook.h"

#include <QDialog>

#include <functional>

class QLayout;

class DuplicateInvoiceSheet : public QDialog {
    Q_OBJECT
public:
    // Shows `sheet` until it is closed; its print button runs `print`, then closes the sheet.
    static void present(QWidget* parent, const registers::DuplicateInvoice& sheet,
                        const std::function<void()>& print);
    // Tests read back the sheets shown; the answer is whether the print button was pressed.
    static DialogHook<registers::DuplicateInvoice, bool>& testHook();

    DuplicateInvoiceSheet(QWidget* parent, const registers::DuplicateInvoice& sheet,
                          std::function<void()> print);

private:
    // The sheet from top to bottom.
    QLayout* buildHeader(const registers::DuplicateInvoice& sheet);
    QLayout* buildPartyRow(const registers::DuplicateInvoice& sheet);
    QWidget* buildColumnsBar();
    QWidget* buildLineRows(const registers::DuplicateInvoice& sheet);
    QLayout* buildFooter(const registers::DuplicateInvoice& sheet);
    QWidget* buildPrintButton(std::function<void()> print);
    QWidget* buildPopupSummaryRow(const QString& label, const QString& amount, bool isBold = false);
};
