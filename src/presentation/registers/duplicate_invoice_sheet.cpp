// The duplicate-invoice sheet.
#include "presentation/registers/duplicate_invoice_sheet.h"

#include "presentation/registers/register_view_parts.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The line table's relative column widths: description, rate, quantity, total.
constexpr int kColumnStretch[] = {5, 2, 2, 3};

// The same weights are set on the heading bar and on every line row, so their columns line up. The
// weights sum to 12, so the description gets 5/12 of the spare width and the total gets 3/12.
void stretchColumns(QGridLayout* grid) {
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, kColumnStretch[c]);
}

// The row's index goes into its object name, so the first line is duplicateInvoiceLine0.
QWidget* lineRow(int index, const registers::DuplicateInvoiceText& line) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("duplicateInvoiceLine%1").arg(index));
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(12, 6, 12, 6);
    grid->setVerticalSpacing(2);
    stretchColumns(grid);
    auto* name = registerLabel(QStringLiteral("duplicateInvoiceLineName"), line.name,
                               QStringLiteral("font-weight: bold;"));
    name->setWordWrap(true);
    grid->addWidget(name, 0, 0);
    // The tax text goes in row 1 under the name, in the same column, in small muted type.
    grid->addWidget(
        registerLabel(QStringLiteral("duplicateInvoiceLineTax"), line.taxText,
                      QStringLiteral("color: %1; font-size: 11px;").arg(theme::kMutedText.name())),
        1, 0);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Rate, quantity and total each span both rows and are centred vertically across the name and
    // the tax text.
    grid->addWidget(registerLabel(QStringLiteral("duplicateInvoiceLineRate"), line.rate), 0, 1, 2, 1, right);
    grid->addWidget(registerLabel(QStringLiteral("duplicateInvoiceLineQty"), line.qty), 0, 2, 2, 1, right);
    grid->addWidget(registerLabel(QStringLiteral("duplicateInvoiceLineTotal"), line.total,
                                  QStringLiteral("font-weight: bold;")),
                    0, 3, 2, 1, right);
    return row;
}

} // namespace

// The dialog is parented to the caller's top-level window, not to the widget itself. A null parent
// gives a dialog with no parent.
DuplicateInvoiceSheet::DuplicateInvoiceSheet(QWidget* parent, const registers::DuplicateInvoice& sheet,
                                             std::function<void()> print)
    : QDialog(parent ? parent->window() : nullptr) {
    setObjectName(QStringLiteral("duplicateInvoiceSheet"));
    setWindowTitle(QStringLiteral("DUPLICATE INVOICE"));
    setModal(true);
    setStyleSheet(QStringLiteral("#duplicateInvoiceSheet { background: white; }"));
    // The sizes are fractions of the window. For example, a 1200 by 1000 window gives a minimum of
    // 600, a maximum of 950, and a starting size of 760 by 850, since the width is capped at 760.
    // Without a window, Qt's default size applies.
    if (QWidget* window = parent ? parent->window() : nullptr) {
        const int height = window->height();
        setMinimumHeight(height * 60 / 100);
        setMaximumHeight(height * 95 / 100);
        resize(qMin(760, window->width() * 92 / 100), height * 85 / 100);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 18);
    column->setSpacing(12);
    column->addLayout(buildHeader(sheet));
    column->addWidget(registerDivider());
    column->addLayout(buildPartyRow(sheet));
    column->addWidget(buildColumnsBar());
    // Only the line rows stretch, so the scroll area takes all spare height and the header and
    // footer keep their natural heights.
    column->addWidget(buildLineRows(sheet), 1);
    column->addWidget(registerDivider());
    column->addLayout(buildFooter(sheet));
    column->addWidget(buildPrintButton(std::move(print)));
}

