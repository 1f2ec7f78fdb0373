// The inventory audit's page: the document list, its search and the selected document's detail.
#include "presentation/stock/inventory_audit_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/stock_audit_store.h"
#include "domain/stock_views.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/pane_row.h"
#include "presentation/widgets/stock_view_parts.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/work_room.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace stock_views;

namespace {

// Long enough to span the keys of a word typed, short enough to read as the list answering it.
constexpr int kSearchPauseMs = 150;

// Each enum's values are the page indexes of its QStackedWidget, in the order the build functions
// add the pages. Adding or reordering a page means updating the matching enum.
enum ListPage { ListRows, ListError };
enum ListBody { ListTable, ListEmpty };
enum DetailPage { DetailPrompt, DetailError, DetailShown };
enum LinesPage { LinesTable, LinesEmpty };

// A null cell counts as zero, so a line missing its quantity or rate adds nothing to a total and
// shows as 0.
double realOrZero(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// The document's kind code, derived from its type, number and direction together; both the KIND
// column and the detail card use it.
QString kindOf(const sqlite::RowView& row) {
    return documentKindCode(row.value("voucher_type"), row.value("voucher_number"),
                            row.value("voucher_direction"));
}

} // namespace

InventoryAuditScreen::InventoryAuditScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("inventoryAuditScreen"));
    // The models come first because buildListPane hands m_listed to its table and buildDetailPane
    // hands m_lines to its table.
    buildModels();
    QFrame* bar = buildTopBar();
    buildListPane();
    buildDetailPane();

    // The list keeps the room its columns claim; on a window too narrow for both panes it stands
    // above the document's lines.
    auto* panes = new PaneRow(m_listPane, 2, m_detailPane, 3);
    panes->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(bar);
    column->addWidget(panes, 1);

    // The first load runs only after every page exists, because refreshHeaders switches the list
    // and detail stacks.
    refreshHeaders();
    PageKeys::attach(this, {});
}

void InventoryAuditScreen::buildModels() {
    // A factory for cell formatters that show the stored text, or the given fallback when the cell
    // is null.
    auto text = [](const char* fallback) {
        return [fallback](const QVariant& cell, const sqlite::RowView&) {
            return cell.isNull() ? QString::fromUtf8(fallback) : cell.toString();
        };
    };
    m_headers = new RowSetModel(
        {RowSetColumn(QStringLiteral("VOUCHER"), QStringLiteral("voucher_number")).withText(text("N/A")),
         RowSetColumn(QStringLiteral("DIRECTION"), QStringLiteral("voucher_direction"))
             .withText(text("OUTWARD"))
             .withColour([](const QVariant& cell, const sqlite::RowView&) {
                 // A null direction is not "INWARD", so it takes the blue colour, which matches
                 // the "OUTWARD" text shown for it.
                 return cell.toString() == QLatin1String("INWARD") ? theme::kSuccess : theme::kAccentBlue;
             }),
         RowSetColumn(QStringLiteral("PARTY"), QStringLiteral("party_name"))
             .withText(text("Walk-In Counter Client")),
         RowSetColumn(QStringLiteral("KIND"), QStringLiteral("voucher_type"))
             .withText([](const QVariant&, const sqlite::RowView& row) { return kindLabel(kindOf(row)); }),
         RowSetColumn(QStringLiteral("DATE"), QStringLiteral("voucher_date"))
             .withText(
                 [](const QVariant& cell, const sqlite::RowView&) { return cell.toString().left(10); })},
        this);
    m_listed = new RowRuleProxy(this);
    m_listed->setSourceModel(m_headers);
    // Search looks only at the voucher number and the party name; applySearch hands over the typed
    // text in lower case.
    m_listed->setSearched([](const sqlite::RowView& row) {
        return QVariantList{row.value("voucher_number"), row.value("party_name")};
    });
    // A factory for plain numeric formatters with a fixed number of decimals; QTY uses zero, so a
    // quantity of 12.0 shows as "12".
    auto number = [](int decimals) {
        return [decimals](const QVariant& cell, const sqlite::RowView&) {
            return QString::number(realOrZero(cell), 'f', decimals);
        };
    };
    m_lines = new RowSetModel(
        {RowSetColumn(QStringLiteral("ITEMIZED CATALOG DESCRIPTION"), QStringLiteral("item_name"))
             .withText(text("Product SKU unresolved")),
         RowSetColumn(QStringLiteral("QTY"), QStringLiteral("quantity"), Qt::AlignRight | Qt::AlignVCenter)
             .withText(number(0)),
         RowSetColumn(QStringLiteral("RATE"), QStringLiteral("rate"), Qt::AlignRight | Qt::AlignVCenter)
             .withText([this](const QVariant& cell, const sqlite::RowView&) {
                 // Money columns capture this and call amountText when each cell is drawn, so they
                 // follow m_company as refreshHeaders last loaded it.
                 return amountText(realOrZero(cell));
             }),
         RowSetColumn(QStringLiteral("TAX %"), QStringLiteral("tax_rate"), Qt::AlignRight | Qt::AlignVCenter)
             .withText([](const QVariant& cell, const sqlite::RowView&) {
                 // Whole-number percentage: a tax rate of 18.0 shows as "18%".
                 return QString::number(realOrZero(cell), 'f', 0) + QStringLiteral("%");
             }),
         RowSetColumn(QStringLiteral("TOTAL COST"), QStringLiteral("rate"), Qt::AlignRight | Qt::AlignVCenter)
             .withText([this](const QVariant&, const sqlite::RowView& row) {
                 // Bound to the rate column but computed from the row: quantity 3 at rate 12.5
                 // shows amountText(37.5). This is the same product that onHeaderSelected sums
                 // into the gross subtotal.
                 return amountText(realOrZero(row.value("quantity")) * realOrZero(row.value("rate")));
             })},
        this);
}

