// Reads the rows of one table of a local Access database through ODBC.
#pragma once

#include "platform/StringArray.h"

// Appends one text per row (columns 1 and later, each followed by ";", trailing ";" removed).
// Returns 1 when the connection was opened, 0 when it was not or reading failed.
int ReadAccessTable(const char16_t* pszDatabase, const char16_t* pszTable, CStringArray& rRows);
