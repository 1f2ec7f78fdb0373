// The room each screen gives the part a person works in: at a small laptop's, a common laptop's and
// a desktop's window, over a book of ten of everything, a cart, an allocation grid, a document list
// and a party or account list show at least five rows, and the totals and the button that saves
// stay in view without scrolling.
#include "presentation/dashboard/dashboard_launchers.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/layout/every_page.h"
#include "presentation/parties/party_list_delegate.h"
#include "presentation/parties/party_list_model.h"
#include "presentation/returns/pick_delegates.h"
#include "presentation/returns/pick_list_model.h"
#include "presentation/settlement/party_picker_dialog.h"
#include "presentation/widgets/navigator.h"

#include "data/database_helper.h"
#include "data/stores/quotation_store.h"
#include "support/company_fixture.h"
#include "support/fake_print_dialog.h"
#include "support/fakes.h"
#include "support/posting_scenarios.h"
#include "support/settlement_scenarios.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"
#include "support/ui/view_picks.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using testing_support::ui::clickRowShowing;
using testing_support::ui::ScreenDriver;
using testing_support::ui::shown;

namespace {

const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 30));
constexpr int kTen = 10;
constexpr int kLeastRows = 5;

const QStringList kStates = {"TAMIL NADU", "KERALA", "KARNATAKA", "MAHARASHTRA", "ANDHRA PRADESH"};

QString customerName(int i) {
    return QStringLiteral("CUSTOMER %1 SUNDARAM GENERAL STORES").arg(i + 1, 2, 10, QLatin1Char('0'));
}
QString supplierName(int i) {
    return QStringLiteral("SUPPLIER %1 VENKATESWARA AGRO TRADERS").arg(i + 1, 2, 10, QLatin1Char('0'));
}
QString productName(int i) {
    return QStringLiteral("PRODUCT %1 STAINLESS STEEL COOKER").arg(i + 1, 2, 10, QLatin1Char('0'));
}

void installPlatform(const QString& folder) {
    platform::setPaths(std::make_unique<FakePaths>(folder));
    platform::setClock(std::make_unique<FakeClock>(std::make_shared<QDateTime>(kNow)));
    platform::setConsole(std::make_unique<RecordingConsole>(std::make_shared<QStringList>()));
    DatabaseHelper::instance().resetForTests();
}

// Ten of everything a work area lists: parties, products, the first customer's open bills and
// invoices, the first supplier's bills, saved quotations.
void writeBook() {
    setUpCompany();
    QList<qint64> customers, suppliers, products;
    for (int i = 0; i < kTen; ++i) {
        customers << addCustomer(customerName(i), kStates.at(i % kStates.size()));
        suppliers << addSupplier(supplierName(i), kStates.at(i % kStates.size()));
        products << addProduct(productName(i), 100.0, 150.0, 0.0);
    }
    // The stock the counter sells from, bought before the day the sales are made on.
    KeyedRows items;
    for (int i = 0; i < kTen; ++i)
        items << QVariantMap{
            {"id", products.at(i)}, {"qty", 100.0}, {"cost", 100.0}, {"name", productName(i)}};
    const QString day = QStringLiteral("2026-12-10T09:00:00.000");
    DatabaseHelper::instance().executePurchaseAndAddStock("CREDIT", items, std::nullopt, suppliers.at(0), day,
                                                          100.0 * 100.0 * kTen, "SUP-STOCK-1", true, day);
    sqlite::Database& db = DatabaseHelper::instance().database();
    for (int i = 0; i < kTen; ++i) {
        recordSale(db, {{products.at(i), 1.0, 150.0 + i, 18.0}}, customers.at(0), "CREDIT");
        creditSaleBill(db, customers.at(i), 1000.0 + i);
        creditPurchaseBill(db, suppliers.at(0), 2000.0 + i, QStringLiteral("SUP-BILL-%1").arg(i + 1));
        creditPurchaseBill(db, suppliers.at(i), 3000.0 + i, QStringLiteral("SUP-OTHER-%1").arg(i + 1));
        QuotationDraft quote;
        quote.partyCode = customers.at(i);
        quote.quoteDate = kNow.date();
        quote.validUntil = kNow.date().addDays(30);
        quote.taxRegime = QStringLiteral("INDIAN_GST");
        quote.lines = {{products.at(i), productName(i), qint64(2), 150.0, 18.0, QStringLiteral("PCS")}};
        QuotationStore(db).save(quote);
    }
}

