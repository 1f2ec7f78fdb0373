// The chart of accounts driven as an operator would: the group cards with their pills, icons and
// signed balances, adding heads through the dialog (codes, types, the asset's sub-type and opening,
// what the dialog offers next time), the checks and failures that keep the dialog open, and the way
// in from the dashboard.
#include "presentation/accounts/account_groups_delegate.h"
#include "presentation/accounts/account_groups_model.h"
#include "presentation/accounts/accounts_screen.h"
#include "presentation/accounts/add_account_head_dialog.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/widgets/navigator.h"
#include "support/ui/dashboard_cards.h"
#include "support/ui/screen_driver.h"

#include "data/stores/party_store.h"
#include "support/failing_statement.h"

#include <optional>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace testing_support;
using accounts::AccountIcon;
using testing_support::ui::ScreenDriver;

namespace {

// rows() returns each result row as one string with its columns in this order: code, name, group,
// type, opening, current. An example is "1004|Petty Cash|ASSETS|CASH|2500.0|2500.0".
const QString kHeadSql = QStringLiteral(
    "SELECT code, name, parent_header, account_type, opening_balance, current_balance FROM chart_of_accounts "
    "WHERE code = ?");

// One account row of the chart as the screen shows it.
struct ShownAccount {
    // The group header's name, taken from GroupRole.
    QString group;
    QString name;
    // This holds the shown text, "G/L Code ID: #1004", and not the number.
    QString code;
    // This is the display text with its rupee sign and sign, for example "₹-1000.00".
    QString balance;
    AccountIcon icon;
};

// The fixture drives a real AccountsScreen over the database that db() gives, and reads the chart
// back through the screen's groups model.
class AccountsScreenTest : public LedgerScreenTest {
protected:
    // The screen is destroyed before the base teardown runs, so it never outlives what the base
    // sets up.
    void TearDown() override {
        m_screen.reset();
        LedgerScreenTest::TearDown();
    }

    AccountsScreen& open() {
        // The previous screen goes first, so at most one screen, and one dialog under it, exists
        // at a time.
        m_screen.reset();
        m_screen = std::make_unique<AccountsScreen>();
        showScreen(*m_screen);
        // The driver is rebound to the new screen; the old one would point at a destroyed widget.
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }

    // findChild finds the dialog only while it is a live child of the screen. It returns nullptr
    // once the dialog is deleted, which is what dialogGone() waits for.
    AddAccountHeadDialog* dialog() const { return m_screen->findChild<AddAccountHeadDialog*>(); }

    // Opens the dialog with the floating button and waits until it shows.
    ScreenDriver openDialog() {
        m_driver.click("accountsAddButton");
        // These are EXPECTs and not ASSERTs because the helper returns a value. The `d &&` keeps a
        // null dialog from being dereferenced.
        AddAccountHeadDialog* d = dialog();
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(d && QTest::qWaitFor([d] { return d->isVisible(); }));
        return ScreenDriver(d);
    }

    // Waits until the dialog has closed and gone.
    bool dialogGone() {
        // This waits up to qWaitFor's default timeout for the dialog to be deleted after it
        // closes.
        return QTest::qWaitFor([this] { return dialog() == nullptr; });
    }

    QString errorOf(const ScreenDriver& in, const QString& field) const {
        // A missing or hidden label gives an empty string, so error text that is hidden counts as
        // no error.
        auto* label = in.named<QLabel>(field + "Error");
        return label && label->isVisible() ? label->text() : QString();
    }

    // Every account row of the chart, in the order shown.
    QList<ShownAccount> shown() const {
        QList<ShownAccount> out;
        AccountGroupsModel* model = m_screen->groupsModel();
        // The model mixes group header rows and account rows in one list. KindRole tells them
        // apart, and only account rows are collected here.
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex i = model->index(row);
            if (i.data(AccountGroupsModel::KindRole).toInt() != AccountGroupsModel::AccountRow)
                continue;
            out.append({i.data(AccountGroupsModel::GroupRole).toString(), i.data(Qt::DisplayRole).toString(),
                        i.data(AccountGroupsModel::CodeTextRole).toString(),
                        i.data(AccountGroupsModel::BalanceTextRole).toString(),
                        AccountIcon(i.data(AccountGroupsModel::IconRole).toInt())});
        }
        return out;
    }

