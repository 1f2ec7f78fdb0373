// The product master's screen fixture: a set-up company, the screen pushed over a page standing
// for the dashboard in a shown window, every dialog answered by the test, and small readers of
// what the screen shows.
#pragma once

#include "domain/product_rules.h"
#include "presentation/products/alternate_item_lookup_dialog.h"
#include "presentation/products/import_review_dialog.h"
#include "presentation/products/inventory_screen.h"
#include "presentation/products/product_edit_delegate.h"
#include "presentation/products/product_list_model.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/snack_bar.h"
#include "support/books_check.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/fake_file_open_dialog.h"
#include "support/ui/screen_driver.h"
#include "support/ui/snack_reading.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace testing_support {

class InventoryScreenTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 5, 123)));
        resetHooks();
    }
    void TearDown() override {
        m_navigator.reset();
        resetHooks();
        FreshDatabaseTest::TearDown();
    }
    static void resetHooks() {
        AlternateItemLookupDialog::testHook().reset();
        ImportReviewDialog::testHook().reset();
    }

    // The screen as the dashboard opens it: a page over another, in a shown window.
    void openScreen() {
        m_navigator = std::make_unique<Navigator>();
        m_navigator->push(new QWidget);
        m_screen = new InventoryScreen;
        m_navigator->push(m_screen);
        m_navigator->resize(1366, 768);
        m_navigator->show();
        m_driver = ui::ScreenDriver(m_screen);
    }

    // A product written straight into the file, with its stock but no movement behind it.
    qint64 storeProduct(const QString& name, const QVariant& code, const QVariant& barcode, double stock = 0,
                        const QVariant& unit = QStringLiteral("PCS"), const QVariant& tax = 18.0) {
        db().execute("INSERT INTO products (name, item_code, barcode, purchase_price, selling_price, "
                     "stock_quantity, tax_percent, unit) VALUES (?, ?, ?, 10.0, 12.0, ?, ?, ?)",
                     {name, code, barcode, stock, tax, unit});
        const qint64 id = db().lastInsertRowId();
        m_baseline.stockWithoutMovements.insert(id, stock);
        return id;
    }

    ProductListModel* listModel() const {
        auto* table = m_driver.named<QTableView>("inventoryTable");
        return table ? qobject_cast<ProductListModel*>(table->model()) : nullptr;
    }
    // Each shown row's cells joined by "|", the edit column left out.
    QStringList shownRows() const {
        QStringList rows;
        const QAbstractItemModel* model = m_driver.named<QTableView>("inventoryTable")->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < ProductListModel::EditColumn; ++c)
                cells << model->index(r, c).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }
    // A click on the edit control the list draws on `row`.
    void clickEdit(int row) const {
        auto* table = m_driver.named<QTableView>("inventoryTable");
        ASSERT_NE(table, nullptr);
        ASSERT_LT(row, table->model()->rowCount());
        const QModelIndex index = table->model()->index(row, ProductListModel::EditColumn);
        table->scrollTo(index);
        const QPoint at = ProductEditDelegate::controlRect(table->visualRect(index)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void clickSave() const { m_driver.click("inventorySaveButton"); }

    // The check message under a field, or empty text when none shows.
    QString errorOf(const QString& field) const {
        auto* label = m_driver.named<QLabel>(field + "Error");
        return label && label->isVisibleTo(m_screen) ? label->text() : QString();
    }
    QString snackText() const { return ui::shownSnackText(m_screen); }
    void expectSuccessMessage(const QString& text) const {
        EXPECT_EQ(snackText(), text);
        if (const SnackBar* bar = SnackBar::of(m_screen)) {
            EXPECT_EQ(bar->colour(), theme::kSuccess);
            EXPECT_EQ(bar->durationMs(), 4000);
        }
    }
    // The texts of the fault dialogs shown so far.
    QStringList faults() const {
        QStringList texts;
        for (const MessageRequest& m : m_answers.messagesShown()) {
            EXPECT_EQ(m.title, "TRANSACTION FAULT");
            EXPECT_EQ(m.buttonText, "ACKNOWLEDGE");
            texts << m.text;
        }
        return texts;
    }

    // One more fault dialog than `shown`, reading `fault`; nothing written since `before`; idle.
    void expectRefused(int& shown, const QString& fault, const QStringList& before) {
        const QStringList texts = faults();
        ASSERT_EQ(texts.size(), ++shown);
        EXPECT_EQ(texts.last(), fault);
        EXPECT_EQ(writtenTables(), before);
        EXPECT_TRUE(snackText().isEmpty());
        expectIdle();
    }

    // Nothing is running: the flag is down and every control it holds is usable again.
    void expectIdle() const {
        EXPECT_FALSE(m_screen->isBusy());
        auto* save = m_driver.named<QPushButton>("inventorySaveButton");
        EXPECT_TRUE(save->isEnabled());
        EXPECT_NE(save->text(), "PROCESSING ENGINE...");
        EXPECT_TRUE(m_driver.named<QWidget>("inventoryUnit")->isEnabled());
        EXPECT_TRUE(m_driver.named<QWidget>("inventoryHeaderImportButton")->isEnabled());
        EXPECT_TRUE(m_driver.named<QWidget>("inventoryListImportButton")->isEnabled());
    }
    void expectNewItemMode() const {
        EXPECT_EQ(m_screen->editedProductId(), std::nullopt);
        EXPECT_EQ(m_driver.textOf("inventoryFormHeading"), "NEW ITEM SPECIFICATION");
        EXPECT_FALSE(m_driver.isShown("inventoryCancelEdit"));
        EXPECT_EQ(m_driver.textOf("inventorySaveButton"), "SAVE PRODUCT");
        EXPECT_FALSE(m_driver.named<QLineEdit>("inventoryCostRate")->isReadOnly());
        EXPECT_FALSE(m_driver.named<QLineEdit>("inventoryStock")->isReadOnly());
    }
    // The form's fields in order: name, item code, barcode, alternate, selling, cost, stock, tax, unit.
    QStringList formTexts() const {
        QStringList texts;
        for (const char* name : {"inventoryName", "inventoryItemCode", "inventoryBarcode",
                                 "inventoryAlternateCode", "inventorySellingPrice", "inventoryCostRate",
                                 "inventoryStock", "inventoryTax", "inventoryUnit"})
            texts << m_driver.textOf(name);
        return texts;
    }
    QStringList startingForm(const QString& tax = "18.0") const {
        return {"", "", "", "", "0.0", "0.0", "0", tax, "PCS"};
    }

    QString suffix() const { return products::postingSuffix(m_now->toMSecsSinceEpoch()); }
    QString nowText() const { return "2026-12-15T10:30:05.123"; }
    QStringList rows(const QString& sql, const sqlite::Args& args = {}) {
        return rowsAsText(db(), sql, args);
    }
    // Every table a save may write, as text, to compare before and after a refused one.
    QStringList writtenTables() {
        QStringList all;
        for (const char* sql :
             {"SELECT * FROM products ORDER BY id", "SELECT * FROM inventory_vouchers ORDER BY id",
              "SELECT * FROM inventory_voucher_items ORDER BY id",
              "SELECT * FROM voucher_headers ORDER BY id", "SELECT * FROM voucher_lines ORDER BY id",
              "SELECT code, current_balance FROM chart_of_accounts ORDER BY code"})
            all << rows(sql);
        return all;
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    ui::DialogAnswers m_answers;
    ui::ScopedFakeFileOpenDialog m_files;
    StockBaseline m_baseline;
    std::unique_ptr<Navigator> m_navigator;
    QPointer<InventoryScreen> m_screen;
    ui::ScreenDriver m_driver{nullptr};
};

// The product master's two success messages.
inline const QString kProductCreated =
    QStringLiteral("🎉 Product and associated ledger entries posted successfully!");
inline const QString kProductUpdated = QStringLiteral("🎉 Product parameters updated successfully!");

// The product master over a set-up company.
class InventoryCompanyTest : public InventoryScreenTest {
protected:
    void SetUp() override {
        InventoryScreenTest::SetUp();
        setUpCompany();
    }
};

} // namespace testing_support
