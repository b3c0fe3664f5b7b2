#include "platform/SystemCodePage.h"

#include "platform/AnsiCodePage.h"

CString SystemAnsiToText(const char* pBytes, size_t nBytes) { return AnsiToUnicode(pBytes, nBytes); }
