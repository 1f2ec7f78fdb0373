// Fixture of the receipt and payment screen tests: a set-up company with a customer and a
// supplier, the screen shown as an operator's window, and the moves of its walk (picking a party,
// typing an allocation, allocate full) on the real widgets.
#pragma once

#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/settlement/allocation_grid_model.h"
#include "presentation/settlement/party_picker_dialog.h"
#include "presentation/settlement/settlement_screen.h"
#include "presentation/settlement/settlement_slip_dialog.h"
#include "support/settlement_scenarios.h"
#include "support/ui/screen_driver.h"

#include <QLineEdit>
#include <QListView>
#include <QTableView>

namespace testing_support {

class SettlementScreenTest : public LedgerScreenTest {
protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        m_customer = addCustomer("MEENA STORES");
        m_supplier = addSupplier("RAVI DISTRIBUTORS");
    }
    void TearDown() override {
        m_screen.reset();
        EXPECT_EQ(registerDisagreements(db()), QStringList());
        LedgerScreenTest::TearDown();
    }

    template <class Screen> SettlementScreen& open() {
        m_screen = std::make_unique<Screen>();
        showScreen(*m_screen);
        m_driver = ui::ScreenDriver(m_screen.get());
        return *m_screen;
    }
    SettlementScreen& receipts() { return open<CashReceiptScreen>(); }
    SettlementScreen& payments() { return open<CashPaymentScreen>(); }

    PartyPickerDialog* picker() const { return m_screen->findChild<PartyPickerDialog*>(); }

    PartyPickerDialog* openPicker() {
        m_driver.click("settlementPartyButton");
        PartyPickerDialog* d = picker();
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(d && QTest::qWaitFor([d] { return d->isVisible(); }));
        return d;
    }

    // Clicks the picker's entry of that name.
    void clickPickerEntry(PartyPickerDialog* d, const QString& name) {
        QListView* list = d->list();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data().toString() != name)
                continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualRect(index).center());
            ASSERT_TRUE(QTest::qWaitFor([this] { return picker() == nullptr; }));
            return;
        }
        ADD_FAILURE() << "no entry " << name.toStdString();
    }

    void pickParty(const QString& name) {
        PartyPickerDialog* d = openPicker();
        ASSERT_NE(d, nullptr);
        clickPickerEntry(d, name);
    }

    // The receipt screen with the customer's one bill of 500.00 fetched into the grid and `amount`
    // typed as the voucher's amount; yields the bill's number.
    QString fetchOneBillOnReceipts(const QString& amount) {
        const QString bill = creditSaleBill(db(), m_customer, 500.0);
        receipts();
        pickParty("MEENA STORES");
        m_driver.click("settlementFetchBills");
        m_driver.type("settlementAmount", amount);
        return bill;
    }

    QTableView* gridView() const { return m_driver.named<QTableView>("settlementGrid"); }
    AllocationGridModel* grid() const { return m_screen->grid(); }
    QModelIndex cell(int row, int column) const { return grid()->index(row, column); }

    // The editor of a cell, opened as a click on it opens it.
    QLineEdit* editorOf(int row, int column) {
        const QModelIndex index = cell(row, column);
        gridView()->setCurrentIndex(index);
        if (!gridView()->indexWidget(index))
            gridView()->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(gridView()->indexWidget(index));
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    // Opens the cell's editor and types `text` over what it holds, as the keyboard gives it.
    void typeInto(int row, int column, const QString& text) {
        QLineEdit* editor = editorOf(row, column);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }
    void typeAllocation(int row, const QString& text) {
        typeInto(row, AllocationGridModel::AllocateColumn, text);
    }
    // Types into a line edit of the form as the keyboard gives it, whatever its validator keeps.
    void keyIn(const QString& name, const QString& text) {
        auto* edit = m_driver.named<QLineEdit>(name);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // A click on the row's green button.
    void allocateFull(int row) {
        const QModelIndex index = cell(row, AllocationGridModel::FullColumn);
        gridView()->scrollTo(index);
        QTest::mouseClick(gridView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          gridView()->visualRect(index).center());
    }
    // A click on the history's one voucher; the slip it opened, nullptr when there is none.
    SettlementSlipDialog* openTheOneSlip() {
        auto* list = m_driver.named<QListView>("settlementHistoryList");
        EXPECT_EQ(list->model()->rowCount(), 1);
        if (list->model()->rowCount() != 1)
            return nullptr;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(0, 0)).center());
        return m_screen->findChild<SettlementSlipDialog*>();
    }
    QString allocationOf(int row) const {
        return cell(row, AllocationGridModel::AllocateColumn).data().toString();
    }
    QString remaining() const { return m_driver.textOf("settlementRemaining"); }
    QString allocated() const { return m_driver.textOf("settlementTotalAllocated"); }
    bool saveEnabled() const { return m_driver.named<QWidget>("settlementSave")->isEnabled(); }
    bool remainingSettled() const {
        return m_driver.named<QWidget>("settlementRemaining")->property("settled").toBool();
    }

    QStringList knockOffs() {
        return rows("SELECT voucher_number, bill_no, amount, account_sign FROM party_outstanding_ledger "
                    "WHERE clearing_voucher_id IS NOT NULL ORDER BY id");
    }

    qint64 m_customer = 0;
    qint64 m_supplier = 0;
    std::unique_ptr<SettlementScreen> m_screen;
    ui::ScreenDriver m_driver{nullptr};
};

} // namespace testing_support
