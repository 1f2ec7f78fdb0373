// The item ledger's page, its shelf and its movement table.
#include "presentation/stock/item_ledger_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/item_ledger_store.h"
#include "domain/number_text.h"
#include "domain/stock_views.h"
#include "presentation/stock/item_movement_model.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/pane_row.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/stock_view_parts.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/wrapped_heads.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// BodyPage indexes m_body's pages in the order the constructor adds them: the spinner at 0 and the
// shelf-and-detail row at 1.
enum BodyPage { SpinnerPage, ContentPage };
// DetailPage indexes m_detail's pages in the order buildDetailPane adds them: the select prompt at
// 0, then the selected product's cards and movement log at 1. showSelected switches between them.
enum DetailPage { NothingSelected, Selected };
// TablePage indexes m_table's pages in the order buildDetailPane adds them: the spinner, then the
// no-movements label, then the movement view.
enum TablePage { TableSpinner, TableEmpty, TableRows };

} // namespace

ItemLedgerScreen::ItemLedgerScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("itemLedgerScreen"));
    // The models come first because buildShelfPane and buildDetailPane hand m_visibleShelf and
    // m_movements to their tables.
    buildModels();
    QFrame* bar = buildTopBar();

    // The movements need the room more than the shelf does; on a narrow window the shelf stands
    // above them.
    QWidget* shelf = buildShelfPane();
    auto* content = new PaneRow(shelf, 1, buildDetailPane(), 3);

    m_body = new QStackedWidget;
    m_body->setObjectName(QStringLiteral("itemLedgerBody"));
    // The spinner page is added first so that it sits at index SpinnerPage. The content row lands
    // at ContentPage.
    m_body->addWidget(centredPage(new Spinner(theme::kPrimary)));
    m_body->addWidget(content);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(m_body, 1);

    // The first load runs last because it writes to m_body, m_detail, m_table and the labels,
    // which must all exist by then. If its read throws, m_body stays on the spinner.
    loadMasterProductShelf();
    PageKeys::attach(this, {});
}

void ItemLedgerScreen::buildModels() {
    // The CODES column builds its text from two fields of the same row, each with N/A as the
    // fallback given to textOr. For example, item_code A1 with no barcode reads "SKU: A1 | BC:
    // N/A".
    m_shelf = new RowSetModel({RowSetColumn(QStringLiteral("PRODUCT"), QStringLiteral("name")),
                               RowSetColumn(QStringLiteral("CODES"), QStringLiteral("item_code"))
                                   .withText([](const QVariant&, const sqlite::RowView& row) {
                                       return QStringLiteral("SKU: ") +
                                              textOr(row.value("item_code"), QStringLiteral("N/A")) +
                                              QStringLiteral(" | BC: ") +
                                              textOr(row.value("barcode"), QStringLiteral("N/A"));
                                   }),
                               RowSetColumn(QStringLiteral("STOCK"), QStringLiteral("stock_quantity"),
                                            Qt::AlignRight | Qt::AlignVCenter)
                                   .withText([](const QVariant& cell, const sqlite::RowView&) {
                                       return QStringLiteral("Qty: ") + numtext::real(cell.toDouble());
                                   })},
                              this);
    // The shelf view reads from this proxy, not from m_shelf. Any row number that comes from the
    // view must therefore go through the proxy's rowAt.
    m_visibleShelf = new RowRuleProxy(this);
    m_visibleShelf->setSourceModel(m_shelf);
    // A search is matched against the name, barcode and item code of each row.
    m_visibleShelf->setSearched([](const sqlite::RowView& row) {
        return QVariantList{row.value("name"), row.value("barcode"), row.value("item_code")};
    });
    m_movements = new ItemMovementModel(this);
    // This snack is the only report of block reads that fail later, as the view scrolls. Failures
    // during a product's load are reported by loadHistoricalMovementLedgerForProduct.
    connect(m_movements, &ItemMovementModel::fetchFailed, this, [this](const QString& message) {
        SnackBar::showMessage(this, QStringLiteral("Item ledger load failed: ") + message,
                              theme::kNoticeError);
    });
}

QFrame* ItemLedgerScreen::buildTopBar() {
    QHBoxLayout* actions = nullptr;
    // stockTopBar hands back the bar's action row through `actions`, and the refresh button is
    // added to it.
    QFrame* bar = stockTopBar(this, QStringLiteral("ITEM LEDGER"), &actions);
    auto* refresh = new QPushButton(QStringLiteral("REFRESH"));
    refresh->setObjectName(QStringLiteral("itemLedgerRefresh"));
    refresh->setProperty("outlined", true);
    // Refresh rereads the company settings and the whole shelf, then picks the first visible
    // product again rather than the one shown before.
    connect(refresh, &QPushButton::clicked, this, &ItemLedgerScreen::loadMasterProductShelf);
    actions->addWidget(refresh);
    return bar;
}

