// Generation of the large book. Every random choice comes from one seeded engine, so the same
// shape always gives the same book.
#include "book_generator.h"

#include "bench_platform.h"
#include "data/database_helper.h"
#include "data/stores/billing_store.h"
#include "domain/book_figures.h"
#include "domain/tax_accounting_engine.h"
#include "journal_book.h"
#include "settlement_generator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>

namespace bench {

namespace {

// Bump when the generator changes, so an older cached book is not reused.
constexpr int kGeneratorVersion = 5;

// Sales regime and home state shared by the company profile, every party and the returns' figures.
// A party in another state is treated as inter-state.
const QString kRegime = QStringLiteral("INDIAN_GST");
const QString kHomeState = QStringLiteral("TAMIL NADU");
// Customer codes run from 100001 and supplier codes from 200001. A party's index is its code minus
// the first code, and the inter-state checks in the returns rely on that.
constexpr qint64 kFirstCustomer = 100001;
constexpr qint64 kFirstSupplier = 200001;
// The expense heads are codes 5002 to 5006, five in a row.
constexpr qint64 kFirstExpenseHead = 5002;
constexpr int kExpenseHeads = 5;

// Timestamps passed to the purchase and expense postings use ISO form with milliseconds.
QString iso(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Builds the whole book on the store's current file, in one pass. All random choices come from
// m_random, which is also passed to the settlement and journal generators.
class Generator {
public:
    // The seed is a fixed constant, so every choice below repeats from run to run.
    explicit Generator(const BookShape& shape) : m_shape(shape), m_random(20251231) {}

    void run() {
        DatabaseHelper& helper = DatabaseHelper::instance();
        sqlite::Database& db = helper.database();
        // Generation only: the book is rebuilt from scratch if the machine stops half way.
        db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
        db.execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        // The clock is set to 08:00 on the first day before the company is saved, so the profile
        // and masters are dated at the start of the year.
        setNow(QDateTime(QDate(m_shape.year, 1, 1), QTime(8, 0)));
        company(helper);
        masters(db);

        QElapsedTimer clock;
        clock.start();
        const QDate first(m_shape.year, 1, 1);
        // Counts the days of the year inclusively: 365, or 366 in a leap year.
        const int days = first.daysTo(QDate(m_shape.year, 12, 31)) + 1;
        int made = 0;
        for (int day = 0; day < days; ++day) {
            // Spreads the remaining vouchers evenly over the remaining days. For example, 10000
            // vouchers over 365 days gives 27 on day 0. On the last day the divisor is 1, so that
            // day takes whatever is left and `made` ends exactly at the shape's voucher count. A
            // day with a quota of 0 never enters the inner loop, so there is no division by zero.
            const int today = (m_shape.vouchers - made) / (days - day);
            for (int k = 0; k < today; ++k) {
                // Spread over the working day, 08:00 to 20:00, in order.
                const QDateTime moment(
                    first.addDays(day),
                    QTime(8, 0).addMSecs(qint64(k) * 12 * 3600 * 1000 / today + int(m_random() % 997)));
                // Every posting reads the bench clock, so each voucher is stamped with its own
                // moment.
                setNow(moment);
                voucher(helper, db, moment);
                ++made;
            }
            // The day's open sales batch is committed before that day's settlements are added.
            flushSales(db);
            addDaySettlements(db, first.addDays(day), m_random);
            // Prints progress after every 30th day, on day indexes 29, 59, and so on.
            if (day % 30 == 29)
                std::fprintf(stderr, "  %d vouchers after %.0f s\n", made, clock.elapsed() / 1000.0);
        }
        flushSales(db);
        addQuotationsToBook(db, m_shape);
        addJournalEntries(m_shape.year, m_shape.vouchers / 50, m_random);
        // Puts back the full-sync, delete-journal settings before the file is closed and kept as
        // the book.
        db.execute(QStringLiteral("PRAGMA synchronous = FULL"));
        db.execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        std::fprintf(
            stderr,
            "  %d vouchers (%d purchases, %d sales, %d debit notes, %d credit notes, %d expenses, %d "
            "skipped) in %.0f s\n",
            made, m_purchases, m_sales, m_purchaseReturns, m_salesReturns, m_expenses, m_skipped,
            clock.elapsed() / 1000.0);
    }

private:
    // Both bounds are inclusive: pick(0, 99) yields one of 100 values.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    double amount(double lo, double hi) {
        // Rounds to two decimals: 123.456 becomes 123.46.
        return std::round(std::uniform_real_distribution<double>(lo, hi)(m_random) * 100.0) / 100.0;
    }

    void company(DatabaseHelper& helper) {
        QVariantMap profile;
        profile["company_name"] = "BENCH TRADING CO";
        profile["phone"] = "9000000000";
        profile["address"] = "1 BENCH STREET";
        profile["gstin"] = "33AAAAA0000A1Z0";
        profile["currency_code"] = "INR";
        profile["currency_symbol"] = QStringLiteral("₹");
        profile["decimal_places"] = 2;
        profile["tax_enabled"] = 1;
        profile["region_id"] = 1;
        profile["tax_rate"] = 18.0;
        profile["tax_regime"] = kRegime;
        profile["state_region"] = kHomeState;
        profile["default_markup_percent"] = 20.0;
        helper.saveCompanyProfile(QStringLiteral("BENCH BANK"), profile, 500000.0, 100000.0);
    }

    // Parties and products are written by their own screens with plain SQL; so are they here.
    void masters(sqlite::Database& db) {
        // All parties and products go in as one transaction, so a failure leaves none of them.
        sqlite::inTransaction(db, [&] {
            const QString account = QStringLiteral("INSERT INTO chart_of_accounts (code, name, "
                                                   "parent_header, account_type, phone, state_region) "
                                                   "VALUES (?, ?, ?, ?, ?, ?)");
            // For example, i = 0 gives code 100001, "CUSTOMER 0001", phone "9800000000" and
            // KERALA. Every tenth customer, where i % 10 == 0, is out of the home state, which
            // salesReturn's inter-state test mirrors.
            for (int i = 0; i < m_shape.customers; ++i)
                db.execute(account,
                           {kFirstCustomer + i,
                            QStringLiteral("CUSTOMER %1").arg(i + 1, 4, 10, QLatin1Char('0')), "ASSETS",
                            "CUSTOMER", QStringLiteral("98%1").arg(i, 8, 10, QLatin1Char('0')),
                            i % 10 == 0 ? QStringLiteral("KERALA") : kHomeState});
            for (int i = 0; i < m_shape.suppliers; ++i)
                db.execute(account,
                           {kFirstSupplier + i,
                            QStringLiteral("SUPPLIER %1").arg(i + 1, 4, 10, QLatin1Char('0')), "LIABILITIES",
                            "SUPPLIER", QStringLiteral("97%1").arg(i, 8, 10, QLatin1Char('0')),
                            i % 10 == 0 ? QStringLiteral("KARNATAKA") : kHomeState});
            for (int i = 0; i < kExpenseHeads; ++i)
                db.execute(account, {kFirstExpenseHead + i, QStringLiteral("Overhead %1").arg(i + 1),
                                     "EXPENSES", "GENERAL_EXPENSE", QVariant(), kHomeState});
            // 18 appears twice, so two products in every five, by i % 5, carry 18 %.
            const double rates[] = {5.0, 12.0, 18.0, 18.0, 28.0};
            for (int i = 0; i < m_shape.products; ++i) {
                // The selling price is cost plus 20 %, rounded: a cost of 123.45 sells at 148.14.
                // Every product starts with no stock.
                const double cost = amount(10, 2000);
                db.execute(
                    QStringLiteral("INSERT INTO products (barcode, item_code, name, unit, purchase_price, "
                                   "selling_price, stock_quantity, tax_percent) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                   "?)"),
                    {QStringLiteral("890%1").arg(i, 9, 10, QLatin1Char('0')),
                     QStringLiteral("SKU-%1").arg(i + 1, 5, 10, QLatin1Char('0')),
                     QStringLiteral("PRODUCT %1").arg(i + 1, 5, 10, QLatin1Char('0')), "PCS", cost,
                     std::round(cost * 120.0) / 100.0, 0.0, rates[i % 5]});
            }
        });
    }

    void voucher(DatabaseHelper& helper, sqlite::Database& db, const QDateTime& moment) {
        // Rolls 0–24 buy, 25–84 sell, 85–88 return a sale, 89–91 return a purchase and 92–99 pay
        // an expense. Until 20 purchases exist, every voucher is a purchase.
        const int roll = pick(0, 99);
        // The first days have no stock and nothing to return against: buy first.
        if (roll < 25 || m_purchaseIds.size() < 20)
            return purchase(helper, db, moment);
        if (roll < 85)
            return sale(db, moment);
        // The open sales batch is committed before any other kind of voucher, so only consecutive
        // sales share one transaction.
        flushSales(db);
        try {
            if (roll < 89)
                salesReturn(helper, db);
            else if (roll < 92)
                purchaseReturn(helper, db);
            else
                expense(helper, moment);
        } catch (const std::exception&) {
            // A return is skipped when recentOnce finds no unreturned document. That exception
            // ends here, and the voucher still counts toward `made`.
            ++m_skipped; // a return with nothing left to return
        }
    }

    // A set keeps the ids distinct and sorted. `count` must not exceed the number of products, or
    // the loop never ends.
    QList<int> distinctProducts(int count) {
        std::set<int> ids;
        while (int(ids.size()) < count)
            ids.insert(pick(1, m_shape.products));
        return QList<int>(ids.begin(), ids.end());
    }

    void purchase(DatabaseHelper& helper, sqlite::Database& db, const QDateTime& moment) {
        flushSales(db);
        const qint64 supplier = kFirstSupplier + pick(0, m_shape.suppliers - 1);
        KeyedRows cart;
        double subtotal = 0.0;
        for (int id : distinctProducts(pick(4, 8))) {
            // The purchase rate varies from 0.95 to just under 1.05 times the product's cost. For
            // example, m_random() % 1000 = 500 gives exactly the cost.
            const double cost =
                db.rawQueryFirst(QStringLiteral("SELECT purchase_price FROM products WHERE id = ?"), {id})
                    .value("purchase_price")
                    .toDouble();
            const int qty = pick(10, 60);
            const double rate =
                std::round(cost * (0.95 + 0.1 * (m_random() % 1000) / 1000.0) * 100.0) / 100.0;
            cart << QVariantMap{{"id", id},
                                {"qty", qty},
                                {"cost", rate},
                                {"name", QStringLiteral("PRODUCT %1").arg(id, 5, 10, QLatin1Char('0'))}};
            subtotal += qty * rate;
        }
        // Seven in ten purchases are on credit. A paid purchase goes through account 1001 or 1002,
        // chosen at random.
        const bool credit = pick(0, 9) < 7;
        // The supplier's bill is dated zero to three days before the posting moment.
        const QString billDate = iso(moment.addDays(-pick(0, 3)));
        helper.executePurchaseAndAddStock(
            credit ? "CREDIT" : (pick(0, 1) ? "CASH" : "UPI"), cart,
            credit ? std::nullopt : std::optional<qint64>(pick(0, 1) ? 1001 : 1002), supplier, billDate,
            subtotal, QStringLiteral("SUP-%1").arg(m_purchases + 1), true, iso(moment));
        // The purchase's voucher id is taken as the largest id in inventory_vouchers right after
        // posting.
        m_purchaseIds << db.rawQueryFirst(QStringLiteral("SELECT MAX(id) AS id FROM inventory_vouchers"))
                             .value("id")
                             .toLongLong();
        ++m_purchases;
    }

    // A counter sale, posted through the billing screen's commit.
    void sale(sqlite::Database& db, const QDateTime& moment) {
        // The transaction opens on the first sale after a flush and stays open across the sales
        // that follow.
        if (!m_salesBatch)
            m_salesBatch = std::make_unique<sqlite::Transaction>(db);
        const int kind = pick(0, 9);
        const qint64 customer = kFirstCustomer + pick(0, m_shape.customers - 1);
        // 60 % walk-in cash, 10 % walk-in UPI, 30 % a customer (half of them on credit).
        const bool linked = kind >= 7;
        SaleRequest request;
        request.paymentMode = kind < 6 ? "CASH" : kind == 6 ? "UPI" : (kind < 9 ? "CREDIT" : "CASH");
        request.partyCode = linked ? customer : 1001;
        request.partyLabel = linked ? QStringLiteral("CUSTOMER") : QStringLiteral("Walk-in");
        if (linked)
            request.customer = db.rawQueryFirst(
                QStringLiteral("SELECT * FROM chart_of_accounts WHERE code = ?"), {customer});
        request.moment = moment;
        request.taxEnabled = true;
        for (int id : distinctProducts(pick(3, 9))) {
            const sqlite::Row p =
                db.rawQueryFirst(QStringLiteral("SELECT name, unit, purchase_price, selling_price, "
                                                "tax_percent FROM products WHERE id = ?"),
                                 {id});
            request.cart << BillingCartLine{.id = id,
                                            .name = p.value("name").toString(),
                                            .qty = pick(1, 6),
                                            .unit = p.value("unit").toString(),
                                            .price = p.value("selling_price").toDouble(),
                                            .taxPercent = p.value("tax_percent").toDouble()};
        }
        // The sale's stock document id is kept for later sales returns.
        m_saleIds << BillingStore(db).commitSale(request).stockDocumentId;
        ++m_sales;
    }

    void flushSales(sqlite::Database&) {
        if (m_salesBatch) {
            m_salesBatch->commit();
            m_salesBatch.reset();
        }
    }

    // A document not returned against yet, from the last few hundred.
    qint64 recentOnce(const QList<qint64>& ids, std::set<qint64>& used) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const qint64 id = ids.at(qMax(0, int(ids.size()) - 1 - pick(0, 400)));
            if (used.insert(id).second)
                return id;
        }
        throw std::runtime_error("no document left to return against");
    }

