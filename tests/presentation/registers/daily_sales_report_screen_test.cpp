// The daily sales report driven as an operator would: today's documents split by channel with
// their totals, the whole days picked (the last second of the last day in), the card that keeps
// its document across reloads, the fallbacks of a walk-in document, and a failed load.
#include "presentation/registers/daily_sales_report_list.h"
#include "presentation/registers/daily_sales_report_screen.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/theme.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/small_book.h"
#include "support/ui/dashboard_cards.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screen_driver.h"
#include "support/ui/snack_reading.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using testing_support::ui::ScreenDriver;
using Kind = DailySalesListModel::Kind;

namespace {

// The notice the model places under a section with no documents; rows compare as "- " followed by
// this text, once per empty section.
const QString kEmptyNotice = QStringLiteral("No outward sales documents matching this channel criteria.");

// Each test starts on a fresh database with a company set up. The helpers read rows from the
// list's model rather than from pixels, so expectations stay exact text.
class DailySalesReportScreenTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because the company rows are written into the database it
        // creates.
        FreshDatabaseTest::SetUp();
        setUpCompany();
    }
    // The window is sized and shown, then waited on until exposed, so that clickDocument's mouse
    // clicks land on real on-screen geometry. EXPECT rather than ASSERT lets a slow exposure be
    // reported without aborting the helper.
    std::unique_ptr<DailySalesReportScreen> open() {
        auto screen = std::make_unique<DailySalesReportScreen>();
        screen->resize(1400, 900);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        return screen;
    }
    // A sale of today (15 December 2026) at `time`.
    qint64 sale(const char* number, const char* time, double total, const QString& mode = "CASH",
                const QVariant& party = {}) {
        // Every sale is OUTWARD and dated today: time "09:00:00.000" becomes
        // "2026-12-15T09:00:00.000". The returned id lets a test edit that row directly with SQL
        // afterwards.
        return SmallBook(db()).document(number, QStringLiteral("2026-12-15T") + time, "OUTWARD", party, total,
                                        {}, {}, mode);
    }
    static const DailySalesListModel* model(const DailySalesReportScreen& screen) {
        // Looks the list up by object name and uses it without a null check, so the screen must
        // have built a list named "dailySalesList".
        return screen.findChild<DailySalesList*>("dailySalesList")->reportModel();
    }
    // Every list row as text: "# title | total", a document's "number | party | amount | day"
    // (with " *" when highlighted), or "- notice".
    static QStringList listed(const DailySalesReportScreen& screen) {
        const DailySalesListModel* m = model(screen);
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r);
            // The kind decides the row's format; a kind outside the three cases adds no row to the
            // output.
            switch (Kind(i.data(DailySalesListModel::KindRole).toInt())) {
            case Kind::SectionTitle:
                out << "# " + i.data().toString() + " | " +
                           i.data(DailySalesListModel::TotalTextRole).toString();
                break;
            case Kind::EmptyNotice:
                out << "- " + i.data().toString();
                break;
            case Kind::Document:
                out << i.data().toString() + " | " + i.data(DailySalesListModel::PartyTextRole).toString() +
                           " | " + i.data(DailySalesListModel::AmountTextRole).toString() + " | " +
                           i.data(DailySalesListModel::DayTextRole).toString() +
                           (i.data(DailySalesListModel::SelectedRole).toBool() ? " *" : "");
                break;
            }
        }
        return out;
    }
    // The numbers of the documents listed, top to bottom.
    static QStringList numbers(const DailySalesReportScreen& screen) {
        // documentAt is truthy only for document rows, so section titles and empty notices are
        // skipped.
        const DailySalesListModel* m = model(screen);
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->documentAt(r))
                out << m->index(r).data().toString();
        return out;
    }
    static void clickDocument(DailySalesReportScreen& screen, const QString& number) {
        auto* view = screen.findChild<DailySalesList*>("dailySalesList");
        // The same row index is used on the view's model and on reportModel(), so the two must
        // list rows in the same order.
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->reportModel()->documentAt(r) &&
                view->model()->index(r, 0).data().toString() == number) {
                // Scrolling first matters: a row outside the viewport has a visual rectangle off
                // the visible area, and the click would miss it.
                view->scrollTo(view->model()->index(r, 0));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(view->model()->index(r, 0)).center());
                return;
            }
        // Reached only when no document row carries the number; the failure is recorded but the
        // test keeps running.
        ADD_FAILURE() << "no document " << number.toStdString();
    }
    static QString selectedNumber(const DailySalesReportScreen& screen) {
        // Returns an empty string when nothing is selected, which is how the steps below test for
        // a cleared card.
        return screen.selectedDocument() ? screen.selectedDocument()->value("voucher_number").toString()
                                         : QString();
    }
    // Picks `day` for the from (true) or to (false) box.
    void pick(DailySalesReportScreen& screen, bool from, const QDate& day) {
        // The answer is queued before the click because the picker opened by the click takes its
        // answer from m_answers; queuing afterwards would leave that pick unanswered.
        m_answers.pickNext(day);
        ScreenDriver(&screen).click(from ? "dailyFromDate" : "dailyToDate");
    }
    static QString snackText(const QWidget* w) { return ui::shownSnackText(w); }

    // Kept as a member so queued answers and the record of every date pick asked outlive a single
    // pick; the picker test counts those records.
    ui::DialogAnswers m_answers;
};

