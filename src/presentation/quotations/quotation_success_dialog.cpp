// The success dialog.
#include "presentation/quotations/quotation_success_dialog.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A caption at the left and its value at the right.
QWidget* pair(const QString& caption, const QString& valueName, const QString& value) {
    // The caption label has no object name; only the value label carries valueName, and it is made
    // bold through its own stylesheet.
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(plainTextLabel(QString(), caption));
    line->addStretch(1);
    QLabel* shown = plainTextLabel(valueName, value);
    shown->setStyleSheet(QStringLiteral("font-weight: 700;"));
    line->addWidget(shown);
    return row;
}

} // namespace

// The parent is the screen's top-level window, or none for a null screen, so the window-modal
// dialog blocks that whole window; the quotation and format are held as copies.
QuotationSuccessDialog::QuotationSuccessDialog(QWidget* screen, const SavedQuotation& quotation,
                                               const money::Format& format)
    : QDialog(screen ? screen->window() : nullptr), m_quotation(quotation), m_money(format) {
    setObjectName(QStringLiteral("quotationSuccessDialog"));
    setWindowTitle(QStringLiteral("Quotation Registered Successfully"));
    setWindowModality(Qt::WindowModal);
    // A title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumWidth(440);

    auto* column = new QVBoxLayout(this);
    // No top or side margin, so the success band runs to the dialog's edges; 16 pixels stay below
    // the buttons.
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(12);
    column->addWidget(buildBand());
    column->addWidget(buildBody(), 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    // The doubled ampersand shows one literal "&"; a single one would mark a shortcut letter.
    auto* close = new QPushButton(QStringLiteral("CLOSE && RESET WORKSPACE"));
    close->setObjectName(QStringLiteral("successClose"));
    setStyleRole(close, StyleRole::TextButton);
    auto* print = new QPushButton(QStringLiteral("PRINT QUOTATION"));
    print->setObjectName(QStringLiteral("successPrint"));
    setStyleRole(print, StyleRole::TonalButton);
    // As the default button, Print is what Enter presses through QDialog's own key handling.
    print->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(print);
    column->addLayout(buttons);

    // Each way out sets m_closing before accept(); closeEvent lets a close through only with that
    // flag set.
    connect(close, &QPushButton::clicked, this, [this] {
        m_closing = true;
        accept();
    });
    connect(print, &QPushButton::clicked, this, [this] {
        m_closing = true;
        accept();
        // Emitted after accept(), so a receiver runs with the dialog already hidden; it carries
        // the dialog's copy of the quotation.
        Q_EMIT printRequested(m_quotation);
    });
}

QWidget* QuotationSuccessDialog::buildBand() {
    auto* band = new QFrame;
    band->setObjectName(QStringLiteral("successBand"));
    // The selector names the frame itself, so the green fill does not cascade to the tick and
    // title inside it.
    band->setStyleSheet(QStringLiteral("QFrame#successBand { background: %1; }").arg(theme::kSuccess.name()));
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(20, 14, 20, 14);
    auto* mark = new QLabel;
    // A white tick through three points, pen width 3 with round caps and joins, drawn on a
    // 24-pixel canvas.
    mark->setPixmap(glyphCanvas(24, [](QPainter& p) {
        p.setPen(QPen(theme::kWhite, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 7)}));
    }));
    row->addWidget(mark);
    QLabel* title =
        plainTextLabel(QStringLiteral("successTitle"), QStringLiteral("Quotation Registered Successfully"));
    title->setStyleSheet(QStringLiteral("color: white; font-size: 13pt; font-weight: 700;"));
    row->addWidget(title, 1);
    return band;
}

QWidget* QuotationSuccessDialog::buildBody() {
    const SavedQuotation& q = m_quotation;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 0, 20, 0);
    column->setSpacing(8);
    column->addWidget(pair(QStringLiteral("Assigned Doc Ref:"), QStringLiteral("successNumber"), q.number));
    column->addWidget(
        pair(QStringLiteral("Customer Link:"), QStringLiteral("successCustomer"), q.partyLabel));

    QLabel* snapshot = plainTextLabel(QString(), QStringLiteral("LINE ITEMS SNAPSHOT"));
    setStyleRole(snapshot, StyleRole::FieldCaption);
    column->addWidget(snapshot);
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("successLines"));
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(8, 4, 8, 4);
    rowColumn->setSpacing(4);
    // Each saved line becomes a row: its name stretching at the left and, at the right, quantity,
    // unit, " x ", the currency symbol and the rate at the company's places.
    for (const QuotationCartLine& line : q.lines) {
        auto* entry = new QWidget;
        entry->setObjectName(QStringLiteral("successLine"));
        auto* h = new QHBoxLayout(entry);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(plainTextLabel(QStringLiteral("successLineName"), line.name), 1);
        // A line saved without a unit shows quotations::kDefaultUnit instead of a bare gap.
        const QString unit = line.unit.isEmpty() ? quotations::kDefaultUnit : line.unit;
        h->addWidget(plainTextLabel(QStringLiteral("successLineFigures"),
                                    quotations::printedQuantityText(line.quantity) + QLatin1Char(' ') + unit +
                                        QStringLiteral(" x ") + m_money.symbol +
                                        quotations::rateText(line.rate, m_money.places)));
        rowColumn->addWidget(entry);
    }
    // The trailing stretch keeps the rows packed at the top when the scroll area is taller than
    // they are.
    rowColumn->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("successLinesScroll"));
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    // The area asks for 28 pixels per line plus 12, capped at 150: 3 lines ask 96, 6 lines would
    // ask 180 and get 150 with the rest scrolling, and no lines leave 12.
    scroll->setMinimumHeight(std::min(150, 28 * int(q.lines.size()) + 12));
    scroll->setMaximumHeight(150);
    column->addWidget(scroll);

    column->addWidget(pair(QStringLiteral("Sub Total Balance:"), QStringLiteral("successSubtotal"),
                           quotations::moneyText(q.subtotal, m_money)));
    column->addWidget(pair(QStringLiteral("Statutory Tax Splitting:"), QStringLiteral("successTax"),
                           quotations::moneyText(q.taxTotal, m_money)));
    auto* dark = new QFrame;
    dark->setObjectName(QStringLiteral("successGrandBand"));
    // The descendant rule whitens and bolds both labels inside the navy band, caption and grand
    // total alike.
    dark->setStyleSheet(QStringLiteral("QFrame#successGrandBand { background: %1; border-radius: 8px; } "
                                       "QFrame#successGrandBand QLabel { color: white; font-weight: 700; }")
                            .arg(theme::kNavy.name()));
    auto* grand = new QHBoxLayout(dark);
    grand->setContentsMargins(12, 10, 12, 10);
    grand->addWidget(plainTextLabel(QString(), QStringLiteral("Final Aggregate Total:")));
    grand->addStretch(1);
    grand->addWidget(
        plainTextLabel(QStringLiteral("successGrandTotal"), quotations::moneyText(q.grandTotal, m_money)));
    column->addWidget(dark);
    return body;
}

// Escape is answered with accept() rather than QDialog's reject(), so the result is Accepted, as
// for the close button.
void QuotationSuccessDialog::keyPressEvent(QKeyEvent* event) {
    // Escape leaves it as "CLOSE & RESET WORKSPACE" does; nothing else but its buttons closes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        m_closing = true;
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A close that none of the ways out flagged, such as one sent by the window manager, is ignored
// and the dialog stays open.
void QuotationSuccessDialog::closeEvent(QCloseEvent* event) {
    if (!m_closing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
