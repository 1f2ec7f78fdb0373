// The outstanding statement driven as an operator would: a party's lines, running balances and
// closing position, the age bands under a fixed clock, the search, the export read back from the
// PDF, the failures that leave the screen as it was, and the way in from the dashboard.
#include "presentation/ledgers/outstanding_statement_screen.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/widgets/navigator.h"
#include "support/fake_print_dialog.h"
#include "support/pdf_lines.h"
#include "support/pdf_reading.h"
#include "support/small_book.h"
#include "support/ui/dashboard_cards.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screen_driver.h"
#include "support/ui/table_texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Codes of the heads the postings use. The three party codes match the accounts SetUp creates, and
// the search test relies on their digits: 100001 and 200001 end in "0001", while 200002 does not.
constexpr qint64 kCash = 1001, kStock = 1003, kRevenue = 4001;
constexpr qint64 kCustomer = 100001, kSupplier = 200001, kSecondSupplier = 200002;

// Fixture that builds a small book of one customer and two suppliers on the base fixture's
// company. It opens the screen on demand and reads the screen's table, age bands and closing
// position back as text.
class OutstandingStatementScreenTest : public LedgerScreenTest {
protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        // The clock is fixed at noon on 2026-06-30 so that each bill's age, and so its band, is
        // the same on every run. For example, PUR/1 of 2026-04-01 is 90 days old.
        setNow(QDateTime(QDate(2026, 6, 30), QTime(12, 0)));
        m_book = std::make_unique<SmallBook>(db());
        // SetUp only creates the party accounts. Each test posts its own vouchers before picking a
        // party, because the screen reads the book when a party is picked.
        m_book->account(kCustomer, "Ravi Stores", "ASSETS", "CUSTOMER");
        m_book->account(kSupplier, "MEENA TRADERS", "LIABILITIES", "SUPPLIER");
        m_book->account(kSecondSupplier, "SUPPLY HUB 42", "LIABILITIES", "SUPPLIER");
    }
    void TearDown() override {
        // The screen is destroyed before the base fixture's teardown runs its books check.
        m_screen.reset();
        LedgerScreenTest::TearDown();
    }
    // Builds a new screen, shows it active at desktop size and points the driver at it. The
    // returned reference stays valid until the next open() or TearDown.
    OutstandingStatementScreen& open() {
        m_screen = std::make_unique<OutstandingStatementScreen>();
        showScreen(*m_screen);
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }
    // Clicks the centre of the party's first cell in the list, as an operator would. A party the
    // current filter hides is reported as a test failure and nothing is clicked. Picking the same
    // party again reloads its statement, which is how a test sees vouchers posted after the first
    // pick.
    void pick(qint64 code) {
        for (int r = 0; r < m_screen->visiblePartyCount(); ++r)
            if (m_screen->visibleParty(r).value("code").toLongLong() == code) {
                QTableView* list = m_driver.named<QTableView>("outstandingPartyList");
                const QRect cell = list->visualRect(list->model()->index(r, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        ADD_FAILURE() << "no party " << code;
    }
    // Posts a journal voucher. Each BookLine pairs an account code and an amount with 1 or -1,
    // which the tests use for the debit and the credit side.
    void post(const QString& number, const QString& date, const QList<BookLine>& lines) {
        m_book->journal(number, date, "JOURNAL", "t", lines);
    }
    // Each row comes back as its cells joined by "|": date, voucher, bill, debit, credit and
    // running balance.
    QStringList shown() const {
        return ui::tableTexts(m_driver.named<QTableView>("outstandingStatementTable")->model());
    }
    // The four age-band labels in order, named outstandingBand0 to outstandingBand3.
    QStringList bands() const {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << m_driver.textOf(QStringLiteral("outstandingBand%1").arg(i));
        return out;
    }
    // The position's colour is read from its stylesheet, so the tests only check that a theme
    // colour's name appears in it.
    QString positionColour() const { return m_driver.named<QLabel>("outstandingPosition")->styleSheet(); }

    std::unique_ptr<SmallBook> m_book;
    std::unique_ptr<OutstandingStatementScreen> m_screen;
    // Null until open() or a test points it at a screen.
    ScreenDriver m_driver{nullptr};
    // Stands in for the print dialog for the whole test. It records each job's name and PDF, and
    // its script can make a print fail.
    ScopedFakePrintDialog m_dialog;
};

TEST_F(OutstandingStatementScreenTest, ACustomersSaleAndPartReceipt) {
    post("INV/1", "2026-06-10T10:00:00.000", {{kCustomer, 1000, 1}, {kRevenue, 1000, -1}});
    post("RCPT/1", "2026-06-20T11:00:00.000", {{kCash, 600, 1}, {kCustomer, 600, -1}});
    // This settlement row ties RCPT/1 to bill INV/1. That is why the receipt's row shows INV/1 in
    // the bill column, while the other tests' rows repeat their own voucher number there.
    db().execute(
        "INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, bill_date, amount, "
        "account_sign, cleared_amount) VALUES ('RCPT/1', ?, 'INV/1', '2026-06-20', 600, -1, 600)",
        {kCustomer});
    open();
    // Before any pick, the statement area shows its prompt.
    EXPECT_TRUE(m_driver.showing("Select a party registry account to generate statement logs."));
    pick(kCustomer);
    EXPECT_EQ(m_screen->selectedPartyCode(), kCustomer);
    EXPECT_EQ(m_driver.textOf("outstandingPartyName"), "RAVI STORES");
    EXPECT_EQ(m_driver.textOf("outstandingPartyCaption"),
              "Account Code Segment: 100001 | Account Class Mapping: CUSTOMER");
    // Running balance: 1000 Dr after the sale, then 1000 − 600 = 400 Dr after the part receipt. An
    // empty side prints as "-".
    EXPECT_EQ(shown(), QStringList({"2026-06-10|INV/1|INV/1|1000.00|-|₹1000.00 Dr",
                                    "2026-06-20|RCPT/1|INV/1|-|600.00|₹400.00 Dr"}));
    EXPECT_EQ(m_driver.textOf("outstandingPosition"), "₹400.00 Dr");
    // A customer in debit is drawn in the success colour.
    EXPECT_TRUE(positionColour().contains(theme::kSuccess.name()));
    // The 400 still open on a bill 20 days old falls in the first band.
    EXPECT_EQ(bands(), QStringList({"₹400.00", "₹0.00", "₹0.00", "₹0.00"}));
    EXPECT_EQ(ui::layoutFaults(m_screen.get()), QStringList());
}

TEST_F(OutstandingStatementScreenTest, ASupplierPaidBeyondThePurchase) {
    post("PUR/1", "2026-04-01T10:00:00.000", {{kStock, 500, 1}, {kSupplier, 500, -1}});
    open();
    pick(kSupplier);
    // A purchase credits the supplier, so the balance runs as Cr, and a supplier in credit is
    // drawn in the success colour.
    EXPECT_EQ(shown(), QStringList({"2026-04-01|PUR/1|PUR/1|-|500.00|₹500.00 Cr"}));
    EXPECT_EQ(m_driver.textOf("outstandingPosition"), "₹500.00 Cr");
    EXPECT_TRUE(positionColour().contains(theme::kSuccess.name()));
    EXPECT_EQ(bands(), QStringList({"₹0.00", "₹0.00", "₹500.00", "₹0.00"})); // 90 days old

    // Paying 700 against 500 owed turns the position to 200 Dr. The test expects this in the error
    // colour, with every band cleared.
    post("PAY/1", "2026-06-29T10:00:00.000", {{kSupplier, 700, 1}, {kCash, 700, -1}});
    // Picked again so the screen reloads with the new voucher.
    pick(kSupplier);
    EXPECT_EQ(shown().last(), "2026-06-29|PAY/1|PAY/1|700.00|-|₹200.00 Dr");
    EXPECT_EQ(m_driver.textOf("outstandingPosition"), "₹200.00 Dr");
    EXPECT_TRUE(positionColour().contains(theme::kError.name()));
    EXPECT_EQ(bands(), QStringList({"₹0.00", "₹0.00", "₹0.00", "₹0.00"}));
}

TEST_F(OutstandingStatementScreenTest, PostingsThatCancelAndANegativeAmount) {
    post("INV/1", "2026-06-01T10:00:00.000", {{kCustomer, 300, 1}, {kRevenue, 300, -1}});
    post("RCPT/1", "2026-06-02T10:00:00.000", {{kCash, 300, 1}, {kCustomer, 300, -1}});
    post("PUR/1", "2026-06-01T10:00:00.000", {{kStock, 80, 1}, {kSupplier, 80, -1}});
    // PUR/2 posts -80 on the same sides as PUR/1, cancelling it without swapping debit and credit.
    post("PUR/2", "2026-06-03T10:00:00.000", {{kStock, -80, 1}, {kSupplier, -80, -1}});
    open();
    pick(kCustomer);
    // At zero the row's balance has no side, leaving a trailing space. The position label still
    // names one: Dr for the customer here, Cr for the supplier below.
    EXPECT_EQ(shown().last(), "2026-06-02|RCPT/1|RCPT/1|-|300.00|₹0.00 ");
    EXPECT_EQ(m_driver.textOf("outstandingPosition"), "₹0.00 Dr");
    pick(kSupplier);
    // The negative credit shows with its sign and moves the balance back to zero.
    EXPECT_EQ(shown().last(), "2026-06-03|PUR/2|PUR/2|-|-80.00|₹0.00 ");
    EXPECT_EQ(m_driver.textOf("outstandingPosition"), "₹0.00 Cr");
    EXPECT_EQ(bands(), QStringList({"₹0.00", "₹0.00", "₹0.00", "₹0.00"}));
}

TEST_F(OutstandingStatementScreenTest, APartyWithoutLinesShowsTheEmptyTextAndExportsNothing) {
    open();
    // The second supplier has no postings at all.
    pick(kSecondSupplier);
    EXPECT_TRUE(m_driver.showing("No transactional journal lines matching search criteria."));
    EXPECT_EQ(m_driver.textOf("outstandingPosition"), "₹0.00 Cr");
    EXPECT_TRUE(positionColour().contains(theme::kSuccess.name()));
    EXPECT_EQ(bands(), QStringList({"₹0.00", "₹0.00", "₹0.00", "₹0.00"}));
    // With no lines, the export button hands nothing to the print dialog.
    m_driver.click("outstandingExportButton");
    EXPECT_TRUE(m_dialog.jobs().isEmpty());
}

TEST_F(OutstandingStatementScreenTest, SearchTrimsAndIgnoresCase) {
    open();
    // Typed text is trimmed and matched without regard to case against type, name and code. "
    // SUPP  " lists both suppliers (one by type, one also by name), "0001" lists the two codes
    // ending in it, and an empty filter lists everyone.
    struct Case {
        const char* text;
        QList<qint64> codes;
    } cases[] = {
        {"  SUPP  ", {kSupplier, kSecondSupplier}}, // the type, and a name holding it
        {"hub", {kSecondSupplier}},
        {"0001", {kCustomer, kSupplier}},
        {"ravi", {kCustomer}},
        {"", {kCustomer, kSupplier, kSecondSupplier}},
        {"nobody", {}},
    };
    for (const Case& c : cases) {
        m_driver.type("outstandingSearch", c.text);
        QList<qint64> codes;
        for (int r = 0; r < m_screen->visiblePartyCount(); ++r)
            codes << m_screen->visibleParty(r).value("code").toLongLong();
        EXPECT_EQ(codes, c.codes) << c.text;
        // The "no parties" message shows exactly when the filter leaves the list empty.
        EXPECT_EQ(m_driver.isShown("outstandingNoParties"), c.codes.isEmpty()) << c.text;
    }
}

TEST_F(OutstandingStatementScreenTest, ExportHandsThePrintRowsToTheStatementWriter) {
    post("INV/1", "2026-06-10T10:15:00.000", {{kCustomer, 1000, 1}, {kRevenue, 1000, -1}});
    post("RCPT/1", "2026-06-20T11:00:00.000", {{kCash, 600, 1}, {kCustomer, 600, -1}});
    open();
    pick(kCustomer);
    m_driver.click("outstandingExportButton");
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    EXPECT_EQ(m_dialog.jobs()[0].jobName, "CUSTOMER_STATEMENT_OF_ACCOUNT_Export");
    // The PDF is read back from the job the fake dialog recorded.
    const PdfReading pdf(m_dialog.jobs()[0].pdf);
    // The narrow date and particulars columns wrap: the words are read back in place of lines,
    // and the whole stored date-time (its time on the next line) is printed.
    QString words;
    // Words are joined with no separator, so each phrase is checked in its spaceless form, e.g.
    // "RAVISTORES". In the PDF, amounts carry "Rs." where the screen shows ₹.
    for (const PdfWord& w : pdf.words())
        words += w.text;
    for (const char* phrase :
         {"RAVISTORES", "CUSTOMERSTATEMENTOFACCOUNT", "2026-06-10", "T10:15:00.0", "OutwardSalesCheckout/Dr",
          "ReceiptSettlement/Cr", "Rs.1000.00", "Rs.600.00", "Rs.400.00Dr"})
        EXPECT_TRUE(words.contains(phrase)) << phrase;
}

TEST_F(OutstandingStatementScreenTest, AHundredAndFiftyLinesRunToSeveralPagesAllPresent) {
    // Amounts 1 to 150 sum to 150 × 151 / 2 = 11325, the position expected below. Numbers are
    // zero-padded to three digits so that a check for INV/001 cannot be met by INV/010 or INV/100.
    for (int i = 1; i <= 150; ++i)
        post(QStringLiteral("INV/%1").arg(i, 3, 10, QLatin1Char('0')), "2026-06-01T10:00:00.000",
             {{kCustomer, double(i), 1}, {kRevenue, double(i), -1}});
    open();
    pick(kCustomer);
    EXPECT_EQ(m_screen->statementRows().size(), 150);
    EXPECT_EQ(m_driver.textOf("outstandingPosition"), "₹11325.00 Dr");
    m_driver.click("outstandingExportButton");
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    const PdfReading pdf(m_dialog.jobs()[0].pdf);
    // More than two pages, and every voucher number is still somewhere in the text.
    EXPECT_GT(pdf.pageCount(), 2);
    const QString text = pdf.text();
    for (int i = 1; i <= 150; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("INV/%1").arg(i, 3, 10, QLatin1Char('0')))) << i;
}

// On a small laptop's screen the statement of a busy party keeps every head, date, number and
// amount whole, the party list beside it giving way.
TEST_F(OutstandingStatementScreenTest, TwentyLinesOfABusyPartyShowWholeOnASmallScreen) {
    // A long party name presses on the list beside the statement.
    db().execute("UPDATE chart_of_accounts SET name = ? WHERE code = ?",
                 {"MEENAKSHI SUNDARAM GENERAL STORES AND CO", kCustomer});
    // One bill per day from 2026-06-01 to 2026-06-20, with amounts near 12345679 at two decimals,
    // give the widest figures the columns must hold.
    for (int i = 1; i <= 20; ++i)
        post(QStringLiteral("INV/26-27/%1").arg(i, 5, 10, QLatin1Char('0')),
             QStringLiteral("2026-06-%1T10:00:00.000").arg(i, 2, 10, QLatin1Char('0')),
             {{kCustomer, 12345678.90 + i, 1}, {kRevenue, 12345678.90 + i, -1}});
    // Built here instead of through open() so it gets a 1024 × 640 window rather than the
    // fixture's 1400 × 900.
    m_screen = std::make_unique<OutstandingStatementScreen>();
    m_screen->resize(1024, 640);
    m_screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
    m_driver = ScreenDriver(m_screen.get());
    pick(kCustomer);
    ASSERT_EQ(m_screen->statementRows().size(), 20);
    // Posted layout requests are delivered first, so the widths measured below are the settled
    // ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* table = m_driver.named<QTableView>("outstandingStatementTable");
    const QHeaderView* header = table->horizontalHeader();
    // Each header section must be at least as wide as its own size hint, so no heading is cut.
    for (int c = 0; c < header->count(); ++c)
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
            << header->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.widget = table;
    int seen = 0;
    // Only cells at least partly inside the viewport are measured. Each must be as wide as its
    // delegate asks, with one pixel allowed for rounding.
    for (int row = 0; row < table->model()->rowCount(); ++row)
        for (int c = 0; c < header->count(); ++c) {
            const QModelIndex index = table->model()->index(row, c);
            if (!table->viewport()->rect().intersects(table->visualRect(index)))
                continue;
            ++seen;
            EXPECT_GE(table->visualRect(index).width() + 1,
                      table->itemDelegateForIndex(index)->sizeHint(option, index).width())
                << index.data().toString().toStdString();
        }
    // Six columns times five rows: more than five whole rows must be on screen, so the check
    // cannot pass on a nearly empty view.
    EXPECT_GT(seen, 6 * 5);
    EXPECT_EQ(ui::layoutFaults(m_screen.get()), QStringList());
}

TEST_F(OutstandingStatementScreenTest, FailuresLeaveTheScreenAsItWasAndWriteTheConsole) {
    post("INV/1", "2026-06-10T10:00:00.000", {{kCustomer, 1000, 1}, {kRevenue, 1000, -1}});
    open();
    pick(kCustomer);
    // The next print fails with this message. The screen keeps its position, and the message
    // reaches the console.
    m_dialog.script().failWith = QStringLiteral("printer offline");
    m_driver.click("outstandingExportButton");
    EXPECT_EQ(m_driver.textOf("outstandingPosition"), "₹1000.00 Dr");
    ASSERT_FALSE(consoleLines().isEmpty());
    EXPECT_TRUE(consoleLines().last().contains("printer offline"));

    clearConsole();
    // Renaming the table makes the next statement load fail. The screen is expected to stay in its
    // loading state with the spinner, writing exactly one console line.
    db().execute("ALTER TABLE party_outstanding_ledger RENAME TO gone");
    pick(kCustomer);
    EXPECT_TRUE(m_screen->isLoading());
    EXPECT_TRUE(m_driver.isShown("outstandingSpinner"));
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines()[0].startsWith("Outstanding Statement Load Error: "));
    // The name is restored so the books check in TearDown finds the table.
    db().execute("ALTER TABLE gone RENAME TO party_outstanding_ledger");
}

