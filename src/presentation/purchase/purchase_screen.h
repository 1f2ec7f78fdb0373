// The purchase entry screen: a supplier's bill picked from the catalogue into a cart with the
// quantity received and the cost rate of each product, settled in cash, through the bank or on the
// supplier's credit, posted in one transaction, and printed as an A4 purchase bill from the copy
// taken when it was posted.
#pragma once

#include "domain/company_settings.h"
#include "domain/purchase_entry_rules.h"
#include "model/purchase_invoice_model.h"
#include "presentation/purchase/posted_purchase.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class PageHeader;
class PurchaseCartPanel;
class PurchaseCatalogPane;
class PurchaseFailurePage;
class QStackedWidget;

class PurchaseScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString kSaved =
        QStringLiteral("Wholesale inward shipment posted to Consolidated Inventory ledgers!");

    explicit PurchaseScreen(QWidget* parent = nullptr);

    // The state, read by tests.
    bool isLoading() const { return m_isLoading; }
    bool isSaved() const { return m_isSaved; }
    bool isTaxEnabled() const { return m_company.taxEnabled; }
    const QList<purchase::CartLine>& purchaseCart() const;
    std::optional<qint64> selectedPartyCode() const { return m_selectedPartyCode; }
    QString partyDisplayName() const { return m_partyDisplayName; }
    QString paymentMode() const { return m_paymentMode; }
    QString voucherNumberPreview() const { return m_voucherNumberPreview; }
    QDateTime voucherDate() const { return m_voucherDate; }
    QDateTime billDate() const { return m_billDate; }
    const QList<QVariantMap>& productCatalog() const;
    const QList<QVariantMap>& supplierAccounts() const { return m_supplierAccounts; }
    purchase::InwardTaxMetrics calculateInwardTaxBreakdownMetrics() const;

private:
    // The page: the catalogue and the cart side by side under the header, with the failure page.
    void buildPage();
    void wirePanels();
    // Tab in reading order from the way back, and the page's keys: Ctrl+S, Ctrl+N, Ctrl+P and Escape.
    void wireKeys();
    // A bill with lines that SAVE has not posted: Escape does not leave it.
    bool hasUnpostedLines() const;
    // A posted bill's lines are the bill's until NEW: no add, scan, line dialog, step or removal.
    bool linesFrozen() const;
    // The search, its text selected for the next scan.
    void focusSearch();
    // A product scanned, typed or picked on a posted bill: said, and not added; false otherwise.
    bool refusedOnPostedBill();
    // The day a date box shows: the day posted once saved, else the one SAVE would date it by.
    QDateTime shownDate(const QDateTime& date, bool picked, const QDateTime& posted) const;

    // The load; a failure leaves the loading flag raised and shows its page with RETRY.
    void loadPurchaseScreenDependencies();
    void showLoadFailure(const std::exception& e);

    void onProductSearchFilterChanged();
    void addItemToPurchaseCart(const QVariantMap& product);
    // A scanned product: one more unit on its line, else a new line of one at its cost.
    void addScanned(const QVariantMap& product);
    // The quantity and cost dialog again for a cart line, at its own quantity and cost.
    void editCartLine(int row);
    // Delete on a cart line.
    void removeCartLine(int row);
    void stepCartLine(int row, int step);
    void setCart(const QList<purchase::CartLine>& cart);
    void chooseMode(const QString& mode);
    void tapSupplierCard();
    void openSearchablePartyDialog();
    void selectDatePicker(bool voucherDate);
    void submitWholesalePurchase();
    void showEmptyPurchaseCartWarning();
    void handleManualClearAndNewPurchaseSession();
    void printPurchaseBill();

    std::optional<QVariantMap> selectedSupplierRow() const;
    bool interState() const;
    PurchaseInvoice billOnScreen() const;
    // The figures under the cart: the posted bill's once saved, else the cart's preview.
    purchase::InwardTaxMetrics shownTotals() const;
    void refresh();

    QList<QVariantMap> m_supplierAccounts;
    QList<QVariantMap> m_cashBankAccounts;
    std::optional<qint64> m_selectedPartyCode;
    QString m_partyDisplayName = purchase::kWalkInName;
    QString m_paymentMode = QStringLiteral("CASH");
    bool m_isLoading = true;
    bool m_isSaved = false;
    bool m_isPosting = false;
    QString m_voucherNumberPreview = QStringLiteral("Loading...");
    company::Settings m_company;
    QDateTime m_voucherDate;
    QDateTime m_billDate;
    // Whether the operator picked each day; a day not picked follows the clock at saving.
    bool m_voucherDayPicked = false;
    bool m_billDayPicked = false;
    // The bill as it was posted, and its figures as stored, until NEW.
    PostedPurchase m_posted;
    QDateTime m_postedBillMoment;
    QDateTime m_postedVoucherMoment;
    QString m_postedCardText; // the supplier card of the bill as it was posted

    PurchaseCatalogPane* m_catalog;
    PurchaseCartPanel* m_cart;
    PurchaseFailurePage* m_failure;
    QStackedWidget* m_body = nullptr;
    PageHeader* m_header = nullptr;
};
