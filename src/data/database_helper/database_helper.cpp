// The single DatabaseHelper, the lazily opened database handle, and the operations, each handed
// to the part of this folder that holds it.
#include "data/database_helper.h"

#include "base/errors.h"
#include "data/database_backup.h"
#include "data/database_helper/company_profile.h"
#include "data/database_helper/factory_wipe.h"
#include "data/database_helper/general_ledger.h"
#include "data/database_helper/gst_returns.h"
#include "data/database_helper/index_set.h"
#include "data/database_helper/localisation_masters.h"
#include "data/database_helper/lookups.h"
#include "data/database_helper/paid_sale_bills.h"
#include "data/database_helper/schema.h"
#include "data/database_helper/schema_check.h"
#include "data/database_helper/schema_opening.h"
#include "data/database_helper/schema_upgrade.h"
#include "data/database_helper/stock_queries.h"
#include "data/database_helper/voucher_numbering.h"
#include "data/stores/expenses_store.h"
#include "data/stores/purchase_store.h"
#include "data/stores/return_posting_store.h"
#include "domain/configuration_rules.h"
#include "platform/platform.h"

#include <QDir>

#include <utility>

using sqlite::Database;
using sqlite::RowSet;

// A function-local static, built on the first call and kept for the life of the process; the
// constructor is private, so every caller shares this one object and its open handle.
DatabaseHelper& DatabaseHelper::instance() {
    static DatabaseHelper helper;
    return helper;
}

// Creates the user data folder, and any folder above it, each time the path is asked for, so that
// a first start can create the book there; the path is always that folder joined with kFileName.
QString DatabaseHelper::databasePath() const {
    const QString folder = platform::paths().userDataFolder();
    QDir().mkpath(folder);
    return QDir(folder).filePath(kFileName);
}

// Every operation below goes through here, so whichever runs first opens the book; initDB's result
// is assigned only once it returns, so an open that throws leaves m_database null and the next
// call starts over.
Database& DatabaseHelper::database() {
    if (!m_database)
        m_database = initDB();
    return *m_database;
}

namespace {
// SQLite sorts in memory up to the size of its page cache and spills to temporary files beyond:
// a year's ledger of a busy account sorts some ten megabytes. The cache also holds every page a
// report has read, so that the next report finds them. In kibibytes (a negative cache size).
constexpr int kCacheKiB = 64 * 1024;
} // namespace

std::shared_ptr<Database> DatabaseHelper::initDB() {
    SchemaOpening opening(databasePath(), kSchemaVersion);
    std::shared_ptr<Database> db;
    // Only a BookFault is caught, and it is thrown again with the newest-backup sentence appended
    // and the same newBookOffered flag. m_database is still null here, so that sentence looks only
    // in the default backup folder and the data folder.
    try {
        db = opening.open(&DatabaseHelper::createDB, &DatabaseHelper::upgradeDB);
        if (const QString fault = SchemaOpening::tablesFault(*db); !fault.isEmpty())
            throw BookFault(fault);
    } catch (const BookFault& fault) {
        throw BookFault(fault.message() + QLatin1Char(' ') + newestBackupText(), fault.newBookOffered());
    }
    // keptCopy is non-empty only when the open kept a copy before upgrading; the notice waits
    // until takeOpeningNotice is called.
    if (!opening.keptCopy().isEmpty())
        m_openingNotice =
            SchemaOpening::upgradeNotice(opening.fileVersion(), kSchemaVersion, opening.keptCopy());
    // A damaged book takes no posting: each write waits for the check, and is refused once it found damage.
    db->setWriteGate([this] {
        // The gate runs before each write and calls bookFault, so a write waits for a running
        // check and throws once the check reports damage.
        if (const std::optional<QString> fault = bookFault())
            throw BookFault(*fault);
    });
    // The file's pages are read into the page cache rather than through a memory map, whatever
    // the SQLite build's default: every page of a map costs a fault of its own the first time the
    // process reads it, which on a virtual machine that maps memory in software takes some tens
    // of microseconds, and the first report of a process reads thousands of pages. The page cache
    // grows in the heap only as far as the reads go, so a start that reads little holds little.
    db->execute(QStringLiteral("PRAGMA mmap_size = 0"));
    // A negative cache_size is read as kibibytes, so this asks for 64 × 1024 = 65536 KiB, a 64 MiB
    // cache.
    db->execute(QStringLiteral("PRAGMA cache_size = -") + QString::number(kCacheKiB));
    // Runs on every open, so a file created by an earlier version also gets the indexes the reads
    // rely on.
    ensureIndexes(*db);
    // Also runs on every open, after the upgrade, on the handle that is not yet stored in
    // m_database.
    SchemaUpgrade(*db).nameTaxAccountAfterRegime();
    // A non-empty text from settling paid sale bills is joined to any upgrade notice with a space,
    // so the operator gets both in one notice.
    if (const QString settled = PaidSaleBills::runAtOpening(*db, databasePath()); !settled.isEmpty())
        m_openingNotice = m_openingNotice.isEmpty() ? settled : m_openingNotice + QLatin1Char(' ') + settled;
    return db;
}

