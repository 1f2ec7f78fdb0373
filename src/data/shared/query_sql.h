// The statements of the lookup and report queries, in one place: the queries run exactly these
// texts, and the index test plans exactly these, so an index that stops serving one shows.
#pragma once

#include <QString>

namespace query_sql {

// --- lookups (Lookups)
extern const QString kChartOfAccounts;       // no arguments
extern const QString kCashAndBankAccounts;   // "CASH", "BANK"
extern const QString kProducts;              // no arguments
extern const QString kDocumentsOpenToReturn; // direction
extern const QString kDocumentLines;         // voucher id
extern const QString kPurchaseFormLines;     // voucher id

// --- stock and registers (StockQueries)
extern const QString kStockAtMoment;          // product id, moment
extern const QString kMovementLedgerLines;    // product id, item name
extern const QString kSalesRegisterBetween;   // "OUTWARD", from, to (both included)
extern const QString kSalesRegisterWholeDays; // "OUTWARD", first midnight, midnight after the last day
extern const QString kReprice;                // markup percent, the books' places
extern const QString kRegisterPage; // direction, below id, from day, to day, rows (the registers' store)
extern const QString
    kRegisterKeys; // the ids kRegisterPage lists, without its rows: direction, below id, from, to

// --- GST returns (GstReturns); the bounds as for the sales register
extern const QString kGstr1Between;       // "OUTWARD", from, to
extern const QString kGstr1WholeDays;     // "OUTWARD", from, until
extern const QString kGstr3bSalesBetween; // "OUTWARD", from, to
extern const QString kGstr3bSalesWholeDays;
extern const QString kGstr3bCreditBetween; // "INWARD", from, to
extern const QString kGstr3bCreditWholeDays;

// --- general ledger (ledger_lines, LedgerMemo, GeneralLedger)
// The sums read whole minor units: each line's amount is scaled by the first argument (10^places,
// money::scaleOf) and rounded to a whole count before it is added, so a sum is exact however many
// lines it takes. Their other arguments follow it.
extern const QString kLedgerAccount;                 // account code
extern const QString kAccountLinesUpTo;              // account code, cap
extern const QString kHeadersInRange;                // from, until
extern const QString kAccountLinesInIdsUpTo;         // account code, first and last header id, cap
extern const QString kEarlierMovementOfFewLines;     // scale, account code, from
extern const QString kFirstHeaderFrom;               // from
extern const QString kHeaderAfterLast;               // no arguments
extern const QString kMovementBelowHeader;           // scale, account code, pivot header id
extern const QString kMovementBelowHeaderFrom;       // scale, account code, from, pivot
extern const QString kMovementFromHeaderBefore;      // scale, account code, from, pivot
extern const QString kMovementBelowHeaderFromByIds;  // scale, account code, pivot, from
extern const QString kMovementFromHeaderBeforeByIds; // scale, account code, pivot, from
extern const QString kHeaderDates;
extern const QString kAccountMovementByHeader; // scale, account code
extern const QString kRangeTotals; // scale, account code, first and last header id of the range, from, until
extern const QString kRunTotals;   // scale, account code, first and last header id
extern const QString kRunTotalsDatedBefore; // scale, account code, from, first and last header id
extern const QString kRunTotalsDatedFrom;   // scale, account code, until, first and last header id
extern const QString kLedgerLines; // account code, first and last header id of the range, from, until
extern const QString kLedgerLinesOfHeaders; // account code, from, until

} // namespace query_sql
