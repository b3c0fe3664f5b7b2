// What the host's command-line tools share: exit codes, help requests and error lines.
#pragma once

#include <string>
#include <vector>

// Exit codes: 0 done, 1 the work failed, 2 the command line was wrong.
enum { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

// True when the arguments ask for help.
bool WantsHelp(const std::vector<std::string>& args);
// Prints "WHO: MESSAGE" on standard error and returns nExitCode.
int PrintError(const char* pszWho, const std::string& strMessage, int nExitCode);
// An option's whole number: decimal with an optional "-" and nothing else (no
// blank, no "+"), within int; false leaves rValue unchanged.
bool ParseIntArgument(const std::string& s, int& rValue);
