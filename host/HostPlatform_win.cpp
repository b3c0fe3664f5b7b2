#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "host/HostPlatform.h"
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

bool ReadWholeFile(const std::string& strPath, std::string& rBytes)
{
    rBytes.clear();
    FILE* f = ::_wfopen(WinText(CString::FromUtf8(strPath)), L"rb");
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
    FILE* f = ::_wfopen(WinText(CString::FromUtf8(strPath)), L"wb");
    if (!f) return false;
    bool bOk = std::fwrite(strBytes.data(), 1, strBytes.size(), f) == strBytes.size();
    return std::fclose(f) == 0 && bOk;
}

std::FILE* OpenFileForWriting(const std::string& strPath) { return ::_wfopen(WinText(CString::FromUtf8(strPath)), L"wb"); }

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
