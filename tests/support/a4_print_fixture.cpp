// The A4 document fixture.
#include "support/a4_print_fixture.h"

#include "data/database_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace testing_support {

void A4PrintTest::SetUp() {
    // The base SetUp runs first so the fresh database exists before the company is written into
    // it.
    FreshDatabaseTest::SetUp();
    setUpCompany();
}

void A4PrintTest::useRegime(const QString& regime, const QString& symbol) {
    // Both fields are written in one update, and symbol has a default for regimes that need no
    // symbol of their own.
    DatabaseHelper::instance().updateCompanyProfileFields(
        {{QStringLiteral("tax_regime"), regime}, {QStringLiteral("currency_symbol"), symbol}});
}

PdfReading A4PrintTest::lastPrinted() const {
    // Throwing, rather than returning an empty reading, makes a test that printed nothing fail
    // loudly.
    if (m_dialog.jobs().isEmpty())
        throw std::runtime_error("nothing reached the print dialog");
    return PdfReading(m_dialog.jobs().last().pdf);
}

QString A4PrintTest::lastJobName() const {
    // Unlike lastPrinted, this returns an empty string when nothing was printed, without failing
    // the test.
    return m_dialog.jobs().isEmpty() ? QString() : m_dialog.jobs().last().jobName;
}

QList<SummaryLine> summaryLines(const PdfReading& pdf) {
    const PdfWord gross = pdf.only(QStringLiteral("Gross Subtotal"));
    const PdfWord net = pdf.only(QStringLiteral("Net Payable Total"));
    QList<SummaryLine> lines;
    // Anchor words share Gross Subtotal's left edge within 0.1 and lie between its top and Net
    // Payable Total's top, with 0.5 of slack either way.
    for (const PdfWord& w : pdf.wordsOn(gross.page)) {
        // Labels start at the summary column's left edge; a line's value stands at its right
        // edge, at the same height; the words between belong to the label.
        if (std::abs(w.box.left() - gross.box.left()) > 0.1 || w.box.top() < gross.box.top() - 0.5 ||
            w.box.top() > net.box.top() + 0.5)
            continue;
        QStringList label{w.text}, value;
        for (const PdfWord& other : pdf.wordsOn(gross.page)) {
            // Words to the right whose centres are within 2.0 of the anchor's count as the same
            // line. Those under 100 from the anchor join the label, and the rest form the value: a
            // word at +40 is label, one at +250 is value.
            if (other.box.left() <= w.box.left() ||
                std::abs(other.box.center().y() - w.box.center().y()) > 2.0)
                continue;
            (other.box.left() - w.box.left() < 100 ? label : value) << other.text;
        }
        lines << SummaryLine{label.join(QLatin1Char(' ')), value.join(QLatin1Char(' '))};
    }
    return lines;
}

QString headFill(const PdfReading& pdf, int page) {
    // The colour is sampled 2 left of the first ITEM DESCRIPTION found on that page, at its mid
    // height. An empty string means the heading is not on the page.
    for (const PdfWord& w : pdf.find(QStringLiteral("ITEM DESCRIPTION")))
        if (w.page == page)
            return pdf.colourAt(page, w.box.left() - 2, w.box.center().y());
    return QString();
}

} // namespace testing_support
