// The voucher audit driven as an operator would: the headers newest first, the search's case
// and blanks, picking a voucher (narration fallback, quantities, debit and credit columns and
// totals, a line on a missing account), the sync, failed queries, and the way in.
#include "presentation/audit/audit_chrome.h"
#include "presentation/audit/voucher_audit_screen.h"
#include "presentation/audit/voucher_header_model.h"
#include "presentation/audit/voucher_header_panel.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/theme.h"
#include "support/small_book.h"
#include "support/ui/dashboard_chips.h"
#include "support/ui/screen_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Fixture for the voucher audit screen. It holds the screen and its driver, the ids of the three
// vouchers that writeBook posts, and a flag that TearDown reads once a test has deleted an account
// that a voucher line still uses.
class VoucherAuditTest : public LedgerScreenTest {
protected:
    // The screen is destroyed first, so it is gone before any rows are re-inserted and before the
    // base fixture's own tear-down runs.
    void TearDown() override {
        m_screen.reset();
        // The books check wants every line's account: the deleted one comes back with its balance.
        if (m_missingAccount)
            db().execute("INSERT INTO chart_of_accounts (code, name, parent_header, account_type, "
                         "opening_balance, current_balance) VALUES (?, ?, ?, ?, ?, ?)",
                         {5099, "RESTORED", "EXPENSES", "GENERAL_EXPENSE", 0.0, 75.0});
        // The base tear-down runs last, after account 5099 (75.0, the amount of the line that used
        // it) is back in the chart.
        LedgerScreenTest::TearDown();
    }

    // Each call builds a new screen in place of any earlier one. The driver is then rebound to it,
    // because the old driver would still point at the destroyed screen.
    VoucherAuditScreen& open() {
        m_screen = std::make_unique<VoucherAuditScreen>();
        showScreen(*m_screen);
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }

    // Posts three balanced vouchers. The opening journal is 500 against 500. The sale is 1180
    // debit against 1000 + 90 + 90 credit. The receipt is 200 against 200. The listing test relies
    // on these numbers and on their insertion order.
    void writeBook() {
        SmallBook book(db());
        book.account(100001, "RAVI STORES", "ASSETS", "CUSTOMER");
        m_opening = book.journal("JV/OP/100001", "2027-01-20T10:00:00.000", "JOURNAL", "Opening of RAVI",
                                 {{100001, 500.0, +1}, {3001, 500.0, -1}});
        // The narration is three blanks, and the picking test expects the fallback remark for it,
        // so a narration of only blanks counts as none.
        m_sale = book.journal("INV/26-27/0001", "2027-01-21T10:00:00.000", "SALES_INVOICE", "   ",
                              {{1001, 1180.0, +1}, {4001, 1000.0, -1}, {2001, 90.0, -1}, {2002, 90.0, -1}});
        // Only the sale's line on account 4001 gets quantity 2, so on that voucher only this line
        // shows "2.0" and the rest show "-".
        db().execute("UPDATE voucher_lines SET quantity = 2 WHERE header_id = ? AND account_code = 4001",
                     {m_sale});
        // Written last but dated first.
        m_receipt = book.journal("REC/26-27/0001", "2026-12-01T09:00:00.000", "RECEIPT", "Part payment",
                                 {{1001, 200.0, +1}, {100001, 200.0, -1}});
    }

    // Reads NumberRole row by row from the panel's model, so the list follows the model's row
    // order, which the tests take as the order of the cards on screen.
    QStringList cardNumbers() const {
        VoucherHeaderModel* model = m_screen->headerPanel()->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r).data(VoucherHeaderModel::NumberRole).toString();
        return out;
    }

    // Taps the card showing `number`.
    void pick(const QString& number) {
        // Clicks the first row whose NumberRole equals `number`; any later duplicates are never
        // reached.
        auto* list = m_driver.named<QListView>("auditHeaderList");
        VoucherHeaderModel* model = m_screen->headerPanel()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r).data(VoucherHeaderModel::NumberRole).toString() == number) {
                // Without scrolling, the visual rect of a row off screen lies outside the viewport
                // and the click would land on nothing.
                list->scrollTo(model->index(r));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualRect(model->index(r)).center());
                return;
            }
        // The failure is non-fatal, so the test goes on and its later expectations report what the
        // screen shows instead.
        ADD_FAILURE() << "no card " << number.toStdString();
    }

    // Each line as shown: account | qty | debit | credit.
    QStringList shownLines() const {
        QStringList out;
        // Rows are found by the object name "auditLine". Rows not visible within the screen are
        // skipped, so only the lines currently shown are listed.
        for (QWidget* row : m_screen->findChildren<QWidget*>("auditLine")) {
            if (!row->isVisibleTo(m_screen.get()))
                continue;
            // Each row is expected to hold all four named labels.
            auto text = [row](const char* name) { return row->findChild<QLabel*>(name)->text(); };
            out << text("auditLineAccount") + "|" + text("auditLineQty") + "|" + text("auditLineDebit") +
                       "|" + text("auditLineCredit");
        }
        return out;
    }

    std::unique_ptr<VoucherAuditScreen> m_screen;
    // A null driver until open() rebinds it to a real screen.
    ScreenDriver m_driver{nullptr};
    qint64 m_opening = 0, m_sale = 0, m_receipt = 0;
    // Set only by the missing-account test; TearDown re-inserts account 5099 when it is true.
    bool m_missingAccount = false;
};

