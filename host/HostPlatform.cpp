// The host's whole-file reads and writes, over the platform's UTF-8 path opens.
#include "host/HostPlatform.h"

#include <new>

#include "platform/LargeBuffer.h"

// The platform's halves, in HostPlatform_native.cpp / HostPlatform_win.cpp.
// The size of the open file when it is a regular file; false for anything else.
bool RegularFileSize(std::FILE* pFile, unsigned long long& rnSize);
// Makes a new, empty temporary file beside strTarget for writing and names it in rstrName;
// strTarget becomes the file the temporary is to replace (a link's target natively).
std::FILE* CreateTemporaryBeside(std::string& rstrTarget, std::string& rstrName);
// Flushes the file's bytes to the disk and closes it; false when either fails.
bool SyncAndClose(std::FILE* pFile);
// Starts writing the file's bytes from nFrom on to the disk, without waiting for them.
void StartWriteBack(std::FILE* pFile, unsigned long long nFrom);
// Renames strFrom over strTo, replacing it; with bToDisk, the new name is on the disk on return.
bool RenameOver(const std::string& strFrom, const std::string& strTo, bool bToDisk);
void RemoveFile(const std::string& strPath);

namespace {

// Hands the file's last bytes to the system and closes it; false when either fails.
bool FlushAndClose(std::FILE* pFile)
{
    bool bOk = std::fflush(pFile) == 0;
    return std::fclose(pFile) == 0 && bOk;
}

}  // namespace

bool ReadWholeFile(const std::string& strPath, std::string& rBytes, std::string* pstrReason)
{
    auto fail = [&](const char* pszReason) {
        rBytes.clear();
        rBytes.shrink_to_fit();
        if (pstrReason) *pstrReason = pszReason;
        return false;
    };
    rBytes.clear();
    std::FILE* f = OpenFileForReading(strPath);
    if (!f) return fail("the file cannot be opened");
    unsigned long long nSize = 0;
    if (!RegularFileSize(f, nSize)) {
        std::fclose(f);
        return fail("it is not a regular file");
    }
    bool bOk = false;
    try {
        // Room for the whole file at once: a file larger than memory fails here, at once, and
        // one larger than the machine's memory is not even tried.
        if (nSize >= rBytes.max_size() || nSize > PhysicalMemoryBytes()) throw std::bad_alloc();
        rBytes.reserve(static_cast<size_t>(nSize));
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) rBytes.append(buf, n);
        bOk = !std::ferror(f);
    } catch (const std::bad_alloc&) {
        std::fclose(f);
        return fail("it does not fit in memory");
    }
    std::fclose(f);
    return bOk ? true : fail("reading it failed");
}

bool WriteWholeFile(const std::string& strPath, const std::string& strBytes)
{
    CReplacingFile file(strPath);
    if (!file.File()) return false;
    if (std::fwrite(strBytes.data(), 1, strBytes.size(), file.File()) != strBytes.size()) return false;
    return file.Commit();
}

CReplacingFile::CReplacingFile(const std::string& strPath, EFlush nFlush) : m_strTarget(strPath), m_nFlush(nFlush)
{
    m_pFile = CreateTemporaryBeside(m_strTarget, m_strTemporary);
    if (!m_pFile) m_strTemporary.clear();
}

CReplacingFile::~CReplacingFile() { Discard(); }

bool CReplacingFile::Commit()
{
    if (!m_pFile) return false;
    bool bWritten = !std::ferror(m_pFile);
    bool bToDisk = m_nFlush == toDisk;
    bool bFlushed = bToDisk ? SyncAndClose(m_pFile) : FlushAndClose(m_pFile);
    m_pFile = nullptr;
    if (bWritten && bFlushed && RenameOver(m_strTemporary, m_strTarget, bToDisk)) {
        m_strTemporary.clear();
        return true;
    }
    Discard();
    return false;
}

bool CReplacingFile::Write(const char* pBytes, size_t nBytes)
{
    if (!m_pFile || std::fwrite(pBytes, 1, nBytes, m_pFile) != nBytes) return false;
    // The bytes of a large file bound for the disk go there while the rest is written, so that
    // Commit's flush waits for the last of them only.
    m_nWritten += nBytes;
    if (m_nFlush == toDisk && m_nWritten - m_nWrittenBack >= kWriteBackBytes) {
        StartWriteBack(m_pFile, m_nWrittenBack);
        m_nWrittenBack = m_nWritten;
    }
    return true;
}

void CReplacingFile::Discard()
{
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    if (!m_strTemporary.empty()) RemoveFile(m_strTemporary);
    m_strTemporary.clear();
}
