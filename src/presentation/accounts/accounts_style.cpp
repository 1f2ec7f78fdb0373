// The chart of accounts' look: its own rules, written with theme.h's colour names (@name), after the page
// kit's.
#include "presentation/accounts/accounts_style.h"

#include "presentation/widgets/page_chrome.h"

namespace {

const char* const kStyleSheet = R"(
QWidget#accountsScreen { background: @pageBackground; }
QWidget#accountsBody { background: transparent; }

QListView#accountGroups { background: transparent; border: none; }
QPushButton#accountsAddButton {
    background: @slate; border: 2px solid transparent; border-radius: 28px; padding: 0px;
    min-width: 52px; max-width: 52px; min-height: 52px; max-height: 52px;
}
QPushButton#accountsAddButton:hover { background: @slateHover; }
QPushButton#accountsAddButton:focus { border: 2px solid @primaryContainer; }
QPushButton#addHeadSave { background: @slate; color: @white; }
QPushButton#addHeadSave:hover { background: @slateHover; }
)";

} // namespace

QString accountsStyleSheet() {
    static const QString sheet = pageStyleSheetWith(QString::fromUtf8(kStyleSheet));
    return sheet;
}
