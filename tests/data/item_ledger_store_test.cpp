// The item ledger's movements as a paged list: read in blocks from either end, they are the whole
// movement ledger's lines in its order with its running stock, and hold the book as it stood at
// the load.
#include "data/stores/item_ledger_store.h"

#include "data/database_helper.h"
#include "support/fresh_database.h"
#include "support/small_book.h"

#include <memory>

using namespace testing_support;

namespace {

class ItemLedgerStoreTest : public FreshDatabaseTest {
protected:
    PagedRows paged(qint64 product, const QString& name, int blockRows) {
        return PagedRows(db(), std::make_shared<MovementPages>(product, name), MovementPages::kKeyColumns,
                         blockRows, QStringLiteral("stock"));
    }

    // A row as the whole ledger gives it: number, date, stock and the running stock.
    static std::string text(const QVariant& number, const QVariant& date, double stock, double running) {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(number.isNull() ? QStringLiteral("SYS-TRK") : number.toString(),
                 date.isNull() ? QStringLiteral("-") : date.toString(), QString::number(stock, 'f', 2),
                 QString::number(running, 'f', 17))
            .toStdString();
    }
};

// Documents without a number, lines of one date, a deleted product's line found by its name and
// another product's lines, over blocks of seven that end inside documents.
TEST_F(ItemLedgerStoreTest, BlocksFromEitherEndAreTheWholeLedgerWithItsRunningStock) {
    SmallBook book(db());
    const qint64 tea = book.product("TEA", 40.0, 50.0);
    const qint64 other = book.product("COFFEE", 40.0, 50.0);
    const qint64 gone = book.product("GONE", 40.0, 50.0);
    for (int i = 0; i < 80; ++i) {
        // Written out of date order, several documents on one day.
        const QString date =
            QDate(2026, 4, 1).addDays((i * 5) % 23).toString(Qt::ISODate) + QStringLiteral("T10:00:00.000");
        const qint64 doc = book.document(i % 6 == 0 ? QVariant() : QVariant(QStringLiteral("D-%1").arg(i)),
                                         date, i % 3 ? "OUTWARD" : "INWARD", {}, 10.0);
        book.item(doc, tea, "TEA", 1.5 + i % 4, i % 3 ? -1 : +1, 50.0, 40.0);
        book.item(doc, other, "COFFEE", 2, +1, 10.0);
        if (i % 4 == 0)
            book.item(doc, tea, "TEA", 0.1, +1, 50.0, 40.0);
        if (i % 10 == 0)
            book.item(doc, gone, "TEA", 3, +1, 50.0, 40.0);
    }
    db().execute("DELETE FROM products WHERE id = ?", {gone});

    std::vector<std::string> whole;
    for (const sqlite::RowView line : DatabaseHelper::instance().getProductMovementLedger(tea, "TEA"))
        whole.push_back(text(line.value("voucher_number"), line.value("voucher_date"),
                             line.value("stock").toDouble(), line.value("running_total").toDouble()));
    ASSERT_EQ(whole.size(), 108u);

    const auto rowText = [&](const PagedRows& pages, qsizetype r) {
        const PagedRows::At at = pages.at(db(), r);
        const sqlite::CompactRowSet& b = *at.block;
        return text(b.cell(at.row, b.columnIndex("voucher_number")),
                    b.cell(at.row, b.columnIndex("voucher_date")), b.real(at.row, b.columnIndex("stock")),
                    at.running);
    };
    for (const int rows : {7, 200}) {
        SCOPED_TRACE(rows);
        const PagedRows pages = paged(tea, "TEA", rows);
        ASSERT_EQ(pages.size(), 108);
        std::vector<std::string> fromTheEnd;
        for (qsizetype r = pages.size() - 1; r >= 0; --r)
            fromTheEnd.insert(fromTheEnd.begin(), rowText(pages, r));
        EXPECT_EQ(fromTheEnd, whole);
        std::vector<std::string> fromTheStart;
        for (qsizetype r = 0; r < pages.size(); ++r)
            fromTheStart.push_back(rowText(pages, r));
        EXPECT_EQ(fromTheStart, whole);
    }
}

TEST_F(ItemLedgerStoreTest, ALineWrittenAfterTheLoadWaitsForTheNextLoad) {
    SmallBook book(db());
    const qint64 tea = book.product("TEA", 40.0, 50.0);
    for (int i = 0; i < 20; ++i) {
        const qint64 doc =
            book.document(QStringLiteral("D-%1").arg(i),
                          QStringLiteral("2026-04-%1T10:00:00.000").arg(1 + i, 2, 10, QLatin1Char('0')),
                          "INWARD", {}, 10.0);
        book.item(doc, tea, "TEA", 1, +1, 50.0, 40.0);
    }
    const PagedRows pages = paged(tea, "TEA", 5);
    const qint64 early = book.document("EARLY", "2026-04-02T09:00:00.000", "INWARD", {}, 10.0);
    book.item(early, tea, "TEA", 100, +1, 50.0, 40.0);
    ASSERT_EQ(pages.size(), 20);
    const PagedRows::At last = pages.at(db(), 19);
    EXPECT_EQ(last.block->value(last.row, "voucher_number").toString(), "D-19");
    EXPECT_DOUBLE_EQ(last.running, 20.0);
    const PagedRows::At second = pages.at(db(), 1);
    EXPECT_EQ(second.block->value(second.row, "voucher_number").toString(), "D-1");
    EXPECT_EQ(paged(tea, "TEA", 5).size(), 21);
}

} // namespace
