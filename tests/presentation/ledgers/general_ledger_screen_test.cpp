// The general ledger driven as an operator would: the default range and its edges, the totals and
// the closing side, the search, the range picker, the ledger book through the print dialog (its
// job name, its currency mark, its pages), the failures, and the way in from the dashboard.
#include "data/database_helper.h"
#include "domain/ledger_statement.h"
#include "presentation/ledgers/general_ledger_screen.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/widgets/navigator.h"
#include "support/fake_print_dialog.h"
#include "support/pdf_lines.h"
#include "support/pdf_reading.h"
#include "support/row_texts.h"
#include "support/small_book.h"
#include "support/ui/dashboard_chips.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screen_driver.h"
#include "support/ui/snack_reading.h"
#include "support/ui/table_texts.h"

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>
#include <unordered_map>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Drives the general ledger screen through a fixture that writes a small book of journal vouchers,
// opens a new screen under a fixed clock, and steers it by object name through ScreenDriver.
// Vouchers are posted before open(), and tests that change company_profile reopen the screen
// before reading it. Print jobs are caught by the fake print dialog and read back as PDF lines.
// Date pickers take the fixture's scripted answers. HeldReading hooks SQLite's statement trace to
// stall a read part-way, so the progress dialog's showing does not hang on machine speed.
constexpr qint64 kCash = 1001, kCapital = 3001, kRevenue = 4001, kRent = 5002;

class GeneralLedgerScreenTest : public LedgerScreenTest {
protected:
    // Fixes the clock at 17 June 2026 15:30, which sets the default range (01-06-2026 to
    // 17-06-2026) and the printed Generated stamp. It also adds the rent head 5002 under EXPENSES,
    // which most tests post to.
    void SetUp() override {
        LedgerScreenTest::SetUp();
        setNow(QDateTime(QDate(2026, 6, 17), QTime(15, 30)));
        m_book = std::make_unique<SmallBook>(db());
        m_book->account(kRent, "Shop Rent Account", "EXPENSES", "GENERAL_EXPENSE");
    }
    // The screen is destroyed first, so it does not outlive the base fixture's teardown.
    void TearDown() override {
        m_screen.reset();
        LedgerScreenTest::TearDown();
    }
    // Each call builds a new screen in place of the last one and rebinds the driver to it.
    GeneralLedgerScreen& open() {
        m_screen = std::make_unique<GeneralLedgerScreen>();
        showScreen(*m_screen);
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }
    // Vouchers are numbered JV/1, JV/2, … in posting order, which the expected rows rely on. Each
    // line is {account code, amount, sign}, where sign 1 is a debit and -1 a credit.
    void post(const QString& date, const QList<BookLine>& lines, const QVariant& narration = "x") {
        m_book->journal(QStringLiteral("JV/%1").arg(++m_vouchers), date, "JOURNAL",
                        narration.isNull() ? QString() : narration.toString(), lines);
        // A null narration is first written as an empty string and then set to NULL on that
        // voucher, so the screen reads a true NULL.
        if (narration.isNull())
            db().execute("UPDATE voucher_headers SET narration = NULL WHERE voucher_number = ?",
                         {QStringLiteral("JV/%1").arg(m_vouchers)});
    }
    // Clicks the account's row in the visible list, scrolling to it first so its rectangle is on
    // screen. Rows come from the screen's filtered accounts, so a code hidden by the current
    // search is reported as a nonfatal failure instead of being selected.
    void select(qint64 code) {
        for (int r = 0; r < m_screen->filteredAccountCount(); ++r)
            if (m_screen->filteredAccountCode(r) == code) {
                QTableView* list = m_driver.named<QTableView>("ledgerAccountList");
                list->scrollTo(list->model()->index(r, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(r, 0)).center());
                return;
            }
        ADD_FAILURE() << "no account " << code;
    }
    // Gives one string per postings row, with cells joined by '|' as date, voucher, narration,
    // debit, credit, and '--' in the empty amount column.
    QStringList shown() const {
        return ui::tableTexts(m_driver.named<QTableView>("ledgerPostingsTable")->model());
    }
    QString snack() const { return ui::snackTextOf(m_screen.get()); }
    QColor snackColour() const { return ui::snackColourOf(m_screen.get()); }