    // One or two lines of the reference document, one unit each.
    struct ReturnSpec {
        KeyedRows lines;
        double net = 0.0, tax = 0.0;
        QVariant party;
    };
    // Takes the first one or two items of the document, not random ones, one unit each. An item at
    // rate 200 and 18 % adds 200 to net and 36 to tax.
    ReturnSpec returnLines(sqlite::Database& db, qint64 reference, const QString& priceKey) {
        ReturnSpec spec;
        const sqlite::RowSet items = DatabaseHelper::instance().getSaleItemsForInvoice(reference);
        const int count = qMin<int>(items.size(), pick(1, 2));
        for (int i = 0; i < count; ++i) {
            const sqlite::RowView item = items.at(i);
            const double rate = item.value("rate").toDouble();
            const double taxRate = item.value("tax_rate").toDouble();
            spec.lines << QVariantMap{{"id", item.value("product_id")},
                                      {"name", item.value("item_name")},
                                      {"qty", 1},
                                      {priceKey, rate},
                                      {"tax_percent", taxRate},
                                      {"max_qty", item.value("quantity")}};
            spec.net += rate;
            spec.tax += rate * taxRate / 100.0;
        }
        // The party is read from the referenced voucher, so the return goes to whoever was on the
        // original document.
        spec.party =
            db.rawQueryFirst(QStringLiteral("SELECT party_code FROM inventory_vouchers WHERE id = ?"),
                             {reference})
                .value("party_code");
        return spec;
    }

