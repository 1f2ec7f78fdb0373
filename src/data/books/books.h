// The one writer of the books. Every posting of the program writes its vouchers, stock, open bills
// and numbers through this folder, which keeps the statements below. Code that keeps one cites it
// by number ("B2"); the books check of the tests verifies B1 to B5 and B7 over a whole file (B6 is
// shown by the posting sweep, B8 by the stock-at-cost tests).
//
// B1. Every voucher balances: the sum of amount x account_sign over its lines, each line counted
//     in minor units at the company's places, is zero. An unbalanced voucher is refused before
//     anything is written.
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
//     balances exactly in minor units, as B1 counts it. Any
//     such amount or balance beyond money::largestMinor(places) is refused ("Amount is too
//     large.") before it is written:
//       places 0: 9,999,999,999,999        places 4: 99,999,999,999.9999
//       places 1: 9,999,999,999,999.9      places 5: 9,999,999,999.99999
//       places 2: 9,999,999,999,999.99     places 6: 999,999,999.999999
//       places 3: 999,999,999,999.999
//     A figure reaches Money by the rule typed text does (money::toMinor): the double nearest a
//     text gives the same count as money::readMoney of that text for every tie within the bound
//     and every other text of up to 15 significant digits (a double holds no more); so a near-tie
//     of one digit past the tie agrees below 10^(13 - places) major units, and any near-tie of
//     more digits where its text keeps to 15. Quantities, rates, a line's own tax and cost rates
//     keep their precision; a product's cost is kept unrounded (B8).
// B8. The stock account (1003) moves by exactly the change of the products' stock values
//     (books::stockValue: a product's stock at its cost, in whole minor units): a purchase adds
//     each line's booked value to its product's value and re-averages the cost to carry it, a
//     return to the supplier takes its lines' values off the same way, and a sale or a sales
//     return takes out or puts back the fall or rise of the value at the product's cost. So the
//     account stays the sum of the stock values wherever it started from; books written before
//     keep the difference they had, and no posting widens it. Where a return to the supplier
//     leaves a value no cost can carry (no stock above zero, or a value below zero), that value
//     moves between the stock account and the cost of goods.
#pragma once

#include "data/books/codes.h"
#include "data/books/journal.h"
#include "data/books/money_places.h"
#include "data/books/numbering.h"
#include "data/books/open_bills.h"
#include "data/books/stock.h"
#include "data/books/tax_posting.h"
