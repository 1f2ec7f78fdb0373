// The sales and purchase registers driven as an operator would: the 31-day default from the
// clock, whole-day bounds picked on the calendar, the list's rows and texts, the documents each
// direction holds, REFRESH in the purchase register only, a failed load, and the dashboard's chips.
#include "presentation/registers/register_screen_fixture.h"

#include "presentation/widgets/navigator.h"
#include "support/ui/dashboard_chips.h"

#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// The parameter for each register: a name for test output, the direction of its own documents, the
// other direction, and how to open its screen.
struct Kind {
    const char* name;
    QString direction;
    QString otherDirection;
    std::function<RegisterScreen&(RegisterScreenTest&)> open;
};

// GoogleTest uses this to print the parameter by its name instead of dumping its bytes.
void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

class RegisterKindTest : public RegisterScreenTest, public ::testing::WithParamInterface<Kind> {
public:
    RegisterScreen& openKind() { return GetParam().open(*this); }
    // Writes a party-less document in the register's own direction, for 10 by default.
    qint64 doc(SmallBook& book, const QString& number, const QString& date, double total = 10.0) {
        return book.document(number, date, GetParam().direction, {}, total);
    }
};

// With the clock at 2026-12-14, the period runs from 2026-11-14 00:00 to the end of 2026-12-14.
// BEFORE and TOMORROW each fall one millisecond outside it, OTHER-WAY is the wrong direction, and
// the two inside are listed newest first.
TEST_P(RegisterKindTest, TheDefaultPeriodIsThirtyOneDaysEndingToday) {
    SmallBook book(db());
    doc(book, "BEFORE", "2026-11-13T23:59:59.999");
    doc(book, "FIRST-DAY", "2026-11-14T00:00:00.000");
    doc(book, "TODAY", "2026-12-14T23:59:59.999");
    doc(book, "TOMORROW", "2026-12-15T00:00:00.000");
    book.document("OTHER-WAY", "2026-12-01T10:00:00.000", GetParam().otherDirection, {}, 5.0);
    RegisterScreen& s = openKind();
    // The first load must be finished by the time open returns.
    ASSERT_FALSE(s.isLoading());
    EXPECT_EQ(driver().textOf(name("From")), "From: 2026-11-14");
    EXPECT_EQ(driver().textOf(name("To")), "To: 2026-12-14");
    EXPECT_EQ(listed(RegisterListModel::NumberRole), QStringList({"TODAY", "FIRST-DAY"}));
}

// A long period is listed whole from its load: the end of the list is there at once (its last
// document the oldest), and its documents are those of a whole read in its order, read a block at a
// time as they are shown.
TEST_P(RegisterKindTest, ALongPeriodIsListedWholeAndItsEndIsThereAtOnce) {
    SmallBook book(db());
    QStringList expected;
    // Three full blocks plus 7, so the list spans more than three blocks and ends in a partial
    // one.
    const int documents = 3 * RegisterListModel::kBlockRows + 7;
    for (int i = 0; i < documents; ++i) {
        const QString number = QStringLiteral("DOC-%1").arg(i, 4, 10, QLatin1Char('0'));
        // Days written out of order, other documents between them, some outside the period.
        const QString day = QDate(2026, 11, 14).addDays((i * 7) % 31).toString(Qt::ISODate);
        doc(book, number, day + QStringLiteral("T10:00:00.000"));
        // The expected order is the reverse of the order the documents were written, whatever
        // their days.
        expected.prepend(number);
        if (i % 5 == 0)
            book.document(QStringLiteral("OTHER-%1").arg(i), day, GetParam().otherDirection, {}, 1.0);
        if (i % 9 == 0)
            doc(book, QStringLiteral("EARLIER-%1").arg(i), "2026-10-01T10:00:00.000");
    }
    RegisterScreen& s = openKind();
    EXPECT_EQ(s.listedCount(), documents);

    auto* view = driver().named<QListView>(name("List"));
    view->setFocus();
    // Ctrl+End jumps to the last row. Because the whole list is there from the load, that is row
    // documents - 1 at once.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->currentIndex().row(), documents - 1);
    EXPECT_EQ(view->currentIndex().data(RegisterListModel::NumberRole).toString(), expected.last());
    EXPECT_EQ(listed(RegisterListModel::NumberRole), expected);

    // A filter lists again, the book as it was loaded.
    doc(book, "WRITTEN-SINCE", "2026-12-01T10:00:00.000");
    driver().click(name("RunFilter"));
    // The document written since the load is not counted, and the first row is still the last DOC
    // written.
    EXPECT_EQ(s.listedCount(), documents);
    EXPECT_EQ(listed(RegisterListModel::NumberRole).first(), expected.first());
}

