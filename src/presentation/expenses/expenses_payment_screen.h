// Expense booking: an overhead paid out of a cash or bank account, debited to an expense head
// under the next "EXPENSES" number, beside the history of every expense voucher, any of which
// the card shows read-only.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/company_settings.h"
#include "domain/money.h"

#include <QDateTime>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class ExpenseVoucherCard;
class QStackedWidget;
class VoucherListPane;
class VoucherTileModel;

class ExpensesPaymentScreen : public QWidget {
    Q_OBJECT
public:
    explicit ExpensesPaymentScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isPosting() const { return m_isPosting; }
    bool isCreateMode() const { return m_isCreateMode; }
    QString voucherNumberPreview() const { return m_voucherNumberPreview; }
    QString currencyMark() const { return m_company.currencyMark; }
    std::optional<qint64> selectedExpenseCode() const { return m_selectedExpenseCode; }
    std::optional<qint64> selectedPaymentCode() const { return m_selectedPaymentCode; }
    QDateTime voucherDate() const { return m_voucherDate; }
    const sqlite::RowSet& expenseHeads() const { return m_expenseHeads; }
    const sqlite::RowSet& paymentAccounts() const { return m_paymentAccounts; }
    const sqlite::RowSet& expenseHistory() const;
    const std::optional<QVariantMap>& selectedHistoryVoucher() const { return m_selectedHistoryVoucher; }
    VoucherTileModel* historyModel() const { return m_historyModel; }

private:
    // The lists and the account entries show the company's mark and places.
    money::Format moneyFormat() const { return m_company.moneyFormat(); }
    void bootstrapExpensesManagementEngine();
    void activateNewVoucherCreationWorkspace();
    void drillDownToVoucherDetailsView(int row);
    void selectWorkspaceVoucherCalendarDate();
    void commitExpenseTransactionToLedger();
    // Keeps the post button shut until the events queued while a posting ran have been handled.
    void reopenPostingLater();
    void setBusy(bool busy);
    void showState();

    bool m_isLoading = true;
    bool m_isPosting = false;
    sqlite::RowSet m_expenseHeads;
    sqlite::RowSet m_paymentAccounts;
    std::optional<QVariantMap> m_selectedHistoryVoucher;
    bool m_isCreateMode = true;
    std::optional<qint64> m_selectedExpenseCode;
    std::optional<qint64> m_selectedPaymentCode;
    QDateTime m_voucherDate;
    // Whether the operator picked the day; a day not picked follows the clock at saving.
    bool m_dayPicked = false;
    QString m_voucherNumberPreview = QStringLiteral("EXP-0000");
    company::Settings m_company;

    QStackedWidget* m_body = nullptr;
    VoucherListPane* m_historyPane = nullptr;
    VoucherTileModel* m_historyModel = nullptr;
    ExpenseVoucherCard* m_card = nullptr;
};
