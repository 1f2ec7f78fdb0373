// The cart and its dialogs: the stock check of an added line reads the books as of the invoice day,
// a changed line is checked against the shelf as loaded, and a price below cost needs the
// operator's leave.
#include "presentation/billing/billing_cart_editor.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/database_helper/posting_moments.h"
#include "domain/document_moment.h"
#include "domain/number_readers.h"
#include "presentation/billing/add_to_cart_dialog.h"
#include "presentation/billing/cart_line_dialog.h"
#include "presentation/billing/cart_model.h"
#include "presentation/billing/catalogue_model.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/work_room.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

// A stock refusal stays on screen for 5000 ms.
constexpr int kViolationMs = 5000;

} // namespace

// Page 0 is the table and page 1 the empty note; showCart chooses between them.
BillingCartEditor::BillingCartEditor(const CatalogueModel* catalogue, QWidget* parent)
    : QStackedWidget(parent), m_catalogue(catalogue), m_cartModel(new CartModel(this)) {
    addWidget(buildTable());
    QLabel* empty = plainTextLabel(QStringLiteral("cartEmpty"), QStringLiteral("Cart tray empty..."));
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    addWidget(empty);
    // showCart runs after both pages exist, and after buildTable has set m_table, which it reads.
    showCart();
}

QTableView* BillingCartEditor::buildTable() {
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("cartTable"));
    view->setModel(m_cartModel);
    view->setItemDelegate(new CartDelegate(view));
    // Nothing edits in place; a tap or a key opens CartLineDialog instead.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setShowGrid(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(40);
    work_room::keepRoomForRows(view);
    view->horizontalHeader()->setHighlightSections(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The figures whole; the name takes the rest and gives way down to a readable start, then the
    // catalogue beside gives way. That start is kept for a name of average letters, not for the
    // lines' own: a long name added never widens the invoice pane and moves its buttons.
    (new ColumnFit(view, CartModel::NameColumn))
        ->claimLeastWidth(kLeastDescribingCharacters, kAverageLetters);
    view->setFrameShape(QFrame::NoFrame);
    connect(view, &QTableView::clicked, this, &BillingCartEditor::tapLine);
    // The first callback opens the line dialog for a row inside the cart; the second removes the
    // row.
    counter_keys::rowKeys(
        view,
        [this](int row) {
            if (row < m_cart.size())
                openCartItemModificationDialog(m_cart.at(row), row);
        },
        [this](int row) { removeLineByKey(row); });
    m_table = view;
    return view;
}

void BillingCartEditor::clear() {
    m_cart.clear();
    showCart();
}

void BillingCartEditor::setMoneyFormat(const money::Format& format) {
    m_money = format;
    m_cartModel->setMoneyFormat(format);
}

void BillingCartEditor::showCart() {
    // The keys keep their line across the redraw, or the one that took its place.
    const int current = m_table->currentIndex().row();
    m_cartModel->setCart(m_cart);
    // An empty cart shows the note page.
    setCurrentIndex(m_cart.isEmpty() ? 1 : 0);
    if (current >= 0 && !m_cart.isEmpty())
        m_table->selectRow(qMin(current, int(m_cart.size()) - 1));
}

void BillingCartEditor::tapLine(const QModelIndex& index) {
    // A stored sale's lines are the sale's until NEW: nothing edits them.
    if (m_frozen)
        return;
    // A tap in the remove column removes at once; any other column opens the line dialog.
    if (index.column() == CartModel::RemoveColumn)
        removeLine(index.row());
    else if (index.row() < m_cart.size())
        openCartItemModificationDialog(m_cart.at(index.row()), index.row());
}

void BillingCartEditor::showQuantityAndPriceCaptureDialog(const QVariantMap& product) {
    if (m_frozen)
        return;
    // The dialog deletes itself on close. It is opened with open(), so this returns at once and
    // the add goes on in addFromDialog.
    auto* dialog = new AddToCartDialog(this, product, m_money);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AddToCartDialog::addRequested, this, [this, dialog] { addFromDialog(dialog); });
    connect(dialog, &QDialog::finished, this, &BillingCartEditor::dialogClosed);
    dialog->open();
}

std::optional<double> BillingCartEditor::readPrice(const QString& text, double fallback) {
    // Blank or unreadable text takes the fallback, the product's or the line's price.
    const numread::Reading<double> reading = numread::readDecimal(text);
    const double price = reading ? *reading.value : fallback;
    // A negative price is refused with a message, and nullopt makes the callers focus the price
    // field.
    if (price < 0.0) {
        SnackBar::showMessage(this, QStringLiteral("Selling price cannot be negative."), theme::kNoticeError);
        return std::nullopt;
    }
    // The places are checked only on a price that was read, so a fallback price is never refused
    // for them. For example, with 2 places, "12.345" is refused.
    if (reading && !money::fitsPlaces(text, m_money.places)) {
        SnackBar::showMessage(this, money::tooManyPlacesText(m_money.places), theme::kNoticeError);
        return std::nullopt;
    }
    return price;
}

