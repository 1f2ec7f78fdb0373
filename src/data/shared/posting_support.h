// What the stores' postings share before they write through the books writer: reading the
// lines a screen hands in, stamping "now", the company's tax settings and the checks of a return
// note's totals. A line that cannot be read is refused before anything is written.
#pragma once

#include "data/books/journal.h"
#include "data/books/stock.h"
#include "data/sqlite/database.h"
#include "domain/book_figures.h"
#include "domain/company_settings.h"

#include <optional>

namespace posting {

// The local date-time of the moment, as ISO-8601 text with milliseconds.
QString nowText();

// A line's key read as an integer; anything else (missing, text, real) is an error naming the key.
qint64 integerOf(const QVariantMap& line, const QString& key);
// A line's key read as a finite number; `fallback` when the key is missing or NULL, or an error
// when there is no fallback. Text, flags and non-finite values are errors.
double numberOf(const QVariantMap& line, const QString& key, std::optional<double> fallback);
// A line's key as text; `fallback` when the key is missing or NULL.
QString textOf(const QVariantMap& line, const QString& key, const QString& fallback);

// The company's settings as the posting reads them once, from the profile row (every default
// without one); `places` are the decimal places of the books' money (B7 of books.h).
company::Settings companySettings(sqlite::Database& db);
// The party's state_region, upper-cased and trimmed; `fallback` when there is no party, no such
// account, or the account has no state.
QString partyState(sqlite::Database& db, std::optional<qint64> partyCode, const QString& fallback);

// The split's parts added up.
double sumOf(const TaxBreakdownResult& split);
QString textOf(const TaxBreakdownResult& split);

// A return note's money as the books keep it.
struct NoteMoney {
    money::Money value;      // the lines' value
    money::Money grandTotal; // the value plus the tax
    money::Money taxTotal;
    TaxHeads heads; // as handed in, each rounded: the stock document's heads
    // The tax lines the note books: the heads above 0, and none unless the tax total is above 0.
    QList<books::JournalLine> taxLines(int sign) const;
};
// A return note is stored only when what the caller hands in agrees with its lines, counted in
// whole minor units at `places` (B7 of books.h): the split adds up to the tax total, the lines'
// value plus the tax total is the grand total, and the lines that will be booked (`bookedValue`
// for the value line, the booked tax) balance the settlement line. `noteName` opens the error
// ("Debit note", "Credit note"). Yields the note's money.
NoteMoney requireReturnTotalsAgree(const QString& noteName, double lineValue, double bookedValue,
                                   double grandTotal, double taxTotal, const TaxBreakdownResult& split,
                                   int places);

// One line of a purchase or of a debit or credit note as the screen hands it in; the tax and cost
// are worked out by each posting in its own way.
struct ItemLine {
    qint64 productId = 0;
    QString name;
    double qty = 0.0;
    double rate = 0.0;
    double taxRate = 0.0;
    double taxAmount = 0.0;
    double costRate = 0.0;
};
// Reads id, name ("Returned Item"), qty (0), the rate under `rateKey` (0) and tax_percent (18).
ItemLine readReturnLine(const QVariantMap& row, const QString& rateKey);
// The stock line the item writes, moving stock by `multiplier`, at `costRate`.
books::StockLine stockLineOf(const ItemLine& line, int multiplier, double costRate);

} // namespace posting
