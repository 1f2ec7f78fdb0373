// Stock at a moment, the item movement ledger, the sales register and the bulk re-price.
#include "support/fresh_database.h"
#include "support/row_texts.h"
#include "support/schema_probe.h"
#include "support/small_book.h"

using namespace testing_support;

namespace {

class StockQueryTest : public testing_support::FreshDatabaseTest {
protected:
    DatabaseHelper& helper() { return DatabaseHelper::instance(); }
};

TEST_F(StockQueryTest, StockAtAMomentFollowsTheDocumentsDatedUpToIt) {
    SmallBook book(db());
    const qint64 soap = book.product("SOAP", 20.0, 25.0);
    const qint64 idle = book.product("NEVER BOUGHT", 5.0, 6.0);
    const qint64 opening = book.document("IV-OP-000001", "2026-12-01T09:00:00.000", "INWARD", {}, 200.0);
    book.item(opening, soap, "SOAP", 10, +1, 20.0);
    const qint64 sale = book.document("INV/26-27/0001", "2026-12-05T14:30:00.000", "OUTWARD", 1001, 75.0);
    book.item(sale, soap, "SOAP", 3, -1, 25.0);
    // Another product's line in the same sale changes nothing for soap.
    book.item(sale, idle, "NEVER BOUGHT", 1, -1, 6.0);

    struct Case {
        const char* moment;
        double soap;
    };
    const Case cases[] = {
        {"2026-11-30T23:59:59.000", 0.0},  // before the opening stock
        {"2026-12-01T09:00:00.000", 10.0}, // the opening's own moment counts
        {"2026-12-05T14:29:59.999", 10.0}, // just before the sale
        {"2026-12-05T14:30:00.000", 7.0},  // from the sale's moment on
        {"2027-06-01T00:00:00.000", 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        EXPECT_DOUBLE_EQ(helper().getHistoricalStockCumulative(soap, c.moment), c.soap);
    }
    const qint64 fresh = book.product("FRESH", 1.0, 2.0);
    for (const char* moment : {"2020-01-01T00:00:00.000", "2099-12-31T23:59:59.000"})
        EXPECT_EQ(helper().getHistoricalStockCumulative(fresh, moment), 0.0) << moment;
}

TEST_F(StockQueryTest, MovementLedgerRunsTheTotalOverTheProductsOwnLinesAndOrphansOfItsName) {
    SmallBook book(db());
    const QString name = "O'BRIEN'S TEA";
    const qint64 tea = book.product(name, 40.0, 50.0);
    const qint64 oldTea = book.product("OLD TEA ENTRY", 40.0, 50.0);
    const qint64 other = book.product("O'BRIEN", 1.0, 1.0);

    // Written out of date order; the ledger reads by document date.
    const qint64 restock =
        book.document("PUR/26-27/0002", "2026-12-09T11:00:00.000", "INWARD", 200001, 250.0);
    book.item(restock, tea, name, 5, +1, 50.0, 41.0);
    const qint64 opening = book.document("IV-OP-123456", "2026-12-01T08:00:00.000", "INWARD", {}, 400.0);
    book.item(opening, tea, name, 10, +1, 40.0, QVariant());
    // A line of a product that no longer exists, found by its name alone: listed.
    const qint64 gone = book.product("GONE", 40.0, 50.0);
    const qint64 sale = book.document(QVariant(), "2026-12-03T16:00:00.000", "OUTWARD", 1001, 150.0);
    book.item(sale, gone, name, 3, -1, 50.0, 40.0);
    db().execute("DELETE FROM products WHERE id = ?", {gone});
    // Another living product that bears the same name: its lines stay in its own ledger.
    const qint64 twin = book.document("INV/26-27/0009", "2026-12-05T10:00:00.000", "OUTWARD", 1001, 50.0);
    book.item(twin, oldTea, name, 1, -1, 50.0, 40.0);
    // Neither the id nor the exact name: left out (a prefix of the name does not match).
    book.item(sale, other, "O'BRIEN", 2, -1, 1.0);

    const sqlite::RowSet rows = helper().getProductMovementLedger(tea, name);
    EXPECT_EQ(table(rows, {"product_id", "item_name", "stock", "rate", "cost_rate", "voucher_number",
                           "voucher_date", "running_total"}),
              (std::vector<std::string>{
                  QStringLiteral("%1|%2|10.0|40.0|0.0|IV-OP-123456|2026-12-01T08:00:00.000|10.0")
                      .arg(QString::number(tea), name)
                      .toStdString(),
                  QStringLiteral("%1|%2|-3.0|50.0|40.0|SYS-TRK|2026-12-03T16:00:00.000|7.0")
                      .arg(QString::number(gone), name)
                      .toStdString(),
                  QStringLiteral("%1|%2|5.0|50.0|41.0|PUR/26-27/0002|2026-12-09T11:00:00.000|12.0")
                      .arg(QString::number(tea), name)
                      .toStdString(),
              }));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(keysOf(rows.first()),
              "cost_rate,item_name,product_id,rate,running_total,stock,voucher_date,voucher_number");
    // The figures are reals even where the stored value was missing.
    EXPECT_EQ(rows.first().value("cost_rate").typeId(), QMetaType::Double);
    EXPECT_EQ(rows.first().value("running_total").typeId(), QMetaType::Double);

    EXPECT_TRUE(helper().getProductMovementLedger(9999, "NO SUCH ITEM").isEmpty());
}

TEST_F(StockQueryTest, SalesRegisterListsOutwardDocumentsNewestFirst) {
    SmallBook book(db());
    book.account(100001, "RAVI STORES", "ASSETS", "CUSTOMER");
    const qint64 s1 =
        book.document("INV/1", "2026-12-01T00:00:00.000", "OUTWARD", 100001, 1180.0, {}, {}, "CREDIT");
    const qint64 s2 = book.document("INV/2", "2026-12-10T10:00:00.000", "OUTWARD", 1001, 500.0);
    // Same moment as INV/2, later id: listed before it.
    const qint64 s3 =
        book.document("INV/3", "2026-12-10T10:00:00.000", "OUTWARD", 424242, 99.0, {}, {}, "UPI");
    const qint64 purchase = book.document("PUR/1", "2026-12-05T10:00:00.000", "INWARD", {}, 700.0);
    // A purchase return is outward stock, so the register lists it.
    const qint64 debitNote =
        book.document("PRN/1", "2026-12-15T10:00:00.000", "OUTWARD", {}, 118.0, {}, purchase, "CREDIT");
    const qint64 lastSecond = book.document("INV/4", "2026-12-31T23:59:59.500", "OUTWARD", 1001, 10.0);
    book.document("INV/5", "2027-01-01T00:00:00.000", "OUTWARD", 1001, 20.0);
    book.document("INV/0", "2026-11-30T23:59:59.999", "OUTWARD", 1001, 30.0);

    const QStringList keys = {"id",           "voucher_number", "voucher_date", "total_amount",
                              "payment_mode", "party_code",     "party_name"};
    auto row = [](qint64 id, const char* rest) {
        return QStringLiteral("%1|%2").arg(QString::number(id), rest).toStdString();
    };
    const std::vector<std::string> december = {
        row(debitNote, "PRN/1|2026-12-15T10:00:00.000|118.0|CREDIT|NULL|NULL"),
        row(s3, "INV/3|2026-12-10T10:00:00.000|99.0|UPI|424242|NULL"),
        row(s2, "INV/2|2026-12-10T10:00:00.000|500.0|CASH|1001|Cash-in-Hand"),
        row(s1, "INV/1|2026-12-01T00:00:00.000|1180.0|CREDIT|100001|RAVI STORES"),
    };

    // Text bounds include both ends as given, so the last second after 23:59:59.000 is not in.
    const sqlite::RowSet byText = helper().getInventorySalesReport(QStringLiteral("2026-12-01T00:00:00.000"),
                                                                   "2026-12-31T23:59:59.000");
    EXPECT_EQ(table(byText, keys), december);
    ASSERT_FALSE(byText.isEmpty());
    EXPECT_EQ(keysOf(byText.first()),
              "id,party_code,party_name,payment_mode,total_amount,voucher_date,voucher_number");

    // Whole days run to the next midnight: the last second is in, the new year is not.
    std::vector<std::string> wholeDays = december;
    wholeDays.insert(wholeDays.begin(),
                     row(lastSecond, "INV/4|2026-12-31T23:59:59.500|10.0|CASH|1001|Cash-in-Hand"));
    EXPECT_EQ(table(helper().getInventorySalesReport(QDate(2026, 12, 1), QDate(2026, 12, 31)), keys),
              wholeDays);

    EXPECT_TRUE(helper().getInventorySalesReport(QDate(2025, 1, 1), QDate(2025, 12, 31)).isEmpty());
}

TEST_F(StockQueryTest, RepriceRaisesEveryCostedProductByTheMarkup) {
    SmallBook book(db());
    struct Case {
        const char* name;
        QVariant cost;
        double price;
        double expected; // after a markup of 20
    };
    const Case cases[] = {
        {"ROUND COST", 100.0, 101.0, 120.0},
        {"THIRDS", 33.333, 35.0, 40.0}, // 39.9996 to the nearest hundredth
        {"FREE SAMPLE", 0.0, 7.5, 7.5},
        {"CREDIT NOTE STOCK", -4.0, 3.0, 3.0},
        {"SMALL", 0.01, 0.02, 0.01}, // 0.012 to the nearest hundredth
    };
    QList<qint64> ids;
    for (const Case& c : cases)
        ids << book.product(c.name, c.cost, c.price);

    EXPECT_EQ(helper().executeGlobalRetailPriceRecalculation(20.0), 3);
    for (int i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const sqlite::Row p =
            db().rawQueryFirst("SELECT purchase_price, selling_price FROM products WHERE id = ?", {ids[i]});
        EXPECT_DOUBLE_EQ(p.value("selling_price").toDouble(), cases[i].expected);
        EXPECT_EQ(p.value("purchase_price"), cases[i].cost);
    }
    // A fractional markup, and a second run that starts again from the cost, not from the price.
    EXPECT_EQ(helper().executeGlobalRetailPriceRecalculation(12.5), 3);
    EXPECT_DOUBLE_EQ(db().rawQueryFirst("SELECT selling_price FROM products WHERE id = ?", {ids[0]})
                         .value("selling_price")
                         .toDouble(),
                     112.5);
}

} // namespace
