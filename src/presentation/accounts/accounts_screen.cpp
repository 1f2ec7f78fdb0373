// The chart of accounts' page and its wiring: the load, the group cards and the add dialog.
#include "presentation/accounts/accounts_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/account_store.h"
#include "domain/account_rules.h"
#include "platform/platform.h"
#include "presentation/accounts/account_groups_delegate.h"
#include "presentation/accounts/account_groups_model.h"
#include "presentation/accounts/accounts_style.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAddButtonSize = 56;

} // namespace

// Every member that refreshAccounts() touches (m_model, m_chart, m_empty, m_groups, m_body) is
// built before the load at the end, so the constructor's order matters.
AccountsScreen::AccountsScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("accountsScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(accountsStyleSheet());

    // The model is parented to the screen. The list view gets its parent when the QStackedWidget
    // takes it in addWidget.
    m_model = new AccountGroupsModel(this);
    m_groups = new QListView;
    m_groups->setObjectName(QStringLiteral("accountGroups"));
    m_groups->setModel(m_model);
    // The delegate is parented to the list view, so it is destroyed with it.
    m_groups->setItemDelegate(new AccountGroupsDelegate(m_groups));
    // Lines cannot be tapped: the chart is read, not picked from.
    m_groups->setSelectionMode(QAbstractItemView::NoSelection);
    // With no focus the list never takes Tab, so focus stays with the add button that the page
    // proxies to.
    m_groups->setFocusPolicy(Qt::NoFocus);
    // Scrolling by pixel moves the group cards smoothly, where scrolling by item would jump a
    // whole row at a time.
    m_groups->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_groups->setFrameShape(QFrame::NoFrame);
    m_groups->setSpacing(0);

    // Shown in place of the list when the chart has no rows; refreshAccounts() makes that choice.
    QLabel* empty = noteLabel(QStringLiteral("accountsEmpty"),
                              QStringLiteral("No corporate accounts registered in general ledger matrix."));
    empty->setAlignment(Qt::AlignCenter);
    m_empty = empty;
    // A stack of two: the group list and the empty note. refreshAccounts() switches it by widget,
    // not by index.
    m_chart = new QStackedWidget;
    m_chart->addWidget(m_groups);
    m_chart->addWidget(m_empty);

    m_contentPage = new QWidget;
    m_contentPage->setObjectName(QStringLiteral("accountsContent"));
    auto* contentColumn = new QVBoxLayout(m_contentPage);
    contentColumn->setContentsMargins(0, 16, 0, 0);
    contentColumn->addWidget(m_chart);
    // A child of the content page but not of its layout, so it floats over the chart and is placed
    // by hand in placeAddButton().
    m_addButton = new QPushButton(pageGlyphIcon(PageGlyph::Add, theme::kWhite, 28), QString(), m_contentPage);
    m_addButton->setObjectName(QStringLiteral("accountsAddButton"));
    m_addButton->setToolTip(QStringLiteral("Add account head"));
    m_addButton->setIconSize({28, 28});
    m_addButton->resize(kAddButtonSize, kAddButtonSize);
    m_addButton->setCursor(Qt::PointingHandCursor);
    connect(m_addButton, &QPushButton::clicked, this, &AccountsScreen::showAddAccountDialog);
    // The filter on the content page re-places the button on each resize or show; without it the
    // button would stay where it was first put.
    m_contentPage->installEventFilter(this);

    // layOutPage() returns the stack that refreshAccounts() turns between kSpinnerPage and
    // kContentPage.
    m_body = layOutPage(this, dashboardPageHeader(QStringLiteral("CHART OF ACCOUNTS")), m_contentPage,
                        QStringLiteral("accounts"));
    // The page has no field to type into: it opens with the add button ready for Enter.
    setFocusProxy(m_addButton);

    // The first load runs here, on this thread, before the page is shown.
    refreshAccounts();
    PageKeys::attach(this, {});
}

