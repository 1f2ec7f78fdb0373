// Three companies outside India through a purchase, a cash and a credit sale and both return
// notes: every trade document read back carries the company's one mark and its places, its
// figures those the books hold, and the regime's words for its tax.
#include "data/database_helper.h"
#include "documents/pdf_invoice_helper.h"
#include "domain/minor_units.h"
#include "domain/money.h"
#include "support/a4_print_fixture.h"
#include "support/company_fixture.h"
#include "support/fake_print_dialog.h"
#include "support/fresh_database.h"
#include "support/pdf_reading.h"
#include "support/posting_scenarios.h"
#include "support/row_texts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// One company run: its tax regime, currency and figure places, the prices it trades at, and the
// words its printed documents must or must not hold.
struct Company {
    const char* name;
    const char* regime;
    const char* currency;
    // Decimal places for every printed figure and for the rounding in kept.
    int places;
    double rate;  // the tax every item is charged
    double cost;  // of the purchase, at the company's places
    double price; // of both sales
    // The currency mark printed before the net payable figure.
    const char* mark;
    const char* taxRow;  // the summary's tax row
    QStringList foreign; // words no document of the company may hold
};

// Dubai and Muscat share the UAE_VAT regime but differ in currency, so the mark and places must
// follow the currency. Muscat's 12.005 and 15.995 are exact only at three places.
const Company kCompanies[] = {
    {"Dubai",
     "UAE_VAT",
     "AED",
     2,
     5.0,
     12.01,
     15.99,
     "AED",
     "VAT",
     {"₹", "RO", "OMR", "$", "CGST", "GSTIN:"}},
    {"Muscat",
     "UAE_VAT",
     "OMR",
     3,
     5.0,
     12.005,
     15.995,
     "RO",
     "VAT",
     {"₹", "AED", "OMR", "$", "CGST", "GSTIN:"}},
    {"Austin",
     "US_SALES_TAX",
     "USD",
     2,
     8.25,
     12.01,
     15.99,
     "$",
     "TAX",
     {"₹", "AED", "RO", "VAT", "CGST", "GSTIN:"}},
};

// Chooses the document type by number prefix. Anything else, the cash and credit sales included,
// is treated as a sales invoice.
ErpDocumentType typeOf(const QString& number) {
    if (number.startsWith("PUR"))
        return ErpDocumentType::purchaseInvoice;
    if (number.startsWith("SRN"))
        return ErpDocumentType::salesReturn;
    if (number.startsWith("PRN"))
        return ErpDocumentType::purchaseReturn;
    return ErpDocumentType::salesInvoice;
}

class CompanyMarksTest : public FreshDatabaseTest, public ::testing::WithParamInterface<Company> {
protected:
    DatabaseHelper& helper() { return DatabaseHelper::instance(); }
    int places() const { return GetParam().places; }
    // figure prints an amount at the company's places, and kept rounds it there, so expected texts
    // and note totals match what the books store.
    QString figure(double amount) const { return money::figure(amount, places()); }
    double kept(double amount) const { return money::round(amount, places()); }

    // A note's totals as its screen hands them in: the value, the one tax at the company's places.
    std::tuple<double, double, TaxBreakdownResult> noteTotals(double qty, double rate) const {
        // Worked for Dubai's purchase return of two at 12.01: net 24.02, tax kept(1.201) = 1.20,
        // grand 25.22.
        const double net = kept(qty * rate);
        const double tax = kept(net * GetParam().rate / 100.0);
        // The whole tax goes in the fourth field of the breakdown, with the first three zero.
        return {kept(net + tax), tax, TaxBreakdownResult{0.0, 0.0, 0.0, tax}};
    }

    // The books of the round: a credit purchase of ten, a cash sale of two, a credit sale of three,
    // one of those returned and two of the purchase sent back.
    void postTheRound() {
        const Company& c = GetParam();
        // Every company is set up with state DUBAI, the Austin one included.
        setUpCompany({.regime = c.regime, .state = "DUBAI", .currency = c.currency});
        const qint64 supplier = addSupplier("GULF SUPPLY", "DUBAI");
        const qint64 customer = addCustomer("AL NOOR", "DUBAI");
        m_item = addProduct("WIDGET", 0.0, 0.0, 0.0, c.rate);
        // The purchase is ten at the company's cost, and its total is rounded at the company's
        // places: 120.10 for Dubai.
        helper().executePurchaseAndAddStock(
            "CREDIT", {{{"id", m_item}, {"qty", 10}, {"cost", c.cost}, {"name", "WIDGET"}}}, std::nullopt,
            supplier, "2026-12-10T00:00:00.000", kept(10 * c.cost), "SUP-1", true, "2026-12-10T00:00:00.000");
        // The purchase is the only document numbered PUR in the round, so the LIKE pattern finds
        // it alone.
        const qint64 purchase = documentId("PUR/%");
        recordSale(db(), {{m_item, 2, c.price, c.rate}});
        // The credit sale's id is kept as the original that the sales return below points at.
        const qint64 creditSale = recordSale(db(), {{m_item, 3, c.price, c.rate}}, customer, "CREDIT");
        {
            const auto [grand, tax, split] = noteTotals(1, c.price);
            // One of the three sold is returned, and max_qty holds the sale's quantity of three.
            helper().executeSalesReturnAndAddStock(creditSale, "CREDIT", "",
                                                   {{{"id", m_item},
                                                     {"name", "WIDGET"},
                                                     {"qty", 1.0},
                                                     {"selling_price", c.price},
                                                     {"tax_percent", c.rate},
                                                     {"max_qty", 3}}},
                                                   1001, grand, tax, customer, split);
        }
        {
            const auto [grand, tax, split] = noteTotals(2, c.cost);
            // Two of the ten bought are sent back, and max_qty holds the purchase's quantity of
            // ten.
            helper().executePurchaseReturnAndSubtractStock(purchase, "CREDIT", "",
                                                           {{{"id", m_item},
                                                             {"name", "WIDGET"},
                                                             {"qty", 2.0},
                                                             {"purchase_price", c.cost},
                                                             {"tax_percent", c.rate},
                                                             {"max_qty", 10}}},
                                                           1001, grand, tax, supplier, split);
        }
    }

