// The ledger book read back from its PDF: amounts and balances at the request's decimals, dates,
// voucher numbers and amounts kept whole on one line beside a narration that wraps, and a long book
// read from the database line by line as it is laid out: the same pages, lines and totals as the
// whole read, written into a temporary file of its own that goes with the document, and a cancel
// that yields nothing and leaves no file.
#include "data/database_helper.h"
#include "data/stores/general_ledger_store.h"
#include "documents/ledger_book_pdf.h"
#include "support/fresh_database.h"
#include "support/pdf_lines.h"
#include "support/pdf_reading.h"
#include "support/small_book.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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
        const PdfReading pdf(ledger_book::layout(request(c.places)).pdf.bytes());
        const QString text = pdfLines(pdf).join('\n');
        for (const QString& phrase : c.phrases)
            EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(LedgerBookPdfTest, DatesVoucherNumbersAndAmountsKeepWholeBesideAWrappingNarration) {
    const PdfReading pdf(ledger_book::layout(request(3)).pdf.bytes());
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

// 20,000 lines of one account over a year, written out of date order, some narrations long
// enough to wrap and some missing, and a few lines of other accounts and days around them.
class LongLedgerBookTest : public LedgerBookPdfTest {
protected:
    static constexpr qint64 kStock = 1200, kCash = 1001;
    static constexpr int kLines = 20000;
    // How many lines of the account the book gets: a test that needs no long book takes fewer.
    int m_lines = kLines;
    const DayRange kYear = DayRange::ofDays(QDate(2026, 1, 1), QDate(2026, 12, 31));

    void SetUp() override {
        LedgerBookPdfTest::SetUp();
        SmallBook book(db());
        book.account(kStock, "Stock In Trade", "ASSETS", "STOCK", 250.0);
        sqlite::Transaction tx(db());
        book.journal("OLD/1", "2025-12-31T23:00:00.000", "JOURNAL", "before",
                     {{kStock, 40, 1}, {kCash, 40, -1}});
        for (int i = 0; i < m_lines; ++i) {
            const QDate day = QDate(2026, 1, 1).addDays((i * 7919) % 365);
            const double amount = 1 + (i * 37) % 5000 + (i % 100) / 100.0;
            const int sign = i % 3 == 0 ? -1 : 1;
            const QString narration = i % 11 == 0 ? QString()
                                      : i % 5 == 0
                                          ? QStringLiteral("Goods received against order %1 from the "
                                                           "supplier's second godown by road")
                                                .arg(i)
                                          : QStringLiteral("line %1").arg(i);
            book.journal(QStringLiteral("JV/%1").arg(i + 1), day.toString(Qt::ISODate) + "T10:00:00.000",
                         "JOURNAL", narration, {{kStock, amount, sign}, {kCash, amount, -sign}});
        }
        book.journal("NEW/1", "2027-01-01T00:00:00.000", "JOURNAL", "after",
                     {{kStock, 9, 1}, {kCash, 9, -1}});
        tx.commit();
    }

    static QStringList filesInTemp() {
        return QDir(platform::paths().tempFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    LedgerBookRequest yearBook(const LedgerFigures& figures) const {
        return LedgerBookRequest{.accountName = figures.accountName,
                                 .accountCode = kStock,
                                 .from = QDate(2026, 1, 1),
                                 .to = QDate(2026, 12, 31),
                                 .opening = figures.openingBalance};
    }
};

TEST_F(LongLedgerBookTest, ReadLineByLineItHasThePagesLinesAndTotalsOfTheWholeRead) {
    // The whole read, held: the statement's lines as one list.
    const LedgerStatementReport whole = DatabaseHelper::instance().generateGeneralLedgerReport(
        kStock, QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    ASSERT_EQ(whole.postingsList.size(), kLines);
    QList<ledger::Posting> all;
    QStringList vouchers;
    for (const sqlite::CompactRowView row : whole.postingsList) {
        all.append({.voucherNumber = row.value("voucher_number"),
                    .voucherDate = row.value("voucher_date").toString(),
                    .narration = row.value("narration"),
                    .amount = row.value("amount").toDouble(),
                    .accountSign = int(row.value("account_sign").toLongLong())});
        vouchers << row.value("voucher_number").toString();
    }
    const ledger::Totals totals = ledger::totalsOf(whole.openingBalance, all);
    const LedgerFigures figures = GeneralLedgerStore(db()).figures(kStock, kYear);
    LedgerBookRequest held = yearBook(figures);
    held.postings = all;
    // Only its pages are counted: its words are those the line-by-line book is read for below.
    const int heldPages = int(QString::fromLatin1(ledger_book::layout(held).pdf.bytes())
                                  .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));

    LedgerLineReader lines(db(), kStock, kYear);
    LedgerBookRequest read = yearBook(figures);
    read.source = [&lines](const LedgerPostingSink& each) { lines.forEach(each); };
    QList<qsizetype> laidOut;
    read.progress = [&](qsizetype done, qsizetype of) {
        if (of > 0) {
            EXPECT_EQ(of, kLines);
            laidOut << done;
        }
    };
    StatementDocument book = ledger_book::layout(read);
    // A book of hundreds of pages is never held whole: it comes in a temporary file of its own.
    ASSERT_TRUE(book.pdf.inFile());
    const QString file = book.pdf.filePath();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(platform::paths().tempFolder()).absoluteFilePath());
    const PdfReading pdf(book.pdf.bytes());
    book = StatementDocument{};
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(filesInTemp().isEmpty());

    EXPECT_GT(pdf.pageCount(), 300);
    EXPECT_EQ(pdf.pageCount(), heldPages);
    EXPECT_EQ(laidOut.size(), pdf.pageCount());
    EXPECT_TRUE(std::is_sorted(laidOut.begin(), laidOut.end()));
    EXPECT_EQ(laidOut.last(), kLines);
    // Every line once, in the order of the whole read (line by line down each page: Poppler's own
    // order of the words reads a wide table by columns).
    QStringList printed;
    static const QRegularExpression number(QStringLiteral("(?:^| )(JV/\\d+) "));
    for (const QString& line : pdfLines(pdf))
        if (const QRegularExpressionMatch m = number.match(line); m.hasMatch())
            printed << m.captured(1);
    EXPECT_EQ(printed, vouchers);
    const money::Format format{QStringLiteral("Rs."), 2};
    const QString last = pdfLines(pdf, pdf.pageCount() - 1).join('\n');
    for (const QString& phrase :
         {QStringLiteral("Total Dr: ") + money::text(totals.debits, format),
          QStringLiteral("Total Cr: ") + money::text(totals.credits, format),
          QStringLiteral("STATEMENT CLOSING RUNNING BALANCE: ") + money::drCr(totals.closing, format)})
        EXPECT_TRUE(last.contains(phrase)) << phrase.toStdString() << "\n" << last.toStdString();
    EXPECT_TRUE(pdfLines(pdf, 0).join('\n').contains(QStringLiteral("PERIOD OPENING: ") +
                                                     money::drCr(whole.openingBalance, format)));
}

// A book of some thirty pages, enough to be stopped on its fifth.
class CancelledLedgerBookTest : public LongLedgerBookTest {
protected:
    void SetUp() override {
        m_lines = 1500;
        LongLedgerBookTest::SetUp();
    }
};

TEST_F(CancelledLedgerBookTest, ACancelStopsTheBookBeforeItsEndAndYieldsNothing) {
    const LedgerFigures figures = GeneralLedgerStore(db()).figures(kStock, kYear);
    LedgerLineReader lines(db(), kStock, kYear);
    LedgerBookRequest read = yearBook(figures);
    int passes = 0;
    qsizetype readsInLastPass = 0;
    read.source = [&](const LedgerPostingSink& each) {
        ++passes;
        readsInLastPass = 0;
        lines.forEach([&](const ledger::Posting& p) {
            ++readsInLastPass;
            each(p);
        });
    };
    int pages = 0;
    read.progress = [&](qsizetype, qsizetype of) {
        if (of > 0 && ++pages == 5)
            throw LedgerBookCancelled();
    };
    EXPECT_THROW(ledger_book::layout(read), LedgerBookCancelled);
    EXPECT_EQ(pages, 5);
    // Counted whole first, then laid out no further than the fifth page.
    EXPECT_GE(passes, 2);
    EXPECT_GT(readsInLastPass, 4 * 30);
    EXPECT_LT(readsInLastPass, 5 * 60);
    EXPECT_TRUE(filesInTemp().isEmpty());
}

// Stopped once it has gone on into its file, the book leaves no file behind: the file grows page by
// page as the book is written, and goes with the cancel.
TEST_F(LongLedgerBookTest, ACancelAfterTheBookHasGoneOnIntoItsFileRemovesTheFile) {
    const LedgerFigures figures = GeneralLedgerStore(db()).figures(kStock, kYear);
    LedgerLineReader lines(db(), kStock, kYear);
    LedgerBookRequest read = yearBook(figures);
    read.source = [&lines](const LedgerPostingSink& each) { lines.forEach(each); };
    QString file;
    QList<qint64> sizes;
    read.progress = [&](qsizetype, qsizetype of) {
        if (of == 0)
            return;
        const QStringList files = filesInTemp();
        if (files.isEmpty())
            return;
        ASSERT_EQ(files.size(), 1);
        file = QDir(platform::paths().tempFolder()).filePath(files[0]);
        sizes << QFileInfo(file).size();
        if (sizes.size() == 20)
            throw LedgerBookCancelled();
    };
    EXPECT_THROW(ledger_book::layout(read), LedgerBookCancelled);
    ASSERT_EQ(sizes.size(), 20);
    EXPECT_GT(sizes.last(), sizes.first());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(filesInTemp().isEmpty());
}

} // namespace
