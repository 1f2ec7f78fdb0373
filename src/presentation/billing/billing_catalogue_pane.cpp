// The catalogue pane: its widgets, the search applied to the catalogue, and a tapped product.
#include "presentation/billing/billing_catalogue_pane.h"

#include "presentation/billing/billing_fields.h"
#include "presentation/billing/catalogue_model.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

BillingCataloguePane::BillingCataloguePane(CatalogueModel* catalogue, QWidget* parent)
    : QFrame(parent), m_catalogue(catalogue) {
    billing_ui::makeWhiteCard(this, QStringLiteral("cataloguePane"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 8);
    column->setSpacing(10);
    column->addLayout(buildHeading());

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("catalogueSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search item, barcode or SKU..."));
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    column->addWidget(m_search);
    column->addLayout(buildColumnHeads());
    column->addWidget(buildList(), 1);

    connect(m_search, &QLineEdit::textChanged, this, &BillingCataloguePane::filterProductCatalogStream);
    connect(m_catalogue, &QAbstractItemModel::modelReset, this, [this] {
        showListed();
        keepRowsWhole();
    });
    // Other prices (the company's symbol and places) ask for other widths.
    connect(m_catalogue, &QAbstractItemModel::dataChanged, this, &BillingCataloguePane::keepRowsWhole);
    connect(m_catalogueView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &BillingCataloguePane::keepShownRowsWhole);
    connect(m_catalogueView, &QListView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT productTapped(m_catalogue->productAt(index.row())); });
    counter_keys::searchKeys(
        m_search, m_catalogueView, [this] { return takeScanned(); },
        [this] { Q_EMIT productTapped(m_catalogue->productAt(0)); });
    counter_keys::rowKeys(m_catalogueView,
                          [this](int row) { Q_EMIT productTapped(m_catalogue->productAt(row)); });
    showListed();
}

bool BillingCataloguePane::takeScanned() {
    const std::optional<QVariantMap> scanned = m_catalogue->scanned(m_search->text());
    if (scanned) {
        Q_EMIT productScanned(*scanned);
        return true;
    }
    // A code nothing carries and nothing lists is said, and settled: the search selects it, so the
    // next scan types over it rather than onto its end.
    if (m_catalogue->rowCount() == 0 && !m_search->text().trimmed().isEmpty()) {
        SnackBar::showMessage(this, cart_guard::unknownCodeText(m_search->text()), theme::kNoticeWarning);
        return true;
    }
    return false;
}

void BillingCataloguePane::readyForNextScan() {
    counter_keys::readyForNextScan(m_search);
}

QLayout* BillingCataloguePane::buildHeading() {
    auto* heading = new QHBoxLayout;
    QLabel* title = plainTextLabel(QStringLiteral("catalogueHeading"), QStringLiteral("PRODUCT CATALOG"));
    setStyleRole(title, StyleRole::SectionHeading);
    m_countBadge = plainTextLabel(QStringLiteral("catalogueCount"), QStringLiteral("0"));
    m_countBadge->setAlignment(Qt::AlignCenter);
    m_countBadge->setMinimumWidth(34);
    m_countBadge->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 2px 8px; font-weight: 700;")
            .arg(theme::kPrimaryContainer.name(), theme::kOnPrimaryContainer.name()));
    heading->addWidget(title);
    heading->addWidget(m_countBadge);
    heading->addStretch(1);
    return heading;
}

QLayout* BillingCataloguePane::buildColumnHeads() {
    using billing_ui::paneCaption;
    auto* heads = new QHBoxLayout;
    heads->setContentsMargins(30, 0, 12, 0);
    heads->addWidget(paneCaption(QStringLiteral("catalogueHeadItem"), QStringLiteral("ITEM")), 1);
    heads->addWidget(paneCaption(QStringLiteral("catalogueHeadPrice"), QStringLiteral("PRICE")));
    heads->addSpacing(40);
    heads->addWidget(paneCaption(QStringLiteral("catalogueHeadStock"), QStringLiteral("STOCK")));
    heads->addSpacing(14);
    return heads;
}

QWidget* BillingCataloguePane::buildList() {
    m_catalogueView = new QListView;
    m_catalogueView->setObjectName(QStringLiteral("catalogueList"));
    m_catalogueView->setModel(m_catalogue);
    m_catalogueView->setItemDelegate(new CatalogueDelegate(m_catalogueView));
    m_catalogueView->setUniformItemSizes(true);
    m_catalogueView->setMouseTracking(true);
    m_catalogueView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_catalogueView->setFrameShape(QFrame::NoFrame);
    // The list keeps the width its rows need to show their prices and stock whole, and the pane
    // beside it gives way; the names take what is left, whole in their tooltips.
    m_catalogueView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QLabel* empty = plainTextLabel(QStringLiteral("catalogueEmpty"), QStringLiteral("No matching products"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    m_catalogueStack = new QStackedWidget;
    m_catalogueStack->addWidget(m_catalogueView);
    m_catalogueStack->addWidget(empty);
    return m_catalogueStack;
}

void BillingCataloguePane::filterProductCatalogStream() {
    m_catalogue->setQuery(m_search->text());
}

void BillingCataloguePane::showListed() {
    const int listed = m_catalogue->rowCount();
    m_countBadge->setText(QString::number(listed));
    m_catalogueStack->setCurrentIndex(listed > 0 ? 0 : 1);
}

void BillingCataloguePane::keepRowsWhole() {
    m_rowsWidth = 0;
    keepShownRowsWhole();
}

void BillingCataloguePane::keepShownRowsWhole() {
    // A screenful from the first row in sight: measuring each of ten thousand products would cost
    // more than reading them. Rows scrolled into sight later widen the list if they need more; it
    // does not narrow again until the catalogue lists other rows.
    const QModelIndex top = m_catalogueView->indexAt(QPoint(0, 0));
    const int first = top.isValid() ? top.row() : 0;
    // As sizeHintForColumn would find it, without making the fonts again for each of the rows.
    m_catalogueView->ensurePolished();
    m_rowsWidth =
        std::max(m_rowsWidth, CatalogueDelegate::leastRowsWidth(m_catalogueView->font(), *m_catalogue, first,
                                                                first + ColumnFit::kMeasuredRows - 1));
    m_catalogueView->setMinimumWidth(m_rowsWidth + m_catalogueView->style()->pixelMetric(
                                                       QStyle::PM_ScrollBarExtent, nullptr, m_catalogueView));
}