    std::unique_ptr<SmallBook> m_book;
    std::unique_ptr<GeneralLedgerScreen> m_screen;
    // Bound to no screen until open() rebinds it.
    ScreenDriver m_driver{nullptr};
    // Catches print jobs instead of printing; its script can clear jobs or make the next print
    // fail.
    ScopedFakePrintDialog m_dialog;
    // Answers date pickers in order and records each pick asked, with its initial and earliest
    // day.
    ui::DialogAnswers m_answers;
    int m_vouchers = 0;
};

TEST_F(GeneralLedgerScreenTest, TheDefaultRangeRunsFromTheFirstOfTheMonthThroughToday) {
    post("2026-05-31T23:59:59.000", {{kRent, 100, 1}, {kCash, 100, -1}}); // before: the opening
    // Posted with a NULL narration, which the table shows as General Allocation Entry.
    post("2026-06-01T00:00:00.000", {{kRent, 40, 1}, {kCash, 40, -1}}, QVariant());
    post("2026-06-17T23:59:59.500", {{kRent, 15.25, -1}, {kCash, 15.25, 1}});
    post("2026-06-18T00:00:00.000", {{kRent, 9, 1}, {kCash, 9, -1}}); // after
    open();
    EXPECT_EQ(m_driver.textOf("ledgerFromButton"), "From: 01-06-2026");
    EXPECT_EQ(m_driver.textOf("ledgerToButton"), "To: 17-06-2026");
    // Until an account is chosen, the postings area shows only this prompt.
    EXPECT_TRUE(m_driver.showing(
        "Select an account ledger head from the left stream view to parse transaction records."));
    select(kRent);
    EXPECT_EQ(m_screen->selectedAccountCode(), kRent);
    EXPECT_EQ(m_driver.textOf("ledgerAccountName"), "Shop Rent Account");
    EXPECT_EQ(m_driver.textOf("ledgerAccountCode"), "ACCOUNT REFERENCE CODE: 5002");
    EXPECT_EQ(m_driver.textOf("ledgerOpening"), "PERIOD OPENING BALANCE: ₹100.00 Dr.");
    // The line half a second before midnight on the To day is inside the range.
    EXPECT_EQ(shown(), QStringList({"2026-06-01|JV/2|General Allocation Entry.|₹40.00|--",
                                    "2026-06-17|JV/3|x|--|₹15.25"}));
    EXPECT_EQ(m_driver.textOf("ledgerTotalDebits"), "Total Debits (Dr): ₹40.00");
    EXPECT_EQ(m_driver.textOf("ledgerTotalCredits"), "Total Credits (Cr): ₹15.25");
    // Closing is opening 100.00 + debits 40.00 − credits 15.25 = 124.75, on the debit side; the
    // 9.00 of 18 June is not counted.
    EXPECT_EQ(m_driver.textOf("ledgerClosing"), "₹124.75 Dr.");
    const QAbstractItemModel* m = m_driver.named<QTableView>("ledgerPostingsTable")->model();
    // Debit amounts are drawn in the success colour and credit amounts in the error colour.
    EXPECT_EQ(m->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), theme::kSuccess);
    EXPECT_EQ(m->index(1, 4).data(Qt::ForegroundRole).value<QColor>(), theme::kError);
    EXPECT_EQ(ui::layoutFaults(m_screen.get()), QStringList());
}

TEST_F(GeneralLedgerScreenTest, ClosingSides) {
    post("2026-06-02T10:00:00.000", {{kCash, 310, 1}, {kCapital, 310, -1}});
    post("2026-06-03T10:00:00.000", {{kRent, 310, 1}, {kCash, 310, -1}});
    open();
    struct Case {
        qint64 code;
        const char* closing;
    } cases[] = {{kCash, "₹0.00 Dr."}, {kCapital, "₹310.00 Cr."}, {kRent, "₹310.00 Dr."}};
    for (const Case& c : cases) {
        select(c.code);
        EXPECT_EQ(m_driver.textOf("ledgerClosing"), c.closing) << c.code;
    }
    // A line with sign -1 fills only the credit column.
    select(kCapital);
    EXPECT_EQ(shown(), QStringList({"2026-06-02|JV/1|x|--|₹310.00"}));
}