    // This matches on the shown code text, so a head whose code label is malformed is not found.
    // It returns nullopt when no row has the code.
    std::optional<ShownAccount> shownCode(qint64 code) const {
        for (const ShownAccount& a : shown())
            if (a.code == QStringLiteral("G/L Code ID: #") + QString::number(code))
                return a;
        return std::nullopt;
    }

    // The pills of the groups shown, "ASSETS 7 Heads".
    QStringList pills() const {
        QStringList out;
        AccountGroupsModel* model = m_screen->groupsModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex i = model->index(row);
            // Each header row yields a pill, for example "ASSETS" + " " + "4 Heads".
            if (i.data(AccountGroupsModel::KindRole).toInt() == AccountGroupsModel::GroupHeaderRow)
                out << i.data(Qt::DisplayRole).toString() + " " +
                           i.data(AccountGroupsModel::HeadsTextRole).toString();
        }
        return out;
    }

    std::unique_ptr<AccountsScreen> m_screen;
    // The driver stays unbound until open() points it at a screen.
    ScreenDriver m_driver{nullptr};
};

TEST_F(AccountsScreenTest, EachGroupShowsItsHeadsWithTheirIconsAndSignedBalances) {
    // A customer and a supplier, each with an opening bill of 1000. They become heads 100001 under
    // ASSETS and 200001 under LIABILITIES.
    PartyStore parties(db());
    parties::PartyValues v;
    v.name = "MEENA STORES";
    parties.createParty(parties::customerKind(), v, 1000, {{"B-1", "2026-01-01", 1000.0}},
                        "2026-01-10T09:00:00.000");
    v.name = "VISHNU DISTRIBUTORS";
    parties.createParty(parties::supplierKind(), v, 1000, {{"P-1", "2026-01-01", 1000.0}},
                        "2026-01-10T09:00:00.000");
    AccountsScreen& screen = open();
    EXPECT_FALSE(screen.isLoading());
    EXPECT_EQ(m_driver.textOf("pageHeaderTitle"), "CHART OF ACCOUNTS");
    // The wizard's heads plus the two parties make 4 asset heads (bank, cash, stock, customer)
    // and, with the supplier, 5 liability heads.
    EXPECT_EQ(pills(), QStringList({"ASSETS 4 Heads", "LIABILITIES 5 Heads", "EQUITY 1 Heads",
                                    "INCOME 1 Heads", "EXPENSES 1 Heads"}));
    struct Want {
        qint64 code;
        const char* group;
        const char* name;
        const char* balance;
        AccountIcon icon;
    };
    // The same 1000 shows signed by group: ₹1000.00 for the customer's asset head and ₹-1000.00
    // for the supplier's liability head.
    const Want wants[] = {
        {1002, "ASSETS", "CITY BANK", "₹0.00", AccountIcon::Bank},
        {1001, "ASSETS", "CASH-IN-HAND", "₹0.00", AccountIcon::Cash},
        {100001, "ASSETS", "MEENA STORES", "₹1000.00", AccountIcon::Customer},
        {1003, "ASSETS", "STOCK INVENTORY ASSET", "₹0.00", AccountIcon::Other},
        {200001, "LIABILITIES", "VISHNU DISTRIBUTORS", "₹-1000.00", AccountIcon::Supplier},
        {2001, "LIABILITIES", "CENTRAL GST (CGST) OUTPUT A/C", "₹0.00", AccountIcon::Other},
        // The wizard's owner's capital is of type CAPITAL: the clipboard, not the gavel.
        {3001, "EQUITY", "OWNER'S CAPITAL EQUITY", "₹0.00", AccountIcon::Other},
        {4001, "INCOME", "DIRECT SALES REVENUE HEAD", "₹0.00", AccountIcon::Revenue},
        {5001, "EXPENSES", "COST OF GOODS SOLD (COGS)", "₹0.00", AccountIcon::Other},
    };
    // Each expectation is checked by code, so the order of the rows does not matter here.
    for (const Want& w : wants) {
        SCOPED_TRACE(w.name);
        const std::optional<ShownAccount> a = shownCode(w.code);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->group, w.group);
        EXPECT_EQ(a->name, w.name);
        EXPECT_EQ(a->balance, w.balance);
        EXPECT_EQ(a->icon, w.icon);
    }
    QStringList assets;
    for (const ShownAccount& a : shown())
        if (a.group == "ASSETS")
            assets << a.name;
    // Within a group the accounts keep the load order: by name as stored ("CITY BANK" before
    // "Cash-in-Hand").
    EXPECT_EQ(assets, QStringList({"CITY BANK", "CASH-IN-HAND", "MEENA STORES", "STOCK INVENTORY ASSET"}));

    // An owner's capital of type EQUITY shows the gavel.
    db().execute("UPDATE chart_of_accounts SET account_type = 'EQUITY' WHERE code = 3001");
    // The screen is reopened so it loads the chart again after the direct database update.
    open();
    ASSERT_TRUE(shownCode(3001).has_value());
    EXPECT_EQ(shownCode(3001)->icon, AccountIcon::Equity);
}

