#include "platform/File.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#ifdef _WIN32
#include "platform/WinText_win.h"
#endif

const char* CFileException::what() const noexcept
{
    switch (m_cause) {
    case fileNotFound: return "file not found";
    case accessDenied: return "access denied";
    case diskFull: return "disk full";
    case endOfFile: return "unexpected end of file";
    default: return "file error";
    }
}

std::FILE* OpenFileStream(const CString& strName, bool bWrite)
{
#ifdef _WIN32
    return ::_wfopen(WinText(strName), bWrite ? L"wb" : L"rb");
#else
    return std::fopen(strName.ToUtf8().c_str(), bWrite ? "wb" : "rb");
#endif
}

CFile::CFile(const char16_t* pszFileName, unsigned int nOpenFlags)
{
    CFileException e;
    if (!Open(pszFileName, nOpenFlags, &e)) throw e;
}

CFile::~CFile()
{
    if (m_pFile) std::fclose(m_pFile);
}

bool CFile::Open(const char16_t* pszFileName, unsigned int nOpenFlags, CFileException* pError)
{
    if (m_pFile) std::fclose(m_pFile);
    m_strFileName = pszFileName;
    bool bWrite = (nOpenFlags & (modeWrite | modeReadWrite)) != 0;
    m_pFile = OpenFileStream(m_strFileName, bWrite);
    if (m_pFile) return true;
    if (pError) *pError = CFileException(bWrite ? CFileException::accessDenied : CFileException::fileNotFound, m_strFileName);
    return false;
}

void CFile::Fail(int nCause) const { throw CFileException(nCause, m_strFileName); }

size_t CFile::Read(void* pBuf, size_t nCount)
{
    if (!m_pFile) Fail(CFileException::genericException);
    size_t n = std::fread(pBuf, 1, nCount, m_pFile);
    if (n < nCount && std::ferror(m_pFile)) Fail(CFileException::genericException);
    return n;
}

void CFile::Write(const void* pBuf, size_t nCount)
{
    if (!m_pFile) Fail(CFileException::genericException);
    if (std::fwrite(pBuf, 1, nCount, m_pFile) != nCount) Fail(CFileException::diskFull);
}

uint64_t CFile::GetPosition() const
{
    if (!m_pFile) Fail(CFileException::genericException);
#ifdef _WIN32
    long long n = ::_ftelli64(m_pFile);
#else
    long long n = ::ftello(m_pFile);
#endif
    if (n < 0) Fail(CFileException::genericException);
    return static_cast<uint64_t>(n);
}

uint64_t CFile::Seek(int64_t nOffset, int nFrom)
{
    if (!m_pFile) Fail(CFileException::genericException);
    int nWhence = nFrom == end ? SEEK_END : (nFrom == current ? SEEK_CUR : SEEK_SET);
#ifdef _WIN32
    int rc = ::_fseeki64(m_pFile, nOffset, nWhence);
#else
    int rc = ::fseeko(m_pFile, static_cast<off_t>(nOffset), nWhence);
#endif
    if (rc != 0) Fail(CFileException::genericException);
    return GetPosition();
}

uint64_t CFile::GetLength() const
{
    CFile* self = const_cast<CFile*>(this);
    uint64_t nPos = GetPosition();
    uint64_t nLength = self->Seek(0, end);
    self->Seek(static_cast<int64_t>(nPos), begin);
    return nLength;
}

void CFile::Flush()
{
    if (m_pFile && std::fflush(m_pFile) != 0) Fail(CFileException::diskFull);
}

void CFile::Close()
{
    if (!m_pFile) return;
    FILE* pFile = m_pFile;
    m_pFile = nullptr;
    if (std::fclose(pFile) != 0) Fail(CFileException::diskFull);
}

CMemFile::~CMemFile() { std::free(m_pOwned); }

void CMemFile::Attach(const void* pData, size_t nSize)
{
    std::free(m_pOwned);
    m_pOwned = nullptr;
    m_nCapacity = 0;
    m_pAttached = static_cast<const unsigned char*>(pData);
    m_nSize = pData ? nSize : 0;
    m_nPos = 0;
}

bool CMemFile::Open(const char16_t*, unsigned int, CFileException* pError)
{
    if (pError) *pError = CFileException(CFileException::genericException);
    return false;
}

size_t CMemFile::Read(void* pBuf, size_t nCount)
{
    size_t nLeft = m_nSize - m_nPos;
    if (nCount > nLeft) nCount = nLeft;
    if (nCount == 0) return 0;
    std::memcpy(pBuf, GetBuffer() + m_nPos, nCount);
    m_nPos += nCount;
    return nCount;
}

void CMemFile::Reserve(size_t nCapacity)
{
    if (m_pAttached) Fail(CFileException::accessDenied);
    if (nCapacity <= m_nCapacity) return;
    void* p = std::realloc(m_pOwned, nCapacity);
    if (!p) throw std::bad_alloc();
    m_pOwned = static_cast<unsigned char*>(p);
    m_nCapacity = nCapacity;
}

void CMemFile::Write(const void* pBuf, size_t nCount)
{
    if (m_pAttached) Fail(CFileException::accessDenied);
    if (nCount == 0) return;
    if (nCount > SIZE_MAX - m_nPos) throw std::bad_alloc();
    size_t nEnd = m_nPos + nCount;
    if (nEnd > m_nCapacity) {
        size_t nGrow = m_nCapacity < SIZE_MAX / 2 ? m_nCapacity * 2 : SIZE_MAX;
        Reserve(nEnd > nGrow ? nEnd : (nGrow < 4096 ? 4096 : nGrow));
    }
    std::memcpy(m_pOwned + m_nPos, pBuf, nCount);
    m_nPos = nEnd;
    if (nEnd > m_nSize) m_nSize = nEnd;
}

void CMemFile::SetLength(size_t nLength)
{
    if (m_pAttached) Fail(CFileException::accessDenied);
    if (nLength > m_nCapacity) Reserve(nLength);
    if (nLength > m_nSize) std::memset(m_pOwned + m_nSize, 0, nLength - m_nSize);
    m_nSize = nLength;
    if (m_nPos > nLength) m_nPos = nLength;
}

std::vector<unsigned char> CMemFile::GetData() const
{
    const unsigned char* p = GetBuffer();
    return p ? std::vector<unsigned char>(p, p + m_nSize) : std::vector<unsigned char>();
}

uint64_t CMemFile::Seek(int64_t nOffset, int nFrom)
{
    int64_t nBase = nFrom == end ? static_cast<int64_t>(m_nSize) : (nFrom == current ? static_cast<int64_t>(m_nPos) : 0);
    if (nOffset < -nBase || nOffset > static_cast<int64_t>(m_nSize) - nBase) Fail(CFileException::genericException);
    m_nPos = static_cast<size_t>(nBase + nOffset);
    return m_nPos;
}
