#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/HostPlatform.h"
#include "host/HostPlatformHalves.h"
#include "platform/File.h"
#include "platform/WinText_win.h"

void IgnoreFileSizeSignal() {}

std::string SystemErrorText(unsigned long nCode)
{
    wchar_t* pszText = nullptr;
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                               nullptr, nCode, 0, reinterpret_cast<LPWSTR>(&pszText), 0, nullptr);
    std::string strText = n && pszText ? FromWinText(pszText).ToUtf8() : std::string();
    if (pszText) ::LocalFree(pszText);
    while (!strText.empty() && (strText.back() == '\n' || strText.back() == '\r' || strText.back() == ' '))
        strText.pop_back();
    return strText.empty() ? "error " + std::to_string(nCode) : strText;
}

std::string LastSystemError()
{
    DWORD nCode = ::GetLastError();
    // A failure the C run time found without a system call leaves no system error behind.
    if (nCode == ERROR_SUCCESS && errno != 0) {
        const char* pszText = std::strerror(errno);
        if (pszText && *pszText) return pszText;
    }
    return SystemErrorText(nCode);
}

std::vector<std::string> CommandLineUtf8(int, char**)
{
    std::vector<std::string> args;
    int n = 0;
    LPWSTR* ppsz = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    for (int i = 0; ppsz && i < n; ++i) args.push_back(FromWinText(ppsz[i]).ToUtf8());
    if (ppsz) ::LocalFree(ppsz);
    return args;
}

std::string ExecutableDirectory()
{
    wchar_t buf[MAX_PATH * 4];
    DWORD n = ::GetModuleFileNameW(nullptr, buf, static_cast<DWORD>(sizeof(buf) / sizeof(buf[0])));
    if (n == 0) return ".\\";
    std::string s = FromWinText(buf).ToUtf8();
    size_t cut = s.find_last_of("\\/");
    return cut == std::string::npos ? ".\\" : s.substr(0, cut + 1);
}

std::FILE* OpenFileForReading(const std::string& strPath) { return OpenFileStream(CString::FromUtf8(strPath), false); }

namespace {

HANDLE HandleOf(std::FILE* pFile) { return reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(pFile))); }

}  // namespace

EOpenFileKind OpenFileKind(std::FILE* pFile, unsigned long long& rnSize)
{
    // A device (CON, NUL, COM1) or a pipe is no disk file; neither is a folder.
    HANDLE h = HandleOf(pFile);
    BY_HANDLE_FILE_INFORMATION info{};
    if (h == INVALID_HANDLE_VALUE || ::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info))
        return EOpenFileKind::Other;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return EOpenFileKind::Folder;
    rnSize = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return EOpenFileKind::Regular;
}

std::FILE* CreateTemporaryBeside(std::string& rstrTarget, std::string& rstrName, std::string& rstrReason)
{
    // "NAME.~PID-N.tmp" beside the target, made only when no such file exists.
    for (unsigned int n = 0; n < 100; ++n) {
        std::string strName = rstrTarget + ".~" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(n) + ".tmp";
        HANDLE h = ::CreateFileW(WinText(CString::FromUtf8(strName)), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            rstrReason = LastSystemError();
            return nullptr;
        }
        int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY | _O_WRONLY);
        std::FILE* f = fd < 0 ? nullptr : ::_fdopen(fd, "wb");
        if (!f) {
            rstrReason = LastSystemError();
            if (fd < 0) ::CloseHandle(h);
            else ::_close(fd);
            ::DeleteFileW(WinText(CString::FromUtf8(strName)));
            return nullptr;
        }
        rstrName = strName;
        return f;
    }
    rstrReason = "a hundred temporary files of this program are already beside it";
    return nullptr;
}

bool SyncAndClose(std::FILE* pFile, std::string& rstrReason)
{
    bool bOk = std::fflush(pFile) == 0 && ::FlushFileBuffers(HandleOf(pFile));
    if (!bOk) rstrReason = LastSystemError();
    if (std::fclose(pFile) != 0 && bOk) {
        rstrReason = LastSystemError();
        bOk = false;
    }
    return bOk;
}

// Windows writes a file's pages back on its own; the flush at the end waits for the rest.
void StartWriteBack(std::FILE* pFile, unsigned long long nFrom)
{
    (void)pFile;
    (void)nFrom;
}

bool RenameOver(const std::string& strFrom, const std::string& strTo, bool bToDisk, std::string& rstrReason)
{
    DWORD nFlags = MOVEFILE_REPLACE_EXISTING | (bToDisk ? MOVEFILE_WRITE_THROUGH : 0);
    if (::MoveFileExW(WinText(CString::FromUtf8(strFrom)), WinText(CString::FromUtf8(strTo)), nFlags)) return true;
    rstrReason = LastSystemError();
    return false;
}

void RemoveFile(const std::string& strPath) { ::DeleteFileW(WinText(CString::FromUtf8(strPath))); }

bool PathIsPresent(const std::string& strPath)
{
    return ::GetFileAttributesW(WinText(CString::FromUtf8(strPath))) != INVALID_FILE_ATTRIBUTES;
}

bool PathIsFolder(const std::string& strPath)
{
    DWORD attr = ::GetFileAttributesW(WinText(CString::FromUtf8(strPath)));
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FileEntryProblem(const std::string& strPath)
{
    DWORD attr = ::GetFileAttributesW(WinText(CString::FromUtf8(strPath)));
    if (attr == INVALID_FILE_ATTRIBUTES) return LastSystemError();
    return (attr & FILE_ATTRIBUTE_DIRECTORY) ? "it is a folder" : std::string();
}

bool MakeDirectories(const std::string& strPath, std::string* pstrReason)
{
    // Each step may fail because the folder is there: the last other failure, the deepest, is
    // the reason when the folder is missing at the end.
    std::string strReason;
    for (size_t i = 1; i <= strPath.size(); ++i) {
        if (i == strPath.size() || strPath[i] == '\\' || strPath[i] == '/') {
            if (!::CreateDirectoryW(WinText(CString::FromUtf8(strPath.substr(0, i))), nullptr) &&
                ::GetLastError() != ERROR_ALREADY_EXISTS)
                strReason = LastSystemError();
        }
    }
    DWORD attr = ::GetFileAttributesW(WinText(CString::FromUtf8(strPath)));
    if (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY)) return true;
    if (pstrReason) {
        if (attr != INVALID_FILE_ATTRIBUTES) *pstrReason = "a file of that name is there";
        else *pstrReason = strReason.empty() ? LastSystemError() : strReason;
    }
    return false;
}


char PathSeparator() { return '\\'; }