TEST_F(AccountsScreenTest, GroupsOfTheirOwnShowWhenRowsCarryThemAndOtherHeadersDoNot) {
    // Four rows go into the chart. 150001 and 250001 carry group names of their own, 1500 is an
    // asset of a type with no icon, and 9001 sits under a header that is no known group.
    db().execute("INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES "
                 "(150001, 'OLD DEBTOR', 'CUSTOMERS', 'SUNDRY_DEBTORS'), "
                 "(250001, 'OLD CREDITOR', 'SUPPLIERS', 'SUNDRY_CREDITORS'), "
                 "(1500, 'STAFF ADVANCE', 'ASSETS', 'LOAN_ASSET'), "
                 "(9001, 'STRAY', 'MISC', 'BANK')");
    open();
    // CUSTOMERS gets a pill after ASSETS and SUPPLIERS after LIABILITIES. There is no MISC pill,
    // and ASSETS counts 4 with STAFF ADVANCE.
    EXPECT_EQ(pills(),
              QStringList({"ASSETS 4 Heads", "CUSTOMERS 1 Heads", "LIABILITIES 4 Heads", "SUPPLIERS 1 Heads",
                           "EQUITY 1 Heads", "INCOME 1 Heads", "EXPENSES 1 Heads"}));
    ASSERT_TRUE(shownCode(1500).has_value());
    EXPECT_EQ(shownCode(1500)->icon, AccountIcon::Other); // a type of no icon of its own: the clipboard
    EXPECT_EQ(shownCode(150001)->group, "CUSTOMERS");
    // The MISC row is not shown at all, although the delegate still has a colour for that name
    // below.
    EXPECT_FALSE(shownCode(9001).has_value());

    struct Colours {
        const char* group;
        QColor badge;
        QColor icon;
    };
    // These colours are checked through the delegate's static functions by group name, without
    // painting anything.
    const Colours colours[] = {
        {"ASSETS", QColor(0x2E, 0x7D, 0x32), QColor(0x38, 0x8E, 0x3C)},
        {"CUSTOMERS", QColor(0x00, 0x79, 0x6B), QColor(0x00, 0x89, 0x7B)},
        {"LIABILITIES", QColor(0x45, 0x5A, 0x64), QColor(0x60, 0x7D, 0x8B)},
        {"SUPPLIERS", QColor(0x7B, 0x1F, 0xA2), QColor(0x8E, 0x24, 0xAA)},
        {"EQUITY", QColor(0xFF, 0x8F, 0x00), QColor(0xFF, 0xA0, 0x00)},
        {"INCOME", QColor(0x19, 0x76, 0xD2), QColor(0x1E, 0x88, 0xE5)},
        {"EXPENSES", QColor(0xEF, 0x6C, 0x00), QColor(0xF5, 0x7C, 0x00)},
        {"MISC", QColor(0x45, 0x5A, 0x64), QColor(0x60, 0x7D, 0x8B)}, // any other name: as liabilities
    };
    for (const Colours& c : colours) {
        EXPECT_EQ(AccountGroupsDelegate::badgeColour(c.group), c.badge) << c.group;
        EXPECT_EQ(AccountGroupsDelegate::getIconColor(c.group), c.icon) << c.group;
    }
}

// The voucher tables are emptied along with the chart before the screen opens.
TEST_F(AccountsScreenTest, AChartWithNoAccountsSaysSo) {
    db().execute("DELETE FROM voucher_lines");
    db().execute("DELETE FROM voucher_headers");
    db().execute("DELETE FROM chart_of_accounts");
    open();
    // When the chart has no rows, the group list gives way to the empty text.
    EXPECT_TRUE(m_driver.isShown("accountsEmpty"));
    EXPECT_EQ(m_driver.textOf("accountsEmpty"), "No corporate accounts registered in general ledger matrix.");
    EXPECT_FALSE(m_driver.isShown("accountGroups"));
    EXPECT_TRUE(m_driver.isShown("accountsAddButton")); // the first head can still be added
}