TEST_F(OutstandingStatementScreenTest, AFailedRegistryLoadListsNoPartiesAndWritesTheConsole) {
    // With the company profile renamed away, the registry load fails and no party is listed.
    db().execute("ALTER TABLE company_profile RENAME TO gone");
    open();
    EXPECT_EQ(m_screen->visiblePartyCount(), 0);
    EXPECT_TRUE(m_driver.showing("No entities mapped."));
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines()[0].startsWith("Outstanding Registry Load Error: "));
    db().execute("ALTER TABLE gone RENAME TO company_profile");
}

TEST_F(OutstandingStatementScreenTest, TheDashboardsOutstandingCardOpensIt) {
    Navigator nav;
    // Opens the screen through the dashboard's OUTSTANDING card, which lists all three parties
    // from SetUp.
    auto* screen = qobject_cast<OutstandingStatementScreen*>(ui::openFromDashboardCard(nav, "OUTSTANDING"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->visiblePartyCount(), 3);
    // Back pops the screen, leaving the navigator one deep.
    ScreenDriver(screen).click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
}

// A party's statement opened from the keys alone: Down from the filter goes into the list on its
// first row (shown selected), Down moves on, Enter opens the row's statement as a click does; Tab
// from the filter reaches the list too, and a filter that lists one party opens it on Enter.
TEST_F(OutstandingStatementScreenTest, APartysStatementOpensFromTheKeys) {
    OutstandingStatementScreen& screen = open();
    // The window is activated so key presses reach the focused widget.
    m_driver.activate();
    auto* list = m_driver.named<QTableView>("outstandingPartyList");
    ASSERT_EQ(m_driver.focused(), m_driver.named("outstandingSearch"));
    ASSERT_GE(screen.visiblePartyCount(), 3);
    // The first Down moves focus into the list and selects row 0. The second moves to row 1, and
    // Return opens that row's party.
    m_driver.press(Qt::Key_Down);
    ASSERT_EQ(m_driver.focused(), list);
    ASSERT_EQ(list->currentIndex().row(), 0);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(0, {}));
    m_driver.press(Qt::Key_Down);
    m_driver.press(Qt::Key_Return);
    ASSERT_TRUE(screen.selectedPartyCode());
    EXPECT_EQ(*screen.selectedPartyCode(), screen.visibleParty(1).value("code").toLongLong());

    // By Tab: the list is the stop after the filter, on its current row.
    m_driver.named("outstandingSearch")->setFocus(Qt::TabFocusReason);
    // Tab from the filter lands on the list without moving its current row.
    m_driver.press(Qt::Key_Tab);
    ASSERT_EQ(m_driver.focused(), list);
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(1, {}));

    m_driver.named("outstandingSearch")->setFocus(Qt::TabFocusReason);
    // Typed as keystrokes into the focused filter. "hub" leaves only SUPPLY HUB 42, so Return in
    // the filter opens it.
    QTest::keyClicks(m_driver.focused(), "hub");
    ASSERT_EQ(screen.visiblePartyCount(), 1);
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(screen.selectedPartyCode(), std::optional<qint64>(kSecondSupplier));
    EXPECT_EQ(screen.selectedPartyName(), "SUPPLY HUB 42");
}

} // namespace
