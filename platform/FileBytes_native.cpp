#include "platform/FileBytes.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/File.h"
#include "platform/LargeBuffer.h"

bool ReadFileBytes(const char16_t* pszPath, CFileBytes& rBytes)
{
    rBytes = CFileBytes();
    FILE* f = OpenFileStream(CString(pszPath), false);
    if (!f) return false;
    struct stat st{};
    bool bOk = ::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    if (bOk) {
        size_t nSize = static_cast<size_t>(st.st_size);
        rBytes.m_pData.reset(new char[nSize + 1]);
        AdviseLargeBuffer(rBytes.m_pData.get(), nSize);
        bOk = std::fread(rBytes.m_pData.get(), 1, nSize, f) == nSize;
        rBytes.m_nSize = nSize;
    }
    std::fclose(f);
    if (!bOk) rBytes = CFileBytes();
    return bOk;
}
