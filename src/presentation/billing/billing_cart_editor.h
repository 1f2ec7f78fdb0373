// The counter's cart: the cart table (or a line while it is empty) and the dialogs that fill it: a
// product added with its quantity and price, checked against the invoice day's stock and, with the
// operator's leave, sold below cost; a line tapped to change or remove it, or removed by its mark.
// From the keys: a scanned product adds one unit; Enter or F2 on a line opens its dialog and Delete
// removes it, except on a stored sale.
#pragma once

#include "domain/billing_cart.h"
#include "domain/company_settings.h"
#include "domain/money.h"

#include <QDate>
#include <QStackedWidget>
#include <QVariantMap>

#include <functional>
#include <optional>

class AddToCartDialog;
class CartLineDialog;
class CartModel;
class CatalogueModel;
class QTableView;

class BillingCartEditor : public QStackedWidget {
    Q_OBJECT
public:
    // `catalogue` gives each product's cost and shelf stock as loaded.
    explicit BillingCartEditor(const CatalogueModel* catalogue, QWidget* parent = nullptr);

    const QList<BillingCartLine>& lines() const { return m_cart; }
    // Empties the cart without telling: the caller redraws what depends on it.
    void clear();
    void setMoneyFormat(const money::Format& format);
    // The day the stock check reads the books at.
    // The day the screen shows, and whether the operator picked it (else the sale follows the clock's day).
    void setInvoiceDay(const QDate& day, bool picked) {
        m_invoiceDay = day;
        m_dayPicked = picked;
    }

    // The add dialog for `product`; the line goes in once its checks pass.
    void showQuantityAndPriceCaptureDialog(const QVariantMap& product);
    // One unit of `product` at its selling price, with the add dialog's checks but no dialog: what
    // a scan adds (to the product's line when it has one).
    void addOneScanned(const QVariantMap& product);
    // A stored sale's lines are not removed from the keys.
    void setFrozen(bool frozen) { m_frozen = frozen; }
    QTableView* table() const { return m_table; }

Q_SIGNALS:
    // A line was added, changed or removed.
    void cartChanged();
    // The clerk's next step is to find a product: one went into the cart (from its dialog or a
    // scan), or the keys emptied the cart.
    void nextProductWanted();
    // One of the cart's dialogs closed, whatever was answered.
    void dialogClosed();

private:
    QTableView* buildTable();
    void showCart();
    void tapLine(const QModelIndex& index);
    void addFromDialog(AddToCartDialog* dialog);
    // The add's checks over the typed texts, then the line; `dialog` (none for a scan) is closed
    // once the line is in, and keeps the focus in the field at fault when it is refused.
    void addChecked(const QVariantMap& product, const QString& quantityText, const QString& priceText,
                    const QString& reference, AddToCartDialog* dialog);
    void commitItemToCartTray(const QVariantMap& product, int index, qint64 quantity,
                              const QString& reference, double price);
    // Asks the operator's leave to sell `itemName` below its cost, then runs `onAuthorised`.
    void showBelowCostWarningDialog(const QString& itemName, const std::function<void()>& onAuthorised,
                                    double cost, double price);
    void openCartItemModificationDialog(const BillingCartLine& line, int index);
    void updateFromDialog(CartLineDialog* dialog);
    void removeLine(int index);
    void removeLineByKey(int index);
    // A price typed in a dialog (its field's check passed): `fallback` when blank; nothing (with
    // the message shown) when it is negative or carries more places than the company keeps.
    std::optional<double> readPrice(const QString& text, double fallback);
    QString money(double amount) const { return money::text(amount, m_money); }

    const CatalogueModel* m_catalogue;
    CartModel* m_cartModel;
    QTableView* m_table = nullptr;
    bool m_frozen = false;
    QList<BillingCartLine> m_cart;
    money::Format m_money{company::defaultMark()};
    QDate m_invoiceDay;
    bool m_dayPicked = false;
};
