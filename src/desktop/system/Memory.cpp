/*
 * Tunes glibc's allocator to give memory back, and does nothing under other C libraries.
 */
#include "desktop/system/Memory.h"

#include <malloc.h>

namespace desktop {

#ifdef __GLIBC__

void keepMemoryLean() {
    constexpr int largeBlock = 128 * 1024;
    // Setting the threshold also stops glibc from raising it by itself, so larger blocks keep
    // getting mappings of their own, which are returned when freed.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_ARENA_MAX, 2);
}

void returnFreeMemory() {
    malloc_trim(0);
}

#else

void keepMemoryLean() {}
void returnFreeMemory() {}

#endif

} // namespace desktop