    qint64 documentId(const QString& pattern) {
        return db()
            .rawQueryFirst("SELECT id FROM inventory_vouchers WHERE voucher_number LIKE ?", {pattern})
            .value("id")
            .toLongLong();
    }

    // The document as its screen prints it: its stored lines through the A4 writer.
    PdfReading print(const QVariantMap& document) {
        // Rebuilds the print rows from the stored items in id order, so the PDF shows what the
        // books hold and not what the screens sent.
        QList<A4PrintRow> rows;
        for (const sqlite::RowView& line :
             db().rawQuery("SELECT item_name, rate, quantity, tax_rate FROM inventory_voucher_items WHERE "
                           "voucher_id = ? ORDER BY id",
                           {document.value("id")}))
            rows << A4PrintRow{{"name", line.value("item_name")},
                               {"price", line.value("rate")},
                               {"qty", qint64(line.value("quantity").toDouble())},
                               {"tax_percent", line.value("tax_rate")}};
        const QString number = document.value("voucher_number").toString();
        // The party is always printed as AL NOOR, the supplier's documents included.
        EXPECT_TRUE(
            PdfInvoiceHelper::generateAndPrintA4Invoice(rows, typeOf(number),
                                                        {{"voucher_number", number},
                                                         {"voucher_date", document.value("voucher_date")},
                                                         {"payment_mode", document.value("payment_mode")}},
                                                        {{"name", "AL NOOR"}}));
        // The fake dialog records each job, and the last one is the print just made.
        return PdfReading(m_dialog.jobs().last().pdf);
    }

    // Captures print jobs for the fixture's whole lifetime.
    ScopedFakePrintDialog m_dialog;
    qint64 m_item = 0;
};

TEST_P(CompanyMarksTest, EveryDocumentCarriesTheCompanysMarkPlacesAndTaxWords) {
    const Company& c = GetParam();
    postTheRound();
    // Matches a whole word that is a signed decimal and captures the digits after the point.
    const QRegularExpression decimal(QStringLiteral("^-?\\d+\\.(\\d+)$"));
    const sqlite::RowSet documents = db().rawQuery("SELECT id, voucher_number, voucher_date, payment_mode, "
                                                   "total_amount, vat_total FROM inventory_vouchers "
                                                   "ORDER BY id");
    // Five documents: the purchase, the two sales and the two return notes.
    ASSERT_EQ(documents.size(), 5);
    for (const sqlite::RowView& row : documents) {
        const QVariantMap document = row.toMap();
        const QString number = document.value("voucher_number").toString();
        SCOPED_TRACE(number.toStdString());
        const PdfReading pdf = print(document);
        const double total = document.value("total_amount").toDouble();
        const double vat = document.value("vat_total").toDouble();
        // Every document must carry tax, so the tax row is always checked against a figure above
        // zero.
        ASSERT_GT(vat, 0.0);
        QStringList summary;
        for (const SummaryLine& line : summaryLines(pdf))
            summary << line.label + "=" + line.value;
        // The summary must be exactly these three rows. The gross figure is derived as the stored
        // total minus the stored tax, and the mark sits apart from its figure.
        EXPECT_EQ(summary,
                  QStringList({"Gross Subtotal=" + figure(total - vat), QString(c.taxRow) + "=" + figure(vat),
                               "Net Payable Total=" + QString(c.mark) + " " + figure(total)}));
        // Every figure with a point has the company's places, the rates of the lines included.
        const QStringList words = pdf.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        for (const QString& word : words) {
            const QRegularExpressionMatch m = decimal.match(word);
            if (m.hasMatch()) {
                // The digits after the point must equal the company's places on every figure, line
                // rates included, so Muscat's 5 percent must print with three places.
                EXPECT_EQ(m.captured(1).size(), c.places) << word.toStdString();
            }
        }
        // The foreign words are tested as whole words, so a mark only counts when it stands alone.
        for (const QString& word : c.foreign)
            EXPECT_FALSE(words.contains(word)) << word.toStdString();
    }
}

// Each instance is named after its company's name field.
INSTANTIATE_TEST_SUITE_P(OutsideIndia, CompanyMarksTest, ::testing::ValuesIn(kCompanies),
                         [](const ::testing::TestParamInfo<Company>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