TEST_F(DailySalesReportScreenTest, TodaysDocumentsSplitByChannelWithTheirTotals) {
    // The customer is given to every case, so each document row reads "Whom Made: RAVI STORES".
    const qint64 customer = addCustomer("RAVI STORES");
    struct Case {
        const char* number;
        const char* time;
        double total;
        const char* mode;
    };
    // Listed newest first: a section keeps that order.
    const Case cases[] = {
        {"INV/9", "18:00:00.000", 99.0, "UPI"},   {"INV/8", "17:00:00.000", 1200.0, "CASH"},
        {"INV/7", "16:00:00.000", 10.0, "upi"},   {"INV/6", "15:00:00.000", 118.0, "CREDIT"},
        {"INV/5", "14:00:00.000", 300.5, ""},     {"INV/4", "13:00:00.000", 20.0, "BANK"},
        {"INV/3", "12:00:00.000", 5.0, "credit"}, {"INV/2", "11:00:00.000", 7.25, "CHEQUE"},
    };
    // Each case is a separate sale at its own hour, so newest first means INV/9 down to INV/2.
    for (const Case& c : cases)
        sale(c.number, c.time, c.total, c.mode, customer);
    auto screen = open();
    ScreenDriver d(screen.get());
    EXPECT_FALSE(screen->isLoading());
    const QString party = "Whom Made: RAVI STORES";
    // Channel is chosen case-insensitively: UPI, upi and BANK go to bank; CREDIT and credit to
    // credit; CASH, an empty mode and CHEQUE to cash. Totals: cash 1200 + 300.5 + 7.25 = 1507.75,
    // bank 99 + 10 + 20 = 129, credit 118 + 5 = 123.
    EXPECT_EQ(
        listed(*screen),
        QStringList(
            {"# 💵 CASH SALES (3) | Total: ₹1507.75", "INV/8 | " + party + " | ₹1200.00 | 2026-12-15",
             "INV/5 | " + party + " | ₹300.50 | 2026-12-15", "INV/2 | " + party + " | ₹7.25 | 2026-12-15",
             "# 🏦 BANK / UPI SALES (3) | Total: ₹129.00", "INV/9 | " + party + " | ₹99.00 | 2026-12-15 *",
             "INV/7 | " + party + " | ₹10.00 | 2026-12-15", "INV/4 | " + party + " | ₹20.00 | 2026-12-15",
             "# 💳 CREDIT SALES (2) | Total: ₹123.00", "INV/6 | " + party + " | ₹118.00 | 2026-12-15",
             "INV/3 | " + party + " | ₹5.00 | 2026-12-15"}));
    EXPECT_EQ(d.textOf("dailyCashTotal"), "₹1507.75");
    EXPECT_EQ(d.textOf("dailyBankTotal"), "₹129.00");
    EXPECT_EQ(d.textOf("dailyCreditTotal"), "₹123.00");
    // Grand total is the sum of the three sections: 1507.75 + 129 + 123 = 1759.75.
    EXPECT_EQ(d.textOf("dailyGrandTotal"), "₹1759.75");
    // INV/9 sits in the second section, so the first selection goes by time, not by the first
    // document row.
    EXPECT_EQ(selectedNumber(*screen), "INV/9") << "the newest document opens on the card";
}

