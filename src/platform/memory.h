// How the process treats memory it frees: the lists and reports build blocks of up to some tens of
// megabytes and free them again each time a screen reloads.
#pragma once

namespace platform {

// Keeps freed blocks up to the size of a long list inside the process for the next list, rather
// than handing each back to the system and faulting in fresh pages on the next read; and starts
// the process with such a reserve already faulted in, so that the first long list a screen reads
// does not wait for its pages either. Called once at start, before much is allocated.
void keepFreedMemoryForReuse();

} // namespace platform
