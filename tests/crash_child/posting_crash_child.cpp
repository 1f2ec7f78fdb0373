// The crash test's child: posts an endless mixed stream of purchases, debit notes, sales, credit
// notes and expenses into the books under <root> until it is killed. Prints "ready" once the file
// is open, so the killer knows the stream has begun.
//   posting_crash_child <root folder> <seed>
#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/number_text.h"
#include "support/fakes.h"
#include "support/posting_scenarios.h"

#include <QCoreApplication>

#include <cstdio>
#include <random>

#ifdef __linux__
#include <sys/prctl.h>

#include <csignal>
#endif

using testing_support::SaleLine;

namespace {

// Swallows every line the posting code prints through the platform console, so none of it reaches
// this child's own output beside "ready".
class SilentConsole final : public platform::Console {
public:
    void printLine(const QString&) override {}
};

// Codes and ids read once at start; every posting picks its party, product or expense head from
// these lists, so they are never re-read while the stream runs.
struct Books {
    QList<qint64> suppliers;
    qint64 customer = 0;
    QList<qint64> products;
    qint64 expenseHead = 0;
};

Books readBooks(sqlite::Database& db) {
    Books b;
    for (const sqlite::Row& r :
         db.rawQuery("SELECT code FROM chart_of_accounts WHERE account_type = 'SUPPLIER'"))
        b.suppliers << r.value("code").toLongLong();
    // MIN(code) takes the lowest customer code; when there is no customer the value is null and
    // toLongLong gives 0.
    b.customer =
        db.rawQueryFirst("SELECT MIN(code) AS c FROM chart_of_accounts WHERE account_type = 'CUSTOMER'")
            .value("c")
            .toLongLong();
    // Ordered by id, so the same seed picks the same products from the same books.
    for (const sqlite::Row& r : db.rawQuery("SELECT id FROM products ORDER BY id"))
        b.products << r.value("id").toLongLong();
    b.expenseHead = db.rawQueryFirst("SELECT MIN(code) AS c FROM chart_of_accounts WHERE account_type = "
                                     "'GENERAL_EXPENSE'")
                        .value("c")
                        .toLongLong();
    return b;
}

class Stream {
public:
    // The generator is seeded from the command line; one seed always yields the same sequence of
    // kinds, quantities and rates.
    Stream(sqlite::Database& db, Books books, unsigned seed)
        : m_db(db), m_books(std::move(books)), m_rng(seed) {}

    void postOne() {
        // Each of the five kinds is equally likely; pick yields 0 to 4, and 4 falls to the expense
        // case.
        switch (pick(5)) {
        case 0:
            purchase();
            break;
        case 1:
            purchaseReturn();
            break;
        case 2:
            sale();
            break;
        case 3:
            salesReturn();
            break;
        default:
            expense();
        }
    }

private:
    // The distribution's bounds are inclusive, hence n - 1; pick(2) gives 0 or 1 and serves as the
    // CREDIT/CASH coin flip throughout.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    qint64 anyProduct() { return m_books.products[pick(int(m_books.products.size()))]; }
    // A rate in [5, 120] rounded to two places, for example 37.4562 becomes 37.46.
    double anyRate() { return numtext::round(std::uniform_real_distribution<double>(5.0, 120.0)(m_rng), 2); }
    QString now() { return platform::clock().now().toString("yyyy-MM-ddTHH:mm:ss.zzz"); }

    void purchase() {
        KeyedRows items;
        double subtotal = 0.0;
        for (int i = 0; i < 2; ++i) {
            // Quantities run from 1 to 5; the subtotal below is their sum of qty times rate, e.g.
            // 3 × 20.50 + 1 × 10.00 = 71.50.
            const double qty = 1 + pick(5), rate = anyRate();
            items << QVariantMap{{"id", anyProduct()}, {"qty", qty}, {"cost", rate}, {"name", "ITEM"}};
            subtotal += qty * rate;
        }
        const qint64 supplier = m_books.suppliers[pick(int(m_books.suppliers.size()))];
        DatabaseHelper::instance().executePurchaseAndAddStock(
            pick(2) ? "CREDIT" : "CASH", items, std::nullopt, supplier, now(), subtotal, "SB", true, now());
    }

