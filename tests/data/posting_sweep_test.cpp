// Every posting is one transaction (B6 of books.h): whichever of its writes fails, nothing of it
// stays. Each posting is run once to count its writes, then once more for each write with that
// write made to fail; every such run must be refused with the storage error and leave every table
// as it was, and the books balance after them all.
#include "data/database_helper.h"
#include "data/stores/journal_store.h"
#include "data/stores/party_store.h"
#include "data/stores/product_store.h"
#include "data/stores/settlement_store.h"
#include "posting_test_fixture.h"
#include "support/failing_statement.h"
#include "support/posting_scenarios.h"

#include <functional>

using namespace testing_support;

namespace {

const QString kNow = QStringLiteral("2026-12-15T10:00:00.000");

class PostingSweepTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company({.cash = 5000, .bank = 5000});
        m_customer = addCustomer("MEENA STORES");
        m_supplier = addSupplier("RAVI TRADERS");
        m_soap = product("SOAP", 60.0, 100.0, 50.0, 18.0);
        m_expense = expenseHead("POWER");
        m_sale = recordSale(db(), {{m_soap, 5, 150.0, 18.0}}, m_customer, "CREDIT");
        m_purchase =
            db().rawQueryFirst(
                    QStringLiteral("SELECT id FROM inventory_vouchers WHERE voucher_number = ?"),
                    {helper().executePurchaseAndAddStock(
                        "CREDIT", {{{"id", m_soap}, {"qty", 10.0}, {"cost", 100.0}, {"name", "SOAP"}}},
                        std::nullopt, m_supplier, kNow, 1000.0, "RT-1", true, kNow)})
                .value("id")
                .toLongLong();
    }

    // Runs `post` with each of its writes failing in turn; `post` takes the run's number, so that
    // what must be new on each run (a code, a name) is.
    void sweep(const char* name, const std::function<void(int)>& post) {
        SCOPED_TRACE(name);
        const int writes = writesOf(db(), [&] { post(0); });
        ASSERT_GT(writes, 1);
        for (int failing = 1; failing <= writes; ++failing) {
            SCOPED_TRACE(testing::Message() << "write " << failing << " of " << writes);
            const QStringList before = everything();
            FailingStatement fault(db(), failing);
            EXPECT_THROW(post(failing), sqlite::DatabaseError);
            EXPECT_FALSE(fault.failed().isEmpty());
            EXPECT_EQ(everything(), before) << fault.failed().toStdString();
        }
        EXPECT_EQ(booksProblems(db(), m_baseline), QStringList());
    }

    qint64 m_customer = 0, m_supplier = 0, m_soap = 0, m_expense = 0, m_sale = 0, m_purchase = 0;
};

TEST_F(PostingSweepTest, AWriteThatFailsAnywhereInAPostingLeavesNothingOfIt) {
    sweep("a sale on credit", [&](int) {
        recordSale(db(), {{m_soap, 1, 150.0, 18.0}}, m_customer, "CREDIT");
    });
    // The bill and the sale's own settlement of it land with the sale or not at all.
    sweep("a sale paid by UPI to a named customer", [&](int) {
        recordSale(db(), {{m_soap, 1, 150.0, 18.0}}, m_customer, "UPI");
    });
    sweep("a purchase on credit", [&](int) {
        helper().executePurchaseAndAddStock("CREDIT", {{{"id", m_soap}, {"qty", 2.0}, {"cost", 90.0}}},
                                            std::nullopt, m_supplier, kNow, 180.0, "RT-2", true, kNow);
    });
    sweep("a purchase return on credit", [&](int) {
        helper().executePurchaseReturnAndSubtractStock(
            m_purchase, "CREDIT", "Short expiry",
            {{{"id", m_soap}, {"qty", 1.0}, {"purchase_price", 100.0}, {"tax_percent", 18.0}}}, 1001, 118.0,
            18.0, m_supplier, {9.0, 9.0, 0.0, 0.0});
    });
    sweep("a sales return on credit", [&](int) {
        helper().executeSalesReturnAndAddStock(
            m_sale, "CREDIT", "Damaged",
            {{{"id", m_soap}, {"qty", 1.0}, {"selling_price", 150.0}, {"tax_percent", 18.0}}}, 1001, 177.0,
            27.0, m_customer, {13.5, 13.5, 0.0, 0.0});
    });
    sweep("an expense",
          [&](int) { helper().executeExpensePayment(m_expense, "Power bill", 1001, 250.0, kNow); });
    sweep("a journal entry", [&](int) {
        JournalStore(db()).post({.debitCode = m_expense,
                                 .creditCode = 1002,
                                 .amount = 75.5,
                                 .narration = "Charges",
                                 .voucherDate = kNow});
    });
    for (const settlement::Kind kind : {settlement::Kind::Receipt, settlement::Kind::Payment}) {
        const bool receipt = kind == settlement::Kind::Receipt;
        sweep(receipt ? "a receipt" : "a payment", [&](int) {
            SettlementStore(db()).postSettlement(
                {.kind = kind,
                 .partyCode = receipt ? m_customer : m_supplier,
                 .cashOrBankCode = 1001,
                 .amount = 40.0,
                 .narration = "On account",
                 .voucherDate = kNow,
                 .rows = {{.manual = true, .allocationText = "40", .side = -1}}});
        });
    }
    sweep("a customer with an opening balance and its bills", [&](int run) {
        PartyStore(db()).createParty(parties::customerKind(),
                                     {.name = QStringLiteral("NEW CUSTOMER %1").arg(run)}, 300.0,
                                     {{QStringLiteral("OB-%1").arg(run), "2026-04-01", 300.0}}, kNow);
    });
    sweep("a product with opening stock", [&](int run) {
        ProductStore(db()).createProduct({.name = QStringLiteral("ITEM %1").arg(run),
                                          .itemCode = QStringLiteral("IT%1").arg(run),
                                          .barcode = QStringLiteral("890%1").arg(run),
                                          .sellingPrice = 20.0,
                                          .costRate = 12.5,
                                          .stock = 4,
                                          .taxPercent = 5.0},
                                         QString::number(700 + run), kNow);
    });
}

} // namespace
