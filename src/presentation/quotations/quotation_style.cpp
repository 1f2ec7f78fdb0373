// The quotation desk's stylesheet, written with theme.h's colour names (@name), and its lists' set-up.
#include "presentation/quotations/quotation_style.h"

#include "presentation/widgets/page_chrome.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Rules pick widgets out by object name or by a true dynamic property: the table rules match only
// views named catalogueList, savedQuotationsList or cartList (as setUpQuoteList names them), and
// the two property rules match labels that quoteLabel tagged quoteHeading or quoteEmpty.
const char* const kStyleSheet = R"(
QWidget#quotationScreen { background: @pageBackground; }
QWidget#quotationContent, QWidget#quotationBody, QWidget#quotationRightColumn { background: transparent; }
QScrollArea#quotationWorkspace, QWidget#quotationWorkspaceInner { background: transparent; border: none; }
QLabel[quoteHeading="true"] { color: @slate; font-size: 11pt; font-weight: 700; }
QLabel[quoteEmpty="true"] { color: @mutedText; font-style: italic; padding: 18px; }
QTableView#catalogueList, QTableView#savedQuotationsList, QTableView#cartList {
    background: @white; border: none; gridline-color: @divider; selection-background-color: @hoverFill;
    selection-color: @onSurface;
}
QTableView#catalogueList::item { border-bottom: 1px solid @divider; }
QPushButton#customerTile, QPushButton#quoteDateTile, QPushButton#validUntilTile {
    background: @slateFill; border: 1px solid @slateEdge; border-radius: 8px; padding: 10px 12px;
    text-align: left; color: @slate; font-weight: 700;
}
QPushButton#customerTile:hover, QPushButton#quoteDateTile:hover, QPushButton#validUntilTile:hover {
    border: 1px solid @hoverEdge; background: @hoverFill;
}
QFrame#quoteFooter { background: @white; border-top: 1px solid @slateEdge; }
QLabel#grandTotalLabel, QLabel#grandTotalValue { color: @slate; font-size: 13pt; font-weight: 800; }
QLabel#subtotalValue, QLabel#taxValue { color: @slate; font-weight: 700; }
QPushButton#saveQuoteButton {
    background: @slate; color: @white; border: none; border-radius: 10px; padding: 12px; font-weight: 700;
}
QPushButton#saveQuoteButton:hover { background: @slateHover; }
)";

} // namespace

QString quotationStyleSheet() {
    // No @name is replaced here; the raw text, @names and all, is handed to pageStyleSheetWith.
    return pageStyleSheetWith(QString::fromUtf8(kStyleSheet));
}

void setUpQuoteList(QTableView* view, const QString& name, int rowHeight) {
    // The name is what the stylesheet's table rules match on, so a list named otherwise keeps the
    // default look.
    view->setObjectName(name);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // The hidden vertical header still sets the row heights: each row starts at rowHeight pixels,
    // 46 for the saved quotations.
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    view->setShowGrid(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWordWrap(false);
    // Without wrapping, a text too long for its cell stays on one line and ends in an ellipsis, so
    // rows keep their height.
    view->setTextElideMode(Qt::ElideRight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setIconSize({20, 20});
}

QLabel* quoteLabel(const QString& text, const char* property, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    // Plain text keeps markup-like characters in a heading or note from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    // The property is set before the label is first polished, so the [property="true"] rule
    // applies from the start; a later change would need a repolish to show.
    label->setProperty(property, true);
    return label;
}

QVBoxLayout* layOutHeadedPane(QFrame* pane, const QString& name, const QString& heading) {
    pane->setObjectName(name);
    showAsPane(pane);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(14, 12, 14, 8);
    column->addWidget(quoteLabel(heading, "quoteHeading"));
    return column;
}

QWidget* listOverNote(QTableView* list, QLabel* note) {
    auto* shelf = new QWidget;
    auto* column = new QVBoxLayout(shelf);
    column->setContentsMargins(0, 4, 0, 0);
    note->setAlignment(Qt::AlignCenter);
    // Both get a stretch of 1 and the caller hides one of them, so the shown one fills the shelf;
    // were both shown they would split it evenly.
    column->addWidget(list, 1);
    column->addWidget(note, 1);
    return shelf;
}
