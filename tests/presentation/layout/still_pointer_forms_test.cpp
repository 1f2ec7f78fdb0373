// The forms under a pointer that stays where the operator clicked or typed: a check message, a
// banner or a transient message appears, a voucher is posted, and nothing on the screen moves, no
// other action comes up where a button was, and no message covers a figure, a field or a button;
// at a small laptop's, a common laptop's and a desktop's window.
#include "presentation/expenses/expenses_payment_screen.h"
#include "presentation/journal/journal_voucher_screen.h"
#include "presentation/parties/parties_screen.h"
#include "presentation/products/inventory_screen.h"
#include "presentation/quotations/quotation_screen.h"
#include "presentation/setup/setup_screen.h"
#include "presentation/widgets/navigator.h"

#include "data/stores/account_store.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/ui/control_places.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

using Step = std::function<void(const ScreenDriver&)>;

// A state an operator reaches: the screen, what is done first, and the change looked at.
struct FormState {
    // Used in test names and screenshot names through formCaseName, so it keeps to letters, digits
    // and underscores.
    const char* name;
    // Builds a new screen each time; the test pushes it into the navigator, which owns it from
    // then on.
    std::function<QWidget*()> make;
    // Runs before the watch starts, so whatever it moves or shows is not counted as a fault.
    Step prepare;
    // The one action run inside stillPointerFaults; only what it changes on the screen is judged.
    Step change;
    // When false, SetUp adds no company, customer, product or expense head, so the screen opens
    // over an empty database.
    bool company = true;
};

struct FormCase {
    FormState state;
    QSize size;
};

// Lets gtest print a case as, for example, "expense_after_post at 1024x640" rather than as raw
// bytes.
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.state.name << " at " << c.size.width() << "x" << c.size.height();
}

// Gives, for example, expense_after_post_1366x768. It reads only the parameter, so the test also
// calls it with index 0 to name the screenshot.
std::string formCaseName(const testing::TestParamInfo<FormCase>& info) {
    return QStringLiteral("%1_%2x%3")
        .arg(QString::fromLatin1(info.param.state.name), QString::number(info.param.size.width()),
             QString::number(info.param.size.height()))
        .toStdString();
}

// Clicks through ui::clickInPlace on the named widget, the same kind of click the still-pointer
// check is about.
Step press(const QString& name) {
    return [name](const ScreenDriver& d) { ui::clickInPlace(d.named<QWidget>(name)); };
}

// Empty text clears the field, which is how the error states leave an amount blank before posting.
Step typeInto(const QString& name, const QString& text) {
    return [name, text](const ScreenDriver& d) { d.type(name, text); };
}

Step nothing() {
    return [](const ScreenDriver&) {};
}

// Scrolls the form that holds `name` until it shows, as an operator does before typing there.
Step reveal(const QString& name) {
    // Walks up from the named widget to the nearest QScrollArea ancestor and scrolls it until the
    // widget shows. A missing widget, or one in no scroll area, leaves the form as it was; only
    // the innermost area scrolls.
    return [name](const ScreenDriver& d) {
        QWidget* w = d.named<QWidget>(name);
        for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                area->ensureWidgetVisible(w);
                break;
            }
    };
}

// Runs two steps in order; nesting it chains three, as the party error case does.
Step both(Step first, Step second) {
    return [first, second](const ScreenDriver& d) {
        first(d);
        second(d);
    };
}

// Default-constructs a screen of type S; each instantiation serves as a FormState's `make`.
template <class S> QWidget* make() {
    return new S;
}

// More than any amount the books keep.
const QString kHuge = QStringLiteral("99999999999999999999");

// A blank amount makes posting show its check messages and 150 lets a post go through. The party
// error case types kHuge into the credit limit and opening before scrolling to save, and the setup
// case runs without a company.
QList<FormState> states() {
    return {
        {"expense_every_field_error", make<ExpensesPaymentScreen>, typeInto("expenseAmount", ""),
         press("expensePostButton")},
        {"expense_after_post", make<ExpensesPaymentScreen>, typeInto("expenseAmount", "150"),
         press("expensePostButton")},
        {"journal_every_field_error", make<JournalVoucherScreen>, typeInto("journalAmount", ""),
         press("journalSaveButton")},
        {"journal_message_shown", make<JournalVoucherScreen>, typeInto("journalAmount", "150"),
         press("journalSaveButton")},
        {"party_opening_banner_shown", make<PartiesScreen>, reveal("partySaveButton"),
         typeInto("partyOpening", "5000")},
        {"party_every_field_error", make<PartiesScreen>,
         both(both(typeInto("partyCreditLimit", kHuge), typeInto("partyOpening", kHuge)),
              reveal("partySaveButton")),
         press("partySaveButton")},
        {"product_every_field_error", make<InventoryScreen>, reveal("inventorySaveButton"),
         press("inventorySaveButton")},
        {"quotation_warning_shown", make<QuotationScreen>, nothing(), press("saveQuoteButton")},
        {"setup_every_field_error", make<SetupScreen>, reveal("setupNextButton"), press("setupNextButton"),
         false},
    };
}

