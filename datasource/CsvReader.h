// Reads the non-empty lines of a local CSV file.
#pragma once

#include "platform/StringArray.h"

// Appends the file's lines (CR dropped, trimmed, empty ones skipped) to rLines.
// Returns 1 when the file was read, 0 when it could not be (rLines then unchanged).
int ReadCsvLines(const char16_t* pszFileName, CStringArray& rLines);
