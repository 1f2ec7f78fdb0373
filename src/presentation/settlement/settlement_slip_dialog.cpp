// The detail slip.
#include "presentation/settlement/settlement_slip_dialog.h"

#include "domain/money.h"
#include "presentation/settlement/settlement_kind.h"
#include "presentation/settlement/settlement_style.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/row_set_model.h"
#include "presentation/widgets/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One line of the slip: the caption in a column 140 wide, ": ", then the value in bold.
QWidget* buildPopupDetailRow(const QString& name, const QString& caption, const QString& value) {
    // The value label takes the given name as its object name, which sets it apart from the other
    // rows' values; the caption and colon labels share their names across rows.
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(0);
    QLabel* label = plainTextLabel(QStringLiteral("slipCaption"), caption);
    // The fixed caption width lines up every row's colon and value in one column.
    label->setFixedWidth(140);
    row->addWidget(label);
    row->addWidget(plainTextLabel(QStringLiteral("slipColon"), QStringLiteral(": ")));
    QLabel* shown = plainTextLabel(name, value);
    QFont bold = shown->font();
    bold.setBold(true);
    shown->setFont(bold);
    // A long value wraps inside the remaining width instead of widening the dialog.
    shown->setWordWrap(true);
    row->addWidget(shown, 1);
    return line;
}

} // namespace

SettlementSlipDialog::SettlementSlipDialog(QWidget* parent, const SettlementScreenKind& kind,
                                           const QVariantMap& voucher, sqlite::RowSet knockOffs,
                                           const QString& currencySymbol, int decimals)
    : QDialog(parent), m_bills(new QTableView) {
    setObjectName(QStringLiteral("settlementSlip"));
    setWindowTitle(kind.slipTitle);
    setStyleSheet(settlementStyleSheet());
    // Opens at 520 by 560.
    resize(520, 560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(plainTextLabel(QStringLiteral("slipTitle"), kind.slipTitle), 1);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("slipClose"));
    close->setText(QStringLiteral("✕"));
    close->setToolTip(QStringLiteral("Close"));
    // The ✕ button rejects and DONE accepts; either closes the dialog, and the screen's
    // delete-on-close then removes it.
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    titleRow->addWidget(close);
    column->addLayout(titleRow);

    // An empty narration shows as "--" so its row never stands blank.
    const QString narration = voucher.value(QStringLiteral("narration")).toString();
    column->addWidget(buildPopupDetailRow(QStringLiteral("slipNumber"), QStringLiteral("Voucher Number:"),
                                          voucher.value(QStringLiteral("voucher_number")).toString()));
    // The date keeps its first ten characters, the day of a stored date-time in the form
    // yyyy-MM-ddTHH:mm:ss.zzz.
    column->addWidget(buildPopupDetailRow(QStringLiteral("slipDate"), QStringLiteral("Posting Date:"),
                                          voucher.value(QStringLiteral("voucher_date")).toString().left(10)));
    // The caption and the name key come from the kind: Received From with customer_name on
    // receipts, Paid To with supplier_name on payments.
    column->addWidget(buildPopupDetailRow(QStringLiteral("slipParty"), kind.slipPartyCaption,
                                          voucher.value(kind.partyNameKey).toString()));
    column->addWidget(buildPopupDetailRow(QStringLiteral("slipMode"), QStringLiteral("Payment Mode Link:"),
                                          voucher.value(QStringLiteral("asset_name")).toString()));
    column->addWidget(buildPopupDetailRow(QStringLiteral("slipNarration"), QStringLiteral("Narration:"),
                                          narration.isEmpty() ? QStringLiteral("--") : narration));

    auto* total = new QFrame;
    total->setObjectName(QStringLiteral("slipTotalBox"));
    auto* totalRow = new QHBoxLayout(total);
    totalRow->setContentsMargins(14, 10, 14, 10);
    totalRow->addWidget(plainTextLabel(QStringLiteral("slipTotalCaption"), kind.slipTotalCaption));
    totalRow->addStretch();
    // The total is read from total_received as a double and written with the screen's currency
    // mark and places.
    totalRow->addWidget(plainTextLabel(
        QStringLiteral("slipTotal"),
        money::text(voucher.value(QStringLiteral("total_received")).toDouble(), {currencySymbol, decimals})));
    column->addWidget(total);

    column->addWidget(plainTextLabel(QStringLiteral("slipBreakdownHeading"),
                                     QStringLiteral("ITEMIZED BILL BREAKDOWN SETTLEMENT:")));
    // A line is a debit only when its account_sign is exactly 1; any other value, such as -1, 0 or
    // an empty cell, reads as a credit.
    const auto isDebit = [](const sqlite::RowView& row) {
        return row.value(QStringLiteral("account_sign")).toLongLong() == 1;
    };
    // The model is parented to the dialog and goes with it; the Type column's cell is replaced by
    // Dr or Cr, drawn green or in the error colour.
    auto* model = new RowSetModel(
        {RowSetColumn(QStringLiteral("Bill Reference"), QStringLiteral("bill_no")),
         RowSetColumn(QStringLiteral("Type"), QStringLiteral("account_sign"))
             .withText([isDebit](const QVariant&, const sqlite::RowView& row) {
                 return isDebit(row) ? QStringLiteral("Dr") : QStringLiteral("Cr");
             })
             .withColour([isDebit](const QVariant&, const sqlite::RowView& row) {
                 return isDebit(row) ? theme::kLedgerGreen : theme::kNoticeError;
             }),
         RowSetColumn(QStringLiteral("Amount"), QStringLiteral("amount"), Qt::AlignRight | Qt::AlignVCenter)
             .withText([currencySymbol, decimals](const QVariant& cell, const sqlite::RowView&) {
                 return money::text(cell.toDouble(), {currencySymbol, decimals});
             })},
        this);
    model->setRows(std::move(knockOffs));
    m_bills->setObjectName(QStringLiteral("slipBills"));
    m_bills->setModel(model);
    m_bills->verticalHeader()->hide();
    // The bill reference stretches to fill the width; type and amount keep to their contents.
    m_bills->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_bills->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_bills->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // The table only shows: no editing and no selection.
    m_bills->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_bills->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(m_bills, 1);

    auto* done = new QPushButton(QStringLiteral("DONE"));
    done->setObjectName(QStringLiteral("slipDone"));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done);
    column->addLayout(buttons);
}
