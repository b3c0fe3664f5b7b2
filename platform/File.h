// CFile: a byte stream over a file; CMemFile: the same over memory.
//
// The archive (platform/Archive.h) reads and writes through these. Failures
// raise CFileException, thrown by value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

#include "platform/String.h"

// The file opened with stdio for reading bytes, or made empty and opened for writing them
// (paths are UTF-16 on Windows, UTF-8 elsewhere); null when it cannot be opened.
std::FILE* OpenFileStream(const CString& strName, bool bWrite);

class CFileException : public std::exception {
public:
    enum { none = 0, genericException, fileNotFound, accessDenied, diskFull, endOfFile };
    explicit CFileException(int nCause = genericException, const CString& strFileName = CString())
        : m_cause(nCause), m_strFileName(strFileName) {}
    const char* what() const noexcept override;

    int m_cause;
    CString m_strFileName;
};

class CFile {
public:
    enum OpenFlags { modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002, modeCreate = 0x1000 };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file; raises CFileException when it cannot be opened.
    CFile(const char16_t* pszFileName, unsigned int nOpenFlags);
    // Closes the file; errors are ignored here (call Close to see them).
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // modeRead opens an existing file; modeWrite | modeCreate makes or empties one.
    // False (with the cause in *pError when given) when the file cannot be opened.
    virtual bool Open(const char16_t* pszFileName, unsigned int nOpenFlags, CFileException* pError = nullptr);
    // Up to nCount bytes; fewer only at the end of the file, 0 there.
    virtual size_t Read(void* pBuf, size_t nCount);
    // All nCount bytes or CFileException.
    virtual void Write(const void* pBuf, size_t nCount);
    virtual uint64_t GetLength() const;
    virtual uint64_t GetPosition() const;
    virtual uint64_t Seek(int64_t nOffset, int nFrom);
    virtual void Flush();
    // Raises CFileException when buffered data cannot be written.
    virtual void Close();
    const CString& GetFilePath() const { return m_strFileName; }

protected:
    [[noreturn]] void Fail(int nCause) const;

private:
    FILE* m_pFile = nullptr;
    CString m_strFileName;
};

// A file in memory: either growable (written, then read back from GetBuffer)
// or attached to bytes the caller keeps alive, which are only read.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    CMemFile(const void* pData, size_t nSize) { Attach(pData, nSize); }
    ~CMemFile() override;

    // Reads from the caller's bytes without copying them; writing then fails.
    void Attach(const void* pData, size_t nSize);

    bool Open(const char16_t*, unsigned int, CFileException* pError = nullptr) override;
    size_t Read(void* pBuf, size_t nCount) override;
    // Raises std::bad_alloc when the memory cannot grow.
    void Write(const void* pBuf, size_t nCount) override;
    uint64_t GetLength() const override { return m_nSize; }
    uint64_t GetPosition() const override { return m_nPos; }
    uint64_t Seek(int64_t nOffset, int nFrom) override;
    void Flush() override {}
    void Close() override {}

    // Growable files: cuts or extends (with zero bytes) the data, keeping the
    // memory already held; the position moves back when past the new end.
    void SetLength(size_t nLength);
    // Growable files: room for nCapacity bytes without moving the data.
    void Reserve(size_t nCapacity);

    // The bytes written so far, GetLength() of them; null while empty.
    const unsigned char* GetBuffer() const { return m_pAttached ? m_pAttached : m_pOwned; }
    // A copy of those bytes.
    std::vector<unsigned char> GetData() const;

private:
    // The growable data lives in realloc'ed memory: large blocks then grow in
    // place (by remapping) instead of being copied and faulted in again.
    unsigned char* m_pOwned = nullptr;
    size_t m_nCapacity = 0;
    const unsigned char* m_pAttached = nullptr;
    size_t m_nSize = 0;
    size_t m_nPos = 0;
};
