// The counter across midnight: a sale keyed before it and saved after it stands at the moment of
// saving, after the stock it sold; a sale dated yesterday meets yesterday's closing stock; the
// item's ledger never runs below zero.
#include "billing_fixture.h"

#include "data/database_helper.h"

namespace testing_support {
namespace {

class BillingMidnightTest : public BillingScreenTest {
protected:
    // TEA with `stock` arriving at `arrival`, as the product master's opening.
    qint64 teaArriving(qint64 stock, const QString& arrival) {
        return ProductStore(db()).createProduct({.name = "TEA",
                                                 .itemCode = "TEA-03",
                                                 .barcode = "TEA-03-BC",
                                                 .sellingPrice = 30.0,
                                                 .costRate = 25.0,
                                                 .stock = stock,
                                                 .taxPercent = 5.0,
                                                 .unit = "PCS"},
                                                "TEA-03", arrival);
    }

    // The running totals of the product's ledger, oldest first.
    QList<double> runningTotals(qint64 product) {
        QList<double> out;
        for (const sqlite::Row& line : DatabaseHelper::instance().getProductMovementLedger(product, "TEA"))
            out << line.value("running_total").toDouble();
        return out;
    }

    QStringList saleDates() {
        return rows("SELECT v.voucher_date, h.voucher_date FROM inventory_vouchers v JOIN voucher_headers h "
                    "ON h.voucher_number = v.voucher_number WHERE v.voucher_direction = 'OUTWARD'");
    }
};

TEST_F(BillingMidnightTest, ASaleKeyedBeforeMidnightAndSavedAfterItStandsAtTheMomentOfSaving) {
    setNow(QDateTime(QDate(2026, 12, 16), QTime(23, 58)));
    const qint64 tea = teaArriving(2, "2026-12-16T23:59:00.000");
    open();
    EXPECT_EQ(m_driver.textOf("invoiceDateField"), "16-12-2026");

    setNow(QDateTime(QDate(2026, 12, 17), QTime(0, 1, 5, 250)));
    ASSERT_EQ(add("TEA", "2"), nullptr) << snackText().toStdString();
    save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_screen->isSaved(); }));
    EXPECT_EQ(saleDates(), QStringList({"2026-12-17T00:01:05.250|2026-12-17T00:01:05.250"}));
    EXPECT_EQ(m_screen->postedSale()->moment, *m_now);
    EXPECT_EQ(m_driver.textOf("invoiceDateField"), "17-12-2026");
    EXPECT_EQ(runningTotals(tea), QList<double>({2.0, 0.0}));
}

TEST_F(BillingMidnightTest, ASaleDatedYesterdaySeesYesterdaysClosingStock) {
    setNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    const qint64 tea = teaArriving(22, "2026-12-16T18:00:00.000");
    setNow(QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    open();
    m_answers.pickNext(QDate(2026, 12, 16));
    m_driver.click("invoiceDateField");
    ASSERT_EQ(add("TEA", "22"), nullptr) << snackText().toStdString();
    save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_screen->isSaved(); }));
    // After the evening's arrival, not at the clock's 08:00 of that day.
    EXPECT_EQ(saleDates(), QStringList({"2026-12-16T18:00:00.001|2026-12-16T18:00:00.001"}));
    EXPECT_EQ(runningTotals(tea), QList<double>({22.0, 0.0}));

    // One more than the day closed with is refused under the day's name.
    m_driver.click("newButton");
    m_answers.pickNext(QDate(2026, 12, 16));
    m_driver.click("invoiceDateField");
    AddToCartDialog* left = add("TEA", "1");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(snackText().contains("Available stock on 16-12-2026 was only: 0.0"))
        << snackText().toStdString();
    left->reject();
}

} // namespace
} // namespace testing_support
