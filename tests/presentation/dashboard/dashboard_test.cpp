// The dashboard on small books written straight into the file: the four snapshot figures, the
// day that counts as today, the low-stock panel, recalculation when a page it opened closes, the
// launchers and their texts, and the exit through the process control.
#include "presentation/dashboard/dashboard_launchers.h"
#include "presentation/dashboard/dashboard_low_stock.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/widgets/cards.h"
#include "presentation/widgets/fit_label.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_scroll_area.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"
#include "support/fake_process_control.h"
#include "support/fresh_database.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"

#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace testing_support;
using testing_support::ui::layoutFaults;
using testing_support::ui::ScreenDriver;

namespace {

// The mark expected when the profile stores this symbol. It is also what the dashboard shows when
// there is no profile row at all.
const QString kRupee = QStringLiteral("₹");

// Rows are written straight into a fresh database with SQL, so the figures depend only on what
// each test inserts.
class DashboardTest : public FreshDatabaseTest {
protected:
    // The dashboard pushed into `nav`, shown at `size` in the active window; a driver over it all.
    static ScreenDriver openInActiveWindow(Navigator& nav, QSize size) {
        // The window is sized and shown before it is activated. The dashboard is pushed into the
        // active window afterwards.
        nav.resize(size);
        nav.show();
        ScreenDriver driver(&nav);
        driver.activate();
        nav.push(new DashboardScreen);
        return driver;
    }
    // Writes the id 1 row. Passing QVariant() stores a NULL symbol.
    void insertProfile(const QVariant& currencySymbol = QStringLiteral("₹")) {
        db().execute(
            "INSERT INTO company_profile (id, company_name, phone, currency_symbol) VALUES (1, ?, ?, ?)",
            {"ACME TRADERS", "9840000000", currencySymbol});
    }
    void addAccount(const QString& name, const QString& type, double balance) {
        db().execute("INSERT INTO chart_of_accounts (name, parent_header, account_type, current_balance) "
                     "VALUES (?, 'ASSETS', ?, ?)",
                     {name, type, balance});
    }
    // Updates the cash account a fresh database already holds under code 1001 rather than adding
    // one.
    void setSeededCashBalance(double balance) {
        db().execute("UPDATE chart_of_accounts SET current_balance = ? WHERE code = 1001", {balance});
    }
    // Every document has the same number, cash payment and regime. Only the direction, date, total
    // and type vary between tests.
    void addStockDocument(const QString& direction, const QString& date, double total,
                          const QString& type = QStringLiteral("SALES_INVOICE")) {
        db().execute(
            "INSERT INTO inventory_vouchers (voucher_number, voucher_type, voucher_date, total_amount, "
            "payment_mode, voucher_direction, tax_regime) VALUES ('N-1', ?, ?, ?, 'CASH', ?, 'INDIAN_GST')",
            {type, date, total, direction});
    }
    // Prices are fixed. Only the stock level and a possibly NULL item code vary.
    void addProduct(const QString& name, const QVariant& itemCode, double stock) {
        db().execute("INSERT INTO products (item_code, name, purchase_price, selling_price, stock_quantity) "
                     "VALUES (?, ?, 10, 12, ?)",
                     {itemCode, name, stock});
    }

