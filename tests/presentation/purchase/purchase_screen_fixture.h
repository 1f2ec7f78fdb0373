// The purchase entry's screen fixture: a set-up company, the screen pushed over a page standing for
// the dashboard in a shown window, its dialogs answered through their hooks, the recording print
// dialog, readers of the notices and totals it shows, and the books check after every test.
#pragma once

#include "presentation/purchase/purchase_cart_delegate.h"
#include "presentation/purchase/purchase_catalog_model.h"
#include "presentation/purchase/purchase_quantity_dialog.h"
#include "presentation/purchase/purchase_screen.h"
#include "presentation/purchase/supplier_picker_dialog.h"
#include "presentation/widgets/navigator.h"
#include "support/books_check.h"
#include "support/books_snapshot.h"
#include "support/company_fixture.h"
#include "support/fake_print_dialog.h"
#include "support/fresh_database.h"
#include "support/pdf_tools.h"
#include "support/schema_probe.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

namespace testing_support {

class PurchaseScreenTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 5, 123)));
        resetHooks();
    }
    void TearDown() override {
        m_navigator.reset();
        resetHooks();
        if (m_company)
            expectBooksBalance(db(), m_baseline);
        FreshDatabaseTest::TearDown();
    }
    static void resetHooks() {
        PurchaseQuantityDialog::testHook().reset();
        SupplierPickerDialog::testHook().reset();
    }

    void company(const CompanyOptions& options = {}) {
        m_company = true;
        setUpCompany(options);
    }

    // A product written straight into the file, with its stock but no movement behind it.
    qint64 storeProduct(const QString& name, double cost, double stock, const QVariant& tax = 18.0,
                        const QVariant& unit = QStringLiteral("PCS"), const QVariant& barcode = QVariant()) {
        const qint64 n =
            db().rawQueryFirst("SELECT COALESCE(MAX(id), 0) + 1 AS n FROM products").value("n").toLongLong();
        db().execute(
            "INSERT INTO products (barcode, item_code, name, purchase_price, selling_price, stock_quantity, "
            "tax_percent, unit) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {barcode.isValid() ? barcode : QVariant(QStringLiteral("890%1").arg(n)),
             QStringLiteral("SKU-%1").arg(n), name, cost, cost * 1.2, stock, tax, unit});
        const qint64 id = db().lastInsertRowId();
        m_baseline.stockWithoutMovements.insert(id, stock);
        return id;
    }
    // A supplier with its contact details.
    qint64 supplier(const QString& name, const QVariant& state = QStringLiteral("TAMIL NADU"),
                    const QString& phone = QString(), const QString& address = QString(),
                    const QString& gstin = QString()) {
        const qint64 code = addSupplier(name);
        db().execute(
            "UPDATE chart_of_accounts SET state_region = ?, phone = ?, address = ?, gstin = ? WHERE code = ?",
            {state, phone.isEmpty() ? QVariant() : phone, address.isEmpty() ? QVariant() : address,
             gstin.isEmpty() ? QVariant() : gstin, code});
        return code;
    }

    // The screen as the dashboard opens it: a page over another, in a shown window.
    void openScreen() {
        m_navigator = std::make_unique<Navigator>();
        m_navigator->push(new QWidget);
        m_screen = new PurchaseScreen;
        m_navigator->push(m_screen);
        m_navigator->resize(1366, 768);
        m_navigator->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_navigator.get()));
        m_driver = ui::ScreenDriver(m_screen);
    }

    QListView* catalogue() const { return m_driver.named<QListView>("purchaseCatalogList"); }
    PurchaseCatalogModel* catalogueModel() const {
        return qobject_cast<PurchaseCatalogModel*>(catalogue()->model());
    }
    QStringList listedNames() const {
        QStringList names;
        for (int r = 0; r < catalogue()->model()->rowCount(); ++r)
            names << catalogue()->model()->index(r, 0).data().toString();
        return names;
    }
    // Taps the listed product called `name`, the dialog answering with the two texts (or
    // cancelling when `confirm` is false).
    void addToCart(const QString& name, const QString& qty, const QString& cost, bool confirm = true) {
        if (confirm)
            PurchaseQuantityDialog::testHook().answerNext(RestockAnswer{qty, cost});
        const int row = int(listedNames().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
        const QModelIndex index = catalogue()->model()->index(row, 0);
        catalogue()->scrollTo(index);
        QTest::mouseClick(catalogue()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          catalogue()->visualRect(index).center());
    }
    // A click on the minus (-1) or plus (+1) of cart line `row`.
    void step(int row, int direction) const {
        auto* list = m_driver.named<QListView>("purchaseCartList");
        const QRect line = list->visualRect(list->model()->index(row, 0));
        const QRect target =
            direction > 0 ? PurchaseCartDelegate::plusRect(line) : PurchaseCartDelegate::minusRect(line);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, target.center());
    }
    // The cart as "id|qty|cost|tax".
    QStringList cartLines() const {
        QStringList lines;
        for (const purchase::CartLine& l : m_screen->purchaseCart())
            lines << QStringLiteral("%1|%2|%3|%4")
                         .arg(QString::number(l.id), QString::number(l.qty), QString::number(l.cost),
                              QString::number(l.taxPercent));
        return lines;
    }
    void pickSupplier(qint64 code) {
        SupplierPickerDialog::testHook().answerNext({.kind = SupplierPick::Kind::Picked, .code = code});
        m_driver.click("purchaseSupplierCard");
    }
    void typeBillNo(const QString& text) const { m_driver.type("purchaseBillNo", text); }
    void save() const { m_driver.click("purchaseSaveButton"); }

    // The notice shown over the window, as its text, or empty text when none shows.
    QString toastText() const {
        for (QWidget* toast : m_navigator->findChildren<QWidget*>("appToast"))
            if (toast->isVisible())
                return toast->findChild<QLabel*>("appToastText")->text();
        return QString();
    }
    QString toastIcon() const {
        for (QWidget* toast : m_navigator->findChildren<QWidget*>("appToast"))
            if (toast->isVisible())
                return toast->property("toastIcon").toString();
        return QString();
    }
    // The tax rows shown, each as its label and value, then the grand total.
    QStringList totalsShown() const {
        QStringList shown;
        for (const char* row :
             {"purchaseSubtotal", "purchaseCgst", "purchaseSgst", "purchaseIgst", "purchaseVat"})
            if (m_driver.isShown(QLatin1String(row) + "Row"))
                shown << m_driver.textOf(QLatin1String(row) + "Label") + " " +
                             m_driver.textOf(QLatin1String(row) + "Value");
        shown << m_driver.textOf("purchaseGrandTotalLabel") + " " + m_driver.textOf("purchaseGrandTotal");
        return shown;
    }
    QStringList enabledChips() const {
        QStringList chips;
        for (const char* mode : {"CASH", "UPI", "CREDIT"})
            if (m_driver.named<QPushButton>(QStringLiteral("purchaseMode") + mode)->isEnabled())
                chips << mode;
        return chips;
    }

    QStringList rows(const QString& sql, const sqlite::Args& args = {}) {
        return rowsAsText(db(), sql, args);
    }
    // Every table a posting writes or advances.
    QStringList everything() { return booksSnapshot(db()); }

    // Every statement on the helper's handle is interrupted, so that any read fails: at once, or
    // (with `afterNextCommit`) from the first statement after the next COMMIT.
    void failStatements(bool afterNextCommit) {
        s_failing = !afterNextCommit;
        s_sawCommit = false;
        sqlite3* handle = db().handle();
        sqlite3_progress_handler(
            handle, 1, [](void*) { return s_failing ? 1 : 0; }, nullptr);
        if (!afterNextCommit)
            return;
        sqlite3_trace_v2(
            handle, SQLITE_TRACE_STMT,
            [](unsigned, void*, void* statement, void*) {
                const QByteArray sql(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
                if (s_sawCommit)
                    s_failing = true;
                else if (sql.startsWith("COMMIT"))
                    s_sawCommit = true;
                return 0;
            },
            nullptr);
    }
    void stopFailingStatements() {
        s_failing = false;
        sqlite3_progress_handler(db().handle(), 0, nullptr, nullptr);
        sqlite3_trace_v2(db().handle(), 0, nullptr, nullptr);
    }
    static inline bool s_failing = false;
    static inline bool s_sawCommit = false;

    ui::DialogAnswers m_answers;
    ScopedFakePrintDialog m_printer;
    StockBaseline m_baseline;
    bool m_company = false;
    std::unique_ptr<Navigator> m_navigator;
    QPointer<PurchaseScreen> m_screen;
    ui::ScreenDriver m_driver{nullptr};
};

} // namespace testing_support
