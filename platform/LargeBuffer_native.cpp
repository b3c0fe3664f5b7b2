#include "platform/LargeBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void AdviseLargeBuffer(void* pBuffer, size_t nBytes)
{
#ifdef MADV_HUGEPAGE
    // Only whole 2 MB pages inside the buffer; a failed hint changes nothing.
    const uintptr_t kHuge = uintptr_t(2) << 20;
    if (nBytes < 8 * kHuge) return;
    uintptr_t nStart = (reinterpret_cast<uintptr_t>(pBuffer) + kHuge - 1) & ~(kHuge - 1);
    uintptr_t nEnd = (reinterpret_cast<uintptr_t>(pBuffer) + nBytes) & ~(kHuge - 1);
    if (nEnd > nStart) ::madvise(reinterpret_cast<void*>(nStart), nEnd - nStart, MADV_HUGEPAGE);
#else
    (void)pBuffer;
    (void)nBytes;
#endif
}

unsigned long long PhysicalMemoryBytes()
{
    long nPages = ::sysconf(_SC_PHYS_PAGES);
    long nPageSize = ::sysconf(_SC_PAGESIZE);
    if (nPages <= 0 || nPageSize <= 0) return ~0ull;
    return static_cast<unsigned long long>(nPages) * static_cast<unsigned long long>(nPageSize);
}
