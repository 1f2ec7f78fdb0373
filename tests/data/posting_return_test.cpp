// What the two return postings share, over both notes: the debit note (goods back to the supplier)
// and the credit note (goods back from the customer) refuse totals that disagree with their lines,
// book the split handed in, refuse a missing account or product, guard the quantity against the
// returned document and every earlier note, and default a bare line alike. Every refusal leaves
// every table as it was. Each note's own rows are in posting_purchase_return_test.cpp and
// posting_sales_return_test.cpp.
#include "data/posting_test_fixture.h"
#include "support/posting_scenarios.h"

#include <limits>

using namespace testing_support;

namespace {

struct NoteKind {
    const char* name;
    bool purchase; // a debit note against a purchase, else a credit note against a sale
    const char* noteName;
    const char* guardText;
    const char* firstNumber;
    int taxSign; // the side the tax heads are booked on
};

const NoteKind kDebitNote{
    "DebitNote",      true,
    "Debit note",     "Debit Note Guard Constraint Breach: Attempted to return more than purchased (",
    "PRN/26-27/0001", -1};
const NoteKind kCreditNote{
    "CreditNote",     false,
    "Credit note",    "Credit Note Guard Constraint Breach: Attempted to return more than sold (",
    "SRN/26-27/0001", +1};

const QString kNow = QStringLiteral("2026-12-15T10:30:00.000");

class ReturnPostingTest : public PostingTest, public testing::WithParamInterface<NoteKind> {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        company();
        m_party = kind().purchase ? addSupplier("RAVI DISTRIBUTORS") : addCustomer("MEENA STORES");
        m_widget = product("WIDGET", 50.0, 60.0, 20.0);
    }

    const NoteKind& kind() const { return GetParam(); }

    // The document the goods go back against: a credit purchase (tax off) or a cash sale of the
    // given lines (product id, qty) at 50.0; yields its stock document id.
    qint64 document(const QList<std::pair<qint64, double>>& lines) {
        if (!kind().purchase) {
            QList<SaleLine> sale;
            for (const auto& [id, qty] : lines)
                sale << SaleLine{id, qty, 50.0};
            return recordSale(db(), sale);
        }
        KeyedRows items;
        double subtotal = 0.0;
        for (const auto& [id, qty] : lines) {
            items << QVariantMap{{"id", id}, {"qty", qty}, {"cost", 50.0}, {"name", "WIDGET"}};
            subtotal += qty * 50.0;
        }
        helper().executePurchaseAndAddStock("CREDIT", items, std::nullopt, m_party, kNow, subtotal,
                                            nextSupplierBillNo(db()), false, kNow);
        return db()
            .rawQueryFirst("SELECT MAX(id) AS id FROM inventory_vouchers WHERE voucher_number LIKE 'PUR/%'")
            .value("id")
            .toLongLong();
    }

    // A line as the kind's screen hands it in, the rate under its own key.
    QVariantMap line(qint64 id, double qty, double rate = 50.0, double taxPercent = 0.0,
                     double maxQty = 0.0) const {
        return {{"id", id},
                {"name", "WIDGET"},
                {"qty", qty},
                {kind().purchase ? "purchase_price" : "selling_price", rate},
                {"tax_percent", taxPercent},
                {"max_qty", maxQty}};
    }

    QString post(qint64 documentId, const KeyedRows& lines, double grandTotal, double taxTotal,
                 const TaxBreakdownResult& split, const QString& mode = "CASH", qint64 refund = 1001,
                 std::optional<qint64> party = std::nullopt) {
        if (kind().purchase)
            return helper().executePurchaseReturnAndSubtractStock(documentId, mode, "", lines, refund,
                                                                  grandTotal, taxTotal, party, split);
        return helper().executeSalesReturnAndAddStock(documentId, mode, "", lines, refund, grandTotal,
                                                      taxTotal, party, split);
    }

    // A note without tax whose total agrees with its lines.
    QString note(qint64 documentId, const KeyedRows& lines, const QString& mode = "CASH",
                 qint64 refund = 1001, std::optional<qint64> party = std::nullopt) {
        double net = 0.0;
        for (const QVariantMap& l : lines)
            net += l["qty"].toDouble() * l[kind().purchase ? "purchase_price" : "selling_price"].toDouble();
        return post(documentId, lines, net, 0.0, {}, mode, refund, party);
    }

    QString message(const char* rest) const { return QString::fromLatin1(kind().noteName) + " " + rest; }

    qint64 m_party = 0;
    qint64 m_widget = 0;
};

INSTANTIATE_TEST_SUITE_P(BothNotes, ReturnPostingTest, testing::Values(kDebitNote, kCreditNote),
                         [](const testing::TestParamInfo<NoteKind>& info) { return info.param.name; });

TEST_P(ReturnPostingTest, TotalsThatDisagreeWithTheLinesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* label;
        double grandTotal, taxTotal;
        TaxBreakdownResult split;
        const char* refused;
    };
    // Lines: 2 at 50.0 with 18 % tax, so 100.0 + 18.0.
    const Case cases[] = {
        {"grand total over by a unit", 119.0, 18.0, {9.0, 9.0, 0, 0}, "total"},
        {"grand total short by a unit", 117.0, 18.0, {9.0, 9.0, 0, 0}, "total"},
        {"grand total not a number", nan, 18.0, {9.0, 9.0, 0, 0}, "total"},
        {"split short of the tax", 118.0, 18.0, {9.0, 8.0, 0, 0}, "tax split"},
        {"split over the tax", 118.0, 18.0, {9.0, 10.0, 0, 0}, "tax split"},
        {"split without a tax total", 100.0, 0.0, {9.0, 9.0, 0, 0}, "tax split"},
        {"negative tax total", 90.0, -10.0, {}, "tax split"},
        {"negative part in the split", 118.0, 18.0, {-2.0, 20.0, 0, 0}, "lines"},
    };
    const qint64 returned = document({{m_widget, 10}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(
            post(returned, {line(m_widget, 2, 50.0, 18.0)}, c.grandTotal, c.taxTotal, c.split),
            message(c.refused));
    }
    // Within half a minor unit the note stands (money is never compared exactly).
    EXPECT_EQ(post(returned, {line(m_widget, 2, 50.0, 18.0)}, 118.004, 18.0, {9.0, 9.0, 0, 0}),
              kind().firstNumber);
}

