#include "platform/LargeBuffer.h"

// Large pages on Windows need a privilege that ordinary users lack: no hint.
void AdviseLargeBuffer(void*, size_t) {}
