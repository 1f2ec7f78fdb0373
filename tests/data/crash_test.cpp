// Killed mid-posting: a child process posts a mixed stream into one file and is killed with SIGKILL
// at random moments. After every kill the file must open, pass SQLite's integrity check and the
// books check, and hold only whole postings: every document with all its lines, every journal with
// its header, and every counter equal to the documents numbered from it.
#include "support/books_check.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"

#include <QProcess>
#include <QThread>

#include <random>

using namespace testing_support;

namespace {

constexpr int kTrials = 30;

// Each kind of posting the child makes: its number prefix, its sequence, and the stock lines each
// of its documents carries (0: no stock document).
struct Kind {
    const char* prefix;
    const char* sequence;
    int stockLines;
};
const Kind kKinds[] = {
    {"PUR/", "PURCHASE_BILL", 2}, {"PRN/", "PURCHASE_RETURN", 1}, {"INV/", "SALES_INVOICE", 2},
    {"SRN/", "SALES_RETURN", 1},  {"EXP/", "EXPENSES", 0},
};

qint64 scalar(sqlite::Database& db, const QString& sql, const sqlite::Args& args = {}) {
    return db.rawQueryFirst(sql, args).value("n").toLongLong();
}

QStringList partialPostings(sqlite::Database& db) {
    QStringList problems;
    for (const Kind& k : kKinds) {
        const QString like = QString::fromLatin1(k.prefix) + QLatin1Char('%');
        const qint64 counter =
            scalar(db, "SELECT last_counter AS n FROM voucher_sequences WHERE voucher_type = ?",
                   {QString::fromLatin1(k.sequence)});
        const qint64 headers =
            scalar(db, "SELECT COUNT(*) AS n FROM voucher_headers WHERE voucher_number LIKE ?", {like});
        if (headers != counter)
            problems << QStringLiteral("%1: %2 journals but counter %3")
                            .arg(k.prefix, QString::number(headers), QString::number(counter));
        const qint64 thin =
            scalar(db,
                   "SELECT COUNT(*) AS n FROM voucher_headers h WHERE h.voucher_number LIKE ? AND "
                   "(SELECT COUNT(*) FROM voucher_lines l WHERE l.header_id = h.id) < 2",
                   {like});
        if (thin != 0)
            problems << QStringLiteral("%1: %2 journals with fewer than two lines")
                            .arg(k.prefix, QString::number(thin));
        if (k.stockLines == 0)
            continue;
        const qint64 documents =
            scalar(db, "SELECT COUNT(*) AS n FROM inventory_vouchers WHERE voucher_number LIKE ?", {like});
        if (documents != counter)
            problems << QStringLiteral("%1: %2 stock documents but counter %3")
                            .arg(k.prefix, QString::number(documents), QString::number(counter));
        const qint64 misshapen =
            scalar(db,
                   "SELECT COUNT(*) AS n FROM inventory_vouchers v WHERE v.voucher_number LIKE ? "
                   "AND (SELECT COUNT(*) FROM inventory_voucher_items i WHERE i.voucher_id = v.id) "
                   "<> ?",
                   {like, k.stockLines});
        if (misshapen != 0)
            problems << QStringLiteral("%1: %2 documents without all their lines")
                            .arg(k.prefix, QString::number(misshapen));
    }
    const qint64 unbilled =
        scalar(db, "SELECT COUNT(*) AS n FROM inventory_vouchers v WHERE v.voucher_number LIKE "
                   "'PUR/%' AND v.payment_mode = 'CREDIT' AND NOT EXISTS (SELECT 1 FROM "
                   "party_outstanding_ledger o WHERE o.voucher_number = v.voucher_number)");
    if (unbilled != 0)
        problems << QStringLiteral("%1 credit purchases without their open bill").arg(unbilled);
    return problems;
}

class CrashTest : public FreshDatabaseTest {};

TEST_F(CrashTest, KilledStreamLeavesOnlyWholePostings) {
    setUpCompany({.cash = 100000, .bank = 100000});
    addSupplier("RAVI DISTRIBUTORS");
    addSupplier("KOCHI TRADERS", "KERALA");
    addCustomer("MEENA STORES");
    for (const char* name : {"WIDGET", "GADGET", "SPROCKET"})
        addProduct(name, 0.0, 0.0, 0.0);
    db().execute("INSERT INTO chart_of_accounts (code, name, parent_header, account_type) "
                 "VALUES (5002, 'Shop Rent', 'EXPENSES', 'GENERAL_EXPENSE')");
    reopen(); // the child alone holds the file while it posts

    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> delayMs(5, 150);
    qint64 posted = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QStringLiteral(POSTING_CRASH_CHILD), {m_dir.path(), QString::number(trial + 1)});
        ASSERT_TRUE(child.waitForStarted(60000)) << child.errorString().toStdString();
        // Generous: under the sanitizers the child takes a while to start.
        QByteArray said;
        for (int wait = 0; !said.contains("ready") && wait < 120; ++wait) {
            ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
            child.waitForReadyRead(1000);
            said += child.readAllStandardOutput();
        }
        ASSERT_TRUE(said.contains("ready")) << child.readAllStandardError().toStdString();
        QThread::msleep(delayMs(rng));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        const sqlite::Row integrity = db().rawQueryFirst("PRAGMA integrity_check");
        EXPECT_EQ(integrity.value("integrity_check").toString(), "ok");
        const QStringList problems = booksProblems(db()) + partialPostings(db());
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        posted = scalar(db(), "SELECT COUNT(*) AS n FROM voucher_headers");
        reopen();
        if (::testing::Test::HasFailure())
            break;
    }
    // The stream must actually have run, or the trials proved nothing.
    EXPECT_GT(posted, 1);
}

} // namespace
