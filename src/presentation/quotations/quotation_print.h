// A saved quotation printed: the document laid out for the company and the customer and handed to
// the print dialog.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/quotation_rules.h"

// Nothing is shown on the screen for a failed print: the console alone hears of it.
void printQuotation(const SavedQuotation& quotation, const QString& taxRegime,
                    const sqlite::RowSet& customers);
