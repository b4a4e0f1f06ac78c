/*
 * Serves small requests from malloc and large ones from huge-page-aligned blocks, both released by
 * std::free.
 */
#include "LargeMemory.h"

#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

void *LargeMemory::allocate(std::size_t bytes)
{
    if (bytes < hugePageBytes) {
        void *data = std::malloc(bytes == 0 ? 1 : bytes);
        if (!data)
            throw std::bad_alloc();
        return data;
    }
    // Rounded up to whole huge pages, as aligned_alloc expects: 3 MB becomes 4 MB.
    const std::size_t rounded = (bytes + hugePageBytes - 1) / hugePageBytes * hugePageBytes;
    void *data = std::aligned_alloc(hugePageBytes, rounded);
    if (!data)
        throw std::bad_alloc();
#ifdef __linux__
    madvise(data, rounded, MADV_HUGEPAGE);
#endif
    return data;
}
