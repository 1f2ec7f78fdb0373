// The product master's page: header, entry pane and list pane, the loads it opens with, and the
// creation, update, lookup and import routines. Each routine reads the form before it raises the
// busy flag, and lowers the flag however it ends, before any fault is shown.
#include "presentation/products/inventory_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/product_store.h"
#include "domain/money.h"
#include "domain/product_csv.h"
#include "domain/product_rules.h"
#include "platform/file_open_dialog.h"
#include "platform/platform.h"
#include "presentation/products/alternate_item_lookup_dialog.h"
#include "presentation/products/import_progress_dialog.h"
#include "presentation/products/import_review_dialog.h"
#include "presentation/products/product_entry_panel.h"
#include "presentation/products/product_list_model.h"
#include "presentation/products/product_list_panel.h"
#include "presentation/products/transaction_fault_dialog.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

ProductStore store() {
    return ProductStore(DatabaseHelper::instance().database());
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    const auto unreadable = [&] {
        return std::runtime_error(QStringLiteral("The file %1 cannot be read: %2")
                                      .arg(QFileInfo(path).fileName(), file.errorString())
                                      .toStdString());
    };
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable();
    if (file.isSequential())
        return file.readAll();
    // Read into a buffer of the file's own size: readAll grows its buffer as it goes, and a sheet
    // of 50 MB would hold more than its size in slack for as long as it is read.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read < 0)
        throw unreadable();
    bytes.truncate(read);
    return bytes;
}

QLabel* trailLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kBrandMuted.name()));
    return label;
}

} // namespace

InventoryScreen::InventoryScreen(QWidget* parent)
    : QWidget(parent), m_entry(new ProductEntryPanel), m_list(new ProductListPanel) {
    setObjectName(QStringLiteral("inventoryScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#inventoryScreen { background: %1; }").arg(theme::kPageBackground.name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());

    auto* body = new QHBoxLayout;
    body->setContentsMargins(18, 16, 18, 16);
    body->setSpacing(16);
    // A short window scrolls the form's fields rather than squeezing them (the panel does).
    body->addWidget(m_entry);
    body->addWidget(m_list, 1);
    layout->addLayout(body, 1);

    connect(m_entry, &ProductEntryPanel::saveRequested, this, &InventoryScreen::save);
    connect(m_entry, &ProductEntryPanel::cancelEditRequested, this, &InventoryScreen::clearAndResetFormState);
    connect(m_entry, &ProductEntryPanel::linkRequested, this, &InventoryScreen::showAlternateItemLookupModal);
    connect(m_list, &ProductListPanel::editRequested, this,
            &InventoryScreen::populateProductFieldsForEditing);
    connect(m_list->importButton(), &QPushButton::clicked, this,
            &InventoryScreen::executeBulkCsvProductImportRoutine);
    connect(m_headerImport, &QPushButton::clicked, this,
            &InventoryScreen::executeBulkCsvProductImportRoutine);
    connect(m_list->searchBox(), &QLineEdit::textChanged, this, &InventoryScreen::handleLiveSearchFiltering);
    // The page opens ready for typing a name (the navigator focuses a page's proxy).
    setFocusProxy(m_entry->nameInput());

    refreshActiveInventoryRecords();
    loadTaxConfiguration();
    // The empty form's prices take the company's places, so it is drawn once the settings are read.
    clearAndResetFormState();
    PageKeys::attach(this, {.save = findChild<QAbstractButton*>(QStringLiteral("inventorySaveButton")),
                            .first = m_entry->nameInput()});
}

QWidget* InventoryScreen::buildHeader() {
    auto* header = new PageHeader(QStringLiteral("Products Entry"));
    QToolButton* back = header->backButton();
    back->setText(QStringLiteral("DASHBOARD"));
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 700; padding: 4px 10px;").arg(theme::kWhite.name()));
    header->addLeading(trailLabel(QStringLiteral("Dashboard")));
    auto* chevron = new QLabel;
    chevron->setPixmap(glyphPixmap(Glyph::ChevronRight, theme::kBrandMuted, 18));
    header->addLeading(chevron);
    m_headerImport = header->addAction(QStringLiteral("inventoryHeaderImportButton"), QIcon(),
                                       QStringLiteral("CSV BULK IMPORT"));
    return header;
}

void InventoryScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPanes();
}

bool InventoryScreen::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The list asks for more room when its rows change.
    if (event->type() == QEvent::LayoutRequest)
        fitPanes();
    return handled;
}

