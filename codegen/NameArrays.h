// The month and day name arrays of the head script, from the comma-separated settings.
#pragma once

#include "platform/String.h"

// Appends the line "   var NAME = [...];": the pieces of strNames between commas, trimmed, as
// JavaScript strings; an empty piece is skipped, and a comma goes before every piece but the
// first, so that an empty first piece leaves a hole (its name reads as undefined).
void AppendNameArray(CString& s, const char16_t* pszName, const CString& strNames);
