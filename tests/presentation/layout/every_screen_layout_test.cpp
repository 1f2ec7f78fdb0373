// Every screen the dashboard opens and the dialogs they ask with, at a small laptop's, a common
// laptop's and a desktop's window, over one book of long names, eight-digit amounts and long
// narrations: nothing cut without its tooltip, no column head cut, nothing outside the window,
// nothing scrolling sideways. With
// QUENLO_SCREENSHOT_DIR set, each view is also saved there as a PNG to be looked at.
#include "domain/gst_return_texts.h"
#include "presentation/accounts/add_account_head_dialog.h"
#include "presentation/billing/customer_lookup_dialog.h"
#include "presentation/configuration/configuration_dialogs.h"
#include "presentation/dashboard/dashboard_launchers.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/dashboard/update_prompt_dialog.h"
#include "presentation/gst/gst_report_preview_dialog.h"
#include "presentation/journal/account_picker_dialog.h"
#include "presentation/journal/journal_audit_slip_dialog.h"
#include "presentation/products/alternate_item_lookup_dialog.h"
#include "presentation/purchase/supplier_picker_dialog.h"
#include "presentation/quotations/customer_picker_dialog.h"
#include "presentation/registers/purchase_detail_dialog.h"
#include "presentation/setup/setup_screen.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/message_dialog.h"
#include "presentation/widgets/navigator.h"

#include "data/database_helper.h"
#include "data/stores/account_store.h"
#include "data/stores/journal_store.h"
#include "support/company_fixture.h"
#include "support/fakes.h"
#include "support/posting_scenarios.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screenshots.h"

#include <QLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

// One book for the whole suite: the screens only read it, and posting it under the sanitizers
// for every case would cost more than every look together.
class LongBook {
public:
    static LongBook& instance() {
        static LongBook book;
        return book;
    }
    QString folder() const { return m_dir.path(); }

private:
    LongBook() { write(); }
    void write();
    QTemporaryDir m_dir;
};

const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 30));

void installPlatform(const QString& folder) {
    platform::setPaths(std::make_unique<FakePaths>(folder));
    platform::setClock(std::make_unique<FakeClock>(std::make_shared<QDateTime>(kNow)));
    platform::setConsole(std::make_unique<RecordingConsole>(std::make_shared<QStringList>()));
    DatabaseHelper::instance().resetForTests();
}

void LongBook::write() {
    installPlatform(m_dir.path());
    CompanyOptions company;
    company.name = "SRI LAKSHMI VENKATESWARA TRADING COMPANY";
    company.cash = 23456789.50;
    company.bank = 34567890.25;
    company.bankName = "STATE BANK OF INDIA MAIN BRANCH CHENNAI";
    setUpCompany(company);
    const qint64 customer = addCustomer("MEENAKSHI SUNDARAM GENERAL STORES AND CO");
    addCustomer("RAJALAKSHMI TEXTILES AND HANDLOOM EMPORIU", "KERALA");
    const qint64 supplier = addSupplier("VENKATESWARA AGRO CHEMICALS DISTRIBUTORS");
    addSupplier("SUBRAMANIAM HARDWARE AND ELECTRICALS LTD", "KARNATAKA");
    const QStringList names = {"STAINLESS STEEL PRESSURE COOKER 5 LITRES",
                               "PREMIUM BASMATI RICE LONG GRAIN 25 KG BAG",
                               "COPPER BOTTOM COOKWARE SET OF SIX PIECES"};
    QList<qint64> products;
    for (const QString& name : names)
        products << addProduct(name, 0.0, 0.0, 0.0);
    DatabaseHelper& helper = DatabaseHelper::instance();
    KeyedRows items;
    double subtotal = 0.0;
    for (const qint64 id : products) {
        items << QVariantMap{{"id", id}, {"qty", 100.0}, {"cost", 987654.32}, {"name", names.at(0)}};
        subtotal += 100.0 * 987654.32;
    }
    const QString day = QStringLiteral("2026-12-10T09:00:00.000");
    helper.executePurchaseAndAddStock("CREDIT", items, std::nullopt, supplier, day, subtotal,
                                      "SUPPLIER-BILL-2026-12-000042", true, day);
    sqlite::Database& db = helper.database();
    recordSale(db, {{products.at(0), 10.0, 1234567.89, 18.0}, {products.at(1), 3.0, 2345678.90, 18.0}},
               customer, "CREDIT");
    recordSale(db, {{products.at(2), 2.0, 3456789.01, 18.0}});
    const QString narration = "Being the quarterly maintenance charges for the showroom air conditioning "
                              "and the generator, paid as agreed with the service contractor";
    const qint64 rent = AccountStore(db).addHead("EXPENSES", "GENERAL_EXPENSE",
                                                 "RENT FOR THE MAIN SHOWROOM AND GODOWN SPACE", 0.0);
    helper.executeExpensePayment(rent, narration, 1001, 12345678.90,
                                 QStringLiteral("2026-12-11T10:00:00.000"));
    JournalStore(db).post({rent, 1002, 23456789.01, narration, "2026-12-12T09:00:00.000"});
    DatabaseHelper::instance().resetForTests();
}

