// The journal voucher: one amount debited to one account of the chart and credited to another on
// a chosen day, under the next "JOURNAL_ENTRY" number, beside the list of past entries with the
// audit slip of each.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/company_settings.h"
#include "domain/money.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class JournalEntryForm;
class QStackedWidget;
class VoucherListPane;
class VoucherTileModel;

class JournalVoucherScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString kDebitPlaceholder = QStringLiteral("Select Debit Account (Dr)...");
    static inline const QString kCreditPlaceholder = QStringLiteral("Select Credit Account (Cr)...");

    explicit JournalVoucherScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isPosting() const { return m_isPosting; }
    QString voucherNumberPreview() const { return m_voucherNumberPreview; }
    QString currencyMark() const { return m_company.currencyMark; }
    std::optional<qint64> selectedDebitCode() const { return m_selectedDebitCode; }
    std::optional<qint64> selectedCreditCode() const { return m_selectedCreditCode; }
    QDate voucherDay() const { return m_voucherDate.date(); }
    const sqlite::RowSet& allAccounts() const { return m_allAccounts; }
    const sqlite::RowSet& recentJournals() const;
    VoucherTileModel* recentModel() const { return m_recentModel; }

private:
    // The lists, the account entries and the slip show the company's mark and places.
    money::Format moneyFormat() const { return m_company.moneyFormat(); }
    void loadJournalCoreDependencies();
    void openSearchableChartOfAccountsDialog(bool isDebit);
    void submitJournalVoucherTransaction();
    void showPastJournalDetailedSlipPopup(int row);
    void showSnackbar(const QString& message, const QColor& colour);
    void selectVoucherDate();
    void setBusy(bool busy);
    // Keeps the save button and the narration's Enter shut until the events queued while a posting
    // ran have been handled.
    void reopenPostingLater();
    void resetEntry();
    void showState();

    bool m_isLoading = true;
    bool m_isPosting = false;
    sqlite::RowSet m_allAccounts;
    std::optional<qint64> m_selectedDebitCode;
    QString m_selectedDebitName = kDebitPlaceholder;
    std::optional<qint64> m_selectedCreditCode;
    QString m_selectedCreditName = kCreditPlaceholder;
    QString m_voucherNumberPreview = QStringLiteral("JV/26-27/0000");
    QDateTime m_voucherDate;
    // Whether the operator picked the day; a day not picked follows the clock at saving.
    bool m_dayPicked = false;
    company::Settings m_company;

    QStackedWidget* m_body = nullptr;
    VoucherListPane* m_recentPane = nullptr;
    VoucherTileModel* m_recentModel = nullptr;
    JournalEntryForm* m_form = nullptr;
};