// m_isLoading is cleared only after both reads succeed. On a throw it stays true, the model keeps
// its old rows, and the body is left on the spinner page.
void AccountsScreen::refreshAccounts() {
    m_isLoading = true;
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        m_company = company::settingsOf(helper.getCompanyProfile());
        m_accounts = helper.getAllChartOfAccounts().toMaps();
    } catch (const std::exception& e) {
        // Nothing on the page says so; the spinner stays and the header still leads back.
        platform::log(QStringLiteral("Chart of Accounts Load Error: ") + errors::consoleText(e));
        m_body->setCurrentIndex(kSpinnerPage);
        return;
    }
    m_isLoading = false;
    // The model is rebuilt with the company's money format, which was read just above, so balances
    // follow the current settings.
    m_model->setAccounts(m_accounts, m_company.moneyFormat());
    // When there are no rows, the empty note is shown instead of an empty list.
    m_chart->setCurrentWidget(m_accounts.isEmpty() ? m_empty : static_cast<QWidget*>(m_groups));
    m_body->setCurrentIndex(kContentPage);
}

// Each opening starts with a blank title and opening, keeps the last category and type, and takes
// the company's decimal places for the opening's hint.
void AccountsScreen::showAddAccountDialog() {
    m_draft.title.clear();
    m_draft.opening.clear();
    m_draft.places = m_company.places;
    auto* dialog = new AddAccountHeadDialog(this, m_draft);
    // A new dialog is built on every click, and it deletes itself once closed by accept or reject.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only the category and type come back to the screen, so the next dialog opens on the same
    // choice.
    connect(dialog, &AddAccountHeadDialog::draftChanged, this, [this](const HeadDraft& draft) {
        m_draft.category = draft.category;
        m_draft.accountType = draft.accountType;
    });
    // The dialog is passed along so the save can validate it, read it, and close it on success.
    connect(dialog, &AddAccountHeadDialog::saveRequested, this, [this, dialog] { saveAccountHead(dialog); });
    dialog->open();
}

// validate() shows its field errors and stops the save before anything is written. The title is
// trimmed, so "  Rent " is stored as "Rent".
void AccountsScreen::saveAccountHead(AddAccountHeadDialog* dialog) {
    if (!dialog->validate())
        return;
    const HeadDraft draft = dialog->draft();
    const QString title = draft.title.trimmed();
    qint64 code = 0;
    try {
        const accounts::HeadCategory* category = accounts::headCategory(draft.category);
        // A category name the rules do not know is turned into a Refusal, so it reaches the
        // operator through the snack bar like the store's own refusals.
        if (!category)
            throw Refusal(QStringLiteral("No account category is called %1.").arg(draft.category));
        code = AccountStore(DatabaseHelper::instance().database())
                   .addHead(category->name, draft.accountType, title,
                            accounts::headOpening(*category, draft.opening));
    } catch (const Refusal& refusal) {
        // The system's own refusal says what is wrong in words the operator can act on.
        SnackBar::showMessage(this, refusal.message(), theme::kNoticeError);
        return;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Error executing data entry processing loop: ") +
                      errors::consoleText(e));
        const QString fault = QStringLiteral("Error executing data entry processing loop.");
        SnackBar::showMessage(
            this, errors::isDiskFull(e) ? fault + QLatin1Char(' ') + errors::kDiskFullText : fault,
            theme::kNoticeError);
        return;
    }
    // The dialog is closed only after the head is stored. title and code are local copies, so
    // nothing after accept() reads the dialog.
    dialog->accept();
    refreshAccounts();
    SnackBar::showMessage(this, accounts::initializedText(title, code), theme::kNoticeSuccess);
}

// Show is handled as well as Resize, so the button is placed on first display even when the size
// does not change afterwards. The event still goes on to the base class.
bool AccountsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_contentPage && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeAddButton();
    return QWidget::eventFilter(watched, event);
}

void AccountsScreen::placeAddButton() {
    // It floats over the chart at the bottom right, clear of the scroll bar.
    m_addButton->move(m_contentPage->width() - kAddButtonSize - 28,
                      m_contentPage->height() - kAddButtonSize - 24);
    // Keeps the button stacked above the chart, which shares its parent.
    m_addButton->raise();
}
