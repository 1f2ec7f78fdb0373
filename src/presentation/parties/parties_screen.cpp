// The party master's page and its wiring: the load, the search, picking and editing from the
// register, the party type, the opening's bills and the save.
#include "presentation/parties/parties_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/party_store.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "platform/platform.h"
#include "presentation/parties/opening_allocation_dialog.h"
#include "presentation/parties/parties_style.h"
#include "presentation/parties/party_form_panel.h"
#include "presentation/parties/party_inspection_panel.h"
#include "presentation/parties/party_list_model.h"
#include "presentation/parties/party_list_panel.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Each call wraps the shared database in a new PartyStore; no store is kept between calls, so
// every read and write below goes through its own instance.
PartyStore partyStore() {
    return PartyStore(DatabaseHelper::instance().database());
}

// A map without a "code" entry, or with one that is not a number, yields 0 here rather than
// failing.
qint64 codeOf(const QVariantMap& party) {
    return party.value(QStringLiteral("code")).toLongLong();
}

} // namespace

PartiesScreen::PartiesScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("partiesScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(partiesStyleSheet());

    // The refresh action runs the same load that a save ends with, so the list, the spinner state
    // and the search filter behave the same on either path.
    m_header = dashboardPageHeader(QStringLiteral("CUSTOMER / SUPPLIER MASTER"));
    QPushButton* refresh =
        m_header->addAction(QStringLiteral("partiesRefreshButton"),
                            glyphIcon(Glyph::Refresh, theme::kWhite, 18), QStringLiteral("REFRESH"));
    connect(refresh, &QPushButton::clicked, this, &PartiesScreen::loadPartiesLedgerData);

    m_list = new PartyListPanel;
    m_form = new PartyFormPanel;
    m_inspection = new PartyInspectionPanel;
    // Tab 0 is the create/edit form and tab 1 is the read-only details; pickParty, editParty and
    // clearFormFields switch tabs by these indices, so adding or reordering tabs changes what they
    // show.
    m_rightPaneTabController = new QTabWidget;
    m_rightPaneTabController->setObjectName(QStringLiteral("partiesTabs"));
    m_rightPaneTabController->addTab(m_form, QStringLiteral("CREATE ACCOUNT"));
    m_rightPaneTabController->addTab(m_inspection, QStringLiteral("ACCOUNT DETAILS"));
    m_rightPaneTabController->tabBar()->setExpanding(true);
    m_rightPaneTabController->setDocumentMode(true);

    auto* formPane = new QFrame;
    formPane->setObjectName(QStringLiteral("partiesFormPane"));
    showAsPane(formPane);
    auto* formColumn = new QVBoxLayout(formPane);
    formColumn->setContentsMargins(0, 0, 0, 0);
    formColumn->addWidget(m_rightPaneTabController);
    // The register and the form pane share the width in a 4 to 5 ratio.
    m_contentPage = sideBySidePanes(QStringLiteral("partiesContent"), m_list, 4, formPane, 5);

    m_body = layOutPage(this, m_header, m_contentPage, QStringLiteral("parties"));

    connect(m_list, &PartyListPanel::searchEdited, this, &PartiesScreen::applySearchQueryFilterFiltering);
    connect(m_list, &PartyListPanel::partyPicked, this, &PartiesScreen::pickParty);
    connect(m_list, &PartyListPanel::editRequested, this, &PartiesScreen::editParty);
    connect(m_form, &PartyFormPanel::partyTypeChosen, this, &PartiesScreen::choosePartyType);
    connect(m_form, &PartyFormPanel::openingEdited, this, &PartiesScreen::openingTextChanged);
    // The opening is read when MAP BILLS is clicked, so the dialog's target is whatever the field
    // holds then, or 0 when it does not read as a number.
    connect(m_form, &PartyFormPanel::mapBillsRequested, this,
            [this] { openInlineAllocationPopup(typedOpening()); });
    connect(m_form, &PartyFormPanel::newPartyRequested, this, &PartiesScreen::resetFormFields);
    connect(m_form, &PartyFormPanel::clearRequested, this, &PartiesScreen::clearFormFields);
    connect(m_form, &PartyFormPanel::saveRequested, this, &PartiesScreen::commitNewPartyToDatabaseLedger);
    // The page opens ready for a search, its first field.
    setFocusProxy(m_list->searchField());

    // The money format, regime and tax label all come from m_company, so loadCompanySettings must
    // run before these calls; clearTexts also needs the m_companyState it sets. When the settings
    // fail to load, both keep the defaults from the header.
    m_form->showPartyType(m_partyType);
    loadCompanySettings();
    m_form->setMoney(m_company.moneyFormat());
    m_form->setRegime(m_company.regime);
    m_list->setTaxNumberLabel(m_company.taxNumberLabel());
    m_inspection->setTaxNumberLabel(m_company.taxNumberLabel());
    m_form->clearTexts(m_companyState);
    loadPartiesLedgerData();
    // The keys are bound to buttons and a field found by object name among this page's children,
    // so these names must stay in step with the ones the form panel gives them.
    PageKeys::attach(this, {.save = findChild<QAbstractButton*>(QStringLiteral("partySaveButton")),
                            .fresh = findChild<QAbstractButton*>(QStringLiteral("partyNewButton")),
                            .first = findChild<QLineEdit*>(QStringLiteral("partyName"))});
}

