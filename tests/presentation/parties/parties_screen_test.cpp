// The party master driven as an operator would: creating customers and suppliers with and without
// an opening (the bills mapped through the allocation dialog and its date picker), the search,
// editing a party's details, the inspection tab, the refusals that write nothing, and the way in
// from the dashboard and out again.
#include "presentation/dashboard/dashboard_launchers.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/parties/opening_allocation_dialog.h"
#include "presentation/parties/parties_screen.h"
#include "presentation/parties/party_list_delegate.h"
#include "presentation/parties/party_list_model.h"
#include "presentation/parties/party_type_card.h"
#include "presentation/widgets/navigator.h"
#include "support/ui/screen_driver.h"

#include "data/stores/party_store.h"
#include "support/failing_statement.h"
#include "support/posting_scenarios.h"

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

#include <sqlite3.h>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// The snack text of a save that created a party; compared in full, so any change to the wording
// must be made here too.
const QString kSavedText = QStringLiteral("Party profile and outstanding entries successfully saved!");
// The snack text of a save that changed an existing party. It differs from kSavedText, so a test
// can tell whether the create path or the update path ran.
const QString kUpdatedText = QStringLiteral("Party general profile data updated successfully!");
// The refusal of a positive opening saved before its bills are mapped. The tests expect it in
// theme::kAccentRed, with the form kept and nothing written.
const QString kMapFirstText =
    QStringLiteral("Please distribute the opening balance across individual outstanding invoices first!");
// The banner text while a positive opening waits for its bills. It comes back as soon as the
// opening is retyped after a mapping.
const QString kAmberText = QStringLiteral(
    "The assigned opening balance requires detailed itemized distribution across custom past bills mapping.");
// One party's stored row by code. The expected strings below show that rows() gives one string per
// row, with the columns joined by "|", a null written as NULL and a real as "1000.0".
const QString kPartySql =
    QStringLiteral("SELECT code, name, parent_header, account_type, opening_balance, current_balance, phone, "
                   "address, gstin, "
                   "email, credit_limit, state_region FROM chart_of_accounts WHERE code = ?");
// The journal lines of one voucher in the order they were inserted (ORDER BY l.id). This fixes the
// order of the expected lines in CreateCase::lines.
const QString kLinesSql =
    QStringLiteral("SELECT l.account_code, l.amount, l.account_sign, l.quantity, l.party_link_code FROM "
                   "voucher_lines l JOIN "
                   "voucher_headers h ON h.id = l.header_id WHERE h.voucher_number = ? ORDER BY l.id");
// A party's outstanding bills in insertion order. cleared_amount 0.0 with clearing_voucher_id NULL
// is how an unpaid bill reads in the expectations.
const QString kBillsSql = QStringLiteral(
    "SELECT voucher_number, party_code, bill_no, bill_date, amount, account_sign, cleared_amount, "
    "clearing_voucher_id FROM party_outstanding_ledger WHERE party_code = ? ORDER BY id");

// The fixture owns the screen outright, so each open() builds a fresh one. Other parties are
// written straight through PartyStore, which lets the screen load them as existing data.
class PartiesScreenTest : public LedgerScreenTest {
protected:
    void TearDown() override {
        // The screen is destroyed before the base fixture tears down, so it never outlives what
        // LedgerScreenTest releases.
        m_screen.reset();
        LedgerScreenTest::TearDown();
    }

    // Replaces any earlier screen, because make_unique drops the old one. The driver is re-pointed
    // at the new screen, so each call starts from an empty form.
    PartiesScreen& open() {
        m_screen = std::make_unique<PartiesScreen>();
        showScreen(*m_screen);
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }

    // Reads the label named field + "Error". A label that exists but is hidden counts as no error,
    // so a message left behind under a hidden label never passes for a refusal.
    QString errorOf(const QString& field) const {
        auto* label = m_driver.named<QLabel>(field + "Error");
        return label && label->isVisible() ? label->text() : QString();
    }

    bool bannerShown() const { return m_driver.named("partyAllocationBanner")->isVisible(); }

    // Null once the dialog has been deleted. confirm() waits on exactly that to know the dialog
    // has closed.
    OpeningAllocationDialog* dialog() const { return m_screen->findChild<OpeningAllocationDialog*>(); }

    // Opens the allocation dialog from the banner and waits until it shows.
    OpeningAllocationDialog* mapBills() {
        // The button lives on the banner, so this only works while a positive opening is typed.
        m_driver.click("partyMapBillsButton");
        OpeningAllocationDialog* d = dialog();
        // EXPECT rather than ASSERT, because this helper returns a value. Callers ASSERT_NE on the
        // result before they use it.
        EXPECT_NE(d, nullptr);
        // qWaitFor keeps processing events until the dialog is visible or the wait times out. The
        // d && guard keeps a null dialog from being dereferenced.
        EXPECT_TRUE(d && QTest::qWaitFor([d] { return d->isVisible(); }));
        return d;
    }

    // Types one bill into the open dialog and adds it.
    static void addBill(OpeningAllocationDialog* d, const QString& billNo, const QString& amount) {
        // A driver scoped to the dialog, so the allocation field names resolve inside it rather
        // than on the screen.
        ScreenDriver in(d);
        in.type("allocationBillNo", billNo);
        in.type("allocationAmount", amount);
        // Add takes the bill with whatever date the dialog shows at that moment. A date chosen
        // earlier therefore stays for every later bill.
        in.click("allocationAddButton");
    }

    // Confirms the dialog and waits until it is gone and the screen's window is active again, as a
    // desktop makes it.
    void confirm(OpeningAllocationDialog* d) {
        // A temporary driver is enough here: the click is the dialog's last use.
        ScreenDriver(d).click("allocationConfirm");
        // Waits for the dialog to be deleted, not just hidden, so that dialog() is null again
        // before the next step.
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog() == nullptr; }));
        // After the modal dialog goes, keyboard tests need the screen's window active again.
        // Activation is requested and then awaited, as a desktop would give it.
        m_screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_screen.get()));
    }

    // Types a new party's name and opening and maps the whole opening to one bill.
    void typeOpeningOverOneBill(const QString& name, const QString& opening, const QString& billNo) {
        // The same string is used as the opening and as the single bill's amount. The mapped bills
        // therefore sum exactly to the opening, e.g. "500" over one bill of 500.
        m_driver.type("partyName", name);
        m_driver.type("partyOpening", opening);
        // The dialog can open only after the opening is typed, because the banner holding its
        // button appears only for a positive opening.
        OpeningAllocationDialog* d = mapBills();
        ASSERT_NE(d, nullptr);
        addBill(d, billNo, opening);
        confirm(d);
    }

    QListView* list() const { return m_driver.named<QListView>("partiesList"); }
    // static_cast is used because the screen sets a PartyListModel on the list; a different model
    // would make every call through this pointer undefined.
    PartyListModel* model() const { return static_cast<PartyListModel*>(list()->model()); }

    // A linear scan of the rows as currently filtered. It returns -1 when the party is not shown,
    // for example when the search hides it.
    int rowOf(qint64 code) const {
        auto* model = static_cast<PartyListModel*>(list()->model());
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->partyAt(row).value("code").toLongLong() == code)
                return row;
        return -1;
    }

    // A tap on a party's row, or on its edit button.
    void tapRow(qint64 code, bool editButton = false) {
        const int row = rowOf(code);
        // Streaming the code into the failure names the party that could not be found.
        ASSERT_GE(row, 0) << code;
        // Scrolls first, so visualRect gives an on-screen rectangle and the click lands on the row
        // rather than outside the viewport.
        list()->scrollTo(list()->model()->index(row, 0));
        const QRect rect = list()->visualRect(list()->model()->index(row, 0));
        // Uses the delegate's own editButtonRect. The click then hits exactly the area the
        // delegate tests, so the edit path is taken rather than the inspect path.
        const QPoint at = editButton ? PartyListDelegate::editButtonRect(rect).center() : rect.center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Creates a party through PartyStore with a fixed timestamp and the state TAMIL NADU,
    // bypassing the screen and its field checks. This is how tests plant data the form would
    // refuse, such as the GSTIN "33OLD". It returns the new party's code.
    qint64 storeParty(const parties::PartyKind& kind, const QString& name, double opening,
                      const QList<parties::OpeningBill>& bills = {}, const QString& phone = {},
                      const QString& gstin = {}) {
        parties::PartyValues v;
        v.name = name;
        v.state = QStringLiteral("TAMIL NADU");
        // An empty phone or GSTIN leaves that field as PartyValues has it by default, rather than
        // setting an empty string.
        if (!phone.isEmpty())
            v.phone = phone;
        if (!gstin.isEmpty())
            v.gstin = gstin;
        // The arguments run kind, values, opening, bills, timestamp. A positive opening needs
        // bills that sum to it, as the inspection tests pass {"B-1", ..., 1000.0} for 1000.
        return PartyStore(db()).createParty(kind, v, opening, bills,
                                            QStringLiteral("2026-01-10T09:00:00.000"));
    }

    std::unique_ptr<PartiesScreen> m_screen;
    ScreenDriver m_driver{nullptr};
};

