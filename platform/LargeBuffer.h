// A hint for buffers of hundreds of megabytes.
#pragma once

#include <cstddef>

// Asks the system to back the buffer with large memory pages where it can, which spares one
// page fault for every 4 KB written into it; does nothing for small buffers or where the system
// has no such hint.
void AdviseLargeBuffer(void* pBuffer, size_t nBytes);
