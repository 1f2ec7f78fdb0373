// The registers' statements: every document of one direction highest id first with its party's
// name, one document whole with its party's name, phone and state, the sheet's lines with their units (a line
// whose product is gone left out), the detail's lines as stored, and what a reprint reads of a stored
// document.
#include "data/stores/register_store.h"
#include "domain/register_rules.h"
#include "support/books_check.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/posting_scenarios.h"
#include "support/row_texts.h"
#include "support/small_book.h"

using namespace testing_support;

namespace {

// Each test writes its own small book into a fresh database and reads it back through a new store.
class RegisterStoreTest : public FreshDatabaseTest {
protected:
    RegisterStore store() { return RegisterStore(db()); }
    // Every document a register of `direction` lists over all days, in one read.
    sqlite::RowSet listed(const QString& direction) {
        // The widest possible period, capped at the newest document id at this moment, read in
        // blocks of 1000 and gathered into one row set.
        return paged(
                   RegisterPages(direction, QDate(1, 1, 1), QDate(9999, 12, 31), store().newestDocumentId()),
                   1000)
            .wholeRows(db());
    }
    PagedRows paged(RegisterPages pages, int blockRows) {
        // The pages are shared with the paged reader, which keys each block on the register's key
        // columns and holds `blockRows` rows per block.
        return PagedRows(db(), std::make_shared<RegisterPages>(std::move(pages)), RegisterPages::kKeyColumns,
                         blockRows);
    }
    // The ids a register lists, read `pageRows` at a time.
    std::vector<qint64> pagedIds(const QString& direction, const QDate& from, const QDate& to, int pageRows) {
        // The newest document id is taken once here, so documents written after this point are not
        // in the pages.
        const PagedRows pages =
            paged(RegisterPages(direction, from, to, store().newestDocumentId()), pageRows);
        std::vector<qint64> ids;
        // From the last block to the first: each is read on from the key the load kept for it.
        for (qsizetype r = pages.size() - 1; r >= 0; --r) {
            const PagedRows::At at = pages.at(db(), r);
            // Inserting at the front keeps the ids in listed order while the blocks are read
            // backwards.
            ids.insert(ids.begin(), at.block->integer(at.row, at.block->columnIndex("id")));
        }
        return ids;
    }

    // The party-less debit note's code 200009 has no account, and the walk-in sale has no number
    // and the cash party 1001. The ink line's tax of 36.0 is 18% of 2 × 100, and the pen line's
    // 0.96 is 12% of 8.
    void writeBook() {
        SmallBook book(db());
        book.account(100001, "RAVI STORES", "ASSETS", "CUSTOMER", 0.0, {}, "KERALA");
        db().execute("UPDATE chart_of_accounts SET phone = '98400' WHERE code = 100001");
        m_ink = book.product("INK", 40.0, 50.0);
        m_pen = book.product("PEN", 5.0, 8.0);
        m_purchase = book.document("PUR/26-27/0001", "2026-04-01T10:00:00.000", "INWARD", {}, 400.0);
        m_sale = book.document("INV/26-27/0001", "2026-04-02T11:00:00.000", "OUTWARD", 100001, 236.0,
                               {.cgst = 18.0, .sgst = 18.0});
        m_debit = book.document("PRN/26-27/0001", "2026-04-03T12:00:00.000", "OUTWARD", 200009, 40.0, {},
                                m_purchase, "CREDIT");
        m_walkIn = book.document(QVariant(), "2026-04-04T12:00:00.000", "OUTWARD", 1001, 8.0);
        m_inkLine = book.item(m_sale, m_ink, "INK", 2, -1, 100.0);
        m_penLine = book.item(m_sale, m_pen, "PEN", 1, -1, 8.0, 5.0, 12.0);
    }