// The receipt is dated earliest but written last, and it is listed first. So the order follows
// when a voucher was written, not its date. The set-up voucher JV/OP-BAL/0001 makes four cards.
TEST_F(VoucherAuditTest, EveryVoucherIsListedNewestFirstWhateverItsDate) {
    writeBook();
    open();
    // The company's set-up wrote the first voucher.
    EXPECT_EQ(cardNumbers(),
              QStringList({"REC/26-27/0001", "INV/26-27/0001", "JV/OP/100001", "JV/OP-BAL/0001"}));
    VoucherHeaderModel* model = m_screen->headerPanel()->model();
    EXPECT_EQ(model->index(0).data(VoucherHeaderModel::TypeRole).toString(), "RECEIPT");
    EXPECT_EQ(model->index(0).data(VoucherHeaderModel::DayRole).toString(), "2026-12-01");
    EXPECT_EQ(m_driver.textOf("auditBandTitle"), "RECENT VOUCHERS");
    EXPECT_EQ(m_driver.textOf("auditCount"), "4");
    EXPECT_EQ(m_driver.textOf("auditPrompt"),
              "Select a transaction sequence token to verify dynamic balanced paths.");
    EXPECT_TRUE(m_driver.isShown("auditPrompt"));
    EXPECT_EQ(m_driver.named<QLineEdit>("auditSearch")->placeholderText(), "Search Voucher Sequence...");
    EXPECT_EQ(m_screen->currencySymbol(), "₹");
}

// An extra voucher whose number starts "X " lets a query with a leading blank be told apart from
// one without.
TEST_F(VoucherAuditTest, TheSearchIgnoresCaseButNotBlanks) {
    writeBook();
    SmallBook(db()).journal("X JV/OP/9", "2027-01-22T10:00:00.000", "JOURNAL", "spaced",
                            {{1001, 1.0, +1}, {3001, 1.0, -1}});
    open();
    struct Case {
        const char* query;
        QStringList numbers;
        const char* band;
    };
    // "jv/op" matches upper-case numbers, so case is ignored. " jv" matches only "X JV/OP/9", the
    // one number with a blank before JV, so blanks are kept. An empty query brings back all five
    // cards under "RECENT VOUCHERS".
    const Case cases[] = {
        {"jv/op", {"X JV/OP/9", "JV/OP/100001", "JV/OP-BAL/0001"}, "FILTERED STRINGS"},
        {" jv", {"X JV/OP/9"}, "FILTERED STRINGS"},
        {"26-27", {"REC/26-27/0001", "INV/26-27/0001"}, "FILTERED STRINGS"},
        {"nothing like it", {}, "FILTERED STRINGS"},
        {"",
         {"X JV/OP/9", "REC/26-27/0001", "INV/26-27/0001", "JV/OP/100001", "JV/OP-BAL/0001"},
         "RECENT VOUCHERS"},
    };
    // The cases run in turn on one open screen. Since searchQuery must equal each query exactly,
    // every typed query replaces the one before it, and a leading blank is not trimmed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        m_driver.type("auditSearch", c.query);
        EXPECT_EQ(m_screen->searchQuery(), c.query);
        EXPECT_EQ(cardNumbers(), c.numbers);
        EXPECT_EQ(m_driver.textOf("auditBandTitle"), c.band);
        EXPECT_EQ(m_driver.textOf("auditCount"), QString::number(c.numbers.size()));
        // The no-match label and the list are each shown only when the other is hidden.
        EXPECT_EQ(m_driver.isShown("auditNoMatch"), c.numbers.isEmpty());
        EXPECT_EQ(m_driver.isShown("auditHeaderList"), !c.numbers.isEmpty());
    }
    EXPECT_EQ(m_driver.textOf("auditNoMatch"), "No balancing records match criteria.");
}

