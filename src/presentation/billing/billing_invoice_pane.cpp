// The invoice pane: its widgets top to bottom, and the state the screen hands it drawn on them.
#include "presentation/billing/billing_invoice_pane.h"

#include "presentation/billing/billing_fields.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Checkable so the :checked rule can mark the mode in force. showView sets which chip is checked
// from the view, over whatever a click toggled.
QPushButton* chip(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setCheckable(true);
    setStyleRole(button, StyleRole::Chip);
    // The mode in force reads at a glance; a chip that cannot be chosen is greyed.
    button->setStyleSheet(
        QStringLiteral("QPushButton:checked { background: %1; color: %2; border: 1px solid %3; }"
                       "QPushButton:disabled { color: %4; background: %5; }")
            .arg(theme::kPrimaryContainer.name(), theme::kOnPrimaryContainer.name(), theme::kPrimary.name(),
                 theme::kDisabledText.name(), theme::kDisabledFill.name()));
    return button;
}

// `value` is an out-parameter: the caller's pointer is set to the right-aligned amount label, so
// showView can write into it later, and the row is returned for layout. When `grand` is set, the
// caption and the amount share the large primary style. Otherwise the caption is muted and the
// amount semibold.
QWidget* totalRow(const QString& name, const QString& label, QLabel*& value, bool grand) {
    auto* row = new QWidget;
    row->setObjectName(name + QStringLiteral("Row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* caption = plainTextLabel(name + QStringLiteral("Label"), label);
    value = plainTextLabel(name, QString());
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString weight =
        grand ? QStringLiteral("font-weight: 800; font-size: 18px; color: %1;").arg(theme::kPrimary.name())
              : QStringLiteral("font-weight: 600;");
    caption->setStyleSheet(grand ? weight : QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    value->setStyleSheet(weight);
    layout->addWidget(caption);
    // The stretch pushes the amount to the row's right edge, however wide the caption is.
    layout->addStretch(1);
    layout->addWidget(value);
    return row;
}

QPushButton* actionButton(const QString& name, const QString& text, StyleRole role) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    setStyleRole(button, role);
    return button;
}

} // namespace

// Built top to bottom: date and number, customer, cart caption, the cart with stretch 1 so it
// takes the spare height, the terms row, then the totals and actions. connectControls runs last
// because it needs every button to exist.
BillingInvoicePane::BillingInvoicePane(QWidget* cart, QWidget* parent) : QFrame(parent) {
    using billing_ui::paneCaption;
    billing_ui::makeWhiteCard(this, QStringLiteral("invoicePane"));
    auto* column = new QVBoxLayout(this);
    // Tight spacing, the terms beside their caption and the subtotal beside the tax: what the
    // pane saves in height goes to the cart.
    column->setContentsMargins(14, 8, 14, 8);
    column->setSpacing(6);
    column->addLayout(buildDateAndNumber());

    // No text yet: showView fills it from the view's partyLabel.
    m_customerButton = actionButton(QStringLiteral("customerButton"), QString(), StyleRole::TonalButton);
    column->addWidget(m_customerButton);
    column->addWidget(paneCaption(QStringLiteral("cartCaption"), QStringLiteral("Billed list of Items")));
    column->addWidget(cart, 1);

    auto* terms = new QHBoxLayout;
    terms->setSpacing(12);
    terms->addWidget(
        paneCaption(QStringLiteral("paymentCaption"), QStringLiteral("Select Settlement Terms Mode *")));
    // Stretch 1 gives the chips the width the caption leaves on the row.
    terms->addLayout(buildChips(), 1);
    column->addLayout(terms);
    column->addWidget(buildTotalsAndActions());
    connectControls();
}

// The date is a button rather than a field: a click only emits dateClicked, and its text comes
// from showView. Both columns get stretch 1, so each takes half the row.
QLayout* BillingInvoicePane::buildDateAndNumber() {
    auto* fields = new QHBoxLayout;
    fields->setSpacing(14);
    auto* dateColumn = new QVBoxLayout;
    QLabel* dateLabel = plainTextLabel(QStringLiteral("invoiceDateLabel"), QStringLiteral("Invoice Date"));
    setStyleRole(dateLabel, StyleRole::FieldCaption);
    m_dateButton = actionButton(QStringLiteral("invoiceDateField"), QString(), StyleRole::OutlinedButton);
    dateLabel->setBuddy(m_dateButton);
    dateColumn->addWidget(dateLabel);
    dateColumn->addWidget(m_dateButton);
    auto* numberColumn = new QVBoxLayout;
    m_voucherField = billing_ui::addLabelledInput(numberColumn, QStringLiteral("voucherNumberField"),
                                                  QStringLiteral("Voucher No."));
    // Read-only: the number is only ever shown from the view.
    m_voucherField->setReadOnly(true);
    counter_keys::enterMovesOn(m_voucherField);
    fields->addLayout(dateColumn, 1);
    fields->addLayout(numberColumn, 1);
    return fields;
}

QLayout* BillingInvoicePane::buildChips() {
    auto* chips = new QHBoxLayout;
    m_chipCash = chip(QStringLiteral("chipCash"), QStringLiteral("CASH"));
    m_chipCredit = chip(QStringLiteral("chipCredit"), QStringLiteral("CREDIT"));
    m_chipUpi = chip(QStringLiteral("chipUpi"), QStringLiteral("UPI / BANK"));
    chips->addWidget(m_chipCash);
    chips->addWidget(m_chipCredit);
    chips->addWidget(m_chipUpi);
    // The trailing stretch keeps the chips at their own width, packed at the left.
    chips->addStretch(1);
    return chips;
}

// Subtotal and tax share one line with equal stretch, and the grand total takes a line of its own
// below them. m_taxRow is kept so showView can hide the whole tax row. In the actions row SAVE has
// stretch 2 against 1 each for NEW and PRINT, so SAVE gets the largest share of the row's width.
QWidget* BillingInvoicePane::buildTotalsAndActions() {
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(4);
    auto* parts = new QHBoxLayout;
    parts->setSpacing(24);
    parts->addWidget(totalRow(QStringLiteral("subtotalValue"), QStringLiteral("Subtotal"), m_subtotal, false),
                     1);
    m_taxRow = totalRow(QStringLiteral("taxValue"), QStringLiteral("Tax"), m_tax, false);
    parts->addWidget(m_taxRow, 1);
    column->addLayout(parts);
    column->addWidget(
        totalRow(QStringLiteral("grandTotalValue"), QStringLiteral("GRAND TOTAL"), m_grandTotal, true));

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    m_save = actionButton(QStringLiteral("saveButton"), QStringLiteral("SAVE"), StyleRole::TonalButton);
    m_new = actionButton(QStringLiteral("newButton"), QStringLiteral("NEW"), StyleRole::OutlinedButton);
    m_print = actionButton(QStringLiteral("printButton"), QStringLiteral("PRINT"), StyleRole::OutlinedButton);
    actions->addWidget(m_save, 2);
    actions->addWidget(m_new, 1);
    actions->addWidget(m_print, 1);
    column->addSpacing(4);
    column->addLayout(actions);
    return block;
}

// The UPI chip, captioned "UPI / BANK", emits "UPI". That is the same string showView compares
// against to check that chip.
void BillingInvoicePane::connectControls() {
    connect(m_dateButton, &QPushButton::clicked, this, &BillingInvoicePane::dateClicked);
    connect(m_customerButton, &QPushButton::clicked, this, &BillingInvoicePane::customerClicked);
    connect(m_chipCash, &QPushButton::clicked, this,
            [this] { Q_EMIT paymentModeChosen(QStringLiteral("CASH")); });
    connect(m_chipCredit, &QPushButton::clicked, this,
            [this] { Q_EMIT paymentModeChosen(QStringLiteral("CREDIT")); });
    connect(m_chipUpi, &QPushButton::clicked, this,
            [this] { Q_EMIT paymentModeChosen(QStringLiteral("UPI")); });
    connect(m_save, &QPushButton::clicked, this, &BillingInvoicePane::saveClicked);
    connect(m_new, &QPushButton::clicked, this, &BillingInvoicePane::newClicked);
    connect(m_print, &QPushButton::clicked, this, &BillingInvoicePane::printClicked);
}

// The date shows as two-digit day, two-digit month and four-digit year. A locked date is greyed
// through its style sheet and a "locked" property, not disabled, while an unlocked one gets an
// empty sheet back, leaving its role's look.
void BillingInvoicePane::showView(const BillingInvoiceView& view) {
    m_dateButton->setText(view.invoiceDate.toString(QStringLiteral("dd-MM-yyyy")));
    m_dateButton->setProperty("locked", view.dateLocked);
    m_dateButton->setStyleSheet(view.dateLocked
                                    ? QStringLiteral("color: %1; background: %2;")
                                          .arg(theme::kDisabledText.name(), theme::kDisabledFill.name())
                                    : QString());
    m_voucherField->setText(view.voucherNumber);
    m_customerButton->setText(view.partyLabel);

    // With a linked customer only CREDIT is enabled; without one, CASH and UPI are. A frozen sale
    // disables all three chips and the customer button.
    m_chipCash->setEnabled(!view.linkedCustomer && !view.frozen);
    m_chipUpi->setEnabled(!view.linkedCustomer && !view.frozen);
    m_chipCredit->setEnabled(view.linkedCustomer && !view.frozen);
    m_customerButton->setEnabled(!view.frozen);
    // A paymentMode matching none of the three strings leaves every chip unchecked.
    m_chipCash->setChecked(view.paymentMode == QLatin1String("CASH"));
    m_chipCredit->setChecked(view.paymentMode == QLatin1String("CREDIT"));
    m_chipUpi->setChecked(view.paymentMode == QLatin1String("UPI"));

    m_subtotal->setText(money::text(view.totals.subtotal, view.money));
    m_tax->setText(money::text(view.totals.tax, view.money));
    // Hiding the tax row leaves the subtotal alone on its line.
    m_taxRow->setVisible(view.showTax);
    m_grandTotal->setText(money::text(view.totals.grandTotal, view.money));
    m_save->setEnabled(view.saveEnabled);
    // Once the sale is saved, PRINT turns navy. An empty sheet returns it to the outlined look.
    m_print->setStyleSheet(
        view.saved
            ? QStringLiteral("background: %1; color: %2;").arg(theme::kNavy.name(), theme::kWhite.name())
            : QString());
}

// Tab runs in reading order: date, voucher, customer, the cart, the three chips, then SAVE, NEW
// and PRINT.
void BillingInvoicePane::chainTabOrder(QWidget* before, QWidget* cart) {
    counter_keys::tabChain({before, m_dateButton, m_voucherField, m_customerButton, cart, m_chipCash,
                            m_chipCredit, m_chipUpi, m_save, m_new, m_print});
}

// Toggles SAVE without a full redraw. The next showView sets it again from the view's saveEnabled.
void BillingInvoicePane::setSaveEnabled(bool enabled) {
    m_save->setEnabled(enabled);
}