// One party kind's expected outcome. type is both the card suffix and the stored account_type.
// code is the first code given to that kind. header is the parent account. balance is the stored
// current_balance. lines are the opening journal's lines. capital is the change in account 3001.
// billSign is each bill's account_sign.
struct CreateCase {
    const char* type;
    qint64 code;
    const char* header;
    const char* balance;
    QStringList lines;
    double capital;
    int billSign;
};

class PartyCreateTest : public PartiesScreenTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(PartyCreateTest, APartyWithAnOpeningIsCreatedOverTheBillsMappedInTheDialog) {
    const CreateCase& c = GetParam();
    // A baseline read before the save, so the check at 323 measures only this save's effect on
    // account 3001.
    const double capitalBefore = balance(3001);
    PartiesScreen& screen = open();
    // Selects the kind through its card, whose object name is "partyType_" plus the type, e.g.
    // partyType_SUPPLIER.
    m_driver.click(QStringLiteral("partyType_") + c.type);
    EXPECT_EQ(screen.partyType(), c.type);
    // Capitals as they are typed, where the stored value will be in capitals.
    QTest::keyClicks(m_driver.named("partyName"), "new wholesale mart");
    EXPECT_EQ(m_driver.textOf("partyName"), "NEW WHOLESALE MART");
    // The blanks around the phone are dropped on save; the expected row stores "98400 12345".
    m_driver.type("partyPhone", " 98400 12345 ");
    // Typed in small letters and stored as 32AAACH7409R1ZA. The save below succeeds with KERALA
    // chosen, so this GSTIN passes the state check for that state.
    QTest::keyClicks(m_driver.named("partyGstin"), "32aaach7409r1za");
    m_driver.type("partyAddress", "4 Car Street, Madurai");
    m_driver.type("partyEmail", "accounts@mart.in");
    m_driver.choose("partyState", "KERALA");
    m_driver.type("partyCreditLimit", "5000");
    // No banner before an opening is typed.
    EXPECT_FALSE(bannerShown());
    // A positive opening shows it.
    m_driver.type("partyOpening", "1000");
    ASSERT_TRUE(bannerShown());
    EXPECT_EQ(m_driver.textOf("partyAllocationText"), kAmberText);

    OpeningAllocationDialog* d = mapBills();
    ASSERT_NE(d, nullptr);
    // The title repeats the opening with two decimals: "1000" typed reads ₹1000.00.
    EXPECT_EQ(ScreenDriver(d).textOf("dialogTitle"), "Distribute Opening Bal (₹1000.00)");
    // The answer is queued before the click, so the date picker the click opens returns 2026-04-01
    // without an operator. The label check below shows the date was taken.
    m_answers.pickNext(QDate(2026, 4, 1));
    ScreenDriver(d).click("allocationChangeDate");
    EXPECT_EQ(ScreenDriver(d).textOf("allocationBillDate"), "Bill Date: 2026-04-01");
    // Typed in small letters; the bill is stored as INV-1.
    QTest::keyClicks(ScreenDriver(d).named("allocationBillNo"), "inv-1");
    ScreenDriver(d).type("allocationAmount", "600");
    ScreenDriver(d).click("allocationAddButton");
    // 600 + 400 = 1000, which matches the opening exactly. That is what lets confirm() close the
    // dialog with both bills mapped.
    addBill(d, "INV-2", "400"); // the bill date stays for the next bill
    confirm(d);
    // After the mapping, the banner counts the bills (two here) in place of the amber request.
    EXPECT_EQ(m_driver.textOf("partyAllocationText"), "2 historical invoices successfully breakdown mapped.");

    // Enter on the focused button saves, as a click does.
    m_driver.named("partySaveButton")->setFocus();
    // Pressing Return on a focused button goes through the same save as a click.
    m_driver.press(Qt::Key_Return);
    EXPECT_EQ(snackText(&screen), kSavedText);
    EXPECT_EQ(snackColour(&screen), theme::kNoticeSuccess);
    const QString code = QString::number(c.code);
    // The opening_balance column stays 0.0. The opening shows only in current_balance: 1000.0 for
    // a customer and -1000.0 for a supplier.
    EXPECT_EQ(rows(kPartySql, {c.code}),
              QStringList({QStringLiteral("%1|NEW WHOLESALE MART|%2|%3|0.0|%4|98400 12345|4 Car Street, "
                                          "Madurai|32AAACH7409R1ZA|accounts@mart.in|5000.0|KERALA")
                               .arg(code, c.header, c.type, c.balance)}));
    // Each party gets one opening journal, numbered JV/OP/ followed by its code, e.g.
    // JV/OP/100001.
    const QString number = "JV/OP/" + code;
    // The header date is not the bills' 2026-04-01, and the narration names the kind and the
    // upper-cased name.
    EXPECT_EQ(
        rows("SELECT voucher_date, voucher_type, narration FROM voucher_headers WHERE voucher_number = ?",
             {number}),
        QStringList({QStringLiteral("2026-12-15T10:30:00.000|JOURNAL|Opening Balance assigned for %1: NEW "
                                    "WHOLESALE MART")
                         .arg(c.type)}));
    // A customer is debited (sign 1) against 3001 credited; a supplier is the reverse. Both lines
    // carry 1000.0.
    EXPECT_EQ(rows(kLinesSql, {number}), c.lines);
    // Tracing the customer case: 3001 takes a -1 line of 1000, so its balance falls by 1000, which
    // is capital -1000.0. The supplier case gives +1000.0.
    EXPECT_DOUBLE_EQ(balance(3001) - capitalBefore, c.capital);
    // Bills carry the party's sign, 1 for a customer and -1 for a supplier. Both are stored
    // against the opening journal's number, with nothing cleared yet.
    const QString sign = QString::number(c.billSign);
    EXPECT_EQ(
        rows(kBillsSql, {c.code}),
        QStringList({QStringLiteral("%1|%2|INV-1|2026-04-01|600.0|%3|0.0|NULL").arg(number, code, sign),
                     QStringLiteral("%1|%2|INV-2|2026-04-01|400.0|%3|0.0|NULL").arg(number, code, sign)}));
    // The opening journal leaves the books balanced.
    expectBooksBalance(db());

