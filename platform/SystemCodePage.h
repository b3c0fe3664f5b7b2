// 8-bit text in the system's ANSI code page, as the local CSV reader decodes it.
#pragma once

#include <cstddef>

#include "platform/String.h"

// The bytes decoded from the system's ANSI code page: on Windows the code page the system
// is set to (CP_ACP); elsewhere, with no such setting, Windows-1252 (AnsiToUnicode).
// The empty text when the conversion fails.
CString SystemAnsiToText(const char* pBytes, size_t nBytes);