TEST_F(GeneralLedgerScreenTest, AmountsOfABookWrittenBeforeShowAtTheCompanysPlaces) {
    // Lines stored below the minor unit, as books written before hold them.
    post("2026-05-20T10:00:00.000", {{kRent, 100.0049999, 1}, {kCash, 100.0049999, -1}});
    post("2026-06-02T10:00:00.000", {{kRent, 33.575, 1}, {kCash, 33.575, -1}});
    post("2026-06-03T10:00:00.000", {{kRent, 0.1 + 0.2, -1}, {kCash, 0.1 + 0.2, 1}});
    struct Case {
        int places;
        const char *opening, *debit, *credit, *closing;
    };
    // Figures are rounded to the company's places before they are summed. At 0 places the closing
    // is 100 + 34 − 0 = 134, not the raw 133.2799999 rounded to 133. At 3 places 100.0049999 shows
    // as 100.005, and 0.1 + 0.2 shows as 0.30 at 2.
    const Case cases[] = {{2, "100.00", "33.58", "0.30", "133.28"},
                          {0, "100", "34", "0", "134"},
                          {3, "100.005", "33.575", "0.300", "133.280"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        // Each case sets the places and then reopens the screen before reading it.
        db().execute("UPDATE company_profile SET decimal_places = ?", {c.places});
        open();
        select(kRent);
        const QString debit = QStringLiteral("₹") + c.debit, credit = QStringLiteral("₹") + c.credit;
        EXPECT_EQ(m_driver.textOf("ledgerOpening"),
                  QStringLiteral("PERIOD OPENING BALANCE: ₹%1 Dr.").arg(c.opening));
        EXPECT_EQ(shown(),
                  QStringList({"2026-06-02|JV/2|x|" + debit + "|--", "2026-06-03|JV/3|x|--|" + credit}));
        EXPECT_EQ(m_driver.textOf("ledgerTotalDebits"), "Total Debits (Dr): " + debit);
        EXPECT_EQ(m_driver.textOf("ledgerTotalCredits"), "Total Credits (Cr): " + credit);
        EXPECT_EQ(m_driver.textOf("ledgerClosing"), QStringLiteral("₹%1 Dr.").arg(c.closing));
    }
}

TEST_F(GeneralLedgerScreenTest, FromAfterToListsNothingAndClosesAtTheOpening) {
    post("2026-05-10T10:00:00.000", {{kRent, 70, 1}, {kCash, 70, -1}});
    post("2026-06-10T10:00:00.000", {{kRent, 30, 1}, {kCash, 30, -1}});
    open();
    select(kRent);
    // Picks 20 June as From, three days after the To day, so no line falls in the range.
    m_answers.pickNext(QDate(2026, 6, 20));
    m_driver.click("ledgerFromButton");
    EXPECT_EQ(m_driver.textOf("ledgerFromButton"), "From: 20-06-2026");
    EXPECT_TRUE(m_screen->postings().isEmpty());
    EXPECT_TRUE(
        m_driver.showing("No transactional postings matched inside the chosen timeframe constraints."));
    EXPECT_EQ(m_driver.textOf("ledgerTotalDebits"), "Total Debits (Dr): ₹0.00");
    // The opening is now the balance before 20 June, taking in both the 70 of May and the 30 of 10
    // June. With nothing in range, the closing equals it.
    EXPECT_EQ(m_driver.textOf("ledgerOpening"), "PERIOD OPENING BALANCE: ₹100.00 Dr.");
    EXPECT_EQ(m_driver.textOf("ledgerClosing"), "₹100.00 Dr.");
    // A picker closed without a day changes nothing.
    m_answers.pickNext(std::nullopt);
    m_driver.click("ledgerToButton");
    EXPECT_EQ(m_driver.textOf("ledgerToButton"), "To: 17-06-2026");
    ASSERT_EQ(m_answers.datePicksAsked().size(), 2);
    // The second picker, for To, starts on the current To day and allows no day before 1 January
    // 2000.
    EXPECT_EQ(m_answers.datePicksAsked()[1].initial, QDate(2026, 6, 17));
    EXPECT_EQ(m_answers.datePicksAsked()[1].first, QDate(2000, 1, 1));
}

TEST_F(GeneralLedgerScreenTest, SearchTrimsIgnoresCaseAndReadsCodesAndHeaders) {
    open();
    // Reads the filtered list's codes in display order.
    const auto codes = [this] {
        QList<qint64> out;
        for (int r = 0; r < m_screen->filteredAccountCount(); ++r)
            out << m_screen->filteredAccountCode(r);
        return out;
    };
    const int all = m_screen->filteredAccountCount();
    struct Case {
        const char* text;
        std::function<void(const QList<qint64>&)> check;
    } cases[] = {
        {"  CaSh ", [](const QList<qint64>& c) { EXPECT_TRUE(c.contains(kCash)); }},
        {"5002", [](const QList<qint64>& c) { EXPECT_EQ(c, QList<qint64>({kRent})); }},
        {"500",
         [](const QList<qint64>& c) {
             // A partial code brings in both heads whose codes begin 500, with 5001 listed before
             // 5002.
             EXPECT_EQ(c, QList<qint64>({5001, kRent}));
         }},
        {"no such head", [](const QList<qint64>& c) { EXPECT_TRUE(c.isEmpty()); }},
        {"", [all](const QList<qint64>& c) { EXPECT_EQ(c.size(), all); }},
    };
    for (const Case& c : cases) {
        m_driver.type("ledgerAccountSearch", c.text);
        SCOPED_TRACE(c.text);
        c.check(codes());
    }
    // "assets" matches by parent header: every row left must sit under ASSETS in the chart, and at
    // least one must remain.
    m_driver.type("ledgerAccountSearch", "assets");
    for (int r = 0; r < m_screen->filteredAccountCount(); ++r)
        EXPECT_EQ(rows("SELECT parent_header FROM chart_of_accounts WHERE code = ?",
                       {m_screen->filteredAccountCode(r)}),
                  QStringList({"ASSETS"}));
    EXPECT_GT(m_screen->filteredAccountCount(), 0);
    m_driver.type("ledgerAccountSearch", "zzz");
    // A search matching nothing shows this line in the list.
    EXPECT_TRUE(m_driver.showing("No charts found."));
}

TEST_F(GeneralLedgerScreenTest, PrintingWithoutPostingsWarnsAndOpensNoDialog) {
    open();
    EXPECT_FALSE(m_driver.isShown("ledgerPrintButton")); // no account yet
    select(kRent);
    // Rent has no postings in the range, so printing warns and the fake dialog gets no job.
    m_driver.click("ledgerPrintButton");
    EXPECT_EQ(snack(), "No transaction records available to print.");
    EXPECT_EQ(snackColour(), theme::kNoticeWarning);
    EXPECT_TRUE(m_dialog.jobs().isEmpty());
}

TEST_F(GeneralLedgerScreenTest, TheLedgerBookCarriesTheStatementAndItsCurrencyMark) {
    post("2026-06-05T10:00:00.000", {{kRent, 1250.5, 1}, {kCash, 1250.5, -1}}, "June rent");
    struct Case {
        const char* symbol;
        const char* debit;
        const char* closing;
    } cases[] = {{"₹", "Rs.1250.50", "Rs.1250.50 Dr."}, {"$", "$1250.50", "$1250.50 Dr."}};
    for (const Case& c : cases) {
        db().execute("UPDATE company_profile SET currency_symbol = ?", {QString::fromUtf8(c.symbol)});
        // Jobs from the previous case are cleared so each case sees exactly one.
        m_dialog.script().jobs.clear();
        open();
        select(kRent);
        m_driver.click("ledgerPrintButton");
        ASSERT_EQ(m_dialog.jobs().size(), 1) << c.symbol;
        const PrintJob& job = m_dialog.jobs()[0];
        // The job name is the account name with its spaces turned to underscores.
        EXPECT_EQ(job.jobName, "Ledger_Statement_Shop_Rent_Account");
        EXPECT_TRUE(job.fixedLayout);
        const PdfReading pdf(job.pdf);
        const QStringList lines = pdfLines(pdf);
        const QString text = lines.join('\n');
        for (const QString& phrase : {QStringLiteral("Velquor GENERAL LEDGER BOOK"),
                                      QStringLiteral("Statement Period: 01-06-2026 to 17-06-2026"),
                                      QStringLiteral("Generated: 2026-06-17 15:30:00"),
                                      QStringLiteral("Account Ledger Head System Code: 5002"),
                                      QStringLiteral("PERIOD OPENING: ") + c.symbol + "0.00 Dr.",
                                      QStringLiteral("2026-06-05 JV/1 June rent ") + c.debit + " --",
                                      QStringLiteral("Total Dr: ") + c.debit,
                                      QStringLiteral("STATEMENT CLOSING RUNNING BALANCE: ") + c.closing})
            EXPECT_TRUE(text.contains(QString(phrase).replace("₹", "Rs."))) << phrase.toStdString() << "\n"
                                                                            << text.toStdString();
        // No ₹ may reach the PDF under either symbol.
        EXPECT_FALSE(text.contains("₹"));
    }
}

TEST_F(GeneralLedgerScreenTest, AHundredAndFiftyPostingsRunToSeveralPagesWithTheHeadingOnce) {
    // All 150 vouchers fall on one day with amounts 1 to 150, so the total debit is 150 × 151 / 2
    // = 11325.
    for (int i = 1; i <= 150; ++i)
        post("2026-06-02T10:00:00.000", {{kRent, double(i), 1}, {kCash, double(i), -1}},
             QStringLiteral("rent part %1").arg(i));
    open();
    select(kRent);
    EXPECT_EQ(m_screen->postings().size(), 150);
    m_driver.click("ledgerPrintButton");
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    const PdfReading pdf(m_dialog.jobs()[0].pdf);
    EXPECT_GE(pdf.pageCount(), 3);
    const QStringList lines = pdfLines(pdf);
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(lines.filter(QStringLiteral("JV/%1 ").arg(i)).size(), 1) << i;
    // The column heading appears once, although the book runs to at least three pages.
    EXPECT_EQ(lines.filter("PARTICULARS / NARRATION").size(), 1);
    EXPECT_TRUE(lines.join('\n').contains("Total Dr: Rs.11325.00"));
}

// More lines than a screenful, of an account busy enough that its statement is read in blocks: it
// opens whole, with the whole range's opening, totals and closing, its end is there at once, and its
// rows are those of the whole read in its order.
TEST_F(GeneralLedgerScreenTest, ALongStatementOpensWholeWithTheWholeRangesFiguresAndItsEndAtOnce) {
    post("2026-05-20T10:00:00.000", {{kRent, 75.5, 1}, {kCash, 75.5, -1}}); // before the range
    {
        // All 2300 vouchers are written in one transaction and committed once, not once per
        // voucher.
        sqlite::Transaction tx(db());
        for (int i = 0; i < 2300; ++i) {
            // Written out of date order: every third voucher goes back to an earlier day.
            const int day = 1 + (i % 3 == 0 ? (i / 3) % 8 : 8 + i % 9);
            const QString date = QStringLiteral("2026-06-%1T%2:00:00.000")
                                     .arg(day, 2, 10, QLatin1Char('0'))
                                     .arg(8 + i % 10, 2, 10, QLatin1Char('0'));
            // i = 1 gives 1 + 1 + 0.5 = 2.5. Every fourth voucher credits rent instead of debiting
            // it.
            const double amount = 1.0 + i % 50 + 0.5 * (i % 2);
            post(date, {{kRent, amount, i % 4 == 0 ? -1 : 1}, {kCash, amount, i % 4 == 0 ? 1 : -1}});
        }
        tx.commit();
    }
    // The report is read directly; the screen's figures and row order are checked against it.
    const LedgerStatementReport whole = DatabaseHelper::instance().generateGeneralLedgerReport(
        kRent, QDateTime(QDate(2026, 6, 1), QTime(0, 0)), QDateTime(QDate(2026, 6, 17), QTime(15, 30)));
    ASSERT_EQ(whole.postingsList.size(), 2300);
    // Totals are worked from every row of the direct read, starting from its opening balance.
    const ledger::Totals totals = ledger::totalsOf(whole.openingBalance, [&] {
        QList<ledger::Posting> all;
        for (const sqlite::CompactRowView row : whole.postingsList)
            all.append(
                {.amount = row.value("amount").toDouble(), .accountSign = row.value("account_sign").toInt()});
        return all;
    }());

    open();
    select(kRent);
    // Rows are compared over these keys only, in order, between the direct read and the screen.
    const QStringList keys = {"voucher_number", "voucher_date", "narration", "amount", "account_sign"};
    auto* view = m_driver.named<QTableView>("ledgerPostingsTable");
    // The whole statement is there from the load: the end is one jump away.
    EXPECT_EQ(view->model()->rowCount(), 2300);
    EXPECT_EQ(m_screen->postingCount(), 2300);
    const std::vector<std::string> wholeRows = table(whole.postingsList, keys);
    EXPECT_EQ(m_driver.textOf("ledgerOpening"), "PERIOD OPENING BALANCE: ₹75.50 Dr.");
    EXPECT_EQ(m_driver.textOf("ledgerTotalDebits"),
              "Total Debits (Dr): " + ledger::amountText({"₹", 2}, totals.debits));
    EXPECT_EQ(m_driver.textOf("ledgerTotalCredits"),
              "Total Credits (Cr): " + ledger::amountText({"₹", 2}, totals.credits));
    EXPECT_EQ(m_driver.textOf("ledgerClosing"), ledger::balanceText({"₹", 2}, totals.closing));

    // By the keyboard alone: Tab goes from the range's end to the print button, then to the lines,
    // where Ctrl+End shows the last line.
    m_driver.named<QPushButton>("ledgerToButton")->setFocus();
    m_driver.press(Qt::Key_Tab);
    m_driver.press(Qt::Key_Tab);
    ASSERT_EQ(m_driver.focused(), view);
    m_driver.press(Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Row 2299 is the last of 2300, and column 2 holds the narration.
    const QModelIndex last = view->model()->index(2299, 2);
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(last))) << "the last line is in view";
    EXPECT_EQ(last.data().toString(), ledger::narrationText(whole.postingsList.at(2299).value("narration")));
    // The screen's postings match the direct read row for row, in the same order.
    EXPECT_EQ(testing_support::table(m_screen->postings(), keys), wholeRows);
    // The figures were those of the whole range from the start.
    EXPECT_EQ(m_driver.textOf("ledgerClosing"), ledger::balanceText({"₹", 2}, totals.closing));
}

