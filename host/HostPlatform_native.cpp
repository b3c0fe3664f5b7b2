#include "host/HostPlatform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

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

bool ReadWholeFile(const std::string& strPath, std::string& rBytes)
{
    rBytes.clear();
    FILE* f = std::fopen(strPath.c_str(), "rb");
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
    FILE* f = std::fopen(strPath.c_str(), "wb");
    if (!f) return false;
    bool bOk = std::fwrite(strBytes.data(), 1, strBytes.size(), f) == strBytes.size();
    return std::fclose(f) == 0 && bOk;
}

std::FILE* OpenFileForWriting(const std::string& strPath) { return std::fopen(strPath.c_str(), "wb"); }

bool MakeDirectories(const std::string& strPath)
{
    for (size_t i = 1; i <= strPath.size(); ++i) {
        if (i == strPath.size() || strPath[i] == '/') {
            std::string part = strPath.substr(0, i);
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st{};
    return ::stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

char PathSeparator() { return '/'; }
