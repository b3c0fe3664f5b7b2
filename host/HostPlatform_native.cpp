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

// The path's bytes go to the system as they are, whether or not they are UTF-8.
std::FILE* OpenFileForReading(const std::string& strPath) { return std::fopen(strPath.c_str(), "rb"); }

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

bool RenameOver(const std::string& strFrom, const std::string& strTo)
{
    return std::rename(strFrom.c_str(), strTo.c_str()) == 0;
}

bool RemoveFile(const std::string& strPath) { return std::remove(strPath.c_str()) == 0; }
