// The entry pane's controls and their layout.
#include "presentation/settlement/settlement_entry_panel.h"

#include "domain/money.h"
#include "domain/settlement_rules.h"
#include "presentation/settlement/allocation_grid_delegate.h"
#include "presentation/settlement/allocation_grid_model.h"
#include "presentation/settlement/settlement_kind.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/work_room.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

// A caption over a control, as the form's other fields have.
QWidget* captioned(const QString& caption, QWidget* control) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(plainTextLabel(QStringLiteral("settlementCaption"), caption));
    column->addWidget(control);
    return box;
}

} // namespace

SettlementEntryPanel::SettlementEntryPanel(const SettlementScreenKind& kind, AllocationGridModel* grid,
                                           QWidget* parent)
    : QFrame(parent), m_partyName(new ElidedLabel(kind.partyPrompt)),
      m_partyButton(button(QStringLiteral("settlementPartyButton"), QString())), m_paymentMode(new DropDown),
      m_voucherDate(new QLineEdit),
      m_narration(new DenseField(QStringLiteral("settlementNarration"),
                                 QStringLiteral("General Narration Remarks Memo"))),
      m_amount(new DenseField(QStringLiteral("settlementAmount"), QStringLiteral("Total Amount Paid *"),
                              QStringLiteral("₹ "))),
      m_fetch(button(QStringLiteral("settlementFetchBills"), QStringLiteral("FETCH BILLS"))),
      m_addRow(button(QStringLiteral("settlementAddRow"), QStringLiteral("+ ADD ROW"))),
      m_gridBody(new QStackedWidget), m_gridView(new QTableView),
      m_delegate(new AllocationGridDelegate(kind.kind, this)),
      m_allocated(plainTextLabel(QStringLiteral("settlementTotalAllocated"), QString())),
      m_remaining(plainTextLabel(QStringLiteral("settlementRemaining"), QString())),
      m_saveHint(plainTextLabel(QStringLiteral("settlementSaveHint"), QString())),
      m_save(button(QStringLiteral("settlementSave"), kind.saveCaption)) {
    setObjectName(QStringLiteral("settlementEntryPane"));
    showAsPane(this);
    auto* column = new QVBoxLayout(this);
    // Tight rows, so that the grid's least room and the hint's two lines both fit a small window.
    column->setContentsMargins(18, 6, 18, 6);
    column->setSpacing(2);
    column->addWidget(plainTextLabel(QStringLiteral("settlementSectionHeading"), kind.sectionHeading));
    column->addLayout(buildDetails(kind));
    column->addLayout(buildEntryRow());
    column->addWidget(plainTextLabel(QStringLiteral("settlementGridHeading"),
                                     QStringLiteral("2. OUTSTANDING DISTRIBUTION MATRIX")));
    buildGrid(grid);
    column->addWidget(m_gridBody, 1);
    work_room::keepRoomForRows(m_gridView);
    // The totals and the save beside them, so the grid keeps the height; the hint's two lines stay
    // kept while it is hidden, so nothing above or beside it moves when it shows.
    auto* foot = new QHBoxLayout;
    foot->setSpacing(12);
    foot->addWidget(buildTotals(), 3);
    auto* saving = new QVBoxLayout;
    saving->setSpacing(2);
    m_save->setMinimumHeight(40);
    saving->addWidget(m_save);
    saving->addWidget(m_saveHint);
    foot->addLayout(saving, 2);
    column->addLayout(foot);
    // Under the save, beside the totals: a hint wraps to the second line kept for it there.
    m_saveHint->setWordWrap(true);
    QSizePolicy hintPolicy = m_saveHint->sizePolicy();
    hintPolicy.setRetainSizeWhenHidden(true);
    m_saveHint->setSizePolicy(hintPolicy);
    m_saveHint->setMinimumHeight(2 * m_saveHint->fontMetrics().height());
    m_saveHint->hide();
}

// The party, the payment mode (in the order the kind puts them) and the voucher date.
QLayout* SettlementEntryPanel::buildDetails(const SettlementScreenKind& kind) {
    // The party button holds its caption as a label of its own, so a long name is cut, not the button.
    m_partyName->setObjectName(QStringLiteral("settlementPartyName"));
    auto* inside = new QHBoxLayout(m_partyButton);
    inside->setContentsMargins(12, 0, 12, 0);
    inside->addWidget(m_partyName, 1);
    m_partyButton->setMinimumSize(220, 36);
    m_paymentMode->setObjectName(QStringLiteral("settlementPaymentMode"));
    m_paymentMode->setMinimumHeight(36);
    m_voucherDate->setObjectName(QStringLiteral("settlementVoucherDate"));
    m_voucherDate->setReadOnly(true);
    m_voucherDate->setMinimumHeight(36);
    m_voucherDate->addAction(glyphIcon(Glyph::History, theme::kBlueGrey, 18), QLineEdit::TrailingPosition);
    auto* details = new QGridLayout;
    details->setHorizontalSpacing(12);
    QWidget* party = captioned(QStringLiteral("Party Account"), m_partyButton);
    QWidget* mode = captioned(QStringLiteral("Payment Mode"), m_paymentMode);
    details->addWidget(kind.paymentModeFirst ? mode : party, 0, 0);
    details->addWidget(kind.paymentModeFirst ? party : mode, 0, 1);
    details->addWidget(captioned(QStringLiteral("Voucher Date"), m_voucherDate), 0, 2);
    details->setColumnStretch(0, 3);
    details->setColumnStretch(1, 3);
    details->setColumnStretch(2, 2);
    return details;
}

