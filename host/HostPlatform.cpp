// The host's whole-file reads and writes, over the platform's UTF-8 path opens.
#include "host/HostPlatform.h"

bool ReadWholeFile(const std::string& strPath, std::string& rBytes)
{
    rBytes.clear();
    std::FILE* f = OpenFileForReading(strPath);
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) rBytes.append(buf, n);
    bool bOk = !std::ferror(f);
    std::fclose(f);
    if (!bOk) rBytes.clear();
    return bOk;
}

bool WriteWholeFile(const std::string& strPath, const std::string& strBytes)
{
    std::FILE* f = OpenFileForWriting(strPath);
    if (!f) return false;
    bool bOk = std::fwrite(strBytes.data(), 1, strBytes.size(), f) == strBytes.size();
    return std::fclose(f) == 0 && bOk;
}

bool ReplaceWholeFile(const std::string& strPath, const std::string& strBytes)
{
    // Beside the target, so that the rename stays on one file system.
    const std::string strTemporary = strPath + ".part";
    std::FILE* f = OpenFileForWriting(strTemporary);
    if (!f) return false;
    bool bOk = std::fwrite(strBytes.data(), 1, strBytes.size(), f) == strBytes.size();
    bOk = std::fflush(f) == 0 && bOk;
    bOk = std::fclose(f) == 0 && bOk;
    if (bOk && RenameOver(strTemporary, strPath)) return true;
    RemoveFile(strTemporary);
    return false;
}