// The company at the left, the document at the right.
QLayout* DuplicateInvoiceSheet::buildHeader(const registers::DuplicateInvoice& sheet) {
    // The company block is given stretch further down, so the document block stays packed against
    // the right edge.
    auto* company = new QVBoxLayout;
    company->setSpacing(2);
    company->addWidget(registerLabel(
        QStringLiteral("duplicateInvoiceCompany"), sheet.companyName,
        QStringLiteral("font-weight: bold; font-size: 17px; color: %1;").arg(theme::kNavy.name())));
    auto* address = registerLabel(QStringLiteral("duplicateInvoiceAddress"), sheet.companyAddress);
    address->setWordWrap(true);
    company->addWidget(address);
    company->addWidget(registerLabel(QStringLiteral("duplicateInvoiceTaxLine"), sheet.companyTaxLine,
                                     QStringLiteral("color: %1;").arg(theme::kMutedText.name())));
    auto* document = new QVBoxLayout;
    document->setSpacing(4);
    // The tag is a pill-shaped label in the accent blue, aligned to the right.
    auto* tag =
        registerLabel(QStringLiteral("duplicateInvoiceTag"), QStringLiteral("DUPLICATE INVOICE"),
                      QStringLiteral("background: %1; color: white; font-weight: bold; font-size: 10px; "
                                     "padding: 3px 8px; border-radius: 4px;")
                          .arg(theme::kAccentBlue.name()));
    document->addWidget(tag, 0, Qt::AlignRight);
    // The leading stretch pushes the "No:" label and the monospace number to the right edge.
    auto* number = new QHBoxLayout;
    number->addStretch(1);
    number->addWidget(registerLabel(QString(), QStringLiteral("No: ")));
    auto* numberText = registerLabel(QStringLiteral("duplicateInvoiceNumber"), sheet.number);
    numberText->setFont(monospaceFont(10, true));
    number->addWidget(numberText);
    document->addLayout(number);
    document->addWidget(
        registerLabel(QStringLiteral("duplicateInvoiceDate"), QStringLiteral("Date: ") + sheet.date), 0,
        Qt::AlignRight);
    auto* header = new QHBoxLayout;
    header->addLayout(company, 1);
    header->addLayout(document);
    return header;
}

// The party and the payment mode.
QLayout* DuplicateInvoiceSheet::buildPartyRow(const registers::DuplicateInvoice& sheet) {
    auto* party = new QVBoxLayout;
    party->setSpacing(2);
    // The muted "BILL TO:" caption sits above the party's name in bold.
    party->addWidget(registerLabel(
        QString(), QStringLiteral("BILL TO:"),
        QStringLiteral("color: %1; font-size: 11px; font-weight: bold;").arg(theme::kMutedText.name())));
    party->addWidget(registerLabel(QStringLiteral("duplicateInvoiceBillTo"), sheet.billTo,
                                   QStringLiteral("font-weight: bold; font-size: 14px;")));
    // The phone line is added only when the sheet carries one, so there is no empty row without
    // it.
    if (sheet.phoneLine)
        party->addWidget(registerLabel(QStringLiteral("duplicateInvoicePhone"), *sheet.phoneLine));
    auto* partyRow = new QHBoxLayout;
    partyRow->addLayout(party, 1);
    // The payment label is aligned to the top so it stays level with the caption when the party
    // column grows taller.
    partyRow->addWidget(registerLabel(QStringLiteral("duplicateInvoicePayment"), sheet.payment,
                                      QStringLiteral("font-weight: bold;")),
                        0, Qt::AlignTop);
    return partyRow;
}

// The line table's dark heading bar, over the rows that scroll.
QWidget* DuplicateInvoiceSheet::buildColumnsBar() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("duplicateInvoiceColumns"));
    bar->setStyleSheet(QStringLiteral("#duplicateInvoiceColumns { background: %1; border-radius: 4px; } "
                                      "QLabel { color: white; font-weight: bold; font-size: 11px; }")
                           .arg(theme::kSlate.name()));
    auto* barGrid = new QGridLayout(bar);
    barGrid->setContentsMargins(12, 8, 12, 8);
    stretchColumns(barGrid);
    const char* headings[] = {"ITEM DESCRIPTION", "RATE", "QTY", "TOTAL PRICE"};
    // Only the description heading is left-aligned; the rest are right-aligned to match the cells
    // below them.
    for (int c = 0; c < 4; ++c)
        barGrid->addWidget(registerLabel(QString(), QString::fromLatin1(headings[c])), 0, c,
                           c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    return bar;
}

QWidget* DuplicateInvoiceSheet::buildLineRows(const registers::DuplicateInvoice& sheet) {
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("duplicateInvoiceRows"));
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    for (int i = 0; i < sheet.lines.size(); ++i) {
        // Dividers go between rows only, so n lines get n−1 dividers. With no lines, only the
        // stretch is added.
        if (i > 0)
            rowColumn->addWidget(registerDivider());
        rowColumn->addWidget(lineRow(i, sheet.lines.at(i)));
    }
    // The trailing stretch keeps the rows packed at the top when they need less height than the
    // scroll area has.
    rowColumn->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("duplicateInvoiceScroll"));
    scroll->setWidget(rows);
    // With a resizable widget and no horizontal scrollbar, the rows follow the viewport's width,
    // and long names wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

