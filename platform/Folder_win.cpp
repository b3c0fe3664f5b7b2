#include <windows.h>

#include "platform/Folder.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "CString's code units are Win32's wide characters");

bool CreateOneFolder(const CString& strPath)
{
    return ::CreateDirectoryW(reinterpret_cast<const wchar_t*>(strPath.GetString()), nullptr) != FALSE;
}

bool IsFolderSeparator(char16_t ch) { return ch == u'\\'; }
