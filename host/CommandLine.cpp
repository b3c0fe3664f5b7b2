#include "host/CommandLine.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

bool WantsHelp(const std::vector<std::string>& args)
{
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return true;
    return false;
}

int PrintError(const char* pszWho, const std::string& strMessage, int nExitCode)
{
    std::fprintf(stderr, "%s: %s\n", pszWho, strMessage.c_str());
    return nExitCode;
}

bool ParseWholeNumber(const std::string& s, int& rValue)
{
    if (s.empty() || s[0] == ' ' || s[0] == '+') return false;
    errno = 0;
    char* pEnd = nullptr;
    long long n = std::strtoll(s.c_str(), &pEnd, 10);
    if (errno || *pEnd || n < INT32_MIN || n > INT32_MAX) return false;
    rValue = static_cast<int>(n);
    return true;
}
