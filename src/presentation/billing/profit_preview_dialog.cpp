// The profit preview dialog.
#include "presentation/billing/profit_preview_dialog.h"

#include "domain/invoice_print_service.h"
#include "domain/money.h"
#include "domain/number_text.h"
#include "domain/sale_profit.h"
#include "presentation/billing/billing_fields.h"
#include "presentation/billing/sale_invoice.h"
#include "presentation/billing/sale_lines_model.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPixmap checkCircle(const QColor& colour, int size) {
    // A ring with a tick inside it, stroked in the given colour, drawn through glyphCanvas at the
    // requested size.
    return glyphCanvas(size, [&](QPainter& p) {
        p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        p.drawPolyline(QPolygonF({{7.5, 12.5}, {10.5, 15.5}, {16.5, 9}}));
    });
}

// A rising trend uses the stock TrendUp glyph. A falling one is drawn here as a zigzag going down
// to the right, with an arrowhead at its low end.
QPixmap trend(bool up, const QColor& colour, int size) {
    if (up)
        return glyphPixmap(Glyph::TrendUp, colour, size);
    return glyphCanvas(size, [&](QPainter& p) {
        p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{3, 6}, {9, 12}, {13, 8}, {21, 16}}));
        p.drawPolyline(QPolygonF({{15, 16}, {21, 16}, {21, 10}}));
    });
}

} // namespace

// The dialog is owned by the parent's top-level window, so window modality blocks that whole
// window. With no parent it has no owner.
ProfitPreviewDialog::ProfitPreviewDialog(QWidget* parent, const PostedSale& sale,
                                         const QString& currencySymbol, int decimals)
    : QDialog(parent ? parent->window() : nullptr), m_sale(sale), m_symbol(currencySymbol),
      m_decimals(decimals) {
    setObjectName(QStringLiteral("profitPreviewDialog"));
    setWindowTitle(QStringLiteral("SALE COMPLETED"));
    setWindowModality(Qt::WindowModal);
    setStyleSheet(
        QStringLiteral("QDialog#profitPreviewDialog { background: %1; }").arg(theme::kPageBackground.name()));
    setMinimumWidth(560);
    // The height is capped at 85% of the parent window, for example 765 for a 900 px window, or
    // 760 with no parent.
    const int tallest = parent ? int(parent->window()->height() * 0.85) : 760;
    setMaximumHeight(tallest);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(12);
    column->addWidget(buildHeaderStrip());

    auto* middle = new QWidget;
    auto* middleColumn = new QVBoxLayout(middle);
    middleColumn->setContentsMargins(20, 0, 20, 0);
    middleColumn->setSpacing(12);
    middleColumn->addWidget(buildProfitBox());
    middleColumn->addWidget(buildPartyCard());
    // The profit box, party card and lines table scroll together. The totals and buttons stay
    // outside the scroll area.
    middleColumn->addWidget(buildLinesPanel());
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("previewScroll"));
    scroll->setWidget(middle);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll, 1);
    // The totals stand below what scrolls, so the grand total is read without scrolling.
    auto* totals = new QWidget;
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->setContentsMargins(20, 0, 20, 0);
    totalsColumn->addWidget(buildTotalsCard());
    column->addWidget(totals);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->setSpacing(12);
    auto* print = new QPushButton(QStringLiteral("Print Invoice"));
    print->setObjectName(QStringLiteral("previewPrintButton"));
    print->setIcon(glyphIcon(Glyph::LongReceipt, theme::kPrimary, 18));
    setStyleRole(print, StyleRole::TonalButton);
    connect(print, &QPushButton::clicked, this, &ProfitPreviewDialog::printInvoice);
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("previewCloseButton"));
    close->setIcon(QIcon(glyphCanvas(18, [](QPainter& p) {
        p.setPen(QPen(theme::kPrimary, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(6, 18), QPointF(18, 6));
    })));
    setStyleRole(close, StyleRole::OutlinedButton);
    // Close accepts the dialog, as Escape does in keyPressEvent.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(print, 1);
    buttons->addWidget(close, 1);
    column->addLayout(buttons);
    // As tall as what it shows needs, up to the cap; beyond it the middle scrolls.
    resize(560, qMin(tallest, middle->sizeHint().height() + totals->sizeHint().height() + 190));
}

// A format is built from the constructor's symbol and decimals on each call.
QString ProfitPreviewDialog::money(double amount) const {
    return money::text(amount, {m_symbol, m_decimals});
}

// Object names come from valueName: the value label takes valueName, and the caption takes
// valueName plus "Label", for example "previewSubtotal" and "previewSubtotalLabel". An invalid
// colour adds no colour rule.
QWidget* ProfitPreviewDialog::summaryRow(const QString& valueName, const QString& label, const QString& value,
                                         bool bold, const QColor& valueColour) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    QLabel* caption = plainTextLabel(valueName + QStringLiteral("Label"), label);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    QLabel* shown = plainTextLabel(valueName, value);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QString style =
        bold ? QStringLiteral("font-weight: 800; font-size: 16px;") : QStringLiteral("font-weight: 600;");
    if (valueColour.isValid())
        style += QStringLiteral(" color: %1;").arg(valueColour.name());
    shown->setStyleSheet(style);
    layout->addWidget(caption);
    layout->addStretch(1);
    layout->addWidget(shown);
    return row;
}