// The sale is row 1 because the receipt, written after it, is row 0. That is why SelectedRole is
// checked on rows 1 and 0.
TEST_F(VoucherAuditTest, PickingAVoucherShowsItsLinesAndTotals) {
    writeBook();
    open();
    pick("INV/26-27/0001");
    EXPECT_EQ(m_screen->selectedHeaderId(), m_sale);
    EXPECT_EQ(m_driver.textOf("auditVoucherTitle"), "AUDITING TRANSACTION NO: INV/26-27/0001");
    EXPECT_EQ(m_driver.textOf("auditNarration"),
              "Narration Remarks: No structural narration provided for this ledger entry.");
    EXPECT_EQ(
        shownLines(),
        QStringList({"Cash-in-Hand|-|₹1180.00|", "Direct Sales Revenue Head|2.0||₹1000.00",
                     "Central GST (CGST) Output A/c|-||₹90.00", "State GST (SGST) Output A/c|-||₹90.00"}));
    // Debit total 1180; credit total 1000 + 90 + 90 = 1180.
    EXPECT_DOUBLE_EQ(m_screen->totalDebit(), 1180.0);
    EXPECT_DOUBLE_EQ(m_screen->totalCredit(), 1180.0);
    EXPECT_EQ(m_driver.textOf("auditTotalDebit"), "₹1180.00");
    EXPECT_EQ(m_driver.textOf("auditTotalCredit"), "₹1180.00");
    EXPECT_TRUE(m_screen->headerPanel()->model()->index(1).data(VoucherHeaderModel::SelectedRole).toBool());
    EXPECT_FALSE(m_screen->headerPanel()->model()->index(0).data(VoucherHeaderModel::SelectedRole).toBool());

    // Another voucher replaces the lines, its narration shown as stored.
    pick("JV/OP/100001");
    EXPECT_EQ(m_driver.textOf("auditNarration"), "Narration Remarks: Opening of RAVI");
    EXPECT_EQ(shownLines(), QStringList({"RAVI STORES|-|₹500.00|", "OWNER'S CAPITAL EQUITY|-||₹500.00"}));
    EXPECT_DOUBLE_EQ(m_screen->totalDebit(), 500.0);
}

// Account 5099 is created, used by a journal, then deleted. Its line has no chart row left, so it
// is shown as "Code: 5099" and its 75.00 still counts in the debit total.
TEST_F(VoucherAuditTest, ALineOnAMissingAccountIsListedByItsCodeAndCounted) {
    SmallBook book(db());
    book.account(5099, "SHORT LIVED HEAD", "EXPENSES", "GENERAL_EXPENSE");
    book.journal("JRN/26-27/0001", "2027-01-22T10:00:00.000", "JOURNAL_ENTRY", "moved",
                 {{5099, 75.0, +1}, {1001, 75.0, -1}});
    db().execute("DELETE FROM chart_of_accounts WHERE code = ?", {5099});
    // Makes TearDown put account 5099 back.
    m_missingAccount = true;
    open();
    pick("JRN/26-27/0001");
    EXPECT_EQ(shownLines(), QStringList({"Code: 5099|-|₹75.00|", "Cash-in-Hand|-||₹75.00"}));
    EXPECT_EQ(m_driver.textOf("auditTotalDebit"), "₹75.00");
    EXPECT_EQ(m_driver.textOf("auditTotalCredit"), "₹75.00");
}

// The header is inserted with a null number, a null narration and no lines. Its card reads "N/A",
// and picking it shows the empty-lines message and a zero total.
TEST_F(VoucherAuditTest, UnbalancedOrEmptyVouchersShowWhatTheyHoldWithoutWarning) {
    db().execute("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type, narration) "
                 "VALUES (?, ?, ?, ?)",
                 {QVariant(), "2027-01-05T00:00:00.000", "PAYMENT", QVariant()});
    const qint64 bare = db().lastInsertRowId();
    open();
    // The bare header is listed first because it was inserted after the set-up voucher.
    EXPECT_EQ(cardNumbers(), QStringList({"N/A", "JV/OP-BAL/0001"}));
    EXPECT_EQ(m_screen->headerPanel()->model()->index(0).data(VoucherHeaderModel::TypeRole).toString(),
              "PAYMENT");
    pick("N/A");
    EXPECT_EQ(m_screen->selectedHeaderId(), bare);
    EXPECT_EQ(m_driver.textOf("auditVoucherTitle"), "AUDITING TRANSACTION NO: N/A");
    EXPECT_TRUE(m_driver.isShown("auditLinesEmpty"));
    EXPECT_EQ(m_driver.textOf("auditLinesEmpty"),
              "No itemized entry ledger components mapped to this context.");
    EXPECT_EQ(m_driver.textOf("auditTotalDebit"), "₹0.00");
}

