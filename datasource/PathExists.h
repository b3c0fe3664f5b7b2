// Whether the file system has an entry of a given name and kind.
#pragma once

// Nonzero when pszPath names a directory (bDirectory nonzero) or an entry that
// is not a directory (bDirectory zero); zero for a missing entry, null or the empty text.
int PathExists(const char16_t* pszPath, int bDirectory);
