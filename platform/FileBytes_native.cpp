#include "platform/FileBytes.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/String.h"

bool ReadFileBytes(const char16_t* pszPath, std::string& rBytes)
{
    rBytes.clear();
    FILE* f = std::fopen(CString(pszPath).ToUtf8().c_str(), "rb");
    if (!f) return false;
    struct stat st{};
    bool bOk = ::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    if (bOk) {
        rBytes.resize(static_cast<size_t>(st.st_size));
        bOk = std::fread(&rBytes[0], 1, rBytes.size(), f) == rBytes.size() || rBytes.empty();
    }
    std::fclose(f);
    if (!bOk) rBytes.clear();
    return bOk;
}