// Sync must pick up a voucher written after the screen opened and drop the current pick. It must
// keep "jv/" in the search box and still apply it to the reloaded list.
TEST_F(VoucherAuditTest, SyncReloadsClearsTheSelectionAndKeepsTheSearch) {
    writeBook();
    open();
    m_driver.type("auditSearch", "jv/");
    pick("JV/OP/100001");
    ASSERT_TRUE(m_screen->selectedHeaderId().has_value());
    SmallBook(db()).journal("JV/OP/100002", "2027-01-25T10:00:00.000", "JOURNAL", "later",
                            {{1001, 5.0, +1}, {3001, 5.0, -1}});
    auto* sync = m_driver.named<QPushButton>("auditSyncButton");
    EXPECT_EQ(sync->toolTip(), "Reload Database Sync");
    m_driver.click("auditSyncButton");
    EXPECT_FALSE(m_screen->selectedHeaderId().has_value());
    EXPECT_EQ(m_screen->selectedVoucherNumber(), "");
    EXPECT_EQ(m_screen->totalDebit(), 0.0);
    EXPECT_TRUE(m_driver.isShown("auditPrompt"));
    EXPECT_EQ(m_driver.textOf("auditSearch"), "jv/");
    // The new journal is first, being the last one written.
    EXPECT_EQ(cardNumbers(), QStringList({"JV/OP/100002", "JV/OP/100001", "JV/OP-BAL/0001"}));
}

// The lines table is renamed after the list has loaded, so only the lines query fails. It is
// renamed back before the headers are broken.
TEST_F(VoucherAuditTest, FailedQueriesShowTheirErrorsInTheirPanels) {
    writeBook();
    open();
    db().execute("ALTER TABLE voucher_lines RENAME TO lines_away");
    pick("REC/26-27/0001");
    EXPECT_TRUE(m_driver.isShown("auditLinesError"));
    EXPECT_TRUE(m_driver.textOf("auditLinesError").startsWith("SQL Execution Error: no such table"))
        << m_driver.textOf("auditLinesError").toStdString();
    db().execute("ALTER TABLE lines_away RENAME TO voucher_lines");

    db().execute("ALTER TABLE voucher_headers RENAME TO headers_away");
    m_driver.click("auditSyncButton");
    EXPECT_TRUE(m_driver.isShown("auditHeaderError"));
    EXPECT_TRUE(m_driver.textOf("auditHeaderError").startsWith("SQL Error: no such table"))
        << m_driver.textOf("auditHeaderError").toStdString();
    // The sync button stays enabled after a failed reload, which lets the retry below run.
    EXPECT_TRUE(m_driver.named<QPushButton>("auditSyncButton")->isEnabled());
    db().execute("ALTER TABLE headers_away RENAME TO voucher_headers");
    m_driver.click("auditSyncButton");
    // With the table restored, the retry brings back the four cards and shows the list again.
    EXPECT_EQ(cardNumbers().size(), 4);
    EXPECT_TRUE(m_driver.isShown("auditHeaderList"));
}

TEST(VoucherAuditLook, TheStyleSheetNamesOnlyColoursOfTheTheme) {
    const QString sheet = auditStyleSheet();
    // No '@' followed by a letter may be left in the finished sheet.
    EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral(R"(@[A-Za-z])")))) << sheet.toStdString();
    // QColor::name(HexRgb) gives "#rrggbb"; it is upper-cased before the search, so the sheet must
    // hold the colour in upper case.
    EXPECT_TRUE(sheet.contains(theme::kSupplierOrange.name(QColor::HexRgb).toUpper()));
}

// Opened through the dashboard chip and the Navigator, not open(). The back button must pop the
// screen, leaving depth 1.
TEST_F(VoucherAuditTest, TheDashboardsAuditChipOpensIt) {
    writeBook();
    Navigator nav;
    auto* screen = qobject_cast<VoucherAuditScreen*>(ui::openFromDashboardChip(nav, "Audit Screen"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->headerPanel()->model()->rowCount(), 4);
    ScreenDriver(screen).click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
}

} // namespace
