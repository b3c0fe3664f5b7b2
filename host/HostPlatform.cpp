// The host's whole-file reads and writes, over the platform's UTF-8 path opens.
#include "host/HostPlatform.h"

#include <new>

#include "host/HostPlatformHalves.h"
#include "platform/LargeBuffer.h"

namespace {

// Hands the file's last bytes to the system and closes it; false, with the system's reason,
// when either fails.
bool FlushAndClose(std::FILE* pFile, std::string& rstrReason)
{
    bool bOk = std::fflush(pFile) == 0;
    if (!bOk) rstrReason = LastSystemError();
    if (std::fclose(pFile) != 0 && bOk) {
        rstrReason = LastSystemError();
        bOk = false;
    }
    return bOk;
}

}  // namespace

bool ReadWholeFile(const std::string& strPath, std::string& rBytes, std::string* pstrReason)
{
    auto fail = [&](const std::string& strReason) {
        rBytes.clear();
        rBytes.shrink_to_fit();
        if (pstrReason) *pstrReason = strReason;
        return false;
    };
    rBytes.clear();
    std::FILE* f = OpenFileForReading(strPath);
    if (!f) {
        // Windows opens no folder as a file: the system's reason would be a refused access.
        std::string strReason = LastSystemError();
        return fail(PathIsFolder(strPath) ? "it is a folder" : strReason);
    }
    unsigned long long nSize = 0;
    EOpenFileKind nKind = OpenFileKind(f, nSize);
    if (nKind != EOpenFileKind::Regular) {
        std::fclose(f);
        return fail(nKind == EOpenFileKind::Folder ? "it is a folder" : "it is not a regular file but a device or a pipe");
    }
    std::string strReadError;
    try {
        // Room for the whole file at once: a file larger than memory fails here, at once, and
        // one larger than the machine's memory is not even tried.
        if (nSize >= rBytes.max_size() || nSize > PhysicalMemoryBytes()) throw std::bad_alloc();
        rBytes.reserve(static_cast<size_t>(nSize));
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) rBytes.append(buf, n);
        if (std::ferror(f)) strReadError = "reading it failed: " + LastSystemError();
    } catch (const std::bad_alloc&) {
        std::fclose(f);
        return fail("it does not fit in memory");
    }
    std::fclose(f);
    return strReadError.empty() ? true : fail(strReadError);
}

bool WriteWholeFile(const std::string& strPath, const std::string& strBytes, std::string* pstrReason)
{
    CReplacingFile file(strPath);
    bool bOk = file.Write(strBytes.data(), strBytes.size()) && file.Commit();
    if (!bOk && pstrReason) *pstrReason = file.Reason();
    return bOk;
}

CReplacingFile::CReplacingFile(const std::string& strPath, EFlush nFlush) : m_strTarget(strPath), m_nFlush(nFlush)
{
    m_pFile = CreateTemporaryBeside(m_strTarget, m_strTemporary, m_strReason);
    if (!m_pFile) m_strTemporary.clear();
}

CReplacingFile::~CReplacingFile() { Discard(); }

void CReplacingFile::Failed(const std::string& strReason)
{
    if (m_strReason.empty()) m_strReason = strReason.empty() ? "the system gave no reason" : strReason;
}

bool CReplacingFile::Commit()
{
    if (!m_pFile) return false;
    bool bWritten = !std::ferror(m_pFile);
    bool bToDisk = m_nFlush == toDisk;
    std::string strReason;
    bool bFlushed = bToDisk ? SyncAndClose(m_pFile, strReason) : FlushAndClose(m_pFile, strReason);
    m_pFile = nullptr;
    if (bWritten && bFlushed && RenameOver(m_strTemporary, m_strTarget, bToDisk, strReason)) {
        m_strTemporary.clear();
        return true;
    }
    Failed(strReason);
    Discard();
    return false;
}

bool CReplacingFile::Write(const char* pBytes, size_t nBytes)
{
    if (!m_pFile) return false;
    if (std::fwrite(pBytes, 1, nBytes, m_pFile) != nBytes) {
        Failed(LastSystemError());
        return false;
    }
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
