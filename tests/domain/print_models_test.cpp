// The print models and their hand-over to the A4 writer: the document kinds and their text form,
// the lines with and without tax, the header of each document and the party.
#include "model/a4_print_mapping.h"
#include "model/erp_document_type.h"

#include <gtest/gtest.h>

namespace {

// Each kind's underlying value must equal its place in this list, and its text form is the type
// name, a dot and the enumerator name, so reordering or renaming an enumerator fails here.
TEST(ErpDocumentTypeTest, KindsKeepTheirOrderAndTextForm) {
    const std::pair<ErpDocumentType, const char*> kinds[] = {
        {ErpDocumentType::salesInvoice, "ErpDocumentType.salesInvoice"},
        {ErpDocumentType::purchaseInvoice, "ErpDocumentType.purchaseInvoice"},
        {ErpDocumentType::salesReturn, "ErpDocumentType.salesReturn"},
        {ErpDocumentType::purchaseReturn, "ErpDocumentType.purchaseReturn"},
    };
    // Counts up once per pair, so the first kind listed must be 0 and the fourth must be 3.
    int position = 0;
    for (const auto& [kind, text] : kinds) {
        EXPECT_EQ(static_cast<int>(kind), position++);
        EXPECT_EQ(toString(kind).toStdString(), text);
    }
}

// Builds the sale the tests share: no party code, empty strings for the three text fields after
// the name, cash payment, and two lines, the second with no product id. The time carries 250 ms so
// the header test can see milliseconds pass through, and taxEnabled decides whether the lines keep
// their rates.
SalesInvoice walkInSale(bool taxEnabled) {
    return SalesInvoice{{"INV/26-27/0007",
                         QDateTime(QDate(2026, 12, 15), QTime(10, 30, 5, 250)),
                         std::nullopt,
                         "Walk-in Customer",
                         "",
                         "",
                         "",
                         "CASH",
                         {InvoiceItem{11, "SOAP BAR", 25.5, 2, "PCS", 18.0},
                          InvoiceItem{std::nullopt, "LOOSE SUGAR", 42.0, 3, "KG", 5.0}},
                         taxEnabled}};
}

// Flattens a row into six values in a fixed order joined by '|', writing none for a value that is
// not valid. A double such as 42.0 prints as 42 through QVariant::toString, and the expected texts
// rely on that.
std::string rowText(const A4PrintRow& row) {
    QStringList values;
    for (const char* key : {"product_id", "name", "price", "qty", "unit", "tax_percent"}) {
        const QVariant v = row.value(key);
        values << (v.isValid() ? v.toString() : QStringLiteral("none"));
    }
    return values.join('|').toStdString();
}

TEST(PrintModelsTest, LinesCarryTheirTaxOnlyWhenTheDocumentDoes) {
    struct Case {
        bool taxEnabled;
        std::vector<std::string> rows;
    };
    // With tax off, the rate is kept as 0 rather than dropped, so both cases carry the same six
    // fields.
    const Case cases[] = {
        {true, {"11|SOAP BAR|25.5|2|PCS|18", "none|LOOSE SUGAR|42|3|KG|5"}},
        {false, {"11|SOAP BAR|25.5|2|PCS|0", "none|LOOSE SUGAR|42|3|KG|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxEnabled);
        const QList<A4PrintRow> rows = toA4PrintRows(walkInSale(c.taxEnabled));
        std::vector<std::string> texts;
        for (const A4PrintRow& r : rows)
            texts.push_back(rowText(r));
        EXPECT_EQ(texts, c.rows);
        // Stops this case before rows[0] is read if the mapping gave fewer than two rows.
        ASSERT_EQ(rows.size(), 2);
        // keys() comes back in sorted order, which is why this list is alphabetical rather than in
        // rowText's order.
        EXPECT_EQ(rows[0].keys(), QStringList({"name", "price", "product_id", "qty", "tax_percent", "unit"}));
        EXPECT_EQ(rows[0].value("tax_percent").typeId(), QMetaType::Double);
    }
}

// Purchase, credit-note, debit-note and sale lines with the same fields must map to the same row
// under either tax setting, so a change to one overload has to be made in the others too.
TEST(PrintModelsTest, EveryLineTypeMapsAlike) {
    const PurchaseItem purchase{5, "RICE", 300.0, 4, "BAG", 5.0};
    const SalesReturnItem credit{5, "RICE", 300.0, 4, "BAG", 5.0};
    const PurchaseReturnItem debit{5, "RICE", 300.0, 4, "BAG", 5.0};
    const InvoiceItem sale{5, "RICE", 300.0, 4, "BAG", 5.0};
    for (bool tax : {true, false}) {
        EXPECT_EQ(toA4PrintRow(purchase, tax), toA4PrintRow(sale, tax));
        EXPECT_EQ(toA4PrintRow(credit, tax), toA4PrintRow(sale, tax));
        EXPECT_EQ(toA4PrintRow(debit, tax), toA4PrintRow(sale, tax));
    }
}

TEST(PrintModelsTest, AWalkInSaleHandsOverAPartyWithoutId) {
    const A4PrintParty party = toA4PrintParty(walkInSale(true));
    // A missing party code gives an invalid id value, yet id still appears among the keys checked
    // below.
    EXPECT_FALSE(party.value("id").isValid());
    EXPECT_EQ(party.value("name").toString().toStdString(), "Walk-in Customer");
    EXPECT_EQ(party.keys(), QStringList({"address", "gstin", "id", "name", "phone"}));

    // Setting the code and GSTIN on a copy shows both pass through; the id reads back as a 64-bit
    // integer.
    SalesInvoice linked = walkInSale(true);
    linked.partyCode = 100001;
    linked.partyGstin = "33ABCDE1234F1Z5";
    const A4PrintParty known = toA4PrintParty(linked);
    EXPECT_EQ(known.value("id").toLongLong(), 100001);
    EXPECT_EQ(known.value("gstin").toString().toStdString(), "33ABCDE1234F1Z5");
}

TEST(PrintModelsTest, EachDocumentGivesItsHeader) {
    const QDateTime date(QDate(2026, 12, 15), QTime(10, 30, 5, 250));
    const PurchaseInvoice bill{{"PUR/26-27/0001", date, 200001, "ASHOK", "", "", "", "CREDIT", {}, true}};
    const SalesReturnVoucher credit{{"SRN/26-27/0001", date, 100001, "RAVI", "", "", "", "CASH", {}, true},
                                    "INV/26-27/0007"};
    const PurchaseReturnVoucher debit{
        {"PRN/26-27/0001", date, 200001, "ASHOK", "", "", "", "CREDIT", {}, false}, "SUP-INV-88"};
    // Lists the header as key=value in the map's iteration order, so every expected string below
    // is in key order. The date prints in ISO form with its milliseconds.
    auto text = [](const A4PrintHeader& h) {
        QStringList parts;
        for (auto it = h.cbegin(); it != h.cend(); ++it)
            parts << it.key() + "=" + it.value().toString();
        return parts.join(", ").toStdString();
    };
    EXPECT_EQ(text(toA4PrintHeader(walkInSale(true))),
              "payment_mode=CASH, voucher_date=2026-12-15T10:30:05.250, voucher_number=INV/26-27/0007");
    EXPECT_EQ(text(toA4PrintHeader(bill)),
              "payment_mode=CREDIT, voucher_date=2026-12-15T10:30:05.250, voucher_number=PUR/26-27/0001");
    // A sales return adds original_invoice_ref and a purchase return adds original_bill_ref, each
    // taken from the member that follows the shared voucher fields.
    EXPECT_EQ(text(toA4PrintHeader(credit)),
              "original_invoice_ref=INV/26-27/0007, payment_mode=CASH, "
              "voucher_date=2026-12-15T10:30:05.250, voucher_number=SRN/26-27/0001");
    EXPECT_EQ(text(toA4PrintHeader(debit)),
              "original_bill_ref=SUP-INV-88, payment_mode=CREDIT, "
              "voucher_date=2026-12-15T10:30:05.250, voucher_number=PRN/26-27/0001");

    // A document made without a date hands over no date, and the writer falls back to today.
    SalesInvoice undated = walkInSale(true);
    undated.voucherDate = QDateTime();
    // An invalid QDateTime must leave voucher_date invalid rather than hand over a formatted empty
    // value.
    EXPECT_FALSE(toA4PrintHeader(undated).value("voucher_date").isValid());
}

TEST(PrintModelsTest, OnlyAnInterStateDocumentMarksItsHeader) {
    const QDateTime date(QDate(2026, 12, 15), QTime(10, 30));
    SalesInvoice sale = walkInSale(true);
    PurchaseInvoice bill{{"PUR/26-27/0001", date, 200001, "ASHOK", "", "", "", "CREDIT", {}, true}};
    SalesReturnVoucher credit{{"SRN/26-27/0001", date, 100001, "RAVI", "", "", "", "CASH", {}, true},
                              "INV/26-27/0007"};
    PurchaseReturnVoucher debit{{"PRN/26-27/0001", date, 200001, "ASHOK", "", "", "", "CREDIT", {}, true},
                                "SUP-INV-88"};
    // Made without the flag, every document is within the state and its header has no mark.
    for (const A4PrintHeader& h :
         {toA4PrintHeader(sale), toA4PrintHeader(bill), toA4PrintHeader(credit), toA4PrintHeader(debit)})
        EXPECT_FALSE(h.contains("inter_state"));
    // Chained assignment sets the flag on all four documents; the mark must then arrive as a bool
    // that is true, not as an int or a string.
    sale.interState = bill.interState = credit.interState = debit.interState = true;
    for (const A4PrintHeader& h :
         {toA4PrintHeader(sale), toA4PrintHeader(bill), toA4PrintHeader(credit), toA4PrintHeader(debit)}) {
        EXPECT_EQ(h.value("inter_state").typeId(), QMetaType::Bool);
        EXPECT_TRUE(h.value("inter_state").toBool());
    }
}

} // namespace