QWidget* ProfitPreviewDialog::buildHeaderStrip() {
    auto* strip = new QFrame;
    strip->setObjectName(QStringLiteral("previewHeader"));
    strip->setStyleSheet(QStringLiteral("QFrame#previewHeader { background: %1; } QLabel { color: %2; }")
                             .arg(theme::kSuccess.name(), theme::kWhite.name()));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(12);
    auto* icon = new QLabel;
    icon->setPixmap(checkCircle(theme::kWhite, 36));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* title = plainTextLabel(QStringLiteral("previewTitle"), QStringLiteral("SALE COMPLETED"));
    title->setStyleSheet(QStringLiteral("font-weight: 800; font-size: 18px;"));
    texts->addWidget(title);
    texts->addWidget(
        plainTextLabel(QStringLiteral("previewInvoice"), QStringLiteral("Invoice : ") + m_sale.number));
    layout->addWidget(icon);
    layout->addLayout(texts, 1);
    return strip;
}

QWidget* ProfitPreviewDialog::buildProfitBox() {
    const billing::SaleProfit figures =
        billing::saleProfit(m_sale.figures, m_sale.costOfGoods, m_sale.taxEnabled);
    // A profit of exactly zero counts as a gain and is shown in the success colour.
    const bool gain = figures.profit >= 0.0;
    const QColor ink = gain ? theme::kSuccess : theme::kError;
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("profitBox"));
    box->setProperty("gain", gain);
    box->setStyleSheet(
        QStringLiteral("QFrame#profitBox { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(gain ? QStringLiteral("#E8F5E9") : theme::kDangerFill.name(), ink.name()));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    auto* icon = new QLabel;
    icon->setObjectName(gain ? QStringLiteral("profitTrendUp") : QStringLiteral("profitTrendDown"));
    icon->setPixmap(trend(gain, ink, 32));
    auto* texts = new QVBoxLayout;
    QLabel* caption = plainTextLabel(QStringLiteral("profitCaption"), QStringLiteral("Profit On This Sale"));
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(ink.name()));
    QLabel* value = plainTextLabel(QStringLiteral("profitValue"), money(figures.profit));
    value->setStyleSheet(QStringLiteral("color: %1; font-weight: 800; font-size: 22px;").arg(ink.name()));
    texts->addWidget(caption);
    texts->addWidget(value);
    QLabel* margin = plainTextLabel(QStringLiteral("marginValue"),
                                    numtext::fixed(figures.margin, 1) + QStringLiteral(" %"));
    margin->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; font-size: 16px;").arg(ink.name()));
    layout->addWidget(icon);
    layout->addLayout(texts, 1);
    layout->addWidget(margin);
    return box;
}

QWidget* ProfitPreviewDialog::buildPartyCard() {
    QFrame* frame = billing_ui::whiteCard(QStringLiteral("previewPartyCard"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(14, 8, 14, 8);
    // No linked customer and a blank name both show "Walk-In Customer".
    const QString name =
        m_sale.customer ? m_sale.customer->value(QStringLiteral("name")).toString() : QString();
    layout->addWidget(summaryRow(QStringLiteral("previewCustomer"), QStringLiteral("Customer"),
                                 name.isEmpty() ? QStringLiteral("Walk-In Customer") : name));
    layout->addWidget(
        summaryRow(QStringLiteral("previewPaymentMode"), QStringLiteral("Payment Mode"), m_sale.paymentMode));
    return frame;
}

QWidget* ProfitPreviewDialog::buildLinesPanel() {
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("previewLines"));
    // The lines model is parented to the table, so it is deleted with it.
    table->setModel(new SaleLinesModel(m_sale.lines, m_decimals, table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setTextElideMode(Qt::ElideRight);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setStyleSheet(
        QStringLiteral("QTableView { background: %1; border: 1px solid %2; border-radius: 12px; }"
                       "QTableView::item { border-bottom: 1px solid %3; }")
            .arg(theme::kWhite.name(), theme::kCardEdge.name(), theme::kDivider.name()));
    table->setMinimumHeight(120);
    // With a parent, the lines table is capped at a quarter of the window height but never below
    // 120.
    if (parentWidget())
        table->setMaximumHeight(qMax(120, parentWidget()->window()->height() / 4));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setHighlightSections(false);
    // 5 : 1 : 2 : 2 of the width, kept as the dialog resizes.
    connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, table, [table] {
        const int width = table->viewport()->width();
        const int shares[] = {5, 1, 2, 2};
        for (int c = 0; c < 4; ++c)
            table->setColumnWidth(c, width * shares[c] / 10);
    });
    return table;
}

QWidget* ProfitPreviewDialog::buildTotalsCard() {
    QFrame* frame = billing_ui::whiteCard(QStringLiteral("previewTotalsCard"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->addWidget(summaryRow(QStringLiteral("previewSubtotal"), QStringLiteral("Sub Total"),
                                 money(m_sale.figures.subtotal)));
    // One summary row is added per tax row from taxRows, each named "previewTax" plus its label.
    for (const billing::TaxRow& row :
         billing::taxRows(m_sale.figures, m_sale.taxEnabled, m_sale.interState, m_sale.regime))
        layout->addWidget(summaryRow(QStringLiteral("previewTax") + row.label, row.label, money(row.amount)));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kDivider.name()));
    layout->addWidget(divider);
    layout->addWidget(summaryRow(QStringLiteral("previewGrandTotal"), QStringLiteral("GRAND TOTAL"),
                                 money(m_sale.figures.total), true, theme::kPrimary));
    return frame;
}

void ProfitPreviewDialog::printInvoice() {
    // A failed print was logged by the print service; the dialog stays for another try.
    if (!InvoicePrintService().printSalesInvoice(invoiceOf(m_sale)))
        return;
    accept();
    Q_EMIT printed();
}

// QDialog's own handling would reject on Escape. Here Escape without modifiers accepts, as Close
// does, and every other key goes to QDialog.
void ProfitPreviewDialog::keyPressEvent(QKeyEvent* event) {
    // Escape leaves the preview as Close does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
