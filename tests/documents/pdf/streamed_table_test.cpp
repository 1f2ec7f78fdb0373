// A table whose rows are made as the page flow asks for them: it lays out word for word as the same
// table held whole, each page is written as soon as it is full, and no more than about a page of
// its rows is alive at any time.
#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/table.h"
#include "documents/pdf/text.h"
#include "support/pdf_reading.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace pdf;
using testing_support::PdfReading;
using testing_support::PdfWord;

const PageSetup kSetup{kA4Portrait, QMarginsF(40, 50, 40, 50)};
const QMarginsF kPadding(4, 5, 4, 5);

// How many cells of the test's rows are alive, and the most there ever were.
struct Census {
    int alive = 0;
    int most = 0;
};

// A text that counts itself in and out of a census.
class CountedText final : public Element {
public:
    CountedText(const QString& s, Align align, Census& census)
        : m_text(text(s, TextStyle{9}, align)), m_census(census) {
        m_census.most = std::max(m_census.most, ++m_census.alive);
    }
    ~CountedText() override { --m_census.alive; }
    double naturalWidth() const override { return m_text->naturalWidth(); }
    double narrowestWidth() const override { return m_text->narrowestWidth(); }
    double heightFor(double width) const override { return m_text->heightFor(width); }
    void paint(QPainter& painter, const QPointF& at, double width) const override {
        m_text->paint(painter, at, width);
    }

private:
    Node m_text;
    Census& m_census;
};

// Row `r`: a number, a name that wraps on some rows, and an amount whose widest cell sits far
// down the table, so that the columns can only be right once every row is measured.
QList<TableCell> row(int r, Census* census) {
    const QString name = r % 7 == 0 ? QStringLiteral("NAME%1 with a narration long enough to wrap over more "
                                                     "than one line of its column in the table")
                                          .arg(r)
                                    : QStringLiteral("NAME%1").arg(r);
    const QString amount =
        r == 431 ? QStringLiteral("AMT%1 9,99,99,99,999.99").arg(r) : QStringLiteral("AMT%1").arg(r);
    auto make = [census](const QString& s, Align align) {
        return TableCell{census ? Node(std::make_shared<CountedText>(s, align, *census))
                                : text(s, TextStyle{9}, align),
                         kPadding, align};
    };
    return {make(QStringLiteral("R%1").arg(r), Align::left), make(name, Align::left),
            make(amount, Align::right)};
}

constexpr int kRows = 500;

TableSpec spec() {
    TableSpec s;
    s.columns = {TableWidth::flex(1, CellFlow::whole), TableWidth::flex(4),
                 TableWidth::flex(1, CellFlow::whole)};
    s.head = {TableCell{text("NO."), kPadding}, TableCell{text("NAME"), kPadding},
              TableCell{text("AMOUNT"), kPadding, Align::right}};
    s.bodyFills = {QColor(), QColor(0xE2, 0xE8, 0xF0)};
    s.grid = TableLine{0.5, Qt::gray};
    s.repeatHead = true;
    return s;
}

QList<Node> flow(TableSpec s) {
    return {text("BEFORE THE TABLE"), table(std::move(s)), text("AFTER THE TABLE")};
}

TEST(PdfStreamedTableTest, LaysOutWordForWordAsTheSameTableHeldWhole) {
    TableSpec held = spec();
    for (int r = 1; r <= kRows; ++r)
        held.body << row(r, nullptr);
    TableSpec streamed = spec();
    streamed.streamedBody = [](const TableRowSink& sink) {
        for (int r = 1; r <= kRows; ++r)
            sink(row(r, nullptr));
    };
    const PdfReading whole(renderPdf(flow(held), kSetup, PageMode::multiPage));
    const PdfReading made(renderPdf(flow(streamed), kSetup, PageMode::multiPage));
    ASSERT_GT(whole.pageCount(), 10);
    EXPECT_EQ(made.pageCount(), whole.pageCount());
    ASSERT_EQ(made.words().size(), whole.words().size());
    for (qsizetype i = 0; i < whole.words().size(); ++i) {
        const PdfWord& a = whole.words()[i];
        const PdfWord& b = made.words()[i];
        ASSERT_EQ(b.text, a.text) << i;
        ASSERT_EQ(b.page, a.page) << a.text.toStdString();
        ASSERT_NEAR(b.box.left(), a.box.left(), 0.01) << a.text.toStdString();
        ASSERT_NEAR(b.box.top(), a.box.top(), 0.01) << a.text.toStdString();
    }
    // The head row on every page, and the widest amount set the column on the first page too.
    EXPECT_EQ(made.find("AMOUNT").size(), made.pageCount());
    EXPECT_NEAR(made.only("AMT1").box.right(), made.only("AMT431 9,99,99,99,999.99").box.right(), 0.05);
}

TEST(PdfStreamedTableTest, WritesEachPageAsSoonAsItIsFullHoldingAboutAPageOfRows) {
    Census census;
    TableSpec streamed = spec();
    streamed.streamedBody = [&census](const TableRowSink& sink) {
        for (int r = 1; r <= kRows; ++r)
            sink(row(r, &census));
    };
    QList<int> written;
    int mostAliveAtAPage = 0;
    const PdfReading pdf(
        renderPdf(flow(std::move(streamed)), kSetup, PageMode::multiPage, {}, [&](int pages) {
            written << pages;
            mostAliveAtAPage = std::max(mostAliveAtAPage, census.alive);
        }));
    ASSERT_GT(pdf.pageCount(), 10);
    QList<int> each;
    for (int p = 1; p <= pdf.pageCount(); ++p)
        each << p;
    EXPECT_EQ(written, each);
    // A page holds some 40 rows of 3 cells; two pages' worth is the bound, whatever the length.
    const int rowsOnAPage = kRows / (pdf.pageCount() - 1);
    EXPECT_LE(census.most, 2 * 3 * rowsOnAPage) << census.most;
    EXPECT_LE(mostAliveAtAPage, 2 * 3 * rowsOnAPage);
    EXPECT_EQ(census.alive, 0);
}

TEST(PdfStreamedTableTest, AThrowFromThePageCallbackStopsTheDocumentAndLetsItsRowsGo) {
    Census census;
    TableSpec streamed = spec();
    int passes = 0, madeInLastPass = 0;
    streamed.streamedBody = [&](const TableRowSink& sink) {
        ++passes;
        madeInLastPass = 0;
        for (int r = 1; r <= kRows; ++r, ++madeInLastPass)
            sink(row(r, &census));
    };
    struct Stop {};
    EXPECT_THROW(renderPdf(flow(std::move(streamed)), kSetup, PageMode::multiPage, {},
                           [](int pages) {
                               if (pages == 3)
                                   throw Stop{};
                           }),
                 Stop);
    // Measured whole first, then laid out only as far as the third page.
    EXPECT_GE(passes, 2);
    EXPECT_GT(madeInLastPass, 0);
    EXPECT_LT(madeInLastPass, kRows / 3);
    EXPECT_EQ(census.alive, 0);
}

} // namespace
