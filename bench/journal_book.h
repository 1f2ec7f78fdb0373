// The journal entries of the benchmark book: two-account entries between cash, bank, the expense
// heads and the parties, posted as the journal voucher screen posts them.
#pragma once

#include <random>

namespace bench {

// Posts `count` entries spread over `year`, in date order.
void addJournalEntries(int year, int count, std::mt19937_64& random);

} // namespace bench