    // The list shows the new party; the form is ready for the next, of the same type.
    EXPECT_EQ(screen.shownPartyCount(), 1);
    // The only party so far, so it is on the first row.
    EXPECT_EQ(rowOf(c.code), 0);
    EXPECT_EQ(m_driver.textOf("partyName"), "");
    EXPECT_EQ(m_driver.textOf("partyOpening"), "");
    // The next form starts again in the company's state, TAMIL NADU here, whatever state was
    // chosen for the party just saved.
    EXPECT_EQ(m_driver.textOf("partyState"), "TAMIL NADU");
    EXPECT_FALSE(bannerShown());
    // The mapped bills go with the save, so a stale mapping never reaches the next party.
    EXPECT_TRUE(screen.allocatedOpeningBills().isEmpty());
    // The chosen kind is kept for the next party.
    EXPECT_EQ(screen.partyType(), c.type);
    EXPECT_EQ(screen.currentTab(), 0);
    // No party is picked after a create, so the inspection tab asks for one.
    EXPECT_FALSE(screen.selectedParty().has_value());
    EXPECT_TRUE(m_driver.named<QPushButton>("partySaveButton")->isEnabled());
}

// Runs the same flow once per kind. Each case begins its own block, at 100001 and 200001.
INSTANTIATE_TEST_SUITE_P(EachKind, PartyCreateTest,
                         ::testing::Values(CreateCase{"CUSTOMER",
                                                      100001,
                                                      "ASSETS",
                                                      "1000.0",
                                                      {"100001|1000.0|1|0.0|NULL", "3001|1000.0|-1|0.0|NULL"},
                                                      -1000.0,
                                                      1},
                                           CreateCase{"SUPPLIER",
                                                      200001,
                                                      "LIABILITIES",
                                                      "-1000.0",
                                                      {"3001|1000.0|1|0.0|NULL", "200001|1000.0|-1|0.0|NULL"},
                                                      1000.0,
                                                      -1}),
                         [](const ::testing::TestParamInfo<CreateCase>& info) {
                             // Each instance is named after its kind, e.g.
                             // EachKind/PartyCreateTest.APartyWith...Dialog/CUSTOMER.
                             return std::string(info.param.type);
                         });

TEST_F(PartiesScreenTest, AnOpeningOfNothingOrBelowZeroAsksForNoBills) {
    struct Case {
        const char* text; // typed as the opening and as the credit limit
        double balance;
        const char* limit;
        QStringList lines;
    };
    // The -250 case is the fourth save, so its party is 100004. Its journal debits 3001 and
    // credits the party 250 each, leaving current_balance -250.0.
    const Case cases[] = {
        {"", 0.0, "0.0", {}},
        {"  ", 0.0, "0.0", {}},
        {"0", 0.0, "0.0", {}},
        // Journalled the other way round, so the customer's credit stands in the books and they balance.
        {"-250", -250.0, "-250.0", {"3001|250.0|1|0.0|NULL", "100004|250.0|-1|0.0|NULL"}},
    };
    PartiesScreen& screen = open();
    // Every party here is a customer, and each save takes the next customer code. The counter
    // follows that numbering, 100001 up to 100004.
    qint64 code = 100001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_driver.type("partyName", QStringLiteral("PARTY %1").arg(code));
        m_driver.type("partyOpening", c.text);
        m_driver.type("partyCreditLimit", c.text);
        // None of these openings is above zero, so none asks for bills.
        EXPECT_FALSE(bannerShown());
        // Each case is saved straight from the form while the type card is left on CUSTOMER.
        m_driver.click("partySaveButton");
        EXPECT_EQ(snackText(&screen), kSavedText);
        // No amount that does not read ever reaches the books as NULL or infinity.
        EXPECT_EQ(
            rows(
                "SELECT opening_balance, current_balance, credit_limit FROM chart_of_accounts WHERE code = ?",
                {code}),
            QStringList({"0.0|" + QString::number(c.balance, 'f', 1) + "|" + c.limit}));
        EXPECT_EQ(rows(kLinesSql, {"JV/OP/" + QString::number(code)}), c.lines);
        // Only a positive opening carries bills.
        EXPECT_TRUE(rows(kBillsSql, {code}).isEmpty());
        ++code;
    }
    // All four saves appear in the list.
    EXPECT_EQ(screen.shownPartyCount(), 4);
    // What does not read is refused under its field, never stored as 0.
    for (const char* typo : {"abc", "nan", "inf", "1e999", "12,5"}) {
        SCOPED_TRACE(typo);
        m_driver.type("partyName", "PARTY TYPO");
        m_driver.type("partyOpening", typo);
        m_driver.type("partyCreditLimit", typo);
        // The count of accounts, joined into one string, is compared after the click to prove the
        // refused save added no account.
        const QString before = rows("SELECT COUNT(*) FROM chart_of_accounts").join("");
        m_driver.click("partySaveButton");
        EXPECT_EQ(m_driver.textOf("partyOpeningError"), "Enter a number.");
        EXPECT_EQ(m_driver.textOf("partyCreditLimitError"), "Enter a number.");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM chart_of_accounts").join(""), before);
    }
}

TEST_F(PartiesScreenTest, APositiveOpeningWithoutBillsWritesNothing) {
    PartiesScreen& screen = open();
    // A snapshot of the stored data, compared after each refusal to prove the refused save changed
    // none of it.
    const QStringList before = everything();
    m_driver.type("partyName", "MEENA STORES");
    m_driver.type("partyOpening", "1000");
    m_driver.click("partySaveButton");
    EXPECT_EQ(snackText(&screen), kMapFirstText);
    EXPECT_EQ(snackColour(&screen), theme::kAccentRed);
    // The refusal comes before any write.
    EXPECT_EQ(everything(), before);
    // The typed name and opening are kept, so the operator can map the bills and save again
    // without retyping.
    EXPECT_EQ(m_driver.textOf("partyName"), "MEENA STORES");
    EXPECT_EQ(m_driver.textOf("partyOpening"), "1000");

    // Bills mapped to one amount do not carry over to another.
    typeOpeningOverOneBill("MEENA STORES", "1000", "B-1");
    ASSERT_EQ(screen.allocatedOpeningBills().size(), 1);
    // Retyping the opening drops the mapping: 1000 of bills cannot stand for 1500.
    m_driver.type("partyOpening", "1500");
    EXPECT_TRUE(screen.allocatedOpeningBills().isEmpty());
    EXPECT_EQ(m_driver.textOf("partyAllocationText"), kAmberText);
    // The banner's "mapped" property is false again along with the text.
    EXPECT_FALSE(m_driver.named("partyAllocationBanner")->property("mapped").toBool());
    m_driver.click("partySaveButton");
    // With the bills dropped, the save is refused exactly as before the mapping.
    EXPECT_EQ(snackText(&screen), kMapFirstText);
    EXPECT_EQ(everything(), before);
}