    ScopedFakeProcessControl m_process;
};

// Reads the value label of the snapshot card named for the figure.
QString valueText(DashboardScreen& dash, const char* figure) {
    return ScreenDriver(&dash).textOf(QStringLiteral("snapshotValue_") + QLatin1String(figure));
}

QWidget* buttonWithText(QWidget& root, const QString& text) {
    return ScreenDriver(&root).showing(text);
}

// Checks the button's label before clicking it.
void clickRefresh(DashboardScreen& dash) {
    ScreenDriver driver(&dash);
    EXPECT_EQ(driver.textOf("dashboardRefreshButton"), "REFRESH");
    driver.click("dashboardRefreshButton");
}

// The chips of the advanced section, in layout order.
QStringList chipLabels(const DashboardScreen& dash) {
    QStringList labels;
    auto* body = dash.findChild<QWidget*>("advancedSectionBody");
    // With no body or no layout, the list is empty.
    if (!body || !body->layout())
        return labels;
    for (int i = 0; i < body->layout()->count(); ++i)
        if (auto* chip = qobject_cast<QPushButton*>(body->layout()->itemAt(i)->widget()))
            labels << chip->text();
    return labels;
}

TEST_F(DashboardTest, FourFiguresForAKnownBook) {
    insertProfile();
    // Today's outward documents sum to 1000 + 250.5 = 1250.50. Cash and bank sum to 5000 + 2500.25
    // = 7500.25. Customers give 400 − 100 = 300. Suppliers net to −1000 + 300 = −700, shown as
    // 700.00.
    addStockDocument("OUTWARD", "2026-12-15T09:10:00.000", 1000);
    addStockDocument("OUTWARD", "2026-12-15T17:45:30.500", 250.5);
    addStockDocument("INWARD", "2026-12-15T11:00:00.000", 4000); // a purchase is not a sale
    setSeededCashBalance(5000);
    addAccount("CITY BANK", "BANK", 2500.25);
    addAccount("KUMAR STORES", "CUSTOMER", 400);
    addAccount("ANAND AGENCIES", "CUSTOMER", -100);
    addAccount("VISHNU DISTRIBUTORS", "SUPPLIER", -1000);
    addAccount("RAJ WHOLESALE", "SUPPLIER", 300); // an advance paid to a supplier
    addAccount("RENT", "EXPENSE", 999);           // no card sums other heads

    DashboardScreen dash;
    EXPECT_FALSE(dash.isLoading());
    EXPECT_EQ(valueText(dash, "todaySales"), kRupee + "1250.50");
    EXPECT_EQ(valueText(dash, "cashAndBank"), kRupee + "7500.25");
    EXPECT_EQ(valueText(dash, "receivables"), kRupee + "300.00");
    EXPECT_EQ(valueText(dash, "payables"), kRupee + "700.00");
    // The state keeps the signed supplier sum; only the card drops the sign.
    EXPECT_NEAR(dash.payablesTotal(), -700.0, 0.005);
    // No console line means no figure's query failed.
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(DashboardTest, TheCardsShowTheCompanysPlacesAtNoneOrThree) {
    insertProfile();
    // With 0 places, 1250.505 shows as 1251, 7500.254 as 7500, 300.0049 as 300 and −700.125 as
    // 700. With 3 places, 300.0049 shows as 300.005.
    addStockDocument("OUTWARD", "2026-12-15T09:10:00.000", 1250.505);
    setSeededCashBalance(7500.254);
    addAccount("KUMAR STORES", "CUSTOMER", 300.0049);
    addAccount("VISHNU DISTRIBUTORS", "SUPPLIER", -700.125);
    struct Case {
        int places;
        const char *sales, *cash, *receivables, *payables;
    };
    const Case cases[] = {{0, "1251", "7500", "300", "700"},
                          {3, "1250.505", "7500.254", "300.005", "700.125"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        // The update has no WHERE clause; the table holds only the row insertProfile wrote.
        db().execute("UPDATE company_profile SET decimal_places = ?", {c.places});
        DashboardScreen dash;
        EXPECT_EQ(valueText(dash, "todaySales"), kRupee + c.sales);
        EXPECT_EQ(valueText(dash, "cashAndBank"), kRupee + c.cash);
        EXPECT_EQ(valueText(dash, "receivables"), kRupee + c.receivables);
        EXPECT_EQ(valueText(dash, "payables"), kRupee + c.payables);
    }
}

TEST_F(DashboardTest, SignsOnTheCards) {
    struct Case {
        const char* name;
        double customers;
        double suppliers;
        const char* receivables;
        const char* payables;
    };
    // Receivables keep their sign, so a customer credit of −300 shows as "-300.00". Payables show
    // without sign: −50 shows as 50.00 and +200 as 200.00. A −0.001 rounds to "0.00" without a
    // minus.
    const Case cases[] = {
        {"credit balances outweigh the customers' debits", -300, -50, "-300.00", "50.00"},
        {"a net debit balance with suppliers shows without sign", 0, 200, "0.00", "200.00"},
        {"nothing at all shows zero", 0, 0, "0.00", "0.00"},
        {"a remainder below a paisa shows no minus sign", -0.001, -0.001, "0.00", "0.00"},
    };
    insertProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM chart_of_accounts WHERE account_type IN ('CUSTOMER', 'SUPPLIER')");
        // A zero amount adds no account, so the last two cases differ from the first in having
        // fewer rows, not zero balances.
        if (c.customers != 0)
            addAccount("CUSTOMER A", "CUSTOMER", c.customers);
        if (c.suppliers != 0)
            addAccount("SUPPLIER A", "SUPPLIER", c.suppliers);
        DashboardScreen dash;
        EXPECT_EQ(valueText(dash, "receivables"), kRupee + c.receivables);
        EXPECT_EQ(valueText(dash, "payables"), kRupee + c.payables);
        EXPECT_EQ(valueText(dash, "todaySales"), kRupee + "0.00");
    }
}

TEST_F(DashboardTest, OnlyTodaysOutwardDocumentsCountAsTodaysSales) {
    struct Case {
        const char* name;
        QDateTime now;
        const char* direction;
        const char* type;
        const char* date;
        bool counted;
    };
    const QDateTime dec15(QDate(2026, 12, 15), QTime(10, 30));
    const QDateTime dec31(QDate(2026, 12, 31), QTime(23, 0));
    // The day runs from midnight inclusive to the next midnight exclusive, including timestamps
    // with microseconds. The direction, not the voucher type, decides whether a document counts.
    // The year-end pair checks the same edge across a change of year.
    const Case cases[] = {
        {"yesterday's last moment", dec15, "OUTWARD", "SALES_INVOICE", "2026-12-14T23:59:59.999", false},
        {"today's first moment", dec15, "OUTWARD", "SALES_INVOICE", "2026-12-15T00:00:00.000", true},
        {"today's last moment", dec15, "OUTWARD", "SALES_INVOICE", "2026-12-15T23:59:59.999", true},
        {"a clock that gives microseconds", dec15, "OUTWARD", "SALES_INVOICE", "2026-12-15T08:00:00.000123",
         true},
        {"tomorrow's first moment", dec15, "OUTWARD", "SALES_INVOICE", "2026-12-16T00:00:00.000", false},
        {"a purchase return is an outward document", dec15, "OUTWARD", "PURCHASE_RETURN",
         "2026-12-15T12:00:00.000", true},
        {"a sales return comes in", dec15, "INWARD", "SALES_RETURN", "2026-12-15T12:00:00.000", false},
        {"the last day of the year", dec31, "OUTWARD", "SALES_INVOICE", "2026-12-31T22:59:00.000", true},
        {"the next year's first moment", dec31, "OUTWARD", "SALES_INVOICE", "2027-01-01T00:00:00.000", false},
    };
    insertProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stands alone: the table is emptied and the clock set before its one document
        // is added.
        db().execute("DELETE FROM inventory_vouchers");
        setNow(c.now);
        addStockDocument(c.direction, c.date, 432.1, c.type);
        DashboardScreen dash;
        // The sum is compared within half a paisa of 432.1 or of zero.
        EXPECT_NEAR(dash.todaySales(), c.counted ? 432.1 : 0.0, 0.005);
        EXPECT_EQ(valueText(dash, "todaySales"), kRupee + (c.counted ? "432.10" : "0.00"));
    }
}

TEST_F(DashboardTest, TheCompanyCurrencyMarkLeadsEveryCard) {
    struct Case {
        const char* name;
        bool profile;
        QVariant symbol;
        QString expected;
    };
    // A profile with a NULL symbol falls back to the stored currency code. No row at all falls
    // back to the rupee mark.
    const Case cases[] = {
        {"another currency", true, QStringLiteral("AED"), QStringLiteral("AED")},
        // Without a symbol the mark is the stored code (the schema's "Rs." here).
        {"a NULL symbol", true, QVariant(), QStringLiteral("Rs.")},
        {"no profile row yet", false, QVariant(), kRupee},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM company_profile");
        if (c.profile)
            insertProfile(c.symbol);
        DashboardScreen dash;
        EXPECT_EQ(dash.currencySymbol(), c.expected);
        for (const char* figure : {"todaySales", "cashAndBank", "receivables", "payables"})
            EXPECT_EQ(valueText(dash, figure), c.expected + "0.00") << figure;
    }
}

TEST_F(DashboardTest, LowStockListsFiveOrFewerOnHandByName) {
    struct Product {
        const char* name;
        QVariant code;
        double stock;
        const char* badge; // nullptr: not listed
    };
    // A stock of exactly 5 is listed but 5.000001 and 6 are not. Zero and negative stock both show
    // OUT OF STOCK. A NULL code shows as "-".
    const Product products[] = {
        {"Toor Dal", QStringLiteral("DAL-1"), 5, "ONLY 5 LEFT"},
        {"basmati rice", QStringLiteral("RICE-5"), 6, nullptr},
        {"Ghee", QStringLiteral("GHEE-1"), 5.000001, nullptr},
        {"Sunflower Oil", QVariant(), 0, "OUT OF STOCK"},
        {"Coffee", QStringLiteral("COF-2"), -2, "OUT OF STOCK"},
    };
    insertProfile();
    for (const Product& p : products)
        addProduct(p.name, p.code, p.stock);

    // What the panel should hold, from the table: the listed ones, by name.
    QList<const Product*> expected;
    for (const Product& p : products)
        if (p.badge)
            expected.append(&p);
    // Listed names sorted by plain QString comparison give Coffee, Sunflower Oil, Toor Dal; the
    // lower-case name is not listed.
    std::sort(expected.begin(), expected.end(),
              [](const Product* a, const Product* b) { return QString(a->name) < QString(b->name); });

    DashboardScreen dash;
    ASSERT_EQ(dash.lowStockProducts().size(), expected.size());
    auto* badge = dash.findChild<QLabel*>("lowStockBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), QString::number(expected.size()));
    auto* list = dash.findChild<QListView*>("lowStockList");
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* model = list->model();
    ASSERT_EQ(model->rowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        const Product& p = *expected.at(row);
        SCOPED_TRACE(p.name);
        const QModelIndex index = model->index(row, 0);
        // Names are shown upper-cased.
        EXPECT_EQ(model->data(index, Qt::DisplayRole).toString(), QString(p.name).toUpper());
        EXPECT_EQ(model->data(index, dashboard::LowStockModel::CodeTextRole).toString(),
                  "Code: " + (p.code.isNull() ? QStringLiteral("-") : p.code.toString()));
        EXPECT_EQ(model->data(index, dashboard::LowStockModel::BadgeTextRole).toString(), p.badge);
    }
    // The healthy line is hidden whenever the list has rows.
    EXPECT_FALSE(dash.findChild<QLabel*>("lowStockHealthy")->isVisibleTo(&dash));
}

TEST_F(DashboardTest, NoLowStockShowsTheHealthyLineAndAZeroBadge) {
    insertProfile();
    // A stock of 6 is above the listing threshold, so nothing is listed.
    addProduct("Sugar", QStringLiteral("SUG-1"), 6);
    DashboardScreen dash;
    // The dashboard is shown so that isVisible() reflects what it displays.
    dash.show();
    EXPECT_TRUE(dash.lowStockProducts().isEmpty());
    EXPECT_EQ(dash.findChild<QLabel*>("lowStockBadge")->text(), "0");
    auto* healthy = dash.findChild<QLabel*>("lowStockHealthy");
    ASSERT_NE(healthy, nullptr);
    EXPECT_EQ(healthy->text(), "✓ All inventory stocks are healthy.");
    EXPECT_TRUE(healthy->isVisible());
    EXPECT_FALSE(dash.findChild<QListView*>("lowStockList")->isVisible());
}

TEST_F(DashboardTest, LowStockLineTexts) {
    struct Case {
        QVariantMap product;
        const char* name;
        const char* code;
        const char* badge;
        bool out;
    };
    // The line is built from a row map alone. A stock of 2.6 shows as a whole count, 3. An empty
    // or missing item code shows "-". A missing stock is treated as out of stock.
    const Case cases[] = {
        {{{"name", "ghee 500ml"}, {"item_code", "GHEE-5"}, {"stock_quantity", 3.0}},
         "GHEE 500ML",
         "Code: GHEE-5",
         "ONLY 3 LEFT",
         false},
        {{{"name", "Salt"}, {"item_code", ""}, {"stock_quantity", 2.6}},
         "SALT",
         "Code: -",
         "ONLY 3 LEFT",
         false},
        {{{"name", "Tea"}, {"stock_quantity", 0.0}}, "TEA", "Code: -", "OUT OF STOCK", true},
        {{{"name", "Oil"}, {"item_code", "OIL"}, {"stock_quantity", -4.0}},
         "OIL",
         "Code: OIL",
         "OUT OF STOCK",
         true},
        {{{"name", "Jam"}, {"item_code", "JAM"}}, "JAM", "Code: JAM", "OUT OF STOCK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const dashboard::LowStockLine line = dashboard::lowStockLine(c.product);
        EXPECT_EQ(line.name, c.name);
        EXPECT_EQ(line.codeText, c.code);
        EXPECT_EQ(line.badgeText, c.badge);
        EXPECT_EQ(line.outOfStock, c.out);
    }
}

TEST_F(DashboardTest, ClosingAPageItOpenedRecalculatesTheSnapshot) {
    insertProfile();
    Navigator nav;
    auto* dash = new DashboardScreen;
    nav.push(dash);
    nav.show();
    EXPECT_EQ(valueText(*dash, "todaySales"), kRupee + "0.00");

    // A page that closes itself through its own back control, as every module screen does.
    auto* page = new QWidget;
    auto* back = new QPushButton(QStringLiteral("Dashboard"), page);
    // The page finds its navigator and pops itself, as a module screen's back control does.
    QObject::connect(back, &QPushButton::clicked, page, [page] { Navigator::of(page)->pop(); });
    dash->openScreen(page);
    ASSERT_EQ(nav.depth(), 2);
    EXPECT_EQ(nav.top(), page);

    // Added while the page covers the dashboard: neither the sale nor the low-stock product shows
    // until the page closes.
    addStockDocument("OUTWARD", "2026-12-15T10:00:00.000", 99.5);
    addProduct("Coffee", QStringLiteral("COF"), 1);
    // Nothing is read again while the page lies over the dashboard.
    EXPECT_EQ(valueText(*dash, "todaySales"), kRupee + "0.00");
    EXPECT_TRUE(dash->lowStockProducts().isEmpty());

    // The page's own pop makes the dashboard recalculate: the 99.50 sale appears, and Coffee with
    // stock 1 joins the list.
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(valueText(*dash, "todaySales"), kRupee + "99.50");
    EXPECT_EQ(dash->lowStockProducts().size(), 1);
    EXPECT_EQ(dash->findChild<QLabel*>("lowStockBadge")->text(), "1");

    // And again for a page popped by the navigator itself.
    dash->openScreen(new QWidget);
    // After the navigator's own pop, 99.5 + 0.5 shows as 100.00.
    addStockDocument("OUTWARD", "2026-12-15T11:00:00.000", 0.5);
    nav.pop();
    EXPECT_EQ(valueText(*dash, "todaySales"), kRupee + "100.00");
}

TEST_F(DashboardTest, RefreshRecalculatesAndCollapsesTheAdvancedSection) {
    insertProfile();
    DashboardScreen dash;
    dash.show();
    auto* toggle = dash.findChild<QToolButton*>("advancedSectionToggle");
    auto* body = dash.findChild<QWidget*>("advancedSectionBody");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(toggle->text(), "ADVANCED REPORTS AND CONFIGURATION");
    EXPECT_FALSE(body->isVisible()); // collapsed when the page opens
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(body->isVisible());

    addStockDocument("OUTWARD", "2026-12-15T10:00:00.000", 75);
    // Refresh shows the new 75.00 sale and leaves the advanced section collapsed, with its toggle
    // unchecked.
    clickRefresh(dash);
    EXPECT_EQ(valueText(dash, "todaySales"), kRupee + "75.00");
    EXPECT_FALSE(body->isVisible());
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(DashboardTest, AFailingQueryKeepsEarlierFiguresNewAndLaterOnesOld) {
    insertProfile();
    setSeededCashBalance(800);
    addProduct("Coffee", QStringLiteral("COF"), 2);
    DashboardScreen dash;
    dash.show();
    ASSERT_EQ(valueText(dash, "cashAndBank"), kRupee + "800.00");

    // Added before the drop: the new sale must show, but Tea must not join the list.
    addStockDocument("OUTWARD", "2026-12-15T10:00:00.000", 60);
    addProduct("Tea", QStringLiteral("TEA"), 1);
    // The balances' table is gone: the sales sum still answers, the rest does not.
    db().execute("DROP TABLE chart_of_accounts");
    clickRefresh(dash);

    EXPECT_FALSE(dash.isLoading());
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines().first().startsWith("Metrics Calculation Error: "))
        << consoleLines().first().toStdString();
    // The logged line carries the error's detail after its prefix.
    EXPECT_GT(consoleLines().first().size(), QStringLiteral("Metrics Calculation Error: ").size());
    EXPECT_EQ(valueText(dash, "todaySales"), kRupee + "60.00");
    EXPECT_EQ(valueText(dash, "cashAndBank"), kRupee + "800.00");
    // Only Coffee is listed, from before the failed refresh. Cash keeps its 800.00 while sales
    // shows the new 60.00.
    EXPECT_EQ(dash.lowStockProducts().size(), 1); // the list of the calculation before
    // The spinner is cleared: the body shows the figures again.
    auto* body = dash.findChild<QStackedWidget*>("dashboardBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->currentWidget()->objectName(), "dashboardContent");
}

TEST_F(DashboardTest, ExitApplicationEndsTheProcessWithCodeZero) {
    insertProfile();
    DashboardScreen dash;
    dash.show();
    // The exit chip sits in the advanced section, so the section is opened first.
    QTest::mouseClick(dash.findChild<QToolButton*>("advancedSectionToggle"), Qt::LeftButton);
    QWidget* exitChip = buttonWithText(dash, "Exit Application");
    ASSERT_NE(exitChip, nullptr);
    ASSERT_TRUE(exitChip->isVisible());
    EXPECT_TRUE(m_process.log().exitCodes.isEmpty());

    QTest::mouseClick(exitChip, Qt::LeftButton);
    EXPECT_EQ(m_process.log().exitCodes, QList<int>({0}));
    // Nothing else is started or waited for on the way out.
    EXPECT_TRUE(m_process.log().detached.isEmpty());
    EXPECT_TRUE(m_process.log().waited.isEmpty());
}

TEST_F(DashboardTest, LauncherCardsStandInFourRowsOfThree) {
    struct Card {
        const char* title;
        const char* subtitle; // nullptr: the card's own description, any text
    };
    const Card rows[4][3] = {
        {{"SALES / INVOICE", "Invoice a Retail Customer"},
         {"PURCHASE INVENTORY", "Purchase from the Suppliers"},
         {"RECEIPT", "Receive Payments from Customers"}},
        {{"PAYMENT", "Pay to a Supplier"},
         {"OUTSTANDING", "Outstanding and Ageing"},
         {"PRODUCTS / ITEMS", "Product Master Entry"}},
        {{"CUSTOMERS / SUPPLIERS", "Create New Customer & Suppliers"},
         {"SALES REPORTS", "Sales report for a Period"},
         {"CREDIT NOTE / SALES RETURN", "Accept Return of Goods"}},
        {{"DEBIT NOTE / PURCHASE REUTRN", "Return the purchased goods"},
         {"EXPENSES BOOKING", nullptr},
         {"EXPENSE HEADS (COA)", "Create Expense Heads, Assets"}},
    };
    insertProfile();
    DashboardScreen dash;
    auto* grid = dash.findChild<QWidget*>("launcherGrid");
    ASSERT_NE(grid, nullptr);
    auto* layout = qobject_cast<QGridLayout*>(grid->layout());
    ASSERT_NE(layout, nullptr);
    // Twelve items, each then fetched by row and column rather than by insertion order.
    EXPECT_EQ(layout->count(), 12);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const Card& want = rows[r][c];
            SCOPED_TRACE(want.title);
            QLayoutItem* item = layout->itemAtPosition(r, c);
            ASSERT_NE(item, nullptr);
            QWidget* card = item->widget();
            EXPECT_EQ(card->findChild<QLabel*>("launcherCardTitle")->text(), want.title);
            const QString subtitle = card->findChild<QLabel*>("launcherCardSubtitle")->text();
            if (want.subtitle)
                EXPECT_EQ(subtitle, want.subtitle);
            else
                EXPECT_FALSE(subtitle.trimmed().isEmpty());
        }
}

TEST_F(DashboardTest, LauncherChipsInOrderWithExitFirst) {
    insertProfile();
    DashboardScreen dash;
    EXPECT_EQ(chipLabels(dash), QStringList({"Exit Application", "GENERAL LEDGER", "GSTR-1 / GSTR-3B",
                                             "QUOTATIONS", "Audit Screen", "SALES REPORT", "PURCHASE REPORT",
                                             "JOURNAL VOUCHERS", "FINANCIAL REPORTS", "ITEM LEDGER",
                                             "Inventory Audit", "ITEM MOVEMENT ANALYSIS", "Configuration"}));
}

TEST_F(DashboardTest, EveryLauncherOpensItsScreen) {
    insertProfile();
    Navigator nav;
    auto* dash = new DashboardScreen;
    nav.push(dash);
    nav.show();
    // The chips are only visible with the section open.
    QTest::mouseClick(dash->findChild<QToolButton*>("advancedSectionToggle"), Qt::LeftButton);

    // Each launcher, found by its text, pushes its page over the dashboard.
    auto check = [&](QWidget* control, dashboard::ScreenFactory factory, const QString& what) {
        SCOPED_TRACE(what.toStdString());
        ASSERT_NE(control, nullptr);
        ASSERT_NE(factory, nullptr);
        QTest::mouseClick(control, Qt::LeftButton);
        ASSERT_EQ(nav.depth(), 2);
        nav.pop();
        // The expanded section collapses on every recalculation: open it again for the next chip.
        if (!dash->findChild<QWidget*>("advancedSectionBody")->isVisible())
            QTest::mouseClick(dash->findChild<QToolButton*>("advancedSectionToggle"), Qt::LeftButton);
    };
    const QList<QWidget*> cards =
        dash->findChild<QWidget*>("launcherGrid")->findChildren<QWidget*>("launcherCard");
    // Each card in the launcher list is matched by its title text against the cards the grid
    // holds.
    for (const dashboard::LauncherCardSpec& spec : dashboard::launcherCards()) {
        QWidget* card = nullptr;
        for (QWidget* w : cards)
            if (w->findChild<QLabel*>("launcherCardTitle")->text() == spec.title)
                card = w;
        check(card, spec.open, spec.title);
    }
    for (const dashboard::LauncherChipSpec& spec : dashboard::launcherChips())
        check(buttonWithText(*dash, spec.label), spec.open, spec.label);
    // The header's CONFIG button is checked against the configuration screen's factory.
    check(dash->findChild<QPushButton*>("dashboardConfigButton"), dashboard::configurationScreen(), "CONFIG");
    // None of the launchers checked asks the process to exit.
    EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
}

TEST_F(DashboardTest, BackArrowOnlyWithAPageUnderTheDashboard) {
    insertProfile();
    {
        // With the dashboard as the only page, its back arrow is hidden.
        Navigator nav;
        auto* dash = new DashboardScreen;
        nav.push(dash);
        nav.show();
        EXPECT_FALSE(dash->findChild<QToolButton*>("pageHeaderBack")->isVisible());
    }
    Navigator nav;
    nav.push(new QWidget);
    auto* dash = new DashboardScreen;
    nav.push(dash);
    nav.show();
    auto* back = dash->findChild<QToolButton*>("pageHeaderBack");
    // With a page beneath, the arrow shows, and clicking it pops the dashboard.
    ASSERT_TRUE(back->isVisible());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(nav.depth(), 1);
}

TEST_F(DashboardTest, TitleAndFooterTexts) {
    insertProfile();
    DashboardScreen dash;
    EXPECT_EQ(dash.findChild<QLabel*>("pageHeaderTitle")->text(),
              "Velquor - Finance and Inventory Management System");
    EXPECT_EQ(dash.findChild<QLabel*>("dashboardBuildLabel")->text(), "Build: v1.1.0");
    EXPECT_EQ(dash.appVersion(), "1.1.0");
    ASSERT_NE(dash.findChild<QPushButton*>("dashboardConfigButton"), nullptr);
    EXPECT_EQ(dash.findChild<QPushButton*>("dashboardConfigButton")->text(), "CONFIG");
    QStringList titles;
    // Figure titles are found by style role and compared in the order findChildren returns them.
    for (QLabel* label : dash.findChildren<QLabel*>())
        if (hasStyleRole(label, StyleRole::FigureTitle))
            titles << label->text();
    EXPECT_EQ(titles, QStringList({"TODAY'S TOTAL SALES", "AVAILABLE CASH & BANK", "DUE FROM CUSTOMERS",
                                   "OWE TO SUPPLIERS"}));
}

TEST_F(DashboardTest, MoneyTextHasTwoDecimalsAndNoGrouping) {
    struct Case {
        double amount;
        const char* text;
    };
    // Two decimals without thousands grouping. −0.004 shows "0.00" without a minus. The exact
    // halves 0.125 and −0.125 round away from zero, to 0.13 and −0.13.
    const Case cases[] = {{1250.5, "1250.50"},         {-300, "-300.00"}, {0, "0.00"},      {-0.004, "0.00"},
                          {1234567.891, "1234567.89"}, {0.125, "0.13"},   {-0.125, "-0.13"}};
    for (const Case& c : cases)
        EXPECT_EQ(money::text(c.amount, {"Rs.", 2}), QString("Rs.") + c.text) << c.amount;
}

// --- As a keyboard and a small window see it

// The dashboard as the only page of a window at the smallest size the program allows.
DashboardScreen* openAtTheSmallestWindow(Navigator& nav) {
    auto* dash = new DashboardScreen;
    nav.push(dash);
    // The smallest size tested here: 1024 by 640.
    nav.resize(1024, 640);
    nav.show();
    return dash;
}

TEST_F(DashboardTest, ItOpensWithTheFocusOnTheFirstStationAndEnterOpensIt) {
    insertProfile();
    Navigator nav;
    ScreenDriver driver = openInActiveWindow(nav, {1280, 800});
    // The window opens with focus on the first launcher card.
    auto* first = qobject_cast<ClickableCard*>(driver.focused());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->findChild<QLabel*>("launcherCardTitle")->text(), "SALES / INVOICE");
    QSignalSpy opened(first, &ClickableCard::clicked);
    driver.press(Qt::Key_Return);
    EXPECT_EQ(opened.count(), 1);
    // The card opens its screen over the dashboard: back to the card for the keypad's Enter.
    EXPECT_EQ(nav.count(), 2);
    nav.pop();
    // Focus is put back on the card by hand, so that Enter with the keypad modifier is also seen
    // to click it.
    first->setFocus();
    driver.press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened.count(), 2);
}

// Back from a page on a small window whose dashboard was scrolled down: the first station the
// focus returns to is scrolled into sight, as Tab would bring it.
TEST_F(DashboardTest, BackFromAPageTheFocusedStationIsInSight) {
    insertProfile();
    Navigator nav;
    ScreenDriver driver = openInActiveWindow(nav, {1024, 640});
    auto* scroll = nav.top()->findChild<PageScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Processing events lets the layout set the scroll range before it is checked.
    QCoreApplication::processEvents();
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    // The page is scrolled to the bottom, and a page is pushed and popped over it.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    nav.push(new QWidget);
    nav.pop();
    QWidget* focused = driver.focused();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(scroll->isAncestorOf(focused));
    // The focused widget's rectangle, mapped into viewport coordinates, must lie wholly inside the
    // visible viewport.
    const QRect inViewport(focused->mapTo(scroll->viewport(), QPoint(0, 0)), focused->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport)) << inViewport.y();
}