TEST_F(AccountsScreenTest, TheFirstHeadOfEachCategoryTakesTheNextCodeOfItsBlockAndNoJournal) {
    struct Case {
        const char* category;
        const char* title;
        qint64 code;
        const char* type;
        AccountIcon icon;
    };
    // Each category's head takes the next code in its own block, for example 1004 after the
    // wizard's 1001 to 1003. The type follows from the category: ASSETS starts as BANK,
    // LIABILITIES and EXPENSES as GENERAL_EXPENSE, EQUITY as EQUITY and INCOME as REVENUE.
    const Case cases[] = {
        {"ASSETS", "Union Bank", 1004, "BANK", AccountIcon::Bank},
        {"LIABILITIES", "Term Loan", 2005, "GENERAL_EXPENSE", AccountIcon::Other},
        {"EQUITY", "Partner Capital", 3002, "EQUITY", AccountIcon::Equity},
        {"INCOME", "Commission Received", 4002, "REVENUE", AccountIcon::Revenue},
        {"EXPENSES", "Shop Rent", 5002, "GENERAL_EXPENSE", AccountIcon::Other},
    };
    AccountsScreen& screen = open();
    // The capital balance and the whole journal are taken before the adds, so the checks at the
    // end can show that no add books a voucher.
    const double capital = balance(3001);
    const QStringList journal = rows("SELECT * FROM voucher_lines ORDER BY id");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        ScreenDriver in = openDialog();
        in.type("addHeadTitle", c.title);
        in.choose("addHeadCategory", c.category);
        // The screen reports the dialog's category and type while the dialog is still open, before
        // any save.
        EXPECT_EQ(screen.category(), c.category);
        EXPECT_EQ(screen.accountType(), c.type);
        in.click("addHeadSave");
        ASSERT_TRUE(dialogGone());
        EXPECT_EQ(
            snackText(&screen),
            QStringLiteral("Initialized \"%1\" under G/L Code #%2!").arg(c.title, QString::number(c.code)));
        EXPECT_EQ(snackColour(&screen), theme::kNoticeSuccess);
        // The title is stored as typed, and opening and current are both 0.0 when the opening is
        // left blank.
        EXPECT_EQ(rows(kHeadSql, {c.code}),
                  QStringList({QStringLiteral("%1|%2|%3|%4|0.0|0.0")
                                   .arg(QString::number(c.code), c.title, c.category, c.type)}));
        const std::optional<ShownAccount> a = shownCode(c.code);
        ASSERT_TRUE(a.has_value()); // the chart was read again
        EXPECT_EQ(a->group, c.category);
        // The chart shows the name in capitals, while the database keeps it as typed.
        EXPECT_EQ(a->name, QString::fromUtf8(c.title).toUpper());
        EXPECT_EQ(a->icon, c.icon);
    }
    EXPECT_DOUBLE_EQ(balance(3001), capital);
    EXPECT_EQ(rows("SELECT * FROM voucher_lines ORDER BY id"), journal);
}

