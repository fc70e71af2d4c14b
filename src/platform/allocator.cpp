#include "platform/allocator.h"

#include <cstdlib> // tells whether this is the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvik {

void keep_freed_memory() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the largest the library allows) come from the heap, and up to 64 MB of
    // free space at its top stay there.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

} // namespace orvik