class RoomBook {
public:
    static QString folder() {
        static RoomBook book;
        return book.m_dir.path();
    }

private:
    RoomBook() {
        installPlatform(m_dir.path());
        writeBook();
        DatabaseHelper::instance().resetForTests();
    }
    QTemporaryDir m_dir;
};

dashboard::ScreenFactory launcher(const QString& title) {
    for (const dashboard::LauncherCardSpec& card : dashboard::launcherCards())
        if (card.title == title)
            return card.open;
    for (const dashboard::LauncherChipSpec& chip : dashboard::launcherChips())
        if (chip.label == title)
            return chip.open;
    ADD_FAILURE() << "no launcher " << title.toStdString();
    return nullptr;
}

QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The part of `w` a person sees: its place in the window, cut by every widget it stands in.
QRect seenPart(const QWidget* w) {
    QRect seen = inWindow(w);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        seen &= inWindow(p);
    return seen;
}

bool wholeInView(const QWidget* w) {
    return w && w->isVisible() && seenPart(w) == inWindow(w);
}

// The rows of `view` a person sees whole, without scrolling.
int rowsShown(const QAbstractItemView* view) {
    const QRect seen = seenPart(view->viewport());
    const QAbstractItemModel* model = view->model();
    int shown = 0;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QRect cell = view->visualRect(model->index(row, 0));
        if (cell.isEmpty())
            continue;
        const QPoint top = view->viewport()->mapTo(view->window(), cell.topLeft());
        if (top.y() >= seen.top() && top.y() + cell.height() - 1 <= seen.bottom())
            ++shown;
    }
    return shown;
}

void fillCart(QWidget* screen) {
    for (int i = 0; i < kTen; ++i) {
        clickRowShowing(shown<QAbstractItemView>(screen, "catalogueList"), productName(i));
        QPointer<QWidget> d = shown(screen, "addToCartDialog");
        ASSERT_TRUE(d);
        ScreenDriver in(d);
        in.type("addQuantity", "1");
        in.click("addConfirm");
        const bool closed = QTest::qWaitFor([&] { return !d || !d->isVisible(); });
        if (!closed)
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisible())
                    std::cout << l->objectName().toStdString() << ": " << l->text().toStdString() << "\n";
        ASSERT_TRUE(closed) << i;
    }
}

void fetchBillsOf(QWidget* screen, const QString& party) {
    ScreenDriver(screen).click("settlementPartyButton");
    auto* picker = shown<QListView>(screen, "settlementPartyList");
    clickRowShowing(picker, party);
    ScreenDriver(screen).click("settlementFetchBills");
    QTest::qWait(0);
}

void fetchBills(QWidget* screen) {
    fetchBillsOf(screen, customerName(0));
}

// The bills fetched and an amount typed that they do not take up yet: the amber hint shows.
std::function<void(QWidget*)> fetchBillsShort(const QString& party) {
    return [party](QWidget* screen) {
        fetchBillsOf(screen, party);
        ScreenDriver(screen).type("settlementAmount", "100");
        QTest::qWait(0);
    };
}

void pickAccount(QWidget* screen, const QString& name) {
    clickRowShowing(shown<QAbstractItemView>(screen, "returnAccounts"), name);
}

// A work area in a state a person brings its screen to.
struct Area {
    const char* name;
    const char* screen; // the launcher's title
    std::function<void(QWidget* screen)> reach;
    // The list that holds the work, "" for a form.
    const char* list;
    // What must be in view whole, without scrolling: the totals, the button that saves.
    QStringList inView;
    int leastRows = kLeastRows;
    // What else the area must show, as faults.
    std::function<QStringList(QWidget* screen)> faults = {};
};

