// The quotation store: the exact rows of a new and an edited quotation, the number and its
// counter (the fixed period, padding, a missing sequence row), the tax split by regime, a save
// that fails writing nothing, the two reads, and the books untouched by any of it.
#include "data/stores/quotation_store.h"
#include "posting_test_fixture.h"
#include "support/books_snapshot.h"
#include "support/failing_statement.h"
#include "support/row_texts.h"

using namespace testing_support;

namespace {

// Each test starts from a company with one customer and two products, and every draft is quoted to
// that customer; `m_baseline` comes from the base fixture and is what `expectBooksBalance`
// compares against.
class QuotationStoreTest : public PostingTest {
protected:
    void SetUp() override {
        // The base setup runs before anything here is written; the customers added later take
        // codes from 100001 upward, as the expected header rows show.
        PostingTest::SetUp();
        company();
        m_customer = addCustomer("MEENA STORES");
        m_soap = product("SOAP", 80.0, 120.0, 10.0, 12.0);
        m_oil = product("OIL", 150.0, 200.0, 5.0, 5.0);
    }

    // A new store over the fixture's database on each call, so a later save sees only what earlier
    // saves left in the tables.
    QuotationStore store() { return QuotationStore(db()); }

    // The quantity is a QVariant so a test can pass an integer (`qint64(3)`) or a real (`2.0`);
    // the stored quantity reads back as a real either way.
    static QuotationCartLine line(qint64 product, const QString& name, QVariant qty, double rate, double tax,
                                  const QString& unit = "PCS") {
        return QuotationCartLine{product, name, std::move(qty), rate, tax, unit};
    }

    // The notes carry leading and trailing spaces so the stored narration, "Delivery in a week",
    // shows the trim.
    QuotationDraft draft(const QList<QuotationCartLine>& lines, const QString& regime = "INDIAN_GST") {
        QuotationDraft d;
        d.partyCode = m_customer;
        d.quoteDate = QDate(2026, 12, 15);
        d.validUntil = QDate(2027, 1, 14);
        d.notes = "  Delivery in a week  ";
        d.taxRegime = regime;
        d.lines = lines;
        return d;
    }

    // `rows` joins the selected columns with '|' and writes NULL for a null, so a whole header
    // compares as one line of text.
    QStringList head(qint64 id) {
        return rows(
            "SELECT parent_voucher_id, voucher_number, voucher_type, party_code, voucher_date, "
            "total_amount, payment_mode, voucher_direction, bill_no, bill_date, tax_regime, cgst_total, "
            "sgst_total, igst_total, vat_total, valid_until, document_status, narration "
            "FROM document_vouchers WHERE id = ?",
            {id});
    }
    // Ordered by line id, so lines compare in the order they were inserted.
    QStringList items(qint64 id) {
        return rows("SELECT product_id, item_name, quantity, rate, stock_multiplier, tax_rate, tax_amount, "
                    "cost_rate FROM document_voucher_items WHERE voucher_id = ? ORDER BY id",
                    {id});
    }

    // Every row a quotation save can write, and every row of the books it must leave alone.
    QStringList quotationTables() {
        return everything() + tableRows(db(), {"document_vouchers", "document_voucher_items"});
    }
    // The QUOTATION counter moves on each new save, so voucher_sequences rows are dropped here;
    // every other row must stay exactly as it was.
    QStringList booksRows() {
        QStringList out;
        for (const QString& row : everything())
            if (!row.startsWith("voucher_sequences:"))
                out << row;
        return out;
    }

