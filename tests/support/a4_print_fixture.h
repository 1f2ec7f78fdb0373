// Base fixture of the A4 document tests: a fresh database with a set-up company, the recording
// print dialog, and readers of what the last print handed to it.
#pragma once

#include "support/a4_samples.h"
#include "support/company_fixture.h"
#include "support/fake_print_dialog.h"
#include "support/fresh_database.h"
#include "support/pdf_reading.h"

namespace testing_support {

class A4PrintTest : public FreshDatabaseTest {
protected:
    void SetUp() override;

    // Switches the set-up company to `regime` (and, for a regime of its own, `symbol`).
    void useRegime(const QString& regime, const QString& symbol = QStringLiteral("₹"));
    // The document the last print handed to the dialog; fails the test when there was none.
    PdfReading lastPrinted() const;
    QString lastJobName() const;

    ScopedFakePrintDialog m_dialog;
};

// Where the parts of an A4 document stand on a page, as read back.
struct SummaryLine {
    QString label;
    QString value;
};
// The summary's lines from "Gross Subtotal" to "Net Payable Total", in order, each as its label
// and the words at its right.
QList<SummaryLine> summaryLines(const PdfReading& pdf);

// The head-row fill of the lines table on `page`, sampled left of "ITEM DESCRIPTION".
QString headFill(const PdfReading& pdf, int page);

} // namespace testing_support