using Prepare = std::function<void(QWidget* screen)>;

struct Screen {
    const char* name;
    dashboard::ScreenFactory make;
    Prepare prepare = {};
};

struct Case {
    Screen screen;
    QSize size;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen.name << " at " << c.size.width() << "x" << c.size.height();
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    QString name = QString::fromLatin1(info.param.screen.name);
    name.replace(QRegularExpression("[^A-Za-z0-9]"), QStringLiteral("_"));
    return QStringLiteral("%1_%2x%3")
        .arg(name, QString::number(info.param.size.width()), QString::number(info.param.size.height()))
        .toStdString();
}

QWidget* makeDashboard() {
    return new DashboardScreen;
}
QWidget* makeSetup() {
    return new SetupScreen;
}

// The screens: the dashboard with its advanced section open, every card and chip it launches.
QList<Screen> everyScreen() {
    QList<Screen> screens = {{"dashboard", makeDashboard,
                              [](QWidget* screen) {
                                  QTest::mouseClick(screen->findChild<QToolButton*>("advancedSectionToggle"),
                                                    Qt::LeftButton);
                              }},
                             {"setup", makeSetup}};
    static QList<QByteArray> names;
    for (const dashboard::LauncherCardSpec& card : dashboard::launcherCards()) {
        names << card.title.toLatin1();
        screens << Screen{names.last().constData(), card.open};
    }
    for (const dashboard::LauncherChipSpec& chip : dashboard::launcherChips()) {
        names << chip.label.toLatin1();
        screens << Screen{names.last().constData(), chip.open};
    }
    return screens;
}

// A small laptop's window, a common laptop's and a desktop's.
template <class CaseOf, class What> QList<CaseOf> atEverySize(const QList<What>& whats) {
    QList<CaseOf> cases;
    for (const What& what : whats)
        for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)})
            cases << CaseOf{what, size};
    return cases;
}

// Each case opens the suite's book afresh and leaves the platform as it found it.
template <class Param> class LongBookTest : public testing::TestWithParam<Param> {
protected:
    void SetUp() override { installPlatform(LongBook::instance().folder()); }
    void TearDown() override {
        DatabaseHelper::instance().resetForTests();
        platform::setPaths(nullptr);
        platform::setClock(nullptr);
        platform::setConsole(nullptr);
    }
};

class EveryScreenLayoutTest : public LongBookTest<Case> {};

