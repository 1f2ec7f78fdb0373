// The lines panel. A voucher has a handful of lines, so each is a row of labels, made afresh for
// every selection.
#include "presentation/audit/voucher_lines_panel.h"

#include "presentation/widgets/page_chrome.h"
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The columns' stretch: account 4, quantity 1, debit 2, credit 2.
constexpr int kStretch[] = {4, 1, 2, 2};

// A row of four cells in the columns' proportions.
QFrame* columnsRow(const QString& name, const QList<QLabel*>& cells) {
    // Each row has its own grid, so the heading, the lines and the footer line up only because
    // they share margins, spacing and the stretch in kStretch. The cells are taken by position, so
    // a row has four cells at most.
    auto* row = new QFrame;
    row->setObjectName(name);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(14, 9, 14, 9);
    grid->setHorizontalSpacing(10);
    // The order follows the columns: the account at the left, the quantity centred and both
    // amounts at the right.
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight};
    for (int c = 0; c < cells.size(); ++c) {
        cells[c]->setAlignment(aligns[c] | Qt::AlignVCenter);
        grid->addWidget(cells[c], 0, c);
        grid->setColumnStretch(c, kStretch[c]);
    }
    return row;
}

} // namespace

// All three pages are built once here; later calls only refill the labels and the line rows.
VoucherLinesPanel::VoucherLinesPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("auditLinesPanel"));
    showAsPane(this);
    // The prompt is the page shown while no voucher is selected.
    m_prompt =
        noteLabel(QStringLiteral("auditPrompt"),
                  QStringLiteral("Select a transaction sequence token to verify dynamic balanced paths."));
    m_prompt->setAlignment(Qt::AlignCenter);
    m_failure = plainTextLabel(QStringLiteral("auditLinesError"), QString());
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);

    // The voucher page has a card with the title and narration, above the table of lines with its
    // totals footer.
    m_voucher = new QWidget;
    auto* column = new QVBoxLayout(m_voucher);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("auditVoucherCard"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 12, 16, 12);
    m_title = plainTextLabel(QStringLiteral("auditVoucherTitle"), QString());
    m_narration = plainTextLabel(QStringLiteral("auditNarration"), QString());
    m_narration->setWordWrap(true);
    cardColumn->addWidget(m_title);
    cardColumn->addWidget(m_narration);
    column->addWidget(card);

    auto* table = new QFrame;
    table->setObjectName(QStringLiteral("auditLinesTable"));
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    tableColumn->addWidget(columnsRow(QStringLiteral("auditLinesHead"),
                                      {plainTextLabel(QString(), QStringLiteral("ACCOUNT LEDGER TITLES")),
                                       plainTextLabel(QString(), QStringLiteral("QTY")),
                                       plainTextLabel(QString(), QStringLiteral("DEBIT (Dr)")),
                                       plainTextLabel(QString(), QStringLiteral("CREDIT (Cr)"))}));
    // The line rows go into this holder, which sits inside the scroll area, so a long voucher
    // scrolls under a fixed heading and footer.
    auto* linesHolder = new QWidget;
    linesHolder->setObjectName(QStringLiteral("auditLines"));
    m_lines = new QVBoxLayout(linesHolder);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(0);
    // This trailing stretch is always the layout's last item. clearLines keeps it and showVoucher
    // inserts before it, so the rows stay packed at the top.
    m_lines->addStretch(1);
    m_linesScroll = new QScrollArea;
    m_linesScroll->setObjectName(QStringLiteral("auditLinesScroll"));
    // Being resizable, the holder takes the scroll area's width, so the rows' columns line up with
    // the heading's.
    m_linesScroll->setWidgetResizable(true);
    m_linesScroll->setFrameShape(QFrame::NoFrame);
    m_linesScroll->setWidget(linesHolder);
    tableColumn->addWidget(m_linesScroll, 1);
    // The note takes the scroll area's place when a voucher has no lines.
    m_noLines = noteLabel(QStringLiteral("auditLinesEmpty"),
                          QStringLiteral("No itemized entry ledger components mapped to this context."));
    m_noLines->setAlignment(Qt::AlignCenter);
    tableColumn->addWidget(m_noLines);

    auto* footer = new QFrame;
    footer->setObjectName(QStringLiteral("auditFooter"));
    auto* footerGrid = new QGridLayout(footer);
    footerGrid->setContentsMargins(14, 10, 14, 10);
    footerGrid->setHorizontalSpacing(10);
    footerGrid->addWidget(
        plainTextLabel(QStringLiteral("auditFooterTitle"), QStringLiteral("CLOSING EQUILIBRIUM MATRICES")), 0,
        0);
    m_totalDebit = plainTextLabel(QStringLiteral("auditTotalDebit"), QString());
    m_totalCredit = plainTextLabel(QStringLiteral("auditTotalCredit"), QString());
    m_totalDebit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_totalCredit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerGrid->addWidget(m_totalDebit, 0, 1);
    footerGrid->addWidget(m_totalCredit, 0, 2);
    // The footer has three columns. The title spans account and quantity with stretch 4 + 1 = 5,
    // and the totals take 2 and 2, so they sit under the debit and credit columns.
    footerGrid->setColumnStretch(0, kStretch[0] + kStretch[1]);
    footerGrid->setColumnStretch(1, kStretch[2]);
    footerGrid->setColumnStretch(2, kStretch[3]);
    tableColumn->addWidget(footer);
    column->addWidget(table, 1);

    m_stack = new QStackedWidget;
    m_stack->addWidget(m_prompt);
    m_stack->addWidget(m_failure);
    m_stack->addWidget(m_voucher);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_stack);
    // The panel starts on the prompt until a voucher is shown.
    showPrompt();
}