const QList<QVariantMap>& PartiesScreen::allParties() const {
    return m_list->model()->allParties();
}

int PartiesScreen::shownPartyCount() const {
    return m_list->model()->rowCount();
}

int PartiesScreen::currentTab() const {
    return m_rightPaneTabController->currentIndex();
}

// If either step throws, m_company and m_companyState keep whatever they held before.
void PartiesScreen::loadCompanySettings() {
    try {
        m_company = company::settingsOf(DatabaseHelper::instance().getCompanyProfile());
        m_companyState = parties::newPartyState(m_company.state);
    } catch (const std::exception& e) {
        // The form still works on the defaults; the list's load reports the file's trouble.
        platform::log(QStringLiteral("Parties Load Error: ") + errors::consoleText(e));
    }
}

void PartiesScreen::loadPartiesLedgerData() {
    // m_isLoading goes false only after the list is filled; a failed load leaves it true and the
    // spinner page shown.
    m_isLoading = true;
    try {
        m_list->setParties(partyStore().allParties().toMaps(), m_company.moneyFormat());
    } catch (const std::exception& e) {
        // Nothing on the page says so; the spinner stays and the header still leads back.
        platform::log(QStringLiteral("Parties Load Error: ") + errors::consoleText(e));
        m_body->setCurrentIndex(kSpinnerPage);
        return;
    }
    m_isLoading = false;
    m_body->setCurrentIndex(kContentPage);
    // The search box keeps its text across a reload, so the new list is filtered again by it;
    // otherwise a refresh would show every party under a query still typed in the box.
    applySearchQueryFilterFiltering(m_list->searchField()->text());
}

void PartiesScreen::applySearchQueryFilterFiltering(const QString& query) {
    m_list->showMatches(query);
}

void PartiesScreen::commitNewPartyToDatabaseLedger() {
    if (!m_form->validate())
        return;
    // A new party with a positive opening must have its bills mapped first. For example, typing
    // 5000 with no bills mapped stops here with the red notice. Edits skip the check because
    // saveParty never writes the opening or bills of an existing party.
    if (!m_isEditing && typedOpening() > 0 && m_allocatedOpeningBills.isEmpty()) {
        SnackBar::showMessage(this,
                              QStringLiteral("Please distribute the opening balance across individual "
                                             "outstanding invoices first!"),
                              theme::kAccentRed);
        // MAP BILLS is what mends it, not the name the form starts with.
        if (PageKeys* keys = PageKeys::of(this))
            keys->mendAt(findChild<QAbstractButton*>(QStringLiteral("partyMapBillsButton")));
        return;
    }
    // A second press while this one writes would create the party twice.
    m_form->setSaving(true);
    QString done;
    try {
        done = saveParty();
    } catch (const std::exception& e) {
        // Only database errors go to the log; every failure is shown to the operator, and the save
        // button is enabled again before returning.
        if (dynamic_cast<const sqlite::DatabaseError*>(&e))
            platform::log(QStringLiteral("Ledger execution transaction failure: ") + errors::consoleText(e));
        SnackBar::showMessage(
            this, QStringLiteral("Ledger execution transaction failure: ") + errors::operatorText(e),
            theme::kAccentRed);
        m_form->setSaving(false);
        return;
    }
    m_form->setSaving(false);
    SnackBar::showMessage(this, done, theme::kNoticeSuccess);
    // After a save the selection is dropped, the form goes back to empty on the create tab, and
    // the list is reloaded so the new or changed party appears.
    selectParty(std::nullopt);
    clearFormFields();
    loadPartiesLedgerData();
}

