// The ANSI code page of 8-bit text: Windows-1252 on every platform.
//
// Old project files and local CSV files hold 8-bit text written on Western
// Windows systems. Decoding them with one fixed code page makes both builds
// read the same bytes as the same text, whatever the machine's locale.
#pragma once

#include <cstddef>

#include "platform/String.h"

// The bytes decoded as Windows-1252: one UTF-16 code unit per byte. The five
// bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) become the C1
// controls of the same value, as the Windows conversion gives them; NUL bytes
// are kept. Null or zero bytes give the empty text.
CString AnsiToUnicode(const char* pch, size_t nLength);

// The code unit of one Windows-1252 byte.
char16_t AnsiCharToUnicode(unsigned char ch);
