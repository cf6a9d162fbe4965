#pragma once

namespace desktop {

// Rasters are large, come and go, and are made on several threads. Left to itself, the C library's allocator would
// keep the memory of the old ones, and a heap of it for each thread.

/// Call it before any thread is started.
void keepMemoryLean();

/// Gives the system back the gaps in the heap. Call it now and then.
void returnFreeMemory();

} // namespace desktop