    qint64 m_customer = 0;
    qint64 m_soap = 0;
    qint64 m_oil = 0;
};

TEST_F(QuotationStoreTest, ANewQuotationStoresItsExactRowsAndTakesTheFirstNumber) {
    const SavedQuotationRef ref = store().save(draft({line(m_soap, "SOAP", qint64(3), 120.0, 12.0)}));
    EXPECT_EQ(ref.number, "QUO/26-27/0001");
    EXPECT_EQ(head(ref.id),
              QStringList({"NULL|QUO/26-27/0001|QUOTATION|100001|2026-12-15|403.2|CREDIT|OUTWARD|"
                           "NULL|NULL|INDIAN_GST|21.6|21.6|0.0|0.0|2027-01-14|OPEN|"
                           "Delivery in a week"}));
    EXPECT_EQ(items(ref.id), QStringList({QString::number(m_soap) + "|SOAP|3.0|120.0|0|12.0|43.2|0.0"}));
    EXPECT_EQ(counter("QUOTATION"), 1);

    // The second save takes the next number and a higher id, and the counter follows it to 2.
    const SavedQuotationRef next = store().save(draft({line(m_oil, "OIL", qint64(1), 200.0, 5.0)}));
    EXPECT_EQ(next.number, "QUO/26-27/0002");
    EXPECT_GT(next.id, ref.id);
    EXPECT_EQ(counter("QUOTATION"), 2);
}

TEST_F(QuotationStoreTest, TheTaxIsSplitByTheRegimeAndNeverToIgst) {
    struct Case {
        const char* regime;
        const char* split; // cgst|sgst|igst|vat
    };
    // Each expected text starts with the total and then gives the CGST, SGST, IGST and VAT totals.
    // For every regime 10 × 100 = 1000 with 18% tax gives 180 and a total of 1180; GST halves it
    // as 90 and 90, and the other regimes put all 180 in the VAT total.
    const Case cases[] = {
        {"INDIAN_GST", "1180.0|90.0|90.0|0.0|0.0"},
        {"UAE_VAT", "1180.0|0.0|0.0|0.0|180.0"},
        {"US_SALES_TAX", "1180.0|0.0|0.0|0.0|180.0"},
    };
    // A customer in another state still gets the within-state halves.
    db().execute("UPDATE chart_of_accounts SET state_region = 'KERALA' WHERE code = ?", {m_customer});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        const SavedQuotationRef ref =
            store().save(draft({line(m_soap, "SOAP", qint64(10), 100.0, 18.0)}, c.regime));
        EXPECT_EQ(rows("SELECT total_amount, cgst_total, sgst_total, igst_total, vat_total, tax_regime FROM "
                       "document_vouchers WHERE id = ?",
                       {ref.id}),
                  QStringList({QString::fromLatin1(c.split) + "|" + c.regime}));
    }
}