TEST_F(PartiesScreenTest, FieldChecksStopTheSaveWithTheirMessages) {
    struct Case {
        const char* label;
        const char* name;
        const char* creditLimit;
        const char* opening;
        const char* field;
        const char* message;
    };
    // 1e13 is refused, while 9999999999999.99 saves at the end of this test. The ceiling therefore
    // lies between them.
    const Case cases[] = {
        {"a blank name", "   ", "", "", "partyName", "Please enter party name"},
        {"an opening too large to keep", "MEENA", "", "1e13", "partyOpening", "Amount is too large."},
        {"a credit limit too large to keep", "MEENA", "10000000000000", "", "partyCreditLimit",
         "Amount is too large."},
    };
    PartiesScreen& screen = open();
    const QStringList before = everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_driver.type("partyName", c.name);
        // Each case overwrites all three fields, so no earlier case's text carries over.
        m_driver.type("partyCreditLimit", c.creditLimit);
        m_driver.type("partyOpening", c.opening);
        // An opening that does not read as an amount above zero asks for no bills.
        EXPECT_FALSE(bannerShown());
        m_driver.click("partySaveButton");
        EXPECT_EQ(errorOf(c.field), c.message);
        EXPECT_EQ(everything(), before);
        // A field error shows only under its field; the snack stays empty.
        EXPECT_EQ(snackText(&screen), "");
    }
    // An invisible format or direction mark, pasted into the name, is refused as a control
    // character is: the name would show other than it reads.
    auto* name = m_driver.named<QLineEdit>("partyName");
    // A zero-width space, a right-to-left override and a byte order mark. Each is invisible in the
    // field but would be kept in the stored name.
    for (const char16_t mark : {u'\u200B', u'\u202E', u'\uFEFF'}) {
        // The code point is printed as an int, so a failing trace names the mark plainly.
        SCOPED_TRACE(int(mark));
        name->clear();
        QTest::keyClicks(name, "MEE");
        // insert puts the mark mid-name, between MEE and NA, as a paste would, since keyClicks
        // cannot type it.
        name->insert(QString(QChar(mark)));
        QTest::keyClicks(name, "NA");
        m_driver.click("partySaveButton");
        EXPECT_EQ(errorOf("partyName"), "The name holds an invisible format character.");
        EXPECT_EQ(everything(), before);
    }
    // Put right, the messages go with the save.
    m_driver.type("partyName", "MEENA");
    // The largest credit limit that saves, two decimals included.
    m_driver.type("partyCreditLimit", "9999999999999.99");
    m_driver.type("partyOpening", "");
    m_driver.click("partySaveButton");
    EXPECT_EQ(snackText(&screen), kSavedText);
    EXPECT_EQ(errorOf("partyName"), "");
    // Stored to the cent, with no rounding.
    EXPECT_EQ(rows("SELECT credit_limit FROM chart_of_accounts WHERE code = 100001"),
              QStringList({"9999999999999.99"}));
}

// The opening is journalled, so like every amount that posts it keeps to the company's decimals;
// the check runs before the bills are asked for.
TEST_F(PartiesScreenTest, AnOpeningBelowTheMinorUnitIsRefusedUnderItsField) {
    PartiesScreen& screen = open();
    // The table snapshot is compared at the end to prove that a refused opening wrote nothing.
    const QStringList before = everyTable(db());
    m_driver.type("partyName", "MEENA");
    // Three decimals, one more than the two the company keeps, is refused.
    m_driver.type("partyOpening", "100.005");
    m_driver.click("partySaveButton");
    // The refusal comes under the field, and before the bill mapping, which a positive opening
    // would otherwise ask for first.
    EXPECT_EQ(errorOf("partyOpening"), "Enter at most 2 decimal places.");
    EXPECT_EQ(snackText(&screen), "");
    EXPECT_EQ(everyTable(db()), before);
}

// A shop outside Tamil Nadu: a local customer added without retyping the state is local, and is
// billed CGST and SGST.
TEST_F(PartiesScreenTest, ANewPartyStartsInTheCompanysStateAndIsBilledWithinIt) {
    // The company's state is stored in small letters with blanks around it. The form still opens
    // on the list's KARNATAKA, so the two are matched without regard to case or blanks.
    db().execute("UPDATE company_profile SET state_region = ' karnataka '");
    PartiesScreen& screen = open();
    EXPECT_EQ(m_driver.textOf("partyState"), "KARNATAKA");
    m_driver.type("partyName", "BANGALORE TRADERS");
    m_driver.click("partySaveButton");
    ASSERT_EQ(snackText(&screen), kSavedText);
    // The party is stored with the list's spelling, not the company profile's text.
    EXPECT_EQ(rows("SELECT state_region FROM chart_of_accounts WHERE code = 100001"),
              QStringList{"KARNATAKA"});
    // The next new party starts there too.
    EXPECT_EQ(m_driver.textOf("partyState"), "KARNATAKA");

    const qint64 pen = addProduct("PEN", 0.0, 100.0, 0.0, 18.0);
    // A sale of one unit at 100.0 with 18.0 tax percent to the new customer.
    const qint64 sale = recordSale(
        db(), {SaleLine{.productId = pen, .qty = 1, .price = 100.0, .taxPercent = 18.0}}, qint64(100001));
    // 18.0 of tax split 9.0 and 9.0, with 0.0 integrated: billed within the state.
    EXPECT_EQ(rows("SELECT cgst_total, sgst_total, igst_total FROM inventory_vouchers WHERE id = ?", {sale}),
              QStringList{"9.0|9.0|0.0"});
    // Only accounts 2001 and 2002 take a tax line, 9.0 each. Account 2003 gets none.
    EXPECT_EQ(
        rows("SELECT l.account_code, l.amount FROM voucher_lines l JOIN voucher_headers h ON h.id = "
             "l.header_id JOIN inventory_vouchers v ON v.voucher_number = h.voucher_number WHERE v.id = ? "
             "AND l.account_code IN (2001, 2002, 2003) ORDER BY l.account_code",
             {sale}),
        (QStringList{"2001|9.0", "2002|9.0"}));
}

// The state is chosen from the company's list; one stored before the list was kept shows as it is
// and cannot be saved again until a listed state is chosen.
TEST_F(PartiesScreenTest, AStateOutsideTheListShowsAsStoredAndCannotBeSaved) {
    // Planted through the store and then given a spelling the list lacks, which the form could
    // never save on its own.
    const qint64 code = storeParty(parties::customerKind(), "RAJA STORES", 0);
    db().execute("UPDATE chart_of_accounts SET state_region = 'Tamilnadu' WHERE code = ?", {code});
    PartiesScreen& screen = open();
    auto* state = m_driver.named<QComboBox>("partyState");
    ASSERT_NE(state, nullptr);
    // The list holds 36 entries before any party is loaded into the form.
    EXPECT_EQ(state->count(), 36) << "a new party chooses from the 36 states and union territories";
    EXPECT_EQ(state->findText("Tamilnadu"), -1);

    tapRow(code, true);
    // Loading the party shows its stored text even though the list has no such entry.
    EXPECT_EQ(m_driver.textOf("partyState"), "Tamilnadu");
    const QStringList before = everything();
    m_driver.click("partySaveButton");
    // The refusal keeps the edit open, so choosing a listed state and saving again updates the
    // same party.
    EXPECT_EQ(errorOf("partyState"), "Choose the state from the list.");
    EXPECT_EQ(snackText(&screen), "");
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(screen.isEditing());

    m_driver.choose("partyState", "TAMIL NADU");
    // Choosing a listed state clears the message before the next save.
    EXPECT_EQ(errorOf("partyState"), "");
    m_driver.click("partySaveButton");
    EXPECT_EQ(snackText(&screen), kUpdatedText);
    EXPECT_EQ(rows("SELECT state_region FROM chart_of_accounts WHERE code = ?", {code}),
              QStringList{"TAMIL NADU"});
    // The entry of the old text went with the form it was loaded into.
    EXPECT_EQ(state->findText("Tamilnadu"), -1);
    EXPECT_EQ(state->count(), 36);
}

// A GSTIN leads with its state's code: Karnataka's 29 is refused for a party in Tamil Nadu, and
// taken once the party's state is Karnataka.
TEST_F(PartiesScreenTest, AGstinOfAnotherStateIsRefusedUnderTheField) {
    PartiesScreen& screen = open();
    m_driver.type("partyName", "BANGALORE TRADERS");
    // The GSTIN leads with 29 while the state is still the default TAMIL NADU.
    m_driver.type("partyGstin", "29AAGCB7383J1Z4");
    EXPECT_EQ(m_driver.textOf("partyState"), "TAMIL NADU");
    const QStringList before = everything();
    m_driver.click("partySaveButton");
    // The message names both codes: the GSTIN's 29 against the state's 33.
    EXPECT_EQ(errorOf("partyGstin"), "This GSTIN is registered in KARNATAKA (29), not in TAMIL NADU (33).");
    EXPECT_EQ(snackText(&screen), "");
    EXPECT_EQ(everything(), before);

    // Only the state changes. The GSTIN already typed now passes with no retyping.
    m_driver.choose("partyState", "KARNATAKA");
    m_driver.click("partySaveButton");
    EXPECT_EQ(errorOf("partyGstin"), "");
    ASSERT_EQ(snackText(&screen), kSavedText);
    EXPECT_EQ(rows("SELECT gstin, state_region FROM chart_of_accounts WHERE code = 100001"),
              QStringList{"29AAGCB7383J1Z4|KARNATAKA"});
}

