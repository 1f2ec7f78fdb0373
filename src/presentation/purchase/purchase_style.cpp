// The purchase entry stylesheet, written with theme.h's colour names (@name).
#include "presentation/purchase/purchase_style.h"

#include "presentation/widgets/page_chrome.h"

#include <QLabel>

namespace {

// Rules pick widgets by object name or by a dynamic property (dateBox, accent, role, armed). Qt
// matches property selectors when a widget is polished, so a widget whose property changes after
// it is shown keeps its old look until it is re-polished.
const char* const kStyleSheet = R"(
QWidget#purchaseScreen { background: @pageBackground; }
QWidget#purchaseContent, QWidget#purchaseFailurePage { background: transparent; }
QFrame#purchaseCatalogPane, QFrame#purchaseCartPanel { background: @white; }
QFrame#purchaseDivider { background: @slateEdge; border: none; }
QLabel#purchaseCatalogHeading { color: @navy; font-size: 11pt; font-weight: 700; }
QLabel#purchaseCatalogCount {
    background: @primaryContainer; color: @onPrimaryContainer; border-radius: 9px; padding: 1px 9px;
    font-size: 8.5pt; font-weight: 700;
}
QFrame#purchaseCatalogHeads, QFrame#purchaseCartHeads { background: @slateFill; border-radius: 6px; }
QLabel#purchaseColumnHead { color: @blueGrey; font-size: 8pt; font-weight: 700; }
QListView#purchaseCatalogList, QListView#purchaseCartList { background: transparent; border: none; }
QLabel#purchaseVoucherCaption { color: @blueGrey; font-weight: 700; }
QLabel#purchaseVoucherNumber { color: @navy; }
QPushButton[dateBox="voucher"], QPushButton[dateBox="bill"] {
    background: @white; border-radius: 8px; padding: 6px 12px; font-weight: 600;
}
QPushButton[dateBox="voucher"] { border: 1px solid @navy; color: @navy; }
QPushButton[dateBox="bill"] { border: 1px solid @accentPurple; color: @accentPurple; }
QPushButton[dateBox="voucher"]:hover, QPushButton[dateBox="bill"]:hover { background: @hoverFill; }
QFrame#purchaseSupplierCard { background: @white; border: 2px solid @outlineVariant; border-radius: 10px; }
QFrame#purchaseSupplierCard[accent="purple"] { border: 2px solid @accentPurple; }
QFrame#purchaseSupplierCard:focus { background: @hoverFill; }
QLabel#purchaseSupplierCardText { color: @slateText; font-weight: 700; }
QFrame#purchaseTotals { background: @slateFill; border: 1px solid @slateEdge; border-radius: 10px; }
QLabel#purchaseSubtotalLabel, QLabel#purchaseCgstLabel, QLabel#purchaseSgstLabel, QLabel#purchaseIgstLabel,
QLabel#purchaseVatLabel { color: @onSurfaceVariant; }
QLabel#purchaseGrandTotalLabel, QLabel#purchaseGrandTotal { color: @navy; font-size: 12pt; font-weight: 800; }
QPushButton#purchaseSaveButton {
    background: @accentPurple; color: @white; border: none; border-radius: 10px; padding: 10px 16px; font-weight: 700;
}
QPushButton#purchaseSaveButton:disabled { background: @disabledFill; color: @disabledText; }
QPushButton#purchaseNewButton {
    background: @white; color: @navy; border: 1px solid @outlineVariant; border-radius: 10px; padding: 10px 16px;
    font-weight: 700;
}
QPushButton#purchasePrintButton {
    background: @disabledFill; color: @onSurfaceVariant; border: none; border-radius: 10px; padding: 10px 16px;
    font-weight: 700;
}
QWidget#purchaseScreen QPushButton[role="chip"]:checked {
    background: @accentPurple; color: @white; border: 1px solid @accentPurple;
}
QWidget#purchaseScreen QPushButton[role="chip"]:disabled { color: @disabledText; border: 1px solid @divider; }
QPushButton#purchasePrintButton[armed="true"] { background: @slate; color: @white; }
QLabel#purchaseFailureHeading { color: @slateText; font-size: 12pt; font-weight: 700; }
QLabel#purchaseFailureText { color: @noticeError; }
QPushButton#purchaseRetryButton {
    background: @slate; color: @white; border: none; border-radius: 10px; padding: 10px 28px; font-weight: 700;
}
QPushButton#purchaseRetryButton:hover { background: @slateHover; }
)";

} // namespace

// The sheet is built on the first call and kept in a function-local static. Every later call
// returns that same text, so anything pageStyleSheetWith reads is read only once.
QString purchaseStyleSheet() {
    static const QString sheet = pageStyleSheetWith(QString::fromUtf8(kStyleSheet));
    return sheet;
}

// The label's object name is the one the sheet's QLabel#purchaseColumnHead rule styles, so heads
// pick up that font and colour from the screen's sheet.
QLabel* purchaseColumnHead(const QString& text, int width, Qt::Alignment alignment) {
    QLabel* label = plainTextLabel(QStringLiteral("purchaseColumnHead"), text);
    // A width of 0 or less leaves the width to the layout, so that column takes the space left
    // over.
    if (width > 0)
        label->setFixedWidth(width);
    // Callers give only the horizontal alignment; vertical centring is always added. For example,
    // ("Qty", 60, Qt::AlignRight) gives a 60 px head, right-aligned and centred in height.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}