QFrame* InventoryAuditScreen::buildTopBar() {
    QHBoxLayout* actions = nullptr;
    // stockTopBar fills actions with the bar's action layout, which the sync button joins.
    QFrame* bar = stockTopBar(this, QStringLiteral("INVENTORY STOCK AUDIT VIEW"), &actions);
    auto* sync = new QToolButton;
    sync->setObjectName(QStringLiteral("inventoryAuditSync"));
    sync->setIcon(glyphIcon(Glyph::Refresh, theme::kWhite, 18));
    sync->setToolTip(QStringLiteral("Reload Database Sync"));
    // Reloading through refreshHeaders also drops the current selection and returns the detail
    // pane to its prompt.
    connect(sync, &QToolButton::clicked, this, &InventoryAuditScreen::refreshHeaders);
    actions->addWidget(sync);
    return bar;
}

// Left: search, band with its count, the list.
void InventoryAuditScreen::buildListPane() {
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("inventoryAuditSearch"));
    keyboard::markAsFilter(m_search);
    m_search->setPlaceholderText(QStringLiteral("Search Voucher No / Party..."));
    // The clear button shows only while there is text, and empties field and search alike.
    m_search->setClearButtonEnabled(true);
    setStyleRole(m_search, StyleRole::FilledInput);
    // A book's year of documents is searched once typing pauses, never between two keys.
    m_searchPause = new QTimer(this);
    m_searchPause->setSingleShot(true);
    m_searchPause->setInterval(kSearchPauseMs);
    connect(m_searchPause, &QTimer::timeout, this, &InventoryAuditScreen::applySearch);
    // Each key stores the text and restarts the single-shot timer; start() on a running timer
    // restarts its interval, so applySearch runs once, 150 ms after the last key.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_searchText = t;
        m_searchPause->start();
    });
    m_band = stockLabel(QStringLiteral("inventoryAuditBand"));
    m_badge = stockLabel(QStringLiteral("inventoryAuditCount"));
    auto* band = new QFrame;
    band->setStyleSheet(
        QStringLiteral("QFrame { background: #1E293B; } QLabel { color: white; font-weight: bold; }"));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->addWidget(m_band, 1);
    bandRow->addWidget(m_badge);
    m_headerView = stockTable(QStringLiteral("inventoryAuditDocuments"), m_listed);
    // Numbers, directions and dates stay whole; the party, then the kind, give way.
    (new ColumnFit(m_headerView, 2, {3}))->claimLeastWidth(kLeastDescribingCharacters);
    work_room::keepRoomForRows(m_headerView);
    // The picked index is a row of the proxy, not of m_headers; onHeaderSelected reads it back
    // through m_listed.
    keyboard::onPick(m_headerView, [this](const QModelIndex& index) { onHeaderSelected(index.row()); });
    m_listBody = new QStackedWidget;
    m_listBody->addWidget(m_headerView);
    m_listBody->addWidget(centredPage(stockLabel(QStringLiteral("inventoryAuditNoMatch"),
                                                 QStringLiteral("No warehouse files match criteria."))));
    auto* listRows = new QWidget;
    auto* listColumn = new QVBoxLayout(listRows);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->addWidget(m_search);
    listColumn->addWidget(band);
    listColumn->addWidget(m_listBody, 1);
    m_listError = stockLabel(QStringLiteral("inventoryAuditListError"));
    m_listError->setStyleSheet(QStringLiteral("color: #BA1A1A;"));
    m_listPane = new QStackedWidget;
    m_listPane->addWidget(listRows);
    // Page order here is ListRows then ListError, matching the ListPage enum.
    m_listPane->addWidget(centredPage(m_listError));
}