// Crosses each state with three window sizes: 9 states times 3 sizes gives 27 cases.
QList<FormCase> formCases() {
    QList<FormCase> cases;
    for (const FormState& state : states())
        for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)})
            cases << FormCase{state, size};
    return cases;
}

class StillPointerFormsTest : public FreshDatabaseTest, public testing::WithParamInterface<FormCase> {
protected:
    // The clock is fixed before anything is added, so every record and message is dated the same
    // on every run.
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
        if (GetParam().state.company) {
            setUpCompany();
            addCustomer("MEENAKSHI SUNDARAM GENERAL STORES AND CO");
            addProduct("STAINLESS STEEL PRESSURE COOKER 5 LITRES", 100.0, 120.0, 10.0);
            AccountStore(db()).addHead("EXPENSES", "GENERAL_EXPENSE", "RENT FOR THE MAIN SHOWROOM", 0.0);
        }
    }
    // The navigator, and the screens it owns, go before the database fixture is torn down, so no
    // screen outlives the data it reads.
    void TearDown() override {
        m_nav.reset();
        FreshDatabaseTest::TearDown();
    }

    std::unique_ptr<Navigator> m_nav;
};

// The screen is pushed over a blank page, then sized and shown. The 20 ms wait lets layouts settle
// before `prepare`, and only `change` runs under the watch; any fault fails the case, and a
// screenshot is saved either way.
TEST_P(StillPointerFormsTest, NothingMovesOrIsCoveredUnderAStillPointer) {
    const FormCase& c = GetParam();
    m_nav = std::make_unique<Navigator>();
    m_nav->push(new QWidget);
    QWidget* screen = c.state.make();
    m_nav->push(screen);
    m_nav->resize(c.size);
    m_nav->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_nav.get()));
    const ScreenDriver driver(screen);
    QTest::qWait(20);
    c.state.prepare(driver);
    const QStringList faults = ui::stillPointerFaults(m_nav.get(), [&] { c.state.change(driver); });
    EXPECT_EQ(faults.join('\n').toStdString(), "");
    ui::saveScreenshot(m_nav.get(), QStringLiteral("still_") + QString::fromStdString(formCaseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(Forms, StillPointerFormsTest, testing::ValuesIn(formCases()), formCaseName);

// The expense form with every check message shown keeps its button where it was, and the message
// stands in the room kept for it.
class ExpenseFormRoomTest : public FreshDatabaseTest {
protected:
    void TearDown() override {
        m_nav.reset();
        FreshDatabaseTest::TearDown();
    }
    std::unique_ptr<Navigator> m_nav;
};

// Tries an empty amount and then 0. Each post must show non-empty error text, keep the post button
// where it was, and give the label at least the height its text needs at its width.
TEST_F(ExpenseFormRoomTest, EveryFieldsMessageShownLeavesPostExpenseWhereItWas) {
    setUpCompany();
    AccountStore(db()).addHead("EXPENSES", "GENERAL_EXPENSE", "SHOP RENT", 0.0);
    m_nav = std::make_unique<Navigator>();
    auto* screen = new ExpensesPaymentScreen;
    m_nav->push(screen);
    m_nav->resize(1024, 640);
    m_nav->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_nav.get()));
    const ScreenDriver driver(screen);
    auto* post = driver.named<QWidget>("expensePostButton");
    QTest::qWait(20);
    // Measured once, before either attempt, so the second attempt is compared with the form as it
    // opened, not as the first message left it.
    const QPoint before = post->mapTo(m_nav.get(), QPoint(0, 0));
    for (const QString& wrong : {QString(), QStringLiteral("0")}) {
        SCOPED_TRACE(wrong.toStdString());
        driver.type("expenseAmount", wrong);
        ui::clickInPlace(post);
        QTest::qWait(20);
        auto* message = driver.named<QLabel>("expenseAmountError");
        ASSERT_TRUE(message->isVisible());
        EXPECT_FALSE(message->text().isEmpty());
        EXPECT_EQ(post->mapTo(m_nav.get(), QPoint(0, 0)), before);
        EXPECT_GE(message->height(), message->heightForWidth(message->width()));
    }
}

} // namespace
