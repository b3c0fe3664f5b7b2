// 8-bit text in the system's ANSI code page: as the local CSV reader decodes it, and (on
// Windows) as the 8-bit ODBC calls take it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/String.h"

// The bytes decoded from the system's ANSI code page: on Windows the code page the system
// is set to (CP_ACP); elsewhere, with no such setting, Windows-1252 (AnsiToUnicode).
// The empty text when the conversion fails.
CString SystemAnsiToText(const char* pBytes, size_t nBytes);
// The same text in rText, whose room is reused from call to call (no allocation once it is
// large enough); rText is left empty when the conversion fails.
void SystemAnsiToText(const char* pBytes, size_t nBytes, std::u16string& rText);

// When the system's ANSI code page gives one code unit for every byte (a single-byte code page),
// fills the 256 entries of pTable with the unit of each byte, as SystemAnsiToText decodes it,
// and returns true; false (pTable untouched) for a code page of multi-byte characters.
bool SystemAnsiByteTable(char16_t* pTable);

#ifdef _WIN32
// The text in the system's ANSI code page (CP_ACP); characters it lacks become its default
// character. The empty string for the empty text. Windows only: elsewhere 8-bit calls take UTF-8.
std::string TextToSystemAnsi(const CString& str);
#endif