void BillingCartEditor::addFromDialog(AddToCartDialog* dialog) {
    // A typo is shown under its field; only a blank field takes its fallback.
    if (!dialog->runChecks())
        return;
    addChecked(dialog->product(), dialog->quantityText(), dialog->priceText(), dialog->referenceText(),
               dialog);
}

// The scanned product is added the same way, with no frozen sale.
void BillingCartEditor::addOneScanned(const QVariantMap& product) {
    if (m_frozen)
        return;
    // The texts the add dialog would open with, confirmed at once.
    addChecked(product, QStringLiteral("1"),
               money::real(billing::realOf(product.value(QStringLiteral("selling_price"))), m_money.places),
               QString(), nullptr);
}

void BillingCartEditor::addChecked(const QVariantMap& product, const QString& quantityText,
                                   const QString& priceText, const QString& reference,
                                   AddToCartDialog* dialog) {
    // With a dialog, focus goes to the field at fault: the quantity for a bad or short quantity,
    // the price for a bad price.
    const auto refuse = [dialog](bool quantityAtFault) {
        if (dialog)
            billing_ui::focusForCorrection(quantityAtFault ? dialog->quantityField() : dialog->priceField());
    };
    // Blank or unreadable quantity text reads as 0 and is refused with the other non-positive
    // quantities.
    const qint64 quantity = numread::readWholeNumber(quantityText).value.value_or(0);
    if (quantity <= 0) {
        SnackBar::showMessage(this, QStringLiteral("Please enter a valid quantity greater than 0"));
        refuse(true);
        return;
    }
    const std::optional<double> price =
        readPrice(priceText, billing::realOf(product.value(QStringLiteral("selling_price"))));
    if (!price) {
        refuse(false);
        return;
    }
    const qint64 id = product.value(QStringLiteral("id")).toLongLong();
    // The stock the sale would meet where SAVE would date it: now, or after the day's last posting.
    QDateTime moment;
    double stockThen = 0.0;
    try {
        // The moment comes from the invoice day and whether it was picked, and the stock is read
        // cumulatively as of that moment. Any exception is shown to the operator and nothing is
        // added.
        moment = PostingMoments(DatabaseHelper::instance().database()).momentNow(m_invoiceDay, m_dayPicked);
        stockThen = DatabaseHelper::instance().getHistoricalStockCumulative(id, moments::storedText(moment));
    } catch (const std::exception& e) {
        SnackBar::showMessage(this, errors::operatorText(e), theme::kNoticeError);
        return;
    }
    const int index = billing::lineIndexOf(m_cart, id);
    // The quantity already in the cart for this product counts too. For example, 3 in the cart, 2
    // more and stock 4 give 5 > 4, so the add is refused.
    const double requested = double((index >= 0 ? m_cart.at(index).qty : 0) + quantity);
    if (requested > stockThen) {
        const QString violation = billing::stockViolationText(product.value(QStringLiteral("stock_quantity")),
                                                              moment.date(), stockThen, requested);
        // Read whole where the operator is looking: in the dialog that asked for the line, the
        // strip then keeping to its one line; else in the strip, grown for its lines.
        if (dialog) {
            dialog->showRefusal(violation);
            SnackBar::showMessage(this, violation, theme::kNoticeError, kViolationMs, SnackBar::Fit::OneLine);
        } else {
            SnackBar::showMessage(this, violation, theme::kNoticeError, kViolationMs);
        }
        refuse(true);
        return;
    }
    const double cost = billing::realOf(product.value(QStringLiteral("purchase_price")));
    // The captures are by value, so the add can run later, after the warning is confirmed. The
    // dialog is accepted only once the line is committed.
    const auto add = [this, dialog, product, index, quantity, reference, price = *price] {
        commitItemToCartTray(product, index, quantity, reference, price);
        if (dialog)
            dialog->accept();
        Q_EMIT nextProductWanted();
    };
    // Below cost at the company's places, the line is added only if the operator authorises the
    // loss. Cancelling leaves the dialog open with its values.
    if (billing::belowCost(*price, cost, m_money.places))
        showBelowCostWarningDialog(product.value(QStringLiteral("name")).toString(), add, cost, *price);
    else
        add();
}

