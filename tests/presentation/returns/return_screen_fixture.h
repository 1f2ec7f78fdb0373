// Fixture of the return note screens' tests: a set-up company with a supplier, a customer and two
// products, a credit purchase and a credit sale to return against, the recording print dialog,
// the screen shown at a desktop's size, clicks on its three columns, and the books check after
// every test.
#pragma once

#include "data/stores/return_notes_store.h"
#include "presentation/returns/pick_list_model.h"
#include "presentation/returns/return_line_delegate.h"
#include "presentation/returns/return_lines_model.h"
#include "presentation/returns/return_note_screen.h"
#include "presentation/widgets/snack_bar.h"
#include "support/books_check.h"
#include "support/company_fixture.h"
#include "support/fake_print_dialog.h"
#include "support/fresh_database.h"
#include "support/posting_scenarios.h"
#include "support/schema_probe.h"
#include "support/ui/screen_driver.h"
#include "support/ui/snack_reading.h"

#include <QLabel>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace testing_support {

inline const QString kPurchaseDay = QStringLiteral("2026-12-10T09:00:00.000");

class ReturnScreenTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    }
    void TearDown() override {
        m_screen.reset();
        if (m_company)
            expectBooksBalance(db(), m_baseline);
        FreshDatabaseTest::TearDown();
    }

    // The company, its two parties (the supplier in `supplierState`) and two products with no stock.
    void company(const CompanyOptions& options = {}, const QString& supplierState = "TAMIL NADU") {
        m_company = true;
        setUpCompany(options);
        m_supplier = addSupplier("RAVI DISTRIBUTORS", supplierState);
        m_customer = addCustomer("MEENA STORES");
        m_widget = product("WIDGET", 18.0);
        m_gadget = product("GADGET", 5.0);
    }

    qint64 product(const QString& name, double taxPercent) {
        const qint64 id = addProduct(name, 0.0, 0.0, 0.0, taxPercent);
        m_baseline.stockWithoutMovements.insert(id, 0.0);
        return id;
    }

    // A purchase of (product, qty, rate) lines, tax on, filed under `party` ("CREDIT" for a
    // supplier, "CASH" for a cash account); yields its stock document id.
    qint64 purchase(const QList<std::tuple<qint64, double, double>>& lines, std::optional<qint64> party = {},
                    const QString& billNo = "SB-1") {
        KeyedRows items;
        double subtotal = 0.0;
        for (const auto& [id, qty, rate] : lines) {
            items << QVariantMap{{"id", id}, {"qty", qty}, {"cost", rate}, {"name", "ITEM"}};
            subtotal += qty * rate;
        }
        const qint64 filed = party.value_or(m_supplier);
        const QString mode = filed == m_supplier ? "CREDIT" : "CASH";
        DatabaseHelper::instance().executePurchaseAndAddStock(mode, items, std::nullopt, filed, kPurchaseDay,
                                                              subtotal, billNo, true, kPurchaseDay);
        return lastDocument("INWARD");
    }

    // A sale of (product, qty, price) lines at each product's tax, on credit to the customer or in
    // cash filed under `party`; yields its stock document id.
    qint64 sale(const QList<std::tuple<qint64, double, double>>& lines, std::optional<qint64> party = {}) {
        QList<SaleLine> saleLines;
        for (const auto& [id, qty, price] : lines)
            saleLines << SaleLine{id, qty, price, id == m_widget ? 18.0 : 5.0};
        const qint64 filed = party.value_or(m_customer);
        return recordSale(db(), saleLines, filed, filed == m_customer ? "CREDIT" : "CASH");
    }

    qint64 lastDocument(const QString& direction) {
        return db()
            .rawQueryFirst("SELECT MAX(id) AS id FROM inventory_vouchers WHERE voucher_direction = ? AND "
                           "parent_voucher_id IS NULL",
                           {direction})
            .value("id")
            .toLongLong();
    }

    QString numberOf(qint64 documentId) {
        return db()
            .rawQueryFirst("SELECT voucher_number FROM inventory_vouchers WHERE id = ?", {documentId})
            .value("voucher_number")
            .toString();
    }

    template <class Screen> Screen& open() {
        auto* screen = new Screen;
        m_screen.reset(screen);
        m_screen->resize(1400, 900);
        m_screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
        m_driver = ui::ScreenDriver(m_screen.get());
        return *screen;
    }

    // Clicks the row of `view` whose model row satisfies `match`; false when there is none.
    bool clickRow(const QString& viewName, const std::function<bool(const QVariantMap&)>& match) {
        auto* view = m_driver.named<QListView>(viewName);
        auto* model = static_cast<PickListModel*>(view->model());
        for (int i = 0; i < model->rowCount(); ++i) {
            if (!match(model->rowAt(i)))
                continue;
            const QModelIndex index = model->index(i);
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            return true;
        }
        return false;
    }
    bool pickAccount(qint64 code) {
        return clickRow("returnAccounts",
                        [code](const QVariantMap& r) { return r["code"].toLongLong() == code; });
    }
    bool pickDocument(qint64 id) {
        return clickRow("returnDocuments", [id](const QVariantMap& r) { return r["id"].toLongLong() == id; });
    }
    // Clicks a line's plus (delta +1) or minus (-1) button `times` times.
    void step(int row, int delta, int times = 1) {
        auto* view = m_driver.named<QListView>("returnLines");
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        const QPoint at =
            (delta > 0 ? ReturnLineDelegate::plusRect(rect) : ReturnLineDelegate::minusRect(rect)).center();
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    // The codes the account column shows, in order.
    QList<qint64> shownCodes() {
        QList<qint64> codes;
        auto* model = static_cast<PickListModel*>(m_driver.named<QListView>("returnAccounts")->model());
        for (const QVariantMap& row : model->rows())
            codes << row["code"].toLongLong();
        return codes;
    }
    QList<qint64> shownDocuments() {
        QList<qint64> ids;
        auto* model = static_cast<PickListModel*>(m_driver.named<QListView>("returnDocuments")->model());
        for (const QVariantMap& row : model->rows())
            ids << row["id"].toLongLong();
        return ids;
    }
    QString text(const QString& name) { return m_driver.textOf(name); }
    bool shown(const QString& name) { return m_driver.isShown(name); }

    QString snackText() const { return ui::shownSnackText(m_screen.get()); }
    QColor snackColour() const { return ui::snackColourOf(m_screen.get()); }

    QStringList rows(const QString& sql, const sqlite::Args& args = {}) {
        return rowsAsText(db(), sql, args);
    }

    bool m_company = false;
    StockBaseline m_baseline;
    qint64 m_supplier = 0;
    qint64 m_customer = 0;
    qint64 m_widget = 0;
    qint64 m_gadget = 0;
    ScopedFakePrintDialog m_dialog;
    std::unique_ptr<ReturnNoteScreen> m_screen;
    ui::ScreenDriver m_driver{nullptr};
};

} // namespace testing_support
