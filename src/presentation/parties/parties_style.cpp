// The party master's look: its own rules, written with theme.h's colour names (@name), after the page
// kit's.
#include "presentation/parties/parties_style.h"

#include "presentation/widgets/page_chrome.h"

namespace {

// Rules pick widgets by object name and by dynamic properties such as selected, mapped, editing,
// settled and highlighted, so renaming a widget in the panels or the dialog quietly drops its
// look. Qt matches property rules when it polishes a widget, so code that flips such a property
// must repolish the widget before the change shows. The @ names are theme colour names, not Qt
// syntax, so this text is used only through partiesStyleSheet.
const char* const kStyleSheet = R"(
QWidget#partiesScreen { background: @pageBackground; }
QWidget#partiesContent, QWidget#partiesBody { background: transparent; }

QLabel#partiesMatchCount { color: @blueGrey; font-size: 9pt; font-weight: 700; }
QListView#partiesList { background: transparent; border: none; }
QLabel#partiesNoMatch { color: @blueGrey; font-style: italic; }

QTabWidget#partiesTabs::pane { border: none; }
QTabWidget#partiesTabs QTabBar { background: @slate; qproperty-drawBase: 0; }
QTabWidget#partiesTabs QTabBar::tab {
    background: @slate; color: @brandText; border: none; padding: 11px 18px; font-weight: 700;
}
QTabWidget#partiesTabs QTabBar::tab:selected { background: @supplierOrange; color: @white; }
QTabWidget#partiesTabs QTabBar::tab:hover:!selected { background: @slateHover; }
QFrame#denseFieldBox QComboBox#partyState { background: transparent; border: none; padding: 2px 0px; color: @slateText; }
QScrollArea#partyFormScroll, QScrollArea#partyInspection { background: @white; border: none; }
QWidget#partyForm, QWidget#partyInspectionView, QWidget#partyInspectionEmpty { background: @white; }

QFrame[partyTypeCard="true"] { background: @white; border: 1px solid @slateEdge; border-radius: 10px; }
QFrame[partyTypeCard="true"][selected="true"] { background: @slate; border: 2px solid @slateText; }
QFrame[partyTypeCard="true"]:focus { border: 2px solid @primary; }
QLabel#partyTypeTitle { color: @slateText; font-size: 11pt; font-weight: 700; }
QLabel#partyTypeCaption { color: @blueGrey; font-size: 8.5pt; }
QFrame[selected="true"] QLabel#partyTypeTitle, QFrame[selected="true"] QLabel#partyTypeCaption { color: @white; }
QLabel#partyModeTag {
    background: @mappedFill; color: @ledgerGreen; border: 1px solid @mappedEdge; border-radius: 6px;
    padding: 3px 8px; font-size: 8pt; font-weight: 700;
}
QPushButton#partyNewButton { background: @customerGreen; border-radius: 8px; padding: 5px 12px; font-size: 8.5pt; }

QFrame#partyAllocationBanner { background: @warningFill; border: 1px solid @warningEdge; border-radius: 10px; }
QFrame#partyAllocationBanner[mapped="true"] { background: @mappedFill; border: 1px solid @mappedEdge; }
QLabel#partyAllocationText { color: @warningInk; font-size: 9pt; }
QFrame[mapped="true"] QLabel#partyAllocationText { color: @ledgerGreen; font-weight: 600; }
QPushButton#partyMapBillsButton { background: @slate; border-radius: 8px; padding: 6px 14px; }
QPushButton#partyMapBillsButton:hover { background: @slateHover; }

QPushButton#partySaveButton { background: @slate; border-radius: 10px; padding: 10px 20px; }
QPushButton#partySaveButton:hover { background: @slateHover; }
QPushButton#partySaveButton[editing="true"] { background: @supplierOrange; }
QPushButton#partySaveButton:disabled { background: @disabledFill; color: @disabledText; }
QPushButton#partyClearButton { border-radius: 10px; padding: 10px 20px; color: @slate; }

QLabel#inspectionName { color: @slateText; font-size: 13pt; font-weight: 700; }
QLabel#inspectionReference { color: @blueGrey; font-size: 9pt; }
QFrame#inspectionMetric { background: @slateFill; border: 1px solid @slateEdge; border-radius: 10px; }
QLabel#inspectionMetricTitle { color: @mutedText; font-size: 7.5pt; font-weight: 700; }
QLabel[metricValue="true"] { font-size: 12pt; font-weight: 700; }
QLabel#inspectionMetricCaption { color: @mutedText; font-size: 8pt; font-style: italic; }
QFrame#inspectionDivider { background: @slateEdge; border: none; }
QLabel#inspectionLabel { color: @blueGrey; font-size: 9pt; }
QLabel[highlighted="false"] { color: @slateText; font-weight: 700; }
QLabel[highlighted="true"] { color: @ledgerGreen; font-weight: 700; }

QFrame#allocationSummary { background: @slateFill; border: 1px solid @slateEdge; border-radius: 10px; }
QLabel#allocationAllocated { color: @slateText; font-weight: 700; }
QLabel#allocationRemaining { color: @noticeError; font-weight: 700; }
QLabel#allocationRemaining[settled="true"] { color: @ledgerGreen; }
QPushButton#allocationAddButton {
    background: @slate; border: 2px solid transparent; border-radius: 20px; padding: 0px;
    min-width: 36px; max-width: 36px; min-height: 36px; max-height: 36px;
}
QPushButton#allocationAddButton:hover { background: @slateHover; }
QPushButton#allocationAddButton:disabled { background: @disabledFill; }
QLabel#allocationBillDate { color: @blueGrey; }
QPushButton#allocationConfirm:disabled { background: @disabledFill; color: @disabledText; }
QFrame#allocationDivider { background: @slateEdge; border: none; }
QScrollArea#allocationList { background: @white; border: 1px solid @slateEdge; border-radius: 8px; }
QWidget#allocationRows { background: @white; }
QLabel#allocationRowBill { color: @slateText; font-weight: 700; }
QLabel#allocationRowDate { color: @blueGrey; font-size: 8.5pt; }
QFrame#allocationRow { border: none; border-bottom: 1px solid @divider; }
QToolButton#allocationDelete { background: transparent; border: none; border-radius: 14px; padding: 4px; }
QToolButton#allocationDelete:hover { background: @dangerFill; }
)";

} // namespace

// The page kit's rules come first and these follow, so where a selector here matches with the same
// specificity, the party master's rule wins.
QString partiesStyleSheet() {
    // The function-local static builds the combined sheet once, on the first call, with
    // thread-safe initialisation; later calls hand back the same QString. Because it is never
    // rebuilt, a later change to the page kit's sheet is not seen here until the program restarts.
    static const QString sheet = pageStyleSheetWith(QString::fromUtf8(kStyleSheet));
    return sheet;
}
