// The statement writer read back from its PDF: the financial statement's rows, amounts, marks and
// pages, and the party statement of account's sanitised texts, job name and single heading row.
#include "documents/pdf_financial_helper.h"
#include "support/fake_print_dialog.h"
#include "support/fresh_database.h"
#include "support/pdf_lines.h"
#include "support/pdf_reading.h"

#include <algorithm>
#include <stdexcept>

using namespace testing_support;
using statements::StatementPrint;

namespace {

// Each test starts from a fresh database, with the clock pinned and a fake print dialog that
// records every job instead of printing it.
class PdfFinancialHelperTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        // The pinned clock is why the "Date Run" and "Generated on" stamps asserted below are
        // fixed texts.
        setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 45)));
    }

    // One account row in the shape the statement writer reads: the trial balance prints "dr" and
    // "cr", and the other titles print "balance".
    static QVariantMap account(qint64 code, const QString& name, double dr, double cr, double balance) {
        return {{"code", code}, {"name", name}, {"dr", dr}, {"cr", cr}, {"balance", balance}};
    }
    // The totals are fixed at symbol plus "300.00" whatever the rows hold, so the totals line
    // shows that the caller's texts are printed as given. The title "Trial Balance" is the one
    // that drops zero rows and gives the two-amount layout.
    static StatementPrint trialBalance(const QList<QVariantMap>& rows, const QString& symbol = "₹") {
        return StatementPrint{"DEBIT (DR)",      "CREDIT (CR)",     "Acme Traders",        symbol,
                              symbol + "300.00", symbol + "300.00", "CONSOLIDATED TOTALS", rows,
                              "Trial Balance"};
    }
    // The second heading is empty and the totals carry three decimals. This lets a test see a
    // single amount column, and see that totals are not reformatted to the row decimals.
    static StatementPrint balanceSheet(const QList<QVariantMap>& rows) {
        return StatementPrint{"BALANCES",
                              "",
                              "Acme Traders",
                              "₹",
                              "A: ₹300.000",
                              "L+E: ₹300.000",
                              "TOTAL COMBINED EQUILIBRIUM (ASSETS VS FINANCING)",
                              rows,
                              "Balance Sheet Matrix"};
    }
    // The one job printed so far, read back.
    PdfReading printed() {
        // EXPECT rather than ASSERT, because this helper returns a value. If no job exists,
        // value(0) yields a default job instead of indexing past the end.
        EXPECT_EQ(m_dialog.jobs().size(), 1);
        return PdfReading(m_dialog.jobs().value(0).pdf);
    }
    // Each row shares one date and bill number, so the expected lines differ only in particulars,
    // amounts and balance.
    static QVariantMap partyRow(const QString& particulars, const QVariant& debit, const QVariant& credit,
                                const QString& balance) {
        QVariantMap row{{"date", "2026-04-01"},
                        {"bill_no", "INV/26-27/0001"},
                        {"particulars", particulars},
                        {"balance", balance}};
        // An invalid QVariant leaves the key out entirely, so a test can show that a missing debit
        // or credit prints as "-".
        if (debit.isValid())
            row.insert("debit", debit);
        if (credit.isValid())
            row.insert("credit", credit);
        return row;
    }

    // Scoped, so the fake dialog and its recorded jobs last exactly as long as each test.
    ScopedFakePrintDialog m_dialog;
};

