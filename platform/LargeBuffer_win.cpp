#include "platform/LargeBuffer.h"

#include <windows.h>

// Large pages on Windows need a privilege that ordinary users lack: no hint.
void AdviseLargeBuffer(void*, size_t) {}

unsigned long long PhysicalMemoryBytes()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    return ::GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : ~0ull;
}