// Left: the search field over the shelf.
QWidget* ItemLedgerScreen::buildShelfPane() {
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("itemLedgerSearch"));
    keyboard::markAsFilter(m_search);
    m_search->setPlaceholderText(
        QStringLiteral("Filter by catalog identity description, barcode, or SKU..."));
    setStyleRole(m_search, StyleRole::FilledInput);
    // Each keystroke refilters the rows already held in memory; no database read happens here.
    connect(m_search, &QLineEdit::textChanged, this, &ItemLedgerScreen::performSearchFiltering);
    m_shelfView = stockTable(QStringLiteral("itemLedgerShelf"), m_visibleShelf);
    m_shelfView->horizontalHeader()->hide();
    // The codes and the stock whole; the name gives way down to a readable start, then the
    // movements beside give way by standing below.
    (new ColumnFit(m_shelfView, 0))->claimLeastWidth(kLeastDescribingCharacters);
    // A pick gives a row of the view. That row is mapped through the proxy to the full product row
    // before its movements are loaded.
    keyboard::onPick(m_shelfView, [this](const QModelIndex& index) {
        loadHistoricalMovementLedgerForProduct(m_visibleShelf->rowAt(index.row()).toMap());
    });
    auto* left = new QWidget;
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(m_search);
    leftColumn->addWidget(m_shelfView, 1);
    return left;
}

// Right: the product's cards over its movements.
QWidget* ItemLedgerScreen::buildDetailPane() {
    m_productName = stockLabel(QStringLiteral("itemLedgerProductName"));
    QFont big = m_productName->font();
    // The product name is shown bold at 1.4 times the label's own point size.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_productName->setFont(big);
    m_cost = stockLabel(QStringLiteral("itemLedgerCost"));
    m_stock = stockLabel(QStringLiteral("itemLedgerStock"));
    auto* head = new QFrame;
    setStyleRole(head, StyleRole::Card);
    auto* headColumn = new QVBoxLayout(head);
    headColumn->addWidget(stockLabel(QStringLiteral("itemLedgerHeadCaption"),
                                     QStringLiteral("SELECTED PRODUCT VECTOR ENTITY")));
    headColumn->addWidget(m_productName);
    auto* metrics = new QHBoxLayout;
    metrics->addWidget(buildWorkspaceMetricHeaderCard(QStringLiteral("COST PRICING"), m_cost, theme::kNavy));
    metrics->addWidget(
        buildWorkspaceMetricHeaderCard(QStringLiteral("CURRENT SHELF BAL"), m_stock, theme::kWarning));
    metrics->addStretch(1);
    headColumn->addLayout(metrics);

    m_movementView = stockTable(QStringLiteral("itemLedgerMovements"), m_movements);
    // Every heading stays readable, on up to three lines where it has several words; the
    // particulars take what is left.
    wrapColumnHeads(m_movementView, 3);
    (new ColumnFit(m_movementView, 3))->claimLeastWidth(kLeastDescribingCharacters);
    // Pages must follow the TablePage order: spinner, then the empty label, then the rows.
    m_table = new QStackedWidget;
    m_table->addWidget(centredPage(new Spinner(theme::kPrimary)));
    m_table->addWidget(centredPage(
        stockLabel(QStringLiteral("itemLedgerNoMovements"),
                   QStringLiteral("No historical ledger updates recorded for this catalog record."))));
    m_table->addWidget(m_movementView);

    auto* selected = new QWidget;
    auto* selectedColumn = new QVBoxLayout(selected);
    selectedColumn->setContentsMargins(0, 0, 0, 0);
    selectedColumn->addWidget(head);
    selectedColumn->addWidget(stockLabel(QStringLiteral("itemLedgerLogCaption"),
                                         QStringLiteral("CHRONOLOGICAL TRANSACTION MOVEMENTS LOG")));
    selectedColumn->addWidget(m_table, 1);
    // The prompt is added first, so a screen with no product picked shows it at NothingSelected.
    m_detail = new QStackedWidget;
    m_detail->addWidget(centredPage(stockLabel(
        QStringLiteral("itemLedgerSelectPrompt"),
        QStringLiteral("Select an inventory item from the left catalog panel to analyze tracks."))));
    m_detail->addWidget(selected);
    return m_detail;
}

