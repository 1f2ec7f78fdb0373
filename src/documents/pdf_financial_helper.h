// PdfFinancialHelper: the printed statements of the books. The four-column financial statement
// (trial balance, profit and loss, balance sheet) and the party statement of account, each laid
// out on A4 pages from what its caller hands in (it reads no database) and given to the print
// dialog. Layout and hand-over are separate steps, so tests and benchmarks can have the bytes.
#pragma once

#include "domain/financial_statements.h"
#include "platform/pdf_document.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

// A laid-out statement, ready for the print dialog: its bytes, or the temporary file a long one
// (the ledger book of a busy account) was written to.
struct StatementDocument {
    QString jobName;
    platform::PdfDocument pdf;
};

class PdfFinancialHelper {
public:
    PdfFinancialHelper() = delete;

    // The financial statement. Rows are keyed rows with some of code, name, dr, cr and balance
    // (missing amounts count as 0.0). Under the title "Trial Balance" each row prints its dr and
    // cr and rows with both at zero are left out; under any other title each row prints its
    // balance. Rows that do not fit continue on further pages under the repeated heading row.
    // Handed over as a fixed layout under "<title with blanks as _>_Report.pdf". Every failure
    // (the layout, the dialog) is thrown to the caller.
    static void generateAndPrintStatement(const QString& thirdHeading, const QString& fourthHeading,
                                          const QString& companyName, const QString& currencySymbol,
                                          const QString& firstTotal, const QString& secondTotal,
                                          const QString& totalsLabel, const QList<QVariantMap>& rows,
                                          const QString& title);
    static void generateAndPrintStatement(const statements::StatementPrint& statement);
    static StatementDocument layoutStatement(const statements::StatementPrint& statement);

    // The party statement of account: the party, the title, a stamp of now, the table of rows
    // (keyed date, bill_no, particulars, debit, credit, balance; any value printed as its text)
    // and the closing balance, on as many pages as it takes, its heading row on the first only.
    // Handed over under "<sanitised title with blanks as _>_Export", the dialog choosing the
    // layout. Every failure is thrown to the caller.
    static void printOutstanding(const QString& partyName, const QString& closingBalance,
                                 const QList<QVariantMap>& rows, const QString& title);
    static StatementDocument layoutOutstanding(const QString& partyName, const QString& closingBalance,
                                               const QList<QVariantMap>& rows, const QString& title);

private:
    // A text as the party statement prints it: "₹" as "Rs.", "$" as "USD ", "€" as "EUR ", and
    // without the characters the document font cannot show (controls, scripts it lacks).
    static QString sanitizeForPdfFont(const QString& text);
};
