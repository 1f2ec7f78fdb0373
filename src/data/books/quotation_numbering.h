// The quotation's own numbering: prefix, the fixed period "26-27" and the counter of the
// "QUOTATION" row of voucher_sequences, advanced inside the save's transaction (B4 of books.h).
#pragma once

#include "data/sqlite/database.h"

namespace books {

// Draws the next quotation number and advances the counter. Refused outside a transaction.
// While the row is missing every draw yields "QT/26-27/0001" and no row is written or made.
QString drawQuotationNumber(sqlite::Database& db);

} // namespace books
