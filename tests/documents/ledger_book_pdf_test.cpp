// The ledger book read back from its PDF: amounts and balances at the request's decimals, and
// dates, voucher numbers and amounts kept whole on one line beside a narration that wraps.
#include "documents/ledger_book_pdf.h"
#include "support/fresh_database.h"
#include "support/pdf_lines.h"
#include "support/pdf_reading.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class LedgerBookPdfTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        setNow(QDateTime(QDate(2026, 10, 31), QTime(18, 5, 9)));
    }

    static LedgerBookRequest request(int places) {
        return LedgerBookRequest{
            .accountName = "Shop Rent Account",
            .accountCode = 5002,
            .from = QDate(2026, 10, 1),
            .to = QDate(2026, 10, 31),
            .opening = 1000.5,
            .postings = {{.voucherNumber = "JRN/26-27/000123",
                          .voucherDate = "2026-10-01T10:00:00.000",
                          .narration =
                              "Monthly rent of the shop and the godown behind it for the whole of October",
                          .amount = 12345678900.125,
                          .accountSign = 1},
                         {.voucherNumber = "RCT/26-27/000004",
                          .voucherDate = "2026-10-02T09:00:00.000",
                          .narration = QVariant(),
                          .amount = 0.5,
                          .accountSign = -1}},
            .currencySymbol = "₹",
            .decimalPlaces = places};
    }
};

TEST_F(LedgerBookPdfTest, AmountsAndBalancesTakeTheRequestsDecimals) {
    struct Case {
        int places;
        QStringList phrases;
    } cases[] = {
        {2,
         {"PERIOD OPENING: Rs.1000.50 Dr.", "Total Dr: Rs.12345678900.13", "Total Cr: Rs.0.50",
          "STATEMENT CLOSING RUNNING BALANCE: Rs.12345679900.13 Dr."}},
        {3,
         {"PERIOD OPENING: Rs.1000.500 Dr.", "Total Dr: Rs.12345678900.125", "Total Cr: Rs.0.500",
          "STATEMENT CLOSING RUNNING BALANCE: Rs.12345679900.125 Dr."}},
        {0,
         {"PERIOD OPENING: Rs.1001 Dr.", "Total Dr: Rs.12345678900", "Total Cr: Rs.1",
          "STATEMENT CLOSING RUNNING BALANCE: Rs.12345679900 Dr."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        const PdfReading pdf(ledger_book::layout(request(c.places)).pdf);
        const QString text = pdfLines(pdf).join('\n');
        for (const QString& phrase : c.phrases)
            EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(LedgerBookPdfTest, DatesVoucherNumbersAndAmountsKeepWholeBesideAWrappingNarration) {
    const PdfReading pdf(ledger_book::layout(request(3)).pdf);
    const PdfWord date = pdf.only("2026-10-01");
    const PdfWord voucher = pdf.only("JRN/26-27/000123");
    const PdfWord debit = pdf.find("Rs.12345678900.125").first();
    const PdfWord october = pdf.only("October");
    EXPECT_GT(october.box.top(), date.box.bottom()); // the narration took more than one line
    const double height = pdf.only("Monthly").box.height();
    for (const PdfWord& w : {voucher, pdf.only("Monthly")})
        EXPECT_NEAR(w.box.top(), date.box.top(), 0.1) << w.text.toStdString();
    for (const PdfWord& w : {date, voucher})
        EXPECT_NEAR(w.box.height(), height, 0.1) << w.text.toStdString();
    // The amount is 10 pt against the narration's 9, and ends at the right of the debit column.
    EXPECT_GT(debit.box.height(), height);
    EXPECT_NEAR(debit.box.top(), date.box.top(), 1.5);
    EXPECT_LT(october.box.right(), debit.box.left());
    EXPECT_EQ(pdf.only("RCT/26-27/000004").box.top(), pdf.only("General Allocation Entry.").box.top());
}

} // namespace