TEST_F(AccountsScreenTest, AnAssetHeadTakesItsSubTypeAndOpeningWhichTheDialogOffersAgain) {
    AccountsScreen& screen = open();
    const double capital = balance(3001);
    ScreenDriver in = openDialog();
    // A first open defaults to ASSETS with the Bank Account sub-type, which is type BANK.
    EXPECT_EQ(in.textOf("addHeadCategory"), "ASSETS");
    EXPECT_EQ(in.textOf("addHeadSubType"), "Bank Account");
    // The blanks around the title are trimmed before storing, as the row "Petty Cash" below shows.
    in.type("addHeadTitle", "  Petty Cash  ");
    in.choose("addHeadSubType", "Cash Box / Drawer");
    EXPECT_EQ(screen.accountType(), "CASH");
    // An opening is stored as both the opening and the current balance, 2500.0 each.
    in.type("addHeadOpening", "2500");
    in.click("addHeadSave");
    ASSERT_TRUE(dialogGone());
    EXPECT_EQ(snackText(&screen), "Initialized \"Petty Cash\" under G/L Code #1004!");
    EXPECT_EQ(rows(kHeadSql, {1004}), QStringList({"1004|Petty Cash|ASSETS|CASH|2500.0|2500.0"}));
    EXPECT_DOUBLE_EQ(balance(3001), capital); // an asset's opening is booked without a voucher
    EXPECT_EQ(shownCode(1004)->icon, AccountIcon::Cash);
    EXPECT_EQ(shownCode(1004)->balance, "₹2500.00");

    // Offered again: the same category and sub-type, with empty fields.
    in = openDialog();
    // Each openDialog() makes a new dialog, so `in` is rebound. The new dialog remembers the
    // category and sub-type but not the typed fields.
    EXPECT_EQ(in.textOf("addHeadCategory"), "ASSETS");
    EXPECT_EQ(in.textOf("addHeadSubType"), "Cash Box / Drawer");
    EXPECT_EQ(in.textOf("addHeadTitle"), "");
    EXPECT_EQ(in.textOf("addHeadOpening"), "");
    // A negative opening is stored as typed, and a blank one as nothing; one that is no number is
    // refused under its field.
    in.type("addHeadTitle", "Overdrawn Till");
    // A negative opening is stored as typed and lands at code 1005, the next after 1004.
    in.type("addHeadOpening", "-300");
    in.click("addHeadSave");
    ASSERT_TRUE(dialogGone());
    in = openDialog();
    in.type("addHeadTitle", "Spare Till");
    in.type("addHeadOpening", "nan");
    in.click("addHeadSave");
    // The unparsable opening keeps the dialog open with its error, so the next type goes into the
    // same dialog.
    EXPECT_EQ(in.textOf("addHeadOpeningError"), "Enter a number.");
    // Blanks alone count as no opening: the head is saved as 1006 with 0.0.
    in.type("addHeadOpening", "  ");
    in.click("addHeadSave");
    ASSERT_TRUE(dialogGone());
    EXPECT_EQ(rows("SELECT code, name, account_type, opening_balance, current_balance FROM chart_of_accounts "
                   "WHERE code IN (1005, 1006) ORDER BY code"),
              QStringList({"1005|Overdrawn Till|CASH|-300.0|-300.0", "1006|Spare Till|CASH|0.0|0.0"}));
}

TEST_F(AccountsScreenTest, AnOpeningTypedBeforeTheCategoryLeftAssetsIsNotSaved) {
    AccountsScreen& screen = open();
    ScreenDriver in = openDialog();
    in.type("addHeadTitle", "Electricity");
    in.type("addHeadOpening", "999");
    // Leaving ASSETS hides the opening and sub-type fields, and the 999 typed there is dropped,
    // not saved.
    in.choose("addHeadCategory", "EXPENSES");
    EXPECT_FALSE(in.isShown("addHeadOpening"));
    EXPECT_FALSE(in.isShown("addHeadSubType"));
    in.click("addHeadSave");
    ASSERT_TRUE(dialogGone());
    // The expense head stores opening 0.0 although 999 had been typed.
    EXPECT_EQ(rows(kHeadSql, {5002}), QStringList({"5002|Electricity|EXPENSES|GENERAL_EXPENSE|0.0|0.0"}));
    // The category chosen last is the one offered next.
    in = openDialog();
    // The category chosen last is remembered across dialogs, here EXPENSES, which shows no
    // sub-type.
    EXPECT_EQ(in.textOf("addHeadCategory"), "EXPENSES");
    EXPECT_FALSE(in.isShown("addHeadSubType"));
    in.choose("addHeadCategory", "ASSETS");
    EXPECT_EQ(screen.accountType(), "BANK"); // choosing assets starts from a bank account
    EXPECT_EQ(in.textOf("addHeadSubType"), "Bank Account");
    EXPECT_TRUE(in.isShown("addHeadOpening"));
}

