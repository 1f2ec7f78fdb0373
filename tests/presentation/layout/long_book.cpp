// The layout suite's book, written through the program's own postings.
#include "presentation/layout/long_book.h"

#include "data/database_helper.h"
#include "data/stores/account_store.h"
#include "data/stores/journal_store.h"
#include "support/company_fixture.h"
#include "support/fakes.h"
#include "support/posting_scenarios.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

using namespace testing_support;

namespace layout_book {

namespace {

// Enough lines for the busiest customer, account and product to fill a table at every size.
constexpr int kBusyDays = 20;

// Builds the whole book in `where`: fakes first, then the company, its parties and products, a
// credit purchase, sales, an expense paid and a journal entry, all through the program's own
// postings. Each product line is bought at 100 × 987654.32 = 98765432.00, so the three lines give
// a subtotal of 296296296.00, passed with the items.
void write(const QString& where) {
    installPlatform(where);
    CompanyOptions company;
    company.name = "SRI LAKSHMI VENKATESWARA TRADING COMPANY";
    company.cash = 23456789.50;
    company.bank = 34567890.25;
    company.bankName = "STATE BANK OF INDIA MAIN BRANCH CHENNAI";
    setUpCompany(company);
    const qint64 customer = addCustomer("MEENAKSHI SUNDARAM GENERAL STORES AND CO");
    addCustomer("RAJALAKSHMI TEXTILES AND HANDLOOM EMPORIU", "KERALA");
    const qint64 supplier = addSupplier("VENKATESWARA AGRO CHEMICALS DISTRIBUTORS");
    addSupplier("SUBRAMANIAM HARDWARE AND ELECTRICALS LTD", "KARNATAKA");
    const QStringList names = {"STAINLESS STEEL PRESSURE COOKER 5 LITRES",
                               "PREMIUM BASMATI RICE LONG GRAIN 25 KG BAG",
                               "COPPER BOTTOM COOKWARE SET OF SIX PIECES"};
    QList<qint64> products;
    for (const QString& name : names)
        products << addProduct(name, 0.0, 0.0, 0.0);
    DatabaseHelper& helper = DatabaseHelper::instance();
    KeyedRows items;
    double subtotal = 0.0;
    for (const qint64 id : products) {
        items << QVariantMap{{"id", id}, {"qty", 100.0}, {"cost", 987654.32}, {"name", names.at(0)}};
        subtotal += 100.0 * 987654.32;
    }
    const QString day = QStringLiteral("2026-12-10T09:00:00.000");
    helper.executePurchaseAndAddStock("CREDIT", items, std::nullopt, supplier, day, subtotal,
                                      "SUPPLIER-BILL-2026-12-000042", true, day);
    sqlite::Database& db = helper.database();
    recordSale(db, {{products.at(0), 10.0, 1234567.89, 18.0}, {products.at(1), 3.0, 2345678.90, 18.0}},
               customer, "CREDIT");
    recordSale(db, {{products.at(2), 2.0, 3456789.01, 18.0}});
    // The busiest customer and product: a credit sale a day.
    for (int i = 0; i < kBusyDays; ++i)
        recordSale(db, {{products.at(0), 1.0, 1234567.89 + i, 18.0}}, customer, "CREDIT");
    const QString narration = "Being the quarterly maintenance charges for the showroom air conditioning "
                              "and the generator, paid as agreed with the service contractor";
    const qint64 rent = AccountStore(db).addHead("EXPENSES", "GENERAL_EXPENSE",
                                                 "RENT FOR THE MAIN SHOWROOM AND GODOWN SPACE", 0.0);
    helper.executeExpensePayment(rent, narration, 1001, 12345678.90,
                                 QStringLiteral("2026-12-11T10:00:00.000"));
    JournalStore(db).post({rent, 1002, 23456789.01, narration, "2026-12-12T09:00:00.000"});
    // The helper is reset once the book is written, as installPlatform resets it before.
    DatabaseHelper::instance().resetForTests();
}

// Writes the book once per process, on the first call to instance(), into a temporary folder that
// lives until the static is destroyed at exit.
class Book {
public:
    static Book& instance() {
        static Book book;
        return book;
    }
    QString folder() const { return m_dir.path(); }

private:
    // m_dir is constructed before this body runs, so its path already exists when write() fills
    // it.
    Book() { write(m_dir.path()); }
    QTemporaryDir m_dir;
};

// Runs `sql` on the helper's database and reads the "name" column of its first row as text.
QString firstName(const QString& sql) {
    return DatabaseHelper::instance().database().rawQueryFirst(sql).value(QStringLiteral("name")).toString();
}

} // namespace

// Points the program's paths at `folder` and gives it a fake clock fixed at kNow and a console
// that records its lines. The helper is reset only after all three are in place.
void installPlatform(const QString& folder) {
    platform::setPaths(std::make_unique<FakePaths>(folder));
    platform::setClock(std::make_unique<FakeClock>(std::make_shared<QDateTime>(kNow)));
    platform::setConsole(std::make_unique<RecordingConsole>(std::make_shared<QStringList>()));
    DatabaseHelper::instance().resetForTests();
}

// Mirrors installPlatform in reverse: the helper is reset while the fakes are still installed, and
// only then are they removed.
void uninstallPlatform() {
    DatabaseHelper::instance().resetForTests();
    platform::setPaths(nullptr);
    platform::setClock(nullptr);
    platform::setConsole(nullptr);
}

QString folder() {
    return Book::instance().folder();
}

// Copies every file of the book, hidden ones and those in subfolders included, into this copy's
// own folder at the same relative path. Any parent folder is made first, since QFile::copy does
// not create one.
BookCopy::BookCopy() {
    const QDir from(layout_book::folder());
    for (QDirIterator it(from.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        const QString to = QDir(m_dir.path()).filePath(from.relativeFilePath(file));
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(file, to);
    }
}

// Counts voucher lines per account and names the account with the most. Ties go to the lowest
// code. With `parties`, only customer and supplier accounts are counted.
QString busiestAccount(bool parties) {
    return firstName(
        QStringLiteral("SELECT c.name FROM voucher_lines l JOIN chart_of_accounts c ON c.code = "
                       "l.account_code %1 GROUP BY c.code ORDER BY COUNT(*) DESC, c.code LIMIT 1")
            .arg(parties ? QStringLiteral("WHERE c.account_type IN ('CUSTOMER', 'SUPPLIER')") : QString()));
}

// Counts inventory voucher lines per product and names the product with the most, ties going to
// the lowest id.
QString busiestProduct() {
    return firstName(QStringLiteral("SELECT p.name FROM inventory_voucher_items i JOIN products p ON p.id = "
                                    "i.product_id GROUP BY p.id ORDER BY COUNT(*) DESC, p.id LIMIT 1"));
}

} // namespace layout_book