void InventoryScreen::fitPanes() {
    // The form takes under a third of the page, between what its fields need and what they use,
    // and gives way when the list beside it needs the room to keep its figures whole.
    const int listRoom = width() - 2 * 18 - 16 - m_list->minimumSizeHint().width();
    const int least = m_entry->leastWidth();
    m_entry->setFixedWidth(std::max(least, std::min(qBound(360, width() * 3 / 10, 440), listRoom)));
}

double InventoryScreen::defaultTaxPercent() const {
    return products::defaultTaxPercent(m_company);
}

void InventoryScreen::setBusy(bool busy) {
    m_isBusy = busy;
    m_entry->setBusy(busy);
    m_headerImport->setEnabled(!busy);
    m_list->importButton()->setEnabled(!busy);
}

void InventoryScreen::loadTaxConfiguration() {
    try {
        if (const std::optional<QVariantMap> settings = store().taxSettings()) {
            m_company = company::settingsOf(settings);
            m_taxEnabled = m_company.taxEnabled;
            const QVariant regime = settings->value(QStringLiteral("tax_regime"));
            m_taxRegime = regime.isNull() ? QStringLiteral("NONE") : regime.toString();
        }
    } catch (const std::exception& e) {
        showErrorDialog(faultText(e, false));
    }
    // Also after a failed load: the field then shows the tax a product without one would get.
    m_entry->setTaxText(products::taxFieldText(defaultTaxPercent()));
    m_entry->setPlaces(m_company.places);
    m_list->model()->setMoney(m_company.moneyFormat());
}

void InventoryScreen::refreshActiveInventoryRecords() {
    runReportingFaults(false, [this] {
        setBusy(true);
        reloadProducts();
    });
}

void InventoryScreen::reloadProducts() {
    m_allProducts = store().allProducts().toMaps();
    // A reload shows every product again; the search box keeps its text and filters again at
    // its next change.
    m_list->model()->setQuery(QString());
    m_list->model()->setProducts(m_allProducts);
}

void InventoryScreen::handleLiveSearchFiltering() {
    m_list->model()->setQuery(m_list->searchBox()->text());
}

void InventoryScreen::populateProductFieldsForEditing(const QVariantMap& product) {
    m_editedProductId = product.value(QStringLiteral("id")).toLongLong();
    m_entry->setText(products::entryTextOf(product, defaultTaxPercent(), m_company.places,
                                           m_company.moneyFormat().fixedPlaces));
    m_entry->setEditMode(true);
    m_list->model()->setEditedId(m_editedProductId);
    m_entry->nameInput()->setFocus(Qt::OtherFocusReason);
}

void InventoryScreen::clearAndResetFormState() {
    m_editedProductId.reset();
    m_entry->setText({.sellingPrice = money::real(0.0, m_company.moneyFormat()),
                      .costRate = money::real(0.0, m_company.moneyFormat()),
                      .stock = QStringLiteral("0"),
                      .taxPercent = products::taxFieldText(defaultTaxPercent()),
                      .unit = products::units().first()});
    m_entry->setEditMode(false);
    m_list->model()->setEditedId(std::nullopt);
    // Ready for the next product (the save button, disabled while busy, gave the focus away).
    m_entry->nameInput()->setFocus(Qt::OtherFocusReason);
}

void InventoryScreen::showAlternateItemLookupModal() {
    if (const std::optional<QVariantMap> chosen = AlternateItemLookupDialog::choose(this, m_allProducts))
        m_entry->setAlternateCode(products::linkCodeOf(*chosen));
}

void InventoryScreen::save() {
    if (m_editedProductId)
        processProductUpdateRoutine();
    else
        processSingleProductCreationRoutine();
}

void InventoryScreen::processSingleProductCreationRoutine() {
    if (!m_entry->validate())
        return;
    runReportingFaults(true, [this] {
        const products::ProductEntry entry = products::captureEntry(m_entry->text(), defaultTaxPercent());
        setBusy(true);
        ProductStore productStore = store();
        if (const std::optional<QVariantMap> clash = productStore.findClash(entry.itemCode, entry.barcode))
            throw Refusal(products::creationClashMessage(*clash, entry.itemCode, entry.barcode));
        const products::PostingStamp stamp = products::postingStamp(platform::clock().now());
        productStore.createProduct(entry, stamp.suffix, stamp.when);
        clearAndResetFormState();
        reloadProducts();
        SnackBar::showMessage(this,
                              QStringLiteral("🎉 Product and associated ledger entries posted successfully!"),
                              theme::kSuccess);
    });
}