    void salesReturn(DatabaseHelper& helper, sqlite::Database& db) {
        const qint64 sale = recentOnce(m_saleIds, m_returnedSales);
        const ReturnSpec spec = returnLines(db, sale, "selling_price");
        const qint64 party = spec.party.toLongLong();
        const bool customer = party >= kFirstCustomer;
        // Only a linked customer can be inter-state, on every tenth code. A walk-in's party code
        // is below 100001, so it is settled in cash and never inter-state.
        const bool interState = customer && (party - kFirstCustomer) % 10 == 0;
        const BookFigures f = BookFigures::of({kRegime, interState, 2}, spec.net, spec.tax);
        helper.executeSalesReturnAndAddStock(
            sale, customer ? "CREDIT" : "CASH", "Damaged on delivery", spec.lines, 1001, f.real(f.total),
            f.real(f.tax), customer ? std::optional<qint64>(party) : std::nullopt, f.headsAsBreakdown());
        ++m_salesReturns;
    }

    void purchaseReturn(DatabaseHelper& helper, sqlite::Database& db) {
        const qint64 purchase = recentOnce(m_purchaseIds, m_returnedPurchases);
        const ReturnSpec spec = returnLines(db, purchase, "purchase_price");
        const qint64 supplier = spec.party.toLongLong();
        // Suppliers are inter-state on every tenth code from 200001, matching how they were
        // created in masters.
        const bool interState = (supplier - kFirstSupplier) % 10 == 0;
        const BookFigures f = BookFigures::of({kRegime, interState, 2}, spec.net, spec.tax);
        helper.executePurchaseReturnAndSubtractStock(purchase, "CREDIT", "Short expiry", spec.lines, 1001,
                                                     f.real(f.total), f.real(f.tax), supplier,
                                                     f.headsAsBreakdown());
        ++m_purchaseReturns;
    }