TEST_F(DashboardTest, EveryTabStopIsANamedVisibleControlThatShowsItsFocus) {
    insertProfile();
    Navigator nav;
    nav.push(new QWidget); // a page under it, so the back arrow is a stop too
    auto* dash = new DashboardScreen;
    nav.push(dash);
    nav.resize(1280, 800);
    ScreenDriver driver(dash);
    driver.activate();
    driver.click("advancedSectionToggle");
    const QList<QWidget*> stops = driver.tabStops();
    // Back, REFRESH, CONFIG, twelve cards, the toggle, the exit chip and twelve chips.
    EXPECT_EQ(stops.size(), 3 + 12 + 1 + 1 + 12);
    for (QWidget* stop : stops) {
        // Each failure names the stop by object name and shown text.
        SCOPED_TRACE(stop->objectName().toStdString() + " " + ScreenDriver::textOf(stop).toStdString());
        EXPECT_TRUE(stop->isVisible());
        EXPECT_FALSE(stop->objectName().isEmpty());
        EXPECT_TRUE(dash->isAncestorOf(stop));
        EXPECT_TRUE(ScreenDriver::showsFocus(stop));
    }
}

TEST_F(DashboardTest, AtTheSmallestWindowNothingIsCut) {
    insertProfile();
    // A name long enough to need cutting in the low-stock panel.
    addProduct("A product with a name long enough to need cutting in the panel", QStringLiteral("LONG-1"), 1);
    Navigator nav;
    DashboardScreen* dash = openAtTheSmallestWindow(nav);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    // Faults are joined into one string, so any failure prints them all.
    EXPECT_EQ(layoutFaults(dash).join(QLatin1Char('\n')).toStdString(), "");
    ScreenDriver driver(dash);
    driver.click("advancedSectionToggle");
    EXPECT_EQ(layoutFaults(dash).join(QLatin1Char('\n')).toStdString(), "");
    // A long station title is cut, and the whole title is in the card's tooltip.
    for (QWidget* card : dash->findChildren<QWidget*>("launcherCard"))
        EXPECT_TRUE(card->toolTip().startsWith(card->findChild<QLabel*>("launcherCardTitle")->text()));
    for (QLabel* title : dash->findChildren<QLabel*>()) {
        if (hasStyleRole(title, StyleRole::FigureTitle)) {
            EXPECT_TRUE(title->parentWidget()->toolTip().startsWith(title->text()))
                << title->text().toStdString();
        }
    }
}