TEST_F(PdfFinancialHelperTest, TheTrialBalancePrintsDebitAndCreditInRupeesAndDropsZeroRows) {
    // Stock Inventory is all zero and is dropped. Residue's 0.004 rounds to 0.00 at two decimals,
    // so it is dropped too, though it is not exactly zero.
    PdfFinancialHelper::generateAndPrintStatement(
        "DEBIT (DR)", "CREDIT (CR)", "Acme Traders", "₹", "₹300.00", "₹300.00", "CONSOLIDATED TOTALS",
        {account(1001, "Cash-in-Hand", 300.0, 0.0, 300.0),
         account(1003, "Stock Inventory Asset", 0.0, 0.0, 0.0),
         account(3001, "Owner's Capital", 0.0, 300.0, 300.0), account(2001, "Residue", 0.004, 0.0, 0.004)},
        "Trial Balance");
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    // The job name is the title with spaces turned to underscores, plus "_Report.pdf".
    EXPECT_EQ(m_dialog.jobs()[0].jobName, "Trial_Balance_Report.pdf");
    EXPECT_TRUE(m_dialog.jobs()[0].fixedLayout);
    const PdfReading pdf = printed();
    EXPECT_EQ(pdf.pageCount(), 1);
    // 595.28 by 841.89 points is A4.
    EXPECT_NEAR(pdf.pageSize(0).width(), 595.28, 0.5);
    EXPECT_NEAR(pdf.pageSize(0).height(), 841.89, 0.5);
    EXPECT_EQ(pdf.title(), "Trial Balance");
    EXPECT_EQ(pdf.find("ACME TRADERS").size(), 1);
    EXPECT_EQ(pdf.find("FINANCIAL REPORTING ARCHITECTURE MODULE").size(), 1);
    EXPECT_EQ(pdf.find("TRIAL BALANCE").size(), 1);
    EXPECT_EQ(pdf.find("Date Run: 2026-12-15").size(), 1);
    // pdfLines joins the words that share a printed line, so one count checks a whole row and its
    // column order.
    EXPECT_EQ(pdfLines(pdf).count("Code Account Description Head DEBIT (DR) CREDIT (CR)"), 1);
    EXPECT_EQ(pdfLines(pdf).count("#1001 Cash-in-Hand Rs.300.00 -"), 1);
    EXPECT_EQ(pdfLines(pdf).count("#3001 Owner's Capital - Rs.300.00"), 1);
    EXPECT_EQ(pdf.find("#1003").size(), 0);
    EXPECT_EQ(pdf.find("#2001").size(), 0); // shows as zero at two decimals
    EXPECT_EQ(pdfLines(pdf).count("CONSOLIDATED TOTALS Rs.300.00 Rs.300.00"), 1);
    EXPECT_EQ(pdf.find("Generated securely via Quenlo ERP Engine Audit Module").size(), 1);
    // Every rupee sign, in rows and totals alike, comes out as "Rs." and never as the symbol
    // itself.
    EXPECT_FALSE(pdf.text().contains("₹"));
}

TEST_F(PdfFinancialHelperTest, OtherTitlesPrintEachRowsBalanceAndKeepZeroRows) {
    // Under any other title, each row prints its balance alone, with its sign, even when that sign
    // is opposite to the dr or cr side.
    PdfFinancialHelper::generateAndPrintStatement(balanceSheet({
        account(1001, "Cash-in-Hand", 300.0, 0.0, 300.0),
        account(100001, "Ravi Stores", 0.0, 125.0, -125.0),   // an advance: wrong-sided
        account(200001, "Meena Traders", 200.0, 0.0, -200.0), // a supplier with a net debit
        account(2001, "CGST Output", 0.0, 0.0, 0.0),
        {{"code", qint64(0)}, {"name", "Retained Earnings (Current Year P&L)"}, {"balance", 425.125}},
    }));
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    EXPECT_EQ(m_dialog.jobs()[0].jobName, "Balance_Sheet_Matrix_Report.pdf");
    const PdfReading pdf = printed();
    EXPECT_EQ(pdfLines(pdf).count("Code Account Description Head BALANCES"), 1);
    EXPECT_EQ(pdfLines(pdf).count("#1001 Cash-in-Hand Rs.300.00"), 1);
    EXPECT_EQ(pdfLines(pdf).count("#100001 Ravi Stores Rs.-125.00"), 1);
    EXPECT_EQ(pdfLines(pdf).count("#200001 Meena Traders Rs.-200.00"), 1);
    // A zero balance is kept as a row and prints "-", unlike the trial balance, which drops it.
    EXPECT_EQ(pdfLines(pdf).count("#2001 CGST Output -"), 1);
    // Row amounts take the statement's decimals (two unless it says otherwise); the totals are the
    // caller's texts.
    EXPECT_EQ(pdfLines(pdf).count("#0 Retained Earnings (Current Year P&L) Rs.425.13"), 1);
    // filter, not count: both totals stand on one line, each printed verbatim apart from the rupee
    // sign.
    EXPECT_EQ(pdfLines(pdf).filter("A: Rs.300.000 L+E: Rs.300.000").size(), 1);
    EXPECT_EQ(pdf.find("BALANCE SHEET MATRIX").size(), 1);
}

