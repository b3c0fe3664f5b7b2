#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "host/HostPlatform.h"
#include "platform/File.h"
#include "platform/WinText_win.h"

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

std::FILE* OpenFileForWriting(const std::string& strPath) { return OpenFileStream(CString::FromUtf8(strPath), true); }

bool MakeDirectories(const std::string& strPath)
{
    for (size_t i = 1; i <= strPath.size(); ++i) {
        if (i == strPath.size() || strPath[i] == '\\' || strPath[i] == '/') {
            ::CreateDirectoryW(WinText(CString::FromUtf8(strPath.substr(0, i))), nullptr);
        }
    }
    DWORD attr = ::GetFileAttributesW(WinText(CString::FromUtf8(strPath)));
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

char PathSeparator() { return '\\'; }

bool RenameOver(const std::string& strFrom, const std::string& strTo)
{
    return ::MoveFileExW(WinText(CString::FromUtf8(strFrom)), WinText(CString::FromUtf8(strTo)),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool RemoveFile(const std::string& strPath) { return ::DeleteFileW(WinText(CString::FromUtf8(strPath))) != 0; }