TEST_F(DashboardTest, OpeningTheAdvancedSectionLeavesEveryStationUnderTheSamePoint) {
    insertProfile();
    for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        Navigator nav;
        auto* dash = new DashboardScreen;
        nav.push(dash);
        nav.resize(size);
        nav.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
        const QList<QWidget*> cards = dash->findChildren<QWidget*>("launcherCard");
        ASSERT_FALSE(cards.isEmpty());
        // A point inside each card, and the widget it reaches, before any toggle.
        QList<QPoint> points;
        QList<QWidget*> before;
        for (QWidget* card : cards) {
            // A point 6 pixels in from each card's right edge, at mid-height, mapped into window
            // coordinates.
            points << card->mapTo(&nav, QPoint(card->width() - 6, card->height() / 2));
            before << nav.childAt(points.last());
        }
        ScreenDriver driver(dash);
        // The section is opened and then closed. After each click every point must still reach the
        // widget it reached before any toggle.
        for (const bool open : {true, false}) {
            driver.click("advancedSectionToggle");
            QCoreApplication::processEvents();
            EXPECT_EQ(dash->findChild<QWidget*>("advancedSectionBody")->isVisible(), open);
            testing_support::ui::saveScreenshot(&nav, QString("dashboard_advanced_%1_%2x%3")
                                                          .arg(open ? "open" : "closed")
                                                          .arg(size.width())
                                                          .arg(size.height()));
            for (int i = 0; i < points.size(); ++i)
                EXPECT_EQ(nav.childAt(points.at(i)), before.at(i))
                    << "card " << i << (open ? " opened" : " closed");
        }
    }
}