TEST_F(QuotationStoreTest, TheNumberKeepsTheFixedPeriodAndPadsWithoutCutting) {
    struct Case {
        const char* prefix;
        qint64 last;
        int padding;
        const char* number;
    };
    // The number is prefix, the 26-27 period and the counter plus one, left-padded with zeros to
    // the padding length. Padding never cuts: 9999 + 1 keeps all five digits, and a padding of 0
    // gives a bare "1".
    const Case cases[] = {
        {"QUO", 9, 4, "QUO/26-27/0010"},
        {"QUO", 9999, 4, "QUO/26-27/10000"},
        {"QN", 41, 6, "QN/26-27/000042"},
        {"Q", 0, 0, "Q/26-27/1"},
    };
    // Whatever the year of the clock.
    setNow(QDateTime(QDate(2031, 6, 1), QTime(9, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Each case rewrites the sequence row before its save, and the counter must end one past
        // the value set here.
        db().execute("UPDATE voucher_sequences SET prefix = ?, last_counter = ?, padding_length = ? WHERE "
                     "voucher_type = 'QUOTATION'",
                     {c.prefix, c.last, c.padding});
        EXPECT_EQ(store().save(draft({line(m_soap, "SOAP", qint64(1), 120.0, 12.0)})).number, c.number);
        EXPECT_EQ(counter("QUOTATION"), c.last + 1);
    }
}

// With no sequence row, both saves get "QT/26-27/0001", no sequence row is created, and both
// documents are still stored, so the number is not unique in this case.
TEST_F(QuotationStoreTest, WithoutItsSequenceRowEveryQuotationIsTheSameFallbackNumber) {
    db().execute("DELETE FROM voucher_sequences WHERE voucher_type = 'QUOTATION'");
    const QStringList sequences = rows("SELECT * FROM voucher_sequences ORDER BY voucher_type");
    EXPECT_EQ(store().save(draft({line(m_soap, "SOAP", qint64(1), 120.0, 12.0)})).number, "QT/26-27/0001");
    EXPECT_EQ(store().save(draft({line(m_oil, "OIL", qint64(2), 200.0, 5.0)})).number, "QT/26-27/0001");
    EXPECT_EQ(rows("SELECT * FROM voucher_sequences ORDER BY voucher_type"), sequences);
    EXPECT_EQ(countRows(db(), "document_vouchers"), 2);
}

// Worked numbers for the edit: 2 × 210 = 420, tax at 5% is 21, total 441. Under UAE_VAT all 21
// goes into the VAT total, and the party becomes the second customer, 100002.
TEST_F(QuotationStoreTest, AnEditKeepsIdNumberAndCounterAndReplacesEveryLine) {
    const SavedQuotationRef first = store().save(
        draft({line(m_soap, "SOAP", qint64(3), 120.0, 12.0), line(m_oil, "OIL", qint64(1), 200.0, 5.0)}));
    const SavedQuotationRef other = store().save(draft({line(m_oil, "OIL", qint64(4), 200.0, 5.0)}));
    const QStringList otherRows = head(other.id) + items(other.id);
    const qint64 second = addCustomer("RAVI AGENCIES");

    QuotationDraft edit = draft({line(m_oil, "OIL", 2.0, 210.0, 5.0)}, "UAE_VAT");
    edit.editingId = first.id;
    edit.partyCode = second;
    edit.quoteDate = QDate(2026, 12, 20);
    edit.validUntil = QDate(2027, 2, 1);
    edit.notes = "Revised";
    const SavedQuotationRef saved = store().save(edit);

    EXPECT_EQ(saved.id, first.id);
    EXPECT_EQ(saved.number, "QUO/26-27/0001");
    // Two new saves were made, so an edit must not move the counter past 2; the row count of 2
    // shows no new header was added.
    EXPECT_EQ(counter("QUOTATION"), 2);
    EXPECT_EQ(head(first.id),
              QStringList({"NULL|QUO/26-27/0001|QUOTATION|100002|2026-12-20|441.0|CREDIT|OUTWARD|"
                           "NULL|NULL|UAE_VAT|0.0|0.0|0.0|21.0|2027-02-01|OPEN|Revised"}));
    EXPECT_EQ(items(first.id), QStringList({QString::number(m_oil) + "|OIL|2.0|210.0|0|5.0|21.0|0.0"}));
    EXPECT_EQ(head(other.id) + items(other.id), otherRows);
    EXPECT_EQ(countRows(db(), "document_vouchers"), 2);
}

// The save is refused before any write, so every table is unchanged, including the sequence row.
TEST_F(QuotationStoreTest, AnEditOfAQuotationThatIsGoneFailsAndWritesNothing) {
    store().save(draft({line(m_soap, "SOAP", qint64(3), 120.0, 12.0)}));
    const QStringList before = quotationTables();
    QuotationDraft edit = draft({line(m_oil, "OIL", qint64(1), 200.0, 5.0)});
    edit.editingId = 99;
    EXPECT_THROW(store().save(edit), Refusal);
    EXPECT_EQ(quotationTables(), before);
}

// `FailingStatement` fails the second item insert, after the header and first line are in. The
// tables, the counter among them, must then match the snapshot taken before the save.
TEST_F(QuotationStoreTest, ASaveThatFailsPartWayWritesNothing) {
    store().save(draft({line(m_soap, "SOAP", qint64(3), 120.0, 12.0)}));
    const QStringList before = quotationTables();
    const QList<QuotationCartLine> lines = {line(m_soap, "SOAP", qint64(1), 120.0, 12.0),
                                            line(m_oil, "OIL", qint64(1), 13.0, 5.0)};
    {
        // The second line fails, after the header and the first line were written.
        const FailingStatement fault(db(), "INSERT INTO document_voucher_items", 2);
        EXPECT_THROW(store().save(draft(lines)), sqlite::DatabaseError);
        EXPECT_FALSE(fault.failed().isEmpty());
    }
    EXPECT_EQ(quotationTables(), before);

    // The edit path too: its deleted lines come back.
    QuotationDraft edit = draft(lines);
    // Id 1 is the quotation saved at the top of this test, the first document in the fresh
    // database. On this path the old lines are deleted before the new ones fail, and they must be
    // back afterwards.
    edit.editingId = 1;
    {
        const FailingStatement fault(db(), "INSERT INTO document_voucher_items", 2);
        EXPECT_THROW(store().save(edit), sqlite::DatabaseError);
        EXPECT_FALSE(fault.failed().isEmpty());
    }
    EXPECT_EQ(quotationTables(), before);
}

TEST_F(QuotationStoreTest, NotesAreStoredTrimmedAndBlankNotesAsEmptyText) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // A blank note is stored as empty text, not NULL; the leading 0 in each expected row is the
    // `IS NULL` test.
    const Case cases[] = {{"", ""}, {"   ", ""}, {"\tNet 30 days \n", "Net 30 days"}};
    for (const Case& c : cases) {
        QuotationDraft d = draft({line(m_soap, "SOAP", qint64(1), 120.0, 12.0)});
        d.notes = c.typed;
        const SavedQuotationRef ref = store().save(d);
        EXPECT_EQ(rows("SELECT narration IS NULL, narration FROM document_vouchers WHERE id = ?", {ref.id}),
                  QStringList({QString("0|") + c.stored}))
            << c.typed;
    }
}

// A new save and an edit of it together must leave the books unchanged apart from the counter, and
// still balance against the baseline.
TEST_F(QuotationStoreTest, AQuotationLeavesTheBooksAsTheyWere) {
    const QStringList before = booksRows();
    const SavedQuotationRef ref = store().save(draft({line(m_soap, "SOAP", qint64(3), 120.0, 12.0)}));
    QuotationDraft edit = draft({line(m_oil, "OIL", qint64(4), 200.0, 5.0)});
    edit.editingId = ref.id;
    store().save(edit);
    EXPECT_EQ(booksRows(), before);
    expectBooksBalance(db(), m_baseline);
}

TEST_F(QuotationStoreTest, TheSavedListIsNewestFirstWithItsCustomersDetails) {
    db().execute("UPDATE chart_of_accounts SET address = 'MAIN ROAD', phone = '98400', gstin = '33ABCDE', "
                 "email = 'm@x.in' WHERE code = ?",
                 {m_customer});
    // Deleting this customer after saving leaves its quotation listed with the party code kept and
    // every party detail NULL.
    const qint64 gone = addCustomer("GONE TRADERS");
    const SavedQuotationRef a = store().save(draft({line(m_soap, "SOAP", qint64(1), 120.0, 12.0)}));
    QuotationDraft d = draft({line(m_oil, "OIL", qint64(1), 200.0, 5.0)});
    d.partyCode = gone;
    const SavedQuotationRef b = store().save(d);
    db().execute("DELETE FROM chart_of_accounts WHERE code = ?", {gone});

    const sqlite::RowSet saved = store().savedQuotations();
    // Both quotations carry the same date, and the later save, b, is listed first.
    EXPECT_EQ(
        table(saved, {"id", "voucher_number", "party_code", "voucher_date", "valid_until", "party_name",
                      "party_address", "party_phone", "party_gstin", "party_email"}),
        (std::vector<std::string>{
            QString("%1|QUO/26-27/0002|100002|2026-12-15|2027-01-14|NULL|NULL|NULL|NULL|NULL")
                .arg(b.id)
                .toStdString(),
            QString("%1|QUO/26-27/0001|100001|2026-12-15|2027-01-14|MEENA STORES|MAIN ROAD|98400|33ABCDE|"
                    "m@x.in")
                .arg(a.id)
                .toStdString()}));
    // Every column of the quotation's own row comes with it.
    for (const char* column : {"total_amount", "narration", "tax_regime", "document_status", "cgst_total"})
        EXPECT_TRUE(saved.columns().contains(column)) << column;
}

TEST_F(QuotationStoreTest, TheItemsComeInTheOrderTheyWereSavedWithTheProductsUnit) {
    db().execute("UPDATE products SET unit = 'LTR' WHERE id = ?", {m_oil});
    const qint64 gone = product("GONE", 1.0, 2.0, 0.0);
    // Saved in an order that is neither by product nor by name.
    const SavedQuotationRef ref = store().save(
        draft({line(m_oil, "OIL", qint64(2), 200.0, 5.0), line(gone, "GONE", qint64(1), 2.0, 18.0),
               line(m_soap, "SOAP", qint64(3), 120.0, 12.0)}));
    db().execute("DELETE FROM products WHERE id = ?", {gone});
    // The product is gone from the database, so it is also taken out of the baseline's products
    // without movements before the books are compared.
    m_baseline.stockWithoutMovements.remove(gone);
    // Lines keep their saved order, and the gone product's line stays with a NULL unit.
    EXPECT_EQ(table(store().quotationItems(ref.id), {"voucher_id", "item_name", "quantity", "product_unit"}),
              (std::vector<std::string>{QString("%1|OIL|2.0|LTR").arg(ref.id).toStdString(),
                                        QString("%1|GONE|1.0|NULL").arg(ref.id).toStdString(),
                                        QString("%1|SOAP|3.0|PCS").arg(ref.id).toStdString()}));
    // A document id with no lines reads as an empty set.
    EXPECT_TRUE(store().quotationItems(ref.id + 1).isEmpty());
}

} // namespace