void VoucherLinesPanel::showPrompt() {
    // The old voucher's rows are deleted, not just hidden behind the prompt.
    clearLines();
    m_stack->setCurrentWidget(m_prompt);
}

void VoucherLinesPanel::showFailure(const QString& text) {
    clearLines();
    m_failure->setText(QStringLiteral("SQL Execution Error: ") + text);
    m_stack->setCurrentWidget(m_failure);
}

void VoucherLinesPanel::clearLines() {
    // Taking item 0 while more than one item remains deletes each row from the front and leaves
    // only the stretch. Both the widget and its layout item are deleted, because takeAt hands over
    // ownership.
    while (m_lines->count() > 1) {
        QLayoutItem* item = m_lines->takeAt(0);
        delete item->widget();
        delete item;
    }
}

QWidget* VoucherLinesPanel::lineRow(const sqlite::RowView& line) const {
    // The sign decides the side. A debit line of 500 shows 500 under DEBIT with CREDIT blank, and
    // a credit line the reverse; the amount is formatted in m_money.
    const bool debit = audit::isDebit(line.value("account_sign"));
    const QString amount = audit::amountShown(audit::amountOf(line.value("amount")), m_money);
    QLabel* account =
        plainTextLabel(QStringLiteral("auditLineAccount"),
                       audit::accountShown(line.value("account_name"), line.value("account_code")));
    // These dynamic properties, debit on the account label and credit on the row, are there for
    // the style sheet to select on.
    account->setProperty("debit", debit);
    QFrame* row = columnsRow(
        QStringLiteral("auditLine"),
        {account,
         plainTextLabel(QStringLiteral("auditLineQty"), audit::quantityShown(line.value("quantity"))),
         plainTextLabel(QStringLiteral("auditLineDebit"), debit ? amount : QString()),
         plainTextLabel(QStringLiteral("auditLineCredit"), debit ? QString() : amount)});
    row->setProperty("credit", !debit);
    return row;
}

void VoucherLinesPanel::showVoucher(const QString& number, const QString& narration,
                                    const sqlite::RowSet& lines, const audit::Totals& totals) {
    // The previous voucher's rows are cleared first, or they would stay above the new ones.
    clearLines();
    m_title->setText(QStringLiteral("AUDITING TRANSACTION NO: ") + number);
    m_narration->setText(QStringLiteral("Narration Remarks: ") + narration);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QWidget* row = lineRow(lines.at(i));
        // Inserting at count() - 1 keeps each row before the stretch and in the lines' order.
        m_lines->insertWidget(m_lines->count() - 1, row);
        // A layout only shows what it takes on the next turn of the event loop; the rows are
        // there at once, for the painting that follows and for whoever reads the panel.
        row->show();
    }
    // Only one of the note and the scroll area shows. The totals are taken as passed, not summed
    // from the lines, and are set even when there are no lines.
    m_noLines->setVisible(lines.isEmpty());
    m_linesScroll->setVisible(!lines.isEmpty());
    m_totalDebit->setText(audit::amountShown(totals.debit, m_money));
    m_totalCredit->setText(audit::amountShown(totals.credit, m_money));
    m_stack->setCurrentWidget(m_voucher);
}
