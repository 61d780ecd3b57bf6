#pragma once

#include <cstddef>

// The C library's allocator, tuned for a long-running service that builds and sends documents one after the
// other: each one allocates and frees the same few megabytes again.
namespace morvant::platform::host {

// With glibc's defaults, memory freed at the top of the heap goes back to the system as soon as 128 kB are
// free (and blocks of 128 kB or more are mapped and unmapped one by one); every document and every request
// then pays for the pages again. Freed memory up to TrimThreshold now stays with the process, and blocks
// below MmapThreshold come from the heap. The ratio benchmark (benchmarks/RatioBenchmark.cpp) measures with
// and without; the README's "Performance" section gives the figures.
struct HeapTuning {
    std::size_t TrimThreshold = 64u << 20;
    std::size_t MmapThreshold = 16u << 20;
};

// Sets the thresholds; false when the C library has no such settings (it is not glibc).
bool TuneHeap(const HeapTuning& tuning = {});

}  // namespace morvant::platform::host