// Drops the check, the cached fault and this helper's handle before the file is renamed; the next
// database() call then opens a new book at the same path.
QString DatabaseHelper::setUnreadableBookAside(const QDateTime& now) {
    m_check.reset();
    m_bookFault.reset();
    m_database.reset();
    const QString path = databasePath();
    const QFileInfo book(path);
    // The name is the book's base name, "_unreadable_" and the moment, written with dashes in
    // place of colons so that it stays a valid file name.
    const QString stem = book.completeBaseName() + QStringLiteral("_unreadable_") +
                         now.toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QString aside;
    // The first name tried has no number; each name already taken moves on to "-2", "-3", and so
    // on, so a book set aside earlier is never written over.
    for (int n = 1;; ++n) {
        aside = book.absoluteDir().filePath(stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) +
                                            QStringLiteral(".db"));
        if (!QFileInfo::exists(aside))
            break;
    }
    // When the rename fails the handle has already been dropped, so the next use reopens the same
    // unreadable file, and the caller gets a Refusal naming the intended path.
    if (!QFile::rename(path, aside))
        throw Refusal(
            QStringLiteral("The book could not be set aside as %1.").arg(QDir::toNativeSeparators(aside)));
    // What SQLite kept beside the file belongs to it, not to the new book.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    // The notice replaces whatever notice was pending, so the start reports only where the
    // unreadable file is kept.
    platform::log(QStringLiteral("The unreadable book is kept aside at ") + aside);
    m_openingNotice = QStringLiteral("A new book was started. The file that could not be read as a book is "
                                     "kept aside at %1.")
                          .arg(QDir::toNativeSeparators(aside));
    return aside;
}

// Clears everything that setUnreadableBookAside clears, and the pending notice too, then closes
// every handle the sqlite layer holds, so the next test opens its own file.
void DatabaseHelper::resetForTests() {
    m_check.reset();
    m_bookFault.reset();
    m_openingNotice.clear();
    m_database.reset();
    Database::closeAllForTests();
}

// --- the book's soundness

QString DatabaseHelper::takeOpeningNotice() {
    // The notice is handed out once: exchange returns it and leaves an empty string in its place.
    return std::exchange(m_openingNotice, QString());
}

// Any earlier check is dropped and its finding forgotten, so only this check decides bookFault;
// database() may open the book here, and throw if the open fails.
void DatabaseHelper::startIntegrityCheck() {
    m_check.reset();
    m_bookFault.reset();
    m_check = std::make_unique<SchemaCheck>(database().path());
}

// True when no check was ever started, so a caller that waits on this never waits forever.
bool DatabaseHelper::integrityCheckFinished() const {
    return !m_check || m_check->finished();
}

