// The general ledger: every account at the left with a search, and for the account picked its
// statement over a range of days (period opening, postings, totals and closing), printable as
// the ledger book.
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "domain/company_settings.h"
#include "domain/ledger_statement.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class LedgerPostingsModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class RowSetFilterProxy;
class RowSetModel;

class GeneralLedgerScreen : public QWidget {
    Q_OBJECT
public:
    explicit GeneralLedgerScreen(QWidget* parent = nullptr);

    bool isLoadingAccounts() const { return m_isLoadingAccounts; }
    std::optional<qint64> selectedAccountCode() const { return m_selectedAccountCode; }
    QString selectedAccountName() const { return m_selectedAccountName; }
    double periodOpeningBalance() const { return m_periodOpeningBalance; }
    // The lines of the statement read so far, copied from the table's own list (the one copy the
    // screen keeps). A long statement grows by pages as the table is scrolled to its end.
    sqlite::RowSet postings() const;
    qsizetype postingCount() const;
    // The footer's figures: the debits, credits and closing of the whole range.
    ledger::Totals totals() const { return m_totals; }
    QDateTime fromDate() const { return m_fromDate; }
    QDateTime toDate() const { return m_toDate; }
    // The accounts the left panel lists, in order.
    int filteredAccountCount() const;
    qint64 filteredAccountCode(int row) const;

private:
    void loadInitializationDependencies();
    void filterLeftPanelAccounts();
    void fetchAndGenerateLedgerStatementReport(qint64 code);
    void selectFilterDateRangePicker(bool isFrom);
    void printLedgerStatementDocument();
    void showToastAlert(const QString& message, const QColor& background);
    QString formatToAbsoluteAccountingBalance(double value) const;
    QWidget* buildAccountPanel();
    QWidget* buildStatementPanel();
    QWidget* buildLedgerStatementSummaryFooterCard();
    void showStatement();
    void showRange();
    void highlightSelection();

    bool m_isLoadingAccounts = true;
    bool m_isFetchingStatement = false;
    std::optional<qint64> m_selectedAccountCode;
    QString m_selectedAccountName;
    double m_periodOpeningBalance = 0.0;
    ledger::Totals m_totals; // of the whole range, whatever the table has read of it
    QDateTime m_fromDate;
    QDateTime m_toDate;
    company::Settings m_company;

    QLineEdit* m_accountSearchController = nullptr;
    RowSetModel* m_allAccounts = nullptr;
    RowSetFilterProxy* m_filteredAccounts = nullptr;
    QTableView* m_accountList = nullptr;
    QStackedWidget* m_accountBody = nullptr;
    QStackedWidget* m_statementBody = nullptr;
    QStackedWidget* m_postingsBody = nullptr;
    QPushButton* m_fromButton = nullptr;
    QPushButton* m_toButton = nullptr;
    QLabel* m_accountName = nullptr;
    QLabel* m_accountCode = nullptr;
    QLabel* m_opening = nullptr;
    QLabel* m_totalDebits = nullptr;
    QLabel* m_totalCredits = nullptr;
    QLabel* m_closing = nullptr;
    LedgerPostingsModel* m_postingsModel = nullptr;
};