    qint64 m_ink = 0, m_pen = 0, m_purchase = 0, m_sale = 0, m_debit = 0, m_walkIn = 0, m_inkLine = 0,
           m_penLine = 0;
};

// Listed highest id first: the walk-in sale, the debit note, then the sale. Cash is the payment
// mode where none was given, the debit note's party name is NULL, and an unknown direction lists
// nothing.
TEST_F(RegisterStoreTest, ADirectionsListIsItsDocumentsHighestIdFirstWithTheirPartysName) {
    writeBook();
    const sqlite::RowSet outward = listed("OUTWARD");
    EXPECT_EQ(outward.columns(), QStringList({"id", "voucher_number", "voucher_date", "payment_mode",
                                              "total_amount", "party_name"}));
    EXPECT_EQ(table(outward, outward.columns()),
              std::vector<std::string>({
                  std::to_string(m_walkIn) + "|NULL|2026-04-04T12:00:00.000|CASH|8.0|Cash-in-Hand",
                  std::to_string(m_debit) + "|PRN/26-27/0001|2026-04-03T12:00:00.000|CREDIT|40.0|NULL",
                  std::to_string(m_sale) + "|INV/26-27/0001|2026-04-02T11:00:00.000|CASH|236.0|RAVI STORES",
              }));
    EXPECT_EQ(table(listed("INWARD"), {"voucher_number", "party_name"}),
              std::vector<std::string>{"PUR/26-27/0001|NULL"});
    EXPECT_TRUE(listed("SIDEWAYS").isEmpty());
}

// The pages pick out in SQL what the register's own day rule keeps: whatever the stored date, over
// periods whose bounds fall on, before and after the days, and across the edges of pages.
TEST_F(RegisterStoreTest, ThePagesListWhatTheDayRuleKeepsHighestIdFirstAcrossPages) {
    // Each date is stored twice, once per direction, and includes malformed, impossible and
    // non-ISO texts. The expected ids come from `registers::inPeriod` over the stored rows, so the
    // SQL paging must keep exactly what that rule keeps.
    SmallBook book(db());
    const QStringList dates = {"2026-12-01T10:00:00.000",
                               "2026-12-31T23:59:59.999",
                               "2026-11-30T23:59:59.999",
                               "2027-01-01T00:00:00.000",
                               "2026-12-15",
                               "2026-02-30T10:00:00.000",
                               "2025-02-29",
                               "0000-01-01",
                               "2026-13-01",
                               "2026-12-00",
                               "2026-12-1",
                               "31/03/2026 noon",
                               "",
                               "2026/12/05",
                               "２０２６-12-05",
                               "2026-12-05x",
                               "20261205",
                               "  2026-12-05"};
    int n = 0;
    for (const QString& date : dates)
        for (const char* direction : {"OUTWARD", "INWARD"})
            book.document(QStringLiteral("D%1").arg(++n), date, direction, {}, 1.0);
    // A date that is no text.
    const qint64 numeric = book.document("NUMERIC", "x", "OUTWARD", {}, 1.0);
    // The stored value becomes an integer, so one row's date is not text at all.
    db().execute("UPDATE inventory_vouchers SET voucher_date = 20261205 WHERE id = ?", {numeric});

    struct Period {
        QDate from, to;
    };
    for (const Period& p :
         {Period{QDate(2026, 12, 1), QDate(2026, 12, 31)}, Period{QDate(2026, 12, 15), QDate(2026, 12, 15)},
          Period{QDate(2026, 12, 31), QDate(2026, 12, 1)}, Period{QDate(2020, 1, 1), QDate(2035, 1, 1)}})
        for (const char* direction : {"OUTWARD", "INWARD"}) {
            SCOPED_TRACE(
                (p.from.toString(Qt::ISODate) + " to " + p.to.toString(Qt::ISODate) + " " + direction)
                    .toStdString());
            std::vector<qint64> expected;
            for (const sqlite::RowView row :
                 db().rawQuery("SELECT id, voucher_date FROM inventory_vouchers WHERE voucher_direction = ? "
                               "ORDER BY id DESC",
                               {QString::fromLatin1(direction)}))
                if (registers::inPeriod(row.value("voucher_date"), p.from, p.to))
                    expected.push_back(row.value("id").toLongLong());
            // Each period, the one with reversed bounds included, must keep at least one document
            // so the comparison cannot pass empty.
            ASSERT_FALSE(expected.empty());
            // Blocks of 3 cross page edges, and blocks of 1000 read everything in one block; both
            // must give the same ids.
            EXPECT_EQ(pagedIds(direction, p.from, p.to, 3), expected);
            EXPECT_EQ(pagedIds(direction, p.from, p.to, 1000), expected);
        }
}

TEST_F(RegisterStoreTest, ThePagesListTheBookAsItStoodWhenTheyStarted) {
    SmallBook book(db());
    const qint64 first = book.document("FIRST", "2026-12-01T10:00:00.000", "OUTWARD", {}, 1.0);
    const qint64 second = book.document("SECOND", "2026-12-02T10:00:00.000", "OUTWARD", {}, 1.0);
    // The newest id is read before the third document is written, and one row per block makes each
    // document its own page.
    const PagedRows pages = paged(
        RegisterPages("OUTWARD", QDate(2026, 12, 1), QDate(2026, 12, 31), store().newestDocumentId()), 1);
    book.document("WRITTEN-SINCE", "2026-12-03T10:00:00.000", "OUTWARD", {}, 1.0);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.at(db(), 0).block->value(0, "id").toLongLong(), second);
    EXPECT_EQ(pages.at(db(), 1).block->value(0, "id").toLongLong(), first);
    // The document written after the pages were built is still in the table; its id is two past
    // the first.
    EXPECT_EQ(RegisterStore(db()).newestDocumentId(), first + 2);
}

