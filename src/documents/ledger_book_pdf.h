// The ledger book: one account's statement over a range of days as a multi-page A4 document, laid
// out from what the caller hands in (it reads no database) and given to the print dialog.
#pragma once

#include "documents/pdf_financial_helper.h"
#include "domain/company_settings.h"
#include "domain/ledger_statement.h"
#include "domain/money.h"

#include <QDate>

#include <exception>
#include <functional>

// Hands every posting of a book to `each` in statement order, afresh on each call: the book reads
// its postings twice (to measure its columns and sum its totals, then to lay them out), holding
// none of them longer than their page. Throws what the read throws.
using LedgerPostingSink = std::function<void(const ledger::Posting& posting)>;
using LedgerPostingSource = std::function<void(const LedgerPostingSink& each)>;

// Told after each page of the book is written how many of its lines are laid out so far, and of
// how many (and, while the first read still counts them, every few hundred lines how many are
// counted, of 0); it may throw (LedgerBookCancelled) to stop the book, and then nothing is printed.
using LedgerBookProgress = std::function<void(qsizetype lines, qsizetype of)>;

// The operator stopped the book before it was ready.
class LedgerBookCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the ledger book was cancelled"; }
};

struct LedgerBookRequest {
    QString accountName;
    qint64 accountCode = 0;
    QDate from;
    QDate to;
    double opening = 0.0;
    QList<ledger::Posting> postings;
    LedgerPostingSource source; // when set, the postings are read from here instead
    LedgerBookProgress progress;
    QString currencySymbol = company::defaultMark();
    int decimalPlaces = money::kDefaultPlaces; // every amount and balance prints with them
};

namespace ledger_book {

// The book, stamped "Generated: " with the clock's now. The table splits between rows on as many
// pages as it takes, its heading row printed once; each page is written as soon as it is full, and
// a long book into a temporary file (removed with the last copy of the document), so that a year
// of the busiest account takes the memory of a page. Layout failures are thrown.
StatementDocument layout(const LedgerBookRequest& request);
// Lays the book out and hands it to the print dialog as a fixed layout under its job name; every
// failure (and LedgerBookCancelled) is thrown to the caller before anything is shown.
void print(const LedgerBookRequest& request);
// Hands a book laid out already to the print dialog, as print() does.
void present(const StatementDocument& document);

} // namespace ledger_book