TEST_F(DailySalesReportScreenTest, TwoCashDocumentsAndADebitNoteOfTheDay) {
    SmallBook book(db());
    sale("INV/1", "09:00:00.000", 1200.0);
    sale("INV/2", "10:00:00.000", 300.5);
    sale("INV/3", "11:00:00.000", 59.0, "UPI");
    // An inward document dated the first of the month, used only as the document the two notes
    // below refer to.
    const qint64 purchase = book.document("PUR/1", "2026-12-01T10:00:00.000", "INWARD", {}, 700.0);
    // An outward document in CREDIT mode that references the purchase; it still lands in the
    // credit section.
    book.document("PRN/1", "2026-12-15T12:00:00.000", "OUTWARD", {}, 118.0, {}, purchase, "CREDIT");
    // Inward, dated today and in CASH mode, yet it must not appear, so direction alone excludes
    // it.
    book.document("SRN/1", "2026-12-15T13:00:00.000", "INWARD", {}, 50.0, {}, purchase, "CASH");

    auto screen = open();
    ScreenDriver d(screen.get());
    const QStringList rows = listed(*screen);
    ASSERT_FALSE(rows.isEmpty());
    // Only the two CASH sales count: 1200 + 300.5 = 1500.50.
    EXPECT_EQ(rows.first(), "# 💵 CASH SALES (2) | Total: ₹1500.50");
    EXPECT_TRUE(rows.contains("# 💳 CREDIT SALES (1) | Total: ₹118.00")) << rows.join('\n').toStdString();
    EXPECT_EQ(numbers(*screen), QStringList({"INV/2", "INV/1", "INV/3", "PRN/1"}))
        << "the debit note counts like a sale; inward documents stay out";
    EXPECT_EQ(d.textOf("dailyCashTotal"), "₹1500.50");
    // Computed from its parts rather than written out: 1500.5 + 59 + 118 = 1677.50.
    EXPECT_EQ(d.textOf("dailyGrandTotal"), "₹" + QString::number(1500.5 + 59.0 + 118.0, 'f', 2));
}

TEST_F(DailySalesReportScreenTest, WholeDaysRunFromMidnightToTheMidnightAfter) {
    SmallBook book(db());
    const char* moments[][2] = {
        {"EARLY", "2026-12-15T00:00:00.000"},    {"LAST", "2026-12-15T23:59:59.400"},
        {"BEFORE", "2026-12-14T23:59:59.999"},   {"AFTER", "2026-12-16T00:00:00.000"},
        {"MICRO", "2026-12-15T23:59:59.999999"},
    };
    for (const auto& [number, moment] : moments)
        book.document(number, moment, "OUTWARD", {}, 1.0);
    // The clock is set to the last whole second of the day, so the default bounds come from this
    // "now".
    setNow(QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59)));
    auto screen = open();
    ScreenDriver d(screen.get());
    EXPECT_EQ(screen->fromDate().date(), QDate(2026, 12, 15));
    EXPECT_EQ(screen->toDate().date(), QDate(2026, 12, 15));
    EXPECT_EQ(d.textOf("dailyFromDateText"), "15-12-2026");
    EXPECT_EQ(d.textOf("dailyToDateText"), "15-12-2026");
    // Newest first, so MICRO's .999999 outranks LAST's .400; BEFORE and AFTER lie outside the
    // single day.
    EXPECT_EQ(numbers(*screen), QStringList({"MICRO", "LAST", "EARLY"}));

    // Two days: the earlier day's last second is in, the next midnight is not.
    pick(*screen, true, QDate(2026, 12, 14));
    EXPECT_EQ(d.textOf("dailyFromDateText"), "14-12-2026");
    // BEFORE is the oldest document, so widening the from bound appends it at the bottom.
    EXPECT_EQ(numbers(*screen), QStringList({"MICRO", "LAST", "EARLY", "BEFORE"}));
    pick(*screen, false, QDate(2026, 12, 16));
    // AFTER is the newest, so moving the to bound onto the next day puts it on top.
    EXPECT_EQ(numbers(*screen), QStringList({"AFTER", "MICRO", "LAST", "EARLY", "BEFORE"}));
}

