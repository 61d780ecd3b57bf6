#include "platform/host/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace morvant::platform::host {

bool TuneHeap(const HeapTuning& tuning) {
#if defined(__GLIBC__)
    // Setting either threshold also ends glibc's own moving of them.
    return mallopt(M_TRIM_THRESHOLD, static_cast<int>(tuning.TrimThreshold)) == 1 &&
           mallopt(M_MMAP_THRESHOLD, static_cast<int>(tuning.MmapThreshold)) == 1;
#else
    (void)tuning;
    return false;
#endif
}

}  // namespace morvant::platform::host
