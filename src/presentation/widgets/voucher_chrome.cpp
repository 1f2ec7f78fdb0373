// The voucher screens' chrome.
#include "presentation/widgets/voucher_chrome.h"

#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/voucher_tiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Each rule matches an object name or a dynamic property. The transparent list rule reaches only
// views whose voucherTiles property is true, which VoucherListPane sets. A tag's colour follows
// its saved property, but Qt applies a changed property only once the label is polished again.
const char* const kStyleSheet = R"(
QWidget#journalScreen, QWidget#expensesScreen { background: @pageBackground; }
QWidget#journalContent, QWidget#expensesContent { background: transparent; }
QLabel#voucherHeading { color: @slateText; font-size: 12.5pt; font-weight: 700; }
QLabel#voucherTag { border-radius: 6px; padding: 3px 8px; font-size: 8.5pt; font-weight: 700; color: @white; }
QLabel#voucherTag[saved="false"] { background: @accentIndigo; }
QLabel#voucherTag[saved="true"] { background: @accentTeal; }
QListView[voucherTiles="true"] { background: transparent; border: none; }
QFrame#denseFieldBox[readOnly="true"] QLineEdit { color: @blueGrey; }
QPushButton#journalDebitButton, QPushButton#journalCreditButton {
    background: @slateFill; color: @slateText; border: 1px solid @slateEdge; border-radius: 8px;
    padding: 10px 12px; text-align: left; font-weight: 600;
}
QPushButton#journalDebitButton:hover, QPushButton#journalCreditButton:hover { border: 1px solid @slate; }
QPushButton#journalDebitButton:focus, QPushButton#journalCreditButton:focus { border: 1px solid @primary; }
QPushButton#journalSaveButton, QPushButton#expensePostButton {
    background: @slate; color: @white; border-radius: 10px; padding: 12px 20px; font-weight: 700;
}
QPushButton#journalSaveButton:hover, QPushButton#expensePostButton:hover { background: @slateHover; }
QPushButton#journalSaveButton:disabled, QPushButton#expensePostButton:disabled {
    background: @disabledFill; color: @disabledText;
}
QPushButton#expenseNewButton { background: @supplierOrange; color: @white; border-radius: 8px; padding: 9px 14px; font-weight: 700; }
QPushButton#expenseNewButton:hover { background: @warningStrong; }
QLabel#expenseDateError, QLabel#expenseCategoryError { color: @noticeError; }
)";

} // namespace

QString voucherStyleSheet() {
    // Built on the first call and returned unchanged afterwards. A function-local static is
    // initialised once even when threads race to it.
    static const QString sheet = pageStyleSheetWith(QString::fromUtf8(kStyleSheet));
    return sheet;
}

// The parts take their object names from `name`, so the stylesheet's selectors can reach them.
// m_stack is made without a parent, and the layout below reparents it to the pane. The stack in
// turn owns the list and the empty label. The model is only pointed to, not owned.
VoucherListPane::VoucherListPane(const QString& name, const QString& caption, const QString& emptyText,
                                 VoucherTileModel* model, QWidget* above)
    : m_model(model), m_list(voucherTileList(name + QStringLiteral("List"), model)),
      m_empty(noteLabel(name + QStringLiteral("Empty"), emptyText)), m_stack(new QStackedWidget) {
    setObjectName(name + QStringLiteral("Pane"));
    showAsPane(this);
    // Set before the pane is first shown, so the list is first polished with the borderless,
    // transparent rule.
    m_list->setProperty("voucherTiles", true);
    // clicked covers the mouse and activated covers Enter. Both hand on only the model row, not
    // the index.
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT rowOpened(index.row()); });
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex& index) { Q_EMIT rowOpened(index.row()); });
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    // The list goes in first and the empty text second. showRowsOrEmpty picks between them by
    // widget, so this order matters to nothing else.
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_empty);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 16, 14, 14);
    column->setSpacing(10);
    // With no `above`, the caption is the first thing in the column.
    if (above)
        column->addWidget(above);
    column->addWidget(captionLabel(name + QStringLiteral("Caption"), caption));
    // A stretch of 1 gives the stack all the height the optional widget and the caption leave
    // over.
    column->addWidget(m_stack, 1);
}

void VoucherListPane::showRowsOrEmpty() {
    // The cast gives both branches of ?: one type, since QListView* and QLabel* have none in
    // common. With rowCount() of 0 the empty text shows, and with 1 or more the tiles show.
    m_stack->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_empty);
    // Repaints the tiles even when the stack's current page did not change.
    m_list->viewport()->update();
}

// The layout reparents both panes to `content`, and the caller takes ownership of `content`.
QWidget* voucherPanes(const QString& name, QWidget* list, QWidget* form) {
    auto* content = new QWidget;
    content->setObjectName(name);
    auto* panes = new QHBoxLayout(content);
    panes->setContentsMargins(20, 18, 20, 20);
    panes->setSpacing(18);
    // Stretches 2 and 3 split spare width two to three. For example, 500 spare pixels give 200 to
    // the list and 300 to the form.
    panes->addWidget(list, 2);
    panes->addWidget(form, 3);
    return content;
}
