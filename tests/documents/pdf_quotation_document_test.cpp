// The quotation document read back: head, party block and its fallbacks, dates, the lines table,
// the totals under Indian GST and under VAT, the notes' fallback, the italic face, and a long
// quotation continued over pages with the foot row after the totals on the last page.
#include "documents/pdf_quotation_document.h"
#include "support/pdf_reading.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace testing_support;

namespace {

// The page margin in points. kRight and kBottom are the A4 page's 595.28 × 841.89 points less that
// margin, the edges text must align with or stay inside.
constexpr double kMargin = 32;
const double kRight = 595.28 - kMargin;
const double kBottom = 841.89 - kMargin;

const QVariantMap kCompany = {{"company_name", "ACME TRADERS"},
                              {"gstin", "33AAACA1234A1Z9"},
                              {"address", "12 Anna Salai, Chennai"},
                              {"currency_code", "INR"}};
const QVariantMap kCustomer = {{"code", qint64(100001)},       {"name", "MEENA STORES"},
                               {"address", "4 Bazaar Street"}, {"phone", "98400 12345"},
                               {"email", "meena@example.in"},  {"gstin", "33ABCDE1234F1Z5"}};

SavedQuotation sample(int lines = 2) {
    SavedQuotation q;
    q.number = "QUO/26-27/0007";
    q.partyCode = qint64(100001);
    q.partyLabel = "MEENA STORES";
    q.notes = "Prices hold for bulk orders";
    q.quoteDate = QDateTime(QDate(2026, 12, 14), QTime(0, 0));
    q.validUntil = QDateTime(QDate(2027, 1, 13), QTime(0, 0));
    if (lines == 2) {
        q.lines = {{1, "SOAP", qint64(3), 120.0, 12.0, "PCS"}, {2, "OIL", 2.0, 250.0, 18.0, ""}};
    } else {
        for (int i = 1; i <= lines; ++i)
            q.lines << QuotationCartLine{
                i, QString("ITEM %1").arg(i, 3, 10, QChar('0')), qint64(i), 10.0, 18.0, "PCS"};
    }
    // Totals come from quotations::totalsOf over the same lines, so they agree with the rows
    // printed.
    const quotations::QuoteTotals t = quotations::totalsOf(q.lines);
    q.subtotal = t.subtotal;
    q.taxTotal = t.tax;
    q.grandTotal = t.grand;
    return q;
}

// Defaults to Indian GST with the sample company and customer. std::nullopt in either stands for a
// profile or customer that was not found.
QByteArray render(const SavedQuotation& q, const QString& regime = "INDIAN_GST",
                  const std::optional<QVariantMap>& company = kCompany,
                  const std::optional<QVariantMap>& customer = kCustomer) {
    return PdfQuotationDocument::layout(q, regime, company, customer);
}

// The whole text with ligatures ("ﬁ") spelt out and every run of blanks and line breaks one blank.
QString plainText(const PdfReading& pdf) {
    return pdf.text().normalized(QString::NormalizationForm_KC).simplified();
}

// The words at the right of `label`, on its line, left to right.
QString valueOf(const PdfReading& pdf, const QString& label) {
    // A word is taken as on the label's line if its left edge lies past the label's right edge and
    // its vertical centre is within 3 points of the label's. stable_sort then orders them left to
    // right.
    const PdfWord at = pdf.only(label);
    QList<PdfWord> words;
    for (const PdfWord& w : pdf.wordsOn(at.page))
        if (w.box.left() > at.box.right() && std::abs(w.box.center().y() - at.box.center().y()) < 3)
            words << w;
    std::stable_sort(words.begin(), words.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const PdfWord& w : words)
        texts << w.text;
    return texts.join(' ');
}

TEST(QuotationDocument, HeadPartyDatesAndTableReadBack) {
    const PdfReading pdf(render(sample()));
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.pageSize(0), QSizeF(595, 842));
    // The title is a file name with the number's slashes turned into underscores.
    EXPECT_EQ(pdf.title(), "Quotation_QUO_26-27_0007.pdf");
    for (const char* s : {"ACME TRADERS", "12 Anna Salai, Chennai", "Tax ID / GSTIN: 33AAACA1234A1Z9",
                          "QUOTED CUSTOMER LINK:", "MEENA STORES", "Address: 4 Bazaar Street",
                          "Contact: 98400 12345 Email : meena@example.in", "Customer GSTIN: 33ABCDE1234F1Z5",
                          "For ACME TRADERS", "AUTHORIZED SIGNATORY", "Stamp Seal Required",
                          "Issued dynamically via Velquor Engine Cloud Pipeline",
                          "TERMS & NARRATION:", "Prices hold for bulk orders"})
        EXPECT_EQ(pdf.find(s).size(), s == std::string("ACME TRADERS") ? 2 : 1) << s;
    // The head's title, reference and date lines are right-aligned to the margin within 0.2
    // points.
    EXPECT_NEAR(pdf.only("COMMERCIAL QUOTATION").box.right(), kRight, 0.2);
    EXPECT_NEAR(pdf.only("Doc Ref: QUO/26-27/0007").box.right(), kRight, 0.2);
    EXPECT_NEAR(pdf.only("VOUCHER DATE: 14-Dec-2026").box.right(), kRight, 0.2);
    EXPECT_NEAR(pdf.only("VALIDITY DEADLINE: 13-Jan-2027").box.right(), kRight, 0.2);
    // Read from the joined text, since the phrase need not come back as one word run.
    EXPECT_TRUE(plainText(pdf).contains("Verification Stamp Seal Required"));
    // With notes present, the standard conditions fallback must not print.
    EXPECT_EQ(pdf.find("Standard conditions apply.").size(), 0);

