// The settlement screens' stylesheet, written with theme.h's colour names (@name).
#include "presentation/settlement/settlement_style.h"

#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

// Each rule matches a widget by objectName, and only a widget given exactly that name picks it up.
// The @ colour tokens are not Qt stylesheet syntax, so this text is only used after
// settlementStyleSheet passes it through pageStyleSheetWith. The settled="true" rule is a
// dynamic-property selector: changing that property on the remaining label switches it from the
// warning colour to green, but Qt applies the new colour only once the label is re-polished.
const char* const kStyleSheet = R"(
QWidget#receiptScreen, QWidget#paymentScreen, QDialog#settlementPartyPicker, QDialog#settlementSlip {
    background: @pageBackground;
}
QWidget#settlementContent { background: transparent; }
QLabel#settlementHistoryHeading, QLabel#settlementSectionHeading, QLabel#settlementGridHeading,
QLabel#settlementPickerTitle, QLabel#slipTitle, QLabel#slipBreakdownHeading {
    color: @slateText; font-size: 10.5pt; font-weight: 700;
}
QLabel#settlementHistoryCount {
    background: @slate; color: @white; border-radius: 9px; padding: 1px 8px; font-size: 8.5pt; font-weight: 700;
}
QListView#settlementHistoryList, QListView#settlementPartyList { background: transparent; border: none; }
QLabel#settlementCaption { color: @blueGrey; font-size: 8pt; font-weight: 600; }
QPushButton#settlementPartyButton {
    background: @slateFill; border: 1px solid @slateEdge; border-radius: 8px; text-align: left;
}
QPushButton#settlementPartyButton:focus { border: 1px solid @slate; }
QLabel#settlementPartyName { color: @slateText; font-weight: 700; }
QLineEdit#settlementVoucherDate, QLineEdit#settlementPartySearch {
    background: @slateFill; border: 1px solid transparent; border-radius: 8px; padding: 4px 10px; color: @slateText;
}
QPushButton#settlementFetchBills, QPushButton#settlementAddRow {
    background: @slate; border-radius: 8px; padding: 6px 14px;
}
QPushButton#settlementFetchBills:hover, QPushButton#settlementAddRow:hover { background: @slateHover; }
QPushButton#settlementFetchBills:disabled, QPushButton#settlementAddRow:disabled,
QPushButton#settlementSave:disabled { background: @disabledFill; color: @disabledText; }
QTableView#settlementGrid { background: @white; border: 1px solid @slateEdge; border-radius: 8px; }
QTableView#settlementGrid QHeaderView::section {
    background: @slateFill; color: @blueGrey; border: none; border-bottom: 1px solid @slateEdge;
    padding: 4px 8px; font-size: 8pt; font-weight: 700;
}
QTableView#settlementGrid QLineEdit { background: @white; border: 1px solid @slate; border-radius: 4px; }
QFrame#settlementTotals { background: @slateFill; border: 1px solid @slateEdge; border-radius: 10px; }
QLabel#settlementTotalAllocated { color: @slateText; font-size: 12pt; font-weight: 700; }
QLabel#settlementRemaining { color: @warningStrong; font-size: 12pt; font-weight: 700; }
QLabel#settlementRemaining[settled="true"] { color: @ledgerGreen; }
QLabel#settlementSaveHint { color: @warningStrong; font-weight: 600; }
QPushButton#settlementSave { background: @slate; border-radius: 10px; padding: 8px 20px; font-weight: 700; }
QPushButton#settlementSave:hover { background: @slateHover; }
QLabel#slipCaption, QLabel#slipColon { color: @blueGrey; }
QLabel#slipNumber, QLabel#slipDate, QLabel#slipParty, QLabel#slipMode, QLabel#slipNarration { color: @slateText; }
QFrame#slipTotalBox { background: @mappedFill; border: 1px solid @mappedEdge; border-radius: 10px; }
QLabel#slipTotalCaption { color: @ledgerGreen; font-size: 9pt; font-weight: 700; }
QLabel#slipTotal { color: @ledgerGreen; font-size: 13pt; font-weight: 700; }
QTableView#slipBills { background: @white; border: 1px solid @slateEdge; border-radius: 8px; }
QToolButton#slipClose { background: transparent; border: none; color: @blueGrey; font-size: 12pt; }
QPushButton#slipDone { background: @slate; border-radius: 8px; padding: 8px 22px; }
)";

} // namespace

// The function-local static is built on the first call, and every later call returns that same
// text. The page kit's chrome comes first and the settlement rules come after it.
QString settlementStyleSheet() {
    static const QString sheet = pageStyleSheetWith(QString::fromUtf8(kStyleSheet));
    return sheet;
}

// Paints only the ground of the row. A delegate calls this first and then draws its text over it.
// The hover fill appears only when the view marks the row State_MouseOver, but the divider is
// drawn on every row.
void paintRowGround(QPainter* painter, const QStyleOptionViewItem& option) {
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, theme::kRowHover);
    // The pen is still the divider colour when this returns, so a delegate that draws text
    // afterwards has to set its own pen.
    painter->setPen(theme::kDivider);
    // The bottom corners of a QRect lie at top + height − 1, so the divider sits on the row's last
    // pixel line, inside its own rectangle, and does not overlap the next row.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
}
