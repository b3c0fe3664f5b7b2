#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "host/HostPlatform.h"
#include "platform/String.h"

namespace {

std::wstring Wide(const std::string& s)
{
    CString str = CString::FromUtf8(s);
    return std::wstring(str.Str().begin(), str.Str().end());
}

std::string Narrow(const wchar_t* psz)
{
    std::u16string s;
    for (; *psz; ++psz) s += static_cast<char16_t>(*psz);
    return CString(std::move(s)).ToUtf8();
}

}  // namespace

std::vector<std::string> CommandLineUtf8(int, char**)
{
    std::vector<std::string> args;
    int n = 0;
    LPWSTR* ppsz = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    for (int i = 0; ppsz && i < n; ++i) args.push_back(Narrow(ppsz[i]));
    if (ppsz) ::LocalFree(ppsz);
    return args;
}

std::string ExecutableDirectory()
{
    wchar_t buf[MAX_PATH * 4];
    DWORD n = ::GetModuleFileNameW(nullptr, buf, static_cast<DWORD>(sizeof(buf) / sizeof(buf[0])));
    if (n == 0) return ".\\";
    std::string s = Narrow(buf);
    size_t cut = s.find_last_of("\\/");
    return cut == std::string::npos ? ".\\" : s.substr(0, cut + 1);
}

bool ReadWholeFile(const std::string& strPath, std::string& rBytes)
{
    rBytes.clear();
    FILE* f = ::_wfopen(Wide(strPath).c_str(), L"rb");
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
    FILE* f = ::_wfopen(Wide(strPath).c_str(), L"wb");
    if (!f) return false;
    bool bOk = std::fwrite(strBytes.data(), 1, strBytes.size(), f) == strBytes.size();
    return std::fclose(f) == 0 && bOk;
}

std::FILE* OpenFileForWriting(const std::string& strPath) { return ::_wfopen(Wide(strPath).c_str(), L"wb"); }

bool MakeDirectories(const std::string& strPath)
{
    for (size_t i = 1; i <= strPath.size(); ++i) {
        if (i == strPath.size() || strPath[i] == '\\' || strPath[i] == '/') {
            ::CreateDirectoryW(Wide(strPath.substr(0, i)).c_str(), nullptr);
        }
    }
    DWORD attr = ::GetFileAttributesW(Wide(strPath).c_str());
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

char PathSeparator() { return '\\'; }