// Picking 2026-03-31 as both bounds must take in the whole day, from 00:00 through 23:59:59.999,
// so LAST-MOMENT is listed and NEXT-DAY, one millisecond later, is not.
TEST_P(RegisterKindTest, PickedDaysAreWholeDaysAndFromAfterToListsNothing) {
    SmallBook book(db());
    doc(book, "LAST-MOMENT", "2026-03-31T23:59:59.999");
    doc(book, "NEXT-DAY", "2026-04-01T00:00:00.000");
    openKind();
    // Queues the date the next date dialog returns; clicking the bound's control opens that
    // dialog.
    m_answers.pickNext(QDate(2026, 3, 31));
    driver().click(name("From"));
    m_answers.pickNext(QDate(2026, 3, 31));
    driver().click(name("To"));
    ASSERT_EQ(m_answers.datePicksAsked().size(), 2);
    const DatePickRequest& asked = m_answers.datePicksAsked().at(1);
    // The calendar offers days from 2020-01-01 to 2035-01-01.
    EXPECT_EQ(asked.first, QDate(2020, 1, 1));
    EXPECT_EQ(asked.last, QDate(2035, 1, 1));
    EXPECT_EQ(asked.initial, QDate(2026, 12, 14)) << "the to bound opens on itself";
    EXPECT_EQ(screen().fromDate(), QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
    EXPECT_EQ(listed(RegisterListModel::NumberRole), QStringList{"LAST-MOMENT"});

    m_answers.pickNext(std::nullopt); // closed without a day: nothing changes
    driver().click(name("From"));
    EXPECT_EQ(driver().textOf(name("From")), "From: 2026-03-31");

    // A from-day of 2026-04-01 lies after the to-day of 2026-03-31. That lists nothing and shows
    // the empty notice in place of the list.
    m_answers.pickNext(QDate(2026, 4, 1));
    driver().click(name("From"));
    EXPECT_EQ(screen().listedCount(), 0);
    EXPECT_TRUE(driver().isShown(name("Empty")));
    EXPECT_FALSE(driver().isShown(name("List")));
    driver().click(name("RunFilter"));
    EXPECT_EQ(screen().listedCount(), 0) << "RUN FILTER repeats the same bounds";
}

// A date that cannot be read, whether badly formatted or a day that does not exist, stays listed
// under any bounds, even a from-day after the to-day.
TEST_P(RegisterKindTest, AnUnreadableDateStaysInEveryPeriod) {
    SmallBook book(db());
    doc(book, "ODD", "31/03/2026 noon");
    doc(book, "NO-SUCH-DAY", "2026-02-30T10:00:00.000");
    openKind();
    // In both cases the date column shows the stored text's first ten characters.
    EXPECT_EQ(listed(RegisterListModel::DateRole), QStringList({"2026-02-30", "31/03/2026"}));
    m_answers.pickNext(QDate(2030, 1, 1));
    driver().click(name("From")); // after the to-day
    EXPECT_EQ(listed(RegisterListModel::NumberRole), QStringList({"NO-SUCH-DAY", "ODD"}));
}

// A missing party shows as Walk-in Customer. Amounts are rounded to whole units even with three
// decimal places set: 1234.49 gives 1234 and 99.5 gives 100.
TEST_P(RegisterKindTest, ARowShowsNumberModePartyDayAndAWholeAmount) {
    SmallBook book(db());
    book.account(100001, "RAVI STORES", "ASSETS", "CUSTOMER");
    book.document("WITH-PARTY", "2026-12-01T10:00:00.000", GetParam().direction, 100001, 99.5, {}, {},
                  "CREDIT");
    book.document("NO-PARTY", "2026-12-02T10:00:00.000", GetParam().direction, {}, 1234.49, {}, {}, "UPI");
    // The company's settings are changed before the screen opens, so the screen reads them when it
    // loads.
    db().execute("UPDATE company_profile SET decimal_places = 3, currency_symbol = 'Rs.'");
    RegisterScreen& s = openKind();
    EXPECT_EQ(listed(RegisterListModel::NumberRole), QStringList({"NO-PARTY", "WITH-PARTY"}));
    EXPECT_EQ(listed(RegisterListModel::ModeRole), QStringList({"UPI", "CREDIT"}));
    EXPECT_EQ(listed(RegisterListModel::PartyRole), QStringList({"Walk-in Customer", "RAVI STORES"}));
    EXPECT_EQ(listed(RegisterListModel::DateRole), QStringList({"2026-12-02", "2026-12-01"}));
    EXPECT_EQ(listed(RegisterListModel::AmountRole), QStringList({"Rs.1234", "Rs.100"}));
    EXPECT_EQ(s.currencySymbol(), "Rs.");
    EXPECT_EQ(s.decimalPlaces(), 3);
}

// Renaming the vouchers table makes the load's query fail. The spinner stays up and a red notice
// carries the error, naming the table.
TEST_P(RegisterKindTest, AFailedLoadKeepsTheSpinnerAndSaysSo) {
    db().execute("ALTER TABLE inventory_vouchers RENAME TO gone");
    RegisterScreen& s = openKind();
    EXPECT_TRUE(s.isLoading());
    EXPECT_TRUE(driver().isShown(name("Spinner")));
    EXPECT_TRUE(snackText().startsWith("Report load failed: ")) << snackText().toStdString();
    EXPECT_TRUE(snackText().contains("inventory_vouchers")) << snackText().toStdString();
    EXPECT_EQ(snackColour(), theme::kNoticeError);
    // Restores the table's name before the test ends.
    db().execute("ALTER TABLE gone RENAME TO inventory_vouchers");
}

// Runs every parameterised test once for the sales register (its own documents OUTWARD) and once
// for the purchase register (INWARD), naming each run by the kind's name.
INSTANTIATE_TEST_SUITE_P(Registers, RegisterKindTest,
                         ::testing::Values(Kind{"sales", "OUTWARD", "INWARD",
                                                [](RegisterScreenTest& t) -> RegisterScreen& {
                                                    return t.open<SalesReportScreen>();
                                                }},
                                           Kind{"purchase", "INWARD", "OUTWARD",
                                                [](RegisterScreenTest& t) -> RegisterScreen& {
                                                    return t.open<PurchaseReportScreen>();
                                                }}),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.name);
                         });

