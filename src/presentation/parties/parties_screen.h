// The customer and supplier master: the register of parties with its search, the form that
// creates a party (its code, and for an opening its journal and past bills) or edits one's
// details, and the read-only view of the party picked.
#pragma once

#include "data/sqlite/database.h"
#include "domain/company_settings.h"
#include "domain/party_rules.h"

#include <QWidget>

#include <optional>

class QStackedWidget;
class QTabWidget;
class PartyFormPanel;
class PartyInspectionPanel;
class PartyListPanel;
class PageHeader;

class PartiesScreen : public QWidget {
    Q_OBJECT
public:
    explicit PartiesScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    const QList<QVariantMap>& allParties() const;
    int shownPartyCount() const;
    const std::optional<QVariantMap>& selectedParty() const { return m_selectedParty; }
    bool isEditing() const { return m_isEditing; }
    std::optional<qint64> editingCode() const { return m_editingCode; }
    QString partyType() const { return m_partyType; }
    const QList<parties::OpeningBill>& allocatedOpeningBills() const { return m_allocatedOpeningBills; }
    int currentTab() const;
    // What a new party starts from: the company's state, and the decimals its amounts keep.
    QString companyState() const { return m_companyState; }
    int places() const { return m_company.places; }

private:
    void loadCompanySettings();
    void loadPartiesLedgerData();
    void applySearchQueryFilterFiltering(const QString& query);
    void commitNewPartyToDatabaseLedger();
    // Saves and yields the message to show; throws what the store throws.
    QString saveParty();
    void clearFormFields();
    void resetFormFields();
    void openInlineAllocationPopup(double target);

    void pickParty(const QVariantMap& party);
    void editParty(const QVariantMap& party);
    void choosePartyType(const QString& type);
    void openingTextChanged();
    // The opening typed, 0 when it does not read (a too large one is the field's to report).
    double typedOpening() const;
    // The opening a party was created with, 0 when it cannot be read.
    double openingOf(const QVariantMap& party) const;
    void showAllocationBanner();
    void selectParty(const std::optional<QVariantMap>& party);

    bool m_isLoading = true;
    std::optional<QVariantMap> m_selectedParty;
    bool m_isEditing = false;
    std::optional<qint64> m_editingCode;
    QString m_partyType = parties::customerKind().type;
    QList<parties::OpeningBill> m_allocatedOpeningBills;
    QString m_companyState = parties::newPartyState(QVariant());
    company::Settings m_company;
    // As the postings read it: Indian GST when the profile names no regime.

    PageHeader* m_header = nullptr;
    QStackedWidget* m_body = nullptr;
    QWidget* m_contentPage = nullptr;
    PartyListPanel* m_list = nullptr;
    QTabWidget* m_rightPaneTabController = nullptr;
    PartyFormPanel* m_form = nullptr;
    PartyInspectionPanel* m_inspection = nullptr;
};