// Holds a reading on the book's connection once, as its `at`-th row comes, for `hold`, then runs
// `onHold`: a statement that long can only be the ledger book's pass over its lines, so however
// fast the machine the book has been under way that long by its next step.
class HeldReading {
public:
    // Installs a trace callback on the connection for statement starts and returned rows, with
    // this object as its context; it replaces any trace the connection had.
    HeldReading(sqlite::Database& db, int at, std::chrono::milliseconds hold, std::function<void()> onHold)
        : m_db(db), m_at(at), m_hold(hold), m_onHold(std::move(onHold)) {
        sqlite3_trace_v2(m_db.handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &HeldReading::onTrace, this);
    }
    // Removes the trace so the callback never runs against a destroyed object.
    ~HeldReading() { sqlite3_trace_v2(m_db.handle(), 0, nullptr, nullptr); }
    HeldReading(const HeldReading&) = delete;
    HeldReading& operator=(const HeldReading&) = delete;

    bool held() const { return m_held; }

private:
    // SQLite calls this on the thread running the statement. A statement start resets that
    // statement's row count, keyed by its pointer, so a rerun counts from zero; each row adds one.
    // The first time any statement reaches its at-th row, the call sleeps for the hold, blocking
    // that thread, and then runs onHold.
    static int onTrace(unsigned type, void* self, void* statement, void*) {
        auto& h = *static_cast<HeldReading*>(self);
        if (type == SQLITE_TRACE_STMT) {
            h.m_rows[statement] = 0;
        } else if (!h.m_held && ++h.m_rows[statement] == h.m_at) {
            h.m_held = true;
            std::this_thread::sleep_for(h.m_hold);
            h.m_onHold();
        }
        return 0;
    }