// A purchase return is outward and a sales return is inward, so each register lists the other's
// returns. The purchase register also lists the opening-stock inward, whose missing party shows as
// Walk-in Customer.
TEST_F(RegisterScreenTest, TheSalesRegisterListsDebitNotesAndThePurchaseRegisterCreditNotesAndOpeningStock) {
    SmallBook book(db());
    const qint64 bill = book.document("PUR/26-27/0001", "2026-12-01T10:00:00.000", "INWARD", {}, 100.0);
    const qint64 sale = book.document("INV/26-27/0001", "2026-12-02T10:00:00.000", "OUTWARD", {}, 118.0);
    book.document("PRN/26-27/0001", "2026-12-03T10:00:00.000", "OUTWARD", {}, 50.0, {}, bill);
    book.document("SRN/26-27/0001", "2026-12-04T10:00:00.000", "INWARD", {}, 59.0, {}, sale);
    book.document("IV-OP-123456", "2026-12-05T10:00:00.000", "INWARD", {}, 400.0);
    open<SalesReportScreen>();
    EXPECT_EQ(listed(RegisterListModel::NumberRole), QStringList({"PRN/26-27/0001", "INV/26-27/0001"}));
    EXPECT_EQ(driver().textOf(name("Title")), "SALES ANALYSIS LEDGER");
    EXPECT_EQ(driver().textOf(name("Heading")), "Chronological Invoice Ledger Registry Feed");
    open<PurchaseReportScreen>();
    EXPECT_EQ(listed(RegisterListModel::NumberRole),
              QStringList({"IV-OP-123456", "SRN/26-27/0001", "PUR/26-27/0001"}));
    EXPECT_EQ(listed(RegisterListModel::PartyRole).first(), "Walk-in Customer");
    EXPECT_EQ(driver().textOf(name("Heading")), "Chronological Purchase Ledger Registry Feed");
    EXPECT_TRUE(driver().showing("Dashboard  ›  PURCHASE REPORT"));
}

