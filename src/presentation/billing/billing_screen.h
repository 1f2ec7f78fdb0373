// The sales counter: a searchable catalogue beside the invoice (date, number, customer, cart,
// payment mode, totals), the add and edit checks against the invoice day's stock and the purchase
// cost, SAVE through the sale commit, PRINT of the stored sale and the post-sale profit preview.
#pragma once

#include "data/stores/billing_store.h"
#include "domain/billing_cart.h"
#include "domain/money.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class AddToCartDialog;
class CartLineDialog;
class CartModel;
class CatalogueModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QTableView;

class BillingScreen : public QWidget {
    Q_OBJECT
public:
    explicit BillingScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isSaved() const { return m_isSaved; }
    const QList<BillingCartLine>& cart() const { return m_cart; }
    const QDateTime& invoiceDate() const { return m_invoiceDate; }
    const QString& voucherNumber() const { return m_voucherNumber; }
    std::optional<qint64> partyCode() const { return m_partyCode; }
    const QString& partyLabel() const { return m_partyLabel; }
    const QString& paymentMode() const { return m_paymentMode; }
    bool taxEnabled() const { return m_taxEnabled; }
    CatalogueModel* catalogueModel() const { return m_catalogue; }
    // The sale SAVE stored, which PRINT prints; none before SAVE and after NEW.
    const std::optional<PostedSale>& postedSale() const { return m_posted; }

private:
    // Throws what a read raised; the number preview's failure is only logged.
    void loadBillingScreenData();
    void filterProductCatalogStream();

    void showQuantityAndPriceCaptureDialog(const QVariantMap& product);
    void addFromDialog(AddToCartDialog* dialog);
    void commitItemToCartTray(const QVariantMap& product, int index, qint64 quantity,
                              const QString& reference, double price);
    void showBelowCostWarningDialog(const QString& itemName, const std::function<void()>& onAuthorised,
                                    double cost, double price);
    void openCartItemModificationDialog(const BillingCartLine& line, int index);
    void updateFromDialog(CartLineDialog* dialog);
    void removeLine(int index);
    void openSearchableCustomerLookupModal();
    void choosePaymentMode(const QString& mode);
    void pickInvoiceDate();
    void handleManualClearAndNewSession();
    void showEmptyCartWarning();
    void verifyAndExecuteSaleTransactionSecurityLoop();
    void showInvoicePreviewWithProfitModal(const PostedSale& sale);
    void printInvoice();

    void setLoading(bool loading);
    // Shows the state: header fields, chips, cart, totals, buttons.
    void refreshView();
    money::Format moneyFormat() const;
    QString money(double amount) const;
    // How the sale as it stands would be taxed (regime, the selected customer's state, places).
    TaxTreatment taxTreatment() const;
    SaleRequest saleRequest() const;
    // A price typed in a dialog (its field's check passed): `fallback` when blank; nothing (with
    // the message shown) when it is negative.
    std::optional<double> readPrice(const QString& text, double fallback);

    // The widgets (billing_screen_layout.cpp).
    QWidget* buildCataloguePane();
    QWidget* buildInvoicePane();
    QWidget* buildTotalsAndActions();

    QDateTime m_invoiceDate;
    bool m_isSaved = false;
    bool m_isLoading = true;
    // Raised at the press of SAVE, so that a second press queued behind it never posts again.
    bool m_isSaving = false;
    QList<QVariantMap> m_customers;
    QList<BillingCartLine> m_cart;
    std::optional<qint64> m_partyCode;
    QString m_partyLabel = billing::kNoCustomerLabel;
    QString m_paymentMode = QStringLiteral("CASH");
    QString m_voucherNumber = QStringLiteral("INV/26-27/0000");
    QString m_currencySymbol = QStringLiteral("₹");
    int m_decimals = 2;
    QString m_taxRegime = QStringLiteral("INDIAN_GST");
    QString m_companyState = QStringLiteral("TAMIL NADU");
    QString m_bankLabel = QStringLiteral("Default Bank / UPI Settlement Account");
    bool m_taxEnabled = false;
    std::optional<PostedSale> m_posted;

    CatalogueModel* m_catalogue = nullptr;
    CartModel* m_cartModel = nullptr;
    QStackedWidget* m_body = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_countBadge = nullptr;
    QListView* m_catalogueView = nullptr;
    QStackedWidget* m_catalogueStack = nullptr;
    QPushButton* m_dateButton = nullptr;
    QLineEdit* m_voucherField = nullptr;
    QPushButton* m_customerButton = nullptr;
    QTableView* m_cartView = nullptr;
    QStackedWidget* m_cartStack = nullptr;
    QPushButton* m_chipCash = nullptr;
    QPushButton* m_chipCredit = nullptr;
    QPushButton* m_chipUpi = nullptr;
    QLabel* m_subtotal = nullptr;
    QWidget* m_taxRow = nullptr;
    QLabel* m_tax = nullptr;
    QLabel* m_grandTotal = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_print = nullptr;
};
