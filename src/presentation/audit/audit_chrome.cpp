// The voucher audit's stylesheet, written with theme.h's colour names.
#include "presentation/audit/audit_chrome.h"

#include "presentation/widgets/page_chrome.h"

namespace {

// The [credit="true"] and [debit="true"] selectors match dynamic properties set on the line
// widgets; a property changed after a widget is polished takes effect only once its style is
// applied again. The lines header and footer use a 9px radius inside the table's 10px one, so
// their corners sit just inside its 1px border (10 − 1 = 9).
const char* const kStyleSheet = R"(
QWidget#voucherAuditScreen { background: @pageBackground; }
QWidget#auditContent, QWidget#auditBody { background: transparent; }
QPushButton#auditSyncButton { background: transparent; border: 2px solid transparent; border-radius: 8px; padding: 6px; }
QPushButton#auditSyncButton:hover { background: @slateHover; }
QFrame#auditBand { background: @slate; border-radius: 8px; }
QLabel#auditBandTitle { color: @white; font-weight: 700; font-size: 9pt; }
QLabel#auditCount {
    background: @supplierOrange; color: @white; border-radius: 8px; padding: 1px 8px; font-size: 8pt;
    font-weight: 700;
}
QListView#auditHeaderList { background: transparent; border: none; }
QLabel#auditHeaderError, QLabel#auditLinesError { color: @noticeError; font-weight: 600; }
QFrame#auditVoucherCard { background: @slateFill; border: 1px solid @slateEdge; border-radius: 10px; }
QLabel#auditVoucherTitle { color: @slateText; font-size: 11pt; font-weight: 700; }
QLabel#auditNarration { color: @blueGrey; font-style: italic; }
QFrame#auditLinesTable { background: @white; border: 1px solid @slateEdge; border-radius: 10px; }
QScrollArea#auditLinesScroll, QWidget#auditLines { background: @white; border: none; }
QFrame#auditLinesHead { background: @slate; border-top-left-radius: 9px; border-top-right-radius: 9px; }
QFrame#auditLinesHead QLabel { color: @white; font-weight: 700; font-size: 9pt; }
QFrame#auditLine { background: @white; border: none; border-bottom: 1px solid @divider; }
QFrame#auditLine[credit="true"] { background: @slateFill; }
QLabel#auditLineAccount { color: @slateText; }
QLabel#auditLineAccount[debit="true"] { font-weight: 700; }
QLabel#auditLineQty { color: @blueGrey; }
QLabel#auditLineDebit, QLabel#auditTotalDebit { color: @ledgerGreen; font-weight: 700; }
QLabel#auditLineCredit, QLabel#auditTotalCredit { color: @noticeError; font-weight: 700; }
QFrame#auditFooter {
    background: @slateFill; border: none; border-top: 1px solid @slateEdge;
    border-bottom-left-radius: 9px; border-bottom-right-radius: 9px;
}
QLabel#auditFooterTitle { color: @slateText; font-weight: 700; font-size: 9pt; }
)";

} // namespace

// The sheet is built on the first call and the same text is returned on every later one.
QString auditStyleSheet() {
    static const QString sheet = pageStyleSheetWith(QString::fromUtf8(kStyleSheet));
    return sheet;
}
