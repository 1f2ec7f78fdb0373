// DatabaseHelper: the one data-store object. It opens the database file on first use (creating,
// seeding or upgrading it), keeps the handle for the life of the process, and holds the
// operations on the books. Each operation hands the work to one class of database_helper/, one
// class per concern, and those know nothing of this one.
#pragma once

#include "data/report_types.h"
#include "data/sqlite/database.h"
#include "domain/tax_accounting_engine.h"

#include <QDateTime>

#include <memory>
#include <optional>

class SchemaCheck;

// Keyed rows handed in by screens (cart lines, return lines).
using KeyedRows = QList<QVariantMap>;

class DatabaseHelper {
public:
    static constexpr int kSchemaVersion = 23;
    static inline const QString kFileName = QStringLiteral("quenlo_erp.db");

    static DatabaseHelper& instance();

    // The open database; opens (creates, upgrades) it on first use. A failed open keeps
    // nothing and throws; the next call tries again.
    sqlite::Database& database();
    QString databasePath() const;

    // --- schema (Schema, database_helper/schema.cpp)
    static void createDB(sqlite::Database& db, int version);
    static void seedTaxComponents(sqlite::Database& db);
    // Every table the creation makes, in creation order.
    static const QStringList& tableNames();

    // --- upgrade (SchemaUpgrade, database_helper/schema_upgrade.cpp)
    static void upgradeDB(sqlite::Database& db, int oldVersion, int newVersion);
    static void addColumnIfMissing(sqlite::Database& db, const QString& table, const QString& column,
                                   const QString& declaration);
    static void migrateRegionMaster(sqlite::Database& db);

    // --- profile (CompanyProfile, database_helper/company_profile.cpp)
    // The first company_profile row keyed by column, or nothing before setup.
    std::optional<QVariantMap> getCompanyProfile();

    // --- profile store and factory wipe (CompanyProfile, LocalisationMasters, FactoryWipe)
    // Writes the profile row, accounts 1001, 1002 and 3001 and the opening journal in one transaction.
    void saveCompanyProfile(const QString& bankName, const QVariantMap& profile, double bankOpening,
                            double cashOpening);
    // Updates the given columns of profile row 1; yields the number of rows changed.
    int updateCompanyProfileFields(const QVariantMap& fields);
    sqlite::RowSet getRegionMasterList();
    sqlite::RowSet getCurrencyMasterList();
    sqlite::RowSet getTaxComponentsByRegion(qint64 regionId);
    void wipeAndReinitializeDatabase();

    // --- numbering (VoucherNumbering, database_helper/voucher_numbering.cpp)
    // The number the next purchase bill would get; writes nothing.
    QString getNextVoucherNumberPlaceholder();
    // Draws the next number of `voucherType` and advances its counter, on `txn`, which must be
    // inside the caller's open transaction.
    QString getAndIncrementNextVoucherSerialNumber(sqlite::Database& txn, const QString& voucherType);

    // --- postings: each reads its keyed rows into a typed request for its store (purchase_store,
    // return_posting_store, expenses_store); each is one transaction
    // Yields the purchase number it drew and stored (the stock document's and the journal's).
    QString executePurchaseAndAddStock(const QString& paymentMode, const KeyedRows& items,
                                       std::optional<qint64> paymentAccountCode,
                                       std::optional<qint64> partyCode, const QString& billDate,
                                       double subtotal, const QString& supplierInvoiceNo, bool taxEnabled,
                                       const QString& voucherDate);
    QString executePurchaseReturnAndSubtractStock(qint64 parentVoucherId, const QString& paymentMode,
                                                  const QString& notes, const KeyedRows& lines,
                                                  qint64 refundAccountCode, double grandTotal,
                                                  double taxTotal, std::optional<qint64> partyCode,
                                                  const TaxBreakdownResult& breakdown);
    QString executeSalesReturnAndAddStock(qint64 parentVoucherId, const QString& paymentMode,
                                          const QString& narration, const KeyedRows& lines,
                                          qint64 refundAccountCode, double grandTotal, double taxTotal,
                                          std::optional<qint64> partyCode,
                                          const TaxBreakdownResult& breakdown);
    // Without a voucher date the voucher is dated at the moment of posting.
    QString executeExpensePayment(qint64 expenseAccountCode, const QString& narration,
                                  qint64 paymentAccountCode, double amount,
                                  const std::optional<QString>& voucherDate = std::nullopt);