void InventoryScreen::processProductUpdateRoutine() {
    if (!m_entry->validate() || !m_editedProductId)
        return;
    const qint64 id = *m_editedProductId;
    runReportingFaults(true, [this, id] {
        products::EntryText text = m_entry->text();
        // Cost and stock belong to the postings: the update neither reads nor writes them.
        text.costRate.clear();
        text.stock.clear();
        const products::ProductEntry entry = products::captureEntry(text, defaultTaxPercent());
        setBusy(true);
        ProductStore productStore = store();
        if (const std::optional<QVariantMap> clash =
                productStore.findClash(entry.itemCode, entry.barcode, id))
            throw Refusal(products::updateClashMessage(*clash, entry.itemCode, entry.barcode));
        productStore.updateProduct(id, entry);
        clearAndResetFormState();
        reloadProducts();
        SnackBar::showMessage(this, QStringLiteral("🎉 Product parameters updated successfully!"),
                              theme::kSuccess);
    });
}

void InventoryScreen::executeBulkCsvProductImportRoutine() {
    const std::optional<QString> path = platform::fileOpenDialog().openFile(
        QStringLiteral("Choose the product sheet to import"), QStringLiteral("csv"));
    if (!path)
        return;
    // The import's own refusals are shown whole, "Exception: " and all.
    runReportingFaults(false, [this, &path] {
        setBusy(true);
        // The reading and the posting each run on a connection and a thread of their own, so that
        // the window paints and answers while a sheet of a million lines is read and posted.
        const QString book = DatabaseHelper::instance().database().path();
        const QString fileName = QFileInfo(*path).fileName();
        const double tax = products::defaultTaxPercent(m_company);
        const int places = m_company.places;
        std::optional<products::CsvImport> import;
        const bool read = ImportProgressDialog::run(
            this, ImportProgressDialog::kReadingText, [&](const products::ReadProgress& progress) {
                auto connection = sqlite::Database::openPlain(book);
                import = ProductStore(*connection)
                             .readImportSheet(readWholeFile(*path), fileName, tax, places, progress);
            });
        // The busy flag is down while the operator reviews, and raised again for the posting. A
        // file with lines to correct is shown in full but cannot be confirmed.
        setBusy(false);
        if (!read) {
            SnackBar::showMessage(this, kImportCancelledText, theme::kNoticeError);
            return;
        }
        if (!ImportReviewDialog::review(this, *import, m_company.moneyFormat()) || !import->postable())
            return;
        setBusy(true);
        // A book found damaged takes no posting, on this connection as on the window's.
        if (const std::optional<QString> fault = DatabaseHelper::instance().bookFault())
            throw BookFault(*fault);
        const products::PostingStamp stamp = products::postingStamp(platform::clock().now());
        const bool posted = ImportProgressDialog::run(
            this, ImportProgressDialog::kPostingText, [&](const products::ReadProgress& progress) {
                auto connection = sqlite::Database::openPlain(book);
                ProductStore(*connection).importProducts(*import, stamp.suffix, stamp.when, progress);
            });
        if (!posted) {
            SnackBar::showMessage(this, kImportCancelledText, theme::kNoticeError);
            return;
        }
        reloadProducts();
        SnackBar::showMessage(
            this,
            QStringLiteral("🎉 Bulk sheet containing %1 items integrated safely.").arg(import->rows.size()),
            theme::kSuccess);
    });
}

void InventoryScreen::runReportingFaults(bool withoutExceptionMarks, const std::function<void()>& routine) {
    std::optional<QString> fault;
    try {
        routine();
    } catch (const std::exception& e) {
        fault = faultText(e, withoutExceptionMarks);
    }
    // The flag comes down first: the form is usable again while the operator reads the fault.
    setBusy(false);
    if (fault)
        showErrorDialog(*fault);
}

QString InventoryScreen::faultText(const std::exception& e, bool withoutExceptionMarks) {
    // The operator never reads a statement; the console line carries it.
    if (dynamic_cast<const sqlite::DatabaseError*>(&e))
        platform::log(QStringLiteral("Product Master Error: ") + errors::consoleText(e));
    QString text = errors::operatorText(e);
    if (withoutExceptionMarks)
        text.remove(QStringLiteral("Exception:"));
    return text;
}

void InventoryScreen::showErrorDialog(const QString& text) {
    // A fault of the opening loads waits until the page stands in the window.
    if (!isVisible()) {
        QTimer::singleShot(0, this, [this, text] { TransactionFaultDialog::report(this, text); });
        return;
    }
    TransactionFaultDialog::report(this, text);
}
