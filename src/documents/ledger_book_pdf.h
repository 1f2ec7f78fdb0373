// The ledger book: one account's statement over a range of days as a multi-page A4 document, laid
// out from what the caller hands in (it reads no database) and given to the print dialog.
#pragma once

#include "documents/pdf_financial_helper.h"
#include "domain/ledger_statement.h"
#include "domain/money.h"

#include <QDate>

struct LedgerBookRequest {
    QString accountName;
    qint64 accountCode = 0;
    QDate from;
    QDate to;
    double opening = 0.0;
    QList<ledger::Posting> postings;
    QString currencySymbol = QStringLiteral("₹");
    int decimalPlaces = money::kDefaultPlaces; // every amount and balance prints with them
};

namespace ledger_book {

// The book, stamped "Generated: " with the clock's now. The table splits between rows on as many
// pages as it takes, its heading row printed once. Layout failures are thrown.
StatementDocument layout(const LedgerBookRequest& request);
// Lays the book out and hands it to the print dialog as a fixed layout under its job name; every
// failure is thrown to the caller.
void print(const LedgerBookRequest& request);

} // namespace ledger_book