TEST_F(DashboardTest, TheFourSnapshotCardsStayEqualWithALongAmount) {
    insertProfile();
    // Long amounts in the cash and receivables figures push the smallest window toward uneven card
    // widths.
    setSeededCashBalance(9876543210987.65);
    addAccount("KUMAR STORES", "CUSTOMER", 1234567890123.45);
    Navigator nav;
    DashboardScreen* dash = openAtTheSmallestWindow(nav);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    QList<int> widths;
    for (const char* name : {"todaySales", "cashAndBank", "receivables", "payables"})
        widths << dash->findChild<QWidget*>(QStringLiteral("snapshotCard_") + QLatin1String(name))->width();
    // The four cards differ in width by at most one pixel.
    EXPECT_LE(
        *std::max_element(widths.begin(), widths.end()) - *std::min_element(widths.begin(), widths.end()), 1)
        << widths[0] << " " << widths[1] << " " << widths[2] << " " << widths[3];
    auto* cash = dash->findChild<FitLabel*>("snapshotValue_cashAndBank");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->text(), kRupee + "9876543210987.65");
    EXPECT_EQ(cash->toolTip(), kRupee + "9876543210987.65");
    // It fits by a smaller size or a cut, never by running over its card.
    EXPECT_TRUE(cash->fittedFont().pointSizeF() < cash->font().pointSizeF() || cash->isElided());
    // The label's rectangle, in its parent's coordinates, must lie inside the parent.
    const QRect inCard(cash->mapTo(cash->parentWidget(), QPoint(0, 0)), cash->size());
    EXPECT_TRUE(cash->parentWidget()->rect().contains(inCard));
}

