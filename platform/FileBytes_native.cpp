#include "platform/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "platform/LargeBuffer.h"
#include "platform/String.h"

namespace {

// Closes the descriptor on every way out.
class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

bool ReadFileBytes(const char16_t* pszPath, CFileBytes& rBytes)
{
    rBytes = CFileBytes();
    // Without waiting: a plain open of a FIFO waits for a writer.
    CDescriptor file(::open(CString(pszPath).ToUtf8().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return false;
    struct stat st{};
    if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return false;
    const unsigned long long nSize = static_cast<unsigned long long>(st.st_size);
    if (nSize >= static_cast<size_t>(-1) || nSize > PhysicalMemoryBytes()) return false;
    char* pData = new (std::nothrow) char[static_cast<size_t>(nSize) + 1];
    if (!pData) return false;
    rBytes.m_pData.reset(pData);
    AdviseLargeBuffer(pData, static_cast<size_t>(nSize));
    size_t nDone = 0;
    while (nDone < nSize) {
        ssize_t n = ::read(file.Get(), pData + nDone, static_cast<size_t>(nSize) - nDone);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            rBytes = CFileBytes();  // an error, or a file that became shorter
            return false;
        }
        nDone += static_cast<size_t>(n);
    }
    rBytes.m_nSize = nDone;
    return true;
}

bool CFileReader::Open(const char16_t* pszPath)
{
    Close();
    int fd = ::open(CString(pszPath).ToUtf8().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool CFileReader::Size(unsigned long long& rnBytes) const
{
    struct stat st{};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || st.st_size < 0) return false;
    rnBytes = static_cast<unsigned long long>(st.st_size);
    return true;
}

bool CFileReader::Read(char* p, size_t nBytes, size_t& rnRead)
{
    rnRead = 0;
    while (rnRead < nBytes) {
        ssize_t n = ::read(m_fd, p + rnRead, nBytes - rnRead);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        rnRead += static_cast<size_t>(n);
    }
    return true;
}

bool CFileReader::Rewind() { return m_fd >= 0 && ::lseek(m_fd, 0, SEEK_SET) == 0; }

void CFileReader::Close()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}