TEST_F(DailySalesReportScreenTest, AFromDayAfterTheToDayListsNothing) {
    sale("INV/1", "09:00:00.000", 1200.0);
    sale("INV/2", "10:00:00.000", 59.0, "UPI");
    auto screen = open();
    ScreenDriver d(screen.get());
    // Asserting a selection first ensures the cleared card below is caused by the empty range.
    ASSERT_TRUE(screen->selectedDocument().has_value());
    pick(*screen, true, QDate(2026, 12, 16));
    // Even with no documents, all three sections stay, each with a zero count and total and an
    // empty notice.
    EXPECT_EQ(listed(*screen), QStringList({"# 💵 CASH SALES (0) | Total: ₹0.00", "- " + kEmptyNotice,
                                            "# 🏦 BANK / UPI SALES (0) | Total: ₹0.00", "- " + kEmptyNotice,
                                            "# 💳 CREDIT SALES (0) | Total: ₹0.00", "- " + kEmptyNotice}));
    for (const char* name : {"dailyCashTotal", "dailyBankTotal", "dailyCreditTotal", "dailyGrandTotal"})
        EXPECT_EQ(d.textOf(name), "₹0.00") << name;
    EXPECT_FALSE(screen->selectedDocument().has_value());
    EXPECT_TRUE(d.isShown("dailySnapshotPrompt"));
    EXPECT_EQ(d.textOf("dailySnapshotPrompt"), "Select an invoice entry to verify metadata tracks.");
}