// The value label is restyled in place and set under its caption. The caller keeps the label
// pointer so it can change the text later, as showSelected does for m_cost and m_stock.
QWidget* ItemLedgerScreen::buildWorkspaceMetricHeaderCard(const QString& caption, QLabel* value,
                                                          const QColor& colour) {
    auto* card = new QFrame;
    card->setStyleSheet(QStringLiteral("QFrame { background: #F0F4FA; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(card);
    column->addWidget(stockLabel(QString(), caption));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setBold(true);
    value->setFont(mono);
    QPalette palette = value->palette();
    palette.setColor(QPalette::WindowText, colour);
    value->setPalette(palette);
    column->addWidget(value);
    return card;
}

// The id is read from the held product's map; a map without an id would give 0 here.
std::optional<qint64> ItemLedgerScreen::selectedProductId() const {
    if (!m_selectedProduct)
        return std::nullopt;
    return m_selectedProduct->value(QStringLiteral("id")).toLongLong();
}

int ItemLedgerScreen::visibleShelfCount() const {
    return m_visibleShelf->rowCount();
}

void ItemLedgerScreen::loadMasterProductShelf() {
    // The flag and the spinner are set before the reads, so a throw below leaves the screen in its
    // loading state.
    m_isShelfLoading = true;
    m_body->setCurrentIndex(SpinnerPage);
    sqlite::RowSet products;
    try {
        // The company profile is read again on every load, so a change to the money format shows
        // after a refresh. The movement model gets the same format before its next rows are drawn.
        m_company = company::settingsOf(DatabaseHelper::instance().getCompanyProfile());
        m_movements->setMoney(m_company.moneyFormat());
        products = DatabaseHelper::instance().getAllProducts();
    } catch (const std::exception& e) {
        // The spinner stays until the next load; the top bar still leads back.
        SnackBar::showMessage(this, QStringLiteral("Item ledger load failed: ") + errors::operatorText(e),
                              theme::kNoticeError);
        return;
    }
    // The reads above run before the model is touched, so a failed load keeps the previous shelf
    // in m_shelf.
    m_shelf->setRows(std::move(products));
    // The whole shelf shows again; the search text filters again only at its next change.
    m_visibleShelf->setRule({});
    m_isShelfLoading = false;
    m_body->setCurrentIndex(ContentPage);
    // When the shelf has rows, the first row the proxy shows is picked and its movements are read.
    // With none, showSelected only redraws whatever product is already held.
    if (m_visibleShelf->rowCount() > 0)
        loadHistoricalMovementLedgerForProduct(m_visibleShelf->rowAt(0).toMap());
    else
        showSelected();
}

void ItemLedgerScreen::performSearchFiltering() {
    // The proxy is given the trimmed, lower-cased text; for example, "  ABC " searches for "abc".
    m_visibleShelf->setSearch(m_search->text().trimmed().toLower());
    // The held product stays selected even when the filter hides it. showSelected only moves the
    // highlight to where that product is still listed.
    showSelected();
}

void ItemLedgerScreen::loadHistoricalMovementLedgerForProduct(const QVariantMap& product) {
    // The product is stored and the old movements are cleared before the read. This way the cards
    // show the new product while the spinner stands in the table.
    m_selectedProduct = product;
    m_isLedgerLoading = true;
    m_movements->clear();
    showSelected();
    m_table->setCurrentIndex(TableSpinner);
    try {
        sqlite::Database& db = DatabaseHelper::instance().database();
        // The paged rows are built over this product's id and name, in blocks of kBlockRows.
        // setMovements reads the newest block at once, so an unreadable ledger throws here rather
        // than while scrolling.
        m_movements->setMovements(
            PagedRows(db,
                      std::make_shared<MovementPages>(product.value(QStringLiteral("id")).toLongLong(),
                                                      product.value(QStringLiteral("name")).toString()),
                      MovementPages::kKeyColumns, ItemMovementModel::kBlockRows, QStringLiteral("stock")));
    } catch (const std::exception& e) {
        // On failure the table keeps its spinner, and m_isLedgerLoading stays true until the next
        // pick or refresh.
        SnackBar::showMessage(this, QStringLiteral("Item ledger load failed: ") + errors::operatorText(e),
                              theme::kNoticeError);
        return;
    }
    m_isLedgerLoading = false;
    m_table->setCurrentIndex(m_movements->rowCount() == 0 ? TableEmpty : TableRows);
}

void ItemLedgerScreen::showSelected() {
    if (!m_selectedProduct) {
        m_detail->setCurrentIndex(NothingSelected);
        return;
    }
    const QVariantMap& p = *m_selectedProduct;
    m_detail->setCurrentIndex(Selected);
    m_productName->setText(p.value(QStringLiteral("name")).toString());
    m_cost->setText(stock_views::moneyText(p.value(QStringLiteral("purchase_price")).toDouble(),
                                           m_company.moneyFormat()));
    // The stock is formatted by numtext::real, with " Units" appended.
    m_stock->setText(numtext::real(p.value(QStringLiteral("stock_quantity")).toDouble()) +
                     QStringLiteral(" Units"));
    // The selected row is highlighted where the filter shows it.
    const qint64 id = p.value(QStringLiteral("id")).toLongLong();
    // A linear scan over the visible rows matches the held product by id. The first match is
    // highlighted, and no row is highlighted when the filter hides the product.
    m_shelfView->clearSelection();
    for (int r = 0; r < m_visibleShelf->rowCount(); ++r)
        if (m_visibleShelf->rowAt(r).value("id").toLongLong() == id) {
            m_shelfView->selectRow(r);
            break;
        }
}
