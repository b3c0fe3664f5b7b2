// Buffers of hundreds of megabytes: a hint for their pages, and the bound on their size.
#pragma once

#include <cstddef>

// Asks the system to back the buffer with large memory pages where it can, which spares one
// page fault for every 4 KB written into it; does nothing for small buffers or where the system
// has no such hint.
void AdviseLargeBuffer(void* pBuffer, size_t nBytes);

// The machine's physical memory in bytes (the largest value when it cannot be told). A file
// larger than it cannot be read whole: the readers refuse it before allocating anything, which
// an overcommitting system would otherwise grant and then fill page by page.
unsigned long long PhysicalMemoryBytes();