// Runs `each` over every row of the list `name` on `screen`, with the option its delegate paints it in.
void forEachRowOf(QWidget* screen, const char* name,
                  const std::function<void(const QModelIndex&, const QStyleOptionViewItem&)>& each) {
    auto* list = shown<QAbstractItemView>(screen, name);
    for (int row = 0; list && row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = list->font();
        option.rect = list->visualRect(index);
        each(index, option);
    }
}

// Each party's row of the register reads at least 16 characters of the name, and under it the code
// and the region, of which a state's name of more than ten letters may be cut on a small window.
QStringList partyRowFaults(QWidget* screen) {
    QStringList faults;
    forEachRowOf(
        screen, "partiesList", [&faults](const QModelIndex& index, const QStyleOptionViewItem& option) {
            const QRect text = PartyListDelegate::textRect(option, index);
            const QRect codeLine = PartyListDelegate::codeRect(option, index);
            const QString name = index.data().toString();
            const QString code = index.data(PartyListModel::CodeTextRole).toString();
            if (QFontMetrics(PartyListDelegate::nameFont(option.font)).horizontalAdvance(name.left(16)) >
                text.width())
                faults << QStringLiteral("%1: fewer than 16 characters of the name").arg(name);
            const QString leastShown = code.left(code.indexOf(QLatin1String("Region: ")) + 8 + 10);
            if (!code.contains(QLatin1String("Region: ")) ||
                QFontMetrics(PartyListDelegate::codeFont(option.font))
                        .horizontalAdvance(leastShown + QChar(0x2026)) > codeLine.width())
                faults << QStringLiteral("%1: its region is cut (%2)").arg(name, code);
        });
    return faults;
}

// Each account a return note's picker lists reads at least 16 characters of its name, picked or not.
QStringList pickerRowFaults(QWidget* screen) {
    QStringList faults;
    forEachRowOf(
        screen, "returnAccounts", [&faults](const QModelIndex& index, const QStyleOptionViewItem& option) {
            const QString name = AccountEntryDelegate::nameText(index.data(PickListModel::RowRole).toMap());
            for (const bool picked : {false, true})
                if (QFontMetrics(AccountEntryDelegate::nameFont(option, picked))
                        .horizontalAdvance(name.left(16)) >
                    AccountEntryDelegate::nameRect(option, picked).width()) {
                    faults << QStringLiteral("%1: fewer than 16 characters of the name").arg(name);
                    return;
                }
        });
    return faults;
}

// A return note's totals and the button that posts it, under the pickers and the lines.
const QStringList kReturnNoteFoot = {"returnGrandTotal", "returnPostButton"};

QList<Area> everyArea() {
    const auto nothing = [](QWidget*) {};
    return {
        {"billing_cart", "SALES / INVOICE", fillCart, "cartTable", {"grandTotalValue", "saveButton"}},
        {"sale_completed",
         "SALES / INVOICE",
         [fill = fillCart](QWidget* screen) {
             fill(screen);
             ScreenDriver(screen).click("saveButton");
             shown(screen, "profitPreviewDialog");
         },
         "",
         {"previewGrandTotal"}},
        {"receipt_allocations", "RECEIPT", fetchBills, "settlementGrid", {"settlementSave"}},
        {"receipt_allocations_amber",
         "RECEIPT",
         fetchBillsShort(customerName(0)),
         "settlementGrid",
         {"settlementRemaining", "settlementSave"}},
        {"credit_note_parties", "CREDIT NOTE / SALES RETURN", nothing, "returnAccounts", kReturnNoteFoot,
         kLeastRows, pickerRowFaults},
        {"credit_note_documents", "CREDIT NOTE / SALES RETURN",
         [](QWidget* screen) { pickAccount(screen, customerName(0)); }, "returnDocuments", kReturnNoteFoot},
        {"debit_note_accounts", "DEBIT NOTE / PURCHASE REUTRN", nothing, "returnAccounts", kReturnNoteFoot,
         kLeastRows, pickerRowFaults},
        {"debit_note_documents", "DEBIT NOTE / PURCHASE REUTRN",
         [](QWidget* screen) { pickAccount(screen, supplierName(0)); }, "returnDocuments", kReturnNoteFoot},
        {"inventory_audit", "Inventory Audit", nothing, "inventoryAuditDocuments", {}},
        {"saved_quotations", "QUOTATIONS", nothing, "savedQuotationsList", {}},
        {"outstanding_parties", "OUTSTANDING", nothing, "outstandingPartyList", {}},
        {"party_list", "CUSTOMERS / SUPPLIERS", nothing, "partiesList", {}, kLeastRows, partyRowFaults},
        {"trial_balance", "FINANCIAL REPORTS", nothing, "trialBalanceTable", {"trialBalanceTotals"}},
        {"expense_form", "EXPENSES BOOKING", nothing, "", {"expensePostButton"}},
        {"product_form", "PRODUCTS / ITEMS", nothing, "", {"inventorySaveButton"}},
    };
}

