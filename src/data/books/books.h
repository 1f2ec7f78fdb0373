// The one writer of the books. Every posting of the program writes its vouchers, stock, open bills
// and numbers through this folder, which keeps the statements below. Code that keeps one cites it
// by number ("B2"); the books check of the tests verifies each over a whole file.
//
// B1. Every voucher balances: the sum of amount x account_sign over its lines is zero, within half
//     a minor unit. An unbalanced voucher is refused before anything is written.
// B2. Every journal line names an account that exists, and that account's current_balance moves by
//     amount x account_sign in the same transaction as the line is written. A line whose account
//     is missing is refused before anything is written.
// B3. Each product's stock_quantity equals its opening base plus the signed quantities
//     (quantity x stock_multiplier) of its stock lines: stock moves with its line, and a move that
//     finds no product is refused. Every stock line belongs to a stock document.
// B4. Voucher numbers are drawn only inside the posting's transaction, so a posting that fails
//     gives its number back and the counters equal the documents numbered from them.
// B5. Open bills (party_outstanding_ledger) are written and knocked off only together with the
//     voucher that raises or settles them, in its transaction.
// B6. A posting is one transaction: its vouchers, lines, balances, stock, open bills and counter
//     land together or not at all.
// B7. Every money amount the writer stores (journal line amounts, the running balances they move,
//     open bills and what is cleared of them, knock-offs, a stock document's total and tax heads)
//     is a whole number of minor units at the company's decimal places (money_places.h; 2 without
//     a profile), rounded half away from zero. A balance is moved in minor units, so it equals the
//     sum of its lines exactly however many moves it takes. A voucher posted now therefore
//     balances exactly in minor units; B1's tolerance is for books written before this held. Any
//     such amount of 10^13 or more is refused ("Amount is too large.") before it is written.
//     Quantities, rates, a line's own tax and cost rates keep their precision.
#pragma once

#include "data/books/codes.h"
#include "data/books/journal.h"
#include "data/books/money_places.h"
#include "data/books/numbering.h"
#include "data/books/open_bills.h"
#include "data/books/stock.h"
#include "data/books/tax_posting.h"
