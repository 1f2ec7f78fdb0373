// The return notes' caps: what a document still holds for a return, in whole units, counted as
// the postings' guards count, so that a cap-sized note always passes and one unit more never does.
#include "data/posting_test_fixture.h"
#include "data/stores/return_notes_store.h"
#include "support/posting_scenarios.h"

using namespace testing_support;

namespace {

// One fixed timestamp serves as both the purchase date and the supplier bill date of every
// purchase, so no test depends on the clock.
const QString kDay = QStringLiteral("2026-12-10T09:00:00.000");

class ReturnNotesStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company();
        m_supplier = addSupplier("RAVI DISTRIBUTORS");
        m_widget = product("WIDGET", 0.0, 0.0, 0.0);
        m_gadget = product("GADGET", 0.0, 0.0, 0.0);
    }

    // Posts a credit purchase at a cost of 10 per unit and sums the subtotal from the lines. For
    // example, {{widget, 10}, {gadget, 3}} gives 130. The new voucher's id is read back as MAX(id)
    // of inventory_vouchers, so it has to be the last inventory voucher written.
    qint64 purchase(const QList<std::pair<qint64, double>>& lines) {
        KeyedRows items;
        double subtotal = 0.0;
        for (const auto& [id, qty] : lines) {
            items << QVariantMap{{"id", id}, {"qty", qty}, {"cost", 10.0}, {"name", "ITEM"}};
            subtotal += qty * 10.0;
        }
        helper().executePurchaseAndAddStock("CREDIT", items, std::nullopt, m_supplier, kDay, subtotal,
                                            nextSupplierBillNo(db()), false, kDay);
        return db().rawQueryFirst("SELECT MAX(id) AS id FROM inventory_vouchers").value("id").toLongLong();
    }

    // Posts a purchase return of one product against the given purchase at price 10 with no tax.
    // The amount is qty * 10, so a note of 4 units is 40.
    void debitNote(qint64 purchaseId, qint64 product, double qty) {
        helper().executePurchaseReturnAndSubtractStock(purchaseId, "CASH", "",
                                                       {QVariantMap{{"id", product},
                                                                    {"name", "ITEM"},
                                                                    {"qty", qty},
                                                                    {"purchase_price", 10.0},
                                                                    {"tax_percent", 0.0}}},
                                                       1001, qty * 10.0, 0.0, m_supplier, {});
    }

    // A new store is built on the same database for each call, so the cap reflects every note
    // posted up to that point.
    int cap(qint64 document, qint64 product) {
        return ReturnNotesStore(db()).returnableCap(document, product);
    }

    qint64 m_supplier = 0;
    qint64 m_widget = 0;
    qint64 m_gadget = 0;
};

TEST_F(ReturnNotesStoreTest, TheCapIsWhatTheDocumentHeldLessEveryEarlierNote) {
    const qint64 bought = purchase({{m_widget, 10}, {m_gadget, 3}});
    const qint64 other = purchase({{m_widget, 7}});
    // Caps come back in the order of the product list asked for, and 999, which the purchase never
    // held, gets 0.
    EXPECT_EQ(ReturnNotesStore(db()).returnableCaps(bought, {m_widget, m_gadget, 999}),
              (QList<int>{10, 3, 0}));
    debitNote(bought, m_widget, 4);
    debitNote(bought, m_widget, 1);
    // Another purchase's notes and lines count only for it.
    debitNote(other, m_widget, 2);
    // 10 - 4 - 1 = 5 for the first purchase, while the other purchase's note only brings its own 7
    // down to 5.
    EXPECT_EQ(cap(bought, m_widget), 5);
    EXPECT_EQ(cap(bought, m_gadget), 3);
    EXPECT_EQ(cap(other, m_widget), 5);
    debitNote(bought, m_gadget, 3);
    EXPECT_EQ(cap(bought, m_gadget), 0);
}

TEST_F(ReturnNotesStoreTest, AProductOnTwoLinesOfTheDocumentCountsBoth) {
    const qint64 bought = purchase({{m_widget, 2}, {m_widget, 3}});
    EXPECT_EQ(cap(bought, m_widget), 5);
}

TEST_F(ReturnNotesStoreTest, PartUnitsAreCutDownSoTheCapNeverPassesTheGuard) {
    struct Case {
        double bought;
        double returned;
        int cap;
    };
    // Each case traced: 5.5 is cut to 5; 5.0 - 0.5 = 4.5 gives 4; 1.0 - 0.5 = 0.5 gives 0; and
    // 0.75 bought with nothing returned still gives 0.
    for (const Case& c : {Case{5.5, 0.0, 5}, Case{5.0, 0.5, 4}, Case{1.0, 0.5, 0}, Case{0.75, 0.0, 0}}) {
        SCOPED_TRACE(c.bought);
        const qint64 bought = purchase({{m_widget, c.bought}});
        if (c.returned > 0)
            debitNote(bought, m_widget, c.returned);
        EXPECT_EQ(cap(bought, m_widget), c.cap);
    }
}

TEST_F(ReturnNotesStoreTest, ANoteOfTheCapPassesTheGuardAndOneUnitMoreIsRefused) {
    const qint64 bought = purchase({{m_widget, 6}});
    debitNote(bought, m_widget, 2);
    // 6 bought less 2 returned leaves 4, so a note of 5 must be refused with nothing written, and
    // a note of exactly 4 must then pass and leave 0.
    const int shown = cap(bought, m_widget);
    ASSERT_EQ(shown, 4);
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(
        debitNote(bought, m_widget, shown + 1),
        "Debit Note Guard Constraint Breach: Attempted to return more than purchased "
        "(4.0 max).");
    debitNote(bought, m_widget, shown);
    EXPECT_EQ(cap(bought, m_widget), 0);
}

} // namespace
