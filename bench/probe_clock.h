// The clock and memory readings of the fresh-process probes: the system-wide monotonic clock the
// bench reads too (so a child's moment can be set against the moment its parent started it), and
// the process's resident memory.
#pragma once

namespace bench {

// Milliseconds on CLOCK_MONOTONIC, the same clock in every process of the machine.
double monotonicMs();
// The processor time of the calling thread, in milliseconds.
double threadCpuMs();
// The resident memory of this process, in MiB.
double residentMiB();
// The most memory this process has had resident at any moment so far, in MiB.
double peakResidentMiB();

} // namespace bench