// With no documents in the period, each register shows its own empty notice.
TEST_F(RegisterScreenTest, EachRegistersEmptyNotice) {
    open<SalesReportScreen>();
    EXPECT_EQ(driver().textOf(name("Empty")),
              "No outward invoices committed inside the selected calendar time interval boundaries.");
    EXPECT_TRUE(driver().isShown(name("Empty")));
    open<PurchaseReportScreen>();
    EXPECT_EQ(driver().textOf(name("Empty")),
              "No inward documents committed inside the selected calendar time interval boundaries.");
}

// The sales register has no REFRESH, and RUN FILTER does not read the database again. The purchase
// register's REFRESH does read again: once the table is back, it clears the failed state and lists
// a bill written after the failed load.
TEST_F(RegisterScreenTest, OnlyThePurchaseRegisterRefreshesAndARefreshRecoversAFailedLoad) {
    SmallBook book(db());
    open<SalesReportScreen>();
    EXPECT_FALSE(driver().has(name("Refresh")));
    book.document("LATE-SALE", "2026-12-10T10:00:00.000", "OUTWARD", {}, 1.0);
    driver().click(name("RunFilter"));
    EXPECT_EQ(screen().listedCount(), 0) << "the sales register reads again only when opened anew";

    db().execute("ALTER TABLE inventory_vouchers RENAME TO gone");
    PurchaseReportScreen& purchases = open<PurchaseReportScreen>();
    ASSERT_TRUE(purchases.isLoading());
    db().execute("ALTER TABLE gone RENAME TO inventory_vouchers");
    book.document("LATE-BILL", "2026-12-10T10:00:00.000", "INWARD", {}, 1.0);
    driver().click(name("Refresh"));
    EXPECT_FALSE(purchases.isLoading());
    EXPECT_FALSE(driver().isShown(name("Spinner")));
    EXPECT_EQ(listed(RegisterListModel::NumberRole), QStringList{"LATE-BILL"});
}

// Each chip opens its register on a fresh navigator above the dashboard (depth 2). The register
// lists that direction's document, and its back control, named differently on each screen, returns
// to depth 1.
TEST_F(RegisterScreenTest, TheDashboardChipsOpenBothRegisters) {
    SmallBook book(db());
    book.document("INV-1", "2026-12-10T10:00:00.000", "OUTWARD", {}, 1.0);
    book.document("PUR-1", "2026-12-10T10:00:00.000", "INWARD", {}, 1.0);
    struct Case {
        const char* chip;
        const char* back;
        const char* listedNumber;
    };
    for (const Case& c : {Case{"SALES REPORT", "salesReportScreenBack", "INV-1"},
                          Case{"PURCHASE REPORT", "stockBackButton", "PUR-1"}}) {
        Navigator nav;
        auto* page = qobject_cast<RegisterScreen*>(ui::openFromDashboardChip(nav, c.chip));
        ASSERT_NE(page, nullptr) << c.chip;
        EXPECT_EQ(nav.depth(), 2);
        ASSERT_EQ(page->listedCount(), 1);
        EXPECT_EQ(page->vouchers()->index(0).data(RegisterListModel::NumberRole).toString(), c.listedNumber);
        ui::ScreenDriver(page).click(c.back);
        EXPECT_EQ(nav.depth(), 1) << c.chip;
    }
}

} // namespace
