// The read-back of a frozen document by its number. A number can stand on more than one stock
// document (a book whose counter was set back, an old file's duplicates): the screen that has just
// posted one must see that one, the last stored.
#include "data/stores/posted_document_store.h"

#include "support/fresh_database.h"

using namespace testing_support;

namespace {

class PostedDocumentStoreTest : public FreshDatabaseTest {
protected:
    void document(const QString& number, double total, double vat) {
        db().execute(
            QStringLiteral(
                "INSERT INTO inventory_vouchers (voucher_number, voucher_date, total_amount, "
                "payment_mode, voucher_direction, tax_regime, vat_total) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {number, "2026-12-15T10:00:00.000", total, "CASH", "INWARD", "UAE_VAT", vat});
    }
};

TEST_F(PostedDocumentStoreTest, ARepeatedNumberReadsBackTheLastDocumentStoredUnderIt) {
    document("PUR/26-27/0007", 100.0, 0.0);
    document("PUR/26-27/0008", 50.0, 0.0);
    document("PUR/26-27/0007", 210.0, 10.0);
    const std::optional<QVariantMap> read = PostedDocumentStore(db()).postedDocument("PUR/26-27/0007");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value("id").toLongLong(), 3);
    EXPECT_EQ(read->value("total_amount").toDouble(), 210.0);
    EXPECT_EQ(read->value("vat_total").toDouble(), 10.0);
    EXPECT_FALSE(PostedDocumentStore(db()).postedDocument("PUR/26-27/0009"));
}

} // namespace
