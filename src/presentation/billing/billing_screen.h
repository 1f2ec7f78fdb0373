// The sales counter: the catalogue pane beside the invoice pane, whose cart the cart editor fills.
// The screen keeps the sale (date, number, customer, payment mode, the company's settings), loads
// it, and runs SAVE through the sale commit, NEW, PRINT of the stored sale and the profit preview.
#pragma once

#include "data/stores/billing_store.h"
#include "domain/billing_cart.h"
#include "domain/company_settings.h"
#include "domain/money.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class BillingCartEditor;
class BillingCataloguePane;
class BillingInvoicePane;
class CatalogueModel;
class PageHeader;
class QStackedWidget;

class BillingScreen : public QWidget {
    Q_OBJECT
public:
    explicit BillingScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isSaved() const { return m_isSaved; }
    const QList<BillingCartLine>& cart() const;
    const QDateTime& invoiceDate() const { return m_invoiceDate; }
    const QString& voucherNumber() const { return m_voucherNumber; }
    std::optional<qint64> partyCode() const { return m_partyCode; }
    const QString& partyLabel() const { return m_partyLabel; }
    const QString& paymentMode() const { return m_paymentMode; }
    bool taxEnabled() const { return m_company.taxEnabled; }
    CatalogueModel* catalogueModel() const { return m_catalogue; }
    // The sale SAVE stored, which PRINT prints; none before SAVE and after NEW.
    const std::optional<PostedSale>& postedSale() const { return m_posted; }

private:
    QWidget* buildPanes();
    void connectPanes();
    // Tab in reading order from the way back, and the page's keys: Ctrl+S, Ctrl+N, Ctrl+P and Escape.
    void wireKeys(PageHeader* header);
    // A bill with lines that SAVE has not stored: Escape does not leave it.
    bool hasUnsavedLines() const;
    // The search field, where the next bill starts, its text selected for the next scan.
    void focusSearch();
    // A product scanned, typed or picked on a stored sale: said, and not added; false otherwise.
    bool refusedOnStoredSale();

    // Throws what a read raised; the number preview's failure is only logged.
    void loadBillingScreenData();
    void openSearchableCustomerLookupModal();
    void choosePaymentMode(const QString& mode);
    void pickInvoiceDate();
    void handleManualClearAndNewSession();
    void showEmptyCartWarning();
    void verifyAndExecuteSaleTransactionSecurityLoop();
    void showInvoicePreviewWithProfitModal(const PostedSale& sale);
    void printInvoice();

    void setLoading(bool loading);
    // The shown day, and whether the operator picked it: a day not picked follows the clock.
    void setInvoiceDate(const QDateTime& date, bool picked);
    // The day the header shows: the stored sale's once frozen, else the day SAVE would date it by.
    QDateTime shownInvoiceDate() const;
    // The walk-in cash account with the CASH mode.
    void takeWalkInParty();
    // Shows the sale on the invoice pane: header fields, chips, totals, buttons.
    void refreshView();
    money::Format moneyFormat() const;
    // The loaded customer row of the chosen party; none for the cash and bank accounts.
    std::optional<QVariantMap> chosenCustomer() const;
    // How the sale as it stands would be taxed (regime, the selected customer's state, places).
    TaxTreatment taxTreatment() const;
    SaleRequest saleRequest() const;

    QDateTime m_invoiceDate;
    bool m_dayPicked = false;
    bool m_isSaved = false;
    bool m_isLoading = true;
    // Raised at the press of SAVE, so that a second press queued behind it never posts again.
    bool m_isSaving = false;
    QList<QVariantMap> m_customers;
    std::optional<qint64> m_partyCode;
    QString m_partyLabel = billing::kNoCustomerLabel;
    QString m_paymentMode = QStringLiteral("CASH");
    QString m_voucherNumber = QStringLiteral("INV/26-27/0000");
    company::Settings m_company;
    QString m_bankLabel = QStringLiteral("Default Bank / UPI Settlement Account");
    std::optional<PostedSale> m_posted;

    CatalogueModel* m_catalogue = nullptr;
    QStackedWidget* m_body = nullptr;
    BillingCataloguePane* m_cataloguePane = nullptr;
    BillingCartEditor* m_cartEditor = nullptr;
    BillingInvoicePane* m_invoicePane = nullptr;
};
