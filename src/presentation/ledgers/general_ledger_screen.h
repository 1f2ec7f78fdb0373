// The general ledger: every account at the left with a search, and for the account picked its
// statement over a range of days (period opening, postings, totals and closing), printable as
// the ledger book.
#pragma once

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
    const QList<ledger::Posting>& postings() const { return m_postings; }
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
    QList<ledger::Posting> m_postings;
    QDateTime m_fromDate;
    QDateTime m_toDate;
    QString m_currencySymbol = QStringLiteral("₹");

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