// A GSTIN is taken only whole: fifteen characters of its pattern whose last checks the rest. A
// party's GSTIN stored before that still shows, and the party saves with it as long as it is kept.
TEST_F(PartiesScreenTest, ATextThatIsNotAGstinIsRefusedUnderTheFieldAndAStoredOneIsKept) {
    // "33OLD" could never pass the form's check. It is planted through the store to test that a
    // stored value is kept.
    const qint64 stored = storeParty(parties::customerKind(), "OLD NAME", 0, {}, "98400", "33OLD");
    PartiesScreen& screen = open();
    const struct {
        const char* typed;
        const char* refusal;
    } refused[] = {
        {"33AB", "A GSTIN is 15 characters: the 2 digits of the state code, the 10 of the PAN, the entity "
                 "number, \"Z\" and the check character."},
        {"33AAACH7409R1Z9", "This GSTIN's last character does not check: a character of it is mistyped."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        m_driver.type("partyName", "CHENNAI TRADERS");
        m_driver.type("partyGstin", c.typed);
        const QStringList before = everything();
        m_driver.click("partySaveButton");
        EXPECT_EQ(errorOf("partyGstin"), c.refusal);
        EXPECT_EQ(snackText(&screen), "");
        EXPECT_EQ(everything(), before);
    }
    // The blanks around it are dropped; the stored GSTIN is the bare 15 characters.
    m_driver.type("partyGstin", " 33AAACH7409R1Z8 ");
    m_driver.click("partySaveButton");
    ASSERT_EQ(snackText(&screen), kSavedText);
    EXPECT_EQ(rows("SELECT gstin FROM chart_of_accounts WHERE name = 'CHENNAI TRADERS'"),
              QStringList{"33AAACH7409R1Z8"});

    // Loads the planted party into the form through the edit button.
    tapRow(stored, true);
    EXPECT_EQ(m_driver.textOf("partyGstin"), "33OLD");
    // Only the phone changes. The untouched stored GSTIN is not checked again, and it saves as it
    // was.
    m_driver.type("partyPhone", "98411");
    m_driver.click("partySaveButton");
    EXPECT_EQ(errorOf("partyGstin"), "");
    EXPECT_EQ(rows("SELECT phone, gstin FROM chart_of_accounts WHERE code = ?", {stored}),
              QStringList{"98411|33OLD"});
}

// A state stored in another case and with blanks around it is the company's own state: the sale is
// billed CGST and SGST, and the form shows it as the list's entry.
TEST_F(PartiesScreenTest, APartyStoredAsTamilNaduInSmallLettersIsBilledWithinTheState) {
    const qint64 code = storeParty(parties::customerKind(), "LOCAL MART", 0);
    // Small letters and a trailing blank, outside the list's spelling.
    db().execute("UPDATE chart_of_accounts SET state_region = 'tamil nadu ' WHERE code = ?", {code});
    const qint64 pen = addProduct("PEN", 0.0, 100.0, 0.0, 18.0);
    const qint64 sale =
        recordSale(db(), {SaleLine{.productId = pen, .qty = 1, .price = 100.0, .taxPercent = 18.0}}, code);
    // Billed 9.0 CGST and 9.0 SGST with no IGST, so this stored spelling counts as the company's
    // state.
    EXPECT_EQ(rows("SELECT cgst_total, sgst_total, igst_total FROM inventory_vouchers WHERE id = ?", {sale}),
              QStringList{"9.0|9.0|0.0"});

    open();
    tapRow(code, true);
    // The form shows the list's own entry for the stored text.
    EXPECT_EQ(m_driver.textOf("partyState"), "TAMIL NADU");
    // Still 36 entries: a stored state that matches a listed one adds none.
    EXPECT_EQ(m_driver.named<QComboBox>("partyState")->count(), 36);
}

TEST_F(PartiesScreenTest, AFailedSaveShowsItsErrorWritesNothingAndKeepsTheForm) {
    struct Case {
        const char* label;
        const char* breakIt; // nullptr: the statement `failing` fails instead
        const char* mendIt;
        const char* failing;
        const char* message;
        const char* consoleLine; // nullptr: the console stays quiet
    };
    // Case one fills the last customer code, 199999, so the next customer has no code. Case two
    // makes the insert into party_outstanding_ledger fail with SQLite's "interrupted".
    const Case cases[] = {
        {"the system's own refusal of a full block",
         "INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (199999, 'LAST', "
         "'ASSETS', 'CUSTOMER')",
         "DELETE FROM chart_of_accounts WHERE code = 199999", nullptr,
         "Ledger execution transaction failure: Exception: No free CUSTOMER code left (100001 to 199999).",
         nullptr},
        {"a storage error, in SQLite's words", nullptr, nullptr, "INSERT INTO party_outstanding_ledger",
         "Ledger execution transaction failure: interrupted",
         "Ledger execution transaction failure: interrupted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Optional, so the fault exists only for the case that uses it, and reset() can end it
        // before the retry.
        std::optional<FailingStatement> fault;
        if (c.breakIt)
            db().execute(c.breakIt);
        else
            fault.emplace(db(), c.failing);
        // A fresh screen per case. It is dropped at the end of the loop so the next case opens
        // clean.
        PartiesScreen& screen = open();
        // Taken after the block is filled, so the planted 199999 row is part of what must stay
        // unchanged.
        const QStringList before = everything();
        // Emptied first, so only this save's console lines are counted.
        clearConsole();
        // A positive opening over one bill, so a bill row must be written, which is the statement
        // case two breaks.
        typeOpeningOverOneBill("MEENA", "500", "B-1");
        m_driver.click("partySaveButton");
        EXPECT_EQ(snackText(&screen), c.message);
        // A failure is shown in the same red as a refusal.
        EXPECT_EQ(snackColour(&screen), theme::kAccentRed);
        // The party, its journal and its bills go together or not at all.
        EXPECT_EQ(everything(), before);
        if (c.consoleLine) {
            // The console also has the statement; the operator never reads SQL.
            ASSERT_EQ(consoleLines().size(), 1);
            // The console line starts with the same words as the snack.
            EXPECT_TRUE(consoleLines().first().startsWith(c.consoleLine));
            // The console line also names the statement's table, which the snack leaves out.
            EXPECT_TRUE(consoleLines().first().contains("party_outstanding_ledger"));
        } else {
            EXPECT_TRUE(consoleLines().isEmpty());
        }
        // Nothing was cleared: put right, the same form saves.
        EXPECT_EQ(m_driver.textOf("partyName"), "MEENA");
        // The mapped bill survives the failure, so the retry needs no remapping.
        EXPECT_EQ(screen.allocatedOpeningBills().size(), 1);
        // The button is enabled again after the failure.
        EXPECT_TRUE(m_driver.named<QPushButton>("partySaveButton")->isEnabled());
        if (c.mendIt)
            db().execute(c.mendIt);
        // Ends the fault; when the case planted no fault, this does nothing.
        fault.reset();
        m_driver.click("partySaveButton");
        EXPECT_EQ(snackText(&screen), kSavedText);
        // The newest customer by code, with 500.0 as its current balance from the opening.
        EXPECT_EQ(rows("SELECT name, current_balance FROM chart_of_accounts WHERE account_type = 'CUSTOMER' "
                       "ORDER BY code DESC LIMIT 1"),
                  QStringList({"MEENA|500.0"}));
        // Dropped here so the next case's open() does not replace a screen whose save just ran.
        m_screen.reset();
    }
}

TEST_F(PartiesScreenTest, TheSaveButtonTakesNoPressFromThePressUntilTheSaveEnds) {
    struct Watch {
        QPushButton* button = nullptr;
        // The button's enabled state, recorded at every row the connection writes.
        QList<bool> enabledAtWrite;
    };
    PartiesScreen& screen = open();
    Watch watch{m_driver.named<QPushButton>("partySaveButton"), {}};
    // SQLite calls this hook for every row inserted, updated or deleted on the connection. Each
    // write therefore records whether the button could take a press at that moment.
    sqlite3_update_hook(
        db().handle(),
        [](void* self, int, const char*, const char*, sqlite3_int64) {
            // self is the &watch passed as the hook's user data below.
            auto* w = static_cast<Watch*>(self);
            w->enabledAtWrite << w->button->isEnabled();
        },
        &watch);
    m_driver.type("partyName", "MEENA");
    m_driver.click("partySaveButton");
    EXPECT_EQ(snackText(&screen), kSavedText);
    ASSERT_FALSE(watch.enabledAtWrite.isEmpty());
    // The button is disabled for every write of the save.
    EXPECT_FALSE(watch.enabledAtWrite.contains(true));
    // The button is enabled again once the save ends.
    EXPECT_TRUE(watch.button->isEnabled());

    // And again for an update, and for a save that fails.
    watch.enabledAtWrite.clear();
    // 100001 is the party the create above just saved.
    tapRow(100001, true);
    m_driver.type("partyPhone", "98400");
    m_driver.click("partySaveButton");
    EXPECT_EQ(snackText(&screen), kUpdatedText);
    ASSERT_FALSE(watch.enabledAtWrite.isEmpty());
    EXPECT_FALSE(watch.enabledAtWrite.contains(true));
    // Filling code 199999 makes the next create fail for want of a code.
    db().execute(
        "INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (199999, 'LAST', "
        "'ASSETS', 'CUSTOMER')");
    // The update left the edit, so this save is a create, and it fails.
    m_driver.type("partyName", "REFUSED");
    m_driver.click("partySaveButton");
    EXPECT_TRUE(snackText(&screen).startsWith("Ledger execution transaction failure: "));
    // The button is enabled again even after a failure.
    EXPECT_TRUE(watch.button->isEnabled());
    // The hook is removed before watch goes out of scope. Otherwise a later write on the
    // connection would call into a dead stack object.
    sqlite3_update_hook(db().handle(), nullptr, nullptr);
}

TEST_F(PartiesScreenTest, TheSearchMatchesNameCodePhoneOrGstinInLoadOrder) {
    storeParty(parties::customerKind(), "MEENA STORES", 0, {}, "9843312345");
    storeParty(parties::customerKind(), "ANAND AGENCIES", 0, {}, {}, "33ABCDE");
    storeParty(parties::supplierKind(), "VISHNU DISTRIBUTORS", 0);
    storeParty(parties::supplierKind(), "RAJ 33 WHOLESALE", 0);
    // A code ending in 33, inserted with no phone or GSTIN, so only its code can match "33".
    db().execute(
        "INSERT INTO chart_of_accounts (code, name, parent_header, account_type, state_region) VALUES "
        "(100033, 'BALA TRADERS', 'ASSETS', 'CUSTOMER', 'TAMIL NADU')");
    // Account type CASH with 33 in both its name and its code; it must never appear in the list.
    db().execute("INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (1033, "
                 "'PETTY CASH 33', 'ASSETS', 'CASH')"); // not a party
    PartiesScreen& screen = open();
    struct Case {
        const char* query;
        QStringList names;
    };
    const Case cases[] = {
        {"", {"ANAND AGENCIES", "BALA TRADERS", "MEENA STORES", "RAJ 33 WHOLESALE", "VISHNU DISTRIBUTORS"}},
        {"33", {"ANAND AGENCIES", "BALA TRADERS", "MEENA STORES", "RAJ 33 WHOLESALE"}},
        {"meena", {"MEENA STORES"}},
        {" 200001 ", {"VISHNU DISTRIBUTORS"}},
        {"33abc", {"ANAND AGENCIES"}},
        {"zzz", {}},
    };
    PartyListModel* shown = model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        m_driver.type("partiesSearch", c.query);
        QStringList names;
        for (int row = 0; row < shown->rowCount(); ++row)
            names << shown->data(shown->index(row), Qt::DisplayRole).toString();
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(screen.shownPartyCount(), c.names.size());
        // The count is written as "%1 Matches" for every number, e.g. "0 Matches" and "1 Matches".
        EXPECT_EQ(m_driver.textOf("partiesMatchCount"), QStringLiteral("%1 Matches").arg(c.names.size()));
        // The no-match text replaces the list, so exactly one of the two is shown.
        EXPECT_EQ(m_driver.isShown("partiesNoMatch"), c.names.isEmpty());
        EXPECT_EQ(m_driver.isShown("partiesList"), !c.names.isEmpty());
    }
    EXPECT_EQ(m_driver.textOf("partiesNoMatch"), "No accounts found matching your query.");
    // allParties keeps all five loaded parties whatever the search, and leaves out the CASH
    // account.
    EXPECT_EQ(screen.allParties().size(), 5);

    // A reload keeps the search: a new match shows, through it, at once.
    m_driver.type("partiesSearch", "traders");
    // Written behind the screen's back; only the refresh shows it.
    storeParty(parties::supplierKind(), "CHENNAI TRADERS", 0);
    m_driver.click("partiesRefreshButton");
    // BALA TRADERS and CHENNAI TRADERS, in that order by name.
    EXPECT_EQ(screen.shownPartyCount(), 2);
    EXPECT_EQ(shown->data(shown->index(1), Qt::DisplayRole).toString(), "CHENNAI TRADERS");
}

TEST_F(PartiesScreenTest, AnEditChangesTheDetailsOnlyWithTheTypeAndOpeningLocked) {
    // One bill of 1000 carries the opening of 1000, as the store requires.
    const qint64 code = storeParty(parties::customerKind(), "OLD NAME", 1000, {{"B-1", "2026-01-01", 1000.0}},
                                   "98400", "33OLD");
    db().execute("UPDATE chart_of_accounts SET credit_limit = 1500, email = 'old@mail.in' WHERE code = ?",
                 {code});
    PartiesScreen& screen = open();
    // Chosen before the edit. The edit must show the party's own kind, not this card.
    m_driver.click("partyType_SUPPLIER"); // the type chosen for new parties
    tapRow(code, true);
    EXPECT_TRUE(screen.isEditing());
    EXPECT_EQ(screen.editingCode(), code);
    EXPECT_EQ(screen.currentTab(), 0);
    EXPECT_EQ(screen.partyType(), "CUSTOMER");
    ASSERT_TRUE(screen.selectedParty().has_value());
    EXPECT_EQ(screen.selectedParty()->value("code").toLongLong(), code);
    EXPECT_EQ(m_driver.textOf("partyFormHeading"), "1. ACCOUNT PROFILE MODIFICATION");
    EXPECT_TRUE(m_driver.isShown("partyNewButton"));
    EXPECT_FALSE(m_driver.isShown("partyModeTag"));
    EXPECT_EQ(m_driver.textOf("partySaveButton"), "UPDATE PARTY DETAILS");
    EXPECT_EQ(m_driver.textOf("partyClearButton"), "CANCEL EDIT");
    const QStringList texts = {m_driver.textOf("partyName"),        m_driver.textOf("partyPhone"),
                               m_driver.textOf("partyGstin"),       m_driver.textOf("partyAddress"),
                               m_driver.textOf("partyEmail"),       m_driver.textOf("partyState"),
                               m_driver.textOf("partyCreditLimit"), m_driver.textOf("partyOpening")};
    // Credit limit and opening show as "1500.0" and "1000.0". The address was never set, so it
    // shows empty. The opening is read from the party's journal, since its column holds 0.0.
    EXPECT_EQ(texts, QStringList({"OLD NAME", "98400", "33OLD", "", "old@mail.in", "TAMIL NADU", "1500.0",
                                  "1000.0"}));
    // The opening is locked in an edit, so the journal and bills written at creation never change.
    EXPECT_FALSE(m_driver.named("partyOpening")->isEnabled());
    EXPECT_FALSE(bannerShown());
    QWidget* cards = m_driver.named("partyTypeCards");
    EXPECT_FALSE(cards->isEnabled());
    auto* dimmer = qobject_cast<QGraphicsOpacityEffect*>(cards->graphicsEffect());
    ASSERT_NE(dimmer, nullptr);
    // The disabled cards are also dimmed to 0.65 opacity by their effect.
    EXPECT_DOUBLE_EQ(dimmer->opacity(), 0.65);
    m_driver.click("partyType_SUPPLIER"); // ignored while editing
    EXPECT_EQ(screen.partyType(), "CUSTOMER");

    // Taken to prove the edit leaves the journal and the bills as they were.
    const QStringList journalBefore = rows("SELECT * FROM voucher_lines ORDER BY id");
    const QStringList billsBefore = rows("SELECT * FROM party_outstanding_ledger ORDER BY id");
    m_driver.type("partyName", "NEW NAME");
    // A blank phone stores NULL, as the expected row shows.
    m_driver.type("partyPhone", " ");
    m_driver.type("partyGstin", "29AAGCB7383J1Z4");
    m_driver.choose("partyState", "KARNATAKA");
    m_driver.type("partyCreditLimit", "2500.5");
    m_driver.click("partySaveButton");
    EXPECT_EQ(snackText(&screen), kUpdatedText);
    EXPECT_EQ(snackColour(&screen), theme::kNoticeSuccess);
    // The opening balance column and current_balance are untouched: 0.0 and 1000.0.
    EXPECT_EQ(
        rows(kPartySql, {code}),
        QStringList(
            {"100001|NEW "
             "NAME|ASSETS|CUSTOMER|0.0|1000.0|NULL|NULL|29AAGCB7383J1Z4|old@mail.in|2500.5|KARNATAKA"}));
    EXPECT_EQ(rows("SELECT * FROM voucher_lines ORDER BY id"), journalBefore);
    EXPECT_EQ(rows("SELECT * FROM party_outstanding_ledger ORDER BY id"), billsBefore);
    EXPECT_FALSE(screen.isEditing());
    EXPECT_FALSE(screen.editingCode().has_value());
    EXPECT_FALSE(screen.selectedParty().has_value());
    // After an update the form goes back to a new party's mode: heading, button text, opening and
    // cards.
    EXPECT_EQ(m_driver.textOf("partyFormHeading"), "1. REGISTRATION ACCOUNT HEAD TYPE");
    EXPECT_EQ(m_driver.textOf("partySaveButton"), "EXECUTE & SAVE ACCOUNT");
    EXPECT_TRUE(m_driver.named("partyOpening")->isEnabled());
    EXPECT_TRUE(m_driver.named("partyTypeCards")->isEnabled());
    // The list row shows the new name without a refresh.
    EXPECT_EQ(model()->partyAt(rowOf(code)).value("name").toString(), "NEW NAME");
}

TEST_F(PartiesScreenTest, NewPartyAndCancelEditLeaveTheEditWithoutSaving) {
    const qint64 code = storeParty(parties::customerKind(), "MEENA", 0, {}, "98400");
    PartiesScreen& screen = open();
    // Both buttons are tried from the same starting edit, each changing the name first.
    for (const char* button : {"partyNewButton", "partyClearButton"}) {
        SCOPED_TRACE(button);
        tapRow(code, true);
        m_driver.type("partyName", "CHANGED");
        m_driver.click(button);
        EXPECT_FALSE(screen.isEditing());
        EXPECT_EQ(m_driver.textOf("partyName"), "");
        EXPECT_EQ(m_driver.textOf("partyPhone"), "");
        EXPECT_EQ(m_driver.textOf("partyState"), "TAMIL NADU");
        EXPECT_EQ(screen.currentTab(), 0);
        // The changed name never reaches the party.
        EXPECT_EQ(rows("SELECT name FROM chart_of_accounts WHERE code = ?", {code}), QStringList({"MEENA"}));
    }
    // "CLEAR FORM" empties a new party's form too, and keeps the type chosen.
    m_driver.click("partyType_SUPPLIER");
    typeOpeningOverOneBill("HALF TYPED", "700", "B-9");
    m_driver.click("partyClearButton");
    EXPECT_EQ(m_driver.textOf("partyName"), "");
    EXPECT_EQ(m_driver.textOf("partyOpening"), "");
    // The clear drops the mapped bills along with the text.
    EXPECT_TRUE(screen.allocatedOpeningBills().isEmpty());
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(screen.partyType(), "SUPPLIER");
    // The supplier card stays selected and the customer card does not.
    EXPECT_TRUE(m_driver.named<PartyTypeCard>("partyType_SUPPLIER")->isSelected());
    EXPECT_FALSE(m_driver.named<PartyTypeCard>("partyType_CUSTOMER")->isSelected());
}

TEST_F(PartiesScreenTest, TheOpeningShownIsTheOneThePartyWasCreatedWith) {
    struct Case {
        const char* label;
        const parties::PartyKind& kind;
        double opening;
        const char* field;
        const char* card;
        const char* balance;
    };
    const QList<parties::OpeningBill> bills = {{"B-1", "2026-01-01", 1000.0}};
    const Case cases[] = {
        {"a customer's opening", parties::customerKind(), 1000, "1000.0", "₹ 1000.00", "₹ 1000.00"},
        {"a supplier's opening", parties::supplierKind(), 1000, "1000.0", "₹ 1000.00", "₹ -1000.00"},
        {"a supplier's advance", parties::supplierKind(), -250, "-250.0", "₹ -250.00", "₹ 250.00"},
        {"no opening", parties::customerKind(), 0, "0.0", "₹ 0.00", "₹ 0.00"},
    };
    QList<qint64> codes;
    for (const Case& c : cases)
        codes << storeParty(c.kind, QString::fromUtf8(c.label).toUpper(), c.opening,
                            c.opening > 0 ? bills : QList<parties::OpeningBill>{});
    PartiesScreen& screen = open();
    for (int i = 0; i < codes.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        // The column itself holds 0.0: the opening lives in the party's opening voucher.
        EXPECT_EQ(rows("SELECT opening_balance FROM chart_of_accounts WHERE code = ?", {codes[i]}),
                  QStringList({"0.0"}));
        // A tap on the row itself opens the inspection tab, tab 1.
        tapRow(codes[i]);
        EXPECT_EQ(screen.currentTab(), 1);
        EXPECT_EQ(m_driver.textOf("inspectionOpening"), c.card);
        EXPECT_EQ(m_driver.textOf("inspectionBalance"), c.balance);
        // The edit button opens the form with the opening read from the journal, e.g. "-250.0".
        tapRow(codes[i], true);
        EXPECT_EQ(m_driver.textOf("partyOpening"), c.field);
        EXPECT_EQ(screen.partyType(), c.kind.type);
    }
}

TEST_F(PartiesScreenTest, TheInspectionTabShowsThePickedPartyOrAsksForOne) {
    const qint64 full = storeParty(parties::customerKind(), "MEENA STORES", 1000,
                                   {{"B-1", "2026-01-01", 1000.0}}, "98400", "33ABCDE");
    db().execute(
        "UPDATE chart_of_accounts SET email = 'a@b.in', address = '4 Car Street', credit_limit = 5000, "
        "state_region = 'KERALA' WHERE code = ?",
        {full});
    const qint64 bare = storeParty(parties::supplierKind(), "VISHNU", 0);
    // With no state stored, the details show TAMIL NADU.
    db().execute("UPDATE chart_of_accounts SET state_region = NULL WHERE code = ?", {bare});
    PartiesScreen& screen = open();
    auto* tabs = m_driver.named<QTabWidget>("partiesTabs");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "CREATE ACCOUNT");
    EXPECT_EQ(tabs->tabText(1), "ACCOUNT DETAILS");
    // Clicks the tab bar where tab 1 sits, as an operator would.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(screen.currentTab(), 1);
    // Nothing is picked yet, so the tab shows a prompt instead of details.
    EXPECT_EQ(m_driver.textOf("partyInspectionPrompt"),
              "Select an account from the left register to inspect ledger parameters.");

    struct Case {
        qint64 code;
        QStringList header;
        QStringList figures;
        QStringList details;
        bool gstinHighlighted;
    };
    const Case cases[] = {
        {full,
         {"MEENA STORES", "System Reference Code: 100001 | Classification: CUSTOMER"},
         {"₹ 1000.00", "₹ 1000.00", "₹ 5000.00"},
         {"33ABCDE", "98400", "a@b.in", "KERALA", "4 Car Street"},
         true},
        {bare,
         {"VISHNU", "System Reference Code: 200001 | Classification: SUPPLIER"},
         {"₹ 0.00", "₹ 0.00", "₹ 0.00"},
         {"UNREGISTERED / B2C", "NOT AVAILABLE", "NOT SET", "TAMIL NADU",
          "NO ADDRESS LOGGED WITHIN SYSTEM RECORD"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.first().toStdString());
        tapRow(c.code);
        EXPECT_EQ(screen.currentTab(), 1);
        // The tapped row is the model's selected row.
        EXPECT_TRUE(model()->data(model()->index(rowOf(c.code)), PartyListModel::SelectedRole).toBool());
        EXPECT_EQ(QStringList({m_driver.textOf("inspectionName"), m_driver.textOf("inspectionReference")}),
                  c.header);
        EXPECT_EQ(QStringList({m_driver.textOf("inspectionBalance"), m_driver.textOf("inspectionOpening"),
                               m_driver.textOf("inspectionCreditLimit")}),
                  c.figures);
        QStringList details;
        // The keys follow the stored column names, e.g. inspectionValue_state_region.
        for (const char* key : {"gstin", "phone", "email", "state_region", "address"})
            details << m_driver.textOf(QStringLiteral("inspectionValue_") + QLatin1String(key));
        EXPECT_EQ(details, c.details);
        auto* gstin = m_driver.named<QLabel>("inspectionValue_gstin");
        // The GSTIN is highlighted only when the party has one.
        EXPECT_EQ(gstin->property("highlighted").toBool(), c.gstinHighlighted);
        // Shown as plain text, so a stored value is never read as markup.
        EXPECT_EQ(gstin->textFormat(), Qt::PlainText);
    }
    // Only the picked row is highlighted.
    EXPECT_FALSE(model()->data(model()->index(rowOf(full)), PartyListModel::SelectedRole).toBool());

    // After a save the tab asks for a pick again.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(0).center());
    m_driver.type("partyName", "ANOTHER");
    m_driver.click("partySaveButton");
    EXPECT_EQ(snackText(&screen), kSavedText);
    // A save clears the pick and returns to the form's tab.
    EXPECT_FALSE(screen.selectedParty().has_value());
    EXPECT_EQ(screen.currentTab(), 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
    EXPECT_TRUE(m_driver.isShown("partyInspectionPrompt"));
    // The detail labels are gone, not just hidden, once the prompt is back.
    EXPECT_FALSE(m_driver.has("inspectionName"));
}

TEST_F(PartiesScreenTest, AFailingLoadKeepsTheSpinnerAndRefreshTriesAgain) {
    storeParty(parties::customerKind(), "MEENA", 0);
    // Renaming the table away makes the screen's load fail when it opens.
    db().execute("ALTER TABLE chart_of_accounts RENAME TO accounts_away");
    PartiesScreen& screen = open();
    // A failed load leaves the spinner page up instead of an empty list.
    EXPECT_TRUE(screen.isLoading());
    EXPECT_EQ(m_driver.named<QStackedWidget>("partiesBody")->currentWidget()->objectName(),
              "partiesSpinnerPage");
    // The console gets exactly one line, with SQLite's message.
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines().first().startsWith("Parties Load Error: no such table: chart_of_accounts"))
        << consoleLines().first().toStdString();
    EXPECT_EQ(snackText(&screen), ""); // nothing on the page says so
    // The table is restored, so a refresh can load.
    db().execute("ALTER TABLE accounts_away RENAME TO chart_of_accounts");
    m_driver.click("partiesRefreshButton");
    // The refresh runs the load again; success leaves the spinner for the content page.
    EXPECT_FALSE(screen.isLoading());
    EXPECT_EQ(m_driver.named<QStackedWidget>("partiesBody")->currentWidget()->objectName(), "partiesContent");
    EXPECT_EQ(screen.shownPartyCount(), 1);
}

TEST_F(PartiesScreenTest, TheDashboardOpensItAndItsOrangeButtonLeadsBack) {
    Navigator nav;
    auto* dashboard = new DashboardScreen;
    nav.push(dashboard);
    nav.resize(1400, 900);
    nav.show();
    ScreenDriver(&nav).activate();
    QWidget* card = nullptr;
    // Of several cards with this title, the last one found is kept.
    for (QWidget* w : dashboard->findChildren<QWidget*>("launcherCard"))
        if (w->property("launcherTitle").toString() == "CUSTOMERS / SUPPLIERS")
            card = w;
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton);
    // The click pushes the parties screen over the dashboard.
    ASSERT_EQ(nav.depth(), 2);
    auto* screen = qobject_cast<PartiesScreen*>(nav.top());
    ASSERT_NE(screen, nullptr);
    ScreenDriver driver(screen);
    // It opens ready for a search.
    EXPECT_EQ(driver.focused(), driver.named("partiesSearch"));
    EXPECT_EQ(driver.textOf("pageHeaderTitle"), "CUSTOMER / SUPPLIER MASTER");
    EXPECT_EQ(driver.textOf("pageCrumb"), "Dashboard  ›");
    EXPECT_EQ(driver.textOf("pageHeaderBack"), "Dashboard");
    // The header's back button pops the screen, leaving the dashboard on top.
    driver.click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(nav.top(), dashboard);
}

