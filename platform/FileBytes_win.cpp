#include "platform/FileBytes.h"

#include <windows.h>

#include <algorithm>

#include "platform/Handles_win.h"
#include "platform/WinText_win.h"

bool ReadFileBytes(const char16_t* pszPath, CFileBytes& rBytes)
{
    rBytes = CFileBytes();
    // No sharing: a file another program holds open is not read.
    // Owned: the allocation below may throw, and the file must be closed then too.
    CScopedKernelHandle file(ValidHandle(::CreateFileW(WinText(pszPath ? pszPath : u""), GENERIC_READ, 0, nullptr,
                                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!file) return false;
    HANDLE h = file.Get();
    LARGE_INTEGER size{};
    bool bOk = ::GetFileSizeEx(h, &size) != 0 && size.QuadPart >= 0;
    if (bOk) {
        size_t nSize = static_cast<size_t>(size.QuadPart);
        char* pData = new char[nSize + 1];
        rBytes.m_pData.reset(pData);
        size_t nDone = 0;
        while (bOk && nDone < nSize) {
            DWORD nChunk = static_cast<DWORD>(std::min<size_t>(nSize - nDone, 1u << 30));
            DWORD nRead = 0;
            bOk = ::ReadFile(h, pData + nDone, nChunk, &nRead, nullptr) != 0 && nRead > 0;
            nDone += nRead;
        }
        rBytes.m_nSize = nSize;
    }
    file.Reset();
    if (!bOk) rBytes = CFileBytes();
    return bOk;
}
