// The statements and the ledger on books near the largest amounts they take: one journal of a
// very large amount and thousands of the smallest, whose doubles would drift by cents if they were
// added as doubles. Every figure read must equal the accounts' running balances to the minor unit.
#include "data/books/books.h"
#include "data/posting_test_fixture.h"
#include "data/stores/financial_statements_store.h"
#include "data/stores/general_ledger_store.h"
#include "domain/financial_statements.h"
#include "domain/ledger_statement.h"
#include "domain/minor_units.h"

#include <QDate>

using namespace testing_support;
using money::Money;

namespace {

constexpr qint64 kCash = 1001, kCapital = 3001, kRevenue = 4001;

struct Shape {
    const char* label;
    int places;
    qint64 largeMinor; // the one large journal, in minor units
    int smallLines;    // journals of one minor unit each
};

class ExactSumsTest : public PostingTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.decimals = GetParam().places});
    }

    int places() const { return GetParam().places; }

    Money balanceOf(qint64 account) {
        return Money::of(db().rawQueryFirst(QStringLiteral("SELECT current_balance FROM chart_of_accounts "
                                                           "WHERE code = ?"),
                                            {account})
                             .value(QStringLiteral("current_balance"))
                             .toDouble(),
                         places());
    }
    Money of(double figure) const { return Money::of(figure, places()); }

    // The large journal on 1 April, half the small ones on 15 April and the rest on 15 June: a
    // statement from May opens with the large one and the first half.
    void writeBooks() {
        const int p = places();
        sqlite::Transaction t(db());
        books::Voucher("JV/L", "2026-04-01T10:00:00.000", "JOURNAL", "Capital")
            .debit(kCash, Money::ofMinor(GetParam().largeMinor))
            .credit(kCapital, Money::ofMinor(GetParam().largeMinor))
            .post(db(), p);
        for (int i = 0; i < GetParam().smallLines; ++i) {
            const QString day = i < GetParam().smallLines / 2 ? QStringLiteral("2026-04-15T10:00:00.000")
                                                              : QStringLiteral("2026-06-15T10:00:00.000");
            books::Voucher(QStringLiteral("JV/%1").arg(i), day, "JOURNAL", "Sale")
                .debit(kCash, Money::ofMinor(1))
                .credit(kRevenue, Money::ofMinor(1))
                .post(db(), p);
        }
        t.commit();
    }
};

TEST_P(ExactSumsTest, StatementsAndLedgerEqualTheBalancesToTheMinorUnit) {
    writeBooks();
    const Money cash = balanceOf(kCash);
    const Money capital = balanceOf(kCapital);
    const Money revenue = balanceOf(kRevenue);
    const Money small = Money::ofMinor(GetParam().smallLines);
    const Money firstHalf = Money::ofMinor(GetParam().smallLines / 2);
    // The running balances themselves are what was posted.
    ASSERT_EQ(cash, Money::ofMinor(GetParam().largeMinor) + small);
    ASSERT_EQ(revenue, -small);

    // The trial balance, the profit and loss and the balance sheet.
    const QList<statements::AccountMovement> movements = FinancialStatementsStore(db()).accountMovements();
    for (const statements::AccountMovement& m : movements) {
        SCOPED_TRACE(m.code);
        EXPECT_EQ(of(m.flux), balanceOf(m.code));
    }
    const statements::FinancialStatements st = statements::computeStatements(movements, places());
    EXPECT_EQ(of(st.totalDebit), cash);
    EXPECT_EQ(of(st.totalCredit), -capital - revenue);
    EXPECT_EQ(of(st.totalRevenue), -revenue);
    EXPECT_EQ(of(st.netProfit), -revenue);
    EXPECT_EQ(of(st.totalAssets), cash);
    EXPECT_EQ(of(st.totalLiabilitiesAndEquity), cash);

    // The ledger over the year, and from May on (opening with the large journal and the first half).
    GeneralLedgerStore ledger(db());
    const DayRange year = DayRange::ofDays(QDate(2026, 4, 1), QDate(2027, 3, 31));
    const DayRange fromMay = DayRange::ofDays(QDate(2026, 5, 1), QDate(2027, 3, 31));
    for (qint64 account : {kCash, kRevenue}) {
        SCOPED_TRACE(account);
        const Money balance = balanceOf(account);
        const LedgerFigures whole = ledger.figures(account, year);
        EXPECT_EQ(of(whole.openingBalance), Money());
        EXPECT_EQ(of(whole.debits) - of(whole.credits), balance);
        EXPECT_EQ(of(whole.closing()), balance);
        const LedgerFigures later = ledger.figures(account, fromMay);
        const Money laterLines = account == kCash ? small - firstHalf : firstHalf - small;
        EXPECT_EQ(of(later.openingBalance), balance - laterLines);
        EXPECT_EQ(of(later.closing()), balance);

        // The printed ledger book adds the lines it prints.
        ledger::TotalsSum sum(places());
        LedgerLineReader(db(), account, year).forEach([&](const ledger::Posting& p) {
            sum.add(p.amount, p.accountSign);
        });
        const ledger::Totals book = sum.closedAt(whole.openingBalance);
        EXPECT_EQ(of(book.debits) - of(book.credits), balance);
        EXPECT_EQ(of(book.closing), balance);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ExactSumsTest,
                         testing::Values(Shape{"TwoPlaces", 2, qint64(100'000'000'000'000), 5000},
                                         Shape{"ThreePlaces", 3, qint64(999'000'000'000'000), 999}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