TEST_F(RegisterStoreTest, ADocumentIsEveryStoredColumnWithItsPartysNamePhoneAndState) {
    writeBook();
    // All stored columns come back in the map, with the party's name, phone and state joined from
    // its account.
    const QVariantMap sale = store().registerDocument(m_sale);
    EXPECT_EQ(table(QList<QVariantMap>{sale},
                    {"id", "voucher_number", "voucher_direction", "party_code", "total_amount", "cgst_total",
                     "sgst_total", "igst_total", "vat_total", "tax_regime", "parent_voucher_id", "party_name",
                     "party_phone", "party_state"}),
              std::vector<std::string>{
                  std::to_string(m_sale) +
                  "|INV/26-27/0001|OUTWARD|100001|236.0|18.0|18.0|0.0|0.0|INDIAN_GST|NULL|RAVI "
                  "STORES|98400|KERALA"});
    for (const char* key :
         {"voucher_type", "voucher_date", "payment_mode", "bill_no", "bill_date", "narration"})
        EXPECT_TRUE(sale.contains(key)) << key;
    // The debit note refers to the purchase and has no account for its party, so all three party
    // fields are NULL; an unknown id gives an empty map.
    EXPECT_EQ(table(QList<QVariantMap>{store().registerDocument(m_debit)},
                    {"parent_voucher_id", "party_name", "party_phone", "party_state"}),
              std::vector<std::string>{std::to_string(m_purchase) + "|NULL|NULL|NULL"});
    EXPECT_TRUE(store().registerDocument(424242).isEmpty());
}

TEST_F(RegisterStoreTest, TheSheetsLinesCarryTheUnitInWrittenOrderAndLeaveOutAGoneProduct) {
    writeBook();
    db().execute("UPDATE products SET unit = 'BOX' WHERE id = ?", {m_pen});
    // Units come from the products, PCS where none was set. Once the pen's product is deleted, the
    // sheet drops its line.
    EXPECT_EQ(table(store().invoiceLines(m_sale),
                    {"id", "item_name", "quantity", "rate", "tax_rate", "product_unit"}),
              std::vector<std::string>({std::to_string(m_inkLine) + "|INK|2.0|100.0|18.0|PCS",
                                        std::to_string(m_penLine) + "|PEN|1.0|8.0|12.0|BOX"}));
    db().execute("DELETE FROM products WHERE id = ?", {m_pen});
    EXPECT_EQ(table(store().invoiceLines(m_sale), {"item_name"}), std::vector<std::string>{"INK"});
    // The detail and the reprint keep every stored line.
    EXPECT_EQ(table(store().documentLines(m_sale), {"item_name", "tax_amount"}),
              std::vector<std::string>({"INK|36.0", "PEN|0.96"}));
    // The reprint keeps the gone product's line with a NULL unit. It carries the party's account,
    // type included, and no reference number because the sale has no parent.
    const StoredDocumentSource source = store().storedDocument(m_sale);
    EXPECT_EQ(table(source.lines, {"item_name", "product_unit"}),
              std::vector<std::string>({"INK|PCS", "PEN|NULL"}));
    ASSERT_TRUE(source.party.has_value());
    EXPECT_EQ(source.party->value("name").toString(), "RAVI STORES");
    EXPECT_EQ(source.party->value("account_type").toString(), "CUSTOMER");
    EXPECT_FALSE(source.referenceNumber.has_value());
}

TEST_F(RegisterStoreTest, AReprintReadsTheReferencedDocumentsNumberAndNoPartyWhereThereIsNone) {
    writeBook();
    const StoredDocumentSource note = store().storedDocument(m_debit);
    EXPECT_EQ(note.document.value("voucher_number").toString(), "PRN/26-27/0001");
    // The reference number is the parent document's number.
    EXPECT_EQ(note.referenceNumber.value_or("none"), "PUR/26-27/0001");
    EXPECT_FALSE(note.party.has_value()) << "no account 200009";
    EXPECT_TRUE(note.lines.isEmpty());
    // With no party code and a parent that does not exist, the reprint has neither a reference
    // number nor a party; an unknown id gives an empty document and no account.
    db().execute("UPDATE inventory_vouchers SET party_code = NULL, parent_voucher_id = 999 WHERE id = ?",
                 {m_debit});
    const StoredDocumentSource orphan = store().storedDocument(m_debit);
    EXPECT_FALSE(orphan.referenceNumber.has_value()) << "the referenced document is gone";
    EXPECT_FALSE(orphan.party.has_value());
    EXPECT_TRUE(store().storedDocument(424242).document.isEmpty());
    EXPECT_FALSE(store().account(424242).has_value());
}

TEST_F(RegisterStoreTest, APostedSaleIsListedAndTheReadsLeaveTheBooksAsTheyWere) {
    setUpCompany();
    const qint64 customer = addCustomer("MEENA");
    const qint64 product = addProduct("LAMP", 60.0, 100.0, 10);
    // The baseline is taken before the sale is posted, so the balance check covers both the
    // posting and the reads that follow.
    const StockBaseline baseline = takeStockBaseline(db());
    const qint64 sale = recordSale(db(), {{product, 2, 100.0, 18.0}}, customer, "CREDIT");
    const sqlite::RowSet rows = listed("OUTWARD");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("id").toLongLong(), sale);
    EXPECT_EQ(rows.first().value("party_name").toString(), "MEENA");
    EXPECT_EQ(table(store().invoiceLines(sale), {"item_name", "quantity", "rate", "product_unit"}),
              std::vector<std::string>{"LAMP|2.0|100.0|PCS"});
    expectBooksBalance(db(), baseline);
}

} // namespace
