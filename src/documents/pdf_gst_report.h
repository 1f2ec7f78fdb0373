// The printed GSTR-1 audit report: the fixed-width report text on A4 pages, one printed line per
// line of text, in DejaVu Sans Mono sized so that the longest line fits the width.
#pragma once

#include "documents/pdf/page_flow.h"

#include <QByteArray>
#include <QString>

namespace gst_report_pdf {

// The job and the title of the report of a book under Indian GST; another regime's report is
// named after its tax (gst::deskWords).
inline const QString kJobName = QStringLiteral("GSTR1_Audit_Report.pdf");
inline const QString kTitle = QStringLiteral("GSTR-1 Audit Report");
// Every side of the page.
inline constexpr double kMargin = 36.0;
// The face's size when every line fits at it; longer lines make it smaller, never wrapped.
inline constexpr double kLargestSize = 10.0;

// The size the report prints at.
double printSize(const QString& report);
// The report as PDF, as many pages as its lines need.
QByteArray layout(const QString& report, const QString& title = kTitle);
// Hands the report to the print dialog at its own page size: true when it was printed, false
// when the dialog was closed; throws what the layout or the dialog throws.
bool print(const QString& report, const QString& jobName = kJobName, const QString& title = kTitle);

} // namespace gst_report_pdf