// Right: prompt, error, or the document.
void InventoryAuditScreen::buildDetailPane() {
    m_detailError = stockLabel(QStringLiteral("inventoryAuditDetailError"));
    m_detailError->setStyleSheet(QStringLiteral("color: #BA1A1A;"));
    m_profile = stockLabel(QStringLiteral("inventoryAuditProfile"));
    m_kind = stockLabel(QStringLiteral("inventoryAuditKind"));
    m_kind->setStyleSheet(QStringLiteral("color: #EF6C00; font-weight: bold;"));
    m_narration = stockLabel(QStringLiteral("inventoryAuditNarration"));
    auto* card = new QFrame;
    setStyleRole(card, StyleRole::Card);
    auto* cardColumn = new QVBoxLayout(card);
    auto* cardHead = new QHBoxLayout;
    cardHead->addWidget(m_profile, 1);
    cardHead->addWidget(m_kind);
    cardColumn->addLayout(cardHead);
    cardColumn->addWidget(m_narration);
    auto* linesView = stockTable(QStringLiteral("inventoryAuditLines"), m_lines);
    (new ColumnFit(linesView, 0))->claimLeastWidth(kLeastDescribingCharacters);
    m_linesBody = new QStackedWidget;
    m_linesBody->addWidget(linesView);
    m_linesBody->addWidget(centredPage(
        stockLabel(QStringLiteral("inventoryAuditNoLines"),
                   QStringLiteral("No breakdown inventory lot entries matched to parent keys."))));
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("inventoryAuditFooter"));
    // m_footer stays empty until showFooter fills it for a selected document.
    m_footer = new QVBoxLayout(footer);
    auto* shown = new QWidget;
    auto* shownColumn = new QVBoxLayout(shown);
    shownColumn->setContentsMargins(0, 0, 0, 0);
    shownColumn->addWidget(card);
    shownColumn->addWidget(m_linesBody, 1);
    shownColumn->addWidget(footer);
    auto* prompt = new QWidget;
    auto* promptColumn = new QVBoxLayout(prompt);
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(Glyph::FactCheck, theme::kMutedText, 48));
    promptColumn->addStretch(1);
    promptColumn->addWidget(icon, 0, Qt::AlignHCenter);
    // The prompt spans the pane and centres its lines, so it gets the height its lines need.
    auto* promptText = stockLabel(QStringLiteral("inventoryAuditPrompt"),
                                  QStringLiteral("Select an operational warehouse receipt ledger to view "
                                                 "quantities and nested taxes."));
    promptText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    promptColumn->addWidget(promptText);
    promptColumn->addStretch(1);
    m_detailPane = new QStackedWidget;
    m_detailPane->addWidget(prompt);
    m_detailPane->addWidget(centredPage(m_detailError));
    // Pages are added in DetailPrompt, DetailError, DetailShown order, matching the DetailPage
    // enum.
    m_detailPane->addWidget(shown);
}

