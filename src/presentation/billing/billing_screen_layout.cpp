// The counter's widgets: the catalogue pane (two fifths) and the invoice pane (three fifths).
#include "presentation/billing/billing_fields.h"
#include "presentation/billing/billing_screen.h"
#include "presentation/billing/cart_model.h"
#include "presentation/billing/catalogue_model.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel* caption(const QString& name, const QString& text) {
    // Captions are bold and drawn in the surface-variant colour of the theme.
    QLabel* label = plainTextLabel(name, text);
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(theme::kOnSurfaceVariant.name()));
    return label;
}

QPushButton* chip(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // The chips are checkable so the mode in force can show as checked. Its :checked and :disabled
    // styles carry that state.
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

// Builds a caption and value row and returns the value label through the reference argument. The
// names are derived from name: for example, "taxValue" gives the row "taxValueRow", the caption
// "taxValueLabel" and the value "taxValue".
QWidget* totalRow(const QString& name, const QString& label, QLabel*& value, bool grand) {
    auto* row = new QWidget;
    row->setObjectName(name + QStringLiteral("Row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* caption = plainTextLabel(name + QStringLiteral("Label"), label);
    value = plainTextLabel(name, QString());
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The grand row's caption and value share one style: weight 800, 18px, in the primary colour.
    // Other rows get a muted caption and a 600-weight value.
    const QString weight =
        grand ? QStringLiteral("font-weight: 800; font-size: 18px; color: %1;").arg(theme::kPrimary.name())
              : QStringLiteral("font-weight: 600;");
    caption->setStyleSheet(grand ? weight : QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    value->setStyleSheet(weight);
    layout->addWidget(caption);
    layout->addStretch(1);
    layout->addWidget(value);
    return row;
}

} // namespace

// Stacks a heading with a count badge, the search field, the column captions and the product list,
// top to bottom. The list sits in a stack with an empty-text page.
QWidget* BillingScreen::buildCataloguePane() {
    QFrame* frame = billing_ui::whiteCard(QStringLiteral("cataloguePane"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 14, 14, 10);
    column->setSpacing(10);

    auto* heading = new QHBoxLayout;
    QLabel* title = plainTextLabel(QStringLiteral("catalogueHeading"), QStringLiteral("PRODUCT CATALOG"));
    setStyleRole(title, StyleRole::SectionHeading);
    m_countBadge = plainTextLabel(QStringLiteral("catalogueCount"), QStringLiteral("0"));
    m_countBadge->setAlignment(Qt::AlignCenter);
    // The minimum width keeps the badge round enough for two or three digits.
    m_countBadge->setMinimumWidth(34);
    m_countBadge->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 2px 8px; font-weight: 700;")
            .arg(theme::kPrimaryContainer.name(), theme::kOnPrimaryContainer.name()));
    heading->addWidget(title);
    heading->addWidget(m_countBadge);
    heading->addStretch(1);
    column->addLayout(heading);

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("catalogueSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search item, barcode or SKU..."));
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    column->addWidget(m_search);

    auto* heads = new QHBoxLayout;
    heads->setContentsMargins(30, 0, 12, 0);
    heads->addWidget(caption(QStringLiteral("catalogueHeadItem"), QStringLiteral("ITEM")), 1);
    heads->addWidget(caption(QStringLiteral("catalogueHeadPrice"), QStringLiteral("PRICE")));
    heads->addSpacing(40);
    heads->addWidget(caption(QStringLiteral("catalogueHeadStock"), QStringLiteral("STOCK")));
    heads->addSpacing(14);
    column->addLayout(heads);

    m_catalogueView = new QListView;
    m_catalogueView->setObjectName(QStringLiteral("catalogueList"));
    m_catalogueView->setModel(m_catalogue);
    m_catalogueView->setItemDelegate(new CatalogueDelegate(m_catalogueView));
    // Uniform sizes let the list measure one row for all of them, not each product row.
    m_catalogueView->setUniformItemSizes(true);
    m_catalogueView->setMouseTracking(true);
    m_catalogueView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_catalogueView->setFrameShape(QFrame::NoFrame);
    // The list keeps the width its rows need to show their prices and stock whole, and the pane
    // beside it gives way; the names take what is left, whole in their tooltips.
    m_catalogueView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Whenever the model is reset, as on each setProducts, the list's minimum width becomes its
    // rows' width hint plus a scrollbar's width. A vertical scrollbar that appears then never
    // narrows the rows.
    connect(m_catalogue, &QAbstractItemModel::modelReset, m_catalogueView, [view = m_catalogueView] {
        view->setMinimumWidth(view->sizeHintForColumn(0) +
                              view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view));
    });
    QLabel* empty = plainTextLabel(QStringLiteral("catalogueEmpty"), QStringLiteral("No matching products"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    // Index 0 holds the list and index 1 the "No matching products" text. Whichever page is
    // current decides which one shows.
    m_catalogueStack = new QStackedWidget;
    m_catalogueStack->addWidget(m_catalogueView);
    m_catalogueStack->addWidget(empty);
    column->addWidget(m_catalogueStack, 1);
    return frame;
}

// Lays out the date and voucher fields, the customer button, the cart table with its empty page,
// the payment chips, and the totals with the actions, top to bottom.
QWidget* BillingScreen::buildInvoicePane() {
    QFrame* frame = billing_ui::whiteCard(QStringLiteral("invoicePane"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);

    auto* fields = new QHBoxLayout;
    fields->setSpacing(14);
    auto* dateColumn = new QVBoxLayout;
    QLabel* dateLabel = plainTextLabel(QStringLiteral("invoiceDateLabel"), QStringLiteral("Invoice Date"));
    setStyleRole(dateLabel, StyleRole::FieldCaption);
    m_dateButton = new QPushButton;
    m_dateButton->setObjectName(QStringLiteral("invoiceDateField"));
    setStyleRole(m_dateButton, StyleRole::OutlinedButton);
    // The buddy link sends the label's focus to the date button.
    dateLabel->setBuddy(m_dateButton);
    dateColumn->addWidget(dateLabel);
    dateColumn->addWidget(m_dateButton);
    auto* numberColumn = new QVBoxLayout;
    m_voucherField = billing_ui::addLabelledInput(numberColumn, QStringLiteral("voucherNumberField"),
                                                  QStringLiteral("Voucher No."));
    // The voucher field only shows a number; the operator cannot type one.
    m_voucherField->setReadOnly(true);
    fields->addLayout(dateColumn, 1);
    fields->addLayout(numberColumn, 1);
    column->addLayout(fields);

    m_customerButton = new QPushButton;
    m_customerButton->setObjectName(QStringLiteral("customerButton"));
    setStyleRole(m_customerButton, StyleRole::TonalButton);
    column->addWidget(m_customerButton);

    column->addWidget(caption(QStringLiteral("cartCaption"), QStringLiteral("Billed list of Items")));
    m_cartView = new QTableView;
    m_cartView->setObjectName(QStringLiteral("cartTable"));
    m_cartView->setModel(m_cartModel);
    m_cartView->setItemDelegate(new CartDelegate(m_cartView));
    // Cells are not edited in place and rows are not selected; the table only displays the cart
    // model.
    m_cartView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cartView->setSelectionMode(QAbstractItemView::NoSelection);
    m_cartView->setShowGrid(false);
    m_cartView->verticalHeader()->hide();
    m_cartView->verticalHeader()->setDefaultSectionSize(44);
    m_cartView->horizontalHeader()->setHighlightSections(false);
    m_cartView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The figures whole; the name takes the rest and gives way down to a readable start, then the
    // catalogue beside gives way.
    (new ColumnFit(m_cartView, CartModel::NameColumn))->claimLeastWidth(kLeastDescribingCharacters);
    m_cartView->setFrameShape(QFrame::NoFrame);
    QLabel* empty = plainTextLabel(QStringLiteral("cartEmpty"), QStringLiteral("Cart tray empty..."));
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    // As with the catalogue, index 0 is the table and index 1 the "Cart tray empty..." text.
    m_cartStack = new QStackedWidget;
    m_cartStack->addWidget(m_cartView);
    m_cartStack->addWidget(empty);
    column->addWidget(m_cartStack, 1);

    column->addWidget(
        caption(QStringLiteral("paymentCaption"), QStringLiteral("Select Settlement Terms Mode *")));
    auto* chips = new QHBoxLayout;
    // The chip labels match the mode strings except UPI, whose chip reads "UPI / BANK".
    m_chipCash = chip(QStringLiteral("chipCash"), QStringLiteral("CASH"));
    m_chipCredit = chip(QStringLiteral("chipCredit"), QStringLiteral("CREDIT"));
    m_chipUpi = chip(QStringLiteral("chipUpi"), QStringLiteral("UPI / BANK"));
    chips->addWidget(m_chipCash);
    chips->addWidget(m_chipCredit);
    chips->addWidget(m_chipUpi);
    chips->addStretch(1);
    column->addLayout(chips);
    column->addWidget(buildTotalsAndActions());
    return frame;
}

// Builds the subtotal, tax and grand-total rows above the SAVE, NEW and PRINT buttons.
QWidget* BillingScreen::buildTotalsAndActions() {
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(4);
    column->addWidget(
        totalRow(QStringLiteral("subtotalValue"), QStringLiteral("Subtotal"), m_subtotal, false));
    // The tax row, unlike the other two, is kept as a whole row as well as by its value label.
    m_taxRow = totalRow(QStringLiteral("taxValue"), QStringLiteral("Tax"), m_tax, false);
    column->addWidget(m_taxRow);
    column->addWidget(
        totalRow(QStringLiteral("grandTotalValue"), QStringLiteral("GRAND TOTAL"), m_grandTotal, true));

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    m_save = new QPushButton(QStringLiteral("SAVE"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    setStyleRole(m_save, StyleRole::TonalButton);
    m_new = new QPushButton(QStringLiteral("NEW"));
    m_new->setObjectName(QStringLiteral("newButton"));
    setStyleRole(m_new, StyleRole::OutlinedButton);
    m_print = new QPushButton(QStringLiteral("PRINT"));
    m_print->setObjectName(QStringLiteral("printButton"));
    setStyleRole(m_print, StyleRole::OutlinedButton);
    // SAVE takes half the action row, and NEW and PRINT a quarter each.
    actions->addWidget(m_save, 2);
    actions->addWidget(m_new, 1);
    actions->addWidget(m_print, 1);
    column->addSpacing(8);
    column->addLayout(actions);
    return block;
}