TEST_P(EveryScreenLayoutTest, ShowsEverythingItHolds) {
    const Case& c = GetParam();
    Navigator nav;
    // Every screen opens over the dashboard, as from its launcher.
    QWidget* screen = c.screen.make();
    if (!qobject_cast<DashboardScreen*>(screen))
        nav.push(new DashboardScreen);
    nav.push(screen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    if (c.screen.prepare)
        c.screen.prepare(screen);
    QTest::qWait(20);
    EXPECT_EQ(testing_support::ui::layoutFaults(&nav).join(QLatin1Char('\n')).toStdString(), "");
    testing_support::ui::saveScreenshot(&nav, QString::fromStdString(caseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenLayoutTest, testing::ValuesIn(atEverySize<Case>(everyScreen())),
                         caseName);

// The dialogs, each over a window of the case's size, asked what the book makes them show.
using DialogMaker = std::function<QDialog*(QWidget* window)>;

struct Dialog {
    const char* name;
    DialogMaker make;
};

struct DialogCase {
    Dialog dialog;
    QSize size;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.dialog.name << " at " << c.size.width() << "x" << c.size.height();
}

std::string dialogCaseName(const testing::TestParamInfo<DialogCase>& info) {
    return QStringLiteral("%1_%2x%3")
        .arg(QString::fromLatin1(info.param.dialog.name), QString::number(info.param.size.width()),
             QString::number(info.param.size.height()))
        .toStdString();
}

const QString kLongText = "The books of SRI LAKSHMI VENKATESWARA TRADING COMPANY hold 12,345,678.90 against "
                          "MEENAKSHI SUNDARAM GENERAL STORES AND CO, and this message says so at length so "
                          "that it needs more than one line at any width a dialog may take.";

sqlite::RowSet accounts() {
    return DatabaseHelper::instance().getAllChartOfAccounts();
}
QList<QVariantMap> accountsOfType(const QString& type) {
    QList<QVariantMap> rows;
    for (const QVariantMap& row : accounts().toMaps())
        if (row.value("account_type").toString() == type)
            rows << row;
    return rows;
}

QList<Dialog> everyDialog() {
    return {
        {"confirm",
         [](QWidget* w) {
             return new ConfirmDialog(w, {"Delete this voucher?", kLongText});
         }},
        {"message",
         [](QWidget* w) {
             return new MessageDialog(w, {"Saved", kLongText});
         }},
        {"date_picker",
         [](QWidget* w) {
             return new DatePickerDialog(
                 w, {"Select date", QDate(2020, 1, 1), QDate(2030, 12, 31), kNow.date()});
         }},
        {"wipe_confirm", [](QWidget* w) { return new WipeConfirmDialog(w); }},
        {"reset_completed", [](QWidget* w) { return new ResetCompletedDialog(w); }},
        {"reset_exception", [](QWidget* w) { return new ResetExceptionDialog(w, kLongText); }},
        {"account_picker",
         [](QWidget* w) {
             return new AccountPickerDialog(w, true, accounts(), money::Format{QStringLiteral("₹"), 2});
         }},
        {"journal_audit_slip",
         [](QWidget* w) {
             return new JournalAuditSlipDialog(
                 w, {"JV/26-27/0001",
                     "2026-12-12",
                     kLongText,
                     {{true, "RENT FOR THE MAIN SHOWROOM AND GODOWN SPACE", "₹23456789.01"},
                      {false, "STATE BANK OF INDIA MAIN BRANCH CHENNAI", "₹23456789.01"}}});
         }},
        {"customer_picker",
         [](QWidget* w) {
             return new CustomerPickerDialog(
                 w, DatabaseHelper::instance().database().rawQuery(
                        "SELECT * FROM chart_of_accounts WHERE account_type = 'CUSTOMER' ORDER BY name"));
         }},
        {"customer_lookup",
         [](QWidget* w) {
             return new CustomerLookupDialog(w, accountsOfType("CUSTOMER"),
                                             money::Format{QStringLiteral("₹"), 2});
         }},
        {"supplier_picker",
         [](QWidget* w) { return new SupplierPickerDialog(w, accountsOfType("SUPPLIER"), "TAMIL NADU"); }},
        {"alternate_item_lookup",
         [](QWidget* w) {
             return new AlternateItemLookupDialog(w, DatabaseHelper::instance().getAllProducts().toMaps());
         }},
        {"add_account_head",
         [](QWidget* w) {
             return new AddAccountHeadDialog(
                 w, {"ASSETS", "BANK", "STATE BANK OF INDIA MAIN BRANCH CHENNAI", "12345678.90"});
         }},
        {"update_prompt",
         [](QWidget* w) {
             return new UpdatePromptDialog(w, {"1.2.0", "https://updates.example/p.zip"});
         }},
        {"reprint_indicator", [](QWidget* w) { return new ReprintIndicator(w); }},
        {"gst_report_preview",
         [](QWidget* w) {
             const QDate first(2026, 12, 1);
             const QList<gst::Gstr1Row> rows = gst::readGstr1Rows(
                 DatabaseHelper::instance().getGstr1Report(first, QDate(2026, 12, 31)).toMaps());
             return new GstReportPreviewDialog(w, gst::gstr1Report(rows, first));
         }},
    };
}

// What showing a dialog sizes it to on a screen of `screen`: its size hint, no wider than two thirds
// of the screen, and as tall as its layout needs at that width.
void openAsOnAScreenOf(QDialog* dialog, const QSize& screen) {
    dialog->ensurePolished();
    const QSize hint =
        dialog->sizeHint().expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
    const int width = std::min(hint.width(), screen.width() * 2 / 3);
    const QLayout* layout = dialog->layout();
    const int height =
        layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : hint.height();
    dialog->resize(width, std::min(height, screen.height() * 2 / 3));
}

class EveryDialogLayoutTest : public LongBookTest<DialogCase> {};

TEST_P(EveryDialogLayoutTest, FitsItsWindowAndShowsEverythingItHolds) {
    const DialogCase& c = GetParam();
    Navigator nav;
    nav.push(new DashboardScreen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    std::unique_ptr<QDialog> dialog(c.dialog.make(&nav));
    // A dialog opens at the size it asks for once polished, as showing it does, on a screen of
    // the case's size (the offscreen screen is smaller than most of them); it may never be larger
    // than the window it opens over.
    if (!dialog->testAttribute(Qt::WA_Resized))
        openAsOnAScreenOf(dialog.get(), c.size);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(20);
    EXPECT_LE(dialog->width(), c.size.width());
    EXPECT_LE(dialog->height(), c.size.height());
    EXPECT_EQ(testing_support::ui::layoutFaults(dialog.get()).join(QLatin1Char('\n')).toStdString(), "");
    testing_support::ui::saveScreenshot(dialog.get(), QString::fromStdString(dialogCaseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogLayoutTest,
                         testing::ValuesIn(atEverySize<DialogCase>(everyDialog())), dialogCaseName);

} // namespace
