// The return note screen: an account picked from a searchable list, one of its reference
// documents, how many units of each line go back (never more than the line still has open), then
// the note posted, printed and the next one started. The debit note (PurchaseReturnScreen) and
// the credit note (SalesReturnScreen) are its two kinds, told apart by returns::NoteKindSpec.
#pragma once

#include "domain/company_settings.h"
#include "domain/return_note_rules.h"

#include <QWidget>

#include <optional>

class QColor;
class QStackedWidget;
class ReturnLinesPanel;
class ReturnPickersPanel;
class ReturnTotalsPanel;

class ReturnNoteScreen : public QWidget {
    Q_OBJECT
public:
    ReturnNoteScreen(const returns::NoteKindSpec& kind, QWidget* parent = nullptr);
    // A quantity box left open is closed by the lines as they go, after this screen's part of
    // the page is gone: what it keeps then reaches no one.
    ~ReturnNoteScreen() override;

    const returns::NoteKindSpec& kind() const { return m_kind; }
    bool isLoading() const { return m_isLoading; }
    bool isTaxEnabled() const { return m_isTaxEnabled; }
    bool isPosted() const { return m_isPosted; }
    const QList<QVariantMap>& eligibleAccounts() const { return m_eligibleAccounts; }
    const QList<QVariantMap>& visibleAccounts() const { return m_visibleAccounts; }
    const QList<QVariantMap>& referenceInvoices() const { return m_referenceInvoices; }
    const QList<QVariantMap>& accountInvoices() const { return m_accountInvoices; }
    const std::optional<QVariantMap>& selectedAccount() const { return m_selectedAccount; }
    const std::optional<QVariantMap>& selectedInvoice() const { return m_selectedInvoice; }
    const QList<returns::ReturnLine>& returnLines() const;
    QString paymentMode() const { return m_paymentMode; }
    qint64 refundAccountCode() const { return m_refundAccountCode; }
    returns::ReturnTotals totals() const;
    // The note as PRINT prints it, taken when its posting returned; none while unposted.
    const std::optional<returns::PostedNote>& postedNote() const { return m_postedNote; }

private:
    // The page: the pickers beside (or above) the lines, the totals bar under both.
    void buildPage();
    void wirePanels();
    void showState();
    void showTotals();
    void setLoading(bool loading);
    // A message on the snack bar, clear of the totals bar.
    void notify(const QString& text, const QColor& colour);

    // Loading and picking.
    void loadCoreReturnDirectoryData();
    void performAccountFiltering();
    void handleAccountSelection(const QVariantMap& account);
    void handleInvoiceSelectionAndPopulate(const QVariantMap& document);
    QList<returns::ReturnLine> returnableLinesOf(qint64 documentId);
    void stepLine(int row, int delta);
    void typeLineQuantity(int row, int qty);

    // The action area.
    void commitReturnToLedger();
    QString postNote(const returns::NotePosting& posting);
    // The posted note's stored figures, or nothing when they cannot be read back (logged).
    static std::optional<returns::ReturnTotals> postedTotalsOf(const QString& number, int places);
    void printPostedNote();
    void resetReturnScreen();

    const returns::NoteKindSpec& m_kind;
    bool m_isLoading = true;
    bool m_isTaxEnabled = true;
    returns::NoteTaxSettings m_taxSettings;
    company::Settings m_company;
    bool m_isPosted = false;
    QList<QVariantMap> m_eligibleAccounts;
    QList<QVariantMap> m_visibleAccounts;
    QList<QVariantMap> m_referenceInvoices;
    QList<QVariantMap> m_accountInvoices;
    std::optional<QVariantMap> m_selectedAccount;
    std::optional<QVariantMap> m_selectedInvoice;
    QString m_paymentMode = QStringLiteral("CASH");
    qint64 m_refundAccountCode = 1001;
    std::optional<returns::PostedNote> m_postedNote;
    // The note's figures as stored: what the totals show once it is posted, until NEW RETURN.
    std::optional<returns::ReturnTotals> m_postedTotals;

    QStackedWidget* m_body = nullptr;
    ReturnPickersPanel* m_pickers = nullptr;
    ReturnLinesPanel* m_lines = nullptr;
    ReturnTotalsPanel* m_totals = nullptr;
};

// The debit note: goods of a purchase go back to the supplier.
class PurchaseReturnScreen : public ReturnNoteScreen {
    Q_OBJECT
public:
    explicit PurchaseReturnScreen(QWidget* parent = nullptr)
        : ReturnNoteScreen(returns::debitNote(), parent) {}
};

// The credit note: goods of a sale come back from the customer.
class SalesReturnScreen : public ReturnNoteScreen {
    Q_OBJECT
public:
    explicit SalesReturnScreen(QWidget* parent = nullptr) : ReturnNoteScreen(returns::creditNote(), parent) {}
};