// Each case changes only decimalPlaces, so the same three rows give each expected text.
TEST_F(PdfFinancialHelperTest, RowAmountsTakeTheCompanysDecimalsAndKeepWholeHoweverLong) {
    struct Case {
        int places;
        const char* cash;
        const char* capital;
        // Residue's 0.004 shows only when three places keep a nonzero digit.
        bool residueShows; // 0.004 is a figure at three decimals, nothing at two
    } cases[] = {{0, "Rs.1235", "Rs.12345678900", false},
                 {2, "Rs.1234.57", "Rs.12345678900.13", false},
                 {3, "Rs.1234.568", "Rs.12345678900.125", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        // Capital's balance is 0.0, but the trial balance reads dr and cr. The row is kept because
        // its cr is nonzero.
        StatementPrint print = trialBalance({account(1001, "Cash-in-Hand", 1234.5675, 0.0, 1234.5675),
                                             account(3001, "Owner's Capital", 0.0, 12345678900.125, 0.0),
                                             account(2001, "Residue", 0.004, 0.0, 0.004)});
        print.decimalPlaces = c.places;
        // layoutStatement builds the document without the print dialog, so no job is recorded
        // here.
        const PdfReading pdf(PdfFinancialHelper::layoutStatement(print).pdf.bytes());
        const QStringList lines = pdfLines(pdf);
        EXPECT_EQ(lines.count(QStringLiteral("#1001 Cash-in-Hand %1 -").arg(c.cash)), 1);
        EXPECT_EQ(lines.count(QStringLiteral("#3001 Owner's Capital - %1").arg(c.capital)), 1);
        EXPECT_EQ(pdf.find("#2001").size(), c.residueShows ? 1 : 0);
        // The long amount at the size of its neighbours, ending at the table's right padding.
        const PdfWord capital = pdf.only(c.capital);
        EXPECT_NEAR(capital.box.height(), pdf.only("Cash-in-Hand").box.height(), 0.1);
        // The right page edge, less the 32-point margin and 6 points of cell padding, is 557.28.
        // Even the eleven-digit amount ends there, at the same height as its neighbours.
        EXPECT_NEAR(capital.box.right(), 595.28 - 32 - 6, 0.1);
    }
}

TEST_F(PdfFinancialHelperTest, OnlyTheRupeeSignIsReplacedInTheStatement) {
    // Any symbol other than the rupee passes through untouched, and so do accented letters in
    // names.
    for (const QString& symbol : {QString("$"), QString("£"), QString("€")}) {
        SCOPED_TRACE(symbol.toStdString());
        const StatementDocument doc = PdfFinancialHelper::layoutStatement(
            trialBalance({account(1001, "José Müller", 300.0, 0.0, 300.0)}, symbol));
        const PdfReading pdf(doc.pdf.bytes());
        EXPECT_EQ(pdfLines(pdf).count("#1001 José Müller " + symbol + "300.00 -"), 1);
        EXPECT_EQ(pdfLines(pdf).count("CONSOLIDATED TOTALS " + symbol + "300.00 " + symbol + "300.00"), 1);
    }
}

TEST_F(PdfFinancialHelperTest, AnAllZeroTrialBalancePrintsItsHeadingRowAndTotals) {
    // Both rows are all zero and dropped, yet the heading row and the totals still print.
    PdfFinancialHelper::generateAndPrintStatement(trialBalance(
        {account(1001, "Cash-in-Hand", 0.0, 0.0, 0.0), account(3001, "Capital", 0.0, 0.0, 0.0)}));
    const PdfReading pdf = printed();
    EXPECT_EQ(pdfLines(pdf).count("Code Account Description Head DEBIT (DR) CREDIT (CR)"), 1);
    // No "#" anywhere means no account row was printed.
    EXPECT_FALSE(pdf.text().contains("#"));
    EXPECT_EQ(pdf.find("CONSOLIDATED TOTALS").size(), 1);
}

TEST_F(PdfFinancialHelperTest, RowsThatDoNotFitContinueOnFurtherPages) {
    QList<QVariantMap> rows;
    // 150 rows are more than two pages can hold, so continuation gets exercised more than once.
    for (int i = 1; i <= 150; ++i)
        rows << account(1000 + i, QStringLiteral("Account %1").arg(i), i, 0.0, i);
    PdfFinancialHelper::generateAndPrintStatement(trialBalance(rows));
    const PdfReading pdf = printed();
    ASSERT_GT(pdf.pageCount(), 2);
    const QStringList lines = pdfLines(pdf);
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(lines.count(QStringLiteral("#%1 Account %2 Rs.%2.00 -")
                                  .arg(QString::number(1000 + i), QString::number(i))),
                  1)
            << i;
    const int last = pdf.pageCount() - 1;
    for (int p = 0; p < pdf.pageCount(); ++p) {
        SCOPED_TRACE(p);
        // Each page must carry exactly one heading row and one footer.
        int headings = 0, footers = 0;
        for (const PdfWord& w : pdf.find("Account Description Head"))
            headings += w.page == p;
        for (const PdfWord& w : pdf.find("Generated securely via Quenlo ERP Engine Audit Module")) {
            footers += w.page == p;
            // 841.89 − 32 − 20 = 789.89: the footer's top sits in the 20 points above the bottom
            // margin.
            EXPECT_GT(w.box.top(), 841.89 - 32 - 20); // at the foot
        }
        EXPECT_EQ(headings, 1);
        EXPECT_EQ(footers, 1);
        // Nothing reaches into the footer's band or beyond the margins.
        for (const PdfWord& w : pdf.wordsOn(p)) {
            EXPECT_GE(w.box.left(), 32 - 1) << w.text.toStdString();
            EXPECT_LE(w.box.right(), 595.28 - 32 + 1) << w.text.toStdString();
            // The bottom bound is the margin itself, so rows break to a new page before they reach
            // it.
            EXPECT_LE(w.box.bottom(), 841.89 - 32 + 1) << w.text.toStdString();
        }
    }
    // The totals follow the last row, on the last page.
    const PdfWord totals = pdf.only("CONSOLIDATED TOTALS");
    const PdfWord lastRow = pdf.only("#1150");
    EXPECT_EQ(totals.page, last);
    EXPECT_EQ(lastRow.page, last);
    // Page y grows downward, so a larger top means the totals line lies below the last row.
    EXPECT_GT(totals.box.top(), lastRow.box.bottom());
}

// The totals stand right-aligned, each in its own part of the box: a total of one figure and one
// of many end at the same place, the second at the box's padding inside the right margin, and the
// first clear of the second.
TEST_F(PdfFinancialHelperTest, TheTotalsEndAtTheRightOfTheirPartsWhateverTheirLength) {
    // 563.28, the inside edge of the right margin.
    const double rightMargin = 595.28 - 32;
    // With the padding, the second total must end near 555.28.
    const double boxPadding = 8;
    QList<std::pair<QRectF, QRectF>> ends;
    for (const auto& [first, second] :
         {std::pair<QString, QString>{"₹3.00", "₹4.00"}, {"₹3,000,000,000.00", "₹4,000,000,000.00"}}) {
        SCOPED_TRACE(first.toStdString());
        // The jobs are cleared each time round, so printed() sees only this iteration's job.
        m_dialog.script().jobs.clear();
        StatementPrint s = trialBalance({account(1001, "Cash-in-Hand", 1.0, 0.0, 1.0)});
        s.firstTotal = first;
        s.secondTotal = second;
        PdfFinancialHelper::generateAndPrintStatement(s);
        const PdfReading pdf = printed();
        // Looked up by their printed form, with the rupee sign replaced by "Rs.".
        const QRectF a = pdf.only(QString(first).replace("₹", "Rs.")).box;
        const QRectF b = pdf.only(QString(second).replace("₹", "Rs.")).box;
        EXPECT_NEAR(b.right(), rightMargin - boxPadding, 1.0);
        EXPECT_LT(a.right(), b.left());
        ends.append({a, b});
    }
    ASSERT_EQ(ends.size(), 2);
    // Right ends match across both lengths, so the totals are right-aligned rather than
    // left-aligned.
    EXPECT_NEAR(ends[0].first.right(), ends[1].first.right(), 1.0);
    EXPECT_NEAR(ends[0].second.right(), ends[1].second.right(), 1.0);
    // The long totals are wider: they start further left, rather than run on past the short ones.
    EXPECT_LT(ends[1].first.left(), ends[0].first.left() - 20);
    EXPECT_LT(ends[1].second.left(), ends[0].second.left() - 20);
}

TEST_F(PdfFinancialHelperTest, APrintDialogFailureReachesTheCaller) {
    // Every job the dialog gets fails with this message.
    m_dialog.script().failWith = QStringLiteral("printer on fire");
    // Both print paths, statement and party, carry the dialog's failure out as std::runtime_error.
    EXPECT_THROW(PdfFinancialHelper::generateAndPrintStatement(trialBalance({})), std::runtime_error);
    EXPECT_THROW(PdfFinancialHelper::printOutstanding("RAVI", "Rs.0.00", {}, "STATEMENT"),
                 std::runtime_error);
    // The failing jobs are still recorded, one per call.
    EXPECT_EQ(m_dialog.jobs().size(), 2);
}

TEST_F(PdfFinancialHelperTest, ThePartyStatementKeepsWhatItsFontShowsAndSpellsOutTheMarks) {
    // A numeric debit (12.5) prints as given, not at two decimals. Text balances such as "x" and
    // "y" also print as they are.
    PdfFinancialHelper::printOutstanding("José Müller", "₹1250.00 Dr",
                                         {partyRow("Sale to José Müller", "₹1250.00", "-", "₹1250.00"),
                                          partyRow("Refund $20 €5 £3", QVariant(), QVariant(), "₹1230.00"),
                                          partyRow("Σοφία Παπαδοπούλου", 12.5, QVariant(), "x"),
                                          partyRow("Tamil தமிழ் Hindi हिन्दी end", QVariant(), "10", "y")},
                                         "CUSTOMER STATEMENT OF ACCOUNT");
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    // The party statement's job name is its title with spaces as underscores plus "_Export",
    // without ".pdf". Its layout is not fixed.
    EXPECT_EQ(m_dialog.jobs()[0].jobName, "CUSTOMER_STATEMENT_OF_ACCOUNT_Export");
    EXPECT_FALSE(m_dialog.jobs()[0].fixedLayout);
    const PdfReading pdf = printed();
    // The party name is printed in capitals.
    EXPECT_EQ(pdf.find("JOSÉ MÜLLER").size(), 1);
    EXPECT_EQ(pdf.find("CUSTOMER STATEMENT OF ACCOUNT").size(), 1);
    EXPECT_EQ(pdf.find("Generated on: 2026-12-15 10:30").size(), 1);
    EXPECT_EQ(pdfLines(pdf).count("Date Ref No Particulars DEBIT (+) CREDIT (-) Balance"), 1);
    EXPECT_EQ(pdfLines(pdf).count("2026-04-01 INV/26-27/0001 Sale to José Müller Rs.1250.00 - Rs.1250.00"),
              1);
    // Missing debit and credit print "-".
    EXPECT_EQ(pdfLines(pdf).count("2026-04-01 INV/26-27/0001 Refund USD 20 EUR 5 £3 - - Rs.1230.00"), 1);
    EXPECT_EQ(pdfLines(pdf).count("2026-04-01 INV/26-27/0001 Σοφία Παπαδοπούλου 12.5 - x"), 1);
    // DejaVu Sans has no Tamil or Devanagari: those letters are left out, the rest stays.
    EXPECT_EQ(pdfLines(pdf).count("2026-04-01 INV/26-27/0001 Tamil Hindi end - 10 y"), 1);
    // The closing line prints the caller's outstanding text, with only the rupee sign replaced.
    EXPECT_EQ(pdfLines(pdf).count("CONSOLIDATED FINANCIAL CLOSING OUTSTANDING MATRIX: Rs.1250.00 Dr"), 1);
    EXPECT_FALSE(pdf.text().contains("₹"));
    EXPECT_FALSE(pdf.text().contains("$"));
}

TEST_F(PdfFinancialHelperTest, APartyStatementKeepsDatesReferencesAndAmountsWholeAndWrapsTheParticulars) {
    const QString particulars = "Outward Sales Checkout / Dr against the second delivery of the season";
    // One row with a long timestamp, reference and balance, so that only the particulars can give
    // way to wrapping.
    PdfFinancialHelper::printOutstanding("RAVI STORES", "Rs.1250.00 Dr",
                                         {QVariantMap{{"date", "2026-10-01T10:00:00.000"},
                                                      {"bill_no", "INV/26-27/000123"},
                                                      {"particulars", particulars},
                                                      {"debit", "Rs.1250.00"},
                                                      {"credit", "-"},
                                                      {"balance", "Rs.1250.00 Dr"}}},
                                         "CUSTOMER STATEMENT OF ACCOUNT");
    const PdfReading pdf = printed();
    // The date is found as one word, so its long text is not broken.
    const PdfWord date = pdf.only("2026-10-01T10:00:00.000");
    const PdfWord season = pdf.only("season");
    // The places `phrase` stands inside the table's one row, left to right.
    auto inRow = [&](const QString& phrase) {
        QList<PdfWord> found;
        for (const PdfWord& w : pdf.find(phrase))
            if (w.box.top() > date.box.top() - 0.5 && w.box.bottom() < season.box.bottom() + 0.5)
                found << w;
        std::sort(found.begin(), found.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        return found;
    };
    const PdfWord reference = pdf.only("INV/26-27/000123");
    // Sorted left to right, the first match is the debit column. The other is the start of the
    // balance.
    const QList<PdfWord> amounts = inRow("Rs.1250.00");
    ASSERT_EQ(amounts.size(), 2);
    const PdfWord debit = amounts[0];
    const PdfWord balance = inRow("Rs.1250.00 Dr").value(0);
    // Each on the row's first line, at the size of the text around it.
    const double height = pdf.only("Outward").box.height();
    for (const PdfWord& w : {date, reference, debit, balance}) {
        EXPECT_NEAR(w.box.top(), date.box.top(), 0.1) << w.text.toStdString();
        EXPECT_NEAR(w.box.height(), height, 0.1) << w.text.toStdString();
    }
    // 595.28 − 32 − 4 = 559.28: the balance ends at the last cell's 4-point padding.
    EXPECT_NEAR(balance.box.right(), 595.28 - 32 - 4, 0.1);
    // The particulars wrap between their words, between the reference and the debit.
    EXPECT_GT(season.box.top(), date.box.bottom());
    for (const QString& word : particulars.split(' ')) {
        const QList<PdfWord> found = inRow(word);
        ASSERT_FALSE(found.isEmpty()) << word.toStdString();
        // Every word of the particulars stays between the reference and the debit columns,
        // whichever line it wraps onto.
        EXPECT_GT(found.first().box.left(), reference.box.right()) << word.toStdString();
        EXPECT_LT(found.first().box.right(), debit.box.left()) << word.toStdString();
    }
}

TEST_F(PdfFinancialHelperTest, APartyStatementPrintsItsHeadingRowOnceOverSeveralPages) {
    QList<QVariantMap> rows;
    // Each bill number is distinct and the balances climb by 10, so each of the 120 rows can be
    // told apart.
    for (int i = 1; i <= 120; ++i)
        rows << QVariantMap{{"date", "2026-04-01"},  {"bill_no", QStringLiteral("B-%1").arg(i)},
                            {"particulars", "Sale"}, {"debit", "Rs.10.00"},
                            {"credit", "-"},         {"balance", QStringLiteral("Rs.%1.00").arg(i * 10)}};
    PdfFinancialHelper::printOutstanding("RAVI STORES", "Rs.1200.00", rows, "CUSTOMER STATEMENT OF ACCOUNT");
    const PdfReading pdf = printed();
    ASSERT_GT(pdf.pageCount(), 1);
    const QList<PdfWord> headings = pdf.find("Ref No Particulars");
    // Unlike the financial statement, the heading row prints once, on the first page only.
    ASSERT_EQ(headings.size(), 1);
    EXPECT_EQ(headings[0].page, 0);
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(pdfLines(pdf).filter(QStringLiteral(" B-%1 Sale ").arg(i)).size(), 1) << i;
    // The closing line follows the rows, on the last page.
    EXPECT_EQ(pdf.only("CONSOLIDATED FINANCIAL CLOSING OUTSTANDING MATRIX:").page, pdf.pageCount() - 1);
}

} // namespace