    void expense(DatabaseHelper& helper, const QDateTime& moment) {
        // Pays one of the five expense heads, from account 1001 or 1002, an amount from 100 to
        // 5000.
        helper.executeExpensePayment(kFirstExpenseHead + pick(0, kExpenseHeads - 1), "Shop overheads",
                                     pick(0, 1) ? 1001 : 1002, amount(100, 5000), iso(moment));
        ++m_expenses;
    }

    BookShape m_shape;
    std::mt19937_64 m_random;
    // Holds the transaction of the current run of consecutive sales. Null means no batch is open.
    std::unique_ptr<sqlite::Transaction> m_salesBatch;
    QList<qint64> m_purchaseIds, m_saleIds;
    std::set<qint64> m_returnedSales, m_returnedPurchases;
    int m_purchases = 0, m_sales = 0, m_purchaseReturns = 0, m_salesReturns = 0, m_expenses = 0,
        m_skipped = 0;
};

} // namespace

// The cache name carries the generator version and the whole shape. For example, version 5 with
// 2000 products, 500 customers, 50 suppliers and 100000 vouchers gives
// "book-v5-p2000-c500-s50-v100000.db".
QString ensureBook(const QString& folder, const BookShape& shape) {
    const QString name = QStringLiteral("book-v%1-p%2-c%3-s%4-v%5.db")
                             .arg(QString::number(kGeneratorVersion), QString::number(shape.products),
                                  QString::number(shape.customers), QString::number(shape.suppliers),
                                  QString::number(shape.vouchers));
    const QString finished = QDir(folder).filePath(name);
    if (QFile::exists(finished))
        return finished;

    std::fprintf(stderr, "Generating the benchmark book (kept as %s for later runs)...\n",
                 qPrintable(finished));
    // The scratch folder is wiped first, so anything left by an interrupted generation is
    // discarded.
    const QString scratch = QDir(folder).filePath(QStringLiteral("generating"));
    QDir(scratch).removeRecursively();
    useDataFolder(scratch);
    // Resetting after the folder switch makes the next database() call create a new file in
    // scratch.
    DatabaseHelper::instance().resetForTests();
    Generator(shape).run();
    // Closes the generated file before it is renamed, then puts the bench clock back to real time.
    DatabaseHelper::instance().resetForTests();
    useRealClock();

    // Only a complete book takes the cache's name.
    const QString made = QDir(scratch).filePath(DatabaseHelper::kFileName);
    // The file takes the cached name only after Generator::run has returned. A failed rename
    // throws and leaves no file under that name.
    if (!QFile::rename(made, finished))
        throw std::runtime_error("cannot keep the generated book at " + finished.toStdString());
    QDir(scratch).removeRecursively();
    return finished;
}

} // namespace bench
