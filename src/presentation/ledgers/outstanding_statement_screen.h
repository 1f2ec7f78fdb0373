// The outstanding statement: the customers and suppliers at the left, and for the party picked its
// journal lines with a running balance in its own sense, the net position, four age bands of what
// is still open, and Export Statement for the printed statement of account.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/company_settings.h"
#include "domain/outstanding_statement.h"

#include <QWidget>

#include <optional>

class PartyStatementModel;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;
class RowSetFilterProxy;
class RowSetModel;

class OutstandingStatementScreen : public QWidget {
    Q_OBJECT
public:
    explicit OutstandingStatementScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    const QList<outstanding::PartyStatementRow>& statementRows() const { return m_statementRows; }
    double closingBalance() const { return m_closingBalance; }
    const outstanding::AgingBucket& agingBucket() const { return m_agingBucket; }
    std::optional<qint64> selectedPartyCode() const { return m_selectedPartyCode; }
    QString selectedPartyName() const { return m_selectedPartyName; }
    QString selectedPartyType() const { return m_selectedPartyType; }
    // The registry rows the list shows, in order.
    int visiblePartyCount() const;
    sqlite::RowView visibleParty(int row) const;
    // Picks the party on the list's `row` as a click on it does.
    void pickParty(int row);

private:
    void loadAvailableTradingParties();
    void filterLeftRegistrySearch(const QString& text);
    void fetchLedgerStatementsForSelectedParty(qint64 code);
    void rebuildLedgerStatementRows(const QList<outstanding::StatementEntry>& entries,
                                    const QList<outstanding::OpenBillEntry>& bills);
    void executePdfPrinterTaskRoutine();
    QWidget* buildRegistryPane();
    QWidget* buildStatementPane();
    QWidget* buildAgingDashboardGridBox(const QString& label, const QColor& colour, QLabel*& amount);
    void showStatement();
    bool isSupplier() const;

    bool m_isLoading = true;
    sqlite::RowSet m_partyRegistry;
    QList<outstanding::PartyStatementRow> m_statementRows;
    std::optional<qint64> m_selectedPartyCode;
    QString m_selectedPartyName;
    QString m_selectedPartyType = QStringLiteral("CUSTOMER");
    company::Settings m_company;
    double m_closingBalance = 0.0;
    outstanding::AgingBucket m_agingBucket;

    QLineEdit* m_searchController = nullptr;
    RowSetModel* m_registryModel = nullptr;
    RowSetFilterProxy* m_visibleParties = nullptr;
    QStackedWidget* m_registryBody = nullptr;
    QStackedWidget* m_statementPane = nullptr;
    QStackedWidget* m_tableBody = nullptr;
    QLabel* m_partyName = nullptr;
    QLabel* m_partyCaption = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_bands[4] = {};
    PartyStatementModel* m_statementModel = nullptr;
};