    // The table: its head, then one row per line, the quantity with its unit ("PCS" for none).
    for (const char* s : {"ITEM DESCRIPTION", "QTY", "RATE (Rs.)", "TOTAL (Rs.)"})
        EXPECT_EQ(pdf.find(s).size(), 1) << s;
    EXPECT_EQ(valueOf(pdf, "SOAP"), "3 PCS 120.00 360.00");
    // A quantity loaded back as a real prints as it was typed.
    EXPECT_EQ(valueOf(pdf, "OIL"), "2 PCS 250.00 500.00");
    EXPECT_LT(pdf.only("ITEM DESCRIPTION").box.top(), pdf.only("SOAP").box.top());
    EXPECT_LT(pdf.only("SOAP").box.top(), pdf.only("OIL").box.top());
    // Rates and totals sit right in their cells, 6 points in from the last column's edge.
    EXPECT_NEAR(pdf.only("500.00").box.right(), kRight - 6, 0.2);
    EXPECT_NEAR(pdf.only("TOTAL (Rs.)").box.right(), kRight - 6, 0.2);
}

TEST(QuotationDocument, TotalsFollowTheRegime) {
    SavedQuotation q = sample();
    // 10 × 100.00 = 1000.00 at 18% gives 180.00. Indian GST prints it as CGST and SGST of 90.00
    // each, VAT as one row.
    q.lines = {{1, "RICE", qint64(10), 100.0, 18.0, "KG"}};
    q.subtotal = 1000.0;
    q.taxTotal = 180.0;
    q.grandTotal = 1180.0;
    struct Case {
        const char* regime;
        QList<std::pair<QString, QString>> lines;
        QStringList absent;
    };
    const Case cases[] = {
        {"INDIAN_GST",
         {{"Sub Total (Rs.):", "1000.00"},
          {"CGST Total (Rs.):", "90.00"},
          {"SGST Total (Rs.):", "90.00"},
          {"GRAND TOTAL (Rs.):", "1180.00"}},
         {"VAT Total (Rs.):"}},
        {"UAE_VAT",
         {{"Sub Total (Rs.):", "1000.00"}, {"VAT Total (Rs.):", "180.00"}, {"GRAND TOTAL (Rs.):", "1180.00"}},
         {"CGST Total (Rs.):", "SGST Total (Rs.):"}},
        {"US_SALES_TAX", {{"Sales Tax Total (Rs.):", "180.00"}}, {"CGST Total (Rs.):", "VAT Total (Rs.):"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        const PdfReading pdf(render(q, c.regime));
        for (const auto& [label, value] : c.lines) {
            EXPECT_EQ(valueOf(pdf, label), value) << label.toStdString();
            // The amounts stand at the right margin.
            EXPECT_NEAR(pdf.find(value).last().box.right(), kRight, 0.2) << label.toStdString();
        }
        for (const QString& label : c.absent)
            EXPECT_TRUE(pdf.find(label).isEmpty()) << label.toStdString();
        // The rupee company's mark reads "Rs.".
        EXPECT_FALSE(pdf.text().contains("AED"));
        EXPECT_FALSE(pdf.text().contains("₹"));
    }
}

TEST(QuotationDocument, AmountsTakeTheCompanysDecimalsAndLongFiguresKeepWhole) {
    SavedQuotation q = sample();
    q.lines = {{1, "TURBINE", qint64(10000), 1234567.89, 18.0, "SETS"}, {2, "BOLT", qint64(3), 2.5, 0.0, ""}};
    // The subtotal is 10000 × 1234567.89 + 3 × 2.50 = 12345678907.50. At zero places it rounds to
    // 12345678908, and the bolt's 2.50 and 7.50 print as 3 and 8. The tax halves to 1111111101
    // either way. Figures print in full, with no exponent form.
    q.subtotal = 12345678907.5;
    q.taxTotal = 2222222202.0;
    q.grandTotal = 14567901109.5;
    struct Case {
        int places;
        QString turbine, bolt, subtotal, half, grand;
    } cases[] = {
        {3, "10000 SETS 1234567.890 12345678900.000", "3 PCS 2.500 7.500", "12345678907.500",
         "1111111101.000", "14567901109.500"},
        {0, "10000 SETS 1234568 12345678900", "3 PCS 3 8", "12345678908", "1111111101", "14567901110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        QVariantMap company = kCompany;
        company["decimal_places"] = c.places;
        const PdfReading pdf(render(q, "INDIAN_GST", company));
        // Rates and amounts alike take the company's places.
        EXPECT_EQ(valueOf(pdf, "TURBINE"), c.turbine);
        EXPECT_EQ(valueOf(pdf, "BOLT"), c.bolt);
        EXPECT_EQ(valueOf(pdf, "Sub Total (Rs.):"), c.subtotal);
        EXPECT_EQ(valueOf(pdf, "CGST Total (Rs.):"), c.half);
        EXPECT_EQ(valueOf(pdf, "SGST Total (Rs.):"), c.half);
        EXPECT_EQ(valueOf(pdf, "GRAND TOTAL (Rs.):"), c.grand);
        // The line's figures stand on its line, at the size of its name.
        const PdfWord turbine = pdf.only("TURBINE");
        // Each figure must be found at the name's top and height, within 0.1 points, so none was
        // shrunk or pushed to another line.
        for (const QString& figure : c.turbine.split(' ')) {
            bool onItsLine = false;
            for (const PdfWord& w : pdf.find(figure))
                onItsLine = onItsLine || (std::abs(w.box.top() - turbine.box.top()) < 0.1 &&
                                          std::abs(w.box.height() - turbine.box.height()) < 0.1);
            EXPECT_TRUE(onItsLine) << figure.toStdString();
        }
    }
}

// A company in another currency prints its own mark, its places and its regime's words.
TEST(QuotationDocument, ARialCompanyPrintsItsMarkPlacesAndTaxWords) {
    SavedQuotation q = sample();
    q.lines = {{1, "TEA", qint64(2), 1.2345, 5.0, "KG"}};
    q.subtotal = 2.469;
    q.taxTotal = 0.123;
    q.grandTotal = 2.592;
    QVariantMap company = kCompany;
    // The symbol "RO" replaces "Rs." in every label, and three places apply. 2 × 1.2345 = 2.469,
    // with the rate shown rounded to 1.235. Under VAT both tax IDs are labelled TRN.
    company["currency_code"] = "OMR";
    company["currency_symbol"] = "RO";
    company["decimal_places"] = 3;
    const PdfReading pdf(render(q, "UAE_VAT", company));
    EXPECT_EQ(valueOf(pdf, "TEA"), "2 KG 1.235 2.469");
    EXPECT_EQ(valueOf(pdf, "Sub Total (RO):"), "2.469");
    EXPECT_EQ(valueOf(pdf, "VAT Total (RO):"), "0.123");
    EXPECT_EQ(valueOf(pdf, "GRAND TOTAL (RO):"), "2.592");
    EXPECT_EQ(pdf.find("RATE (RO)").size(), 1);
    EXPECT_EQ(pdf.find("TRN: 33AAACA1234A1Z9").size(), 1);
    EXPECT_EQ(pdf.find("Customer TRN: 33ABCDE1234F1Z5").size(), 1);
    EXPECT_FALSE(pdf.text().contains("Rs."));
    EXPECT_FALSE(pdf.text().contains("GSTIN"));
}

TEST(QuotationDocument, MissingCompanyAndCustomerDetailsPrintTheirFallbacks) {
    QVariantMap noGstin = kCompany;
    noGstin["gstin"] = QVariant();
    QVariantMap bareCustomer = {{"code", qint64(100001)}, {"name", "MEENA STORES"}, {"address", QVariant()},
                                {"phone", QVariant()},    {"email", QVariant()},    {"gstin", QVariant()}};
    struct Case {
        const char* name;
        std::optional<QVariantMap> company;
        std::optional<QVariantMap> customer;
        QStringList shown;
    };
    // No profile prints the built-in company block. A null GSTIN borrows only the built-in GSTIN
    // and keeps the company's own name. A customer with null details, or no customer record,
    // prints the fallback address, contact and GSTIN, still naming the party from the quotation's
    // own label.
    const Case cases[] = {
        {"no profile",
         std::nullopt,
         kCustomer,
         {"Velquor Enterprises Ltd", "For Velquor Enterprises Ltd", "Tax ID / GSTIN: 27AAAAA0000A1Z5",
          "Corporate HQ, Industrial Growth Zone, Phase-II"}},
        {"no gstin", noGstin, kCustomer, {"Tax ID / GSTIN: 27AAAAA0000A1Z5", "For ACME TRADERS"}},
        {"customer without details",
         kCompany,
         bareCustomer,
         {"Address: Address not specified in account registry", "Contact: N/A Email : N/A",
          "Customer GSTIN: N/A"}},
        {"customer not found",
         kCompany,
         std::nullopt,
         {"Address: Address not specified in account registry", "Contact: N/A Email : N/A",
          "Customer GSTIN: N/A", "MEENA STORES"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PdfReading pdf(render(sample(), "INDIAN_GST", c.company, c.customer));
        for (const QString& s : c.shown)
            EXPECT_TRUE(plainText(pdf).contains(s)) << s.toStdString();
    }
}

TEST(QuotationDocument, EmptyOrBlankNotesPrintTheStandardConditionsInItalic) {
    // An empty note and an all-blank note both count as none.
    for (const char* notes : {"", "   "}) {
        SavedQuotation q = sample();
        q.notes = notes;
        const QByteArray bytes = render(q);
        const PdfReading pdf(bytes);
        // It wraps inside its half; the totals at its side read between its lines.
        EXPECT_EQ(pdf.find("Standard conditions apply. Prices are bound to selected").size(), 1)
            << "'" << notes << "'";
        // The fallback text wraps to a further line within its half of the page.
        EXPECT_TRUE(plainText(pdf).contains("configurations.")) << "'" << notes << "'";
        bool oblique = false;
        for (const PdfFont& f : pdfFonts(bytes)) {
            EXPECT_TRUE(f.embedded) << f.name.toStdString();
            EXPECT_TRUE(f.name.contains("DejaVuSans")) << f.name.toStdString();
            oblique = oblique || f.name.contains("Oblique");
        }
        // At least one face must be the oblique one, since the fallback is set in italic.
        EXPECT_TRUE(oblique);
    }
}

TEST(QuotationDocument, SixtyLinesRunOntoASecondPageWithTheFootAfterTheTotalsOnTheLast) {
    const PdfReading pdf(render(sample(60)));
    ASSERT_GE(pdf.pageCount(), 2);
    const int last = pdf.pageCount() - 1;
    // The first item stays on the first page and the sixtieth reaches the last.
    EXPECT_EQ(pdf.only("ITEM 001").page, 0);
    EXPECT_EQ(pdf.only("ITEM 060").page, last);
    // The table head repeats exactly once on every page.
    for (int p = 0; p <= last; ++p) {
        int heads = 0;
        for (const PdfWord& w : pdf.find("ITEM DESCRIPTION"))
            heads += w.page == p ? 1 : 0;
        EXPECT_EQ(heads, 1) << p;
    }
    EXPECT_EQ(pdf.only("COMMERCIAL QUOTATION").page, 0);
    const PdfWord grand = pdf.only("GRAND TOTAL (Rs.):");
    const PdfWord foot = pdf.only("Stamp Seal Required");
    const PdfWord issued = pdf.only("Issued dynamically via Velquor Engine Cloud Pipeline");
    EXPECT_EQ(grand.page, last);
    EXPECT_EQ(foot.page, last);
    // The issued line sits below the grand total, and the foot row rests on the bottom margin
    // within half a point.
    EXPECT_GT(issued.box.top(), grand.box.bottom());
    EXPECT_NEAR(foot.box.bottom(), kBottom, 0.5);
    // 60 lines of 10.00 x 1..60: 18300.00 before tax.
    EXPECT_EQ(valueOf(pdf, "Sub Total (Rs.):"), "18300.00");
    // No word on any page may cross the left, right or bottom margin.
    for (const PdfWord& w : pdf.words()) {
        EXPECT_GE(w.box.left(), kMargin - 0.1) << w.text.toStdString();
        EXPECT_LE(w.box.right(), kRight + 0.1) << w.text.toStdString();
        EXPECT_LE(w.box.bottom(), kBottom + 0.1) << w.text.toStdString();
    }
}

} // namespace
