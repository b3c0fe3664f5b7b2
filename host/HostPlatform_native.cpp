#include "host/HostPlatform.h"
#include "host/HostPlatformHalves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::string SystemErrorText(unsigned long nCode)
{
    const char* pszText = std::strerror(static_cast<int>(nCode));
    return pszText && *pszText ? pszText : "error " + std::to_string(nCode);
}

std::string LastSystemError() { return SystemErrorText(static_cast<unsigned long>(errno)); }

std::vector<std::string> CommandLineUtf8(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

std::string ExecutableDirectory()
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return "./";
    std::string s(buf, static_cast<size_t>(n));
    return s.substr(0, s.rfind('/') + 1);
}

// The path's bytes go to the system as they are, whether or not they are UTF-8. The open does
// not wait for a writer when the path names a FIFO (ReadWholeFile then refuses it).
std::FILE* OpenFileForReading(const std::string& strPath)
{
    int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        int nError = errno;
        ::close(fd);
        errno = nError;
    }
    return f;
}

EOpenFileKind OpenFileKind(std::FILE* pFile, unsigned long long& rnSize)
{
    struct stat st{};
    if (::fstat(::fileno(pFile), &st) != 0) return EOpenFileKind::Other;
    if (S_ISDIR(st.st_mode)) return EOpenFileKind::Folder;
    if (!S_ISREG(st.st_mode)) return EOpenFileKind::Other;
    rnSize = static_cast<unsigned long long>(st.st_size);
    return EOpenFileKind::Regular;
}

std::FILE* CreateTemporaryBeside(std::string& rstrTarget, std::string& rstrName, std::string& rstrReason)
{
    struct stat st{};
    if (::lstat(rstrTarget.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // The link stays; the file it names is replaced.
        if (char* pszReal = ::realpath(rstrTarget.c_str(), nullptr)) {
            rstrTarget = pszReal;
            std::free(pszReal);
        }
    }
    size_t nSlash = rstrTarget.rfind('/');
    std::string strFolder = nSlash == std::string::npos ? std::string() : rstrTarget.substr(0, nSlash + 1);
    std::string strBase = nSlash == std::string::npos ? rstrTarget : rstrTarget.substr(nSlash + 1);
    // ".NAME.XXXXXX", within the longest name a folder takes.
    std::string strTemplate = strFolder + "." + strBase.substr(0, 200) + ".XXXXXX";
    int fd = ::mkstemp(&strTemplate[0]);
    if (fd < 0) {
        rstrReason = LastSystemError();
        return nullptr;
    }
    mode_t nMode;
    if (::stat(rstrTarget.c_str(), &st) == 0) {
        nMode = st.st_mode & 07777;
    } else {
        mode_t nMask = ::umask(0);
        ::umask(nMask);
        nMode = 0666 & ~nMask;
    }
    ::fchmod(fd, nMode);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        rstrReason = LastSystemError();
        ::close(fd);
        ::unlink(strTemplate.c_str());
        return nullptr;
    }
    rstrName = strTemplate;
    return f;
}

bool SyncAndClose(std::FILE* pFile, std::string& rstrReason)
{
    bool bOk = std::fflush(pFile) == 0 && ::fsync(::fileno(pFile)) == 0;
    if (!bOk) rstrReason = LastSystemError();
    if (std::fclose(pFile) != 0 && bOk) {
        rstrReason = LastSystemError();
        bOk = false;
    }
    return bOk;
}

void StartWriteBack(std::FILE* pFile, unsigned long long nFrom)
{
    // Linux starts the write-back of the range and returns; the pages stay cached.
    if (std::fflush(pFile) == 0) ::sync_file_range(::fileno(pFile), static_cast<off_t>(nFrom), 0, SYNC_FILE_RANGE_WRITE);
}

bool RenameOver(const std::string& strFrom, const std::string& strTo, bool bToDisk, std::string& rstrReason)
{
    if (::rename(strFrom.c_str(), strTo.c_str()) != 0) {
        rstrReason = LastSystemError();
        return false;
    }
    if (!bToDisk) return true;
    // The new name itself reaches the disk with the folder.
    size_t nSlash = strTo.rfind('/');
    std::string strFolder = nSlash == std::string::npos ? std::string(".") : strTo.substr(0, nSlash + 1);
    int fd = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

void RemoveFile(const std::string& strPath) { ::unlink(strPath.c_str()); }

bool PathIsPresent(const std::string& strPath)
{
    struct stat st{};
    return ::lstat(strPath.c_str(), &st) == 0;
}

bool PathIsFolder(const std::string& strPath)
{
    struct stat st{};
    return ::stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileEntryProblem(const std::string& strPath)
{
    struct stat st{};
    if (::stat(strPath.c_str(), &st) != 0) return LastSystemError();
    return S_ISDIR(st.st_mode) ? "it is a folder" : std::string();
}

bool MakeDirectories(const std::string& strPath, std::string* pstrReason)
{
    for (size_t i = 1; i <= strPath.size(); ++i) {
        if (i == strPath.size() || strPath[i] == '/') {
            std::string part = strPath.substr(0, i);
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
                if (pstrReason) *pstrReason = LastSystemError();
                return false;
            }
        }
    }
    struct stat st{};
    if (::stat(strPath.c_str(), &st) != 0) {
        if (pstrReason) *pstrReason = LastSystemError();
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (pstrReason) *pstrReason = "a file of that name is there";
        return false;
    }
    return true;
}

char PathSeparator() { return '/'; }
