#include "host/CommandLine.h"

#include <cstdio>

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