QLayout* SettlementEntryPanel::buildEntryRow() {
    auto* entry = new QHBoxLayout;
    entry->setSpacing(12);
    entry->addWidget(m_narration, 3);
    entry->addWidget(m_amount, 2);
    // Neither field is checked as it is typed (the split's total is, below the grid): no message
    // line under them, so the row is the boxes' height.
    m_narration->keepNoMessageLine();
    m_amount->keepNoMessageLine();
    m_amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->setText(QStringLiteral("0.00"));
    m_amountPrefix = m_amount->findChild<QLabel*>(QStringLiteral("denseFieldPrefix"));
    entry->addWidget(m_fetch, 0, Qt::AlignTop);
    entry->addWidget(m_addRow, 0, Qt::AlignTop);
    m_fetch->setMinimumHeight(40);
    m_addRow->setMinimumHeight(40);
    return entry;
}

// The allocation grid, behind its prompt and its empty line.
void SettlementEntryPanel::buildGrid(AllocationGridModel* grid) {
    m_gridView->setObjectName(QStringLiteral("settlementGrid"));
    m_gridView->setModel(grid);
    m_gridView->setItemDelegate(m_delegate);
    m_gridView->verticalHeader()->hide();
    m_gridView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_gridView->verticalHeader()->setDefaultSectionSize(m_delegate->sizeHint({}, {}).height());
    QHeaderView* heads = m_gridView->horizontalHeader();
    heads->setSectionResizeMode(QHeaderView::Fixed);
    heads->setSectionResizeMode(AllocationGridModel::BillColumn, QHeaderView::Stretch);
    heads->resizeSection(AllocationGridModel::DateColumn, 130);
    heads->resizeSection(AllocationGridModel::TypeColumn, 90);
    heads->resizeSection(AllocationGridModel::AllocateColumn, 170);
    heads->resizeSection(AllocationGridModel::FullColumn, 48);
    m_gridView->setShowGrid(false);
    m_gridView->setSelectionMode(QAbstractItemView::NoSelection);
    m_gridView->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_gridView->setMouseTracking(true);
    m_gridView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* prompt =
        noteLabel(QStringLiteral("settlementGridPrompt"),
                  QStringLiteral("Click \"FETCH BILLS\" or \"+ ADD ROW\" to prepare the outstanding "
                                 "grid mapping."));
    auto* noRows = noteLabel(QStringLiteral("settlementGridEmpty"), QStringLiteral("No rows added yet."));
    for (QLabel* line : {prompt, noRows}) {
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        m_gridBody->addWidget(line);
    }
    m_gridBody->addWidget(m_gridView);
}

QWidget* SettlementEntryPanel::buildTotals() {
    auto* totals = new QGridLayout;
    totals->addWidget(
        plainTextLabel(QStringLiteral("settlementCaption"), QStringLiteral("TOTAL SPLIT ALLOCATED")), 0, 0);
    totals->addWidget(m_allocated, 1, 0);
    totals->addWidget(
        plainTextLabel(QStringLiteral("settlementCaption"), QStringLiteral("REMAINING UNALLOCATED")), 0, 1,
        Qt::AlignRight);
    totals->addWidget(m_remaining, 1, 1, Qt::AlignRight);
    // A figure's line is kept before it has a figure, so the box never grows when one appears
    // (the figures are in the page's 12 pt bold).
    QFont figure = m_allocated->font();
    figure.setPointSizeF(12);
    figure.setBold(true);
    for (QLabel* value : {m_allocated, m_remaining})
        value->setMinimumHeight(QFontMetrics(figure).height());
    auto* totalsBox = new QFrame;
    totalsBox->setObjectName(QStringLiteral("settlementTotals"));
    totalsBox->setLayout(totals);
    return totalsBox;
}

void SettlementEntryPanel::showSaveHint(const QString& hint) {
    m_saveHint->setText(hint);
    m_saveHint->setVisible(!hint.isEmpty());
}

void SettlementEntryPanel::showPartyName(const QString& name) {
    m_partyName->setText(name);
}

void SettlementEntryPanel::setCurrency(const QString& symbol, int decimals) {
    if (m_amountPrefix)
        m_amountPrefix->setText(symbol + QLatin1Char(' '));
    // A field still at its zero shows the zero at the company's places.
    if (m_amount->text() == QStringLiteral("0.00"))
        m_amount->setText(money::figure(0.0, decimals));
    m_amount->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(settlement::typedAmountPattern(decimals)), m_amount->lineEdit()));
    m_delegate->setDecimals(decimals);
    m_delegate->setCurrencySymbol(symbol);
}

void SettlementEntryPanel::showGrid(bool active, int rows) {
    m_gridBody->setCurrentIndex(!active ? 0 : rows == 0 ? 1 : 2);
}

void SettlementEntryPanel::showTotals(const QString& allocated, const QString& remaining, bool settled) {
    m_allocated->setText(allocated);
    m_remaining->setText(remaining);
    if (m_remaining->property("settled").toBool() != settled) {
        m_remaining->setProperty("settled", settled);
        m_remaining->style()->unpolish(m_remaining);
        m_remaining->style()->polish(m_remaining);
    }
}
