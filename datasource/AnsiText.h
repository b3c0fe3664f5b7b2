// 8-bit text of the system's ANSI code page, as the local CSV reader decodes it.
#pragma once

#include <cstddef>

#include "platform/String.h"

// The bytes decoded from the ANSI code page (Windows-1252 where the platform has none);
// the empty text when the conversion fails.
CString AnsiToText(const char* pBytes, size_t nBytes);
