// The receipt and payment screens: one screen in two kinds. The operator picks the party and the
// cash or bank account, types the amount, fetches the party's open bills or adds rows by hand,
// splits the amount over them, and saves the voucher; the past vouchers stand beside the form,
// each opening its slip.
#pragma once

#include "data/sqlite/database.h"
#include "domain/company_settings.h"
#include "presentation/settlement/settlement_kind.h"

#include <QWidget>

#include <optional>

class AllocationGridModel;
class PageHeader;
class PartyPickerDialog;
class QStackedWidget;
class SettlementEntryPanel;
class SettlementHistoryPanel;

class SettlementScreen : public QWidget {
    Q_OBJECT
public:
    SettlementScreen(const SettlementScreenKind& kind, QWidget* parent = nullptr);

    const SettlementScreenKind& kind() const { return m_kind; }
    bool isLoading() const { return m_isLoading; }
    bool isGridActive() const { return m_isGridActive; }
    bool isSaving() const { return m_isSaving; }
    std::optional<qint64> selectedPartyCode() const { return m_selectedPartyCode; }
    QString selectedPartyName() const { return m_selectedPartyName; }
    std::optional<qint64> selectedPaymentAccountCode() const { return m_selectedPaymentAccountCode; }
    const sqlite::RowSet& partyAccounts() const { return m_partyAccounts; }
    AllocationGridModel* grid() const { return m_grid; }
    QString currencySymbol() const { return m_company.currencyMark; }
    int decimalPlaces() const { return m_company.places; }
    // The amount plus the signed sum of the allocations, in minor units.
    qint64 unallocatedRemainingPool() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadCoreDependencies();
    void openSearchablePartyDialog();
    void chooseParty(const QVariantMap& party);
    void fetchUnsettledInvoices();
    void addNewBlankManualBillRow();
    void allocateFullAmount(int row);
    qint64 topLevelTotalPaymentAmount() const;
    void refreshTotals();
    void submitItemizedAllocation();
    void resetAfterSave();
    void showPastVoucherArchivedDetailsPopup(const QVariantMap& voucher);
    QString today() const;

    const SettlementScreenKind& m_kind;
    bool m_isLoading = true;
    bool m_isGridActive = false;
    bool m_isSaving = false;
    sqlite::RowSet m_partyAccounts;
    sqlite::RowSet m_cashAndBankAccounts;
    std::optional<qint64> m_selectedPartyCode;
    QString m_selectedPartyName;
    std::optional<qint64> m_selectedPaymentAccountCode;
    company::Settings m_company;

    AllocationGridModel* m_grid;
    PageHeader* m_header = nullptr;
    QStackedWidget* m_body = nullptr;
    SettlementHistoryPanel* m_history = nullptr;
    SettlementEntryPanel* m_entry = nullptr;
};

// Money from a customer into a cash or bank account.
class CashReceiptScreen : public SettlementScreen {
    Q_OBJECT
public:
    explicit CashReceiptScreen(QWidget* parent = nullptr) : SettlementScreen(receiptScreenKind(), parent) {}
};

// Money to a supplier out of a cash or bank account.
class CashPaymentScreen : public SettlementScreen {
    Q_OBJECT
public:
    explicit CashPaymentScreen(QWidget* parent = nullptr) : SettlementScreen(paymentScreenKind(), parent) {}
};