// Paint events a widget receives, with the regions they ask for.
class PaintRegions : public QObject {
public:
    // The filter is installed on construction and records each paint event's region.
    explicit PaintRegions(QWidget* watched) { watched->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        // Returning false lets every event reach the widget as usual.
        return false;
    }
};

TEST_F(DashboardTest, ThePagePaintsItsOwnBackgroundAndTheWindowUnderItPaintsNoneOfIt) {
    insertProfile();
    Navigator nav;
    DashboardScreen* dash = openAtTheSmallestWindow(nav);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    // The area the dashboard covers, in window coordinates.
    const QRect covered(dash->mapTo(&nav, QPoint(0, 0)), dash->size());
    PaintRegions under(&nav);
    // repaint() paints at once, so every region it asked for is recorded before the loop.
    nav.repaint();
    for (const QRegion& region : under.regions)
        EXPECT_FALSE(region.intersects(covered)) << "the window repaints what the dashboard covers";
    // Between the title bar and the first heading only the page's own background shows.
    const QPoint gap = dash->findChild<QWidget*>("dashboardContent")->mapTo(&nav, QPoint(5, 5));
    // The pixel 5 pixels into the content area must be the page background colour.
    EXPECT_EQ(nav.grab().toImage().pixelColor(gap), theme::kPageBackground);
}

} // namespace
