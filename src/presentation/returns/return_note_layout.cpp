// The return note screen's page: the header, the three columns (3 : 3 : 6) and the totals bar with
// the action area, and how the state shows on them.
#include "presentation/returns/return_note_screen.h"

#include "presentation/returns/pick_delegates.h"
#include "presentation/returns/pick_list_model.h"
#include "presentation/returns/return_line_delegate.h"
#include "presentation/returns/return_lines_model.h"
#include "presentation/returns/return_note_look.h"
#include "presentation/widgets/click_hold.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/pane_row.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Sets a boolean dynamic property that the style sheet can select on, and returns the same label
// so the call can wrap its construction.
QLabel* flagged(QLabel* label, const char* property) {
    label->setProperty(property, true);
    return label;
}

// Shared setup for the pick lists and the lines list. NoSelection leaves the highlight of the
// chosen row to the model and delegate, not to the view's selection. Mouse tracking sends moves
// with no button held, which hover painting needs. Per-pixel scrolling keeps tall cards from
// jumping a whole row at a time.
QListView* pickView(const QString& name, QAbstractItemModel* model, QAbstractItemDelegate* delegate) {
    auto* view = new QListView;
    view->setObjectName(name);
    view->setProperty("returnList", true);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setMouseTracking(true);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

// The empty-state message is centred and wraps, so a long two-line prompt fits a narrow column.
QLabel* prompt(const QString& name, const QString& text) {
    QLabel* label = noteLabel(name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// A vertical rule one pixel wide; its look comes from the style sheet through the totalDivider
// property.
QFrame* divider() {
    auto* line = new QFrame;
    line->setProperty("totalDivider", true);
    line->setFixedWidth(1);
    return line;
}

// A caption over its amount on the totals bar.
QWidget* figure(const QString& name, QLabel* caption, QLabel* value) {
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    col->addWidget(flagged(caption, "totalCaption"));
    col->addWidget(flagged(value, "totalValue"));
    return box;
}

// All action buttons share an 18-pixel icon and a pointing-hand cursor; name and text tell them
// apart.
QPushButton* actionButton(const QString& name, const QString& text, const QIcon& icon) {
    auto* button = new QPushButton(icon, text);
    button->setObjectName(name);
    button->setIconSize({18, 18});
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

void ReturnNoteScreen::buildPage() {
    // The object name and style sheet depend on the note kind, so each kind is styled on its own.
    setObjectName(m_kind.name + QStringLiteral("Screen"));
    setProperty("returnScreen", true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(returnNoteStyleSheet(m_kind.kind));
    m_header = dashboardPageHeader(m_kind.title);

    // The account and document columns beside the lines while the window holds all three; on a
    // narrower one they stand above the lines, so the lines and their totals are never cut.
    auto* pickers = new QWidget;
    auto* pickerColumns = new QHBoxLayout(pickers);
    pickerColumns->setContentsMargins(0, 0, 0, 0);
    pickerColumns->setSpacing(12);
    pickerColumns->addWidget(buildAccountColumn(), 1);
    pickerColumns->addWidget(buildDocumentColumn(), 1);
    // Each picker column has stretch 1 inside its row, and that row and the lines column each
    // weigh 6 in the PaneRow. This gives the 3:3:6 split while all three sit side by side.
    auto* content = new PaneRow(pickers, 6, buildLinesColumn(), 6);
    content->setObjectName(QStringLiteral("returnContent"));
    content->setContentsMargins(14, 14, 14, 14);
    content->setSpacing(12);
    // m_body is the page stack that setLoading later switches between the spinner and the content.
    m_body = layOutPage(this, m_header, content, QStringLiteral("return"));
    // This must come after buildAccountColumn has created m_searchController. Focus given to the
    // screen then lands in the search box.
    setFocusProxy(m_searchController);
}

QWidget* ReturnNoteScreen::buildAccountColumn() {
    QFrame* frame = pagePane(QStringLiteral("returnAccountColumn"));
    auto* col = new QVBoxLayout(frame);
    col->setContentsMargins(12, 14, 12, 10);
    col->setSpacing(10);
    col->addWidget(flagged(
        plainTextLabel(QStringLiteral("returnAccountCaption"), QStringLiteral("1. SELECT ACCOUNT ENTITY")),
        "returnCaption"));
    m_searchController = new QLineEdit;
    m_searchController->setObjectName(QStringLiteral("returnSearch"));
    m_searchController->setPlaceholderText(QStringLiteral("Search ledger, cash or bank names..."));
    m_searchController->addAction(pageGlyphIcon(PageGlyph::Search, theme::kBlueGrey, 18),
                                  QLineEdit::LeadingPosition);
    col->addWidget(m_searchController);
    // The key field "code" must match the field that showState reads when it marks the chosen
    // account.
    m_accountsModel = new PickListModel(QStringLiteral("code"), this);
    auto* delegate = new AccountEntryDelegate(m_kind.kind, this);
    m_accountsView = pickView(QStringLiteral("returnAccounts"), m_accountsModel, delegate);
    m_accountsView->setUniformItemSizes(true);
    // The view row is mapped to the model's row data, and the same handler serves clicked and
    // activated, so a mouse click and Enter both pick an account.
    auto pick = [this](const QModelIndex& index) {
        handleAccountSelection(m_accountsModel->rowAt(index.row()));
    };
    connect(m_accountsView, &QListView::clicked, this, pick);
    connect(m_accountsView, &QListView::activated, this, pick);
    col->addWidget(m_accountsView, 1);
    return frame;
}

QWidget* ReturnNoteScreen::buildDocumentColumn() {
    QFrame* frame = pagePane(QStringLiteral("returnDocumentColumn"));
    auto* col = new QVBoxLayout(frame);
    col->setContentsMargins(12, 14, 12, 10);
    col->setSpacing(10);
    col->addWidget(flagged(
        plainTextLabel(QStringLiteral("returnDocumentCaption"), QStringLiteral("2. SELECT REF INVOICE")),
        "returnCaption"));
    // Documents are keyed by "id", which is the field showState uses for the selected invoice.
    m_documentsModel = new PickListModel(QStringLiteral("id"), this);
    m_documentsView =
        pickView(QStringLiteral("returnDocuments"), m_documentsModel, new DocumentCardDelegate(m_kind, this));
    auto pick = [this](const QModelIndex& index) {
        handleInvoiceSelectionAndPopulate(m_documentsModel->rowAt(index.row()));
    };
    connect(m_documentsView, &QListView::clicked, this, pick);
    connect(m_documentsView, &QListView::activated, this, pick);
    // The prompt starts empty; showState fills it depending on whether an account is chosen.
    m_documentsPrompt = prompt(QStringLiteral("returnDocumentsPrompt"), QString());
    m_documentsStack = new QStackedWidget;
    m_documentsStack->addWidget(m_documentsPrompt);
    m_documentsStack->addWidget(m_documentsView);
    col->addWidget(m_documentsStack, 1);
    return frame;
}

QWidget* ReturnNoteScreen::buildLinesColumn() {
    auto* right = new QWidget;
    auto* col = new QVBoxLayout(right);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);

    auto* strip = new QFrame;
    strip->setObjectName(QStringLiteral("returnEntityStrip"));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(12, 8, 12, 8);
    // Here the entity name is a plain label, so a long name is not elided as it is in
    // ReturnLinesPanel.
    m_entity = plainTextLabel(QStringLiteral("returnEntity"), QString());
    m_mode = plainTextLabel(QStringLiteral("returnMode"), QString());
    stripRow->addWidget(m_entity, 1);
    stripRow->addWidget(m_mode);
    col->addWidget(strip);

    QFrame* table = pagePane(QStringLiteral("returnLinesColumn"));
    auto* tableCol = new QVBoxLayout(table);
    tableCol->setContentsMargins(8, 8, 8, 8);
    tableCol->setSpacing(4);
    auto* head = new QFrame;
    head->setObjectName(QStringLiteral("returnTableHead"));
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(ReturnLineDelegate::kSidePadding, 8, ReturnLineDelegate::kSidePadding, 8);
    headRow->setSpacing(0);
    // Builds the same four heads as ReturnLinesPanel::buildTableHead, using the delegate's weights
    // and padding so heads and cells line up.
    for (int i = 0; i < 4; ++i) {
        QLabel* title = flagged(
            plainTextLabel(QStringLiteral("returnHead") + QString::number(i), m_kind.tableHeaders.at(i)),
            "returnHead");
        if (i == 3)
            title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 2)
            title->setAlignment(Qt::AlignCenter);
        headRow->addWidget(title, ReturnLineDelegate::kColumnWeights[i]);
    }
    m_linesModel = new ReturnLinesModel(this);
    auto* delegate = new ReturnLineDelegate(lookOf(m_kind.kind).accent, this);
    // The lines reuse the pick-list setup, so they show no selection and get hover moves for the
    // stepper buttons.
    m_linesView = pickView(QStringLiteral("returnLines"), m_linesModel, delegate);
    // A stepper click goes to stepLine, which decides whether the quantity changes.
    connect(delegate, &ReturnLineDelegate::stepRequested, this, &ReturnNoteScreen::stepLine);
    auto* withLines = new QWidget;
    auto* withLinesCol = new QVBoxLayout(withLines);
    withLinesCol->setContentsMargins(0, 0, 0, 0);
    withLinesCol->addWidget(head);
    withLinesCol->addWidget(m_linesView, 1);
    // Page 0 is the prompt and page 1 the table, which is what showState picks by whether an
    // invoice is selected.
    m_linesStack = new QStackedWidget;
    m_linesStack->addWidget(prompt(QStringLiteral("returnLinesPrompt"),
                                   m_kind.noDocumentTop + QLatin1Char('\n') + m_kind.noDocumentBottom));
    m_linesStack->addWidget(withLines);
    tableCol->addWidget(m_linesStack, 1);
    col->addWidget(table, 1);

    m_notesController = new QLineEdit;
    m_notesController->setObjectName(QStringLiteral("returnNotes"));
    m_notesController->setPlaceholderText(m_kind.notesHint);
    col->addWidget(m_notesController);
    // The totals bar sits last, under the remarks, at the foot of the lines column.
    col->addWidget(buildTotalsBar());
    return right;
}

QWidget* ReturnNoteScreen::buildTotalsBar() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("returnTotalsBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 12, 12, 12);
    row->setSpacing(10);
    m_subtotal = plainTextLabel(QStringLiteral("returnSubtotal"), QString());
    row->addWidget(figure(
        QStringLiteral("returnSubtotalFigure"),
        plainTextLabel(QStringLiteral("returnSubtotalCaption"), QStringLiteral("NET SUBTOTAL")), m_subtotal));
    // The tax area carries its own leading divider, so hiding it when tax is off removes the
    // divider too and leaves no double rule.
    m_taxPool = new QWidget;
    m_taxPool->setObjectName(QStringLiteral("returnTaxPoolArea"));
    auto* poolRow = new QHBoxLayout(m_taxPool);
    poolRow->setContentsMargins(0, 0, 0, 0);
    poolRow->setSpacing(10);
    poolRow->addWidget(divider());
    m_taxPoolValue = plainTextLabel(QStringLiteral("returnTaxPool"), QString());
    poolRow->addWidget(
        figure(QStringLiteral("returnTaxPoolFigure"),
               plainTextLabel(QStringLiteral("returnTaxPoolCaption"), QStringLiteral("EST. TAX POOL")),
               m_taxPoolValue));
    row->addWidget(m_taxPool);
    row->addWidget(divider());
    m_grandLabel = plainTextLabel(QStringLiteral("returnGrandLabel"), QString());
    m_grandTotal = plainTextLabel(QStringLiteral("returnGrandTotal"), QString());
    row->addWidget(figure(QStringLiteral("returnGrandFigure"), m_grandLabel, m_grandTotal));
    // The stretch pushes the action stack to the right end of the bar.
    row->addStretch(1);

    m_postButton = actionButton(QStringLiteral("returnPostButton"), m_kind.postButton,
                                pageGlyphIcon(PageGlyph::Gavel, theme::kWhite, 18));
    m_printButton = actionButton(QStringLiteral("returnPrintButton"), QStringLiteral("PRINT"),
                                 pageGlyphIcon(PageGlyph::Print, theme::kWhite, 18));
    // Kept so notify can read the bar's height when placing a message.
    m_totalsBar = bar;
    m_newButton = actionButton(QStringLiteral("returnNewButton"), QStringLiteral("NEW RETURN"),
                               pageGlyphIcon(PageGlyph::Add, theme::kWhite, 18));
    connect(m_postButton, &QPushButton::clicked, this, &ReturnNoteScreen::commitReturnToLedger);
    connect(m_printButton, &QPushButton::clicked, this, &ReturnNoteScreen::printPostedNote);
    connect(m_newButton, &QPushButton::clicked, this, &ReturnNoteScreen::resetReturnScreen);
    // NEW RETURN comes up where the posting button was: a double click on the posting button
    // must not clear the note it just posted.
    holdClicksWhenShown(m_newButton);
    holdClicksWhenShown(m_printButton);
    // Both states take the width of the wider one, so that posting moves nothing on the bar or in
    // the columns above it.
    m_actions = new QStackedWidget;
    m_actions->setObjectName(QStringLiteral("returnActions"));
    auto* unposted = new QWidget;
    auto* unpostedRow = new QHBoxLayout(unposted);
    unpostedRow->setContentsMargins(0, 0, 0, 0);
    unpostedRow->addStretch(1);
    unpostedRow->addWidget(m_postButton);
    auto* posted = new QWidget;
    auto* postedRow = new QHBoxLayout(posted);
    postedRow->setContentsMargins(0, 0, 0, 0);
    postedRow->setSpacing(10);
    postedRow->addStretch(1);
    postedRow->addWidget(m_printButton);
    postedRow->addWidget(m_newButton);
    // Page 0 holds the post button and page 1 holds print and new; showState picks the page from
    // whether the note is posted.
    m_actions->addWidget(unposted);
    m_actions->addWidget(posted);
    row->addWidget(m_actions);
    return bar;
}

void ReturnNoteScreen::setLoading(bool loading) {
    // The flag is stored alongside the page switch, so the rest of the screen can tell that a load
    // is under way.
    m_isLoading = loading;
    m_body->setCurrentIndex(loading ? kSpinnerPage : kContentPage);
}

void ReturnNoteScreen::showState() {
    // showState redraws every view from the screen's state fields, so it can be called after any
    // change, in any order.
    const bool open = !m_isPosted;
    m_accountsModel->setRows(m_visibleAccounts);
    // The highlighted account is found by its "code" as a 64-bit number. With no account chosen,
    // nullopt clears any highlight.
    m_accountsModel->setSelectedKey(
        m_selectedAccount
            ? std::optional<qint64>(m_selectedAccount->value(QStringLiteral("code")).toLongLong())
            : std::nullopt);
    // With no account, the documents list is emptied, so invoices from a previously chosen account
    // never linger.
    m_documentsModel->setRows(m_selectedAccount ? m_accountInvoices : QList<QVariantMap>());
    m_documentsModel->setSelectedKey(
        m_selectedInvoice ? std::optional<qint64>(m_selectedInvoice->value(QStringLiteral("id")).toLongLong())
                          : std::nullopt);
    // With no account, the prompt asks for one; with an account, it shows the kind's no-documents
    // text.
    m_documentsPrompt->setText(m_selectedAccount ? m_kind.noDocuments
                                                 : QStringLiteral("Please select an account entry first."));
    // The list shows only when an account is chosen and has invoices. An account with zero
    // invoices gets the prompt with the no-documents text.
    m_documentsStack->setCurrentWidget(m_selectedAccount && !m_accountInvoices.isEmpty()
                                           ? static_cast<QWidget*>(m_documentsView)
                                           : m_documentsPrompt);
    m_linesStack->setCurrentIndex(m_selectedInvoice ? 1 : 0);

    // textOr falls back to an empty string when the name is absent, and an empty name, like no
    // account at all, shows "None Selected".
    const QString name = m_selectedAccount
                             ? returns::textOr(*m_selectedAccount, QStringLiteral("name"), QString())
                             : QString();
    m_entity->setText(QStringLiteral("ENTITY: ") + (name.isEmpty() ? QStringLiteral("None Selected") : name));
    m_mode->setText(QStringLiteral("MODE: ") + m_paymentMode);

    // Once the note is posted, every input from search to remarks is disabled together, so a
    // posted note cannot be edited.
    for (QWidget* input : {static_cast<QWidget*>(m_searchController), static_cast<QWidget*>(m_accountsView),
                           static_cast<QWidget*>(m_documentsView), static_cast<QWidget*>(m_linesView),
                           static_cast<QWidget*>(m_notesController)})
        input->setEnabled(open);
    m_actions->setCurrentIndex(open ? 0 : 1);
    // Posting also needs a chosen invoice, so an open note with no reference document cannot be
    // posted.
    m_postButton->setEnabled(open && m_selectedInvoice.has_value());
    showTotals();
}

void ReturnNoteScreen::showTotals() {
    const returns::ReturnTotals t = totals();
    m_subtotal->setText(returns::rupees(t.subtotal));
    // The tax value is still set while hidden, so it is current whenever tax is turned back on.
    m_taxPool->setVisible(m_isTaxEnabled);
    m_taxPoolValue->setText(returns::rupees(t.tax));
    // The grand total label follows the tax setting: the kind's label with tax, the untaxed label
    // without.
    m_grandLabel->setText(m_isTaxEnabled ? m_kind.grandTotalLabel : returns::kUntaxedTotalLabel);
    m_grandTotal->setText(returns::rupees(t.grandTotal));
}

void ReturnNoteScreen::notify(const QString& text, const QColor& colour) {
    // The message rises above the totals bar, never over its buttons.
    SnackBar::keepClearOfFoot(this, m_totalsBar->height() + 28);
    SnackBar::showMessage(this, text, colour);
}
