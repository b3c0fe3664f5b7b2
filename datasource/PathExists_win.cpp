#include <windows.h>

#include "datasource/PathExists.h"

int PathExists(const char16_t* pszPath, int bDirectory)
{
    if (!pszPath || !*pszPath) return 0;
    DWORD dwAttributes = ::GetFileAttributesW(reinterpret_cast<const wchar_t*>(pszPath));
    if (dwAttributes == INVALID_FILE_ATTRIBUTES) return 0;
    bool bIsDirectory = (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return bDirectory ? bIsDirectory : !bIsDirectory;
}
