// The counter's screen fixture: a set-up company whose products carry opening stock dated
// 2026-04-01, a customer, the screen in a shown window with its dialogs answered and its prints
// caught, and small drivers of the catalogue, the dialogs and the cart.
#pragma once

#include "data/stores/product_store.h"
#include "presentation/billing/add_to_cart_dialog.h"
#include "presentation/billing/billing_screen.h"
#include "presentation/billing/cart_line_dialog.h"
#include "presentation/billing/cart_model.h"
#include "presentation/billing/catalogue_model.h"
#include "presentation/billing/customer_lookup_dialog.h"
#include "presentation/billing/profit_preview_dialog.h"
#include "presentation/widgets/snack_bar.h"
#include "support/books_check.h"
#include "support/company_fixture.h"
#include "support/fake_print_dialog.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"
#include "support/ui/snack_reading.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace testing_support {

class BillingScreenTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        setUpCompany(companyOptions());
        m_ink = stocked("INK", "INK-01", 40.0, 50.0, 4, 5.0);
        m_pen = stocked("PEN", "PEN-02", 10.0, 12.0, 20, 18.0, "BOX");
        m_customer = addCustomer("MEENA STORES");
        db().execute("UPDATE chart_of_accounts SET phone = '9840012345', address = '4 BAZAAR ST', "
                     "gstin = '33BBBBB1111B1Z1' WHERE code = ?",
                     {m_customer});
    }
    void TearDown() override {
        m_screen.reset();
        expectBooksBalance(db());
        FreshDatabaseTest::TearDown();
    }
    virtual CompanyOptions companyOptions() const { return {}; }

    // A product with its opening stock as the product master writes it.
    qint64 stocked(const QString& name, const QString& code, double cost, double price, qint64 stock,
                   double taxPercent, const QString& unit = "PCS") {
        return ProductStore(db()).createProduct({.name = name,
                                                 .itemCode = code,
                                                 .barcode = code + "-BC",
                                                 .sellingPrice = price,
                                                 .costRate = cost,
                                                 .stock = stock,
                                                 .taxPercent = taxPercent,
                                                 .unit = unit},
                                                code, "2026-04-01T09:00:00.000");
    }

    BillingScreen& open() {
        m_screen.reset();
        m_screen = std::make_unique<BillingScreen>();
        m_screen->resize(1400, 900);
        m_screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
        m_driver = ui::ScreenDriver(m_screen.get());
        return *m_screen;
    }

    template <class D> D* dialog() const {
        const QList<D*> found = m_screen->window()->findChildren<D*>();
        for (D* d : found)
            if (d->isVisible())
                return d;
        return nullptr;
    }

    // The catalogue's names as shown, in order.
    QStringList shownNames() const {
        QStringList out;
        CatalogueModel* model = m_screen->catalogueModel();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row).data().toString();
        return out;
    }

    // Taps the catalogue row of `name` and waits for the add dialog.
    AddToCartDialog* tapProduct(const QString& name) {
        const int row = int(shownNames().indexOf(name));
        EXPECT_GE(row, 0) << name.toStdString();
        auto* view = m_driver.named<QListView>("catalogueList");
        const QModelIndex index = m_screen->catalogueModel()->index(row);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        AddToCartDialog* d = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (d = dialog<AddToCartDialog>()) != nullptr; }));
        return d;
    }

    // Taps the catalogue row of `name` and the cart's first remove mark; true when neither opened a
    // dialog nor changed the cart (a stored sale's screen until NEW).
    bool tapsChangeNothing(const QString& name) {
        const QStringList before = cartText();
        auto* view = m_driver.named<QListView>("catalogueList");
        const QModelIndex index = m_screen->catalogueModel()->index(int(shownNames().indexOf(name)));
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        auto* cart = m_driver.named<QTableView>("cartTable");
        const QModelIndex remove = cart->model()->index(0, CartModel::RemoveColumn);
        QTest::mouseClick(cart->viewport(), Qt::LeftButton, {}, cart->visualRect(remove).center());
        QTest::qWait(50);
        return dialog<AddToCartDialog>() == nullptr && dialog<CartLineDialog>() == nullptr &&
               cartText() == before;
    }

    // Fills the add dialog and presses "ADD TO CART TRAY"; yields the dialog if it stayed open.
    AddToCartDialog* add(const QString& name, const QString& qty, const QString& price = QString(),
                         const QString& reference = QString()) {
        AddToCartDialog* d = tapProduct(name);
        if (!d)
            return nullptr;
        ui::ScreenDriver in(d);
        in.type("addQuantity", qty);
        if (!price.isNull())
            in.type("addPrice", price);
        in.type("addReference", reference);
        in.click("addConfirm");
        QTest::qWait(0);
        return dialog<AddToCartDialog>();
    }

    // Taps a cart line (not its remove mark) and waits for the line dialog.
    CartLineDialog* tapLine(int row, int column = 0) {
        auto* view = m_driver.named<QTableView>("cartTable");
        const QModelIndex index = view->model()->index(row, column);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        CartLineDialog* d = nullptr;
        // The remove mark opens nothing: a short wait that finds no dialog is that answer.
        return QTest::qWaitFor([&] { return (d = dialog<CartLineDialog>()) != nullptr; }, 300) ? d : nullptr;
    }

    QStringList cartText() const {
        QStringList out;
        for (const BillingCartLine& l : m_screen->cart())
            out << QStringLiteral("%1 x%2 @%3 [%4]")
                       .arg(l.name, QString::number(l.qty), QString::number(l.price), l.itemReference);
        return out;
    }

    QString snackText() const { return ui::shownSnackText(m_screen.get()); }
    QColor snackColour() const { return ui::snackColourOf(m_screen.get()); }

    QStringList rows(const QString& sql, const sqlite::Args& args = {}) {
        return rowsAsText(db(), sql, args);
    }

    void save() {
        m_driver.click("saveButton");
        QTest::qWait(0);
    }

    std::unique_ptr<BillingScreen> m_screen;
    ui::ScreenDriver m_driver{nullptr};
    ui::DialogAnswers m_answers;
    ScopedFakePrintDialog m_print;
    qint64 m_ink = 0;
    qint64 m_pen = 0;
    qint64 m_customer = 0;
};

} // namespace testing_support
