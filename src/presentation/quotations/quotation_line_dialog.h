// The line dialog of one catalogue product: the quantity and the quoted rate, with the line's
// total as they are typed. It is window-modal and opened with open(); a refused entry keeps it
// open with a message on the screen's snack bar.
#pragma once

#include "domain/quotation_rules.h"
#include "presentation/widgets/dialog_frame.h"

class QLabel;
class QLineEdit;

class QuotationLineDialog : public DialogFrame {
    Q_OBJECT
public:
    // The rate field starts at the default rate at the company's places, and the quantity at
    // `quantity` (a cart line opened again starts at its own); amounts show in the company's `format`.
    QuotationLineDialog(QWidget* screen, const quotations::LineDefaults& defaults,
                        const money::Format& format, const QString& quantity = QStringLiteral("1"));

    const quotations::LineDefaults& defaults() const { return m_defaults; }
    // "ADD TO CART TRAY" closes the dialog only for an entry that reads.
    void done(int result) override;

Q_SIGNALS:
    void entryAccepted(const quotations::LineDefaults& defaults, const quotations::LineEntry& entry);

private:
    void showLineTotal();

    QWidget* m_screen;
    quotations::LineDefaults m_defaults;
    money::Format m_money;
    QLineEdit* m_quantity;
    QLineEdit* m_rate;
    QLabel* m_total;
};
