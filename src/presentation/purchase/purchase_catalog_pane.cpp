// The purchase catalogue pane.
#include "presentation/purchase/purchase_catalog_pane.h"

#include "presentation/purchase/purchase_catalog_delegate.h"
#include "presentation/purchase/purchase_catalog_model.h"
#include "presentation/purchase/purchase_style.h"
#include "presentation/widgets/app_utils.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

// Builds the pane from top to bottom: the heading with the count, the search box, the column
// heads, then a stack that holds the list and the empty note.
PurchaseCatalogPane::PurchaseCatalogPane(QWidget* parent)
    : QFrame(parent), m_model(new PurchaseCatalogModel(this)),
      m_count(plainTextLabel("purchaseCatalogCount", "0")), m_search(new QLineEdit),
      m_body(new QStackedWidget), m_list(new QListView),
      m_empty(noteLabel("purchaseCatalogEmpty", "No products found.")) {
    setObjectName(QStringLiteral("purchaseCatalogPane"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(10);

    auto* heading = new QHBoxLayout;
    heading->addWidget(
        plainTextLabel(QStringLiteral("purchaseCatalogHeading"), QStringLiteral("PRODUCT CATALOG")));
    m_count->setAlignment(Qt::AlignCenter);
    heading->addWidget(m_count);
    heading->addStretch(1);
    column->addLayout(heading);

    m_search->setObjectName(QStringLiteral("purchaseCatalogSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search item, barcode or SKU..."));
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    column->addWidget(m_search);

    auto* heads = new QFrame;
    heads->setObjectName(QStringLiteral("purchaseCatalogHeads"));
    auto* row = new QHBoxLayout(heads);
    // The 32 px left margin matches the delegate's 12 px row inset plus its 20 px text offset, so
    // ITEM lines up with the names; the 10 px right margin matches the delegate's right inset.
    row->setContentsMargins(32, 6, 10, 6);
    row->setSpacing(0);
    // ITEM stretches, while the COST width (kCostWidth - 8), the 8 px spacing and the STOCK width
    // repeat the delegate's column geometry. If one side changes, the other must follow.
    row->addWidget(purchaseColumnHead(QStringLiteral("ITEM"), 0, Qt::AlignLeft), 1);
    row->addWidget(
        purchaseColumnHead(QStringLiteral("COST"), PurchaseCatalogDelegate::kCostWidth - 8, Qt::AlignRight));
    row->addSpacing(8);
    row->addWidget(
        purchaseColumnHead(QStringLiteral("STOCK"), PurchaseCatalogDelegate::kStockWidth, Qt::AlignRight));
    column->addWidget(heads);

    m_list->setObjectName(QStringLiteral("purchaseCatalogList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PurchaseCatalogDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse tracking is what gives the delegate State_MouseOver, and so the hover fill.
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setFrameShape(QFrame::NoFrame);
    // A click on the empty area below the rows comes with an invalid index and is ignored.
    const auto tap = [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT productTapped(m_model->productAt(index.row()));
    };
    connect(m_list, &QListView::clicked, this, tap);
    counter_keys::rowKeys(m_list, [this](int row) { Q_EMIT productTapped(m_model->productAt(row)); });
    // The first callback lets Enter in the search try an exact code; the second hands on row 0 of
    // the current listing when counter_keys calls for it.
    counter_keys::searchKeys(
        m_search, m_list, [this] { return takeScanned(); },
        [this] { Q_EMIT productTapped(m_model->productAt(0)); });
    m_empty->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_list);
    m_body->addWidget(m_empty);
    column->addWidget(m_body, 1);
    // Every setProducts, setQuery and setMoneyFormat resets the model, so the count and the
    // list-or-empty choice refresh from here. The direct call covers the pane's starting state,
    // which is an empty model with the note shown.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PurchaseCatalogPane::showListOrEmpty);
    showListOrEmpty();
}

// Returning true tells the search keys that Enter has been dealt with.
bool PurchaseCatalogPane::takeScanned() {
    const std::optional<QVariantMap> scanned = m_model->scanned(m_search->text());
    if (scanned) {
        Q_EMIT productScanned(*scanned);
        return true;
    }
    // A code nothing carries and nothing lists is said, and settled: the search selects it, so the
    // next scan types over it rather than onto its end.
    if (m_model->rowCount() == 0 && !m_search->text().trimmed().isEmpty()) {
        // The warning toast names the code that was typed.
        AppUtils::showToast(AppUtils::kWarningColor, this, ToastIcon::warningAmberRounded,
                            cart_guard::unknownCodeText(m_search->text()));
        return true;
    }
    // Returning false leaves Enter to the rest of the search keys' handling.
    return false;
}

void PurchaseCatalogPane::readyForNextScan() {
    counter_keys::readyForNextScan(m_search);
}

void PurchaseCatalogPane::showListOrEmpty() {
    m_count->setText(QString::number(m_model->rowCount()));
    // The cast is needed because the two branches of the conditional have different pointer types.
    m_body->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_empty);
}
