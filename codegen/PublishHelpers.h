// Helpers of the publish questions, shared with their tests.
#pragma once

#include "platform/String.h"

// The extension of the path's last component as the C run time's path splitter
// gives it: from its last "." on, the "." included; empty without a ".".
// Components are separated by "\" or "/"; a drive such as "C:" is passed over.
CString PathExtension(const char16_t* pszPath);

// Creates every folder along the path (each text before a separator after the
// first character, then the whole path), ignoring failures on the way.
// Non-zero when the last creation, that of the whole path, succeeded; zero also
// when that folder was there already.
int CreateFolderPath(const CString& strPath);