    // One unit of a line of the latest document of `pattern`; false when there is none yet.
    bool latestLine(const QString& pattern, qint64& documentId, qint64& productId, double& rate) {
        // Newest matching document first (v.id DESC), then its first item (i.id), so a return
        // always refers to the latest purchase or sale.
        const sqlite::Row r = m_db.rawQueryFirst(
            "SELECT v.id, i.product_id, i.rate FROM inventory_vouchers v JOIN inventory_voucher_items i "
            "ON i.voucher_id = v.id WHERE v.voucher_number LIKE ? ORDER BY v.id DESC, i.id LIMIT 1",
            {pattern});
        if (r.isEmpty())
            return false;
        documentId = r.value("id").toLongLong();
        productId = r.value("product_id").toLongLong();
        rate = r.value("rate").toDouble();
        return true;
    }

    void purchaseReturn() {
        qint64 purchaseId = 0, productId = 0;
        double rate = 0.0;
        // Before any purchase exists there is nothing to return, and this turn posts nothing.
        if (!latestLine("PUR/%", purchaseId, productId, rate))
            return;
        // One unit returned with 18% tax: a rate of 50 gives tax 9 and a note total of 59, the
        // figures passed below.
        const double tax = rate * 0.18;
        const QVariantMap line{
            {"id", productId}, {"qty", 1.0}, {"purchase_price", rate}, {"tax_percent", 18.0}};
        // The supplier is read from the purchase being returned, so the note goes to the party
        // that was bought from.
        const qint64 supplier =
            m_db.rawQueryFirst("SELECT party_code FROM inventory_vouchers WHERE id = ?", {purchaseId})
                .value("party_code")
                .toLongLong();
        DatabaseHelper::instance().executePurchaseReturnAndSubtractStock(
            purchaseId, pick(2) ? "CREDIT" : "CASH", "crash stream", {line}, 1001, rate + tax, tax, supplier,
            TaxAccountingEngine::computeBreakdown(false, "INDIAN_GST", tax));
    }

    void sale() {
        testing_support::recordSale(m_db,
                                    {SaleLine{anyProduct(), double(1 + pick(3)), anyRate(), 18.0},
                                     SaleLine{anyProduct(), double(1 + pick(3)), anyRate(), 18.0}},
                                    m_books.customer, pick(2) ? "CREDIT" : "CASH");
    }

    void salesReturn() {
        qint64 saleId = 0, productId = 0;
        double rate = 0.0;
        if (!latestLine("INV/%", saleId, productId, rate))
            return;
        // Same 18% as the purchase return, giving rate + tax as the note total.
        const double tax = rate * (18.0 / 100);
        const QVariantMap line{
            {"id", productId}, {"qty", 1.0}, {"selling_price", rate}, {"tax_percent", 18.0}};
        DatabaseHelper::instance().executeSalesReturnAndAddStock(
            saleId, pick(2) ? "CREDIT" : "CASH", "crash stream", {line}, 1001, rate + tax, tax,
            m_books.customer, TaxAccountingEngine::computeBreakdown(false, "INDIAN_GST", tax));
    }

    void expense() {
        // The paying account is 1001 or 1002 by coin flip, and the amount is a random rate.
        DatabaseHelper::instance().executeExpensePayment(m_books.expenseHead, "crash stream",
                                                         pick(2) ? 1001 : 1002, anyRate());
    }

    sqlite::Database& m_db;
    Books m_books;
    std::mt19937 m_rng;
};

} // namespace

int main(int argc, char** argv) {
#ifdef __linux__
    // A stream nobody will kill must not outlive the test that started it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    // The application object is created before anything that may need it; the usage check follows
    // so a bad call exits with code 2.
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: posting_crash_child <root folder> <seed>\n");
        return 2;
    }
    // Paths must point at the root before DatabaseHelper::instance() is first touched below, so
    // the books opened are the ones under that root.
    platform::setPaths(std::make_unique<testing_support::FakePaths>(QString::fromLocal8Bit(argv[1])));
    platform::setConsole(std::make_unique<SilentConsole>());

    sqlite::Database& db = DatabaseHelper::instance().database();
    // The seed is read as base-10; text that is not a number gives 0, which is still a valid seed.
    Stream stream(db, readBooks(db), unsigned(std::strtoul(argv[2], nullptr, 10)));
    std::printf("ready\n");
    // stdout to a pipe is buffered, so without the flush the parent could wait for "ready" while
    // postings were already running.
    std::fflush(stdout);
    // Far more postings than any trial lets it reach; only a lost killer ever sees the end.
    for (int n = 0; n < 1000000; ++n) {
        try {
            // Each call posts at most one document; purchase and sales returns post nothing when
            // their source document does not exist yet.
            stream.postOne();
        } catch (const Refusal&) {
            // A refused note (the guard) is rolled back whole; the stream goes on.
        }
    }
    // Reached only when nobody killed the child within the million postings.
    return 0;
}