TEST_F(AccountsScreenTest, TheDialogsChecksStopTheSaveAndKeepItOpen) {
    struct Case {
        const char* label;
        const char* title;
        const char* opening;
        const char* field;
        const char* message;
    };
    // Both cases run in one dialog, one after the other. Each failed check leaves it open for the
    // next typing.
    const Case cases[] = {
        {"an empty title", "", "", "addHeadTitle", "Please enter a name reference"},
        {"an opening too large to keep", "Vault", "1e13", "addHeadOpening", "Amount is too large."},
    };
    AccountsScreen& screen = open();
    // One snapshot is taken before any save; every refused save must leave the database exactly as
    // it was.
    const QStringList before = everything();
    ScreenDriver in = openDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        in.type("addHeadTitle", c.title);
        in.type("addHeadOpening", c.opening);
        in.click("addHeadSave");
        // Each refusal shows under its own field, addHeadTitleError or addHeadOpeningError.
        EXPECT_EQ(errorOf(in, c.field), c.message);
        EXPECT_NE(dialog(), nullptr);
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(snackText(&screen), "");
    }
    // A title of blanks is no empty title: it is stored as an empty name.
    in.type("addHeadTitle", "   ");
    // The empty opening clears the 1e13 left in the field by the second case.
    in.type("addHeadOpening", "");
    in.click("addHeadSave");
    ASSERT_TRUE(dialogGone());
    // An all-blank title passes the empty check and is stored as an empty name, and the snack
    // shows "".
    EXPECT_EQ(rows(kHeadSql, {1004}), QStringList({"1004||ASSETS|BANK|0.0|0.0"}));
    EXPECT_EQ(snackText(&screen), "Initialized \"\" under G/L Code #1004!");
}

TEST_F(AccountsScreenTest, AFailedAddShowsItsMessageInRedAndKeepsTheDialogAsTyped) {
    struct Case {
        const char* label;
        const char* breakIt; // nullptr: the statement `failing` fails instead
        const char* mendIt;
        const char* failing;
        const char* message;
        bool logged;
    };
    // With 1999 taken, ASSETS counts as full although 1004 to 1998 are free. The refusal is shown
    // without logging, while the storage error logs one console line.
    const Case cases[] = {
        {"a full block: the refusal's own words",
         "INSERT INTO chart_of_accounts (code, name, parent_header, account_type) VALUES (1999, 'LAST', "
         "'ASSETS', "
         "'BANK')",
         "DELETE FROM chart_of_accounts WHERE code = 1999", nullptr,
         "No free G/L code left under ASSETS (1001 to 1999).", false},
        {"a storage error", nullptr, nullptr, "INSERT INTO chart_of_accounts",
         "Error executing data entry processing loop.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fault lives in an optional, so it applies only until reset() below. In the first
        // case it stays empty.
        std::optional<FailingStatement> fault;
        if (c.breakIt)
            db().execute(c.breakIt);
        else
            fault.emplace(db(), c.failing);
        AccountsScreen& screen = open();
        const QStringList before = everything();
        // The console is cleared after open(), so the count below covers only this save.
        clearConsole();
        ScreenDriver in = openDialog();
        in.type("addHeadTitle", "Vault");
        in.type("addHeadOpening", "100");
        in.click("addHeadSave");
        EXPECT_EQ(snackText(&screen), c.message);
        EXPECT_EQ(snackColour(&screen), theme::kNoticeError);
        EXPECT_EQ(everything(), before);
        // A refusal of the add is not logged, and a storage failure logs exactly one line.
        EXPECT_EQ(consoleLines().size(), c.logged ? 1 : 0);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_TRUE(dialog()->isVisible());
        // The typed values stay in place after a failure, so the retry below saves the same title
        // and opening.
        EXPECT_EQ(in.textOf("addHeadTitle"), "Vault");
        EXPECT_EQ(in.textOf("addHeadOpening"), "100");
        // Put right, the same dialog adds the head.
        if (c.mendIt)
            db().execute(c.mendIt);
        // Resetting the empty optional in the first case does nothing.
        fault.reset();
        in.click("addHeadSave");
        ASSERT_TRUE(dialogGone());
        // Only the prefix is checked because the code differs between cases. The first case saves
        // Vault at 1004 once 1999 is gone; the second saves it at 1005, after the first Vault.
        EXPECT_TRUE(snackText(&screen).startsWith("Initialized \"Vault\" under G/L Code #"));
    }
}

TEST_F(AccountsScreenTest, TheDialogIsWindowModalOpensOnItsTitleAndOnlyItsButtonsCloseIt) {
    AccountsScreen& screen = open();
    // The page opens with the add button ready for Enter; Enter opens the dialog.
    ScreenDriver(&screen).activate();
    // The window is activated and the screen focused, so focus falls on the add button and Return
    // reaches it.
    screen.setFocus();
    EXPECT_EQ(m_driver.focused(), m_driver.named("accountsAddButton"));
    // Return on the focused add button opens the dialog just as a click does.
    m_driver.press(Qt::Key_Return);
    AddAccountHeadDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->isVisible(); }));
    // The dialog is window-modal and a child of the screen, which is also how dialog() finds it
    // with findChild.
    EXPECT_EQ(d->windowModality(), Qt::WindowModal);
    EXPECT_EQ(d->parentWidget(), &screen);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    ScreenDriver in(d);
    EXPECT_EQ(in.textOf("dialogTitle"), "ADD CORE G/L ACCOUNT HEAD");
    EXPECT_TRUE(in.has("addHeadIcon"));
    EXPECT_EQ(in.focused(), in.named("addHeadTitle"));
    // The category box offers the five groups in this order.
    QStringList categories;
    for (int i = 0; i < in.named<QComboBox>("addHeadCategory")->count(); ++i)
        categories << in.named<QComboBox>("addHeadCategory")->itemText(i);
    EXPECT_EQ(categories, QStringList({"ASSETS", "LIABILITIES", "EQUITY", "INCOME", "EXPENSES"}));
    // Two sub-types are offered for ASSETS, Bank Account and Cash Box / Drawer.
    EXPECT_EQ(in.named<QComboBox>("addHeadSubType")->count(), 2);

    // Escape does not close the dialog; only its buttons do.
    in.press(Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    // The typed values are given to Cancel to discard: no head 1004 is stored, and the next dialog
    // opens empty.
    in.type("addHeadTitle", "Typed Then Cancelled");
    in.type("addHeadOpening", "50");
    in.click("addHeadCancel");
    ASSERT_TRUE(dialogGone());
    EXPECT_EQ(rows(kHeadSql, {1004}), QStringList());
    in = openDialog();
    // The cancelled title and opening are not carried over into the new dialog.
    EXPECT_EQ(in.textOf("addHeadTitle"), "");
    EXPECT_EQ(in.textOf("addHeadOpening"), "");
    // Enter in the title moves on down the form; Enter in its last field, the opening, adds the head.
    dialog()->activateWindow();
    // The new dialog must be the active window for the key presses below to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog()));
    in.type("addHeadTitle", "Keyboard Bank");
    // Return in the title only moves focus on to the category box; the dialog stays open.
    in.press(Qt::Key_Return);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(in.focused(), in.named("addHeadCategory"));
    // Focus is put on the opening directly; Return there saves, so head 1004 gets the typed title.
    in.named<QLineEdit>("addHeadOpening")->setFocus(Qt::TabFocusReason);
    in.press(Qt::Key_Return);
    ASSERT_TRUE(dialogGone());
    EXPECT_EQ(rows("SELECT name FROM chart_of_accounts WHERE code = 1004"), QStringList({"Keyboard Bank"}));
}