struct AreaCase {
    Area area;
    QSize size;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.area.name << " at " << c.size.width() << "x" << c.size.height();
}

std::string areaCaseName(const testing::TestParamInfo<AreaCase>& info) {
    return QStringLiteral("%1_%2x%3")
        .arg(QString::fromLatin1(info.param.area.name), QString::number(info.param.size.width()),
             QString::number(info.param.size.height()))
        .toStdString();
}

QList<AreaCase> atEverySize() {
    QList<AreaCase> cases;
    for (const Area& area : everyArea())
        for (const QSize size : layout_pages::everyWindowSize())
            cases << AreaCase{area, size};
    return cases;
}

class WorkRoomTest : public testing::TestWithParam<AreaCase> {
protected:
    void SetUp() override {
        // Each case works on a copy: saving a sale writes to the book.
        const QDir from(RoomBook::folder());
        for (QDirIterator it(from.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = it.next();
            const QString to = QDir(m_copy.path()).filePath(from.relativeFilePath(file));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(file, to);
        }
        installPlatform(m_copy.path());
    }
    void TearDown() override {
        DatabaseHelper::instance().resetForTests();
        platform::setPaths(nullptr);
        platform::setClock(nullptr);
        platform::setConsole(nullptr);
    }
    QTemporaryDir m_copy;
};

TEST_P(WorkRoomTest, ShowsRowsTotalsAndTheSaveButtonWithoutScrolling) {
    const AreaCase& c = GetParam();
    testing_support::ui::DialogAnswers answers;
    testing_support::ScopedFakePrintDialog prints;
    Navigator nav;
    QWidget* screen = launcher(c.area.screen)();
    nav.push(new DashboardScreen);
    nav.push(screen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    QTest::qWait(20);
    c.area.reach(screen);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(20);
    // The room is found inside the window, not by a window grown past the screen.
    EXPECT_LE(nav.height(), c.size.height()) << "needs " << nav.minimumSizeHint().height();
    if (*c.area.list) {
        auto* list = shown<QAbstractItemView>(screen, c.area.list);
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->model()->rowCount(), kTen);
        const int rows = rowsShown(list);
        RecordProperty("rowsShown", rows);
        std::cout << "[rows] " << c.area.name << " " << c.size.width() << "x" << c.size.height() << " "
                  << rows << std::endl;
        EXPECT_GE(rows, c.area.leastRows);
    }
    if (c.area.faults) {
        EXPECT_EQ(c.area.faults(screen).join(QLatin1Char('\n')).toStdString(), "");
    }
    for (const QString& name : c.area.inView)
        EXPECT_TRUE(wholeInView(shown(screen, name))) << name.toStdString();
    testing_support::ui::saveScreenshot(&nav, QString::fromStdString(areaCaseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(Areas, WorkRoomTest, testing::ValuesIn(atEverySize()), areaCaseName);

} // namespace