// A fault already found is returned without asking again. With no check or no open book, whatever
// is held is returned, which is nothing unless a fault was found earlier.
std::optional<QString> DatabaseHelper::bookFault() {
    if (m_bookFault || !m_check || !m_database)
        return m_bookFault;
    // result() waits for the check to end. An empty finding is not cached, so a sound book is
    // asked again on each call.
    const QString found = m_check->result();
    if (found.isEmpty())
        return std::nullopt;
    // Built only once, on the first finding, so the log line and the switch to query_only happen
    // once per check.
    m_bookFault =
        QStringLiteral("This book is damaged: SQLite's check of its pages found \"%1\". No posting is "
                       "taken into it. ")
            .arg(found) +
        newestBackupText();
    platform::log(QStringLiteral("The book's pages do not hold together: ") + found);
    // Nothing else writes to it either.
    m_database->execute(QStringLiteral("PRAGMA query_only = ON"));
    return m_bookFault;
}

// Folders are searched with the profile's backup_path first when the book gives it up, then the
// default backup folder, then the data folder.
QString DatabaseHelper::newestBackupText() {
    const QString dataFolder = platform::paths().userDataFolder();
    QStringList folders = {configuration::defaultBackupFolder(dataFolder), dataFolder};
    // A damaged book may not give its profile up; the folders that need none are looked in all the same.
    if (m_database) {
        // Any std::exception from reading the profile is swallowed, so a damaged book still gets a
        // sentence built from the two folders that need no profile.
        try {
            const QVariant stored = m_database
                                        ->rawQueryFirst(QStringLiteral(
                                            "SELECT backup_path FROM company_profile ORDER BY id LIMIT 1"))
                                        .value("backup_path");
            // A NULL backup_path adds no folder.
            if (!stored.isNull())
                folders.prepend(stored.toString());
        } catch (const std::exception&) {
        }
    }
    const QFileInfo newest = backup::newestCopy(folders);
    // When no copy is found the sentence names the first folder searched, which is the profile's
    // folder whenever it could be read.
    if (!newest.exists())
        return QStringLiteral("No backup of the book was found in %1.")
            .arg(QDir::toNativeSeparators(folders.first().trimmed()));
    // The copy's modification time is given to the minute, not the moment held in its name.
    return QStringLiteral("The newest backup of the book is %1, of %2.")
        .arg(QDir::toNativeSeparators(newest.absoluteFilePath()),
             newest.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

// Opens no book: it reads m_database directly. Only a fault already cached stops the copy; a check
// that is still running is not waited for.
std::optional<QString> DatabaseHelper::backupOnClose(const QDateTime& now) {
    // A damaged copy would stand as the newest backup in place of a sound one.
    if (!m_database || m_bookFault)
        return std::nullopt;
    const std::optional<QVariantMap> profile = getCompanyProfile();
    if (!profile)
        return std::nullopt;
    // A profile without a backup folder falls back to the default backup folder under the user
    // data folder.
    const configuration::ConfigurationForm form = configuration::formFromProfile(
        *profile, configuration::defaultBackupFolder(platform::paths().userDataFolder()));
    if (!form.autoBackup)
        return std::nullopt;
    // The open handle's own path is passed as the book's path, and that path names the copy.
    return backup::copyOnCloseToBackupFolder(*m_database, m_database->path(), form.backupFolder, now);
}

// --- schema, upgrade, indexes

void DatabaseHelper::createDB(Database& db, int /*version*/) {
    // The version is ignored; Schema always creates the current layout.
    Schema(db).create();
}

void DatabaseHelper::seedTaxComponents(Database& db) {
    Schema(db).seedTaxComponents();
}

const QStringList& DatabaseHelper::tableNames() {
    return Schema::tableNames();
}

void DatabaseHelper::upgradeDB(Database& db, int oldVersion, int /*newVersion*/) {
    // Only the old version is passed on; SchemaUpgrade works up from it to the layout it knows.
    SchemaUpgrade(db).upgradeFrom(oldVersion);
}

void DatabaseHelper::addColumnIfMissing(Database& db, const QString& table, const QString& column,
                                        const QString& declaration) {
    SchemaUpgrade(db).addColumnIfMissing(table, column, declaration);
}

void DatabaseHelper::migrateRegionMaster(Database& db) {
    SchemaUpgrade(db).migrateRegionMaster();
}

void DatabaseHelper::ensureIndexes(Database& db) {
    IndexSet(db).ensure();
}

// --- profile, localisation masters, factory wipe

std::optional<QVariantMap> DatabaseHelper::getCompanyProfile() {
    // Each profile call builds a short-lived CompanyProfile on the shared handle, which opens the
    // book first if it is not yet open.
    return CompanyProfile(database()).read();
}

void DatabaseHelper::saveCompanyProfile(const QString& bankName, const QVariantMap& profile,
                                        double bankOpening, double cashOpening) {
    CompanyProfile(database()).save(bankName, profile, bankOpening, cashOpening);
}

int DatabaseHelper::updateCompanyProfileFields(const QVariantMap& fields) {
    return CompanyProfile(database()).updateFields(fields);
}

RowSet DatabaseHelper::getRegionMasterList() {
    return LocalisationMasters(database()).regions();
}

RowSet DatabaseHelper::getCurrencyMasterList() {
    return LocalisationMasters(database()).currencies();
}

RowSet DatabaseHelper::getTaxComponentsByRegion(qint64 regionId) {
    return LocalisationMasters(database()).taxComponentsOf(regionId);
}

void DatabaseHelper::wipeAndReinitializeDatabase() {
    // Runs on the open book, opening it first if needed, like every operation below.
    FactoryWipe(database()).run();
}

// --- numbering

QString DatabaseHelper::getNextVoucherNumberPlaceholder() {
    return VoucherNumbering(database()).nextPurchaseBillNumber();
}

QString DatabaseHelper::getAndIncrementNextVoucherSerialNumber(Database& txn, const QString& voucherType) {
    // Uses the caller's transaction handle, not database(), so the number is drawn and its counter
    // advanced inside the posting that uses it.
    return VoucherNumbering(txn).draw(voucherType);
}

// --- postings

QString DatabaseHelper::executePurchaseAndAddStock(const QString& paymentMode, const KeyedRows& items,
                                                   std::optional<qint64> paymentAccountCode,
                                                   std::optional<qint64> partyCode, const QString& billDate,
                                                   double subtotal, const QString& supplierInvoiceNo,
                                                   bool taxEnabled, const QString& voucherDate) {
    // Keyed cart rows are turned into typed items before the store posts; the store's transaction
    // and numbering decide the purchase number it yields.
    return PurchaseStore(database())
        .post({paymentMode, purchase_posting::itemsOf(items), paymentAccountCode, partyCode, billDate,
               subtotal, supplierInvoiceNo, taxEnabled, voucherDate});
}

QString DatabaseHelper::executePurchaseReturnAndSubtractStock(
    qint64 parentVoucherId, const QString& paymentMode, const QString& notes, const KeyedRows& lines,
    qint64 refundAccountCode, double grandTotal, double taxTotal, std::optional<qint64> partyCode,
    const TaxBreakdownResult& breakdown) {
    using returns_posting::Kind;
    // Both return postings go to one store: only the Kind differs, and it decides both how the
    // lines are read and how they are posted.
    return ReturnPostingStore(database())
        .post({Kind::PurchaseReturn, parentVoucherId, paymentMode, notes,
               returns_posting::linesOf(Kind::PurchaseReturn, lines), refundAccountCode, grandTotal, taxTotal,
               partyCode, breakdown});
}

QString DatabaseHelper::executeSalesReturnAndAddStock(qint64 parentVoucherId, const QString& paymentMode,
                                                      const QString& narration, const KeyedRows& lines,
                                                      qint64 refundAccountCode, double grandTotal,
                                                      double taxTotal, std::optional<qint64> partyCode,
                                                      const TaxBreakdownResult& breakdown) {
    using returns_posting::Kind;
    return ReturnPostingStore(database())
        .post({Kind::SalesReturn, parentVoucherId, paymentMode, narration,
               returns_posting::linesOf(Kind::SalesReturn, lines), refundAccountCode, grandTotal, taxTotal,
               partyCode, breakdown});
}

QString DatabaseHelper::executeExpensePayment(qint64 expenseAccountCode, const QString& narration,
                                              qint64 paymentAccountCode, double amount,
                                              const std::optional<QString>& voucherDate) {
    return ExpensesStore(database())
        .post({expenseAccountCode, narration, paymentAccountCode, amount, voucherDate});
}

// --- lookups

RowSet DatabaseHelper::getAllChartOfAccounts() {
    return Lookups(database()).chartOfAccounts();
}

RowSet DatabaseHelper::getAccountsForLedgerLookup() {
    // The same query as getAllChartOfAccounts, so both yield the same rows in the same order.
    return Lookups(database()).chartOfAccounts();
}

RowSet DatabaseHelper::getCashAndBankAccounts() {
    return Lookups(database()).cashAndBankAccounts();
}

RowSet DatabaseHelper::getAllProducts() {
    return Lookups(database()).products();
}

RowSet DatabaseHelper::getPurchaseInvoicesForReturns() {
    return Lookups(database()).purchaseInvoicesForReturns();
}

RowSet DatabaseHelper::getSalesInvoicesForReturns() {
    return Lookups(database()).salesInvoicesForReturns();
}

RowSet DatabaseHelper::getSaleItemsForInvoice(qint64 voucherId) {
    return Lookups(database()).documentLines(voucherId);
}

RowSet DatabaseHelper::getPurchaseItemsForInvoice(qint64 voucherId) {
    // The purchase form's reading of a document: unlike getSaleItemsForInvoice it drops lines
    // whose product no longer exists and gives the product's current name.
    return Lookups(database()).purchaseFormLines(voucherId);
}

// --- stock and registers

double DatabaseHelper::getHistoricalStockCumulative(qint64 productId, const QString& moment) {
    return StockQueries(database()).stockAt(productId, moment);
}

RowSet DatabaseHelper::getProductMovementLedger(qint64 productId, const QString& itemName) {
    return StockQueries(database()).movementLedger(productId, itemName);
}

RowSet DatabaseHelper::getInventorySalesReport(const QString& from, const QString& to) {
    return StockQueries(database()).salesRegister(from, to);
}

RowSet DatabaseHelper::getInventorySalesReport(const QDate& firstDay, const QDate& lastDay) {
    // The QDate overload leaves turning whole days into moments to StockQueries.
    return StockQueries(database()).salesRegister(firstDay, lastDay);
}

int DatabaseHelper::executeGlobalRetailPriceRecalculation(double markupPercent) {
    return StockQueries(database()).reprice(markupPercent);
}

// --- GST returns and the general ledger

RowSet DatabaseHelper::getGstr1Report(const QString& from, const QString& to) {
    return GstReturns(database()).gstr1(from, to);
}

RowSet DatabaseHelper::getGstr1Report(const QDate& firstDay, const QDate& lastDay) {
    return GstReturns(database()).gstr1(firstDay, lastDay);
}

Gstr3bSummary DatabaseHelper::getGstr3bSummary(const QString& from, const QString& to) {
    return GstReturns(database()).gstr3b(from, to);
}

Gstr3bSummary DatabaseHelper::getGstr3bSummary(const QDate& firstDay, const QDate& lastDay) {
    return GstReturns(database()).gstr3b(firstDay, lastDay);
}

LedgerStatementReport DatabaseHelper::generateGeneralLedgerReport(qint64 accountCode,
                                                                  const QDateTime& firstDay,
                                                                  const QDateTime& lastDay) {
    // An account code no account has makes GeneralLedger throw.
    return GeneralLedger(database()).statement(accountCode, firstDay, lastDay);
}