TEST_F(DailySalesReportScreenTest, TheCardKeepsItsDocumentAcrossReloads) {
    SmallBook book(db());
    sale("INV/1", "09:00:00.000", 100.0);
    sale("INV/2", "10:00:00.000", 200.0, "CREDIT");
    book.document("INV/0", "2026-12-14T10:00:00.000", "OUTWARD", {}, 50.0);
    auto screen = open();
    ScreenDriver d(screen.get());
    // INV/2 at 10:00 is the newest, so it opens on the card although it sits in the credit
    // section.
    EXPECT_EQ(selectedNumber(*screen), "INV/2");
    clickDocument(*screen, "INV/1");
    EXPECT_EQ(selectedNumber(*screen), "INV/1");
    EXPECT_EQ(d.textOf("dailySnapshotReference"), "INV/1");
    EXPECT_TRUE(
        listed(*screen).contains("INV/1 | Whom Made: Walk-in Retail Consumer | ₹100.00 | 2026-12-15 *"));

    struct Step {
        const char* what;
        bool from; // the box picked
        QDate day;
        QStringList listed;
        const char* card; // nullptr: the prompt
        bool highlighted;
    };
    // Cash holds INV/1 (the 15th) above INV/0 (the 14th); the credit section with INV/2 follows.
    const QStringList all = {"INV/1", "INV/0", "INV/2"}; // cash, newest first, then credit
    // Bounds after each step: 14–15, 14–14, 14–15, 20–15 (from after to, so empty), 14–15. Once
    // the card is cleared, the newest document is chosen again.
    const Step steps[] = {
        {"two days: the picked document stays and is highlighted", true, QDate(2026, 12, 14), all, "INV/1",
         true},
        {"yesterday alone: the card stays, no row is highlighted",
         false,
         QDate(2026, 12, 14),
         {"INV/0"},
         "INV/1",
         false},
        {"both days again: highlighted again", false, QDate(2026, 12, 15), all, "INV/1", true},
        {"an empty period clears the card", true, QDate(2026, 12, 20), {}, nullptr, false},
        {"documents again: the newest opens", true, QDate(2026, 12, 14), all, "INV/2", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        pick(*screen, s.from, s.day);
        EXPECT_EQ(numbers(*screen), s.listed);
        EXPECT_EQ(selectedNumber(*screen), s.card ? QString(s.card) : QString());
        EXPECT_EQ(d.isShown("dailySnapshotPrompt"), s.card == nullptr);
        if (s.card) {
            EXPECT_EQ(d.textOf("dailySnapshotReference"), s.card);
        }
        // A highlighted row is recognised only by the " *" suffix that listed() appends.
        EXPECT_EQ(listed(*screen).join('\n').contains(" *"), s.highlighted);
    }
    // REFRESH reads the same bounds again (a sale made since is in) and keeps the card.
    clickDocument(*screen, "INV/0");
    // The new UPI sale is newer than INV/0, yet the selection must stay on INV/0.
    sale("INV/5", "11:00:00.000", 9.0, "UPI");
    d.click("dailyRefresh");
    // Bounds are still 14–15, so INV/5 appears in the bank section between cash and credit.
    EXPECT_EQ(numbers(*screen), QStringList({"INV/1", "INV/0", "INV/5", "INV/2"}));
    EXPECT_EQ(selectedNumber(*screen), "INV/0");
    EXPECT_EQ(screen->fromDate().date(), QDate(2026, 12, 14));
}

TEST_F(DailySalesReportScreenTest, TheCardAndTheRowFallBackForAWalkInDocument) {
    const qint64 customer = addCustomer("RAVI STORES");
    const qint64 walkIn = sale("INV/1", "09:00:00.000", 42.0);
    // With its number removed, the row lists it as "INV-XXXX" and the card shows "N/A" as its
    // reference.
    db().execute("UPDATE inventory_vouchers SET voucher_number = NULL WHERE id = ?", {walkIn});
    sale("INV/2", "15:05:00.000", 1180.0, "UPI", customer);
    // An id with no matching account: the card falls back to the walk-in name but still shows the
    // stored id as the account code.
    sale("INV/3", "16:00:00.000", 5.0, "CASH", 424242); // an account that does not exist
    // The profile's symbol prefixes every amount and total in both the card and the list.
    db().execute("UPDATE company_profile SET currency_symbol = 'Rs.'");

    auto screen = open();
    ScreenDriver d(screen.get());
    struct Case {
        const char* number; // as listed
        QStringList card;   // reference, moment, customer, account, mode, amount
    };
    // Times are shown on a 12-hour clock (15:05 reads 03:05 PM). The card's walk-in name differs
    // from the row's "Walk-in Retail Consumer".
    const Case cases[] = {
        {"INV-XXXX",
         {"N/A", "15 Dec 2026, 09:00 AM", "Walk-in Cash Customer", "Code: 1001", "CASH", "Rs.42.00"}},
        {"INV/2",
         {"INV/2", "15 Dec 2026, 03:05 PM", "RAVI STORES", "Code: " + QString::number(customer), "UPI",
          "Rs.1180.00"}},
        {"INV/3",
         {"INV/3", "15 Dec 2026, 04:00 PM", "Walk-in Cash Customer", "Code: 424242", "CASH", "Rs.5.00"}},
    };
    const QStringList names = {"dailySnapshotReference",      "dailySnapshotDateTime",
                               "dailySnapshotCustomer",       "dailySnapshotAccount",
                               "dailySnapshotClassification", "dailySnapshotAmount"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        clickDocument(*screen, c.number);
        QStringList shown;
        for (const QString& name : names)
            shown << d.textOf(name);
        EXPECT_EQ(shown, c.card);
    }
    clickDocument(*screen, "INV-XXXX");
    const DailySalesListModel* m = model(*screen);
    // Row 2 is INV-XXXX: the cash title is row 0, and INV/3 at 16:00 is newer, so it is row 1.
    EXPECT_EQ(m->index(2).data(Qt::ToolTipRole).toString(), "INV-XXXX\nWhom Made: Walk-in Retail Consumer")
        << "a row cut short reads whole in its tooltip";
    // Cash total is 42 + 5 = 47; credit is empty and shows its notice.
    EXPECT_EQ(listed(*screen),
              QStringList({"# 💵 CASH SALES (2) | Total: Rs.47.00",
                           "INV/3 | Whom Made: Walk-in Retail Consumer | Rs.5.00 | 2026-12-15",
                           "INV-XXXX | Whom Made: Walk-in Retail Consumer | Rs.42.00 | 2026-12-15 *",
                           "# 🏦 BANK / UPI SALES (1) | Total: Rs.1180.00",
                           "INV/2 | Whom Made: RAVI STORES | Rs.1180.00 | 2026-12-15",
                           "# 💳 CREDIT SALES (0) | Total: Rs.0.00", "- " + kEmptyNotice}));
}

TEST_F(DailySalesReportScreenTest, AnUnreadableMomentShowsAsStoredAndAMissingProfileLeavesTheRupee) {
    const qint64 id = sale("INV/1", "09:00:00.000", 42.0);
    // An hour of 25 and a minute of 99 cannot be parsed as a time. The document is still listed
    // under today, and the card shows the stored text unchanged.
    db().execute("UPDATE inventory_vouchers SET voucher_date = '2026-12-15T25:99' WHERE id = ?", {id});
    // With no profile row, amounts fall back to the rupee sign.
    db().execute("DELETE FROM company_profile");
    auto screen = open();
    ScreenDriver d(screen.get());
    ASSERT_EQ(selectedNumber(*screen), "INV/1");
    EXPECT_EQ(d.textOf("dailySnapshotDateTime"), "2026-12-15T25:99");
    EXPECT_EQ(d.textOf("dailySnapshotAmount"), "₹42.00");
    // Row 0 is the cash title, so row 1 is the only document.
    EXPECT_EQ(listed(*screen).at(1), "INV/1 | Whom Made: Walk-in Retail Consumer | ₹42.00 | 2026-12-15 *");
}

TEST_F(DailySalesReportScreenTest, AFailedLoadKeepsWhatWasShownAndSaysSo) {
    sale("INV/1", "09:00:00.000", 1200.0);
    auto screen = open();
    ScreenDriver d(screen.get());
    const QStringList before = listed(*screen);
    ASSERT_EQ(numbers(*screen), QStringList({"INV/1"}));

    // Renaming the table makes the next load fail with an error from the store.
    db().execute("ALTER TABLE inventory_vouchers RENAME TO inventory_vouchers_away");
    // The console is cleared so that exactly one error line can be counted for this refresh.
    clearConsole();
    d.click("dailyRefresh");
    EXPECT_FALSE(screen->isLoading());
    // On failure the previous rows, selection and totals are kept rather than cleared.
    EXPECT_EQ(listed(*screen), before);
    EXPECT_EQ(selectedNumber(*screen), "INV/1");
    EXPECT_EQ(d.textOf("dailyCashTotal"), "₹1200.00");
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines().first().startsWith("Inventory Sales report extraction error: "))
        << consoleLines().first().toStdString();
    EXPECT_TRUE(snackText(screen.get()).startsWith("Report load failed: "))
        << snackText(screen.get()).toStdString();
    EXPECT_TRUE(snackText(screen.get()).contains("inventory_vouchers")) << "the store's own message";
    EXPECT_EQ(ui::snackColourOf(screen.get()), theme::kNoticeError);

    // A first load that fails shows the three empty sections and zero totals.
    auto fresh = open();
    ScreenDriver f(fresh.get());
    EXPECT_FALSE(fresh->isLoading());
    EXPECT_TRUE(f.isShown("dailySalesList"));
    EXPECT_EQ(numbers(*fresh), QStringList());
    // All three sections appear, each with its empty notice, since there is nothing to keep from
    // before.
    EXPECT_EQ(listed(*fresh).count("- " + kEmptyNotice), 3);
    EXPECT_EQ(f.textOf("dailyGrandTotal"), "₹0.00");
    EXPECT_TRUE(f.isShown("dailySnapshotPrompt"));
    // Puts the table back under its own name.
    db().execute("ALTER TABLE inventory_vouchers_away RENAME TO inventory_vouchers");
}

