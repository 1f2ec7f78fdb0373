// The return note's pick columns: the account search and list, the reference document cards.
#include "presentation/returns/return_pickers_panel.h"

#include "presentation/returns/pick_delegates.h"
#include "presentation/returns/pick_list_model.h"
#include "presentation/returns/return_note_parts.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/work_room.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A pick column's pane with its numbered caption on top.
QVBoxLayout* pickColumn(QFrame* frame, const QString& captionName, const QString& caption) {
    // The frame owns the returned layout. Callers add their widgets under the caption, which stays
    // as the first item. The caption carries the "returnCaption" flag.
    auto* col = new QVBoxLayout(frame);
    col->setContentsMargins(12, 14, 12, 10);
    col->setSpacing(10);
    col->addWidget(flaggedLabel(plainTextLabel(captionName, caption), "returnCaption"));
    return col;
}

} // namespace

// The account column must be built before setFocusProxy, because m_search only exists once
// buildAccountColumn has run. Both columns get stretch 1, so they split the panel's width evenly.
// Focusing the panel puts the cursor in the search.
ReturnPickersPanel::ReturnPickersPanel(const returns::NoteKindSpec& kind, QWidget* parent)
    : QWidget(parent), m_kind(kind) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(12);
    columns->addWidget(buildAccountColumn(), 1);
    columns->addWidget(buildDocumentColumn(), 1);
    setFocusProxy(m_search);
}

// Builds the search box and the account list, and wires a pick from the list, or Enter in the
// search, to accountPicked.
QWidget* ReturnPickersPanel::buildAccountColumn() {
    QFrame* frame = pagePane(QStringLiteral("returnAccountColumn"));
    QVBoxLayout* col =
        pickColumn(frame, QStringLiteral("returnAccountCaption"), QStringLiteral("1. SELECT ACCOUNT ENTITY"));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("returnSearch"));
    keyboard::markAsFilter(m_search);
    m_search->setPlaceholderText(QStringLiteral("Search ledger, cash or bank names..."));
    m_search->addAction(pageGlyphIcon(PageGlyph::Search, theme::kBlueGrey, 18), QLineEdit::LeadingPosition);
    // The signal carries no text, so listeners read searchText(). Qt also emits textChanged when
    // the text is changed in code, so clearSearch() raises searchChanged too.
    connect(m_search, &QLineEdit::textChanged, this, &ReturnPickersPanel::searchChanged);
    col->addWidget(m_search);
    // The accounts model is keyed by "code", which is the key that showAccounts' `picked` is
    // matched against.
    m_accountsModel = new PickListModel(QStringLiteral("code"), this);
    m_accountsView = returnListView(QStringLiteral("returnAccounts"), m_accountsModel,
                                    new AccountEntryDelegate(m_kind.kind, this));
    // Every row is taken to be the size of the first one, so the view skips measuring each row
    // when the list is refilled on every search keystroke.
    m_accountsView->setUniformItemSizes(true);
    work_room::keepRoomForRows(m_accountsView);
    // A copy goes out: the screen refills this list before it is done with the pick.
    auto pick = [this](const QModelIndex& index) {
        const QVariantMap account = m_accountsModel->rowAt(index.row());
        Q_EMIT accountPicked(account);
    };
    keyboard::onPick(m_accountsView, pick);
    // Down goes from the search into the accounts; Enter there takes the one account it lists.
    counter_keys::searchKeys(m_search, m_accountsView, {}, [this, pick] { pick(m_accountsModel->index(0)); });
    col->addWidget(m_accountsView, 1);
    return frame;
}

// Builds the documents column as a stack holding two pages: the prompt and the document list.
// showDocuments chooses which page is visible.
QWidget* ReturnPickersPanel::buildDocumentColumn() {
    QFrame* frame = pagePane(QStringLiteral("returnDocumentColumn"));
    QVBoxLayout* col =
        pickColumn(frame, QStringLiteral("returnDocumentCaption"), QStringLiteral("2. SELECT REF INVOICE"));
    // Documents are keyed by "id", unlike accounts, which are keyed by "code".
    m_documentsModel = new PickListModel(QStringLiteral("id"), this);
    // The delegate is kept in a member so setMoney can give it the amount format later.
    m_documentCards = new DocumentCardDelegate(m_kind, this);
    m_documentsView = returnListView(QStringLiteral("returnDocuments"), m_documentsModel, m_documentCards);
    work_room::keepRoomForRows(m_documentsView);
    auto pick = [this](const QModelIndex& index) {
        const QVariantMap document = m_documentsModel->rowAt(index.row());
        Q_EMIT documentPicked(document);
    };
    keyboard::onPick(m_documentsView, pick);
    // The prompt starts empty. showDocuments gives it its text every time it runs.
    m_documentsPrompt = returnPrompt(QStringLiteral("returnDocumentsPrompt"), QString());
    m_documentsStack = new QStackedWidget;
    m_documentsStack->addWidget(m_documentsPrompt);
    m_documentsStack->addWidget(m_documentsView);
    col->addWidget(m_documentsStack, 1);
    return frame;
}

QString ReturnPickersPanel::searchText() const {
    return m_search->text();
}

void ReturnPickersPanel::clearSearch() {
    m_search->clear();
}

// The selection is given by key rather than by row, so the picked account is marked wherever it
// lands in the newly filtered rows.
void ReturnPickersPanel::showAccounts(const QList<QVariantMap>& accounts, std::optional<qint64> picked) {
    m_accountsModel->setRows(accounts);
    m_accountsModel->setSelectedKey(picked);
}

void ReturnPickersPanel::showDocuments(bool accountPicked, const QList<QVariantMap>& documents,
                                       std::optional<qint64> picked) {
    m_documentsModel->setRows(documents);
    m_documentsModel->setSelectedKey(picked);
    // The prompt text is set even when the list is shown, so it is ready whenever the stack falls
    // back to it. For example, accountPicked=true with no documents shows m_kind.noDocuments,
    // while accountPicked=false shows the "select an account" text whatever the documents are.
    m_documentsPrompt->setText(accountPicked ? m_kind.noDocuments
                                             : QStringLiteral("Please select an account entry first."));
    // The cast is needed because the two branches of the conditional are different pointer types
    // (a list view and a label).
    m_documentsStack->setCurrentWidget(
        accountPicked && !documents.isEmpty() ? static_cast<QWidget*>(m_documentsView) : m_documentsPrompt);
}

// Entering the list is only attempted while the list page is the visible one. While the prompt is
// showing, focus stays where it was.
void ReturnPickersPanel::focusDocuments() {
    if (m_documentsStack->currentWidget() == m_documentsView)
        counter_keys::enterList(m_documentsView);
}

// Only the three inputs are disabled; the prompt and the stack are left as they are. The casts
// give the initializer list one element type.
void ReturnPickersPanel::setOpen(bool open) {
    for (QWidget* input : {static_cast<QWidget*>(m_search), static_cast<QWidget*>(m_accountsView),
                           static_cast<QWidget*>(m_documentsView)})
        input->setEnabled(open);
}

// The model rows do not change here, so no dataChanged is emitted. The viewport is repainted
// directly so the cards redraw with the new format.
void ReturnPickersPanel::setMoney(const money::Format& format) {
    m_documentCards->setMoney(format);
    m_documentsView->viewport()->update();
}