TEST_F(PartiesScreenTest, OnlyTheEditButtonOfARowTellsWhatItDoes) {
    const qint64 code = storeParty(parties::customerKind(), "MEENA", 0);
    open();
    // The row's rectangle is taken once; every point tested lies inside it.
    const QRect rect = list()->visualRect(model()->index(rowOf(code)));
    struct Case {
        QPoint at;
        const char* tip;
    };
    // The row first: a tip once shown lingers a moment after it is hidden.
    const Case cases[] = {
        {rect.center(), ""},
        {rect.topLeft() + QPoint(20, rect.height() / 2), ""},
        {PartyListDelegate::editButtonRect(rect).center(), "Modify Profile Properties"},
    };
    for (const Case& c : cases) {
        // A tooltip request at a viewport point, with the matching global position.
        QHelpEvent help(QEvent::ToolTip, c.at, list()->viewport()->mapToGlobal(c.at));
        // sendEvent delivers the request at once, so QToolTip::text() can be read right after.
        QApplication::sendEvent(list()->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), c.tip);
        // The delegate's static toolTipAt answers the same for the same point, which ties the
        // shown tip to the delegate's geometry.
        EXPECT_EQ(PartyListDelegate::toolTipAt(rect, c.at), c.tip);
    }
    // Hides the last tip so it does not carry into a later test.
    QToolTip::hideText();
}

} // namespace