TEST_F(DailySalesReportScreenTest, ThePickerOffersItsRangeAndACancelChangesNothing) {
    sale("INV/1", "09:00:00.000", 1.0);
    auto screen = open();
    // A nullopt answer acts as a cancelled pick.
    m_answers.pickNext(std::nullopt);
    ScreenDriver(screen.get()).click("dailyToDate");
    ASSERT_EQ(m_answers.datePicksAsked().size(), 1);
    const DatePickRequest asked = m_answers.datePicksAsked().first();
    // The picker is offered 2024-01-01 to 2035-01-01 and opens on the current to date.
    EXPECT_EQ(asked.first, QDate(2024, 1, 1));
    EXPECT_EQ(asked.last, QDate(2035, 1, 1));
    EXPECT_EQ(asked.initial, QDate(2026, 12, 15));
    // The cancel leaves the bound and the listed documents as they were.
    EXPECT_EQ(screen->toDate().date(), QDate(2026, 12, 15));
    EXPECT_EQ(numbers(*screen), QStringList({"INV/1"}));

    pick(*screen, true, QDate(2026, 12, 1));
    pick(*screen, true, QDate(2026, 12, 3));
    // One cancelled pick plus two picks makes three requests.
    ASSERT_EQ(m_answers.datePicksAsked().size(), 3);
    // The third request opens on the first of the month, the from bound set by the previous pick.
    EXPECT_EQ(m_answers.datePicksAsked().last().initial, QDate(2026, 12, 1))
        << "it opens on the bound as set";
}