int InventoryAuditScreen::listedCount() const {
    // The count after the current search, not the count of every loaded document.
    return m_listed->rowCount();
}

void InventoryAuditScreen::refreshHeaders() {
    // Selection and totals are cleared before loading, so a failed load leaves no stale document
    // behind the prompt.
    m_selectedVoucherId.reset();
    m_selectedVoucherNumber.clear();
    m_selectedVoucherType.clear();
    m_selectedNarration.clear();
    m_grossSubtotal = m_cgstAmount = m_sgstAmount = m_igstAmount = m_vatAmount = m_documentTotal = 0.0;
    m_detailPane->setCurrentIndex(DetailPrompt);
    try {
        // Company settings load before the rows, so the money columns format with the current
        // settings when the new rows are drawn.
        m_company = company::settingsOf(DatabaseHelper::instance().getCompanyProfile());
        m_headers->setRows(StockAuditStore(DatabaseHelper::instance().database()).auditDocuments());
    } catch (const std::exception& e) {
        // On failure the list pane shows only the error, and the rows from any earlier load stay
        // in m_headers unseen.
        m_listError->setText(QStringLiteral("SQL Error: ") + errors::operatorText(e));
        m_listPane->setCurrentIndex(ListError);
        return;
    }
    m_listPane->setCurrentIndex(ListRows);
    // Re-applies whatever text the field holds. Since the selection was just reset, no row is
    // reselected.
    applySearch();
}

void InventoryAuditScreen::applySearch() {
    // Stopping the timer keeps a pending pause from running the same search a second time after a
    // direct call.
    m_searchPause->stop();
    m_listed->setSearch(m_searchText.toLower());
    // The band reads "FILTERED RESULT" for any non-empty text, even a field holding only spaces.
    m_band->setText(m_searchText.isEmpty() ? QStringLiteral("STOCK TRANSACTIONS")
                                           : QStringLiteral("FILTERED RESULT"));
    m_badge->setText(QString::number(m_listed->rowCount()));
    m_listBody->setCurrentIndex(m_listed->rowCount() == 0 ? ListEmpty : ListTable);
    // The selected document stays selected where the filter still lists it.
    m_headerView->clearSelection();
    // A linear scan of the filtered rows by "id"; if the selected document is filtered out, no row
    // stays selected, but the detail pane keeps showing it.
    if (m_selectedVoucherId)
        for (int r = 0; r < m_listed->rowCount(); ++r)
            if (m_listed->rowAt(r).value("id").toLongLong() == *m_selectedVoucherId) {
                m_headerView->selectRow(r);
                break;
            }
}

void InventoryAuditScreen::onHeaderSelected(int listedRow) {
    const sqlite::RowView row = m_listed->rowAt(listedRow);
    // The id and header fields are taken from the list row before the store is read, so they are
    // already set even if the read below fails.
    m_selectedVoucherId = row.value("id").toLongLong();
    const QVariant number = row.value("voucher_number");
    m_selectedVoucherNumber = number.isNull() ? QStringLiteral("N/A") : number.toString();
    m_selectedVoucherType = kindOf(row);
    try {
        StockAuditStore store(DatabaseHelper::instance().database());
        const QVariantMap header = store.auditDocument(*m_selectedVoucherId);
        const QString narration = header.value("narration").toString();
        // A blank or whitespace-only narration is replaced by a fixed note.
        m_selectedNarration =
            narration.trimmed().isEmpty()
                ? QStringLiteral("No standard narration notes supplied for this transaction.")
                : narration;
        sqlite::RowSet lines = store.auditLines(*m_selectedVoucherId);
        double gross = 0.0;
        // The gross subtotal is recomputed from the lines rather than read from the header. For
        // example, lines of 2 at 50 and 1 at 30 give 130. The taxes and the total below come from
        // the header's stored fields.
        for (const sqlite::RowView line : lines)
            gross += realOrZero(line.value("quantity")) * realOrZero(line.value("rate"));
        m_grossSubtotal = gross;
        m_cgstAmount = realOrZero(header.value("cgst_total"));
        m_sgstAmount = realOrZero(header.value("sgst_total"));
        m_igstAmount = realOrZero(header.value("igst_total"));
        m_vatAmount = realOrZero(header.value("vat_total"));
        m_documentTotal = realOrZero(header.value("total_amount"));
        // The lines are moved into the model only after the loop has finished reading them.
        m_lines->setRows(std::move(lines));
    } catch (const std::exception& e) {
        m_detailError->setText(QStringLiteral("SQL Extraction Error: ") + errors::operatorText(e));
        // On failure the error page replaces the detail; m_lines keeps the previous document's
        // rows, and the card and footer are not rebuilt.
        m_detailPane->setCurrentIndex(DetailError);
        return;
    }
    m_profile->setText(QStringLiteral("AUDITING FILE PROFILE: ") + m_selectedVoucherNumber);
    m_kind->setText(kindLabel(m_selectedVoucherType));
    m_narration->setText(QStringLiteral("System Narration: ") + m_selectedNarration);
    // showFooter runs after every total has been set, because it reads the members, not the store.
    m_linesBody->setCurrentIndex(m_lines->rowCount() == 0 ? LinesEmpty : LinesTable);
    showFooter();
    m_detailPane->setCurrentIndex(DetailShown);
}

