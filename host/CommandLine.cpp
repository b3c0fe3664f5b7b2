#include "host/CommandLine.h"

#include <cstdint>
#include <cstdio>

#include "platform/NumberText.h"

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

bool ParseIntArgument(const std::string& s, int& rValue)
{
    long long n;
    if (!ParseInteger(CString::FromUtf8(s).View(), INT32_MIN, INT32_MAX, NUMBER_NO_PLUS, n)) return false;
    rValue = static_cast<int>(n);
    return true;
}
