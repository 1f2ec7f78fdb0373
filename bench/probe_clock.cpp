// Probe clocks and memory, from the system's own accounting.
#include "probe_clock.h"

#include <ctime>
#include <unistd.h>

#include <cstdio>

namespace bench {

namespace {
// Seconds and nanoseconds become milliseconds; for example, 2 s and 500,000,000 ns give 2500.0.
double clockMs(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
} // namespace

double monotonicMs() {
    return clockMs(CLOCK_MONOTONIC);
}

double threadCpuMs() {
    return clockMs(CLOCK_THREAD_CPUTIME_ID);
}

// The second field of statm is resident pages, and a failed open or read gives 0; 25,600 pages of
// 4096 bytes come to 100 MiB.
double residentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// VmHWM is the peak resident size in kB; if the line is absent the result stays 0.
double peakResidentMiB() {
    long kib = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
                break;
        std::fclose(f);
    }
    return double(kib) / 1024.0;
}

} // namespace bench
