#include <windows.h>

#include "datasource/PathExists.h"
#include "platform/WinText_win.h"

int PathExists(const char16_t* pszPath, int bDirectory)
{
    if (!pszPath || !*pszPath) return 0;
    DWORD dwAttributes = ::GetFileAttributesW(WinText(pszPath));
    if (dwAttributes == INVALID_FILE_ATTRIBUTES) return 0;
    bool bIsDirectory = (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return bDirectory ? bIsDirectory : !bIsDirectory;
}