TEST_F(AccountsScreenTest, AFailingLoadKeepsTheSpinnerWithTheWayBack) {
    // With the table renamed, the screen's load query fails. The rename is undone at the end for
    // the rest of the fixture.
    db().execute("ALTER TABLE chart_of_accounts RENAME TO accounts_away");
    Navigator nav;
    // A plain page under the screen lets Back pop to a depth of 1 instead of emptying the
    // navigator.
    nav.push(new QWidget);
    auto* screen = new AccountsScreen;
    nav.push(screen);
    nav.resize(1200, 800);
    nav.show();
    // A failed load leaves the spinner page up, logs one line and shows no snack.
    EXPECT_TRUE(screen->isLoading());
    EXPECT_EQ(screen->findChild<QStackedWidget*>("accountsBody")->currentWidget()->objectName(),
              "accountsSpinnerPage");
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines().first().startsWith("Chart of Accounts Load Error: "));
    EXPECT_EQ(snackText(screen), "");
    // Back still works while the spinner shows, so a failed load does not trap the operator.
    ScreenDriver(screen).click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
    db().execute("ALTER TABLE accounts_away RENAME TO chart_of_accounts");
}

TEST_F(AccountsScreenTest, TheDashboardsExpenseHeadsCardOpensIt) {
    Navigator nav;
    // The card is opened by its title. qobject_cast gives nullptr if the card opened anything
    // other than an AccountsScreen.
    auto* screen = qobject_cast<AccountsScreen*>(ui::openFromDashboardCard(nav, "EXPENSE HEADS (COA)"));
    ASSERT_NE(screen, nullptr);
    // The screen opened from the card has loaded the chart's accounts.
    EXPECT_FALSE(screen->accounts().isEmpty());
    ScreenDriver(screen).click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
}

} // namespace
