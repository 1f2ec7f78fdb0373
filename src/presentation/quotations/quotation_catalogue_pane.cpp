// The quotation desk's catalogue pane.
#include "presentation/quotations/quotation_catalogue_pane.h"

#include "domain/quotation_rules.h"
#include "presentation/quotations/quotation_lists.h"
#include "presentation/quotations/quotation_style.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

QuotationCataloguePane::QuotationCataloguePane(QWidget* parent) : QFrame(parent) {
    QVBoxLayout* column =
        layOutHeadedPane(this, QStringLiteral("catalogueCard"), QStringLiteral("Item Catalogue"));
    column->addWidget(buildSearchBar());
    column->addWidget(buildShelf(), 1);
    connect(m_search, &QLineEdit::textChanged, this, &QuotationCataloguePane::filterProducts);
    // Enter in the search first tries an exact code, then the only product listed; row 0 is the
    // one product then.
    counter_keys::searchKeys(
        m_search, m_list, [this] { return takeScanned(); },
        [this] { Q_EMIT productPicked(m_model->rowAt(0).toMap()); });
    counter_keys::rowKeys(m_list, [this](int row) { Q_EMIT productPicked(m_model->rowAt(row).toMap()); });
    // Nothing has been loaded yet, so this shows the empty note.
    showProducts();
}

bool QuotationCataloguePane::takeScanned() {
    // Codes are looked up over all products, not just the filtered ones, so a scan is found even
    // while the search hides it.
    const std::optional<int> scanned =
        m_codes.find(m_search->text(), int(m_allProducts.size()),
                     [this](int row, const QString& column) { return m_allProducts.at(row).value(column); });
    if (scanned) {
        Q_EMIT productScanned(m_allProducts.toMap(*scanned));
        // Returning true tells the search keys that Enter was handled.
        return true;
    }
    // A code nothing carries and nothing lists is said, and settled: the search selects it, so the
    // next scan types over it rather than onto its end.
    if (m_model->rowCount() == 0 && !m_search->text().trimmed().isEmpty()) {
        SnackBar::showMessage(this, cart_guard::unknownCodeText(m_search->text()), theme::kNoticeWarning);
        return true;
    }
    // Returning false lets the search keys fall back to the single product or the list.
    return false;
}

void QuotationCataloguePane::readyForNextScan() {
    counter_keys::readyForNextScan(m_search);
}

QWidget* QuotationCataloguePane::buildSearchBar() {
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("catalogueSearch"));
    showAsFilledEntry(m_search);
    m_search->setPlaceholderText(QStringLiteral("Filter products dynamically..."));
    m_search->setClearButtonEnabled(true);
    return m_search;
}

QWidget* QuotationCataloguePane::buildShelf() {
    // The model is given m_money's address, not a copy of the format.
    m_model = makeCatalogueModel(this, &m_money);
    m_list = new QTableView;
    setUpQuoteList(m_list, QStringLiteral("catalogueList"), 50);
    m_list->setModel(m_model);
    (new ColumnFit(m_list, 0))->claimLeastWidth(kLeastDescribingCharacters);
    m_list->setCursor(Qt::PointingHandCursor);
    connect(m_list, &QTableView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT productPicked(m_model->rowAt(index.row()).toMap()); });
    m_empty = quoteLabel(QStringLiteral("No items found on catalog."), "quoteEmpty",
                         QStringLiteral("catalogueEmpty"));
    return listOverNote(m_list, m_empty);
}

void QuotationCataloguePane::setProducts(const sqlite::RowSet& products) {
    m_allProducts = products;
    m_shownProducts = products;
    // Whatever m_codes holds about the old products is dropped, so lookups follow the new rows.
    m_codes.reset();
    // Everything shows whatever the search box holds; the filter runs again only on the next text
    // change.
    m_model->setRows(m_shownProducts);
    showProducts();
}

void QuotationCataloguePane::filterProducts() {
    // The query is lowered once here, and productMatches receives it already lowered. Empty text
    // skips the filter and shows everything.
    const QString lowered = m_search->text().toLower();
    m_shownProducts =
        lowered.isEmpty() ? m_allProducts : rowsWhere(m_allProducts, [&](const sqlite::RowView& row) {
            return quotations::productMatches(row, lowered);
        });
    m_model->setRows(m_shownProducts);
    showProducts();
}

void QuotationCataloguePane::showProducts() {
    // Exactly one of the list and the "No items found" note shows.
    m_list->setVisible(!m_shownProducts.isEmpty());
    m_empty->setVisible(m_shownProducts.isEmpty());
}