    // --- lookup and report queries
    // Reads run outside any transaction and see what the last commit left. Rows are keyed by
    // column or alias.
    // Lookups (Lookups, lookups.cpp).
    sqlite::RowSet getAllChartOfAccounts();      // every account, by parent_header, then name
    sqlite::RowSet getAccountsForLedgerLookup(); // the same rows and order
    sqlite::RowSet getCashAndBankAccounts();     // "CASH" and "BANK" accounts, by name
    sqlite::RowSet getAllProducts();             // every product, by name
    // Documents a return may refer to: those that are not returns themselves, newest first.
    sqlite::RowSet getPurchaseInvoicesForReturns(); // "INWARD": purchases and opening stock
    sqlite::RowSet getSalesInvoicesForReturns();    // "OUTWARD": sales
    // Lines of one stock document in stored order: every column, or (purchase form) product_id,
    // the product's current name as item_name, quantity, rate, tax_rate of lines whose product exists.
    sqlite::RowSet getSaleItemsForInvoice(qint64 voucherId);
    sqlite::RowSet getPurchaseItemsForInvoice(qint64 voucherId);

    // Stock and registers (StockQueries, stock_queries.cpp).
    // Signed stock of a product over the documents dated up to and including `moment`.
    double getHistoricalStockCumulative(qint64 productId, const QString& moment);
    // Lines of the product's id or of its item name, oldest first, keyed product_id, item_name,
    // stock, rate, cost_rate, voucher_number, voucher_date, running_total.
    sqlite::RowSet getProductMovementLedger(qint64 productId, const QString& itemName);
    // "OUTWARD" documents dated within [from, to] (both texts included), newest first.
    sqlite::RowSet getInventorySalesReport(const QString& from, const QString& to);
    // The same over whole days, up to the midnight after `lastDay`.
    sqlite::RowSet getInventorySalesReport(const QDate& firstDay, const QDate& lastDay);
    // Sets every product with a cost above 0 to that cost raised by `markupPercent`, to the
    // nearest hundredth; yields the number of products changed.
    int executeGlobalRetailPriceRecalculation(double markupPercent);

    // GST returns (GstReturns, gst_returns.cpp): [from, to] both included, or whole days.
    sqlite::RowSet getGstr1Report(const QString& from, const QString& to);
    sqlite::RowSet getGstr1Report(const QDate& firstDay, const QDate& lastDay);
    Gstr3bSummary getGstr3bSummary(const QString& from, const QString& to);
    Gstr3bSummary getGstr3bSummary(const QDate& firstDay, const QDate& lastDay);

    // General ledger (GeneralLedger, general_ledger.cpp): only the calendar days of the two moments count.
    // Throws "Target ledger chart profile not found." for a code no account has.
    LedgerStatementReport generateGeneralLedgerReport(qint64 accountCode, const QDateTime& firstDay,
                                                      const QDateTime& lastDay);

    // The indexes the reads above rely on on a large book (IndexSet, index_set.cpp); run on every open,
    // so new and upgraded files alike get them.
    static void ensureIndexes(sqlite::Database& db);

    // --- the book's soundness (SchemaOpening, SchemaCheck, database_helper/schema_*.cpp)
    bool isOpen() const { return m_database != nullptr; }
    // What the operator is to be told once about the open: where the copy kept before an upgrade
    // is. Empty when nothing was kept; the call clears it.
    QString takeOpeningNotice();
    // Starts SQLite's quick check of the open book's pages on a thread of its own.
    void startIntegrityCheck();
    // Whether the check has ended (or none was started).
    bool integrityCheckFinished() const;
    // Waits for the check; yields what the operator is told of a damaged book, from then on no
    // transaction that writes starts, or nothing while none is known.
    std::optional<QString> bookFault();
    // Where the newest backup of the book is, in a sentence.
    QString newestBackupText();
    // Moves a book that cannot be read as one (BookFault::newBookOffered) aside beside itself, as
    // "<book's name>_unreadable_<now>.db", so that the next open starts a new book; the start says
    // where it is kept (takeOpeningNotice). Yields the path it is kept at; throws Refusal when it
    // cannot be moved.
    QString setUnreadableBookAside(const QDateTime& now);

    // The copy on close: when the profile's switch is on, the open book is copied into its backup
    // folder as the operator's copy is. Yields the file's name, or nothing when the switch is off
    // or there is no sound book open; throws when the copy fails.
    std::optional<QString> backupOnClose(const QDateTime& now);

    // Tests only: forget the open handle so the next use opens the current path afresh.
    void resetForTests();

private:
    DatabaseHelper() = default;
    std::shared_ptr<sqlite::Database> initDB();

    std::shared_ptr<sqlite::Database> m_database;
    QString m_openingNotice;
    std::unique_ptr<SchemaCheck> m_check;
    std::optional<QString> m_bookFault;
};
