// Where SQLite keeps the pages it reads: the first touch of each fresh page of memory costs the
// process a fault, and on a virtual machine that maps memory in software a fault takes some tens
// of microseconds, so a report that fills the page cache page by page spends more on the faults
// than on reading. The pages are kept in one reserved region instead, asked of the system in
// large pages where it has them (one fault for each 2 MiB rather than each 4 KiB), and touched
// only as far as the reads go: a start that reads little holds little.
#pragma once

namespace sqlite {

// Hands SQLite's page-sized allocations to the region. It must come before the library is first
// used (an open or sqlite3_initialize); later it changes nothing. Every other allocation stays
// with the system's allocator.
void preparePageMemory();

// The bytes of the region's slots SQLite holds now (none before preparePageMemory, or when the
// library was already in use).
long long pageMemoryInUse();

} // namespace sqlite
