// The GST desk's rows read straight from the GSTR-1 list, each cell found by its column once for
// the list rather than through a keyed map per row: a month of a busy shop has thousands.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/gst_return_texts.h"

namespace gst {

// The rows as readGstr1Row() reads each one's keyed map, in their order.
QList<Gstr1Row> gstr1RowsOf(const sqlite::RowSet& rows);

} // namespace gst
