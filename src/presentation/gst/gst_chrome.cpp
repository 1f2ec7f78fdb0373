// The GST desk's stylesheet, written with theme.h's colour names.
#include "presentation/gst/gst_chrome.h"

#include "presentation/widgets/page_chrome.h"

namespace {

// Each selector matches an object name set in code, such as gstDeskScreen, gstr1PrintButton and
// gstPreviewProceed, so renaming a widget drops its styling. The @-prefixed colour names are
// handed, with the rest of this sheet, to pageStyleSheetWith. The [amount] and [itc] selectors
// match dynamic properties, and [amount="true"] without a parent selector applies to any such
// label under the desk.
const char* const kStyleSheet = R"(
QWidget#gstDeskScreen { background: @pageBackground; }
QWidget#gstr1Page, QWidget#gstr3bPage, QWidget#gstr3bContent { background: @pageBackground; }
QLabel#gstr1Empty { color: @mutedText; font-style: italic; font-size: 11pt; }
QLabel#gstr1Caption { color: @slateText; font-size: 11pt; font-weight: 700; }
QPushButton#gstr1PrintButton, QPushButton#gstr1ExportButton {
    color: @white; border: 2px solid transparent; border-radius: 8px; padding: 7px 14px; font-weight: 700;
}
QPushButton#gstr1PrintButton { background: @slate; }
QPushButton#gstr1PrintButton:hover { background: @slateHover; }
QPushButton#gstr1ExportButton { background: @ledgerGreen; }
QPushButton#gstr1ExportButton:hover { background: @accentGreen; }
QTableView#gstr1Table {
    background: @white; border: 1px solid @slateEdge; gridline-color: @slateEdge; color: @slateText;
}
QTableView#gstr1Table QHeaderView::section {
    background: @slate; color: @white; border: none; border-right: 1px solid @slateHover;
    padding: 6px 8px; font-weight: 700;
}
QLabel#gstr3bOutwardTitle, QLabel#gstr3bItcTitle {
    color: @white; font-weight: 700; font-size: 10.5pt; padding: 12px 16px;
    border-top-left-radius: 11px; border-top-right-radius: 11px;
}
QLabel#gstr3bOutwardTitle { background: @slate; }
QLabel#gstr3bItcTitle { background: @ledgerGreen; }
QFrame#gstr3bRow { border: none; border-top: 1px solid @divider; }
QFrame#gstr3bRow QLabel { color: @slateText; font-size: 10.5pt; }
QLabel[amount="true"] { font-weight: 700; font-size: 11pt; }
QFrame#gstr3bRow QLabel[amount="true"][itc="false"] { color: @navy; }
QFrame#gstr3bRow QLabel[amount="true"][itc="true"] { color: @ledgerGreen; }
QFrame#gstPreviewCard { background: @white; border-radius: 16px; }
QLabel#gstPreviewTitle { color: @slateText; font-size: 12pt; font-weight: 700; }
QPlainTextEdit#gstPreviewText {
    background: @slateFill; color: @slateText; border: 1px solid @slateEdge; border-radius: 8px; padding: 6px;
}
QPushButton#gstPreviewCancel {
    background: transparent; color: @slate; border: 2px solid transparent; border-radius: 8px; padding: 8px 16px;
    font-weight: 700;
}
QPushButton#gstPreviewCancel:hover { background: @slateFill; }
QPushButton#gstPreviewProceed {
    background: @primary; color: @white; border: 2px solid transparent; border-radius: 8px; padding: 8px 16px;
    font-weight: 700;
}
QPushButton#gstPreviewProceed:hover { background: @primaryHover; }
QPushButton#gstPreviewCancel:focus, QPushButton#gstPreviewProceed:focus { border: 2px solid @primaryContainer; }
)";

} // namespace

QString gstStyleSheet() {
    // A function-local static is built once, on the first call, with thread-safe initialisation.
    // Every later call returns that same sheet, so colours are fixed from the first use onward.
    static const QString sheet = pageStyleSheetWith(QString::fromUtf8(kStyleSheet));
    return sheet;
}