QString InventoryAuditScreen::amountText(double amount) const {
    return stock_views::moneyText(amount, m_company.moneyFormat());
}

void InventoryAuditScreen::addTaxMetricRow(const QString& caption, double amount, const QColor& valueColor,
                                           bool large) {
    auto* row = new QHBoxLayout;
    auto* label = stockLabel(QString(), caption);
    // The value is drawn in the system's fixed-width font, bold, and 1.3 times larger for the
    // grand total. Its colour goes in as a style sheet built from the colour's name.
    auto* value = stockLabel(QStringLiteral("inventoryAuditFooterValue"), amountText(amount));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setBold(true);
    if (large)
        mono.setPointSizeF(mono.pointSizeF() * 1.3);
    value->setFont(mono);
    value->setStyleSheet(QStringLiteral("color: ") + valueColor.name() + QLatin1Char(';'));
    row->addWidget(label, 1);
    row->addWidget(value);
    // Each metric is a nested layout in m_footer, which is why showFooter has to empty nested
    // layouts as well as plain widgets.
    m_footer->addLayout(row);
}

void InventoryAuditScreen::showFooter() {
    // Empties the footer before rebuilding it. A tax row's label and value are deleted from inside
    // its layout item. The divider is a direct widget item and is deleted through item->widget().
    // Deleting a layout item that is a layout deletes that layout.
    while (QLayoutItem* item = m_footer->takeAt(0)) {
        if (QLayout* l = item->layout())
            while (QLayoutItem* inner = l->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        delete item->widget();
        delete item;
    }
    // The gross subtotal always shows. Each tax head below shows only when it is above zero, so
    // zero and negative amounts are left out.
    addTaxMetricRow(QStringLiteral("Items Gross Subtotal:"), m_grossSubtotal, theme::kNavy);
    if (m_cgstAmount > 0)
        addTaxMetricRow(QStringLiteral("Central CGST Reconciled Balance:"), m_cgstAmount, theme::kAccentBlue);
    if (m_sgstAmount > 0)
        addTaxMetricRow(QStringLiteral("State SGST Reconciled Balance:"), m_sgstAmount, theme::kAccentBlue);
    if (m_igstAmount > 0)
        addTaxMetricRow(QStringLiteral("Integrated IGST Bound Pool:"), m_igstAmount, theme::kWarning);
    if (m_vatAmount > 0)
        // The fifth head holds the tax of any regime but Indian GST: a sales-tax book names its own.
        addTaxMetricRow(m_company.isUaeVat() || m_company.isIndianGst()
                            ? QStringLiteral("Gulf Council VAT 5% Gross:")
                            : m_company.taxLabel() + QStringLiteral(" Gross:"),
                        m_vatAmount, theme::kAccentPurple);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    m_footer->addWidget(line);
    // The grand total closes the footer in the large font, below the divider.
    addTaxMetricRow(QStringLiteral("TAX INCLUSIVE GRAND TOTAL MATRICES"), m_documentTotal, theme::kSuccess,
                    true);
}
