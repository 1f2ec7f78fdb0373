// The post-sale profit preview: the stored sale's profit and margin over cost, its customer,
// payment mode, lines and totals, and the print of its A4 invoice. It works only from the stored
// sale handed to it, never from the screen behind it, and writes nothing.
#pragma once

#include "data/stores/billing_store.h"

#include <QDialog>

class QLabel;
class QVBoxLayout;

class ProfitPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ProfitPreviewDialog(QWidget* parent, const PostedSale& sale, const QString& currencySymbol, int decimals);

    // One row: the label in muted grey at the left, the value at the right (larger and heavier when
    // bold, in `valueColour` when given); the value label is named `valueName`.
    static QWidget* summaryRow(const QString& valueName, const QString& label, const QString& value,
                               bool bold = false, const QColor& valueColour = QColor());

Q_SIGNALS:
    // The invoice reached the print dialog and the preview closed.
    void printed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildHeaderStrip();
    QWidget* buildProfitBox();
    QWidget* buildPartyCard();
    QWidget* buildLinesPanel();
    QWidget* buildTotalsCard();
    QString money(double amount) const;
    void printInvoice();

    PostedSale m_sale;
    QString m_symbol;
    int m_decimals;
};