TEST_P(ReturnPostingTest, TaxLinesFollowTheSplitHandedIn) {
    const QString sign = QString::number(kind().taxSign);
    struct Case {
        const char* label;
        TaxBreakdownResult split;
        double taxTotal;
        QStringList taxLines;
    };
    const Case cases[] = {
        {"within the state", {9.0, 9.0, 0.0, 0.0}, 18.0, {"2001|9.0|" + sign, "2002|9.0|" + sign}},
        {"across states", {0.0, 0.0, 18.0, 0.0}, 18.0, {"2003|18.0|" + sign}},
        {"vat", {0.0, 0.0, 0.0, 18.0}, 18.0, {"2004|18.0|" + sign}},
        {"tax off", {}, 0.0, {}},
    };
    const qint64 returned = document({{m_widget, 10}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString number = post(returned, {line(m_widget, 2, 50.0, c.taxTotal > 0 ? 18.0 : 0.0)},
                                    100.0 + c.taxTotal, c.taxTotal, c.split);
        EXPECT_EQ(
            rows(
                "SELECT l.account_code, l.amount, l.account_sign FROM voucher_lines l JOIN voucher_headers h "
                "ON h.id = l.header_id WHERE h.voucher_number = ? AND l.account_code BETWEEN 2001 AND 2004 "
                "ORDER BY l.id",
                {number}),
            c.taxLines);
    }
}

TEST_P(ReturnPostingTest, GuardCountsTheDocumentAndEveryEarlierNote) {
    const qint64 other = product("OTHER", 10.0, 20.0, 10.0);
    const qint64 twoLines = document({{m_widget, 2}, {m_widget, 3}}); // both lines count: 5 went
    const qint64 sixOnly = document({{m_widget, 6}});
    EXPECT_EQ(note(twoLines, {line(m_widget, 3)}), kind().firstNumber);

    struct Case {
        const char* label;
        qint64 documentId;
        KeyedRows lines;
        QString remaining;
    };
    const Case cases[] = {
        {"more than the rest of the document", twoLines, {line(m_widget, 3)}, "2.0"},
        // The first line of the note already counts as returned when the second is checked.
        {"two lines of one note", twoLines, {line(m_widget, 2), line(m_widget, 1)}, "0.0"},
        {"two lines of one note on a fresh document", sixOnly, {line(m_widget, 4), line(m_widget, 4)}, "2.0"},
        // What the caller claims may go back counts for nothing against the document itself.
        {"product not on the document", sixOnly, {line(other, 1, 20.0, 0.0, 5)}, "0.0"},
        {"document that does not exist", 9999, {line(m_widget, 1, 50.0, 0.0, 5)}, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(note(c.documentId, c.lines),
                                           QString::fromLatin1(kind().guardText) + c.remaining + " max).");
    }
    EXPECT_EQ(note(twoLines, {line(m_widget, 2)}).right(4), "0002");
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(note(twoLines, {line(m_widget, 1)}),
                                       QString::fromLatin1(kind().guardText) + "0.0 max).");
}

TEST_P(ReturnPostingTest, MissingAccountOrProductRefusesTheNote) {
    const qint64 returned = document({{m_widget, 10}});
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(note(returned, {line(m_widget, 1)}, "CASH", 1999), "1999");
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(note(returned, {line(m_widget, 1)}, "CREDIT", 1001, 299999), "299999");
    // A line whose id is not a whole number names the id.
    for (const QVariant& id : {QVariant(1.5), QVariant(QString("x"))}) {
        SCOPED_TRACE(id.toString().toStdString());
        EXPECT_REFUSED_AND_NOTHING_WRITTEN(note(returned, {QVariantMap{{"id", id}, {"qty", 1}}}), "id");
    }
    // A product removed after it moved: its stock cannot move back, so the note cannot stand.
    db().execute("DELETE FROM products WHERE id = ?", {m_widget});
    m_baseline.stockWithoutMovements.remove(m_widget);
    EXPECT_REFUSED_AND_NOTHING_WRITTEN(note(returned, {line(m_widget, 1)}),
                                       "No product has the id " + QString::number(m_widget));
}

TEST_P(ReturnPostingTest, ABareLineReturnsNothingAtNothingTaxedAtEighteen) {
    const qint64 returned = document({{m_widget, 10}});
    const QString number = post(returned, {QVariantMap{{"id", m_widget}}}, 0.0, 0.0, {});
    EXPECT_EQ(
        rows(
            "SELECT i.item_name, i.quantity, i.rate, i.tax_rate, i.tax_amount FROM inventory_voucher_items i "
            "JOIN inventory_vouchers v ON v.id = i.voucher_id WHERE v.voucher_number = ?",
            {number}),
        QStringList{"Returned Item|0.0|0.0|18.0|0.0"});
}

} // namespace
