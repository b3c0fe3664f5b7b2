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

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseHexColor(const std::string& str, uint32_t& rColor)
{
    if (str.size() != 7 || str[0] != '#') return false;
    uint32_t rgb[3];
    for (int i = 0; i < 3; ++i) {
        int hi = HexDigit(str[1 + 2 * i]), lo = HexDigit(str[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        rgb[i] = static_cast<uint32_t>(hi * 16 + lo);
    }
    rColor = rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
    return true;
}