// Thanks at the left, the stored totals at the right.
QLayout* DuplicateInvoiceSheet::buildFooter(const registers::DuplicateInvoice& sheet) {
    auto* thanks = new QVBoxLayout;
    thanks->addWidget(registerLabel(QString(), QStringLiteral("Thank you for your business!"),
                                    QStringLiteral("font-weight: bold;")));
    thanks->addWidget(
        registerLabel(QString(), QStringLiteral("Computer generated digital summary document copy."),
                      QStringLiteral("color: %1; font-size: 10px;").arg(theme::kMutedText.name())));
    thanks->addStretch(1);
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("duplicateInvoiceSummary"));
    box->setStyleSheet(QStringLiteral("#duplicateInvoiceSummary { background: %1; border: 1px solid %2; "
                                      "border-radius: 8px; }")
                           .arg(theme::kSurfaceContainer.name(), theme::kCardEdge.name()));
    auto* summary = new QVBoxLayout(box);
    summary->setContentsMargins(14, 10, 14, 10);
    summary->setSpacing(4);
    for (int i = 0; i < sheet.summary.size(); ++i) {
        const registers::SummaryRow& row = sheet.summary.at(i);
        // A divider is placed before the last summary row only. Four rows get a divider between
        // the third and fourth; an empty summary adds nothing.
        if (i == sheet.summary.size() - 1)
            summary->addWidget(registerDivider());
        summary->addWidget(buildPopupSummaryRow(row.label, row.amount, row.bold));
    }
    box->setMinimumWidth(300);
    auto* footer = new QHBoxLayout;
    footer->addLayout(thanks, 1);
    footer->addWidget(box);
    return footer;
}

// The callback is moved into the click handler, so the button holds the only copy.
QWidget* DuplicateInvoiceSheet::buildPrintButton(std::function<void()> print) {
    auto* printButton = new QPushButton(pageGlyphIcon(PageGlyph::Print, theme::kWhite, 18),
                                        QStringLiteral("DISPATCH DUPLICATE INVOICE TO PRINTER"));
    printButton->setObjectName(QStringLiteral("duplicateInvoicePrint"));
    printButton->setCursor(Qt::PointingHandCursor);
    printButton->setMinimumHeight(44);
    // Each click calls print if one was given, then accept closes the dialog, which ends the exec
    // in present.
    connect(printButton, &QPushButton::clicked, this, [this, print = std::move(print)] {
        if (print)
            print();
        accept();
    });
    return printButton;
}

QWidget* DuplicateInvoiceSheet::buildPopupSummaryRow(const QString& label, const QString& amount,
                                                     bool isBold) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("duplicateInvoiceSummaryRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // Bold rows get a navy label and an 11-point bold accent-blue amount. Other rows use the
    // on-surface colour at 10 points.
    const QString ink = isBold ? theme::kNavy.name() : theme::kOnSurface.name();
    line->addWidget(registerLabel(
        QStringLiteral("duplicateInvoiceSummaryLabel"), label,
        QStringLiteral("color: %1;%2").arg(ink, isBold ? QStringLiteral(" font-weight: bold;") : QString())));
    line->addStretch(1);
    auto* value = registerLabel(
        QStringLiteral("duplicateInvoiceSummaryAmount"), amount,
        QStringLiteral("color: %1;").arg(isBold ? theme::kAccentBlue.name() : theme::kOnSurface.name()));
    value->setFont(monospaceFont(isBold ? 11 : 10, isBold));
    line->addWidget(value);
    return row;
}

void DuplicateInvoiceSheet::present(QWidget* parent, const registers::DuplicateInvoice& sheet,
                                    const std::function<void()>& print) {
    // When dialog hooks are answering, no dialog is shown. The hook's take gets the sheet with a
    // default of false, and print runs only if it returns true.
    if (dialog_hooks::answering()) {
        if (testHook().take(sheet, false) && print)
            print();
        return;
    }
    // The dialog lives on the stack, and exec blocks until it is accepted or closed. Closing
    // without the button skips print.
    DuplicateInvoiceSheet dialog(parent, sheet, print);
    dialog.exec();
}

DialogHook<registers::DuplicateInvoice, bool>& DuplicateInvoiceSheet::testHook() {
    // This function-local static is created on first use, and every call returns that one shared
    // hook.
    static DialogHook<registers::DuplicateInvoice, bool> hook;
    return hook;
}
