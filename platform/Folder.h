// Folder creation in the file system, one level at a time.
#pragma once

#include "platform/String.h"

// Creates one folder whose parent exists; false when it cannot be made, also
// when it is there already. On Windows the path goes to CreateDirectoryW as it
// is; elsewhere "\" is read as "/" so that Windows-style paths from a host work.
bool CreateOneFolder(const CString& strPath);

// True for the characters that separate the folders of a path given to
// CreateOneFolder: "\" on Windows; "\" and "/" elsewhere.
bool IsFolderSeparator(char16_t ch);