    sqlite::Database& m_db;
    int m_at;
    std::chrono::milliseconds m_hold;
    std::function<void()> m_onHold;
    // Rows seen per statement since it last started.
    std::unordered_map<void*, int> m_rows;
    // Set once, so only the first statement to reach its at-th row is held.
    bool m_held = false;
};

// A book long enough to take a while shows its progress over the screen; Cancel stops it, and
// nothing reaches the print dialog. The book's reading is held part-way for longer than the
// screen waits before it shows the progress, so the case runs alike on a fast machine and a slow
// one; Cancel is pressed as the bar first runs over the counted lines.
TEST_F(GeneralLedgerScreenTest, ALongBookShowsItsProgressAndCancelPrintsNothingAndSaysSo) {
    {
        // All 5000 vouchers are written in one transaction. Days cycle 1 to 17 and amounts 1 to
        // 90, so every voucher falls in the default range.
        sqlite::Transaction tx(db());
        for (int i = 0; i < 5000; ++i)
            post(QStringLiteral("2026-06-%1T10:00:00.000").arg(1 + i % 17, 2, 10, QLatin1Char('0')),
                 {{kRent, 1.0 + i % 90, 1}, {kCash, 1.0 + i % 90, -1}},
                 QStringLiteral("rent part %1").arg(i));
        tx.commit();
    }
    open();
    select(kRent);
    // seen counts the cancels pressed; maximum keeps the bar's range at that moment.
    int seen = 0, maximum = -1;
    // Runs from the held reading. The progress dialog and its bar must exist by then, and the
    // connected slot cancels on a bar change.
    const auto answer = [&] {
        auto* progress = m_screen->findChild<QProgressDialog*>("ledgerBookProgress");
        ASSERT_NE(progress, nullptr);
        auto* bar = progress->findChild<QProgressBar*>();
        ASSERT_NE(bar, nullptr);
        QObject::connect(bar, &QProgressBar::valueChanged, progress, [&seen, &maximum, progress] {
            // Once the lines are counted the bar runs over all of them.
            if (seen > 0 || !progress->isVisible() || progress->maximum() == 0)
                return;
            // Reached only on the first change made while the dialog is visible with a nonzero
            // maximum; seen then keeps later changes from clicking again.
            ++seen;
            maximum = progress->maximum();
            QPushButton* cancel = progress->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
    };
    {
        // Longer than any wait of the screen's before its progress shows.
        HeldReading hold(db(), 1000, std::chrono::milliseconds(1000), answer);
        // By the time the click returns, the reading has been held at the 1000th row of a
        // statement for a second, and answer has been run.
        m_driver.click("ledgerPrintButton");
        EXPECT_TRUE(hold.held());
    }
    // Exactly one cancel was pressed, when the bar's range was all 5000 lines.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(maximum, 5000);
    EXPECT_EQ(snack(), "Print cancelled: the ledger book was not printed.");
    EXPECT_EQ(snackColour(), theme::kNoticeWarning);
    EXPECT_TRUE(m_dialog.jobs().isEmpty());
    auto* progress = m_screen->findChild<QProgressDialog*>("ledgerBookProgress");
    // After the cancel, the progress dialog is gone or hidden.
    EXPECT_TRUE(progress == nullptr || !progress->isVisible());

    // The next print runs to its end.
    m_driver.click("ledgerPrintButton");
    // After a cancel, the next print reaches the dialog as a PDF.
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    EXPECT_TRUE(m_dialog.jobs()[0].pdf.startsWith("%PDF-"));
}

TEST_F(GeneralLedgerScreenTest, AFailedFetchClearsWhatWasShownAndAFailedPrintSaysSo) {
    post("2026-06-05T10:00:00.000", {{kRent, 80, 1}, {kCash, 80, -1}});
    open();
    select(kRent);
    // The fake dialog's next print fails with this message, which the screen reports after "Print
    // failed: ".
    m_dialog.script().failWith = QStringLiteral("printer offline");
    m_driver.click("ledgerPrintButton");
    EXPECT_EQ(snack(), "Print failed: printer offline");
    EXPECT_EQ(snackColour(), theme::kNoticeError);
    // Clears the failure and the jobs so the checks below start empty.
    m_dialog.script().failWith.reset();
    m_dialog.script().jobs.clear();

    // With voucher_lines renamed, the next fetch fails.
    db().execute("ALTER TABLE voucher_lines RENAME TO gone");
    select(kCash);
    // The selection still moves to cash, but the name, postings, opening and table are all
    // cleared.
    EXPECT_EQ(m_screen->selectedAccountCode(), kCash);
    EXPECT_TRUE(snack().startsWith("Failed compiling dynamic data: ")) << snack().toStdString();
    EXPECT_EQ(snackColour(), theme::kNoticeError);
    EXPECT_EQ(m_screen->selectedAccountName(), "");
    EXPECT_TRUE(m_screen->postings().isEmpty());
    EXPECT_EQ(m_screen->periodOpeningBalance(), 0.0);
    EXPECT_TRUE(shown().isEmpty());
    // With nothing loaded, print warns as it does for an empty account.
    m_driver.click("ledgerPrintButton");
    EXPECT_EQ(snack(), "No transaction records available to print.");
    EXPECT_TRUE(m_dialog.jobs().isEmpty());
    // Restores the table before the test ends.
    db().execute("ALTER TABLE gone RENAME TO voucher_lines");
}

TEST_F(GeneralLedgerScreenTest, AFailedLoadShowsNoChartsAndSaysSo) {
    // Without company_profile, the screen's initial load fails.
    db().execute("ALTER TABLE company_profile RENAME TO gone");
    open();
    // The loading flag is cleared even after the failure.
    EXPECT_FALSE(m_screen->isLoadingAccounts());
    EXPECT_TRUE(m_driver.showing("No charts found."));
    EXPECT_TRUE(snack().startsWith("Initialization Failure: ")) << snack().toStdString();
    EXPECT_EQ(snackColour(), theme::kNoticeError);
    db().execute("ALTER TABLE gone RENAME TO company_profile");
}

TEST_F(GeneralLedgerScreenTest, TheDashboardsGeneralLedgerChipOpensIt) {
    Navigator nav;
    // Opens the screen from the dashboard's chip through the navigator, which then holds two
    // screens.
    auto* screen = qobject_cast<GeneralLedgerScreen*>(ui::openFromDashboardChip(nav, "GENERAL LEDGER"));
    ASSERT_EQ(nav.depth(), 2);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isLoadingAccounts());
    EXPECT_GT(screen->filteredAccountCount(), 0);
    // The back button pops the ledger, leaving the dashboard.
    ScreenDriver(screen).click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
}

// From the keyboard: the search filters as typed, Enter moves into the list and Enter there loads
// the account, Tab leaves the list, Ctrl+P prints the statement.
TEST_F(GeneralLedgerScreenTest, TheKeyboardFindsLoadsAndPrintsAnAccount) {
    post("2026-06-02T10:00:00.000", {{kRent, 310, 1}, {kCash, 310, -1}});
    open();
    m_driver.activate();
    auto* list = m_driver.named<QTableView>("ledgerAccountList");
    m_driver.named("ledgerAccountSearch")->setFocus(Qt::TabFocusReason);
    // Typing rent into the search leaves only the rent head.
    QTest::keyClicks(m_driver.focused(), "rent");
    ASSERT_EQ(m_screen->filteredAccountCount(), 1);
    m_driver.press(Qt::Key_Return);
    ASSERT_EQ(m_driver.focused(), list);
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(m_screen->selectedAccountCode(), kRent);
    EXPECT_EQ(m_driver.textOf("ledgerAccountName"), "Shop Rent Account");
    // Tab takes focus out of the list, so Ctrl+P is checked from outside it.
    m_driver.press(Qt::Key_Tab);
    EXPECT_NE(m_driver.focused(), list);
    m_driver.press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(m_dialog.jobs().size(), 1);
}

} // namespace
