#include <windows.h>

#include "platform/Folder.h"
#include "platform/WinText_win.h"

bool CreateOneFolder(const CString& strPath)
{
    return ::CreateDirectoryW(WinText(strPath), nullptr) != FALSE;
}

bool IsFolderSeparator(char16_t ch) { return ch == u'\\'; }