QString PartiesScreen::saveParty() {
    const parties::PartyValues values = parties::captureParty(m_form->typed());
    PartyStore store = partyStore();
    // An edit rewrites only the party's general values; its kind, opening and bills stay as they
    // were. Editing with no code falls through to creating a party.
    if (m_isEditing && m_editingCode) {
        store.updateParty(*m_editingCode, values);
        return QStringLiteral("Party general profile data updated successfully!");
    }
    // The opening voucher is dated at the clock's current moment, written as ISO text with
    // milliseconds; the opening is read at the company's decimal places.
    const QString voucherDate = platform::clock().now().toString(Qt::ISODateWithMs);
    store.createParty(parties::kindOf(m_partyType), values,
                      parties::readOpening(m_form->openingText(), m_company.places), m_allocatedOpeningBills,
                      voucherDate);
    return QStringLiteral("Party profile and outstanding entries successfully saved!");
}

// resetFormFields leaves the current tab as it is (NEW PARTY), while this also returns to the form
// tab (CLEAR and after a save).
void PartiesScreen::clearFormFields() {
    resetFormFields();
    m_rightPaneTabController->setCurrentIndex(0);
}

// The chosen party type is not reset, so a new form keeps the last type picked or the type of the
// party last edited.
void PartiesScreen::resetFormFields() {
    m_isEditing = false;
    m_editingCode.reset();
    m_form->clearTexts(m_companyState);
    m_allocatedOpeningBills.clear();
    m_form->showMode(false);
    showAllocationBanner();
}

// The dialog gets the bills already mapped so they can be adjusted; the list here is replaced only
// when the dialog confirms, so closing it any other way keeps the earlier mapping.
// WA_DeleteOnClose frees the dialog when it closes.
void PartiesScreen::openInlineAllocationPopup(double target) {
    auto* dialog =
        new OpeningAllocationDialog(this, target, m_allocatedOpeningBills, m_company.moneyFormat());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &OpeningAllocationDialog::confirmed, this,
            [this](const QList<parties::OpeningBill>& bills) {
                m_allocatedOpeningBills = bills;
                showAllocationBanner();
            });
    dialog->open();
}

void PartiesScreen::pickParty(const QVariantMap& party) {
    selectParty(party);
    m_rightPaneTabController->setCurrentIndex(1);
}

// m_isEditing must be set before showAllocationBanner, which hides the banner while editing. The
// opening shown is read back from the store, and the mapped bills are cleared because an edit does
// not save them.
void PartiesScreen::editParty(const QVariantMap& party) {
    selectParty(party);
    m_isEditing = true;
    m_editingCode = codeOf(party);
    m_partyType = parties::partyTypeOf(party);
    m_form->showPartyType(m_partyType);
    m_form->loadTexts(parties::formOf(party), parties::fieldAmountText(openingOf(party), m_company.places));
    m_allocatedOpeningBills.clear();
    m_form->showMode(true);
    showAllocationBanner();
    m_rightPaneTabController->setCurrentIndex(0);
}

void PartiesScreen::choosePartyType(const QString& type) {
    // A party's type cannot change while it is being edited.
    if (m_isEditing)
        return;
    m_partyType = type;
    m_form->showPartyType(type);
}

void PartiesScreen::openingTextChanged() {
    // Bills mapped to another amount no longer add up to this one.
    m_allocatedOpeningBills.clear();
    showAllocationBanner();
}

// An empty or unreadable field counts as 0, which also means no bills need mapping before a save.
double PartiesScreen::typedOpening() const {
    return numread::readDecimal(m_form->openingText()).value.value_or(0.0);
}

// The party's kind is derived from its type to find the opening in the store; a store error is
// logged and reported as 0.
double PartiesScreen::openingOf(const QVariantMap& party) const {
    try {
        return partyStore().openingOf(codeOf(party), parties::kindOf(parties::partyTypeOf(party)));
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Parties Load Error: ") + errors::consoleText(e));
        return 0.0;
    }
}

void PartiesScreen::showAllocationBanner() {
    // The banner shows only for a new party with a positive opening; the bill count lets the form
    // show whether bills are mapped yet.
    m_form->showAllocation(!m_isEditing && typedOpening() > 0, int(m_allocatedOpeningBills.size()));
}

// Passing nullopt clears the register's highlight and empties the details view; each selection
// reads the party's opening from the store again.
void PartiesScreen::selectParty(const std::optional<QVariantMap>& party) {
    m_selectedParty = party;
    m_list->setSelectedCode(party ? std::optional<qint64>(codeOf(*party)) : std::nullopt);
    m_inspection->showParty(party, party ? openingOf(*party) : 0.0, m_company.moneyFormat());
}