void BillingCartEditor::commitItemToCartTray(const QVariantMap& product, int index, qint64 quantity,
                                             const QString& reference, double price) {
    // The cart is redrawn before cartChanged, so listeners see the new lines.
    billing::commitItem(m_cart, product, index, quantity, reference, price);
    showCart();
    Q_EMIT cartChanged();
}

void BillingCartEditor::showBelowCostWarningDialog(const QString& itemName,
                                                   const std::function<void()>& onAuthorised, double cost,
                                                   double price) {
    // The loss per unit is cost minus price. For example, a cost of 120 and a price of 100 show a
    // loss of 20.
    const QString text =
        QStringLiteral("You are selling \"%1\" for less than its purchase cost price.\n\n"
                       "Unit Purchase Cost:  %2\nYour Selling Price:  %3\nLoss Per Unit:  %4\n\n"
                       "Do you want to authorize this sale entry anyway?")
            .arg(itemName, money(cost), money(price), money(cost - price));
    // onAuthorised runs only when the operator confirms; cancelling changes nothing.
    if (ConfirmDialog::ask(this, {.title = QStringLiteral("Gross Margin Loss Alert"),
                                  .text = text,
                                  .confirmText = QStringLiteral("AUTHORIZE LOSS"),
                                  .cancelText = QStringLiteral("CANCEL"),
                                  .destructive = true}))
        onAuthorised();
}

void BillingCartEditor::openCartItemModificationDialog(const BillingCartLine& line, int index) {
    if (m_frozen)
        return;
    auto* dialog = new CartLineDialog(this, line, index, m_money);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CartLineDialog::updateRequested, this, [this, dialog] { updateFromDialog(dialog); });
    connect(dialog, &CartLineDialog::removeRequested, this, [this, dialog] {
        // The dialog removes the line at the index it was opened for.
        removeLine(dialog->lineIndex());
        dialog->accept();
    });
    dialog->open();
}

void BillingCartEditor::updateFromDialog(CartLineDialog* dialog) {
    const int index = dialog->lineIndex();
    // An index outside the current cart ends the update, leaving the dialog open.
    if (index < 0 || index >= m_cart.size())
        return;
    if (!dialog->runChecks())
        return;
    const BillingCartLine line = m_cart.at(index);
    // A blank quantity keeps the line's quantity, and a blank price keeps its price.
    const qint64 quantity = numread::readWholeNumber(dialog->quantityText()).value.value_or(line.qty);
    const std::optional<double> price = readPrice(dialog->priceText(), line.price);
    if (!price) {
        billing_ui::focusForCorrection(dialog->priceField());
        return;
    }
    // The shelf comes from the catalogue as loaded, not from the books. A product no longer listed
    // gives a cost of 0 and a shelf of 9999, as does a null stock for the shelf.
    const std::optional<QVariantMap> product = m_catalogue->productWithId(line.id);
    const double cost = product ? billing::realOf(product->value(QStringLiteral("purchase_price"))) : 0.0;
    const QVariant stock = product ? product->value(QStringLiteral("stock_quantity")) : QVariant();
    // The stock is truncated, so 7.9 on the shelf allows 7.
    const qint64 shelf =
        stock.isNull() || !stock.isValid() ? 9999 : qint64(std::trunc(billing::realOf(stock)));
    // A quantity of 0 or less removes the line before any shelf or cost check.
    if (quantity <= 0) {
        removeLine(index);
        dialog->accept();
        return;
    }
    // The whole new quantity is checked against the shelf, not just the increase.
    if (shelf < quantity) {
        SnackBar::showMessage(this, billing::shelfStockText(quantity, shelf));
        billing_ui::focusForCorrection(dialog->quantityField());
        return;
    }
    // The line at the captured index is overwritten only after any below-cost confirmation, then
    // the dialog closes.
    const auto apply = [this, dialog, index, quantity, price = *price] {
        m_cart[index].qty = quantity;
        m_cart[index].price = price;
        showCart();
        Q_EMIT cartChanged();
        dialog->accept();
    };
    if (billing::belowCost(*price, cost, m_money.places))
        showBelowCostWarningDialog(line.name, apply, cost, *price);
    else
        apply();
}

void BillingCartEditor::removeLineByKey(int index) {
    if (m_frozen)
        return;
    removeLine(index);
    // When the key removes the last line, nextProductWanted is emitted.
    if (m_cart.isEmpty())
        Q_EMIT nextProductWanted();
}

void BillingCartEditor::removeLine(int index) {
    // A frozen sale or an index outside the cart leaves everything as it is.
    if (m_frozen || index < 0 || index >= m_cart.size())
        return;
    m_cart.removeAt(index);
    showCart();
    Q_EMIT cartChanged();
}