TEST_F(DailySalesReportScreenTest, EverythingShowsWholeAtTheUsualWindowSizes) {
    // A long customer name and eight-digit amounts stress the widths of the rows, the card and the
    // totals.
    const qint64 customer = addCustomer("SRI LAKSHMI NARAYANA WHOLESALE TEXTILES AND GENERAL STORES");
    sale("INV/26-27/0001", "09:00:00.000", 98765432.5, "CASH", customer);
    sale("INV/26-27/0002", "10:00:00.000", 12345678.25, "UPI");
    sale("INV/26-27/0003", "11:00:00.000", 7654321.0, "CREDIT", customer);
    auto screen = open();
    for (const QSize size : {QSize(1400, 900), QSize(1280, 720), QSize(1100, 700)}) {
        SCOPED_TRACE(size.width());
        screen->resize(size);
        // Pending layout events are processed so that the resize takes effect before faults are
        // measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(ui::layoutFaults(screen.get()), QStringList());
    }
}

TEST_F(DailySalesReportScreenTest, TheSalesReportsCardOpensItAndDashboardLeadsBack) {
    Navigator nav;
    // Opening goes through the dashboard card, so the navigator holds the dashboard at index 0 and
    // this screen above it.
    auto* screen = qobject_cast<DailySalesReportScreen*>(ui::openFromDashboardCard(nav, "SALES REPORTS"));
    ASSERT_NE(screen, nullptr);
    QWidget* dashboard = nav.widget(0);
    ScreenDriver d(screen);
    // The trail separates its parts with two spaces on each side of the arrow.
    EXPECT_EQ(d.textOf("stockTrail"), "Dashboard  ›  Daily Sales Report");
    d.click("stockBackButton");
    // Back pops this screen, leaving only the dashboard on the stack.
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(nav.top(), dashboard);
}

} // namespace
